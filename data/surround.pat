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
