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
