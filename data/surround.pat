eeeee Cap point of a lone third-line stone: block or jump out
eeeee
eeWee
eeeee
eeeee
ES33G1,
53B4:53W4.
eeee Two stones crawling on the second line: block at their head
eWBe
eWBe
eeee
ES22G1,
24B5:24W4.
eeeee Third-line stone with an enemy below: jump out before the cap
eeeee
eeWee
eeeee
eeBee
ES33G1,
53W4:53B3.
eeeee Fourth-line stone pressed from the edge side: the point ahead
eeeee
eeBWe
eeeee
ES43G1,
53B5:53W5.
