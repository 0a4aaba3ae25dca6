eee Capture a stone in atari whose last liberty is open
BWB
eBE
AN22=L1,
21Bc.
xBBx Capture two stones in atari, or run if they can
BWWe
xBBX
AN22=L1,
42Bc:42W9.
xWB Cut a diagonal of stones of two liberties each: double atari
eeW
xeX
AN21=L2,32=L2,31>L1,
22Bc.
eee Peep that is a double atari: two stones of two liberties
WeW
xBX
AN12=L2,32=L2,23>L1,
22B9.
eWe Play between two stones of two liberties: double atari
WeB
eBX
AN21=L2,12=L2,32>L1,23>L1,
22B9.
xBBBx Capture three stones in atari: big
BWWWe
xBBBX
AN22=L1,
52Bd.
xWxx Own stone in atari with room beyond: extend out
WBee
xWxX
AN22=L1,22<A25,
32B9.
xex Double atari between two stones in open space
WeW
xeX
AN12=L2,32=L2,
22B9:22W8.
xex Double atari between two stones, backed from below
WeW
xBX
AN12=L2,32=L2,23>L1,
22B9:22W8.
wWx Double atari at the inner corner of two stones
Wee
xeX
AN21=L2,12=L2,
22B9:22W8.
BWx Double atari at the inner corner, our stone there not in atari
Wee
xeX
AN21=L2,12=L2,11>L1,
22B9:22W8.
wWx Double atari at the inner corner, backed beside
WeB
xeX
AN21=L2,12=L2,32>L1,
22B9:22W8.
BWx Double atari at the inner corner, backed beside, corner not in atari
WeB
xeX
AN21=L2,12=L2,11>L1,32>L1,
22B9:22W8.
Wx Edge: first-line double atari, backed from above
eB
WX
EN11=L2,13=L2,22>L2,
12B9:12W8.
Ww Edge: first-line double atari, inner corner, backed
eW
BX
EN11=L2,22=L2,13>L2,
12B9.
WB Edge: first-line double atari, inner corner, corner not in atari
eW
BX
EN11=L2,22=L2,21>L1,13>L2,
12B9:12W8.
xWx Edge: second-line double atari between two stones
eee
xWX
EN21=L2,23=L2,
22B9:22W8.
xWx Edge: second-line double atari, backed from above
eeB
xWX
EN21=L2,23=L2,32>L1,
22B9:22W8.
wWx Edge: second-line double atari, first-line stone
Wee
xeX
EN12=L2,21=L2,
22B9:22W8.
BWx Edge: second-line double atari, first-line stone, corner not in atari
Wee
xeX
EN12=L2,21=L2,11>L1,
22B9:22W8.
xWw Edge: second-line double atari, third-line stone
eeW
xeX
EN21=L2,32=L2,
22B9:22W8.
xWB Edge: second-line double atari, third-line stone, corner not in atari
eeW
xeX
EN21=L2,32=L2,31>L1,
22B9:22W8.
BWE Own stone in atari: capture the neighbour that is in atari
AN11=L1,21=L1,
31Bd.
BW Own stone in atari: capture the neighbour, its liberty below
xE
AN11=L1,21=L1,
22Bd.
BWWE Own stone in atari: capture two neighbours in atari
AN11=L1,21=L1,
41Bd.
BBWE Own pair in atari: capture the neighbour in atari
AN11=L1,31=L1,
41Bd.
Bx Edge: first-line stone in atari saved by a capture
Wx
eX
EN11=L1,12=L1,
13Bd.
xex Capture the cutting stone between two groups
BWB
xxX
AN22=L1,
21Bc.
xeex Capture two cutting stones between two groups
BWWB
xxxX
AN22=L1,
21Bc:31Bc.
xBx Double atari between two stones, joining two of ours
WeW
xBX
AN12=L2,32=L2,21>L1,23>L1,
22B9:22W8.
xBx Double atari between two stones, saving one of ours in atari
WeW
xBX
AN12=L2,32=L2,21=L1,23>L2,
22B9:22W8.
wWx Double atari at an inner corner, joining two of ours
WeB
xBX
AN21=L2,12=L2,32>L1,23>L1,
22B9.
wWx Double atari at an inner corner, saving one of ours in atari
WeB
xBX
AN21=L2,12=L2,32=L1,23>L2,
22B9.
BWx Double atari at an inner corner, joining two, corner not in atari
WeB
xBX
AN21=L2,12=L2,11>L1,32>L1,23>L1,
22B9:22W8.
BWx Double atari at an inner corner, saving one, corner not in atari
WeB
xBX
AN21=L2,12=L2,11>L1,32=L1,23>L2,
22B9:22W8.
xex Edge: second-line double atari between line 1 and 3
WeW
xeX
EN12=L2,32=L2,
22B9:22W8.
xex Edge: second-line double atari between lines, backed
WeW
xBX
EN12=L2,32=L2,23>L1,
22B9:22W8.
xx Edge: own stone saved by taking the first-line stone under it
WB
eX
EN22=L1,12=L1,
13Bd.
ex Edge: capture the first-line stone cutting two of ours
WB
BX
EN12=L1,
11Bc.
xWx Edge: second-line double atari joining two of ours
BeB
xWX
EN21=L2,23=L2,12>L1,32>L1,
22B9:22W8.
xWx Edge: second-line double atari saving the first-line stone
BeB
xWX
EN21=L2,23=L2,12=L1,32>L2,
22B9:22W8.
xWx Edge: second-line double atari saving the third-line stone
BeB
xWX
EN21=L2,23=L2,12>L2,32=L1,
22B9:22W8.
xx Edge: own first-line stone saved by taking the stone above
BW
xE
EN12=L1,22=L1,
23Bd.
BBWWE Own pair in atari: capture the neighbouring pair in atari
AN11=L1,31=L1,
51Bd.
BBBWE Own three in atari: capture the neighbour in atari
AN11=L1,41=L1,
51Bd.
BWx Own stone in atari: capture the bent pair beside it
xWE
AN11=L1,21=L1,
32Bd.
xBx Capture a cutting stone at a bend of ours
BWe
xeX
AN22=L1,
32Bc:23Bc.
xBBx Capture two cutting stones at a bend of ours
BWWe
xeeX
AN22=L1,
42Bc:23Bc:33Bc.
