xxxx Stone put in atari by the last move: extend to the open point
xxxx
xxWx
xeBW
xxWx
AN34=L1,
24B9.
xxxx A peep at a one-point jump: connect
xxxx
xxBx
xxeW
xxBx
AN
34B9.
xxxxx A wedge between two stones: atari from either side
xxxxx
xxxex
xxBWB
xxxex
AN
43B7:45B7.
xxxx Crosscut: extend one of the cut stones
xxxx
xxWB
xxBW
AN
24B4:42B4.
xxxxx A contact on a lone stone: hane on either side
xxxxx
xxxex
xxBWx
xxxex
AN
43B4:45B4.
xxxx A hane that leaves a cutting point: cut
xxxx
xxxx
xxeW
xxWB
AN
34B6.
xxxx The last stone played into atari: capture it
xxxx
xxxBx
xxBWe
xxxBx
AN44=L1,
54Bc.
