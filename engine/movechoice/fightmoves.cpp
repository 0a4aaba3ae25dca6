// Fight move values: folding repeated points of a fight move list and the
// failure formulas the kill and life move lists use.
#include "engine/movechoice/fightmoves.h"

#include <algorithm>
#include <array>

#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"

namespace movechoice {

using namespace board;

// Read through chanceat, or directly by classkillfailure, and every index is first clamped into
// 0..40. killfailure and classkillfailure add the entry to a failure, while lifefailure and
// classlifefailure subtract it from 50.
const int lifechancetable[LIFECHANCES] = {
    0,  1,  1,  1,  2,  2,  2,  2,  4,  8,  13, 16, 20, 24, 30, 35, 46, 46, 47, 47, 48,
    48, 48, 48, 49, 49, 49, 49, 49, 49, 49, 49, 50, 50, 50, 50, 50, 50, 50, 50, 50};
// Every index is clamped to 0..24 before the lookup, except an entry of classescape, which is
// already inside that range.
const int escapeeyes[25] = {0, 1, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 15, 15, 16, 18, 20, 22, 24, 26, 28, 30, 32};
// Indexed by a liberty class clamped to 0..13. Its entries are in turn used as indexes into
// escapeeyes.
const int classescape[14] = {12, 11, 9, 7, 5, 4, 4, 2, 2, 2, 2, 2, 1, 0};
const int potentialeyes[41] = {0,  2,  2,  4,  8,  8,  12, 16, 16, 16, 20, 20, 20, 20, 20, 20, 24, 24, 24, 26, 26,
                               26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26};

namespace {

// Selects which failure fold keeps for a repeated point. Each public merge function passes one of
// the three.
enum class foldway { worst, best, chance };

// Per point (0..511, the nine point bits) how often it occurs and the
// failures of its first, second and last occurrence. The list is sorted,
// so the first occurrence carries the lowest failure and the last the
// highest.
struct pointfold {
  // Counting stops at 254 so that 255 stays free as the mark the unlink pass sets once a point's
  // folded entry is queued.
  uint8_t count;
  // A byte is enough, since fightfailure yields only six bits.
  uint8_t first, second, last;
};

// Works in two passes. The first gathers each point's count and failures with no change to the
// list. The second unlinks every occurrence of a repeated point, builds the folded entries in a
// side list, and copies them back in sorted position.
uint16_t fold(uint16_t& list, foldway way) {
  // Indexed by fightpoint, which masks to nine bits, so every value of a list entry has a slot.
  // The array is zeroed on each call.
  std::array<pointfold, FIGHTPOINTMASK + 1> seen{};
  bool repeated = false;
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    pointfold& s = seen[fightpoint(listvalue[n])];
    const int f = fightfailure(listvalue[n]);
    if (s.count == 0) s.first = static_cast<uint8_t>(f);
    if (s.count == 1) s.second = static_cast<uint8_t>(f);
    s.last = static_cast<uint8_t>(f);
    if (s.count < 254) ++s.count;
    if (s.count > 1) repeated = true;
  }
  // With no point repeated, no node is moved or freed.
  if (!repeated) return list;
  // Unlink every occurrence of a repeated point, then put its folded
  // entry (or entries) back in sorted position.
  uint16_t folded = ENDLIST;
  // Walks a pointer to the current link, so unlinking the head also updates the caller's list
  // through the reference.
  for (uint16_t* link = &list; *link != ENDLIST;) {
    const uint16_t node = *link;
    const int p = fightpoint(listvalue[node]);
    if (seen[p].count > 1) {
      *link = listnext[node];
      // Every occurrence's node goes back to the pool, including the first one; the folded value
      // replaces them all.
      givenode(node);
      if (seen[p].count == 255) continue;
      seen[p].count = 255;  // this point's folded values are queued once
      const pointfold& s = seen[p];
      switch (way) {
        case foldway::worst: insertsorted(makefightmove(p, s.last), folded); break;
        case foldway::best: insertsorted(makefightmove(p, s.first), folded); break;
        case foldway::chance:
          // A second failure of 50 keeps the first two occurrences as separate entries, so this
          // point stays repeated in the result.
          if (s.second >= MAXFAILURE) {
            insertsorted(makefightmove(p, s.first), folded);
            insertsorted(makefightmove(p, s.second), folded);
          } else {
            // Rounds up: failures 12 and 20 give (240 + 49) / 50 = 5.
            insertsorted(makefightmove(p, (s.first * s.second + 49) / 50), folded);
          }
          break;
      }
      continue;
    }
    link = &listnext[node];
  }
  // Values are copied back with insertsorted and the side list is freed, so the result holds fresh
  // nodes for the folded points.
  for (uint16_t n = folded; n != ENDLIST; n = listnext[n]) insertsorted(listvalue[n], list);
  freelist(folded);
  return list;
}

// Gives colour 0 for an army with no first group, so classkillfailure then reads colour 1's
// influence.
int armycolour(int army) {
  const int g = evaluate::firstgroup(army);
  return g == NOGROUP ? 0 : groupcolor[g];
}

// An army out of range reads as 0 in each of these three accessors.
int escapeof(int army) { return army >= 0 && army < NOARMY ? evaluate::runvalue[army] : 0; }
int eyetotalof(int army) { return army >= 0 && army < NOARMY ? evaluate::eyespace[army] : 0; }
int lifevalueof(int army) { return army >= 0 && army < NOARMY ? evaluate::makevalue[army] : 0; }
int chanceat(int strength) { return lifechancetable[std::clamp(strength, 0, LIFECHANCES - 1)]; }

}  // namespace

uint16_t mergeworst(uint16_t& list) { return fold(list, foldway::worst); }
uint16_t mergebest(uint16_t& list) { return fold(list, foldway::best); }
uint16_t mergechance(uint16_t& list) { return fold(list, foldway::chance); }

// The sorted place is found before a node is taken, so a full pool leaves the list untouched.
void addfightmove(uint16_t& list, int point, int failure) {
  const uint16_t v = makefightmove(point, failure);
  uint16_t* link = &list;
  while (*link != ENDLIST && listvalue[*link] <= v) link = &listnext[*link];
  const uint16_t node = takenode();
  if (node == ENDLIST) return;
  listvalue[node] = v;
  listnext[node] = *link;
  *link = node;
}

// Relinks the existing nodes one by one with no allocation. from is advanced before each node is
// relinked, so it ends as ENDLIST.
void movefightmoves(uint16_t& from, uint16_t& list) {
  while (from != ENDLIST) {
    const uint16_t node = from;
    from = listnext[node];
    uint16_t* link = &list;
    while (*link != ENDLIST && listvalue[*link] <= listvalue[node]) link = &listnext[*link];
    listnext[node] = *link;
    *link = node;
  }
}

int killfailure(int total, int v, int k) {
  int f = chanceat(total - v) + k;
  f = std::min(f, 50 - v / 4);
  f = std::min(f, 49);
  // For v from 1 to 3, the cap 50 - v/4 is still 50. This line keeps every move that spoils some
  // eye value at 48 or less, so only v = 0 can reach 49.
  if (f == 49 && v > 0) f = 48;
  return std::max(f, 0);
}

// Failure 20 leaves a success share of 30. At the ko point that gives 50 - 30/3 = 40; elsewhere it
// gives 50 - 15 = 35.
int kosoftened(int failure, bool atkopoint) {
  return atkopoint ? 50 - (50 - failure) / 3 : 50 - (50 - failure) / 2;
}

// e is the army's strength with v added. x replaces v with w. The chances at both strengths, each
// capped at 40, are averaged and c is subtracted. The result is turned back into a failure in
// 0..50.
int lifefailure(int army, int v, int w, int c) {
  int e = escapeeyes[std::clamp(escapeof(army), 0, 24)] + eyetotalof(army) + v;
  if (v == 0 && e > 4) e -= 4;
  const int x = e - v + w;
  const int s = (chanceat(std::min(x, 40)) + chanceat(std::min(e, 40))) / 2 - c;
  return 50 - std::clamp(s, 0, 50);
}

// The influence shift applies only while the clamped strength j is below 16 and the point is on
// the board. Division truncates toward zero: influence 260 adds 4, 170 subtracts 2, and 190 adds
// nothing. The result stays in 0..49.
int classkillfailure(int army, int total, int i, int k, int point) {
  const int cls = std::clamp(i, 0, 13);
  const int j = std::clamp(total - escapeeyes[classescape[cls]], 0, 40);
  int f = lifechancetable[j] + k;
  if (j < 16 && point >= 0 && point < boardpoints) {
    const int influence = evaluate::influence[point * 2 + (1 - armycolour(army))];
    f += (influence - 200) / 15;
  }
  return std::clamp(f, 0, 49);
}

// The class worth is added to the escape value before the lookup, and it also adds up to the
// army's life value. s is floored at 0, so the failure stays in 0..50.
int classlifefailure(int army, int i, int k) {
  const int cls = std::clamp(i, 0, 13);
  const int worth = classescape[cls];
  const int v = escapeeyes[std::clamp(escapeof(army) + worth, 0, 24)] + std::min(worth, lifevalueof(army)) + eyetotalof(army);
  const int s = std::max(chanceat(std::min(v, 40)) - k, 0);
  return 50 - s;
}

}  // namespace movechoice
