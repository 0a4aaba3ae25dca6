Wx Straight three on the edge: the middle point kills or lives
eW
eW
eW
Wx
EK22G1,
13B9:13W9.
eeW Bent three in the corner: the corner point is vital
eWx
Wxx
CK22G1,
11B9:11W9.
Wxx Pyramid four on the edge: the centre of the T is vital
eWx
eeW
eWx
Wxx
EK22G1,
13B9:13W9.
eeeW Straight three along the edge from the corner: the middle
WWWx
CK41G1,
21B9:21W9.
xWWWx Straight three inside a wall: the middle point kills or lives
WeeeW
xWWWx
AK21G1,
32B9:32W9.
xWWx Bent three inside a wall: the bend is vital
WeeW
WeWx
xWxx
AK21G1,
22B9:22W9.
xWWWx Pyramid four inside a wall: the centre of the T is vital
WeeeW
xWeWx
xxWxx
AK21G1,
32B9:32W9.
Wxx Bent three on the edge: the bend is vital
eWx
eeW
WWx
EK22G1,
13B9:13W9.
xxWxx Crossed five: the centre point is vital
xWeWx
WeeeW
xWeWx
xxWxx
AK31G1,
33B9:33W9.
