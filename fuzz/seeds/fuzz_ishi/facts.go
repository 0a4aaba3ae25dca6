EVENT Club
PW Kim 4 1
BR 7 PA
WHITE Ms White 2d
WR strong
HANDICAP 3
COM
Date: 1999

Copyright: ours
see \ts and \\c here, a-  long line of words that wraps twice over, with.  two blanks and   three
ENDCOM
DT 
GN  a\tb 
B 1 D4
MARK E4 A@C3 @@C5 \t@D5 \s@#1
COM
Result: B+5
ENDCOM
result tie
