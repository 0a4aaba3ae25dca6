xxxxx One-point jump with enemy stones on both sides of the gap
xxxxx
xxxWx
xxBeB
xxxWx
AS43H1,45H2,
44B5:44W5.
xxxxx One-point jump peeped: the wedge cuts if it lives
xxxxx
xxxWx
xxBex
xxxWx
AR43H1,45H2,
44B5.
xxxxx One-point jump peeped where the wedge dies: it holds
xxxxx
xxxWx
xxBex
xxxWx
AI43H1,45H2,
44W5.
xxxxx One-point jump with a friendly stone beside the gap
xxxxx
xxxWx
xxWex
xxxWx
AE43H1,45H2,
44W5.
xxxxx Any other one-point jump: the wedge cuts if it lives
xxxxx
xxxWx
xxxex
xxxWx
AR43H1,45H2,
44B5.
xxxxx Clean one-point jump: the wedge is put in atari
xxxxx
xxxWx
xxeee
xxxWx
AI43H1,45H2,
44W5.
xxXx Second-line jump peeped from the inside: reading decides
xxxx
xxeW
xxeeB
xxeW
ER43H1,45H2,
44B5.
xxXx Second-line jump along the edge: holds
xxxx
xxeW
xxeee
xxeW
EI43H1,45H2,
44W5.
xxxxx Any other one-point jump where the wedge dies: it holds
xxxxx
xxxWx
xxxex
xxxWx
AI43H1,45H2,
44W5.
x Anything else: the link can be cut
AC
44B1.
