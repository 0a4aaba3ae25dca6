xxxx Stone put in atari by the last move: extend to the open point
xxxx
xxWx
xeBW
xxWX
AN34=L1,34<A25,
24B9.
xxxx A peep at a one-point jump: connect
xxxx
xxBx
xxeW
xxBX
AN
34B9.
xxxxx A wedge between two stones: atari from a side with two open points
xxxex
xxeeb
xxBWB
xxxeX
AN34>L1,54>L1,
43B7.
xxxxx A wedge between two stones: atari between two open points
xxxbx
xxeee
xxBWB
xxxeX
AN34>L1,54>L1,
43B7.
xxxx Crosscut: extend one of the cut stones
xxxx
xxWB
xxBW
AN34<A25,
24B4.
xxxxx A contact on a lone stone: hane on an open side
xxxex
xxeeb
xxBWx
xxxex
AN34>L1,
43B4.
xxxx A hane that leaves a cutting point: cut
xxxx
xxex
xeeW
xxWB
AN45>L1,
34B6.
xxxxx The last stone played into atari: capture it
xxxxx
xxxBx
xxBWe
xxxBX
AN44=L1,
54Bc.
xxxx Pushed along a wall: block at the head of the two stones
xxxx
xxBe
xxBW
xxxW
AN
43B6.
xxxx Two stones in atari: extend to their last liberty
xxxx
xWWx
eBBW
xWWX
AN34=L1,34<A25,
14B9.
xxxx Last stone beside the only cut point of a diagonal: connect
xxWB
xxBe
xxxW
AN
43B9.
xxxXx First-line hane against a second-line stone: block
xxxxx
xxxeB
xxxWB
xxxeW
EN
43B6.
xxXxx Second-line hane against a third-line stone: block
xxxxx
xxeeB
xxeWB
xxeeW
EN
43B6.
xxxxxx Diagonal contact: block on the side it aims at
xxxxxx
xxeeex
xxeWee
xxeeBe
xxeeeE
AN
45B9.
xxxxxx Attached on top beside an enemy stone: hane on the open side
xxxxxx
xeeeex
xeeWee
xeeBeW
xxeeeE
AN
34B7.
xxxxxx Attached on top of a lone stone: hane
xxxxxx
xeeeex
xeeWex
xeeBex
xeeeeX
AN
34B7:35B5.
xxxxxx Attached on top, the attacker has a friend: hane away from it
xxxxxx
xeeeee
xeeWeW
xeeBee
xxeeeX
AN
34B7.
xxxxxx Attached beside with an enemy stone behind: draw back
xxxxxx
xxeeee
xeeWBe
xeWeee
xeeeeE
AN
55B7.
xxxxxx Hane at the head of two stones: hane back
xxxxxx
xeeeee
xeeWee
xeeBWe
xxeBWE
AN
34B7:54B5.
xxxxxx Parallel lines, the enemy ahead by one: extend at the head
xxxxee
xxeeee
xxeWee
xxeWBe
xxeWBE
AN
54B7:63B5.
xxxxxx Three against three, the enemy ahead: take the head
xxeeee
xxeeee
xxeWBe
xxeWBe
xxeWBE
AN
53B7:43B5.
xxxxxx Stone beside a two-stone line: extend at the head
xxxeee
xxeeee
xxeWBe
xxeWee
xxeeeB
AN
53B7.
xxxxxx Peep from above at a one-point jump: connect
xxxxxx
xeeeex
xeeWee
xeBeBe
xeeeeE
AN
45B7:34B5.
xxxxxx Two against three: draw level at the head
xxeeee
xxeeee
xxeWBe
xxeWBe
xxeWeE
AN
53B7:43B5.
xxxxxx Two against two with a hane below: extend at the head
xxeeee
xxeeee
xxeWBe
xxeWBe
xxeeWB
AN
53B7:43B5.
xxxxxx Race along a line with a hane below: extend at the head
xxxxxx
xxeeee
xxeWee
xeeWBe
xeWBeE
AN
54B7.
xxxxxx Hane over three stones: mend the cut under the hane
xxxxxx
xeeeee
xeBWWW
xeeeBB
xxeeeE
AN
45B9.
xxxxxx Hane under the end of two stones: hane back below
xxxxxx
xxeeee
xeeWWe
xeWBBe
xeeeeE
AN
36B7.
xxxxxx Hane over two stones: mend the cut under the hane
xxxxxx
xeeeee
xeBWWe
xeeeBe
xxeeeE
AN
45B9.
xxxxxx Two stones pressing on a gap: fill it
xxxxxx
xeeeee
xeeWWe
xeBeBe
xeeeeE
AN
45B7:34B5.
xxxxxx Crosscut beside a hane: connect at the cut
xxxxxx
xxeeee
xeeWBe
xeBeWe
xeeeeE
AN
45B9.
xxxxxx Three under three, the enemy's hane at the end: hane back
xxxxxx
xxeeee
xeeWWW
xeWBBB
xeeeeE
AN
36B9.
xxxxxx Attached on top with a friend on the diagonal: hane
xxxxxx
xeeeee
xeeWeW
xeeBee
xxeeBE
AN
34B9.
xxxxxx Stone touched on three sides: extend out the fourth
xxxxxx
xxeeex
xeeWee
xeeBWe
xeeWBE
AN45<A25,
35B9.
xxxxxx Stone touched on three sides: connect to the friend
xxxxxx
xxeeex
xeeWee
xeeBWe
xeBWeE
AN45<A25,
35B9.
xxxxxx Hane under the end of a line: connect behind it
xxxxxx
xeeeee
xeWWWe
xeWBBB
xeBeeE
AN
46B9.
xxxxxx Stone at the end of two enemy stones: extend ahead
xeeexx
xeeeee
xeBWWe
xeeeee
xxxxxX
AN
33B9.
xxxxxx Crawling under a gapped wall: extend before the block
xxxxxx
xeeeee
xeWWeW
xeBBee
xeeeeE
AN
55B9.
xxxxxx Stone touched on three sides: connect to the friends
xxxxxx
xxeeex
xeeWee
xeWBeB
xeeWBE
AN45<A25,
55B9.
xxxxxx Stone touched on three sides: connect downwards
xxxxxx
xxeeex
xeeWee
xeWBWe
xeeeBE
AN45<A25,
46B9.
xxxxxx Hane at the head of two stones with support
xxeeee
xeeeBe
xeBWee
xeeWex
xxeeeX
AN
43B9.
xxxxxx Stone touched beside: extend away from the enemy
xxxxxx
xxeeee
xeeWBe
xeWeee
xeeWeE
AN
55B7.
xxxxxx Enemy pair pushing down between two stones: block beside
xxeeex
xeeeee
xeBWeB
xeeWee
xeeeeX
AN
35B7:43B5.
xxxxxx Stone dropped between two: block under it
xxxxxx
xeeeex
xeeWee
xeBeeB
xeeeeE
AN
45B7:34B5.
xxxxxx Stone touched above and beside: extend to the free side
xxxxxx
xxeeex
xeeWee
xeeBWe
xeeeeW
AN
35B7.
xxxxxx Bent pair against a pair: extend at the head
xxxxxx
xxeeee
xxeWee
xeeWBe
xeWBBE
AN
54B7.
xxxxxx Wedge between two stones: atari from the outside
xxeeex
xeeeee
xeBWBe
xeeeWe
xxeeeE
AN
43B7:45B5.
xxxxxx Stone touched on three sides, friend below: extend out
xxxxxx
xxeeex
xeeWee
xeeBWW
xeeWBB
AN45<A25,
35B9.
xxxxxx Stone touched on three sides with a friend: extend out
xxxxxx
xxeeex
xeeWee
xeeBWe
xeeWBB
AN45<A25,
35B9.
xxxxxx Attached on top by one of two stones: hane on the open side
xxxxxx
xeeeee
xeeWeW
xeeBee
xxeeeW
AN
34B7:55B5.
xxxxxx Attached on top of a jump's end: hane inward
xxxxxx
xxeeee
xxeWee
xxeBeB
xxeeeE
AN
54B7.
xxxxxx Stone resting on an enemy corner: extend up
xxxeee
xxeeee
xxeWBe
xxeWWB
xxeeeE
AN
53B7.
xxxxxx Race with a broken line: extend at the head
xxxeee
xxeeee
xxeWBe
xxeWee
xxeWBE
AN
53B7.
xxxxxx Stone dropped between two, with support: block under it
xxxxxx
xxeeex
xeeWee
xeBeBe
xeeeeB
AN
45B7.
xxxxxx Contact beside a stone with a friend beyond: hane on top
xeeeex
xeeeee
xeBWeB
xeeeee
xxxxxX
AN
43B7:33B5.
xxxxxx Attached on top beside an enemy, friend below: hane open side
xxxxxx
xeeeee
xeeWeW
xeeBee
xeeeeB
AN
34B7:35B5.
xxxxxx Diagonal contact between two stones: block the way
xxxxxx
xeeeex
xeeWee
xeBeWe
xeeeeE
AN
34B7.
xxxxxx Stone touched above and beside: hane on the other side
xxxxxx
xeeeee
xeeWee
xeeBWe
xxeBeE
AN
34B7:56B5.
xxxxxx Crosscut with a hane below: extend
xxxxxx
xxeeee
xeeWBe
xeeBWe
xeBWeE
AN45<A25,
35B9.
xxxxxx Stone left in atari by the cut: connect out above
xxxeee
xeeeeB
xeBWBW
xeeeWe
xxxeeE
AN54<A25,
53B9.
xxxxxx Crosscut: extend the stone towards its friends
xxxxxx
xxeeee
xeeWBe
xeeBWe
xBBWeE
AN45<A25,
35B9.
xxxxxx Peep between two stones: connect
xxxeee
xxeeBe
xeeWee
xeWeBe
xeeeeE
AN
54B7.
xxxxxx Cut the diagonal that the hane left behind
xxxxxx
xeeeee
xeeWWe
xeWBee
xeeBeX
AN
34B7.
xxxxxx Contact between two stones: block under it
xxxxxx
xxeeee
xeeWBe
xeBeee
xeeeWE
AN
45B7.
xxxxxx Attached on top beside an enemy pair: hane on the open side
xxxxxx
xeeeee
xeeWeW
xeeBeW
xeeeeE
AN
34B7:35B5.
xxxxxx Crosscut with the lower stone pressed: extend it sideways
xxxxxx
xxeeee
xeeWBe
xeeBWe
xeeWeE
AN45<A25,
35B9.
xxxxxx Push between stones: block the head from above
xeeeex
xeWeee
xeeWBe
xeWBBe
xeeeeE
AN
43B9.
xxxxxx Stone hemmed on three sides: join the friend beside
xxxxxx
xxeeex
xeeWee
xeeBWe
xeBWWE
AN45<A25,
35B7:26B5.
xxxxxx Diagonal contact on a diagonal pair: block beside
xxxxxx
xxeeex
xxeWee
xxeeBe
xxeeeB
AN
45B7.
xxxxxx Crosscut against a pair: extend the single stone
xxxxxx
xxeeee
xeeWBB
xeeBWW
xeeWeE
AN45<A25,
35B9.
xxxxxx Beside an enemy pair: extend at its head
xxxxxx
xeeeex
xeeWee
xeBWeW
xeeBWE
AN
34B7.
xxxxxx Stone hemmed on three sides near a fight: extend out
xxxxxx
xxeeex
xeeWee
xeeBWe
xeeWBW
AN45<A25,
35B9.
xxxxxx Attached beside: hane on top
xxeeex
xxeeee
xxeWBe
xeeeee
xBeWeE
AN
43B7:55B5.
xxxxxx Wedge between two stones: atari from above
xxeeex
xeeeee
xeBWBe
xeeeWW
xxxeeE
AN
43B9.
xxxxxx Stone hemmed on three sides: connect downwards
xxxxxx
xxeeex
xeeWee
xeWBWe
xeeeBB
AN45<A25,
46B9.
xxxxxx Peep into a hanging connection: connect
xxxxxx
xxeeex
xeeWee
xeBeBe
xeeBWE
AN
45B7.
xxxxxx Diagonal under an enemy corner: connect
xxxxxx
xeeeex
xeWWee
xeWBBe
xeBeeE
AN
46B9.
xxxxxx Stone hemmed on three sides by a crosscut: extend down
xxxxxx
xxeeee
xeeWBe
xeWBWe
xeeeeE
AN45<A25,
46B9.
xxxxxx Two-stone line touched above and beside: hane on top
xxxxxx
xeeeee
xeeWeW
xeeBWe
xxeBeE
AN
34B9.
xxxxxx Push between two stones: block ahead
xxeeee
xeeeBB
xeBWeW
xeeWee
xxeeeX
AN
43B9.
xxxxxx Push up between two lines: block the way through
xxeeex
xeeeee
xeBWBB
xeBWWW
xeeeeE
AN
43B9.
xxxxxx Wedge between two stones: atari away from the enemy's stone
xxxeee
xeeeWe
xeBWBe
xeeeee
xxeWeX
AN
45B9.
xXxxxx Third-line contact under a fourth-line pair: block beside
xxeeee
xxeeBe
xxeWBe
xxeeee
EN
43B6.
xXxxxx Contact under a fourth-line stone: hane on the third line
xxeeex
xxeeee
xxeWBe
xxeeee
xxeeex
EN
43B5:45B5.
xxXxxx Contact under a third-line stone: hane on the second line
xxeeex
xxeeee
xxeWBe
xxeeee
xxeeex
EN
43B5:45B5.
xxXxxx Second-line stone attached beside: hane on top
xxeeee
xxeBee
xxeWee
xxeeee
EN
54B6:53B4.
xXxxxx Third-line stone attached beside: hane on top
xxeeee
xxeBee
xxeWee
xxeeee
EN
54B5:53B4.
xxXxxx Crawl on the second line under a wall: block ahead
xxeeee
xxeWBe
xxeWBe
xxeeee
xxeeex
EN
45B6.
xxxXxx Crawl on the first line under a wall: block ahead
xxxeee
xxxWBe
xxxWBe
xxxeee
xxxeex
EN
45B6.
xxxXxx First-line peep at a second-line jump: connect
xxxeee
xxxeBe
xxxWee
xxxeBe
xxxeee
EN
54B8.
xxXxxx Second-line peep at a third-line jump: connect
xxxeee
xxeeBe
xxeWee
xxeeBe
xxxeee
EN
54B8.
xXxxx Third-line peep at a second-line jump: connect
xeeex
xeBee
xeeWe
xeBee
xeeex
EN
34B8.
xxxXxx First-line contact under a second-line stone: hane
xxxeex
xxxeee
xxxWBe
xxxeee
xxxeex
EN
43B5:45B5.
xxXxxx Second-line push against a corner of stones: block
xxeeee
xxeBBe
xxeWee
xxeeex
xxeeex
EN
45B5.
xXxxxx Third-line push against a pair: block ahead
xxeeee
xxeBBe
xxeWee
xxeeee
xxeeex
EN
45B5:54B4.
Xxxxx Fourth-line contact over a third-line stone: hane
xxeee
xeeee
xeBWe
xeeee
xxeee
EN
43B5:45B5.
xXxxx Third-line contact over a second-line stone: hane
xxeee
xeeee
xeBWe
xeeee
xxeee
EN
43B5:45B5.
Xxxxxx Fourth-line stone attached beside: hane on top
xxeeex
xeeBee
xeeWee
xeeeee
EN
54B5:34B4.
Xxxxx Fourth-line peep at a third-line jump: connect
xeeex
xeBee
xeeWe
xeBee
xeeex
EN
34B8.
xXxxxx Crawl on the third line under a wall: block ahead
xxeeee
xxeWBe
xxeWBe
xxeeee
xxeeex
EN
45B6.
xxXxxx Second-line contact under a third-line pair: block beside
xxeeee
xxeeBe
xxeWBe
xxeeee
EN
43B6.
