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
