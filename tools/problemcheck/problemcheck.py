#!/usr/bin/env python3
"""Makes and checks the program's graded problem files.

  problemcheck.py check FILE...             checks every problem of the files
  problemcheck.py generate OUTFOLDER [N] [SEED]
                                            writes N capture problems (default
                                            500) as lvl0.prb .. lvl490.prb

Every verdict comes from GNU Go (`gnugo --mode gtp`): a problem is loaded
with `loadsgf`, and its target string (the stones marked TR in the root)
must be capturable with the solving side to move (`attack`) and savable
with the defence to move (`defend`), so the first move matters. Then every
empty point is tried as the first move: it works when, after it, GNU Go
finds no defence of the target (`defend` answers 0). Every move that works
must be in the tree marked TE[2]; every first move in the tree without the
mark must fail. A problem that passes is "confirmed", else "disputed".
The last line is "N problems: C confirmed, D disputed".

Our own solver does not exist yet; when it does, this tool asks it the same
questions and a problem is confirmed only when both agree.

Grading: the effort of a problem is the number of reading nodes GNU Go
spends on `attack` and `defend` of the target plus 200 for each tempting
wrong first move (a move that ataris the target and fails). The generated
problems are sorted by effort and filled into the level files in that
order, ten to a file, so each level holds problems no easier than the
levels below it.
"""

import os
import random
import re
import subprocess
import sys
import tempfile

GNUGO = os.environ.get("GNUGO", "/usr/games/gnugo")
LETTERS = "ABCDEFGHJKLMNOPQRST"


class Gtp:
    def __init__(self):
        self.p = subprocess.Popen([GNUGO, "--mode", "gtp", "--level", "10"], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True)

    def ask(self, command):
        self.p.stdin.write(command + "\n")
        self.p.stdin.flush()
        lines = []
        while True:
            line = self.p.stdout.readline()
            if line == "":
                raise RuntimeError("GNU Go ended")
            if line.strip() == "" and lines:
                break
            if line.strip() == "":
                continue
            lines.append(line.strip())
        text = " ".join(lines)
        if text.startswith("?"):
            raise RuntimeError(command + ": " + text)
        return text[1:].strip()

    def close(self):
        try:
            self.ask("quit")
        except Exception:
            pass
        self.p.wait()


def vertex(x, y, size):
    return LETTERS[x] + str(size - y)


def sgfpoint(x, y):
    return chr(ord("a") + x) + chr(ord("a") + y)


def parsepoints(value):
    return [(ord(v[0]) - 97, ord(v[1]) - 97) for v in value]


def rootproperty(text, name):
    match = re.search(r"(?<![A-Z])" + name + r"((?:\[[^\]]*\])+)", text)
    return re.findall(r"\[([^\]]*)\]", match.group(1)) if match else []


def nodes_at_top(text):
    """The first node of each variation that leaves the root (depth 2), or
    the second node of the only line: each node's text, property values
    kept. A bracket inside a value (a comment) does not count."""
    found = []
    depth, inside, nodes_on_line, i = 0, False, 0, 0
    start = None
    while i < len(text):
        c = text[i]
        if inside:
            if c == "\\":
                i += 1
            elif c == "]":
                inside = False
        elif c == "[":
            inside = True
        elif c in "();":
            if start is not None:
                found.append(text[start:i])
                start = None
            if c == "(":
                depth += 1
                nodes_on_line = 0
            elif c == ")":
                depth -= 1
            else:
                nodes_on_line += 1
                # Depth 2: a variation right under the root; depth 1: the
                # node after the root on the only line.
                if (depth == 2 and nodes_on_line == 1) or (depth == 1 and nodes_on_line == 2):
                    start = i + 1
        i += 1
    return found


def firstmoves(text, colour):
    """The first moves of the tree: (point, marked) for each variation."""
    moves = []
    for node in nodes_at_top(text):
        m = re.match(r"\s*" + colour + r"\[([a-s]{2})\]", node)
        if m:
            moves.append((m.group(1), "TE[2]" in node))
    return moves


def working(gtp, size, colour, target, stones):
    other = "white" if colour == "black" else "black"
    found = []
    for x in range(size):
        for y in range(size):
            if (x, y) in stones:
                continue
            v = vertex(x, y, size)
            try:
                gtp.ask("play %s %s" % (colour, v))
            except RuntimeError:
                continue
            if gtp.ask("color " + target) == "empty" or gtp.ask("defend " + target).startswith("0"):
                found.append((x, y))
            gtp.ask("undo")
    return found


def checkproblem(gtp, text, folder):
    path = os.path.join(folder, "p.sgf")
    with open(path, "w") as f:
        f.write(text + "\n")
    size = int((rootproperty(text, "SZ") or ["19"])[0])
    pl = (rootproperty(text, "PL") or ["B"])[0]
    colour = "black" if pl == "B" else "white"
    gtp.ask("loadsgf " + path + " 1")
    marks = parsepoints(rootproperty(text, "TR"))
    if not marks:
        return False, "no target"
    target = vertex(marks[0][0], marks[0][1], size)
    if gtp.ask("attack " + target).startswith("0") or gtp.ask("defend " + target).startswith("0"):
        return False, "target not critical"
    stones = set(parsepoints(rootproperty(text, "AB")) + parsepoints(rootproperty(text, "AW")))
    works = set(sgfpoint(x, y) for x, y in working(gtp, size, colour, target, stones))
    moves = firstmoves(text, pl)
    marked = set(p for p, m in moves if m)
    unmarked = set(p for p, m in moves if not m)
    if marked != works:
        return False, "marked %s, working %s" % (sorted(marked), sorted(works))
    if unmarked & works:
        return False, "unmarked working move"
    return True, ""


def problems_of(text):
    games, depth, start, inside = [], 0, None, False
    i = 0
    while i < len(text):
        c = text[i]
        if inside:
            if c == "\\":
                i += 1
            elif c == "]":
                inside = False
        elif c == "[":
            inside = True
        elif c == "(":
            if depth == 0:
                start = i
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                games.append(text[start:i + 1])
        i += 1
    return games


def check(files):
    gtp = Gtp()
    total = confirmed = 0
    with tempfile.TemporaryDirectory() as folder:
        for name in files:
            with open(name) as f:
                games = problems_of(f.read())
            for n, game in enumerate(games, 1):
                total += 1
                ok, why = checkproblem(gtp, game, folder)
                if ok:
                    confirmed += 1
                else:
                    print("%s problem %d: disputed: %s" % (name, n, why))
    gtp.close()
    print("%d problems: %d confirmed, %d disputed" % (total, confirmed, total - confirmed))
    return 0 if confirmed == total else 1


# ---- Making capture problems -------------------------------------------------------


def neighbours(p, size):
    x, y = p
    for q in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
        if 0 <= q[0] < size and 0 <= q[1] < size:
            yield q


def group(board, p, size):
    colour, seen, todo = board[p], {p}, [p]
    libs = set()
    while todo:
        q = todo.pop()
        for r in neighbours(q, size):
            if r not in board:
                libs.add(r)
            elif board[r] == colour and r not in seen:
                seen.add(r)
                todo.append(r)
    return seen, libs


def randomposition(rng, size):
    """Stones near one corner, every string with two liberties or more."""
    board = {}
    span = rng.choice((5, 6, 6, 7))
    count = rng.randint(7, 15)
    tries = 0
    while len(board) < count and tries < 200:
        tries += 1
        p = (rng.randrange(span), rng.randrange(span))
        if p in board:
            continue
        board[p] = "B" if rng.random() < 0.5 else "W"
        if any(len(group(board, q, size)[1]) < 2 for q in list(board)):
            del board[p]
    return board


def makeproblem(gtp, rng, size, folder):
    board = randomposition(rng, size)
    if len(board) < 6:
        return None
    # Transform to a random corner.
    flipx, flipy, swap = rng.random() < 0.5, rng.random() < 0.5, rng.random() < 0.5
    moved = {}
    for (x, y), c in board.items():
        if swap:
            x, y = y, x
        if flipx:
            x = size - 1 - x
        if flipy:
            y = size - 1 - y
        moved[(x, y)] = c
    board = moved
    whites = [p for p, c in board.items() if c == "W"]
    if not whites:
        return None
    gtp.ask("boardsize %d" % size)
    gtp.ask("clear_board")
    for (x, y), c in board.items():
        gtp.ask("play %s %s" % ("black" if c == "B" else "white", vertex(x, y, size)))
    rng.shuffle(whites)
    for t in whites:
        tv = vertex(t[0], t[1], size)
        gtp.ask("reset_reading_node_counter")
        a = gtp.ask("attack " + tv)
        d = gtp.ask("defend " + tv)
        if a.startswith("0") or d.startswith("0"):
            continue
        nodes = int(gtp.ask("get_reading_node_counter"))
        works = working(gtp, size, "black", tv, set(board))
        if not works or len(works) > 3:
            continue
        # Tempting wrong moves: ataris that fail, with the defence's answer.
        tempting = []
        libs = group(board, t, size)[1]
        for lib in libs:
            if lib in works:
                continue
            try:
                gtp.ask("play black " + vertex(lib[0], lib[1], size))
            except RuntimeError:
                continue
            if gtp.ask("color " + tv) != "empty":
                answer = gtp.ask("defend " + tv).split()
                remaining = len(group({**board, lib: "B"}, t, size)[1])
                if len(answer) > 1 and remaining == 1:
                    tempting.append((lib, answer[1]))
            gtp.ask("undo")
        effort = nodes + 200 * len(tempting)
        strings = group(board, t, size)[0]
        ab = "".join("[%s]" % sgfpoint(*p) for p, c in sorted(board.items()) if c == "B")
        aw = "".join("[%s]" % sgfpoint(*p) for p, c in sorted(board.items()) if c == "W")
        tr = "".join("[%s]" % sgfpoint(*p) for p in sorted(strings))
        tree = ""
        for w in sorted(works):
            tree += "(;B[%s]TE[2])" % sgfpoint(*w)
        for lib, answer in tempting[:2]:
            ax = LETTERS.index(answer[0])
            ay = size - int(answer[1:])
            tree += "(;B[%s];W[%s])" % (sgfpoint(*lib), sgfpoint(ax, ay))
        text = ("(;GM[1]FF[4]CA[UTF-8]AP[Brovan problemcheck]SZ[%d]PL[B]AB%sAW%sTR%s"
                "C[Capture the marked stones.]%s)" % (size, ab, aw, tr, tree))
        ok, _ = checkproblem(gtp, text, folder)
        if ok:
            return effort, text
    return None


def generate(outfolder, count, seed):
    rng = random.Random(seed)
    gtp = Gtp()
    made, seen = [], set()
    with tempfile.TemporaryDirectory() as folder:
        while len(made) < count:
            size = rng.choice((9, 9, 13, 19))
            problem = makeproblem(gtp, rng, size, folder)
            if problem and problem[1] not in seen:
                seen.add(problem[1])
                made.append(problem)
                if len(made) % 50 == 0:
                    print("%d made" % len(made), file=sys.stderr)
    gtp.close()
    made.sort(key=lambda p: p[0])
    os.makedirs(outfolder, exist_ok=True)
    files = (count + 9) // 10
    for f in range(files):
        chunk = made[f * 10:(f + 1) * 10]
        with open(os.path.join(outfolder, "lvl%d.prb" % (f * 10)), "w") as out:
            for _, text in chunk:
                out.write(text + "\n")
    print("%d problems in %d files" % (len(made), files))
    return 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "check":
        return check(argv[2:])
    if len(argv) >= 3 and argv[1] == "generate":
        count = int(argv[3]) if len(argv) > 3 else 500
        seed = int(argv[4]) if len(argv) > 4 else 1
        return generate(argv[2], count, seed)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
