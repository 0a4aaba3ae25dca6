EVENT Club game
WHITE Ms White 2d
BLACK Mr Black 1k
BOARDSIZE 9
KOMI 5 1/2
COM
A short game.
ENDCOM
B 1 E5
W 2 G3
MARK E5 A@C3 \t@D4
VAR
  W 2 C3
  B 3 D3
ENDVAR
B 3 C7
COM
ENDCOM at the end of a line is text. ENDCOM
ENDCOM
