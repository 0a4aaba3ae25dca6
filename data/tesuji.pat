eee Double atari on two stones of two liberties each
WeW
AN12=L2,32=L2,
22B8.
eee Capture a stone in atari whose last liberty is open
BWB
eBE
AN22=L1,
21Bc.
xBBx Capture two stones in atari, or run if they can
BWWe
xBBX
AN22=L1,
42Bc:42W9.
WB Cut a diagonal whose stones have two liberties each: double atari
eW
AN11=L2,22=L2,
12Bc.
