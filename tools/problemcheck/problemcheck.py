#!/usr/bin/env python3
"""Makes, checks and grades the program's graded problem files.

  problemcheck.py check [--effort] [--pool POOL] [--jobs J] [--solver PROGRAM] FILE...
        checks every problem of the files; with --effort also prints each
        problem's effort, with --pool appends each confirmed problem to POOL
        as "effort<TAB>problem". With --solver (the `problemsolve` tool) our
        own life-and-death solver (for a capture, our tactical reader) is
        asked every problem too, a problem is
        confirmed only when both agree, and "our solver agrees N of M"
        comes before the last line. Last line: "N problems: C confirmed, D
        disputed".
  problemcheck.py mine POOL [--jobs J] [--limit N] [--seed S] GAME.sgf...
        finds life-and-death and ko problems in professional game records
        and appends each confirmed one to POOL as "effort<TAB>problem".
  problemcheck.py generate POOL [N] [SEED]
        makes N capture problems on small boards into POOL the same way.
  problemcheck.py modetest [--jobs J] PROGRAM FILE...
        runs the program's life-and-death test mode (`PROGRAM -ldproblem
        FILE`, offscreen, each file copied to a scratch folder) on every
        file and sums up the logs: a line per file, then per band of a
        hundred levels "levels A-B: right R of N (P%), passes S" and the
        last line "right R of N (P%), passes S" (a pass is counted only where
        the answer is a move).
  problemcheck.py races POOL [N] [SEED]
        makes N capturing races in boxes at a corner of small boards
        (9x9 and 13x13) into POOL the same way.
  problemcheck.py prune POOL OUT
        takes out of every problem of POOL each stone whose removal leaves
        the problem as it is (checked as `check` does, same tree) and
        writes the problems to OUT with their effort measured again.
  problemcheck.py assemble OUTFOLDER COUNT POOL[:N[:fewest]]...
        takes COUNT problems from the pools (see `assemble` below), sorts
        them by effort and writes lvl0.prb, lvl10.prb, ... ten to a file.

The kinds of problem and the texts of their root comments:

  "Capture the marked stones."      the marked string is taken
  "Kill the marked group."          the marked group dies without ko
  "Save the marked group."          the marked group lives without ko
  "Make ko to kill the marked group."  the best the solver can get is ko
  "Make ko to save the marked group."
  "Win the race."                   the marked group (TR) dies and the
                                    solver's own group beside it (SQ),
                                    which would die if the other side moved
                                    first, lives

The side to move (PL) solves. No comment names a colour.

Every verdict comes from GNU Go (`gnugo --mode gtp`) after `loadsgf`. For
a capture problem it asks `attack`/`defend` of the marked string, for the
others `owl_attack`/`owl_defend` of the marked group (answers 0 fail, 1
succeed, 2 and 3 succeed through ko). A problem is confirmed when:

  * at the start the solver succeeds moving first (with ko for a ko
    problem, without for the others) and the other side would succeed
    moving first, so the first move matters;
  * every first move that works is in the tree marked TE[2], and every
    first move in the tree without the mark fails. A first move works when,
    after it, the other side's question fails (for a ko problem: does not
    succeed without ko; in a race neither the marked group's defence nor
    the attack on the solver's own group succeeds). The moves tried are every empty point of the
    board for a capture problem, and every empty point inside the stones'
    bounding box for the others (the problems are sealed by a wall);
  * along the tree, every marked move of the solver after a reply still
    works, and every reply of the other side is answered by a marked move
    or ends the line.

Grading, one formula for every kind:

    effort = N + 300 * (L - 1) + 200 * T + 1500 * K + 1000 * R

N is the number of reading nodes GNU Go spends answering the two starting
questions (tactical nodes for a capture, owl nodes for a group) with its
cache cleared; L the number of the solver's moves along the first line of
the tree; T the number of tempting wrong first moves in the tree (each with
its refutation); K is 1 for a ko problem, R 1 for a race (whose N also
counts the questions about the solver's own group). The level files take problems in
order of effort, ten to a file, so each level is no easier than the ones
below it.

How the shipped files were made: capture problems from `generate` (on
small boards) and life and death, ko and races mined with
`mine POOL --jobs 3 --seed S` over /work/shared/data/games (several seeds,
stopped by hand) were checked with
`check --solver build/tools/problemcheck/problemsolve --pool OK.tsv`, which
keeps only what GNU Go and our own solver both confirm; then
`assemble data/Problems 500 captures.tsv:200 lifeanddeath.tsv:300:fewest`
over those two pools. The races came later: `races POOL 60 21` made
capturing races in boxes at a corner of small boards, `check --solver`
kept the ones both solvers confirm, and the shipped files were
assembled again from the races (those of effort 1400 and more, with the
two races a `mine` run found in professional games first), the ko and
race problems, the captures and the groups to kill or save of the files
before them, each checked again (`check --effort --pool`):
`assemble data/Problems 500 races.tsv korace.tsv captures.tsv lifeanddeath.tsv:214:fewest`.
The whole gate,
`check --jobs 3 --solver build/tools/problemcheck/problemsolve data/Problems/lvl*.prb`,
takes some minutes; the test run checks a sample.
"""

import multiprocessing
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sgftree  # noqa: E402

GNUGO = os.environ.get("GNUGO", "/usr/games/gnugo")
LETTERS = "ABCDEFGHJKLMNOPQRST"

CAPTURE, KILL, LIVE, KOKILL, KOLIVE, RACE = "capture", "kill", "live", "kokill", "kolive", "race"
TASKS = {
    CAPTURE: "Capture the marked stones.",
    KILL: "Kill the marked group.",
    LIVE: "Save the marked group.",
    KOKILL: "Make ko to kill the marked group.",
    KOLIVE: "Make ko to save the marked group.",
    RACE: "Win the race.",
}
KINDOFTASK = {text: kind for kind, text in TASKS.items()}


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

    def tryplay(self, colour, v):
        try:
            self.ask("play %s %s" % (colour, v))
            return True
        except RuntimeError:
            return False

    def close(self):
        try:
            self.ask("quit")
        except Exception:
            pass
        self.p.wait()


def vertex(p, size):
    return LETTERS[p[0]] + str(size - p[1])


def fromvertex(v, size):
    return (LETTERS.index(v[0].upper()), size - int(v[1:]))


def sgfpoint(p):
    return chr(ord("a") + p[0]) + chr(ord("a") + p[1])


def fromsgf(s):
    return (ord(s[0]) - 97, ord(s[1]) - 97)


def colourname(c):
    return "black" if c == "B" else "white"


def other(c):
    return "W" if c == "B" else "B"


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


def answer(text):
    """A reading answer "code [vertex]" as (code, vertex or None)."""
    parts = text.split()
    code = int(parts[0]) if parts else 0
    return code, (parts[1] if len(parts) > 1 and parts[1].upper() != "PASS" else None)


# ---- The questions of each kind --------------------------------------------------


class Task:
    """The questions GNU Go answers for a problem of one kind: the solver is
    the side to move, the target the marked stones (one vertex of them)."""

    def __init__(self, kind, size, target, targetcolour, solver, own=None):
        self.kind, self.size, self.target, self.own = kind, size, target, own
        self.targetcolour, self.solver = targetcolour, solver
        self.attacking = targetcolour != solver
        self.tactical = kind == CAPTURE
        self.ko = kind in (KOKILL, KOLIVE)

    def _question(self, attack):
        if self.tactical:
            return "attack" if attack else "defend"
        return "owl_attack" if attack else "owl_defend"

    def gone(self, gtp):
        return gtp.ask("color " + vertex(self.target, self.size)) == "empty"

    def owngone(self, gtp):
        return self.own is not None and gtp.ask("color " + vertex(self.own, self.size)) == "empty"

    def solverresult(self, gtp):
        """The solver, to move, as (succeeds, refuting vertex, nodes)."""
        if self.owngone(gtp):
            return False, None, 0
        if self.gone(gtp):
            return self.attacking, None, 0
        code, v, nodes = self._ask(gtp, self.attacking)
        return self._solverwins(code), v, nodes

    def opponentresult(self, gtp):
        """The other side, to move, as (succeeds, its vertex, nodes): it
        succeeds when the solver's last move did not work. In a race the
        other side also succeeds when it can kill the solver's own group."""
        if self.owngone(gtp):
            return True, None, 0
        if self.gone(gtp):
            return not self.attacking, None, 0
        code, v, nodes = self._ask(gtp, not self.attacking)
        if not self._solverholds(code):
            return True, v, nodes
        if self.own is not None:
            owncode, ownv, ownnodes = self._ask(gtp, True, self.own)
            if owncode != 0:
                return True, ownv, nodes + ownnodes
            nodes += ownnodes
        return False, v, nodes

    def _solverwins(self, code):
        return code != 0 if self.ko else code == 1

    def _solverholds(self, code):
        # After the solver's move the other side's answer: the move works
        # when the other side fails, or for a ko problem gets no better
        # than ko.
        return code != 1 if self.ko else code == 0

    def _ask(self, gtp, attack, where=None):
        counter = "reading" if self.tactical else "owl"
        gtp.ask("reset_%s_node_counter" % counter)
        point = self.target if where is None else where
        code, v = answer(gtp.ask("%s %s" % (self._question(attack), vertex(point, self.size))))
        nodes = int(gtp.ask("get_%s_node_counter" % counter))
        return code, v, nodes

    def startnodes(self, gtp):
        """Whether the position is a problem of this kind, and the nodes of
        the two starting questions with the cache cleared."""
        gtp.ask("clear_cache")
        a = self._ask(gtp, True)
        d = self._ask(gtp, False)
        solvercode, othercode = (a[0], d[0]) if self.attacking else (d[0], a[0])
        if self.ko:
            ok = solvercode in (2, 3) and othercode == 1
        else:
            ok = solvercode == 1 and othercode == 1
        first = (a if self.attacking else d)[1]
        nodes = a[2] + d[2]
        if self.own is not None:
            # A race: the solver's own group dies if the other side moves
            # first, and lives if the solver does.
            owna = self._ask(gtp, True, self.own)
            ownd = self._ask(gtp, False, self.own)
            ok = ok and owna[0] == 1 and ownd[0] == 1
            nodes += owna[2] + ownd[2]
        return ok, nodes, first


def task_attacks(targetcolour, solver):
    return targetcolour != solver


def kindof(comment):
    return KINDOFTASK.get(comment.strip())


# ---- Checking ------------------------------------------------------------------------


def empties(size, stones, region):
    if region is None:
        return [(x, y) for y in range(size) for x in range(size) if (x, y) not in stones]
    x0, y0, x1, y1 = region
    return [(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1) if (x, y) not in stones]


def boundingbox(stones):
    xs = [p[0] for p in stones]
    ys = [p[1] for p in stones]
    return min(xs), min(ys), max(xs), max(ys)


def workingmoves(gtp, task, points):
    """Every point whose move works for the solver, and for each that
    fails the other side's answer and its nodes."""
    works, fails = [], {}
    for p in points:
        if not gtp.tryplay(colourname(task.solver), vertex(p, task.size)):
            continue
        succeeds, v, nodes = task.opponentresult(gtp)
        if succeeds:
            fails[p] = (v, nodes)
        else:
            works.append(p)
        gtp.ask("undo")
    return works, fails


def playline(gtp, moves, size):
    for colour, p in moves:
        if not gtp.tryplay(colourname(colour), vertex(p, size)):
            return False
    return True


def undoline(gtp, count):
    for _ in range(count):
        gtp.ask("undo")


def checkproblem(gtp, text, folder, region=None):
    """(confirmed, reason, effort) for one problem's text; the first moves
    tried for a group are those inside `region` when given, else inside
    the stones' bounding box."""
    path = os.path.join(folder, "p.sgf")
    with open(path, "w") as f:
        f.write(text + "\n")
    try:
        root = sgftree.parse(text)
    except (ValueError, IndexError):
        return False, "unreadable", 0
    size = int(root.get("SZ", "19"))
    solver = root.get("PL", "B")
    kind = kindof(root.get("C", ""))
    if kind is None:
        return False, "unknown task %r" % root.get("C", ""), 0
    black = [fromsgf(s) for s in root.props.get("AB", [])]
    white = [fromsgf(s) for s in root.props.get("AW", [])]
    stones = {p: "B" for p in black}
    stones.update({p: "W" for p in white})
    marks = [fromsgf(s) for s in root.props.get("TR", [])]
    if not marks or any(m not in stones for m in marks):
        return False, "no marked stones", 0
    targetcolour = stones[marks[0]]
    if any(stones[m] != targetcolour for m in marks):
        return False, "marked stones of both colours", 0
    own = [fromsgf(s) for s in root.props.get("SQ", [])]
    if kind == RACE:
        if not own or any(stones.get(p) != solver for p in own) or not task_attacks(targetcolour, solver):
            return False, "a race without the solver's own group marked", 0
    elif own:
        return False, "a square mark outside a race", 0
    task = Task(kind, size, marks[0], targetcolour, solver, own[0] if own else None)
    if task.attacking != (kind in (CAPTURE, KILL, KOKILL, RACE)):
        return False, "the task does not fit the side to move", 0
    gtp.ask("loadsgf " + path + " 1")
    ok, nodes, _ = task.startnodes(gtp)
    if not ok:
        return False, "not a problem of its kind at the start", 0
    if task.tactical:
        region = None
    elif region is None:
        region = boundingbox(stones)
    works, _ = workingmoves(gtp, task, empties(size, stones, region))
    firsts = []
    for child in root.children:
        m = child.move()
        if m is None or m[0] != solver or len(m[1]) != 2:
            return False, "a first move that is not the solver's", 0
        firsts.append((fromsgf(m[1]), child))
    marked = set(p for p, c in firsts if c.get("TE") == "2")
    if marked != set(works):
        return False, "marked %s, working %s" % (sorted(map(sgfpoint, marked)), sorted(map(sgfpoint, works))), 0
    tempting = 0
    for p, child in firsts:
        if p in marked:
            continue
        if len(child.children) != 1 or child.children[0].move() is None:
            return False, "wrong move %s without its refutation" % sgfpoint(p), 0
        tempting += 1
    # Follow each marked first move's line.
    for p, child in firsts:
        if p not in marked:
            continue
        why = followline(gtp, task, child, [(solver, p)])
        if why:
            return False, why, 0
    length = mainlength(root.children[0], solver) if root.children else 0
    effort = nodes + 300 * (length - 1) + 200 * tempting + (1500 if task.ko else 0) + (1000 if kind == RACE else 0)
    return True, "", effort


def followline(gtp, task, node, moves):
    """Checks the marked solver move at `node` (reached by `moves`) and the
    line under it; answers the fault, or "" when sound."""
    size = task.size
    if not playline(gtp, moves, size):
        return "illegal move in the line %s" % moves
    succeeds, _, _ = task.opponentresult(gtp)
    undoline(gtp, len(moves))
    if succeeds:
        return "marked move %s fails" % sgfpoint(moves[-1][1])
    for reply in node.children:
        m = reply.move()
        if m is None or m[0] == task.solver:
            return "a reply that is not the other side's"
        after = moves + [(m[0], fromsgf(m[1]))]
        answers = [c for c in reply.children if c.get("TE") == "2"]
        if len(answers) != len(reply.children):
            return "an unmarked answer after a reply"
        for a in answers:
            am = a.move()
            why = followline(gtp, task, a, after + [(am[0], fromsgf(am[1]))])
            if why:
                return why
    return ""


def mainlength(node, solver):
    length = 0
    while node is not None:
        m = node.move()
        if m and m[0] == solver:
            length += 1
        node = node.children[0] if node.children else None
    return length


def checkworker(problems):
    # A fresh GNU Go for every problem: its reading caches outlive
    # `clear_cache` and `loadsgf`, and a verdict must not depend on the
    # problems checked before.
    results = []
    with tempfile.TemporaryDirectory() as folder:
        for text in problems:
            gtp = Gtp()
            results.append(checkproblem(gtp, text, folder))
            gtp.close()
    return results


def solveranswers(solver, files):
    """Our solver's answers from the `problemsolve` tool, by (file, problem
    number): (code, best point, working points), or the reason it was not
    asked."""
    out = subprocess.run([solver] + list(files), stdout=subprocess.PIPE, text=True).stdout
    answers = {}
    for line in out.splitlines():
        m = re.match(r"(.*) problem (\d+): (.*)$", line)
        if not m:
            continue
        key = (m.group(1), int(m.group(2)))
        a = re.match(r"code (\d+) best (\S+) working(.*) positions (\d+)$", m.group(3))
        answers[key] = (int(a.group(1)), a.group(2), a.group(3).split()) if a else m.group(3)
    return answers


def solveragrees(text, answer):
    """"" when our solver's answer agrees with the problem: for a ko
    problem a ko (code 3), for the others a success (code 4 or 5), and its
    best first move one of the marked first moves; else why not."""
    if not isinstance(answer, tuple):
        return "our solver was not asked: %s" % answer
    code, best, _ = answer
    root = sgftree.parse(text)
    ko = kindof(root.get("C", "")) in (KOKILL, KOLIVE)
    if (code == 3) != ko or (not ko and code < 4):
        return "our solver answers code %d" % code
    marked = set(c.move()[1] for c in root.children if c.move() and c.get("TE") == "2")
    if best not in marked:
        return "our solver's first move %s is not marked" % best
    return ""


def check(files, showeffort=False, pool=None, jobs=1, solver=None):
    problems = []
    for name in files:
        with open(name) as f:
            problems.extend((name, n, text) for n, text in enumerate(sgftree.games(f.read()), 1))
    texts = [text for _, _, text in problems]
    if jobs > 1:
        # Every worker takes every jobs-th problem; the answers are put
        # back in order.
        with multiprocessing.Pool(jobs) as workers:
            parts = workers.map(checkworker, [texts[i::jobs] for i in range(jobs)])
        results = [None] * len(texts)
        for i, part in enumerate(parts):
            results[i::jobs] = part
    else:
        results = checkworker(texts)
    answers = solveranswers(solver, files) if solver else {}
    confirmed = agreed = 0
    for (name, n, text), (ok, why, effort) in zip(problems, results):
        if solver:
            solverwhy = solveragrees(text, answers.get((name, n), "no answer"))
            agreed += 0 if solverwhy else 1
            if ok and solverwhy:
                ok, why = False, solverwhy
        if ok:
            confirmed += 1
            if showeffort:
                print("%s problem %d: effort %d" % (name, n, effort))
            if pool:
                with open(pool, "a") as out:
                    out.write("%d\t%s\n" % (effort, text))
        else:
            print("%s problem %d: disputed: %s" % (name, n, why))
    total = len(problems)
    if solver:
        print("our solver agrees %d of %d" % (agreed, total))
    print("%d problems: %d confirmed, %d disputed" % (total, confirmed, total - confirmed))
    return 0 if confirmed == total else 1


# ---- Writing a problem ---------------------------------------------------------------


def treetext(nodes):
    """SGF text of a list of variations; each node is (colour, point,
    marked, children)."""
    if len(nodes) == 1:
        c, p, marked, children = nodes[0]
        return ";%s[%s]%s" % (c, sgfpoint(p), "TE[2]" if marked else "") + treetext(children)
    return "".join("(" + treetext([n]) + ")" for n in nodes)


def problemtext(size, stones, marks, solver, kind, tree, own=()):
    ab = "".join("[%s]" % sgfpoint(p) for p, c in sorted(stones.items()) if c == "B")
    aw = "".join("[%s]" % sgfpoint(p) for p, c in sorted(stones.items()) if c == "W")
    tr = "".join("[%s]" % sgfpoint(p) for p in sorted(marks))
    if own:
        tr += "SQ" + "".join("[%s]" % sgfpoint(p) for p in sorted(own))
    body = "".join("(" + treetext([n]) + ")" for n in tree)
    return ("(;GM[1]FF[4]CA[UTF-8]AP[Brovan problemcheck]SZ[%d]PL[%s]%s%sTR%sC[%s]%s)"
            % (size, solver, "AB" + ab if ab else "", "AW" + aw if aw else "", tr, TASKS[kind], body))


def setposition(gtp, size, stones):
    gtp.ask("boardsize %d" % size)
    gtp.ask("clear_board")
    for p, c in stones.items():
        gtp.ask("play %s %s" % (colourname(c), vertex(p, size)))


def near(p, stones, d):
    return any(max(abs(p[0] - q[0]), abs(p[1] - q[1])) <= d for q in stones)


def solve(gtp, size, stones, marks, kind, solver, region, maxlength=4, maxfirst=4, own=None):
    """The tree of a problem in the position set up in GNU Go, or None:
    every working first move marked, the first one's line against the best
    defence, and up to two tempting wrong first moves with refutations."""
    task = Task(kind, size, marks[0], stones[marks[0]], solver, own)
    ok, _, first = task.startnodes(gtp)
    if not ok:
        return None
    works, fails = workingmoves(gtp, task, empties(size, stones, region))
    if not works or len(works) > maxfirst:
        note("first moves %d" % min(len(works), 9))
        return None
    main = fromvertex(first, size) if first else None
    if main not in works:
        main = works[0]
    works.remove(main)
    works.insert(0, main)
    tree = []
    for p in works:
        node = (solver, p, True, [])
        if p == main and kind != CAPTURE:
            line = extendline(gtp, task, [(solver, p)], stones, region, maxlength - 1 if not task.ko else 0)
            node = (solver, p, True, line or [])
        tree.append(node)
    # Tempting wrong first moves: beside the target or its liberties, the
    # ones whose refutation takes the most reading.
    string = group(stones, marks[0], size)
    close = string[0] | string[1]
    tempting = []
    for p, (v, nodes) in fails.items():
        if v is None or not near(p, close, 1):
            continue
        tempting.append((nodes, p, fromvertex(v, size)))
    tempting.sort(key=lambda t: (-t[0], t[1]))
    for _, p, refutation in tempting[:2]:
        tree.append((solver, p, False, [(other(solver), refutation, False, [])]))
    return tree


def extendline(gtp, task, moves, stones, region, more):
    """The other side's best reply after `moves` and the solver's answers,
    as a list of children, [] when the line ends, None when GNU Go
    contradicts itself."""
    size = task.size
    if more <= 0:
        return []
    if not playline(gtp, moves, size):
        return None
    try:
        if task.gone(gtp):
            return []
        board = dict(stones)
        for c, p in moves:
            board[p] = c
        targetstones = [p for p in group(board, task.target, size)[0]]
        best = None
        for p in empties(size, currentstones(gtp, size), region):
            if not near(p, targetstones, 2):
                continue
            if not gtp.tryplay(colourname(other(task.solver)), vertex(p, size)):
                continue
            if task.gone(gtp) and not task.attacking:
                gtp.ask("undo")
                return None
            succeeds, v, nodes = task.solverresult(gtp)
            gtp.ask("undo")
            if not succeeds:
                return None
            if best is None or nodes > best[0]:
                best = (nodes, p)
        if best is None:
            return []
        reply = (other(task.solver), best[1])
        if not gtp.tryplay(colourname(reply[0]), vertex(reply[1], size)):
            return None
        works, _ = workingmoves(gtp, task, empties(size, currentstones(gtp, size), region))
        _, v, _ = task.solverresult(gtp)
        gtp.ask("undo")
    finally:
        undoline(gtp, len(moves))
    if not works:
        return []
    if len(works) > 3:
        # Anything wins here: the line ends with the reply.
        return [(reply[0], reply[1], False, [])]
    mainanswer = fromvertex(v, size) if v and fromvertex(v, size) in works else works[0]
    works.remove(mainanswer)
    works.insert(0, mainanswer)
    answers = []
    for p in works:
        children = []
        if p == mainanswer:
            after = moves + [reply, (task.solver, p)]
            children = extendline(gtp, task, after, stones, region, more - 1) or []
        answers.append((task.solver, p, True, children))
    return [(reply[0], reply[1], False, answers)]


def currentstones(gtp, size):
    found = {}
    for c in ("B", "W"):
        for v in gtp.ask("list_stones " + colourname(c)).split():
            found[fromvertex(v, size)] = c
    return found


# ---- Mining life and death from professional games -----------------------------------


def sealed(board, dragon, size):
    """The local position of a corner or side group: the stones inside a
    rectangle around it (reaching the edges it is near) and a wall of the
    other colour on the ring around the rectangle. None if the group is not
    near an edge or the region is too large."""
    x0, y0, x1, y1 = boundingbox(dragon)
    x0, y0, x1, y1 = x0 - 2, y0 - 2, x1 + 2, y1 + 2
    edges = 0
    if x0 <= 1:
        x0, edges = 0, edges + 1
    if y0 <= 1:
        y0, edges = 0, edges + 1
    if x1 >= size - 2:
        x1, edges = size - 1, edges + 1
    if y1 >= size - 2:
        y1, edges = size - 1, edges + 1
    if edges == 0 or x0 == 0 and x1 == size - 1 or y0 == 0 and y1 == size - 1:
        return None
    w, h = x1 - x0 + 1, y1 - y0 + 1
    if w > 11 or h > 11 or w * h > 80:
        return None
    wall = other(board[next(iter(dragon))])
    local = {p: c for p, c in board.items() if x0 <= p[0] <= x1 and y0 <= p[1] <= y1}
    for x in range(x0 - 1, x1 + 2):
        for y in range(y0 - 1, y1 + 2):
            if 0 <= x < size and 0 <= y < size and not (x0 <= x <= x1 and y0 <= y <= y1):
                local[(x, y)] = wall
    for p in local:
        if not group(local, p, size)[1]:
            return None
    if any(p not in local for p in dragon):
        return None
    return local, (max(0, x0 - 1), max(0, y0 - 1), min(size - 1, x1 + 1), min(size - 1, y1 + 1))


STATS = {}


def note(what):
    STATS[what] = STATS.get(what, 0) + 1


def mineposition(gtp, path, move, rng, seen):
    found = []
    try:
        gtp.ask("loadsgf %s %d" % (path, move))
    except RuntimeError:
        return found
    size = 19
    board = currentstones(gtp, size)
    # Candidates: strings of two stones or more near an edge and short of
    # liberties, each cut out with its surroundings.
    done = set()
    for p in sorted(board):
        if p in done:
            continue
        stones, libs = group(board, p, size)
        done |= stones
        if len(stones) < 2 or len(stones) > 14 or len(libs) > 7:
            continue
        cut = sealed(board, stones, size)
        if cut is None:
            continue
        local, region = cut
        key = tuple(sorted(local.items()))
        if key in seen:
            continue
        seen.add(key)
        found.append((local, region, sorted(stones)))
    problems = []
    for local, region, stones in found:
        setposition(gtp, size, local)
        target = min(stones)
        gtp.ask("clear_cache")
        a = answer(gtp.ask("owl_attack " + vertex(target, size)))[0]
        d = answer(gtp.ask("owl_defend " + vertex(target, size)))[0]
        targetcolour = local[target]
        if a == 1 and d == 1:
            # Both tasks from one position, the second shown mirrored.
            first = targetcolour if rng.random() < 0.5 else other(targetcolour)
            tasks = [(first, LIVE if first == targetcolour else KILL, False),
                     (other(first), KILL if first == targetcolour else LIVE, True)]
        elif a in (2, 3) and d == 1:
            tasks = [(other(targetcolour), KOKILL, False)]
        elif a == 1 and d in (2, 3):
            tasks = [(targetcolour, KOLIVE, False)]
        else:
            note("not critical")
            continue
        dragonmarks = [fromvertex(s, size) for s in gtp.ask("dragon_stones " + vertex(target, size)).split()]
        marks = sorted(set(dragonmarks) | {target})
        for solver, kind, mirrored in tasks:
            own = None
            if kind == KILL:
                own = weakneighbour(gtp, local, marks, size)
                if own:
                    kind = RACE
            note(kind)
            tree = solve(gtp, size, local, [target], kind, solver, region, own=own[0] if own else None)
            if tree is None:
                continue
            note(kind + " solved")
            text = problemtext(size, local, marks, solver, kind, tree, own or ())
            problems.append(mirror(text, size) if mirrored else text)
    return problems


def weakneighbour(gtp, board, marks, size):
    """The stones of a string of two or more of the other colour beside the
    marked group, both with four liberties or fewer, that dies if the marked
    group's side moves first and lives if its own side does: the two are in
    a race. None if none."""
    done = set()
    for m in marks:
        for q in neighbours(m, size):
            if q in done or board.get(q) is None or board[q] == board[m]:
                continue
            stones, libs = group(board, q, size)
            done |= stones
            if len(stones) < 2 or len(libs) > 4 or len(group(board, m, size)[1]) > 4:
                continue
            v = vertex(min(stones), size)
            if answer(gtp.ask("owl_attack " + v))[0] == 1 and answer(gtp.ask("owl_defend " + v))[0] == 1:
                return sorted(stones)
    return None


def mirror(text, size):
    """The problem reflected left to right: every point value moves."""
    return re.sub(r"\[([a-s])([a-s])\]",
                  lambda m: "[%s%s]" % (chr(ord("a") + size - 1 - (ord(m.group(1)) - 97)), m.group(2)), text)


def gamemoves(path):
    with open(path, errors="replace") as f:
        return len(re.findall(r";\s*[BW]\[[a-s]{2}\]", f.read()))


def mineworker(args):
    paths, seed, pool = args
    rng = random.Random(seed)
    gtp = Gtp()
    seen = set()
    made = 0
    with tempfile.TemporaryDirectory() as folder:
        for path in paths:
            total = gamemoves(path)
            if total < 80:
                continue
            for move in range(50, total + 1, 15):
                for text in mineposition(gtp, path, move, rng, seen):
                    ok, why, effort = checkproblem(gtp, text, folder)
                    if not ok:
                        STATS["disputed: " + why[:30]] = STATS.get("disputed: " + why[:30], 0) + 1
                        continue
                    with open(pool, "a") as out:
                        out.write("%d\t%s\n" % (effort, text))
                    made += 1
    gtp.close()
    if os.environ.get("PROBLEMCHECK_STATS"):
        print(STATS, file=sys.stderr)
    return made


def mine(pool, games, jobs, limit, seed):
    rng = random.Random(seed)
    games = sorted(games)
    rng.shuffle(games)
    if limit:
        games = games[:limit]
    chunks = [games[i::jobs] for i in range(jobs)]
    with multiprocessing.Pool(jobs) as workers:
        made = sum(workers.map(mineworker, [(c, seed + i, pool) for i, c in enumerate(chunks)]))
    print("%d problems from %d games" % (made, len(games)))
    return 0


# ---- Capture problems on small boards ------------------------------------------------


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


def makecapture(gtp, rng, size):
    board = randomposition(rng, size)
    if len(board) < 6:
        return None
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
    rng.shuffle(whites)
    setposition(gtp, size, board)
    for t in whites:
        tree = solve(gtp, size, board, [t], CAPTURE, "B", None, maxfirst=3)
        if tree:
            return problemtext(size, board, sorted(group(board, t, size)[0]), "B", CAPTURE, tree)
    return None


def racebox(rng, size):
    """Stones in a box at the top-left corner, closed by a ring of black
    stones on one part and white on the rest, every string with two
    liberties or more: a black string inside that touches the white part
    and a white one that touches the black part are each cut off."""
    w, h = rng.randint(4, 6), rng.randint(3, 5)
    ring = [(w, y) for y in range(h)] + [(w, h)] + [(x, h) for x in range(w - 1, -1, -1)]
    split = rng.randint(2, len(ring) - 2)
    first = rng.choice("BW")
    board = {p: first if i < split else other(first) for i, p in enumerate(ring)}
    count = int(w * h * rng.uniform(0.4, 0.6))
    placed = tries = 0
    while placed < count and tries < 300:
        tries += 1
        p = (rng.randrange(w), rng.randrange(h))
        if p in board:
            continue
        board[p] = "B" if rng.random() < 0.5 else "W"
        if any(len(group(board, q, size)[1]) < 2 for q in list(board)):
            del board[p]
            continue
        placed += 1
    return board, set(ring)


def transformed(board, size, rng):
    """The position turned into another corner (or mirrored on the
    diagonal) by chance."""
    flipx, flipy, swap = rng.random() < 0.5, rng.random() < 0.5, rng.random() < 0.5

    def move(p):
        x, y = p
        if swap:
            x, y = y, x
        return (size - 1 - x if flipx else x, size - 1 - y if flipy else y)

    return {move(p): c for p, c in board.items()}, move


def makerace(gtp, rng, size):
    """A capturing race in a box at a corner, or None: two strings of two
    stones or more side by side, cut off from the ring, each with four
    liberties or fewer, each of which dies when the other side moves
    first; the side to move is the one whose string is marked SQ. With
    the problem's text comes the box's ring."""
    board, ring = racebox(rng, size)
    board, move = transformed(board, size, rng)
    ring = {move(p) for p in ring}
    pairs, done = [], set()
    for p in sorted(board):
        if p in done:
            continue
        stones, libs = group(board, p, size)
        done |= stones
        if len(stones) < 2 or len(libs) > 4 or stones & ring:
            continue
        for q in sorted(set(n for s in stones for n in neighbours(s, size))):
            if board.get(q) is None or board[q] == board[p]:
                continue
            others, otherlibs = group(board, q, size)
            if len(others) < 2 or len(otherlibs) > 4 or others & ring:
                continue
            pairs.append((sorted(stones), sorted(others)))
    rng.shuffle(pairs)
    if not pairs:
        return None
    setposition(gtp, size, board)
    for target, own in pairs[:3]:
        solver = board[own[0]]
        tree = solve(gtp, size, board, [target[0]], RACE, solver, boundingbox(board), own=own[0])
        if tree:
            return problemtext(size, board, target, solver, RACE, tree, own), ring
    return None


def races(pool, count, seed):
    rng = random.Random(seed)
    gtp = Gtp()
    made, seen, tried = 0, set(), 0
    with tempfile.TemporaryDirectory() as folder:
        while made < count:
            tried += 1
            found = makerace(gtp, rng, rng.choice((9, 9, 13)))
            if not found or found[0] in seen:
                continue
            seen.add(found[0])
            # The box's ring stays; stones inside it that play no part go.
            text = prune(gtp, found[0], folder, found[1])
            ok, _, effort = checkproblem(gtp, text, folder)
            if ok:
                with open(pool, "a") as out:
                    out.write("%d\t%s\n" % (effort, text))
                made += 1
    gtp.close()
    print("%d races from %d positions" % (made, tried))
    return 0


def generate(pool, count, seed):
    rng = random.Random(seed)
    gtp = Gtp()
    made, seen = 0, set()
    with tempfile.TemporaryDirectory() as folder:
        while made < count:
            text = makecapture(gtp, rng, rng.choice((9, 9, 13, 19)))
            if not text or text in seen:
                continue
            ok, _, effort = checkproblem(gtp, text, folder)
            if ok:
                seen.add(text)
                with open(pool, "a") as out:
                    out.write("%d\t%s\n" % (effort, text))
                made += 1
    gtp.close()
    print("%d capture problems" % made)
    return 0


# ---- Taking out stones that play no part -----------------------------------------------


def withoutstone(text, point):
    """The problem's text with the setup stone at `point` taken out."""
    s = sgfpoint(point)
    root_end = text.find("C[")
    head, rest = text[:root_end], text[root_end:]
    head = head.replace("[%s]" % s, "", 1)
    # A setup list left empty goes.
    return re.sub(r"A[BW](?=[A-Z])", "", head) + rest


def prune(gtp, text, folder, kept=()):
    """The problem with every setup stone taken out whose removal leaves
    the problem as it is (confirmed with the same tree: the same working
    first moves and the same lines, the first moves still tried over the
    whole of the first position's box), stones far from the marked ones
    tried first. Marked stones and the stones `kept` stay."""
    root = sgftree.parse(text)
    keep = set(fromsgf(s) for key in ("TR", "SQ") for s in root.props.get(key, [])) | set(kept)
    stones = [fromsgf(s) for key in ("AB", "AW") for s in root.props.get(key, [])]
    if not keep:
        return text
    region = boundingbox(stones)
    tried = sorted((p for p in stones if p not in keep),
                   key=lambda p: -min(max(abs(p[0] - q[0]), abs(p[1] - q[1])) for q in keep))
    for p in tried:
        candidate = withoutstone(text, p)
        if candidate == text:
            continue
        # Checked over the first box, and over its own box as `check`
        # will check it.
        ok = checkproblem(gtp, candidate, folder, region)[0] and checkproblem(gtp, candidate, folder)[0]
        if ok:
            text = candidate
    return text


def prunepool(pool, out):
    """Prunes every problem of POOL (effort<TAB>problem lines) into OUT
    with its effort measured again."""
    gtp = Gtp()
    kept = taken = 0
    with tempfile.TemporaryDirectory() as folder, open(pool) as f:
        for line in f:
            if "\t" not in line:
                continue
            text = line.rstrip("\n").split("\t", 1)[1]
            before = len(re.findall(r"\[[a-s]{2}\]", text.split("C[")[0]))
            text = prune(gtp, text, folder)
            ok, _, effort = checkproblem(gtp, text, folder)
            if not ok:
                continue
            taken += before - len(re.findall(r"\[[a-s]{2}\]", text.split("C[")[0]))
            kept += 1
            with open(out, "a") as o:
                o.write("%d\t%s\n" % (effort, text))
    gtp.close()
    print("%d problems, %d stones taken out" % (kept, taken))
    return 0


# ---- Level files ---------------------------------------------------------------------


def signature(text):
    """What makes two problems the same for a user: the task, the marked
    stones and the first moves (the same group of one game seen a few moves
    later has the same)."""
    root = sgftree.parse(text)
    firsts = sorted(c.move()[1] for c in root.children if c.move())
    return root.get("C", ""), tuple(sorted(root.props.get("TR", []))), tuple(firsts)


def correctfirst(text):
    return sum(1 for c in sgftree.parse(text).children if c.get("TE") == "2")


def assemble(outfolder, count, pools):
    """Takes problems from the pools in the order given: each pool is
    "FILE" (all of it), "FILE:N" (its N easiest) or "FILE:N:fewest" (N of
    it: the problems with the fewest correct first moves, the easiest first
    among equals); a problem the
    same as one taken before (`signature`) is left out. The whole is sorted
    by effort (stable, so the pools' order breaks ties) and written ten to a
    level file."""
    chosen, seen = [], set()
    for pool in pools:
        name, _, n = pool.partition(":")
        n, _, rule = n.partition(":")
        fewest = rule == "fewest"
        with open(name) as f:
            rows = [line.rstrip("\n").split("\t", 1) for line in f if "\t" in line]
        taken = 0
        for e, t in sorted(((int(e), t) for e, t in rows), key=lambda r: (correctfirst(r[1]) if fewest else 0, r[0])):
            if n and taken >= int(n):
                break
            key = signature(t)
            if key in seen:
                continue
            seen.add(key)
            chosen.append((e, t))
            taken += 1
    if len(chosen) < count:
        print("only %d problems for %d places" % (len(chosen), count))
        return 1
    chosen = sorted(chosen[:count], key=lambda r: r[0])
    os.makedirs(outfolder, exist_ok=True)
    for f in range((count + 9) // 10):
        with open(os.path.join(outfolder, "lvl%d.prb" % (f * 10)), "w") as out:
            for _, text in chosen[f * 10:(f + 1) * 10]:
                out.write(text + "\n")
    print("%d problems in %d files" % (count, (count + 9) // 10))
    return 0


def modetestone(args):
    program, path = args
    with tempfile.TemporaryDirectory(prefix="modetest") as scratch:
        target = os.path.join(scratch, os.path.basename(path))
        shutil.copyfile(path, target)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=scratch,
                   XDG_CONFIG_HOME=os.path.join(scratch, "config"), XDG_DATA_HOME=os.path.join(scratch, "data"))
        subprocess.run([program, "-ldproblem", target], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=3600)
        log = os.path.splitext(target)[0] + ".out"
        if not os.path.exists(log):
            return path, None
        with open(log) as f:
            return path, f.read()


def modetest(program, files, jobs):
    bands = {}
    total = [0, 0, 0]
    with multiprocessing.Pool(jobs) as workers:
        for path, log in workers.imap(modetestone, [(program, f) for f in files]):
            m = re.search(r"lvl(\d+)", os.path.basename(path))
            level = int(m.group(1)) if m else 0
            band = bands.setdefault(level // 100, [0, 0, 0])
            if log is None:
                print("%s: no log" % path)
                continue
            right = moved = passes = 0
            for line in log.splitlines():
                if not line.startswith("Problem "):
                    continue
                moved += 1
                right += " Correct." in line
                passes += re.search(r"Computer moved [BWE] PASS", line) is not None
            wrong = [l.split(" - ")[0] + " " + l.split(" - ")[1] for l in log.splitlines()
                     if l.startswith("Problem ") and "WRONG" in l]
            print("%s: right %d of %d, passes %d%s" % (path, right, moved, passes,
                                                      ("  wrong: " + "; ".join(wrong)) if wrong else ""))
            for t in (band, total):
                t[0] += right
                t[1] += moved
                t[2] += passes
    for b in sorted(bands):
        r, n, p = bands[b]
        print("levels %d-%d: right %d of %d (%.1f%%), passes %d" % (b * 100, b * 100 + 99, r, n,
                                                                     100.0 * r / max(n, 1), p))
    print("right %d of %d (%.1f%%), passes %d" % (total[0], total[1], 100.0 * total[0] / max(total[1], 1), total[2]))
    return 0


def main(argv):
    args = argv[1:]
    if len(args) >= 3 and args[0] == "modetest":
        jobs = 1
        if args[1] == "--jobs":
            jobs = int(args[2])
            args = args[:1] + args[3:]
        return modetest(args[1], args[2:], jobs)
    if len(args) >= 2 and args[0] == "check":
        showeffort = "--effort" in args
        pool = None
        if "--pool" in args:
            i = args.index("--pool")
            pool = args[i + 1]
            args = args[:i] + args[i + 2:]
        jobs, solver = 1, None
        if "--solver" in args:
            i = args.index("--solver")
            solver = args[i + 1]
            args = args[:i] + args[i + 2:]
        if "--jobs" in args:
            i = args.index("--jobs")
            jobs = int(args[i + 1])
            args = args[:i] + args[i + 2:]
        return check([a for a in args[1:] if a != "--effort"], showeffort, pool, jobs, solver)
    if len(args) >= 3 and args[0] == "mine":
        jobs, limit, seed, games = 1, 0, 1, []
        rest = args[2:]
        i = 0
        while i < len(rest):
            if rest[i] == "--jobs":
                jobs, i = int(rest[i + 1]), i + 2
            elif rest[i] == "--seed":
                seed, i = int(rest[i + 1]), i + 2
            elif rest[i] == "--limit":
                limit, i = int(rest[i + 1]), i + 2
            else:
                games.append(rest[i])
                i += 1
        return mine(args[1], games, jobs, limit, seed)
    if len(args) >= 2 and args[0] == "generate":
        count = int(args[2]) if len(args) > 2 else 500
        seed = int(args[3]) if len(args) > 3 else 1
        return generate(args[1], count, seed)
    if len(args) >= 2 and args[0] == "races":
        count = int(args[2]) if len(args) > 2 else 40
        seed = int(args[3]) if len(args) > 3 else 1
        return races(args[1], count, seed)
    if len(args) == 3 and args[0] == "prune":
        return prunepool(args[1], args[2])
    if len(args) >= 4 and args[0] == "assemble":
        return assemble(args[1], int(args[2]), args[3:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
