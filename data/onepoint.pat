xxxxx One-point jump with enemy stones on both sides of the gap
xxxxx
xxxWx
xxBeB
xxxWX
AS43H1,45H2,
44B5:44W5.
xxxx One-point jump peeped: the wedge cuts if it lives
xxxx
xxxW
xxBe
xxxW
AR43H1,45H2,
44B5.
xxxx One-point jump peeped where the wedge dies: it holds
xxxx
xxxW
xxBe
xxxW
AI43H1,45H2,
44W5.
xxxx One-point jump with a friendly stone beside the gap
xxxx
xxxW
xxWe
xxxW
AE43H1,45H2,
44W5.
xXxxx Jump along line 3 peeped from the edge side: read
xxxxx
xxeWe
xxBee
xxeWe
ER43H1,45H2,
44B5.
xXxxx Jump along line 3 peeped from the centre: read
xxxxx
xxeWe
xxeeB
xxeWe
ER43H1,45H2,
44B5.
xXxxx Jump along line 3 with enemies on both sides
xxxxx
xxeWe
xxBeB
xxeWe
ES43H1,45H2,
44B5:44W5.
xXxxx Clean jump along line 3: the wedge cuts only if it lives
xxxxx
xxeWe
xxeee
xxeWe
ER43H1,45H2,
44B5.
xXxxx Jump along line 3 with a friend beside the gap
xxxxx
xxeWe
xxeeW
xxeWe
EE43H1,45H2,
44W5.
Xxxxx Jump along line 4 peeped from the edge side: read
xxxxx
xxeWe
xxBee
xxeWe
ER43H1,45H2,
44B5.
Xxxxx Jump along line 4 peeped from the centre: read
xxxxx
xxeWe
xxeeB
xxeWe
ER43H1,45H2,
44B5.
Xxxxx Jump along line 4 with enemies on both sides
xxxxx
xxeWe
xxBeB
xxeWe
ES43H1,45H2,
44B5:44W5.
Xxxxx Clean jump along line 4: the wedge cuts only if it lives
xxxxx
xxeWe
xxeee
xxeWe
ER43H1,45H2,
44B5.
Xxxxx Jump along line 4 with a friend beside the gap
xxxxx
xxeWe
xxeeW
xxeWe
EE43H1,45H2,
44W5.
xxXxx Jump along line 2 peeped from the centre: read
xxxxx
xxeWe
xxeeB
xxeWe
ER43H1,45H2,
44B5.
xxXxx Jump along line 2 with enemies on both sides
xxxxx
xxeWe
xxBeB
xxeWe
ES43H1,45H2,
44B5:44W5.
xxXxx Jump along line 2 with a friend beside the gap
xxxxx
xxeWe
xxeeW
xxeWe
EE43H1,45H2,
44W5.
xxXxx Jump from line 1 to 3 peeped from the side: read
xxxxx
xxeBe
xxWeW
xxeee
ER34H1,54H2,
44B5.
xxXxx Jump from line 1 to 3 with enemies on both sides
xxxxx
xxeBe
xxWeW
xxeBe
ES34H1,54H2,
44B5:44W5.
xxXxx Clean jump from line 1 to 3: cut only if the wedge lives
xxxxx
xxeee
xxWeW
xxeee
ER34H1,54H2,
44B5.
xxXxx Jump from line 1 to 3 with a friend beside
xxxxx
xxeWe
xxWeW
xxeee
EE34H1,54H2,
44W5.
xXxxx Jump from line 2 to 4 peeped from the side: read
xxxxx
xxeBe
xxWeW
xxeee
ER34H1,54H2,
44B5.
xXxxx Jump from line 2 to 4 with enemies on both sides
xxxxx
xxeBe
xxWeW
xxeBe
ES34H1,54H2,
44B5:44W5.
xXxxx Clean jump from line 2 to 4: cut only if the wedge lives
xxxxx
xxeee
xxWeW
xxeee
ER34H1,54H2,
44B5.
xXxxx Jump from line 2 to 4 with a friend beside
xxxxx
xxeWe
xxWeW
xxeee
EE34H1,54H2,
44W5.
Xxxxx Jump from line 3 to 5 peeped from the side: read
xxxxx
xxeBe
xxWeW
xxeee
ER34H1,54H2,
44B5.
Xxxxx Jump from line 3 to 5 with enemies on both sides
xxxxx
xxeBe
xxWeW
xxeBe
ES34H1,54H2,
44B5:44W5.
Xxxxx Clean jump from line 3 to 5: cut only if the wedge lives
xxxxx
xxeee
xxWeW
xxeee
ER34H1,54H2,
44B5.
Xxxxx Jump from line 3 to 5 with a friend beside
xxxxx
xxeWe
xxWeW
xxeee
EE34H1,54H2,
44W5.
xxxxx Peep backed by a second stone: reading decides
xxxxx
xxeWe
xBBee
xxeWX
AR43H1,45H2,
44B5.
xxxxx One-point jump with friends on both sides of the gap
xxxxx
xxeWe
xxWeW
xxeWX
AE43H1,45H2,
44W5.
xxxxx Peep against a friend beside the gap: the wedge dies
xxxxx
xxeWe
xxBeW
xxeWX
AE43H1,45H2,
44W5.
xxxxx Two enemy stones on one side's diagonals: read the wedge
xxxxx
xxBWe
xxeee
xxBWX
AR43H1,45H2,
44B5.
xxxxx Peep with an enemy on the far diagonal: read the wedge
xxxxx
xxeWB
xxBee
xxeWX
AR43H1,45H2,
44B5.
xxxx Any other one-point jump: the wedge cuts if it lives
xxxx
xxxW
xxxe
xxxW
AR43H1,45H2,
44B5.
xxxxx Clean one-point jump: the wedge is put in atari
xxxxx
xxxWx
xxeee
xxxWX
AI43H1,45H2,
44W5.
xxXxx Second-line jump peeped from the inside: reading decides
xxxxx
xxeWx
xxeeB
xxeWx
ER43H1,45H2,
44B5.
xxXxx Second-line jump along the edge: holds
xxxxx
xxeWx
xxeee
xxeWx
EI43H1,45H2,
44W5.
xxxx Any other one-point jump where the wedge dies: it holds
xxxx
xxxW
xxxe
xxxW
AI43H1,45H2,
44W5.
X Anything else: the link can be cut
AC
44B1.
