eBB First-line hane at the boundary, or the reverse hane
eWW
EE
12B5:11W5.
eeBx Third-line walls face each other: the second-line hane
eeBx
eeWx
eeWx
EE
23B5:22W5.
