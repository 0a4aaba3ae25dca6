/*
 * Plays moves onto the full board and keeps the group, liberty, army, link, hash and knowledge
 * tables current as it goes. gamemove is the checked entry point: it tests limits, arguments and
 * ko, brings the evaluation up to date, then calls placestone and finally tests repetition;
 * playtrial is the lighter path without those tests. placestone records the move at index
 * movecount, updates liberties, then joins the stone to a friendly group (mergeinto for any
 * further ones) or founds one with newgroup, captures the queued groups with capturegroup and
 * extends the hash. Whenever placestone answers a non-negative failure, the move has been recorded
 * and callers take it back with undomove.
 */
#include "engine/evaluate/gamemove.h"

#include "engine/board/edgemarks.h"
#include "engine/board/enginehooks.h"
#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/takeback.h"
#include "engine/board/upkeep.h"
#include "engine/evaluate/moveupkeep.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/knowledge.h"

namespace board {

using evaluate::armydeadgroups;
using evaluate::armyfree;
using evaluate::armygroups;
using evaluate::armystones;

namespace {

// Takes g out of its army; releases the army when it is left empty and
// release is asked for. Answers the army g was in.
int leavearmy(int g, bool release) {
  // A group with no army (NOARMY or above) is only cleared; its army lists and stone counts are
  // left alone.
  const int a = grouparmy[g];
  grouparmy[g] = NOARMY;
  if (a >= NOARMY) return a;
  deletesorted(g, armygroups[a]);
  addarmystones(a, -groupsize[g]);
  if (release && armygroups[a] == ENDLIST) releasearmy(a);
  return a;
}

// Drops g from the dead-group list of the army that owns it; after this deadowner is NOARMY, so a
// second call changes nothing.
void leavedeadowner(int g) {
  if (deadowner[g] < NOARMY) deletesorted(g, armydeadgroups[deadowner[g]]);
  deadowner[g] = NOARMY;
}

// Whether the position after the move on the board repeats an earlier
// one. Every earlier position counts, whoever was to move there: the game
// record's board refuses any whole-board repetition under every rules
// code but the Japanese, and a move the engine plays (in its choice or
// its lookahead) must be one the game will take. Comparing only the
// positions with the same side to move let a capture that takes back a
// two-stone capture through (it restores the position of three moves
// before, with the other side to move).
bool repeated(int rules) {
  (void)rules;
  // placestone has already written the hash after the move into movehash[movecount]; only slot 0
  // is compared, and the scan starts two records back, so the position just before the move is
  // skipped.
  const uint64_t now = movehash[movecount][0];
  for (int record = movecount - 2; record >= 0; --record)
    if (movehash[record][0] == now) return true;
  return false;
}

}  // namespace

// A count of zero or below answers true at once; otherwise exactly count nodes must exist before
// ENDLIST.
bool listatleast(uint16_t list, int count) {
  for (; count > 0; --count) {
    if (list == ENDLIST) return false;
    list = listnext[list];
  }
  return true;
}

// The first limit hit decides limitdetail, in this order: 1 for 2000 moves, 2 for 1980 groups,
// then too few free armies (20), eyes (20), links (30) or list nodes (10000). placestone's
// after-move test uses looser bounds (8, 8, 15).
int checklimits() {
  int detail = 0;
  if (movecount >= 2000) detail = 1;
  else if (groupcount >= 1980) detail = 2;
  else if (!listatleast(armyfree, 20)) detail = 3;
  else if (!listatleast(evaluate::eyefree, 20)) detail = 4;
  else if (!listatleast(evaluate::linkfree, 30)) detail = 5;
  else if (listfreecount < 10000) detail = 6;
  limitdetail = detail;
  return detail == 0 ? 0 : 1;
}

int gamemove(int point, int colour, int rules, int* atari, int noko) {
  // Cleared first so the flag reads 0 on every early return.
  if (atari != nullptr) *atari = 0;
  if (checklimits()) return MOVELIMIT;
  if (colour < 0 || colour > 1 || rules < RULESJAPANESE || rules > RULESCGOS) return MOVEBAD;
  if (point < 0) return MOVEBAD;
  if (point != PASS && (point >= boardpoints || pointgroup[point] != NOGROUP)) return MOVEBAD;
  // A nonzero noko lets a retake at the ko point through.
  if (noko == 0 && point == kopoint) return MOVEKO;
  // Only a Japanese pass moves passscore, by -50 for colour 0 and +50 for colour 1; the repetition
  // branch needs no restore, since a pass never reaches it and the Japanese rules skip it.
  const int passchange = point == PASS && rules == RULESJAPANESE ? (colour == 0 ? -50 : 50) : 0;
  passscore += passchange;
  evaluate::evaluateposition(0);
  knowledge::dropstalematches(point, colour);
  // Only GOE rules allow suicide, and even there placestone refuses a single-stone suicide.
  const int placed = placestone(point, colour, rules == RULESGOE ? 0 : 1);
  if (placed != PLACED) {
    // A non-negative failure result means the move was recorded, so it is taken back before the
    // pass score is restored.
    if (placed >= 0) undomove();
    passscore -= passchange;
    knowledge::refusedmatches();
    return MOVEFAILED;
  }
  if (point != PASS) {
    if (atari != nullptr) {
      // The flag is set when any opposing neighbour group is left with exactly one liberty after
      // the move and its captures.
      forneighbours(point, [&](int q) {
        const int g = pointgroup[q];
        if (g != NOGROUP && groupcolor[g] == 1 - colour && libcount[g] == 1) *atari = 1;
      });
    }
    if (rules != RULESJAPANESE && repeated(rules)) {
      undomove();
      knowledge::refusedmatches();
      return MOVEREPEATED;
    }
  } else if (rules == RULESAMERICAN) {
    // Under American rules a pass hands the opponent one prisoner; prisoners[x] counts what x has
    // taken, as capturegroup shows.
    prisoners[1 - colour] += 1;
  }
  knowledge::savecorners(point, colour);
  knowledge::patternsaftermove(movecount - 1, 1);
  if (hooks.moveplayed) hooks.moveplayed(point, colour, boardsize);
  return MOVEPLAYED;
}

// The move goes into slot n = movecount; from the slot write onward every refusal leaves it
// recorded for undomove to remove.
int placestone(int p, int c, int refusesuicide) {
  const int n = movecount;
  if (c < 0 || c > 1) return PLACEOCCUPIED;
  if (p != PASS && (p < 0 || p >= boardpoints || pointgroup[p] != NOGROUP)) return PLACEOCCUPIED;
  // Room for the move, its hash record and a possible new group.
  if (n < 0 || n >= MOVELIST || n + 1 >= HASHRECORDS || groupcount >= NOGROUP - 1) return PLACENOROOM;
  movesquare[n] = static_cast<int16_t>(p);
  movecolor[n] = static_cast<uint8_t>(c);
  movecount = n + 1;
  // The ko in force before this move, kept so a take back can restore it and so isko can look back
  // over earlier kos.
  savedko[n] = kopoint;
  if (kopoint != NOSQUARE) kopointchanged(kopoint);
  kopoint = NOSQUARE;
  // The slot may hold lists from a move played here before and taken back.
  freelist(movemerged[n]);
  freelist(movecaptured[n]);
  moverefused[n] = 0;
  // A pass has no stone, so no chain; the slot may hold a reading's stone.
  nextstone[n] = -1;
  if (p == PASS) {
    for (int slot = 0; slot < HASHSLOTS; ++slot) movehash[n + 1][slot] = movehash[n][slot];
    return PLACED;
  }

  if (pointline[p] <= 4) widenchanged(p, 3);
  addchangedpoint(p);
  knowledge::maskplacestone(p, c);
  // Opposing groups lose p as a liberty only when deletesorted finds it, so a group touching p on
  // two sides loses one liberty and is queued for capture once.
  forneighbours(p, [&](int q) {
    ++colornbrs[q * 2 + c];
    --emptynbrs[q];
    deletesorted(p, emptynbrlist[q]);
    const int g = pointgroup[q];
    if (g != NOGROUP && groupcolor[g] == 1 - c && deletesorted(p, grouplibs[g])) {
      --libcount[g];
      deletevalue(g, libgroups[p * 2 + 1 - c]);
      if (libcount[g] == 0) pushvalue(g, movecaptured[n]);
    }
  });
  int first = NOGROUP;
  forneighbours(p, [&](int q) {
    const int g = pointgroup[q];
    if (g == NOGROUP || groupcolor[g] != c) return;
    // A group with two liberties drops to one once p is filled, so its other liberty widens the
    // changed area.
    if (libcount[g] == 2) widenatliberty(otherliberty(g, p));
    if (first == NOGROUP) {
      first = g;
      // addstonetogroup adds p's empty neighbours as new liberties; the next lines then remove p
      // itself, which was one of g's liberties.
      addstonetogroup(p, g);
      pointgroup[p] = static_cast<uint16_t>(g);
      evaluate::addstonelinks(p);
      addarmystones(grouparmy[g], 1);
      ++groupsize[g];
      stonevaluetotal += groupvalue[g] * coloursign[c];
      markplaced(p);
      --libcount[g];
      evaluate::neighbourlinks(p, g);
      deletesorted(p, grouplibs[g]);
      deletevalue(g, libgroups[p * 2 + c]);
      nextstone[n] = -1;
      // Stones are chained by move index from groupfirst through nextstone; the walk finds the
      // chain's end and appends this move.
      int last = groupfirst[g];
      while (nextstone[last] >= 0) last = nextstone[last];
      nextstone[last] = static_cast<int16_t>(n);
    } else if (g != first) {
      mergeinto(first, g, n);
    }
  });
  evaluate::filledpointlinks(p);
  if (first == NOGROUP) newgroup(p, c, n);
  for (uint16_t k = movecaptured[n]; k != ENDLIST; k = listnext[k]) capturegroup(listvalue[k], c);

  for (int slot = 0; slot < HASHSLOTS; ++slot) movehash[n + 1][slot] = movehash[n][slot];
  knowledge::hashnewstone(p, c, boardsize);
  // The same hash call used for the new stone is made for each stone that leaves the board, with
  // its own colour.
  for (uint16_t k = movecaptured[n]; k != ENDLIST; k = listnext[k])
    forstones(listvalue[k], [&](int t) { knowledge::hashnewstone(t, 1 - c, boardsize); });

  const int G = pointgroup[p];
  // Zero liberties after the captures is suicide; when allowed, the own group is captured with the
  // opponent as capturer, so the prisoners go to the opponent.
  if (libcount[G] == 0) {
    if (refusesuicide || groupsize[G] == 1) return PLACEREFUSED;
    forstones(G, [&](int t) { knowledge::hashnewstone(t, c, boardsize); });
    pushvalue(G, movecaptured[n]);
    capturegroup(G, 1 - c);
  }
  if (n > 2000 || groupcount > 1980 || !listatleast(armyfree, 8) || !listatleast(evaluate::eyefree, 8) ||
      !listatleast(evaluate::linkfree, 15))
    return PLACEREFUSED;
  return PLACED;
}

void newgroup(int p, int c, int n) {
  const int G = groupcount++;
  pointgroup[p] = static_cast<uint16_t>(G);
  groupsize[G] = 1;
  groupstatus[G] = 0;
  groupvalue[G] = 0;
  tactstatus[G] = 0;
  groupinuse[G] = 1;
  groupcolor[G] = static_cast<uint8_t>(c);
  libcount[G] = 0;
  attackpoint[G] = defendpoint[G] = NOSQUARE;
  // With no free army left the new group shares army 0.
  int army = 0;
  if (armyfree != ENDLIST) {
    army = poplist(armyfree);
    armystones[army] = 1;
  } else {
    addarmystones(0, 1);
  }
  grouparmy[G] = static_cast<uint16_t>(army);
  insertsorted(G, armygroups[army]);
  evaluate::addstonelinks(p);
  // No friendly neighbour exists here, since placestone calls newgroup only when none was found.
  forneighbours(p, [&](int q) {
    const int h = pointgroup[q];
    if (h == NOGROUP) {
      insertsorted(q, grouplibs[G]);
      insertsorted(G, libgroups[q * 2 + c]);
      ++libcount[G];
    } else if (groupcolor[h] != c) {
      insertsorted(h, enemygroups[G]);
      insertsorted(G, enemygroups[h]);
    }
  });
  const uint16_t captured = movecaptured[n];
  // These liberties are counted before placestone makes the queued captures, so a stone with no
  // empty neighbour that captures exactly one single-stone group sets the ko at that captured
  // stone's point.
  if (libcount[G] == 0 && captured != ENDLIST && listnext[captured] == ENDLIST && groupsize[listvalue[captured]] == 1)
    kopoint = static_cast<uint16_t>(anchorpoint(listvalue[captured]));
  markplaced(p);
  nextstone[n] = -1;
  groupfirst[G] = static_cast<int16_t>(n);
  evaluate::neighbourlinks(p, G);
  for (uint16_t e = enemygroups[G]; e != ENDLIST; e = listnext[e]) {
    const int enemy = listvalue[e];
    if (statuscode(enemy) == STATUSDEAD && deadowner[enemy] < NOARMY) evaluate::joinarmies(grouparmy[G], deadowner[enemy]);
  }
  // The same pre-capture count: a single liberty becomes both attack and defence point.
  if (libcount[G] == 1) attackpoint[G] = defendpoint[G] = listvalue[grouplibs[G]];
}

void capturegroup(int k, int c) {
  // The total carries groupvalue times colour sign once per stone, so a capture removes groupsize
  // such terms.
  stonevaluetotal -= groupvalue[k] * coloursign[groupcolor[k]] * groupsize[k];
  leavedeadowner(k);
  savedstatus[k] = groupstatus[k];
  groupstatus[k] = 1;
  groupinuse[k] = 0;
  // A whole-board suicide under GOE rules leaves no enemy to anchor the split.
  if (enemygroups[k] != ENDLIST) insertsorted(anchorpoint(listvalue[enemygroups[k]]), splitpoints);
  for (uint16_t e = enemygroups[k]; e != ENDLIST; e = listnext[e]) deletesorted(k, enemygroups[listvalue[e]]);
  freelist(enemygroups[k]);
  savedarmy[k] = grouparmy[k];
  leavearmy(k, true);
  evaluate::cleardependencies(k);
  const int a = 1 - c;
  forstones(k, [&](int t) {
    knowledge::maskremovestone(t, a);
    markremoved(t);
    evaluate::dropdiagonallinks(t, k);
    evaluate::removestonelinks(t, a);
    pointgroup[t] = NOGROUP;
    addchangedpoint(t);
    emptiedpoint(t, k, a);
    // One prisoner per stone, credited to the capturing colour c.
    prisoners[c] += 1;
    evaluate::freedpointlinks(t, k);
  });
}

void mergeinto(int keep, int gone, int n) {
  if (keep == gone) return;
  const int colour = groupcolor[keep];
  // Merging a group with a tactical status into one without clears the view of its enemies' links;
  // type 9 links are queued as changed.
  if (tactstatus[gone] != 0 && tactstatus[keep] == 0) {
    evaluate::markgroupchanged(gone);
    for (uint16_t e = enemygroups[gone]; e != ENDLIST; e = listnext[e])
      for (uint16_t l = grouplinks[listvalue[e]]; l != ENDLIST; l = listnext[l])
        if (listvalue[l] < evaluate::LINKS && evaluate::linktype[listvalue[l]] == 9) insertsorted(listvalue[l], evaluate::linkchanged);
  }
  // A dead group joining a live one wakes its anchor and its undisputed liberties for eye work.
  if (statuscode(gone) == STATUSDEAD && statuscode(keep) != STATUSDEAD) {
    evaluate::markgroupchanged(gone);
    pushvalue(anchorpoint(gone), evaluate::eyeactive);
    for (uint16_t l = grouplibs[gone]; l != ENDLIST; l = listnext[l])
      if (edgemark[listvalue[l]] != MARKDISPUTED) pushvalue(listvalue[l], evaluate::eyeactive);
    forstones(gone, [](int t) { widenchanged(t, 4); });
    if (enemygroups[gone] != ENDLIST) insertsorted(anchorpoint(listvalue[enemygroups[gone]]), splitpoints);
  }
  // The stones of gone now count at keep's value.
  stonevaluetotal += (groupvalue[keep] - groupvalue[gone]) * coloursign[colour] * groupsize[gone];
  leavedeadowner(gone);
  libcount[gone] = 0;
  evaluate::movelinks(gone, keep);
  pushvalue(gone, movemerged[n]);
  savedstatus[gone] = groupstatus[gone];
  groupstatus[gone] = 1;
  groupinuse[gone] = 0;
  // gone's liberties are not copied to keep here; addstonetogroup below re-adds each distinct one
  // per stone.
  for (uint16_t l = grouplibs[gone]; l != ENDLIST; l = listnext[l]) {
    const int point = listvalue[l];
    if (edgeowner[point] == gone) edgeowner[point] = static_cast<uint16_t>(keep);
    deletevalue(gone, libgroups[point * 2 + colour]);
  }
  freelist(grouplibs[gone]);
  savedarmy[gone] = grouparmy[gone];
  // No release: an army left empty is joined into keep's army when the two differ.
  const int army = leavearmy(gone, false);
  if (army != grouparmy[keep]) evaluate::joinarmies(army, grouparmy[keep]);
  addarmystones(grouparmy[keep], groupsize[gone]);
  for (uint16_t e = enemygroups[gone]; e != ENDLIST; e = listnext[e]) deletesorted(gone, enemygroups[listvalue[e]]);
  freelist(enemygroups[gone]);
  evaluate::cleardependencies(gone);
  int last = groupfirst[keep];
  while (nextstone[last] >= 0) last = nextstone[last];
  nextstone[last] = groupfirst[gone];
  forstones(gone, [&](int t) {
    addstonetogroup(t, keep);
    ++groupsize[keep];
    pointgroup[t] = static_cast<uint16_t>(keep);
    markmerged(t, gone);
  });
  // A merged group that reads dead is owned by the army of its first enemy, and each further
  // enemy's army is joined with that owner.
  if (statuscode(keep) == STATUSDEAD && enemygroups[keep] != ENDLIST) {
    uint16_t e = enemygroups[keep];
    const int owner = grouparmy[listvalue[e]];
    deadowner[keep] = static_cast<uint16_t>(owner);
    if (owner < NOARMY) insertsorted(keep, armydeadgroups[owner]);
    for (e = listnext[e]; e != ENDLIST; e = listnext[e]) evaluate::joinarmies(grouparmy[listvalue[e]], deadowner[keep]);
  }
}

void addstonetogroup(int t, int g) {
  const int colour = groupcolor[g];
  forneighbours(t, [&](int q) {
    const int h = pointgroup[q];
    if (h == NOGROUP) {
      // insertsorted answering 1 marks a liberty new to g, so libcount counts distinct points.
      if (insertsorted(q, grouplibs[g]) == 1) {
        ++libcount[g];
        insertsorted(g, libgroups[q * 2 + colour]);
      }
    } else if (groupcolor[h] != colour) {
      insertsorted(h, enemygroups[g]);
      insertsorted(g, enemygroups[h]);
    }
  });
}

int isko(int p) {
  if (p == kopoint) return 1;
  // In a long ko fight (more than 10 moves, a saved ko before each of the last four moves) the ko
  // point from two moves back also counts; at movecount 20 that is savedko[18].
  if (kopoint != NOSQUARE && movecount > 10 && savedko[movecount - 1] != NOSQUARE && savedko[movecount - 2] != NOSQUARE &&
      savedko[movecount - 3] != NOSQUARE && savedko[movecount - 4] != NOSQUARE && p == savedko[movecount - 2])
    return 1;
  return 0;
}

// Unlike gamemove, this skips the limit, argument, ko and repetition tests, the evaluation update
// and the move hook.
int playtrial(int p, int c, int rules) {
  const int passchange = p == PASS && rules == RULESJAPANESE ? (c == 0 ? -50 : 50) : 0;
  passscore += passchange;
  knowledge::dropstalematches(p, c);
  const int placed = placestone(p, c, rules == RULESGOE ? 0 : 1);
  if (placed == PLACED) {
    if (p == PASS && rules == RULESAMERICAN) prisoners[1 - c] += 1;
    knowledge::savecorners(p, c);
    knowledge::patternsaftermove(movecount - 1, 1);
    return MOVEPLAYED;
  }
  if (placed >= 0) undomove();
  passscore -= passchange;
  knowledge::refusedmatches();
  return MOVEFAILED;
}

}  // namespace board
