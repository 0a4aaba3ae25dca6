eeee Hane at the head of two stones, room beyond, not on the first line
WWee
BBeE
AN
32B8:32W8.
eeee Empty triangle with nothing around: bad shape
eBBe
eeeE
AN
23B0.
eeeee Dumpling: filling the fourth point of an empty square
eBBee
eBeee
eeeeE
AN
33B0.
eeeee Kosumi from a lone stone: sound and quiet
eeBee
eeeeE
AN
23B2:43B2.
eeeee One-point jump from a lone stone
eeeee
eeBee
eeeee
eeeeE
AN
35B2.
WBe Stones on a diagonal with one cut point taken: connect solidly
eeB
AN
22B4.
eeeee Bamboo joint: filling either gap alone is slow
eBeBe
eBeBe
eeeeE
AN
32B0:33B0.
eeBee Three in a row towards nothing: a fourth is heavy
eeBee
eeBee
eeeee
eeeeE
AN
34B0.
eeeee Stand up from a contact stone: solid
eBWee
eeeeE
AN
23B3.
eeeee Hane at the head of three stones, room beyond, off the first line
WWWee
BBBeE
AN
42B9:42W9.
BeB Tiger's mouth between two stones one point apart
eeE
AN
22B3.
eeeee Knight's move from a lone stone
eeBee
eeeee
eeeeE
AN
44B2:24B2.
bBb Filling a solid eye of one's own: never
BeB
bBb
AN
22B0.
Bb Edge: filling a solid eye of one's own: never
eB
Bb
EN
12B0.
eB Corner: filling a solid corner eye of one's own: never
Bb
CN
11B0.
eeeee Filling one's own tiger's mouth with nothing near: slow
eBeBe
eeBee
eeeeE
AN
32B0.
eeee Solid connection of a diagonal in open space: empty triangle
eBee
eeBe
eeeE
AN
32B0.
eeeee Filling a bamboo joint's gap with nothing near: slow
eBeBe
eBeBe
eeeeE
AN
32B0.
xBx Capture the stone in atari and make a ponnuki
BWB
xeX
AN22=L1,
23B8.
xBBx Capture two stones in atari from their open end
BWWe
xBBX
AN22=L1,
42B8.
BeB Complete a bamboo joint
Bee
eeE
AN
32B2.
eBe Close a hanging connection into a ring: an eye
BeB
eeE
AN
23B2.
Weee Strike at the waist of a knight's move from below
eeWe
eBee
eeeE
AN
22B4.
eeeee Two stones over a lone one: hane at the open end
eeWWe
eeBee
eeeeE
AN
22B5:43B3.
eeeee Hane over the contact: connect under it
eBWWe
eeBee
eeeeE
AN
23B6.
eeeee Crosscut in the open: extend one stone
eeWBe
eeBWe
eeeeE
AN
41B4:34B4.
eeeee Wedge into a one-point jump: atari from below
eBWBe
eeeee
eeeeE
AN
33B5:31B5.
eeee Stone on line 2 attached from above: hane beside it
eBWe
eeee
eeeE
EN
31B4:33B4.
eeeee Stone on line 3 attached from above: hane beside it
eeBWe
eeeee
eeeeE
EN
41B4:43B4.
eeeeee Stone on line 4 attached from above: hane beside it
eeeBWe
eeeeee
eeeeeE
EN
51B4:53B4.
eeee Stone on line 2 attached beside: hane on top, or under
eBee
eWee
eeeE
EN
33B5:13B3.
eeeee Stone on line 3 attached beside: hane on top, or under
eeBee
eeWee
eeeeE
EN
43B5:23B3.
eeeeee Stone on line 4 attached beside: hane on top, or under
eeeBee
eeeWee
eeeeeE
EN
53B5:33B3.
eeee Stone on line 3 attached from below: hane to block
eWBe
eeee
eeeE
EN
21B5:23B5.
eeeee Stone on line 4 attached from below: hane to block
eeWBe
eeeee
eeeeE
EN
31B5:33B5.
eeex Diagonal contact: block on the side it aims at
eWee
eeBe
eeeE
AN
23B6.
eeeex Attached on top beside an enemy stone: hane on the open side
eeWee
eeBeW
xeeeE
AN
22B5.
eeee Attached on top of a lone stone: hane
eeWe
eeBe
xeeE
AN
22B5.
eeeee Attached on top, the attacker has a friend: hane away from it
eeWeW
eeBee
xeeeX
AN
22B5.
xeeee Attached beside with an enemy stone behind: draw back
eeWBe
eWeee
eeeeE
AN
43B5.
eeeex Hane at the head of two stones: hane back
eeWee
eeBWe
xeBWE
AN
22B5.
eeee Parallel lines, the enemy ahead by one: extend at the head
eWee
eWBe
eWBE
AN
32B5.
xeee Three against three, the enemy ahead: take the head
eeee
eWBe
eWBe
eWBE
AN
32B5.
xeee Stone beside a two-stone line: extend at the head
eeee
eWBe
eWee
eeeB
AN
32B5.
xeeex Peep from above at a one-point jump: connect
eeWee
eBeBe
eeeeE
AN
33B5.
xeee Two against three: draw level at the head
eeee
eWBe
eWBe
eWeE
AN
32B5.
eeeee Stone touched from two sides: extend away
eWBee
eeWeB
xeeeE
AN
42B5.
xeee Two against two with a hane below: extend at the head
eeee
eWBe
eWBe
eeWB
AN
32B5.
xeeee Race along a line with a hane below: extend at the head
xeWee
eeWBe
eWBeE
AN
42B5.
eeeee Hane over three stones: mend the cut under the hane
eBWWW
eeeBB
xeeeE
AN
33B6.
xeeee Hane under the end of two stones: hane back below
eeWWe
eWBBe
eeeeE
AN
24B5.
eeeee Hane over two stones: mend the cut under the hane
eBWWe
eeeBe
xeeeE
AN
33B6.
xeeee Two stones pressing on a gap: fill it
eeWWe
eBeBe
eeeeE
AN
33B5.
xeeee Crosscut beside a hane: connect at the cut
eeWBe
eBeWe
eeeeE
AN
33B6.
xeeee Three under three, the enemy's hane at the end: hane back
eeWWW
eWBBB
eeeeE
AN
24B6.
eeeee Attached on top with a friend on the diagonal: hane
eeWeW
eeBee
xeeBE
AN
22B6.
xeeex Stone touched on three sides: extend out the fourth
eeWee
eeBWe
eeWBE
AN33<A25,
23B6.
eeexx Hane at the end of two lines: hane over it
eeeee
eWBBB
eeWWW
xeeeE
AN
22B6.
xeeex Stone touched on three sides: connect to the friend
eeWee
eeBWe
eBWeE
AN33<A25,
23B6.
eeeee Hane under the end of a line: connect behind it
eWWWe
eWBBB
eBeeE
AN
34B6.
eeexx Stone at the end of two enemy stones: extend ahead
eeeee
eBWWe
eeeeE
AN
22B6.
eeeee Crawling under a gapped wall: extend before the block
eWWeW
eBBee
eeeeE
AN
43B6.
xeeex Stone touched on three sides: connect to the friends
eeWee
eWBeB
eeWBE
AN33<A25,
43B6.
xeeex Stone touched on three sides: connect downwards
eeWee
eWBWe
eeeBE
AN33<A25,
34B6.
xeeee Hane at the head of two stones with support
eeeBe
eBWee
eeWex
xeeeX
AN
32B6.
xeeee Stone touched beside: extend away from the enemy
eeWBe
eWeee
eeWeE
AN
43B5.
eeeee Attached on top beside an enemy, friend below: hane open side
eeWeW
eeBee
xeeeB
AN
22B5.
eeeex Diagonal contact between two stones: block the way
eeWee
eBeWe
eeeeE
AN
22B5.
eeeex Stone touched above and beside: hane on the other side
eeWee
eeBWe
xeBeE
AN
22B5.
xeeee Crosscut with a hane below: extend
eeWBe
eeBWe
eBWeE
AN33<A25,
23B6.
xxeee Stone left in atari by the cut: connect out above
eeeeB
eBWBW
eeeWe
xxeeE
AN43<A25,
42B6.
xeeee Crosscut: extend the stone towards its friends
eeWBe
eeBWe
BBWeE
AN33<A25,
23B6.
xxeee Peep between two stones: connect
xeeBe
eeWee
eWeBe
eeeeE
AN
43B5.
eeeee Cut the diagonal that the hane left behind
eeWWe
eWBee
eeBeX
AN
22B5.
xeeee Contact between two stones: block under it
eeWBe
eBeee
eeeWE
AN
33B5.
eeeee Attached on top beside an enemy pair: hane on the open side
eeWeW
eeBeW
xeeeE
AN
22B5.
xeeee Crosscut with the lower stone pressed: extend it sideways
eeWBe
eeBWe
eeWeE
AN33<A25,
23B6.
eeeex Push between stones: block the head from above
eWeee
eeWBe
eWBBe
eeeeE
AN
32B6.
xeeex Stone hemmed on three sides: join the friend beside
eeWee
eeBWe
eBWWE
AN33<A25,
23B5.
eeex Diagonal contact on a diagonal pair: block beside
eWee
eeBe
eeeB
AN
23B5.
xeeee Crosscut against a pair: extend the single stone
eeWBB
eeBWW
eeWeE
AN33<A25,
23B6.
eeeex Beside an enemy pair: extend at its head
eeWee
eBWeW
eeBWE
AN
22B5.
xeeex Stone hemmed on three sides near a fight: extend out
eeWee
eeBWe
eeWBW
AN33<A25,
23B6.
xeeex Attached beside: hane on top
xeeee
xeWBe
eeeee
BeWeX
AN
32B5.
xeeex Wedge between two stones: atari from above
eeeee
eBWBe
eeeWW
xxeeE
AN
32B6.
xeeex Stone hemmed on three sides: connect downwards
eeWee
eWBWe
eeeBB
AN33<A25,
34B6.
xeeex Peep into a hanging connection: connect
eeWee
eBeBe
eeBWE
AN
33B5.
eeeex Diagonal under an enemy corner: connect
eWWee
eWBBe
eBeeE
AN
34B6.
xeeee Stone hemmed on three sides by a crosscut: extend down
eeWBe
eWBWe
eeeeE
AN33<A25,
34B6.
eeeee Two-stone line touched above and beside: hane on top
eeWeW
eeBWe
xeBeE
AN
22B6.
xeeee Push between two stones: block ahead
eeeBB
eBWeW
eeWee
xeeeX
AN
32B6.
xeeex Push up between two lines: block the way through
eeeee
eBWBB
eBWWW
eeeeE
AN
32B6.
xxeee Wedge between two stones: atari away from the enemy's stone
eeeWe
eBWBe
eeeee
xeWeX
AN
34B6.
xeee Stone on top of an enemy pair: extend up
eeee
eWBe
eWWB
eeeB
AN
32B6.
eeeex Diagonal pair under an enemy: connect the diagonal
eWBee
eWWBe
eeBee
xeWeE
AN
44B5.
xeeex Stone hemmed on three sides under a wall: extend out
eeWee
eeBWW
eeWBE
AN33<A25,
23B6.
xeeex Pair hemmed on the right: extend out to the left
eeWee
eeBWe
eWBWE
AN
23B6.
xxeee Stone in atari after the enemy closes: extend to the open point
xeeee
eeWBW
eBeWB
eeeeW
AN43<A25,
42B6.
xxeee Stone in atari between two enemies: extend upwards
eeeee
eBWBW
eeeWB
xxeeE
AN43<A25,
42B6.
xeeee Crosscut with stones below: extend to the open side
eeWBe
eeBWe
eWBWE
AN
23B6.
