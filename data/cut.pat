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
We Knight's move pushed into: push through to cut, or block
eB
eW
AC11G1,23G2,
12B6:12W5.
Wee Knight's move pushed, cut supported from behind: block now
eBe
BWE
AC11G1,23G2,
12B7:12W7.
WeW Peep at a one-point jump backed by a second stone: connect
xBx
xBX
AC11G1,31G2,
21B6:21W7.
WBe Diagonal with one side taken and the cut supported: connect
eWe
BeE
AC11G1,22G2,
12B8:12W8.
WBe Three on a diagonal, both sides pressed: two cut points
eWB
eeW
AC11G1,33G2,
12B6:23B6:12W5:23W5.
WeeW Two-point jump with a stone under it: push through or close
eBee
eeeE
AC11G1,41G2,
21B5:21W5.
eWe Solid one-point jump with a wedge stone in atari: capture it
WBW
eeE
AC21G1,12G2,22=L1,
23W9.
eeeee Diagonal on lines 3 and 4, edge-side point taken: connect
eeWee
eeBWe
eeeeE
EC32G1,43G2,
42B6:42W6.
eeeee Diagonal on lines 3 and 4, centre-side point taken: connect
eeWBe
eeeWe
eeeeE
EC32G1,43G2,
33B6:33W6.
eeeeee Diagonal on lines 4 and 5, edge-side point taken: connect
eeeWee
eeeBWe
eeeeeE
EC42G1,53G2,
52B6:52W6.
eeeeee Diagonal on lines 4 and 5, centre-side point taken: connect
eeeWBe
eeeeWe
eeeeeE
EC42G1,53G2,
43B6:43W6.
xxeeeee Diagonal on lines 5 and 6, edge-side point taken: connect
xxeeWee
xxeeBWe
xxeeeeE
EC52G1,63G2,
62B6:62W6.
xxeeeee Diagonal on lines 5 and 6, centre-side point taken: connect
xxeeWBe
xxeeeWe
xxeeeeE
EC52G1,63G2,
53B6:53W6.
eeee Diagonal on lines 2 and 3, centre-side point taken: connect
eWBe
eeWe
eeeE
EC22G1,33G2,
23B6:23W6.
eeWe Jump along line 3 peeped from outside: connect
eeeB
eeWE
EC31G1,33G2,
32B5:32W6.
eeeWe Jump along line 4 peeped from outside: connect
eeeeB
eeeWE
EC41G1,43G2,
42B5:42W6.
eeeeWe Jump along line 5 peeped from outside: connect
eeeeeB
eeeeWE
EC51G1,53G2,
52B5:52W6.
eeWe Jump along line 3 peeped from inside: connect
eBee
eeWE
EC31G1,33G2,
32B5:32W6.
eeeWe Jump along line 4 peeped from inside: connect
eeBee
eeeWE
EC41G1,43G2,
42B5:42W6.
eW Jump along the second line peeped from the first: connect
Be
eW
EC21G1,23G2,
22B4:22W5.
eeBe Jump from line 2 to line 4 peeped from the side: connect
eWeW
eeeE
EC22G1,42G2,
32B5:32W6.
eeeBe Jump from line 3 to line 5 peeped from the side: connect
eeWeW
eeeeE
EC32G1,52G2,
42B5:42W6.
eeeeBe Jump from line 4 to line 6 peeped from the side: connect
eeeWeW
eeeeeE
EC42G1,62G2,
52B5:52W6.
eeWe Knight's move on lines 2-3 pushed from the edge side: block
eBee
eWee
eeeE
EC31G1,23G2,
32B6:32W6.
eeWe Knight's move on lines 2-3 pushed from the centre: block
eeBe
eWee
eeeE
EC31G1,23G2,
22B5:22W6.
eeeWe Knight's move on lines 3-4 pushed from the edge side: block
eeBee
eeWee
eeeeE
EC41G1,33G2,
42B6:42W6.
eeeWe Knight's move on lines 3-4 pushed from the centre: block
eeeBe
eeWee
eeeeE
EC41G1,33G2,
32B5:32W6.
eeeeWe Knight's move on lines 4-5 pushed from the edge side: block
eeeBee
eeeWee
eeeeeE
EC51G1,43G2,
52B6:52W6.
eeeeWe Knight's move on lines 4-5 pushed from the centre: block
eeeeBe
eeeWee
eeeeeE
EC51G1,43G2,
42B5:42W6.
eWee Knight's move from line 2 to 4 pushed: block the cut
eeBW
eeeE
EC21G1,42G2,
31B6:31W6.
eWBe Knight's move from line 2 to 4 pushed low: block
eeeW
eeeE
EC21G1,42G2,
32B6:32W6.
eeWee Knight's move from line 3 to 5 pushed: block the cut
eeeBW
eeeeE
EC31G1,52G2,
41B6:41W6.
eeWBe Knight's move from line 3 to 5 pushed low: block
eeeeW
eeeeE
EC31G1,52G2,
42B6:42W6.
eeeee Hane under a stone on line 3 leaves a cut: connect
eWBee
eeWBe
eeeeE
EC22G1,33G2,
23B7:23W7.
eeeeee Hane under a stone on line 4 leaves a cut: connect
eeWBee
eeeWBe
eeeeeE
EC32G1,43G2,
33B7:33W7.
eeee Corner: diagonal around the 2-2 point, which is taken: connect
eBWe
eWee
eeeE
CC32G1,23G2,
33B5:33W6.
eeeee Corner: 3-3 and 4-4 stones pushed between: block the cut
eeeee
eeWee
eeBWe
eeeeE
CC33G1,44G2,
43B6:43W6.
eeeeee Corner: jump on the third line from 3-3, peeped: connect
eeeeee
eeWeWe
eeeBee
eeeeeE
CC33G1,53G2,
43B5:43W6.
eeee Diagonal on lines 2 and 3, edge-side point taken: connect
eWee
eBWe
eeeE
EC22G1,33G2,
32B6:32W6.
eeWee Jump on line 3 peeped from outside with support: connect
eeeBB
eeWeE
EC31G1,33G2,
32B6:32W7.
eeeWee Jump on line 4 peeped from outside with support: connect
eeeeBB
eeeWeE
EC41G1,43G2,
42B6:42W7.
eeeeeee Hane under a stone on line 5 leaves a cut: connect
eeeWBee
eeeeWBe
eeeeeeE
EC42G1,53G2,
43B7:43W7.
eWe Two-point jump on line 2, stone below it: push through or close
Bee
eee
eWE
EC21G1,24G2,
22B5:22W5.
eeWe Two-point jump on line 3, stone below it: push through or close
eBee
eeee
eeWE
EC31G1,34G2,
32B5:32W5.
eeWee Two-point jump on line 3, stone above it: push through or close
eeeBe
eeeee
eeWeE
EC31G1,34G2,
32B5:32W5.
eeeWee Two-point jump on line 4, stone above it: push through or close
eeeeBe
eeeeee
eeeWeE
EC41G1,44G2,
42B5:42W5.
eee Diagonal whose side stone is in atari: capture, do not connect
WBW
eWE
AC12G1,23G2,22=L1,
21W8.
eWee Jump on line 2 peeped from outside with support: connect
eeBB
eWeE
EC21G1,23G2,
22B6:22W7.
eeeWee Knight's move from line 4 to 6 pushed: block the cut
eeeeBW
eeeeeE
EC41G1,62G2,
51B6:51W6.
eeeWBe Knight's move from line 4 to 6 pushed low: block
eeeeeW
eeeeeE
EC41G1,62G2,
52B6:52W6.
eBe Hanging connection peeped from outside its mouth: connect
WeW
eWE
AC12G1,32G2,
22B5:22W6.
eeWe Hanging connection on lines 3-4 peeped from the edge
eBeW
eeWE
EC31G1,33G2,
32B5:32W6.
