// The lookahead search: one node, the leaf value and the root of one
// candidate.
#include "engine/movechoice/lookahead.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/takeback.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/learn.h"
#include "engine/knowledge/patternmatch.h"
#include "engine/movechoice/patternreasons.h"
#include "engine/knowledge/patterntables.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/lookaheadlists.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/score.h"
#include "engine/movechoice/selectmove.h"

namespace movechoice {

using namespace board;

namespace {

// Nodes counted since the last time-out; the clock is read only after ten.
long long sincetimeout = 0;

// A child's answer seen from the parent: a time-out stays no result.
int negated(int r) { return r <= -SEARCHLIMIT ? -SEARCHLIMIT : -r; }

bool playmove(int point, int colour, int rules) { return gamemove(point, colour, rules, nullptr, 0) == MOVEPLAYED; }

void setsequence(int point, int first, const searchline* line) {
  if (point < 0 || point >= POINTTABLE) return;
  freelist(expectedsequences[point]);
  appendvalue(first, expectedsequences[point]);
  if (line == nullptr) return;
  for (int i = 0; i < line->length; ++i) appendvalue(line->points[i], expectedsequences[point]);
}

}  // namespace

double extendedbudget(double x, int listed, bool standpat, bool ko) {
  if (x > 0) {
    if (listed == 1) return x + 1;
    if (listed == 2 || !standpat || ko) return x + 0.5;
    return x;
  }
  return ko ? x + 0.5 : x;
}

int evaluateleaf(int colour, int handicap, int rules, int rootmove, int rootvalue, int nullcolour) {
  ++lookaheadleaves;
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  int root = 0;
  if (rootmove >= 0 && rootmove < movecount && movesquare[rootmove] != PASS) {
    const int p = movesquare[rootmove];
    const int mover = movecolor[rootmove];
    root = reasonscore(p, mover) + rootvalue + (p < NOSQUARE ? choicenoise[p] : 0);
    if (mover != colour) root = -root;
  }
  int nullterm = 0;
  if (nullcolour != 2) nullterm = nullcolour == colour ? 2 * evaluate::scorebias : -2 * evaluate::scorebias;
  return scoreposition(colour, handicap, rules, komi) + root + nullterm;
}

int lookahead(int colour, int handicap, int rules, int ply, double x, int alpha, int beta, int nullcolour,
              searchline& line, int rootmove, int rootvalue, long long deadline) {
  line.length = 0;
  ++lookaheadnodes;
  ++sincetimeout;
  // Every node reads the clock, the quiescence nodes too: a quiescence
  // line that went on past the deadline kept the whole choice past its
  // hard limit while the root unwound.
  if (lookaheadtimeout || (sincetimeout > 10 && outoftime(deadline))) {
    sincetimeout = 0;
    lookaheadtimeout = true;
    return -SEARCHLIMIT;
  }
  const int other = 1 - colour;
  const int rootpoint = rootmove >= 0 && rootmove < movecount ? movesquare[rootmove] : PASS;
  searchline child;

  // The null move: a pass for the side to move; what still holds after it
  // is a lower bound.
  if (x > 0 && beta < 30000 && nullcolour == 2 && kopoint == NOSQUARE && ply + 1 < DEPTHPLIES &&
      playmove(PASS, colour, rules)) {
    const int r = negated(lookahead(other, handicap, rules, ply + 1, x - 2, -beta, -alpha, colour, child, rootmove,
                                    rootvalue, deadline));
    takebacklast(rules);
    if (r > alpha && r >= beta) {
      storeresult(positionkey(colour), CACHELOWER, r, x, PASS);
      return r;
    }
    // The time ran out below the pass: every further node would come back
    // without a result, so this one has none either (below, the move list
    // and each move played would only cost time past the hard limit).
    if (lookaheadtimeout) return -SEARCHLIMIT;
  }

  const bool standpat = generatedepthmoves(colour, ply, x, rootmove, handicap, rules);
  const int first = depthstart[ply], end = depthend[ply];
  std::stable_sort(depthmoves + first, depthmoves + end,
                   [](const depthmove& a, const depthmove& b) { return a.value > b.value; });
  x = extendedbudget(x, end - first, standpat, kopoint != NOSQUARE);

  // The cached best move goes first; its value is only an ordering hint.
  const uint64_t key = positionkey(colour);
  if (const resultentry* hit = proberesult(key); hit != nullptr && hit->move != PASS) {
    for (int i = first + 1; i < end; ++i) {
      if (depthmoves[i].point != hit->move) continue;
      const depthmove moved = depthmoves[i];
      std::copy_backward(depthmoves + first, depthmoves + i, depthmoves + i + 1);
      depthmoves[first] = moved;
      break;
    }
  }

  int best = -SEARCHLIMIT;
  int bestmove = PASS;
  if (x <= 0 && standpat) {
    int w;
    if (const leafentry* leaf = probeleaf(key, rootpoint); leaf != nullptr) {
      w = leaf->value;
    } else {
      w = evaluateleaf(colour, handicap, rules, rootmove, rootvalue, nullcolour);
      storeleaf(key, w, rootpoint);
    }
    best = w;
    alpha = std::max(alpha, w);
    if (w >= beta) {
      storeresult(key, CACHELOWER, w, x, PASS);
      return w;
    }
  }

  const int level = tablelevel();
  int width = lookaheadwidth[level];
  if (x <= -4) width = 1;
  else if (x <= 0 && width >= 2) width /= 2;
  else if (x > 0 && level >= 4) width += static_cast<int>(x);

  int searched = 0;
  int highest = -SEARCHLIMIT;
  bool defenceflag = false, attackflag = false;
  for (int i = first; i < end && searched < width; ++i) {
    const depthmove entry = depthmoves[i];
    if (entry.value <= -SEARCHLIMIT) break;
    if (x <= 0 && searched > 0 && entry.value < highest / 4) break;
    if (x <= 0 && (defenceflag || attackflag)) {
      const bool defence = isdefencekind(entry.kind), attack = isattackkind(entry.kind);
      if ((defence && defenceflag) || (attack && attackflag)) {
        int tried = 0;
        for (int j = first; j < i; ++j) {
          const depthmove& e = depthmoves[j];
          if (e.searched && e.target == entry.target &&
              ((defence && isdefencekind(e.kind)) || (attack && isattackkind(e.kind))))
            ++tried;
        }
        if (tried >= 2) continue;
      }
    }
    if (!playmove(entry.point, colour, rules)) continue;
    if (x <= 0 && !quiescencekeep(entry)) {
      takebacklast(rules);
      continue;
    }
    ++searched;
    highest = std::max(highest, entry.value);
    const int r = negated(lookahead(other, handicap, rules, ply + 1, x - 1, -beta, -alpha, nullcolour, child,
                                    rootmove, rootvalue, deadline));
    takebacklast(rules);
    if (r > best) {
      best = r;
      line.points[0] = entry.point;
      line.length = 1;
      for (int k = 0; k < child.length && line.length < 50; ++k) line.points[line.length++] = child.points[k];
    }
    if (best > alpha) {
      alpha = best;
      bestmove = entry.point;
    }
    if (best >= beta) {
      storeresult(key, CACHELOWER, best, x, entry.point);
      return best;
    }
    if (r > -SEARCHLIMIT) {
      if (isdefencekind(entry.kind)) {
        defenceflag = true;
        depthmoves[i].searched = 1;
      } else if (isattackkind(entry.kind)) {
        attackflag = true;
        depthmoves[i].searched = 1;
      }
    }
    if (x < -quiescencedepth[level]) break;
    // Once the time has run out every further move would be played,
    // evaluated and taken back only for a child with no result: the node
    // keeps what it found before (a walk that went on here kept a choice
    // a second and more past its hard limit).
    if (lookaheadtimeout) break;
  }
  if (searched == 0 && !(x <= 0 && standpat)) {
    best = evaluateleaf(colour, handicap, rules, rootmove, rootvalue, nullcolour);
    storeleaf(key, best, rootpoint);
  }
  storeresult(key, CACHEEXACT, best, x, bestmove);
  return best;
}

namespace {

// What a reason is worth to the lookahead: the value its proposer gave and
// its kind's base value, as the re-scoring of the root's other reasons
// counts them. The record's total also holds the kind's candidate value
// and the proposer's ranking bonus, which only order the candidates (and
// is 0 for every pattern reason but the largest at a point); counted at
// every leaf they let a shape outweigh the outcome of the search.
int scoredvalue(const reasonrecord& reason) {
  return static_cast<int>(reason.value) + static_cast<int>(reasonkinds[reason.kind].base);
}

}  // namespace

int rootpatternvalue(int point, int colour) {
  if (point == PASS || point < 0 || point >= boardpoints) return 0;
  const auto& moves = knowledge::patterns.moves;
  const int last = movecount - 1;
  int best = 0;
  for (uint16_t node = reasonheads[point]; node != ENDLIST; node = listnext[node]) {
    reasonrecord& reason = reasonrecords[listvalue[node]];
    const uint16_t flags = reasonkinds[reason.kind].flags;
    if ((flags & REASONPATTERN) == 0) continue;
    const int test = reason.swapped ? 1 - colour : colour;
    for (int i = reason.firstmove; i >= 0 && i < static_cast<int>(moves.size());
         i = knowledge::nextsibling(moves, i)) {
      const knowledge::pmove& entry = moves[static_cast<size_t>(i)];
      if (entry.side() != test) continue;
      if (knowledge::patternpoint(reason.anchor, reason.orientation, entry.cell) != point) continue;
      if (knowledge::patternmovevalue[entry.category()] == 0) return -SEARCHLIMIT;
      if (!knowledge::recheckpatternreason(reason, last, colour)) continue;
      // The deduction: what the still-holding army or follow-up reasons, or
      // the reply's second class, already count at the point.
      int deduction = 0;
      if (flags & REASONFOLLOWUP) {
        for (uint16_t k = reasonheads[point]; k != ENDLIST; k = listnext[k]) {
          const reasonrecord& other = reasonrecords[listvalue[k]];
          const uint16_t f = reasonkinds[other.kind].flags;
          if (!other.held) continue;
          if ((f & REASONARMY) || ((f & REASONFOLLOWUP) && !(f & REASONPATTERN)))
            deduction = std::max(deduction, scoredvalue(other));
        }
      }
      if (deduction == 0 && (flags & REASONMINUSREPLY)) {
        for (uint16_t k = reasonheads[point]; k != ENDLIST; k = listnext[k]) {
          const reasonrecord& other = reasonrecords[listvalue[k]];
          if (other.held && (reasonkinds[other.kind].flags & REASONSECONDCLASS)) {
            deduction = scoredvalue(other);
            break;
          }
        }
      }
      best = std::max(best, scoredvalue(reason) - deduction);
    }
  }
  return best;
}

void learnedreasons(int point, int colour) {
  if (point < 0 || point >= boardpoints) return;
  const int n = movecount >= 0 && movecount < HASHRECORDS ? movecount : 0;
  const knowledge::positionrecord* record = knowledge::lookuplearned(movehash[n]);
  if (record == nullptr) return;
  const int black = record->results[0], white = record->results[1];
  const int seen = black + white + record->results[2];
  if (playlevel >= 4 && seen >= 10) addmovereason(LEARNEDOFTEN, point, 150, NOSQUARE, 0);
  if (black == 0 && white == 0) return;
  double v = (static_cast<double>(white) / (white + black) - 0.5) * (movecount / 6 + 1) * 250.0;
  int value = static_cast<int>(std::trunc(v));
  value = std::clamp(value, -750, 750);
  if (colour == 0) value = -value;
  const int own = colour == 0 ? black : white, theirs = colour == 0 ? white : black;
  if (own > theirs) addmovereason(LEARNEDWINNING, point, value, NOSQUARE, 0);
  else if (own < theirs) addmovereason(LEARNEDLOSING, point, value, NOSQUARE, 0);
}

int lookaheadroot(int point, int alpha, int beta, int colour, int handicap, int rules, double x, long long deadline,
                  bool learned) {
  ++lookaheadnodes;
  const int m = movecount;
  emptydepthlist(0);
  if (!playmove(point, colour, rules)) {
    addmovereason(ILLEGALMOVE, point, -10000, NOSQUARE, 0);
    return -SEARCHLIMIT;
  }
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  if (learned) {
    learnedreasons(point, colour);
    followups(m);
  }
  const int f = rootpatternvalue(point, colour);
  if (f == -SEARCHLIMIT) {
    takebacklast(rules);
    setsequence(point, point, nullptr);
    return -SEARCHLIMIT;
  }
  lookaheadtimeout = false;
  searchline line;
  const int reply = lookahead(1 - colour, handicap, rules, 1, x, -beta, -alpha, 2, line, m, f, deadline);
  // A reply that had no result before the time ran out leaves the root
  // without one either.
  const int v = reply <= -SEARCHLIMIT ? SEARCHLIMIT : -reply;
  takebacklast(rules);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  setsequence(point, point, &line);
  return v;
}

}  // namespace movechoice
