xxxx Stone put in atari by the last move: extend to the open point
xxxx
xxWx
xeBW
xxWX
AN34=L1,
24B9.
xxxx A peep at a one-point jump: connect
xxxx
xxBx
xxeW
xxBX
AN
34B9.
xxxxx A wedge between two stones: atari from either side
xxxxx
xxxex
xxBWB
xxxeX
AN
43B7:45B7.
xxxx Crosscut: extend one of the cut stones
xxxx
xxWB
xxBW
AN
24B4:42B4.
xxxx A contact on a lone stone: hane on either side
xxxx
xxxe
xxBW
xxxE
AN
43B4:45B4.
xxxx A hane that leaves a cutting point: cut
xxxx
xxxx
xxeW
xxWB
AN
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
AN34=L1,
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
