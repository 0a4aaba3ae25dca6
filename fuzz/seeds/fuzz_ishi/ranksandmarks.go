EVENT
WR x 9999
COM
see \ts and a                              																																								                              										x\ts here
ENDCOM
BOARDSIZE 9
B 1 D4
