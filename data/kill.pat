Wx Straight three on the edge: the middle point kills or lives
eW
eW
eW
WX
EK22G1,
13B9:13W9.
eeW Bent three in the corner: the corner point is vital
eWx
WxX
CK22G1,
11B9:11W9.
Wxx Pyramid four on the edge: the centre of the T is vital
eWx
eeW
eWx
WxX
EK22G1,
13B9:13W9.
eeeW Straight three along the edge from the corner: the middle
WWWX
CK41G1,
21B9:21W9.
xWWWx Straight three inside a wall: the middle point kills or lives
WeeeW
xWWWX
AK21G1,
32B9:32W9.
xWWx Bent three inside a wall: the bend is vital
WeeW
WeWx
xWxX
AK21G1,
22B9:22W9.
xWWWx Pyramid four inside a wall: the centre of the T is vital
WeeeW
xWeWx
xxWxX
AK21G1,
32B9:32W9.
Wxx Bent three on the edge: the bend is vital
eWx
eeW
WWX
EK22G1,
13B9:13W9.
xxWxx Crossed five: the centre point is vital
xWeWx
WeeeW
xWeWx
xxWxX
AK31G1,
33B9:33W9.
WWx Bent three on the edge bending inwards: the bend is vital
eeW
WeW
xWX
EK21G1,
22B9:22W9.
WWWx Straight three from the edge inwards: the middle point is vital
eeeW
WWWX
EK11G1,
22B9:22W9.
