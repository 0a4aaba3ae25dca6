eBB First-line hane at the boundary, or the reverse hane
eWW
EE
12B5:11W5.
