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
