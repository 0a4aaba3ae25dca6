eee Double atari on two stones of two liberties each
WeW
AN12=L2,32=L2,
22B8.
eee Capture a stone in atari whose last liberty is open
BWB
eBe
AN22=L1,
21Bc.
