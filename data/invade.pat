eeee 3-3 invasion under a 4-4 stone, blocked on either side
eeee
eeee
eeeW
CI44G1,
33B5,34W4:43W4.
eeeeee Invader at 3-3 under a 4-4 stone: block from the wider side
eeeeee
eeBeee
eeeWee
eeeeee
eeeeeE
CI44G1,
34W5:43W4.
eeWe Wide gap on the third line: invade at its middle
eeee
eeee
eeee
eeee
eeee
eeWE
EI31G1,
34B4,44W3.
eeeee Reducing shoulder hit on a fourth-line stone
eeeee
eeeWe
eeeee
eeeeE
EI43G1,
52B3.
eeWe Extension on lines 3 and 3, 4 apart: invade between
eeee
eeee
eeee
eeWE
EI31G1,
33B3:33W3.
eeWe Extension on lines 3 and 3, 5 apart: invade between
eeee
eeee
eeee
eeee
eeWE
EI31G1,
33B3:33W3.
eeWe Extension on lines 3 and 3, 6 apart: invade between
eeee
eeee
eeee
eeee
eeee
eeWE
EI31G1,
34B4,33W3:35W3.
eeWee Extension on lines 3 and 4, 4 apart: invade between
eeeee
eeeee
eeeee
eeeWE
EI31G1,
33B3:33W3.
eeWee Extension on lines 3 and 4, 5 apart: invade between
eeeee
eeeee
eeeee
eeeee
eeeWE
EI31G1,
33B3:33W3.
eeeWe Extension on lines 4 and 4, 5 apart: invade between
eeeee
eeeee
eeeee
eeeee
eeeWE
EI41G1,
33B3:33W3.
eeeeee Corner: 3-3 invasion under a 5-3 stone
eeeeee
eeeeWe
eeeeee
eeeeeE
CI53G1,
33B4,34W3:43W3.
eeeeee Corner: 3-3 invasion under a 5-4 stone
eeeeee
eeeeee
eeeeWe
eeeeeE
CI54G1,
33B4,34W3:43W3.
eeeeeeee Corner: 3-3 invasion under a 4-4 stone with a wing
eeeeeeee
eeeeeeee
eeeWeeWe
eeeeeeee
eeeeeeeE
CI44G1,
33B4,34W4:43W3.
eeeeee Stone on line 3: reduce from above with the cap
eeeeee
eeWeee
eeeeee
eeeeeE
EI33G1,
53B3:53W2.
eeeeeee Stone on line 4: reduce from above with the cap
eeeeeee
eeeWeee
eeeeeee
eeeeeeE
EI43G1,
63B3:63W2.
eeeeee Fourth-line pair: shoulder hit at its end to reduce
eeeWee
eeeWee
eeeeee
eeeeeE
EI42G1,
54B3.
eeeee Third-line pair: shoulder hit at its end to reduce
eeWee
eeWee
eeeee
eeeeE
EI32G1,
44B3.
eeeeeeee Corner: 3-3 invasion under a 4-4 stone with an enclosure
eeeeeeee
eeeeeWee
eeeWeeee
eeeeeeee
eeeeeeeE
CI44G1,
33B3,34W3:43W3.
eeeeeeee Corner: 3-3 invasion under a 4-4 stone with an enclosure
eeeeeeee
eeeeeeWe
eeeWeeee
eeeeeeee
eeeeeeeE
CI44G1,
33B3,34W3:43W3.
eeeeeeee Corner: 3-3 invasion under a 4-4 stone with an enclosure
eeeeeeee
eeeeeeee
eeeWeWee
eeeeeeee
eeeeeeeE
CI44G1,
33B3,34W3:43W3.
xxeeeeee Stone on line 5: reduce from above with the cap
xxeeeeee
xxeeWeee
xxeeeeee
xxeeeeeE
EI53G1,
73B3:73W2.
eeeeeee Corner: 3-3 invasion beside our approach stone
eeeeeee
eeeeeBe
eeeWeee
eeeeeee
eeeeeeE
CI44G1,
33B4,34W3:43W3.
eeeee Third-line stone: shoulder hit to reduce
eeWee
eeeee
eeeeE
EI32G1,
43B3.
eeeeee Fourth-line stone: shoulder hit to reduce
eeeWee
eeeeee
eeeeeE
EI42G1,
53B3.
eeeeee Pair on line 3: reduce from above with the cap
eeWeee
eeWeee
eeeeee
eeeeeE
EI32G1,
52B3:53B3.
eeeeeee Pair on line 4: reduce from above with the cap
eeeWeee
eeeWeee
eeeeeee
eeeeeeE
EI42G1,
62B3:63B3.
eeeeeee Corner: 3-3 invasion under a 4-4 stone with two wings
eeeeeee
eeeeeee
eeeWeWe
eeeeeee
eeeWeee
eeeeeeE
CI44G1,
33B3,34W3:43W3.
eeeeeee Corner: 3-3 invasion under a 4-4 stone with two wide wings
eeeeeee
eeeeeee
eeeWeeW
eeeeeee
eeeeeee
eeeWeeE
CI44G1,
33B3,34W3:43W3.
eeeeee Corner: 3-3 invasion under a 4-4 stone with low stones on both sides
eeeeee
eeeeeW
eeeWee
eeeeee
eeWeeE
CI44G1,
33B3,34W3:43W3.
eeeeeeee Corner: 3-3 invasion under a 4-4 stone with a wide wing
eeeeeeee
eeeeeeee
eeeWeeeW
eeeeeeee
eeeeeeeE
CI44G1,
33B3,34W3:43W3.
eeeeeee Corner: 3-3 invasion under a 4-4 stone with our pincer beside it
eeeeeee
eeeeeee
eeeWeeB
eeeeeee
eeeeeeE
CI44G1,
33B3,34W3:43W3.
eeWee Extension on lines 3 and 4, 6 apart: invade between
eeeee
eeeee
eeeee
eeeee
eeeee
eeeWE
EI31G1,
34B4:34W3.
eeWe Extension on lines 3 and 3, 7 apart: invade at the middle
eeee
eeee
eeee
eeee
eeee
eeee
eeWE
EI31G1,
34B4:35B4:34W3:35W3.
eeWee Extension on lines 3 and 4, 7 apart: invade between
eeeee
eeeee
eeeee
eeeee
eeeee
eeeee
eeeWE
EI31G1,
34B4:35B4:34W3:35W3.
eeeeee Corner: 3-3 invasion under a 5-5 stone
eeeeee
eeeeee
eeeeee
eeeeWe
eeeeeE
CI55G1,
33B4,34W3:43W3.
eeeeeee Corner: 3-3 invasion beside our high approach stone
eeeeeee
eeeeeee
eeeWeBe
eeeeeee
eeeeeeE
CI44G1,
33B4,34W3:43W3.
eeeeeeee Corner: 3-3 invasion under a 4-4 stone with a low wide wing
eeeeeeee
eeeeeeeW
eeeWeeee
eeeeeeee
eeeeeeeE
CI44G1,
33B3,34W3:43W3.
eeWW Line-3 stones 5 apart, one end backed on line 4: invade at the far side
eeee
eeee
eeee
eeee
eeWE
EI31G1,
34B4:34W3.
eeWW Line-3 stones 6 apart, one end backed on line 4: invade at the far side
eeee
eeee
eeee
eeee
eeee
eeWE
EI31G1,
35B4:34B4:35W3.
eeWW Line-3 stones 7 apart, one end backed on line 4: invade at the far side
eeee
eeee
eeee
eeee
eeee
eeee
eeWE
EI31G1,
35B4:36B4:35W3.
eeeeeee Corner: 3-3 invasion under a 4-4 stone with our low pincer beside it
eeeeeee
eeeeeeB
eeeWeee
eeeeeee
eeeeeeE
CI44G1,
33B3,34W3:43W3.
eeWW Line-3 stones 4 apart, one end backed on line 4: invade between
eeee
eeee
eeee
eeWE
EI31G1,
33B3:33W3.
