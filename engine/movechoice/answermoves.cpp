// Answers to the last move: the urgent replies that the opponent's move
// calls for whatever else the position offers (saving own groups it put in
// danger, the eye point of an army it attacked, capturing the weak stone
// just played, the ko, and the local pattern answers).
//
// The answers are collected as one sorted pool list without repeats: every
// answer gets the same value, so the order of the sources does not matter.
#include <algorithm>
#include <vector>

#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/movechoice/patternreasons.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/candidatework.h"
#include "engine/evaluate/eyepotentialpoints.h"

namespace movechoice {

using namespace board;

namespace {

// What an answer is worth, by level: the weaker levels lean harder on
// answering.
constexpr int answervalue[7] = {300, 200, 150, 75, 50, 25, 25};

void addanswer(int p, uint16_t& list) {
  if (onpoint(p)) insertsorted(p, list);
}

// Moves every point of a pool list into the answers and frees it.
void takeall(uint16_t& from, uint16_t& list) {
  for (uint16_t n = from; n != ENDLIST; n = listnext[n]) addanswer(listvalue[n], list);
  freelist(from);
}

// The last four moves were a ko fight: every ko point saved before them is
// set (from move 11 on).
bool kofight() {
  if (movecount <= 10) return false;
  for (int k = 1; k <= 4; ++k)
    if (savedko[movecount - k] == NOSQUARE) return false;
  return true;
}

// The making point of the army's first life value for a status-12 group,
// unless it is the ko point or a ko fight is on.
void lifemakeanswer(int g, uint16_t& list) {
  const int a = armyof(g);
  if (a >= NOARMY) return;
  const int p = evaluate::bestmakemove[a];
  if (p == kopoint || kofight()) return;
  addanswer(p, list);
}

// The answers around one group: its capturing point when it is
// threatened (not when it stands next to a small captured group, and not a
// ko retake), and for status 12 its army's spoiling point.
void groupanswers(int g, uint16_t& list) {
  if (g < 0 || g >= NOGROUP) return;
  if (threatened(g)) {
    bool smallcaptured = false;
    for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n]) {
      const int e = listvalue[n];
      if (statusof(e) == 25 && groupsize[e] < 4) smallcaptured = true;
    }
    if (!smallcaptured) {
      const int p = attackpoint[g];
      if (onpoint(p) && !isko(p)) addanswer(p, list);
    }
  }
  if (statusof(g) == 12) {
    const int a = armyof(g);
    if (a < NOARMY) {
      const int p = evaluate::killmove[a];
      if (onpoint(p) && !isko(p)) addanswer(p, list);
    }
  }
}

void savemoves(int g, uint16_t& list) {
  const int a = armyof(g);
  if (a >= NOARMY) return;
  uint16_t moves = ENDLIST;
  armysavemoves(a, moves);
  takeall(moves, list);
}

// The first kill points of the group with at least `percent` success other
// than the ko point: the first, and the second too when `two`.
void killanswers(int g, int percent, bool two, uint16_t& list) {
  uint16_t points = groupkillpoints(g, percent);
  int taken = 0;
  for (uint16_t n = points; n != ENDLIST && taken < (two ? 2 : 1); n = listnext[n]) {
    const int p = listvalue[n];
    if (p == kopoint) continue;
    addanswer(p, list);
    ++taken;
  }
  freelist(points);
}

// 1 when every army next to the group's army is settled (status below 8).
bool neighbourssettled(int g) {
  const int a = armyof(g);
  if (a >= NOARMY) return false;
  if (evaluate::armynbrs[a] == ENDLIST) evaluate::armyneighbours(a);
  for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n])
    if (statusof(armyfirst(listvalue[n])) >= 8) return false;
  return true;
}

// The obvious answers at a stone of either side. The shapes are drawn
// with the stone just played white and the answering side black, so they
// are matched as drawn only when the mover is black and with the colours
// reversed when it is white; at the mover's own earlier stone the other
// way round (as the lookahead's quiescence lists do).
void patternanswers(int p, int mover, bool ownstone, uint16_t& list) {
  if (!onpoint(p)) return;
  const int drawn = ownstone ? mover : 1 - mover;
  uint16_t answers = knowledge::matchpatterns(p, drawn, mover);
  takeall(answers, list);
}

}  // namespace

void recentthreats(int depth, int frommove, uint16_t& list) {
  struct target {
    int army, size;
  };
  std::vector<target> armies;
  // Counting back stops at the first move of the game.
  for (int m = frommove; m >= 0 && m > frommove - depth - 1; --m) {
    const int p = movesquare[m];
    const int g = groupon(p);
    if (g == NOGROUP || groupcolor[g] != movecolor[m]) continue;
    for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n]) {
      const int e = listvalue[n];
      const int s = statusof(e);
      if (!((threatened(e) && s < 19) || s == 12)) continue;
      const int a = armyof(e);
      if (a >= NOARMY) continue;
      const int weight = evaluate::armystones[a] + evaluate::armylibcount[a] + 1;
      bool take = evaluate::scorebias < 100 * weight;
      if (!take && statusof(g) > 7) {
        const int anchor = armyanchor(a);
        const int eye = onpoint(anchor) ? evaluate::pointeye[anchor] : 0;
        take = eye > 0 && eye < evaluate::EYERECORDS && evaluate::eyesure[eye] > 0;
      }
      if (!take) continue;
      const int first = armyfirst(a);
      const int size = weight - 1 + (first != NOGROUP && tactstatus[first] == 2 ? 5 : 0);
      if (std::none_of(armies.begin(), armies.end(), [&](const target& t) { return t.army == a; }))
        armies.push_back({a, size});
    }
  }
  std::stable_sort(armies.begin(), armies.end(), [](const target& x, const target& y) { return x.size < y.size; });
  for (const target& t : armies) {
    for (uint16_t n = evaluate::armygroups[t.army]; n != ENDLIST; n = listnext[n]) {
      const int g = listvalue[n];
      if (g >= NOGROUP) continue;
      groupanswers(g, list);
      if (threatened(g)) savemoves(g, list);
      if (statusof(g) == 12) lifemakeanswer(g, list);
    }
  }
}

uint16_t lastmoveanswers(int depth) {
  uint16_t list = ENDLIST;
  const int m = movecount - 1;
  if (m < 0) return list;
  const int c = movecolor[m];
  const int mover = 1 - c;
  const int p = movesquare[m];
  if (p == PASS || !onpoint(p)) {
    recentthreats(depth, m, list);
    if (m >= 1 && movesquare[m - 1] != PASS) patternanswers(movesquare[m - 1], mover, true, list);
    return list;
  }
  const int g = groupon(p);
  if (g == NOGROUP) return list;
  if (threatened(g) && statusof(g) < 19) groupanswers(g, list);
  // The mover's threatened groups next to the stone, largest first.
  std::vector<int> own;
  for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n]) {
    const int e = listvalue[n];
    if (threatened(e) && statusof(e) < 19) own.push_back(e);
  }
  std::stable_sort(own.begin(), own.end(), [](int x, int y) {
    return groupsize[x] + libcount[x] > groupsize[y] + libcount[y];
  });
  for (int e : own) {
    if (statusof(e) == 12) lifemakeanswer(e, list);
    else savemoves(e, list);
  }
  // A ko: the point taken before the move is empty again.
  const int ko = savedko[m];
  if (emptyat(ko)) {
    int inatari = NOGROUP, count = 0;
    for (uint16_t n = libgroups[ko * 2 + mover]; n != ENDLIST; n = listnext[n]) {
      const int h = listvalue[n];
      if (h < NOGROUP && libcount[h] == 1) {
        inatari = h;
        ++count;
      }
    }
    if (count == 1 && statusof(inatari) <= 19) {
      for (uint16_t n = enemygroups[inatari]; n != ENDLIST; n = listnext[n]) {
        const int e = listvalue[n];
        if (libcount[e] == 1) addanswer(listvalue[grouplibs[e]], list);
      }
      addanswer(ko, list);
    }
  }
  if (list != ENDLIST)
    for (int e : own)
      if (groupsize[e] > 1 && tactstatus[e] == 2) return list;
  if (!threatened(g) && statusof(g) == 12) {
    killanswers(g, 20, neighbourssettled(g), list);
    return list;
  }
  recentthreats(depth, m, list);
  patternanswers(p, mover, false, list);
  if (m >= 1) patternanswers(movesquare[m - 1], mover, true, list);
  if (m >= 2 && emptyat(savedko[m - 1])) addanswer(savedko[m - 1], list);
  const int a = armyof(g);
  const int escape = a < NOARMY ? evaluate::runvalue[a] : 0;
  if (!threatened(g) && (statusof(g) == 8 || statusof(g) == 11) && escape <= 6)
    killanswers(g, 20, neighbourssettled(g), list);
  if (statusof(g) == 3 && escape <= 4) killanswers(g, 5, true, list);
  return list;
}

void answermoves(int depth) {
  if (movecount == 0) return;
  uint16_t list = lastmoveanswers(depth);
  const int value = answervalue[tablelevel()];
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (p == PASS || p == NOSQUARE || p == kopoint) continue;
    addmovereason(ANSWERLASTMOVE, p, value, NOSQUARE, evaluate::scorebias);
  }
  freelist(list);
}

}  // namespace movechoice
