eBB First-line hane at the boundary, or the reverse hane
eWW
EE
12B5:11W5.
eeB Third-line walls face each other: the second-line hane
eeB
eeW
eeW
EE
23B5:22W5.
eB First-line hane against a second-line wall: block
WB
eW
EE
11B6.
eB A first-line descent threatens to push in: block it
eB
WW
EE
12B5.
eBx Line-2 stones facing 2 apart: extend to the boundary
eex
eWX
EE
22B3:22W3.
eBx Line-2 stones facing 3 apart: extend to the boundary
eex
eex
eWX
EE
22B3:23W3.
eBx Line-2 stones facing 4 apart: extend to the boundary
eex
eex
eex
eWX
EE
22B3:24W3.
eeBx Line-3 stones facing 2 apart: extend to the boundary
eeex
eeWX
EE
32B4:32W4.
eeBx Line-3 stones facing 3 apart: extend to the boundary
eeex
eeex
eeWX
EE
32B4:33W4.
eeBx Line-3 stones facing 4 apart: extend to the boundary
eeex
eeex
eeex
eeWX
EE
32B4:34W4.
eeeBx Line-4 stones facing 2 apart: extend to the boundary
eeeex
eeeWX
EE
42B4:42W4.
eeeBx Line-4 stones facing 3 apart: extend to the boundary
eeeex
eeeex
eeeWX
EE
42B4:43W4.
eeeBx Line-4 stones facing 4 apart: extend to the boundary
eeeex
eeeex
eeeex
eeeWX
EE
42B4:44W4.
BB First-line hane from a descent: it is strong
eW
eE
EE
12B4:12W3.
eB Monkey jump along the first line from a second-line stone
ee
ee
ee
eW
EE
14B5:13W4.
eBe Monkey jump along the first line from a second-line stone
eee
eee
eee
eeW
EE
14B5:13W4.
eBe Monkey jump along the first line from a second-line stone
eee
eee
eee
eee
eeW
EE
14B5:13W4.
