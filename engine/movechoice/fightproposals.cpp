// The army-fight proposer, the weak enemy neighbours of an army and the
// saving moves that attack them.
#include <algorithm>
#include <array>

#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/racefights.h"
#include "engine/evaluate/racemeasures.h"
#include "engine/movechoice/reasons.h"
#include "engine/evaluate/life.h"

namespace movechoice {

using namespace board;

namespace {

// The race codes: status codes of armies whose fights are races.
constexpr bool racestatus[26] = {false, false, false, false, false, false, true,  false, true,
                                 true,  true,  true,  true,  true,  false, true,  true,  true,
                                 true,  false, false, false, false, false, false, false};

// An army counts only while its group list is non-empty.
bool isarmy(int a) { return a >= 0 && a < NOARMY && evaluate::armygroups[a] != ENDLIST; }
bool ispoint(int p) { return p >= 0 && p < boardpoints; }
bool isgroup(int g) { return g >= 0 && g < NOGROUP && groupinuse[g]; }
int code(int g) { return g >= 0 && g < NOGROUP ? (groupstatus[g] & STATUSMASK) : 0; }
int first(int a) { return a >= 0 && a < NOARMY ? evaluate::firstgroup(a) : NOGROUP; }
bool weakstring(int g) { return g >= 0 && g < NOGROUP && tactstatus[g] != 0; }

// These read the army tables unchecked. Every caller reaches them with an army already
// range-checked, either by isarmy or by first having returned a group.
int size(int a) { return evaluate::armystones[a]; }
int libs(int a) { return evaluate::armylibcount[a]; }
int escape(int a) { return evaluate::runvalue[a]; }
int eyetotal(int a) { return evaluate::eyespace[a]; }
int lifevalue(int a) { return evaluate::makevalue[a]; }
int thirdvalue(int a) { return evaluate::aftervalue[a]; }
int fourthvalue(int a) { return evaluate::restvalue[a]; }
int combinedlife(int a) { return evaluate::lifetotal(a); }

// Neighbours are computed only when the list is empty, so an army with no neighbours is recomputed
// on every call.
void neighboursof(int a) {
  if (evaluate::armynbrs[a] == ENDLIST) evaluate::armyneighbours(a);
}

}  // namespace

// Picks one of four cases by the first group. A captured status proposes the points of the read
// attack line. If the group is not tactically weak, the case depends on escape and life: the
// army's liberties, the kill points, or the approach points of the first run class. If it is
// tactically weak, the merged capture moves of all its groups are proposed.
void fightproposals(int a, int score) {
  if (!isarmy(a)) return;
  const int u = armyurgency(a, score);
  const int g = first(a);
  if (g == NOGROUP) return;
  const int c = groupcolor[g];
  if (code(g) == evaluate::CODECAPTURED) {
    uint16_t line = readlineattack(g);
    int i = 0;
    for (uint16_t n = line; n != ENDLIST; n = listnext[n], ++i) {
      const int p = listvalue[n];
      // Earlier points on the line and more empty neighbours weigh more. The first point with two
      // empty neighbours gets u + 70; the third point with none gets u + 10.
      if (ispoint(p)) addmovereason(ARMYATTACK, p, u + 30 - 10 * i + 20 * emptynbrs[p], NOSQUARE, 0);
    }
    freelist(line);
    return;
  }
  if (!weakstring(g)) {
    if (escape(a) == 0 && combinedlife(a) == 0) {
      for (uint16_t n = evaluate::armylibs[a]; n != ENDLIST; n = listnext[n]) {
        const int p = listvalue[n];
        if (!ispoint(p)) continue;
        addmovereason(ARMYATTACK, p, u + 25 * emptynbrs[p], NOSQUARE, 0);
        // Only a liberty with no empty neighbour, on an army with more than one liberty, goes on
        // to the enemy strings next to it.
        if (libs(a) <= 1 || emptynbrs[p] != 0) continue;
        // A filled-in liberty: the enemy strings short of liberties there
        // are taken from their other side.
        for (uint16_t e = libgroups[p * 2 + (1 - c)]; e != ENDLIST; e = listnext[e]) {
          const int h = listvalue[e];
          // Only enemy strings with at most two liberties are followed.
          if (h >= NOGROUP || libcount[h] >= 3) continue;
          for (uint16_t l = grouplibs[h]; l != ENDLIST; l = listnext[l])
            if (listvalue[l] != p) addmovereason(ARMYATTACK, listvalue[l], u + 25, NOSQUARE, 0);
        }
      }
      neighboursof(a);
      for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n]) {
        const int b = listvalue[n];
        if (!isarmy(b) || libs(b) != 1 || evaluate::armylibs[b] == ENDLIST) continue;
        const int p = listvalue[evaluate::armylibs[b]];
        // The value grows by 25 for each stone of the neighbour, so a three-stone neighbour adds
        // 75.
        if (insorted(p, evaluate::armylibs[a]) == 0) addmovereason(ARMYATTACK, p, u + 25 * size(b), NOSQUARE, 0);
      }
    } else if (escape(a) == 0) {
      // Kill points needing at least 10 percent success. The ko point is skipped.
      uint16_t kills = killpoints(g, 10);
      for (uint16_t n = kills; n != ENDLIST; n = listnext[n]) {
        const int p = listvalue[n];
        if (ispoint(p) && p != kopoint) addmovereason(ARMYATTACK, p, u + 50, NOSQUARE, 0);
      }
      freelist(kills);
    } else {
      for (int cls = 0; cls < evaluate::RUNCLASSES; ++cls) {
        if (evaluate::armyrunpoints[a][cls] == ENDLIST) continue;
        for (uint16_t n = evaluate::armyrunpoints[a][cls]; n != ENDLIST; n = listnext[n]) {
          const int q = libertyapproach(a, listvalue[n]);
          if (ispoint(q)) addmovereason(ARMYATTACK, q, u + 50, NOSQUARE, 0);
        }
        // Only the first run class that holds any points is used.
        break;
      }
    }
    return;
  }
  uint16_t moves = ENDLIST;
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n]) {
    uint16_t one = capturemoves(listvalue[n]);
    mergelist(one, moves);
    freelist(one);
  }
  // Capture moves are proposed with value 0; their urgency u is not added.
  for (uint16_t n = moves; n != ENDLIST; n = listnext[n]) addmovereason(ARMYCAPTURE, listvalue[n], 0, NOSQUARE, 0);
  freelist(moves);
}


// used holds 0 for no group, 1 for an army with a group in use, and 2 for an army fightcandidate
// accepts. Proposals therefore come in army-number order, and fightconnects runs after all of
// them.
void armyfights(int c, int handicap, int score) {
  // Army order: the armies of the groups in use, lowest number first.
  static thread_local std::array<uint8_t, NOARMY + 1> used;
  used.fill(0);
  for (int g = 0; g < groupcount && g < NOGROUP; ++g)
    if (groupinuse[g] && grouparmy[g] < NOARMY) used[grouparmy[g]] = 1;
  for (int a = 0; a < NOARMY; ++a)
    if (used[a] && fightcandidate(a, c, handicap)) used[a] = 2;
  for (int a = 0; a < NOARMY; ++a)
    if (used[a] == 2) fightproposals(a, score);
  fightconnects(c);
}

// Answers a list of first groups of neighbour armies, which the caller owns. Neighbours whose
// combined eye total with this army reaches 16 go to weak; lesser cases go to second. If weak is
// empty, second is answered. Otherwise second joins weak only when some weak neighbour has status
// 9, 13 or 17.
uint16_t weakneighbours(int a) {
  uint16_t weak = ENDLIST;
  if (!isarmy(a)) return weak;
  uint16_t second = ENDLIST;
  bool fight = false;
  int own[7];
  semeailiberties(a, NOARMY, own);
  const int pa = own[0], qa = own[1];
  neighboursof(a);
  for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    const int b = listvalue[n];
    const int k = first(b);
    if (k == NOGROUP) continue;
    const int s = code(k);
    // A status-4 neighbour always lands in second, even before the weakness tests run.
    if (s == 4) insertsorted(k, second);
    int race[7];
    semeailiberties(b, a, race);
    const int pn = race[0], rn = race[2];
    bool isweak = weakstring(k);
    // For status codes 2 and 3, a neighbour that is not tactically weak still counts as weak when
    // its escape is low, its race count is below 15 and its eye totals are small.
    if (!isweak && (s == 2 || s == 3))
      isweak = escape(b) <= 2 && pn < 15 && (eyetotal(b) + fourthvalue(b) <= 8 || eyetotal(b) + thirdvalue(b) < 16);
    if (!isweak && racestatus[s] && pn < 15 && pn <= pa + 10 && (rn <= qa + 5 || rn <= 15 || pn <= 4) &&
        (escape(b) <= 8 || libs(b) < 4)) {
      // The costly race result is asked for only after the liberty and escape bounds pass, and
      // only the listed outcomes make the neighbour weak.
      const int result = semeairesult(a, b);
      isweak = (result >= 0 && result <= 3) || result == 5 || result == 7;
    }
    if (!isweak) continue;
    int h2 = 0;
    const int e = evaluate::armyeyecount(b, a, h2);
    if (e + eyetotal(a) >= 16) {
      insertsorted(k, weak);
      if (s == 9 || s == 13 || s == 17) fight = true;
    } else if (escape(b) >= 9 || h2 >= 16 || (h2 >= 8 && weakstring(k)) || lifevalue(a) + eyetotal(a) + h2 >= 16 ||
               (escape(b) > 2 && weakstring(k))) {
      insertsorted(k, second);
    }
  }
  if (weak == ENDLIST) return second;
  if (fight) mergelist(second, weak);
  freelist(second);
  return weak;
}

// Prefers the largest tactically weak group that has an attack point on the board; among equal
// sizes the earliest wins. Otherwise it takes the group with the fewest race[2] liberties, where a
// group whose army fails isarmy counts as 0. It answers NOGROUP for an empty list.
int pickweakneighbour(uint16_t list, int a) {
  int best = NOGROUP, most = -1;
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    if (!isgroup(g) || !weakstring(g) || !ispoint(attackpoint[g])) continue;
    if (groupsize[g] > most) {
      most = groupsize[g];
      best = g;
    }
  }
  if (best != NOGROUP) return best;
  int fewest = 0;
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    if (g >= NOGROUP) continue;
    int race[7] = {};
    if (isarmy(grouparmy[g])) semeailiberties(grouparmy[g], a, race);
    if (best == NOGROUP || race[2] < fewest) {
      best = g;
      fewest = race[2];
    }
  }
  return best;
}

// Works from the largest group of the army. Each point is proposed once across all weak neighbours
// through seen. A tactically weak neighbour gets its attack point with a bonus of 50 per stone.
// For any other neighbour, each fight move is valued by how far it raises the race chance over the
// baseline d.
void savebyattackreasons(int a, uint16_t& seen, int x) {
  if (!isarmy(a)) return;
  int g = NOGROUP;
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n])
    if (g == NOGROUP || groupsize[listvalue[n]] > groupsize[g]) g = listvalue[n];
  if (g == NOGROUP) return;
  const int reference = anchorpoint(first(a));
  x = std::min(x, 5120);
  uint16_t weak = weakneighbours(a);
  for (uint16_t n = weak; n != ENDLIST; n = listnext[n]) {
    const int k = listvalue[n];
    const int b = grouparmy[k];
    if (!isarmy(b)) continue;
    // The bonus counts the stones of the whole weak army.
    const int stones = size(b);
    if (weakstring(k)) {
      const int p = attackpoint[k];
      if (ispoint(p) && insertsorted(p, seen) == 1) addmovereason(SAVEBYATTACK, p, x, reference, 50 * stones);
      continue;
    }
    // The enemy's list is only run so that chosenscores holds its scores, and it is freed at once.
    // The read of chosenscores must come before our own fightmoves overwrites those arrays.
    uint16_t theirs = fightmoves(k, g);
    freelist(theirs);
    // When the enemy finds no move its first score is taken as 0.
    const int s0 = chosencount > 0 ? chosenscores[0] : 0;
    const int d = semeaichance(a, b, 0, s0);
    uint16_t ours = fightmoves(g, k);
    // The list is in chance order; pair each point with the score it was
    // chosen with.
    for (uint16_t m = ours; m != ENDLIST; m = listnext[m]) {
      const int p = fightpoint(listvalue[m]);
      if (!ispoint(p)) continue;
      int s = 0;
      for (int i = 0; i < chosencount; ++i)
        if (chosenpoints[i] == p) {
          s = chosenscores[i];
          break;
        }
      const int l = semeaichance(a, b, s, 0);
      // x is capped at 5120 and taken in sixteenths: x = 1600 with l - d = 30 gives 16 * (30 * 100
      // / 100) = 480.
      if (insertsorted(p, seen) == 1) addmovereason(SAVEBYATTACK, p, 16 * ((l - d) * (x / 16) / 100), reference, stones);
    }
    freelist(ours);
  }
  freelist(weak);
}

}  // namespace movechoice
