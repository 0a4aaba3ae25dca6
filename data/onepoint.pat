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
