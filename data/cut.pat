WB Diagonal with one side taken: connect at the other or be cut
eW
AC11G1,22G2,
12B6:12W6.
WeW Bamboo joint with one gap filled: the other gap decides
WBW
AC11G1,31G2,
21B7:21W7.
WeW One-point jump peeped from below: connect, or the push cuts
xBX
AC11G1,31G2,
21B5:21W5.
WBe Hane between a stone and its diagonal friend: the cut at 1,2
eWX
AC11G1,22G2,
12B6:12W6.
WeW Wedge between two stones with both sides held: cut through
BeB
AC11G1,31G2,
21B7:21W6.
eWe Two stones on a diagonal touched from both sides: crosscut point
BeW
eBE
AC21G1,32G2,
22B7:22W7.
WeB Knight's move pressed: connect solidly before the wedge
eeB
eWX
AC11G1,23G2,
22B5:22W5.
eWe Edge: second- and third-line diagonal with one side taken
eBW
eeX
EC21G1,32G2,
31B6:31W6.
eWx Edge: one-point jump along the second line peeped from inside
eeB
eWX
EC21G1,23G2,
22B5:22W5.
