// The lookahead's move lists: the shared array, adding and raising
// entries, the joseki continuations, the tactical answers to the last
// moves, the targets of the quiescence fights and the keep test.
#include "engine/movechoice/lookaheadlists.h"

#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/joseki.h"
#include "engine/movechoice/patternreasons.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/reasons.h"
#include "engine/evaluate/services.h"
#include "engine/movechoice/armyfights.h"

namespace movechoice {

using namespace board;

// All plies share this one array. The list of ply d is the range from depthstart[d] up to
// depthend[d].
depthmove depthmoves[DEPTHMOVES];
int depthstart[DEPTHPLIES];
int depthend[DEPTHPLIES];

//                                  0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25
const uint8_t fighttable[STATUSCODES] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
// Indexed by a status code 0..25, like fighttable. quiescencekeep reads it for both the listed
// code and the current one.
const uint8_t fightstatus[STATUSCODES] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};

namespace {

// The low five bits of the group's status, or 0 for a group number out of range.
int codeof(int g) { return g >= 0 && g < NOGROUP ? (groupstatus[g] & 0x1F) : 0; }

bool emptypoint(int p) { return p >= 0 && p < boardpoints && pointgroup[p] == NOGROUP; }

// The first stone of an army's first group, and that group.
int armyleader(int army) { return army >= 0 && army < NOARMY ? evaluate::firstgroup(army) : NOGROUP; }
int leaderstone(int g) { return g < NOGROUP ? anchorpoint(g) : NOSQUARE; }

int armyof(int g) { return g >= 0 && g < NOGROUP ? grouparmy[g] : NOARMY; }

// Answer points of a pattern match list: 300, 250, 200, ... (no floor).
void addanswers(uint16_t answers, int ply) {
  // Example: the fifth answer gets 100, the seventh 0 and the eighth -50.
  int value = 300;
  for (uint16_t node = answers; node != ENDLIST; node = listnext[node]) {
    adddepthmove(listvalue[node], ply, DEPTHANSWER, 0, 0, value);
    value -= 50;
  }
}

// The ko point saved before move n, when it is set and empty.
int savedkopoint(int n) {
  // Only moves already played have a saved ko point. A point that has since been filled counts as
  // none.
  if (n < 0 || n >= movecount) return NOSQUARE;
  const int k = savedko[n];
  return emptypoint(k) ? k : NOSQUARE;
}

}  // namespace

// Ply d starts where ply d-1 ends, so ply d-1 must be current. Regenerating a ply overwrites the
// deeper plies' entries.
void emptydepthlist(int ply) {
  if (ply < 0 || ply >= DEPTHPLIES) return;
  depthstart[ply] = ply == 0 ? 0 : depthend[ply - 1];
  depthend[ply] = depthstart[ply];
}

void adddepthmove(int point, int ply, int kind, int target, int targetstatus, int value) {
  // A full array drops the move without any signal.
  if (ply < 0 || ply >= DEPTHPLIES || depthend[ply] >= DEPTHMOVES) return;
  // PASS skips the emptiness and ko checks.
  if (point != PASS && (!emptypoint(point) || point == kopoint)) return;
  for (int i = depthstart[ply]; i < depthend[ply]; ++i) {
    depthmove& e = depthmoves[i];
    if (e.point != point) continue;
    // Example: a point listed as DEPTHANSWER with 100 and then offered as DEPTHATTACK with 150
    // gets value 150 but stays an answer. Only an entry that already is a fight entry takes the
    // new kind and target, and its targetstatus always stays.
    if (value <= e.value) return;
    e.value = value;
    if (isdefencekind(e.kind) || isattackkind(e.kind)) {
      e.target = static_cast<int16_t>(target);
      e.kind = kind;
    }
    return;
  }
  depthmove& e = depthmoves[depthend[ply]++];
  e.point = static_cast<int16_t>(point);
  e.target = static_cast<int16_t>(target);
  e.kind = kind;
  e.value = value;
  e.targetstatus = targetstatus;
  // Cleared so the node can mark a fight move once it has searched it.
  e.searched = 0;
}

// The answer tells whether the node may stand pat. Full width and the fight path always answer
// true.
bool generatedepthmoves(int colour, int ply, double x, int rootmove, int handicap, int rules) {
  if (ply < 0 || ply >= DEPTHPLIES) return true;
  emptydepthlist(ply);
  // At this depth and below the list stays empty.
  if (ply >= DEPTHGENERATED) return true;
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  if (x > 0) {
    // Fills reasontotals for this ply's layer, which the loop below reads.
    lookaheadcandidates(colour, handicap, rules, ply);
    for (int p = 0; p < boardpoints; ++p) {
      if (p == kopoint || reasontotals[ply][p] == 0) continue;
      adddepthmove(p, ply, DEPTHCANDIDATE, 0, 0, reasontotals[ply][p]);
    }
    return true;
  }
  // When joseki moves were offered, the list is normally non-empty, so the node may not stand pat.
  // It may only when adddepthmove dropped them all.
  if (quiescencejoseki(colour, ply)) return depthend[ply] == depthstart[ply];
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  quiescencecandidates(colour, ply, rootmove);
  fightcandidates(colour, ply, rootmove);
  return true;
}

bool quiescencejoseki(int colour, int ply) {
  // Needs a last move to place in a corner.
  if (movecount < 1) return false;
  const int last = movesquare[movecount - 1];
  for (int corner = 0; corner < 4; ++corner) {
    if (knowledge::corners[corner].offbook != 1) continue;
    if (!knowledge::incorner(last, corner, -2)) continue;
    // Only the first corner that passes both tests is tried; later corners are not looked at.
    return josekidepthmoves(corner, colour, ply) > 0;
  }
  return false;
}

int josekidepthmoves(int corner, int colour, int ply) {
  if (corner < 0 || corner > 3) return 0;
  const knowledge::cornerstate& k = knowledge::corners[corner];
  // The colour of the move at the corner's node; at the root of the book
  // the first moves are read as answers to the other side, as the corner
  // itself reads them when it follows the game.
  int mover = knowledge::josekinodecolour(corner);
  // A mover of 2 at the book's root is read as the side not to move, so the first moves count as
  // answers.
  if (mover == 2) mover = 1 - colour;
  int offered = 0;
  bool typeone = false;
  for (int child = knowledge::josekifirstchild(k.node); child != 0; child = knowledge::josekinextsibling(child)) {
    // A marked child (a change of colour) stands for the node behind it, a
    // move of the node's own colour; an unmarked one is the other side's.
    const bool marked = knowledge::josekimarked(child);
    // Skips the children whose marking does not match whether the mover is the side to play.
    if (marked != (mover == colour)) continue;
    const int node = knowledge::josekicodebyte(child);
    int column, row;
    knowledge::decodenodepoint(node, column, row);
    if (column == 0) continue;
    const int type = knowledge::josekinodetype(node);
    int value;
    // Example: children of type 0, 1 and 0 in that order get 500, 999 and nothing. Once a type-1
    // child is seen, later type-0 children are skipped, but earlier ones stay.
    if (type == 1) {
      value = 1000;
      typeone = true;
    } else if (type == 0 && !typeone) {
      value = 500;
    } else {
      continue;
    }
    // Subtracting the count so far ranks earlier children above later ones of the same type.
    value -= offered;
    int a = column - 1, b = row - 1;
    // The corner's orientation decides whether the book's column and row are swapped before they
    // are placed on the board.
    if (k.orientation <= 1) std::swap(a, b);
    if (a >= k.nearcolumn - 1 || b >= k.nearrow - 1) continue;
    const int point = knowledge::treepoint(a + 1, b + 1, corner, false);
    if (point == NOSQUARE) continue;
    adddepthmove(point, ply, DEPTHJOSEKI, 0, 0, value);
    // Counts calls, so moves that adddepthmove dropped still count as offered.
    ++offered;
  }
  return offered;
}

void quiescencecandidates(int colour, int ply, int rootmove) {
  const int last = movecount - 1;
  if (last < 0) return;
  const int lastpoint = movesquare[last];
  const int bias = evaluate::scorebias;
  // 1. The army of the last stone is attacked.
  if (lastpoint >= 0 && lastpoint < boardpoints && pointgroup[lastpoint] != NOGROUP)
    attackcandidates(armyof(pointgroup[lastpoint]), ply);
  // 2. The fights the recent moves touched.
  recentfightcandidates(colour, last, ply);
  // 3. The ko of the last move: capture the single stone that could retake,
  // then retake.
  const int k = savedkopoint(last);
  if (k != NOSQUARE) {
    // Gathers the distinct groups of colour that are in atari and touch the ko point.
    int touching[4], count = 0;
    forneighbours(k, [&](int q) {
      const int g = pointgroup[q];
      if (g == NOGROUP || groupcolor[g] != colour || libcount[g] != 1) return;
      for (int i = 0; i < count; ++i)
        if (touching[i] == g) return;
      touching[count++] = g;
    });
    const int single = count == 1 ? touching[0] : NOGROUP;
    // A single one-stone group in atari: each enemy neighbour in atari is listed by its one
    // liberty at bias+50.
    if (count == 1 && groupsize[single] == 1) {
      for (uint16_t n = enemygroups[single]; n != ENDLIST; n = listnext[n]) {
        const int e = listvalue[n];
        if (libcount[e] == 1 && grouplibs[e] != ENDLIST) adddepthmove(listvalue[grouplibs[e]], ply, DEPTHANSWER, 0, 0, bias + 50);
      }
    }
    // With two or more such groups the retake is not listed.
    if (count < 2) adddepthmove(k, ply, DEPTHANSWER, 0, 0, bias);
  }
  // 4. Answers to the last move.
  if (lastpoint >= 0 && lastpoint < boardpoints) {
    // The colour arguments are swapped for the move before (below).
    uint16_t answers = knowledge::matchpatterns(lastpoint, 1 - colour, colour);
    addanswers(answers, ply);
    freelist(answers);
  }
  // 5. Capture what the root move attacked, when the opponent made it.
  if (rootmove >= 0 && rootmove < movecount && movesquare[rootmove] != PASS && movecolor[rootmove] != movecolor[last])
    reasonattackcandidates(rootmove, ply);
  // 6. Answers around the move before.
  if (last > 0) {
    const int before = movesquare[last - 1];
    if (before >= 0 && before < boardpoints) {
      uint16_t answers = knowledge::matchpatterns(before, colour, colour);
      addanswers(answers, ply);
      freelist(answers);
    }
  }
  // 7. The ko of the move before.
  if (last > 0) {
    const int k2 = savedkopoint(last - 1);
    if (k2 != NOSQUARE) adddepthmove(k2, ply, DEPTHANSWER, 0, 0, bias);
  }
  // 8. Put the last stone's group in atari when that is safe to try.
  if (lastpoint >= 0 && lastpoint < boardpoints && pointgroup[lastpoint] != NOGROUP) {
    const int g = pointgroup[lastpoint];
    // Any enemy neighbour in atari or marked captured stops the atari try.
    bool enemyweak = false;
    for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n]) {
      const int e = listvalue[n];
      if (libcount[e] == 1 || codeof(e) == evaluate::CODECAPTURED) enemyweak = true;
    }
    if (codeof(g) < 19 && libcount[g] == 2 && tactstatus[g] == 0 && !enemyweak) {
      for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n]) {
        const int l = listvalue[n];
        // Example: a liberty with one empty neighbour qualifies only when a stone of colour
        // touches it. colornbrs holds two counts per point, indexed by point * 2 + colour.
        if (emptynbrs[l] > 1 || (emptynbrs[l] == 1 && colornbrs[l * 2 + colour] > 0))
          adddepthmove(l, ply, DEPTHANSWER, 0, 0, bias);
      }
    }
  }
}

void recentfightcandidates(int colour, int last, int ply) {
  // With fewer than two moves played, nothing is listed.
  if (last <= 0) return;
  // Walks back from the last move, ply + 1 moves at most. Example: at ply 2 it visits moves last,
  // last-1 and last-2.
  for (int n = last; n >= 0 && n >= last - ply; --n) {
    const int p = movesquare[n];
    if (p < 0 || p >= boardpoints || pointgroup[p] == NOGROUP) continue;
    const int a = armyof(pointgroup[p]);
    if (a >= NOARMY) continue;
    // The neighbour list is built on demand when it is still empty.
    if (evaluate::armynbrs[a] == ENDLIST) evaluate::armyneighbours(a);
    for (uint16_t node = evaluate::armynbrs[a]; node != ENDLIST; node = listnext[node]) {
      const int b = listvalue[node];
      const int g = armyleader(b);
      if (g == NOGROUP) continue;
      // One army can be reached from several moves. adddepthmove keeps one entry per point and
      // only raises its value.
      if (groupcolor[g] == colour) defencecandidates(b, ply);
      else attackcandidates(b, ply);
    }
  }
}

void reasonattackcandidates(int rootmove, int ply) {
  if (rootmove < 0 || rootmove >= movecount) return;
  const int p = movesquare[rootmove];
  if (p < 0 || p >= boardpoints) return;
  for (uint16_t node = reasonheads[p]; node != ENDLIST; node = listnext[node]) {
    const reasonrecord& r = reasonrecords[listvalue[node]];
    const uint16_t flags = reasonkinds[r.kind].flags;
    // Attack, second-class or minus-reply reasons only, but never pattern reasons.
    if ((flags & (REASONATTACKS | REASONSECONDCLASS | REASONMINUSREPLY)) == 0 || (flags & REASONPATTERN)) continue;
    if (r.reference >= boardpoints) continue;
    const int g = pointgroup[r.reference];
    // Only groups whose tactical status is not 0 have an attack point worth trying.
    if (g == NOGROUP || tactstatus[g] == 0) continue;
    const int a = attackpoint[g];
    if (a == NOSQUARE || a == kopoint) continue;
    adddepthmove(a, ply, DEPTHANSWER, 0, 0, 100);
  }
}

int rootmovetarget(int movenumber) {
  if (movenumber < 0 || movenumber >= movecount) return NOGROUP;
  const int p = movesquare[movenumber];
  if (p < 0 || p >= boardpoints) return NOGROUP;
  // Starting at 0 means no army valued 0 or below is chosen.
  int best = NOGROUP, bestvalue = 0;
  for (uint16_t node = reasonheads[p]; node != ENDLIST; node = listnext[node]) {
    const reasonrecord& r = reasonrecords[listvalue[node]];
    if ((reasonkinds[r.kind].flags & (REASONATTACKS | REASONDEFENDS)) == 0) continue;
    if (r.reference >= boardpoints) continue;
    const int g = pointgroup[r.reference];
    if (g == NOGROUP || !groupinuse[g]) continue;
    const int s = codeof(g);
    // A group counts as a fight when its code is in fighttable, or when it is tactically
    // threatened with a code below 19.
    if (!fighttable[s] && !(tactstatus[g] != 0 && s < 19)) continue;
    const int a = armyof(g);
    if (a >= NOARMY) continue;
    const int v = armydefencevalue(a, evaluate::opponentfirstvalue(g));
    if (v > bestvalue) {
      bestvalue = v;
      best = g;
    }
  }
  return best;
}

int lookaheadtargets(int rootmove, int armies[3]) {
  int count = 0;
  int excluded = NOARMY;
  // The root move's target army comes first and is left out of the scan below.
  const int g = rootmovetarget(rootmove);
  if (g != NOGROUP) {
    excluded = armyof(g);
    armies[count++] = excluded;
  }
  int best = NOARMY, second = NOARMY, bestvalue = 0, secondvalue = 0;
  // One flag per army, plus one slot for NOARMY, so each army is scored once.
  bool seen[NOARMY + 1] = {};
  for (int h = 0; h < groupcount && h < NOGROUP; ++h) {
    if (!groupinuse[h]) continue;
    const int a = grouparmy[h];
    if (a >= NOARMY || a == excluded || seen[a]) continue;
    const int s = codeof(h);
    if (s < 8 || s > 18) continue;
    seen[a] = true;
    const int first = armyleader(a);
    if (first == NOGROUP) continue;
    const int v = armydefencevalue(a, evaluate::opponentfirstvalue(first));
    // Armies worth less than the score bias are not fought over.
    if (v < evaluate::scorebias) continue;
    if (best == NOARMY || v > bestvalue) {
      second = best;
      secondvalue = bestvalue;
      best = a;
      bestvalue = v;
    } else if (second == NOARMY || v > secondvalue) {
      second = a;
      secondvalue = v;
    }
  }
  // best may still be NOARMY. fightcandidates skips such entries.
  armies[count++] = best;
  // Example: with best 300, a second of 90 is left out and one of 120 is added.
  if (second != NOARMY && secondvalue > bestvalue / 3) armies[count++] = second;
  return count;
}

int quiescencekeep(const depthmove& entry) {
  // Entries that are not fight entries are always kept.
  if (!isdefencekind(entry.kind) && !isattackkind(entry.kind)) return 1;
  // Evaluates first, so codeof reads the status after the move just played.
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  const int t = entry.target;
  const int g = t >= 0 && t < boardpoints ? pointgroup[t] : NOGROUP;
  // A listed status out of range is read as 0.
  const int l = entry.targetstatus >= 0 && entry.targetstatus < STATUSCODES ? entry.targetstatus : 0;
  if (entry.kind == DEPTHDEFENCE) {
    if (g == NOGROUP) return 0;
    const int s = codeof(g);
    // Example: listed 13 and now 12 keeps the move (fightstatus[13] is set, s is 12 and 12 <= 13).
    // A defended army whose first group is gone drops it.
    return s < 8 || evaluate::opponentfirstvalue(g) >= 0 || (s == 8 && l > 8) ||
                   (fightstatus[l] && (fightstatus[s] || s == 12) && s <= l)
               ? 1
               : 0;
  }
  if (entry.kind == DEPTHATTACK) {
    // An army that is gone counts as changed, so the attack is kept.
    if (g == NOGROUP) return 1;
    const int s = codeof(g);
    // Example: listed 12 and now 13 keeps the move (s > 12 with l < 13). Listed 15 and now 14
    // drops it.
    return (s == 18 && (l < 18 || evaluate::ownerfirstvalue(g) < -40)) || s > 18 || (s > 12 && l < 13) ||
                   (s == 17 && l < 14)
               ? 1
               : 0;
  }
  return 1;
}

}  // namespace movechoice
