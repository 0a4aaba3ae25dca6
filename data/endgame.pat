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
eBx Line-2 stones facing 5 apart: extend to the boundary
eex
eex
eex
eex
eWX
EE
22B3:25W3.
eBx Line-2 stones facing 6 apart: extend to the boundary
eex
eex
eex
eex
eex
eWX
EE
22B3:26W3.
eBx Line-2 stones facing 7 apart: extend to the boundary
eex
eex
eex
eex
eex
eex
eWX
EE
22B3:27W3.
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
eeBx Line-3 stones facing 5 apart: extend to the boundary
eeex
eeex
eeex
eeex
eeWX
EE
32B4:35W4.
eeBx Line-3 stones facing 6 apart: extend to the boundary
eeex
eeex
eeex
eeex
eeex
eeWX
EE
32B4:36W4.
eeBx Line-3 stones facing 7 apart: extend to the boundary
eeex
eeex
eeex
eeex
eeex
eeex
eeWX
EE
32B4:37W4.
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
eeeBx Line-4 stones facing 5 apart: extend to the boundary
eeeex
eeeex
eeeex
eeeex
eeeWX
EE
42B4:45W4.
eeeBx Line-4 stones facing 6 apart: extend to the boundary
eeeex
eeeex
eeeex
eeeex
eeeex
eeeWX
EE
42B4:46W4.
eeeBx Line-4 stones facing 7 apart: extend to the boundary
eeeex
eeeex
eeeex
eeeex
eeeex
eeeex
eeeWX
EE
42B4:47W4.
BB First-line hane from a descent: it is strong
eW
eE
EE
12B4:12W3.
eeBx Contact on line 3: hane underneath, or descend
eeWx
xxxX
EE
22B4:22W3.
eeeBx Contact on line 4: hane underneath, or descend
eeeWx
xxxxX
EE
32B4:32W3.
BBx Contact on line 2 after a descent: the hane is strong
eWx
xxX
EE
12B5:12W4.
eBBx Contact on line 3 after a descent: the hane is strong
eeWx
xxxX
EE
22B5:22W4.
eeBBx Contact on line 4 after a descent: the hane is strong
eeeWx
xxxxX
EE
32B5:32W4.
eBx Contact on line 2, the other side descended: block
WWx
xxX
EE
11B4:11W4.
eeBx Contact on line 3, the other side descended: block
eWWx
xxxX
EE
21B4:21W4.
eeeBx Contact on line 4, the other side descended: block
eeWWx
xxxxX
EE
31B4:31W4.
eBBx Walls on lines 2-3 facing 2 apart: extend at the top
eeex
eWWX
EE
32B4:32W4.
eBBx Walls on lines 2-3 facing 3 apart: extend at the top
eeex
eeex
eWWX
EE
32B4:33W4.
eeBBx Walls on lines 3-4 facing 2 apart: extend at the top
eeeex
eeWWX
EE
42B4:42W4.
eeBBx Walls on lines 3-4 facing 5 apart: extend at the top
eeeex
eeeex
eeeex
eeeex
eeWWX
EE
42B4:45W4.
eBBx Wall on lines 2-3 facing a stone 2 apart: extend
eeex
eeWX
EE
32B4:32W4.
eBBx Wall on lines 2-3 facing a stone 3 apart: extend
eeex
eeex
eeWX
EE
32B4:33W4.
eBBx Wall on lines 2-3 facing a stone 4 apart: extend
eeex
eeex
eeex
eeWX
EE
32B4:34W4.
eeBBx Wall on lines 3-4 facing a stone 2 apart: extend
eeeex
eeeWX
EE
42B4:42W4.
eeBBx Wall on lines 3-4 facing a stone 3 apart: extend
eeeex
eeeex
eeeWX
EE
42B4:43W4.
eeBBx Wall on lines 3-4 facing a stone 4 apart: extend
eeeex
eeeex
eeeex
eeeWX
EE
42B4:44W4.
eeex Hane under our line-3 stone: block beside it
eWBx
eeWx
xxxX
EE
21B5.
eeeex Hane under our line-4 stone: block beside it
eeWBx
eeeWx
xxxxX
EE
31B5.
eBx Our hane on line 1 blocked: connect behind it
BWx
Wex
xxX
EE
11B5:11W4.
eeBx Our hane on line 2 blocked: connect behind it
eBWx
eWex
xxxX
EE
21B5:21W4.
eeeBx Our hane on line 3 blocked: connect behind it
eeBWx
eeWex
xxxxX
EE
31B5:31W4.
WWx Descent from line 2 towards our stone: block it
eex
eBX
EE
12B5:12W4.
eWWx Descent from line 3 towards our stone: block it
eeex
eeBX
EE
22B5:22W4.
eeBx Slide under our line-3 stone: block below it
eWex
xxxX
EE
21B5.
eeeBx Slide under our line-4 stone: block below it
eeWex
xxxxX
EE
31B5.
eeWWx Descent from line 4 towards our stone: block it
eeeex
eeeBX
EE
32B5:32W4.
eBx First-line slide under our second-line stone: block it
Wex
xxX
EE
11B5.
eBBx Wall on lines 2-3 facing a stone 5 apart: extend
eeex
eeex
eeex
eeex
eeWX
EE
32B4:35W4.
eBBx Wall on lines 2-3 facing a stone 6 apart: extend
eeex
eeex
eeex
eeex
eeex
eeWX
EE
32B4:36W4.
eeBBx Wall on lines 3-4 facing a stone 5 apart: extend
eeeex
eeeex
eeeex
eeeex
eeeWX
EE
42B4:45W4.
eeBBx Walls on lines 3-4 facing 6 apart: extend at the top
eeeex
eeeex
eeeex
eeeex
eeeex
eeWWX
EE
42B4:46W4.
eBx Second-line stone, open first line below a line-3 stone: monkey jump
eex
eeW
eeX
EE
14B4.
eBBx Wall on lines 2-3 facing a stone 7 apart: extend
eeex
eeex
eeex
eeex
eeex
eeex
eeWX
EE
32B4:37W4.
eBBx Wall on lines 2-3 facing a line-2 stone 3 apart: extend
eeex
eeex
eWeX
EE
32B4:33W4.
eBBx Wall on lines 2-3 facing a line-2 stone 4 apart: extend
eeex
eeex
eeex
eWeX
EE
32B4:34W4.
eBx Second-line stone, open first line below a far line-3 stone: monkey jump
eex
eex
eeW
eeX
EE
14B4.
eBBx Wall on lines 2-3 facing a line-2 stone 5 apart: extend
eeex
eeex
eeex
eeex
eWeX
EE
32B4:35W4.
