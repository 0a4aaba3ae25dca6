WWe Hane at the head of two stones
BBE
AN
31B8:31W8.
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
WWWe Hane at the head of three stones
BBBE
AN
41B9:41W9.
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
