eeeee Cap point of a lone third-line stone: block or jump out
eeeee
eeWee
eeeee
eeeeE
ES33G1,
53B4:53W4.
eeee Two stones crawling on the second line: block at their head
eWBe
eWBe
eeeE
ES22G1,
24B5:24W4.
eeeee Third-line stone with an enemy below: jump out before the cap
eeeee
eeWee
eeeee
eeBeE
ES33G1,
53W4:53B3.
eeeee Fourth-line stone pressed from the edge side: the point ahead
eeeee
eeBWe
eeeeE
ES43G1,
53B5:53W5.
eeee Two stones crawling on the third line: block at their head
eeWB
eeWB
eeeE
ES32G1,
34B5:34W4.
eeee Second-line stone under a third-line stone: block its head
eWBe
eeeE
ES22G1,
23B4:23W3.
eeeee Lone stone on line 2: cap it, or jump out first
eeeee
eWeee
eeeee
eeeeE
ES23G1,
43B4:43W4.
eeeeeee Lone stone on line 4: cap it, or jump out first
eeeeeee
eeeWeee
eeeeeee
eeeeeeE
ES43G1,
63B4:63W4.
xxeeeeee Lone stone on line 5: cap it, or jump out first
xxeeeeee
xxeeWeee
xxeeeeee
xxeeeeeE
ES53G1,
73B4:73W4.
eWBe Three stones crawling on line 2: block their head
eWBe
eWBe
eeee
eeeE
ES21G1,
24B5:24W4:34W3.
eeWBe Three stones crawling on line 3: block their head
eeWBe
eeWBe
eeeee
eeeeE
ES31G1,
34B5:34W4:44W3.
eeeWBe Three stones crawling on line 4: block their head
eeeWBe
eeeWBe
eeeeee
eeeeeE
ES41G1,
44B5:44W4:54W3.
eeeWBe Two stones pressed on line 4: block their head
eeeWBe
eeeeee
eeeeeE
ES41G1,
43B5:43W4:53W3.
xxeeWBe Two stones pressed on line 5: block their head
xxeeWBe
xxeeeee
xxeeeeE
ES51G1,
53B5:53W4:63W3.
eeeee Stone on line 3 under an enemy stone: extend along, or block
eeWBe
eeeee
eeeeE
ES32G1,
33W4:31W3:33B4:31B3.
eeeeee Stone on line 4 under an enemy stone: extend along, or block
eeeWBe
eeeeee
eeeeeE
ES42G1,
43W4:41W3:43B4:41B3.
eeeee Shoulder hit on a line-3 stone: stand up, or press down
eeWee
eeeBe
eeeeE
ES32G1,
42W4:33W3:42B4.
eeeeee Shoulder hit on a line-4 stone: stand up, or press down
eeeWee
eeeeBe
eeeeeE
ES42G1,
52W4:43W3:52B4.
xxeeeee Shoulder hit on a line-5 stone: stand up, or press down
xxeeWee
xxeeeBe
xxeeeeE
ES52G1,
62W4:53W3:62B4.
eeBee Stone on line 3 pincered at 2: jump out, or cap
eeeee
eeWee
eeeee
eeBeE
ES33G1,
53W5:53B4.
eeBee Stone on line 3 pincered at 3: jump out, or cap
eeeee
eeeee
eeWee
eeeee
eeeee
eeBeE
ES34G1,
54W5:54B4.
eeBeee Two stacked stones on line 3 pincered: jump out
eeeeee
eeeeee
eeWWee
eeeeee
eeeeee
eeBeeE
ES34G1,
64W5:64B4.
eeeBee Stone on line 4 pincered at 2: jump out, or cap
eeeeee
eeeWee
eeeeee
eeeBeE
ES43G1,
63W5:63B4.
eeeBee Stone on line 4 pincered at 3: jump out, or cap
eeeeee
eeeeee
eeeWee
eeeeee
eeeeee
eeeBeE
ES44G1,
64W5:64B4.
eeeBeee Two stacked stones on line 4 pincered: jump out
eeeeeee
eeeeeee
eeeWWee
eeeeeee
eeeeeee
eeeBeeE
ES44G1,
74W5:74B4.
eeeeee Stone on line 3 under a knight's-move cap: slide out
eeeeee
eeWeee
eeeeBe
eeeeee
eeeeeE
ES33G1,
53W4:32W3:53B3.
eeeeeee Stone on line 4 under a knight's-move cap: slide out
eeeeeee
eeeWeee
eeeeeBe
eeeeeee
eeeeeeE
ES43G1,
63W4:42W3:63B3.
eeeeee Two stacked stones from line 2: cap, or jump out
eeeeee
eWWeee
eeeeee
eeeeeE
ES23G1,
53B4:53W4.
eeeeeee Two stacked stones from line 3: cap, or jump out
eeeeeee
eeWWeee
eeeeeee
eeeeeeE
ES33G1,
63B4:63W4.
eeeeee Capped stone on line 3: knight's move out to the side
eeeeee
eeWeBe
eeeeee
eeeeeE
ES33G1,
45W4:41W4:45B3:41B3.
eeeeeee Capped stone on line 4: knight's move out to the side
eeeeeee
eeeWeBe
eeeeeee
eeeeeeE
ES43G1,
55W4:51W4:55B3:51B3.
eeeee Stone between two enemies: jump out ahead, or cap it
eeeee
BeWeB
eeeee
eeeeE
AS33G1,
31W5:35W5:31B4:35B4.
eeeee Stone flanked left and right: extend out, or block
eeeee
eBWBe
eeeee
eeeeE
AS33G1,
32W6:34W6:32B5:34B5.
eeeee Two stones flanked by a wall: jump out at the open end
eBWee
eBWee
eeeee
eeeeE
AS32G1,
35W4:34B5:34W4.
eeeee Stone capped from two sides at a distance: slip between
eeeeB
eeWee
eeeee
BeeeE
AS33G1,
24W4:42W4:24B3:42B3.
eeeee Corner: 3-3 stone under a 4-4 stone: block or extend
eeeee
eeWee
eeeBe
eeeeE
CS33G1,
34B4:43B4:34W4:43W4.
eeeee Corner: 3-3 stone blocked on one side: take the other
eeeee
eeWBe
eeeBe
eeeeE
CS33G1,
34W6:34B6.
eeeeee Corner: 3-4 stone capped by a high approach: slide under
eeeeee
eeeeee
eeWeee
eeeeBe
eeeeeE
CS34G1,
54W4:53B3.
eeeeeee Corner: 4-4 stone with a stone on each side: jump out
eeeeeee
eeeeeee
eeeWeee
eeeeeee
eeeeeee
eBeeeeE
CS44G1,
66W4:66B3.
eeeeee Two stones on line 3 capped: jump out, or widen the cap
eeWeBe
eeWeee
eeeeee
eeeeeE
ES32G1,
53W4:53B3.
eeeeeee Two stones on line 4 capped: jump out, or widen the cap
eeeWeBe
eeeWeee
eeeeeee
eeeeeeE
ES42G1,
63W4:63B3.
eeee Stone on line 2 under a two-stone wall: crawl, or block
eWBe
eeBe
eeee
eeeE
ES22G1,
23B5:23W4.
eeeee Stone on line 3 under a two-stone wall: crawl, or block
eeWBe
eeeBe
eeeee
eeeeE
ES32G1,
33B5:33W4.
eeeBee Stone on line 3 with enemies on both upper diagonals
eeWeee
eeeBee
eeeeeE
ES32G1,
42W5:42B5.
eeeeBee Stone on line 4 with enemies on both upper diagonals
eeeWeee
eeeeBee
eeeeeeE
ES42G1,
52W5:52B5.
eeeee Two stones capped below one end: jump out beside the cap
eWWee
eeeee
eBeee
eeeeE
AS22G1,
34W4:34B3.
eeeee Two stones on line 2 capped: jump out, or widen the cap
eWeBe
eWeee
eeeee
eeeeE
ES22G1,
43W4:43B3.
eeeeeeee Two stacked stones from line 4: cap, or jump out
eeeeeeee
eeeWWeee
eeeeeeee
eeeeeeeE
ES43G1,
73B4:73W4.
eeee Stone on line 2 under an enemy stone: extend along, or block
eWBe
eeee
eeeE
ES22G1,
23W4:21W3:23B4:21B3.
eeBee Stone on line 2 with enemies on both upper diagonals
eWeee
eeBee
eeeeE
ES22G1,
32W5:32B5.
