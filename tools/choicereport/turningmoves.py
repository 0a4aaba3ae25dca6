#!/usr/bin/env python3
"""Where a game turned: GNU Go's estimate_score after every move of a record.

    turningmoves.py [--gnugo CMD] [--side B|W] [--worst N] RECORD.sgf

GNU Go (by default at full strength, with area counting when the record's
RU says Chinese, GOE or CGOS) is given the record's moves one by one and
asked estimate_score before the first move and after each one. A move's
gain is the change of the estimate from the mover's view. The estimate
leans toward the side that has just moved (on 9x9 by ten points and more),
so every move seems to gain and a small gain is no sign of a bad move; a
move is therefore judged with the reply: its swing is the estimate after
the opponent's answer less the estimate before the move, from the mover's
view, both taken with the mover to play (a sound move keeps about what it
was, a turning move loses). A forcing answer (an atari, a cut) lowers the
estimate until the mover has answered it, so such a swing comes back with
the mover's next move: a move also gets what it kept, its swing plus the
swing of the mover's next move when that one gains (a forcing answer's
loss is won back there, a real loss stays). The lines give, per move, the
estimate (white's lead), the gain, the swing and what was kept; the last
lines list the --worst N moves (default 6) of --side (default both) by
what they kept, each with the command line of choicereport that shows the
engine's choice there.
"""
import argparse
import re
import subprocess
import sys

COLUMNS = "ABCDEFGHJKLMNOPQRST"


def pointname(move, size):
    if move in ("", "tt") or len(move) != 2:
        return "pass"
    x, y = ord(move[0]) - 97, ord(move[1]) - 97
    if x >= size or y >= size:
        return "pass"
    return "%s%d" % (COLUMNS[x], size - y)


class Gtp:
    def __init__(self, command):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = []
        while True:
            text = self.process.stdout.readline()
            if text == "":
                raise RuntimeError("GNU Go ended at: " + line)
            if text.strip() == "" and answer:
                break
            if text.strip():
                answer.append(text.strip())
        reply = " ".join(answer)
        if not reply.startswith("="):
            raise RuntimeError("GNU Go refused %s: %s" % (line, reply))
        return reply[1:].strip()

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def lead(answer):
    # "W+3.5 (upper bound: ...)" -> 3.5; "B+2.0" -> -2.0
    word = answer.split()[0]
    value = float(word[2:]) if len(word) > 2 else 0.0
    return value if word[0] == "W" else -value


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("record")
    parser.add_argument("--gnugo", default="/usr/games/gnugo --mode gtp")
    parser.add_argument("--side", choices=["B", "W"])
    parser.add_argument("--worst", type=int, default=6)
    options = parser.parse_args()
    text = open(options.record, encoding="utf-8", errors="replace").read()
    def prop(name, default):
        found = re.search(r"[;\s]" + name + r"\[([^\]]*)\]", text)
        return found.group(1) if found else default

    size = int(prop("SZ", "19"))
    komi = prop("KM", "0")
    rules = prop("RU", "").lower()
    moves = re.findall(r";\s*([BW])\[([a-t]{0,2})\]", text)
    command = options.gnugo.split()
    command.append("--chinese-rules" if rules in ("chinese", "goe", "cgos") else "--japanese-rules")
    gtp = Gtp(command)
    gtp.ask("boardsize %d" % size)
    gtp.ask("clear_board")
    gtp.ask("komi " + komi)
    estimates = [lead(gtp.ask("estimate_score"))]
    for colour, move in moves:
        gtp.ask("play %s %s" % (colour, pointname(move, size)))
        estimates.append(lead(gtp.ask("estimate_score")))
    gtp.close()
    def swingof(number):
        # The estimate after the reply (or after the move when the record
        # ends with it) less the one before the move, from the mover's view.
        sign = 1 if moves[number - 1][0] == "W" else -1
        answered = estimates[min(number + 1, len(moves))]
        return sign * (answered - estimates[number - 1]) + 0.0

    swings = []
    for number, (colour, move) in enumerate(moves, 1):
        sign = 1 if colour == "W" else -1
        before, after = estimates[number - 1], estimates[number]
        gain = sign * (after - before) + 0.0
        swing = swingof(number)
        # The mover's next move wins back what a forcing answer only seemed
        # to take.
        regained = max(swingof(number + 2), 0.0) if number + 2 <= len(moves) else 0.0
        kept = min(swing + regained, max(swing, 0.0))
        print("%4d %s %-5s W%+7.1f  gain %+6.1f  swing %+6.1f  kept %+6.1f" %
              (number, colour, pointname(move, size), after, gain, swing, kept))
        swings.append((kept, number, colour, pointname(move, size), swing))
    worst = sorted(g for g in swings if options.side is None or g[2] == options.side)[: options.worst]
    print("worst moves%s:" % ("" if options.side is None else " of " + options.side))
    for kept, number, colour, name, swing in worst:
        print("%4d %s %-5s kept %+6.1f  swing %+6.1f   choicereport %s %d" %
              (number, colour, name, kept, swing, options.record, number))
    return 0


if __name__ == "__main__":
    sys.exit(main())
