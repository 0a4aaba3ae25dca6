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
Wx Edge: straight three along the edge: its vital point
eW
eW
eW
WX
EK11G1,11>A7,11<A19,
13B9:13W9.
WWWx Edge: straight three out from the edge: its vital point
eeeW
WWWX
EK11G1,11>A7,11<A19,
22B9:22W9.
eeeW Corner: straight three in the corner: its vital point
WWWX
CK41G1,41>A7,41<A19,
21B9:21W9.
Wxx Edge: bent three out from the edge: its vital point
eWx
eeW
WWX
EK11G1,11>A7,11<A19,
13B9:13W9.
xWx Edge: bent three out from the edge: its vital point
WeW
eeW
WWX
EK12G1,12>A7,12<A19,
23B9:23W9.
eeW Corner: bent three in the corner: its vital point
WeW
xWX
CK31G1,31>A7,31<A19,
21B9:21W9.
eeW Corner: bent three in the corner: its vital point
eWx
WxX
CK31G1,31>A7,31<A19,
11B9:11W9.
WeW Corner: bent three in the corner: its vital point
eeW
WWX
CK11G1,11>A7,11<A19,
22B9:22W9.
Wxx Edge: pyramid four out from the edge: its vital point
eWx
eeW
eWx
WxX
EK11G1,11>A7,11<A19,
13B9:13W9.
xWx Edge: pyramid four out from the edge: its vital point
WeW
eeW
WeW
xWX
EK12G1,12>A7,12<A19,
23B9:23W9.
WWWx Edge: pyramid four out from the edge: its vital point
eeeW
WeWx
xWxX
EK11G1,11>A7,11<A19,
22B9:22W9.
eeeW Corner: pyramid four in the corner: its vital point
WeWx
xWxX
CK41G1,41>A7,41<A19,
21B9:21W9.
WeWx Corner: pyramid four in the corner: its vital point
eeeW
WWWX
CK11G1,11>A7,11<A19,
22B9:22W9.
WWx Edge: bulky five out from the edge: its vital point
eeW
eeW
WeW
xWX
EK11G1,11>A7,11<A19,
23B9:23W9.
WWx Edge: bulky five out from the edge: its vital point
eeW
eeW
eWx
WxX
EK11G1,11>A7,11<A19,
13B9:13W9.
WWxx Edge: bulky five out from the edge: its vital point
eeWx
eeeW
WWWX
EK11G1,11>A7,11<A19,
23B9:23W9.
xWWx Edge: bulky five out from the edge: its vital point
WeeW
eeeW
WWWX
EK12G1,12>A7,12<A19,
23B9:23W9.
eeWx Corner: bulky five in the corner: its vital point
eeeW
WWWX
CK31G1,31>A7,31<A19,
22B9:22W9.
WeeW Corner: bulky five in the corner: its vital point
eeeW
WWWX
CK11G1,11>A7,11<A19,
22B9:22W9.
eeeW Corner: bulky five in the corner: its vital point
eeWx
WWxX
CK41G1,41>A7,41<A19,
21B9:21W9.
eeeW Corner: bulky five in the corner: its vital point
WeeW
xWWX
CK41G1,41>A7,41<A19,
21B9:21W9.
xWxx Edge: crossed five out from the edge: its vital point
WeWx
eeeW
WeWx
xWxX
EK12G1,12>A7,12<A19,
23B9:23W9.
WeWx Corner: crossed five in the corner: its vital point
eeeW
WeWx
xWxX
CK11G1,11>A7,11<A19,
22B9:22W9.
xWxx Edge: rabbity six out from the edge: its vital point
WeWx
eeeW
WeeW
xWWX
EK12G1,12>A7,12<A19,
23B9:23W9.
xWxx Edge: rabbity six out from the edge: its vital point
WeWx
eeeW
eeWx
WWxX
EK12G1,12>A7,12<A19,
23B9:23W9.
WeWx Corner: rabbity six in the corner: its vital point
eeeW
WeeW
xWWX
CK11G1,11>A7,11<A19,
22B9:22W9.
WeWx Corner: rabbity six in the corner: its vital point
eeeW
eeWx
WWxX
CK11G1,11>A7,11<A19,
22B9:22W9.
eeWx Corner: rabbity six in the corner: its vital point
eeeW
WeWx
xWxX
CK31G1,31>A7,31<A19,
22B9:22W9.
xWWxx Bulky five inside a wall: the vital point kills or lives
WeeWx
WeeeW
xWWWX
AK21G1,21>A7,21<A19,
33B9:33W9.
xxWxx Rabbity six inside a wall: the vital point kills or lives
xWeWx
WeeeW
xWeeW
xxWWX
AK31G1,31>A7,31<A19,
33B9:33W9.
xWWWWx Straight four with a middle point taken: take the other
WeBeeW
xWWWWX
AK21G1,21>A7,21<A19,
42W9:42B8.
Wx Edge: straight four with a middle point taken: the other
eW
BW
eW
eW
WX
EK11G1,11>A7,11<A19,
14W9:14B8.
xWWWWx Straight four with a middle point taken: take the other
WeeBeW
xWWWWX
AK21G1,21>A7,21<A19,
32W9:32B8.
Wx Edge: straight four with a middle point taken: the other
eW
eW
BW
eW
WX
EK11G1,11>A7,11<A19,
13W9:13B8.
xWWWx Bent four with a middle point taken: take the other
WeBeW
xWWeW
xxxWX
AK21G1,21>A7,21<A19,
42W9:42B8.
Wxx Edge: bent four with a middle point taken: the other
eWx
BWx
eeW
WWX
EK11G1,11>A7,11<A19,
14W9:14B8.
xWWWx Bent four with a middle point taken: take the other
WeeBW
xWWeW
xxxWX
AK21G1,21>A7,21<A19,
32W9:32B8.
Wxx Edge: bent four with a middle point taken: the other
eWx
eWx
BeW
WWX
EK11G1,11>A7,11<A19,
13W9:13B8.
eBeeW Corner: straight four with a middle point taken: the other
WWWWX
CK51G1,51>A7,51<A19,
31W9:31B8.
eeBeW Corner: straight four with a middle point taken: the other
WWWWX
CK51G1,51>A7,51<A19,
21W9:21B8.
