// Vital points of eye potentials: making and destroying one eye-potential
// record of an army, and the capturing and saving lists of its weak
// strings.
#include "engine/evaluate/eyepotentialpoints.h"

#include "engine/board/edgemarks.h"
#include "engine/board/geometry.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/linkpoints.h"

namespace movechoice {

namespace {

using namespace board;

// Kind 1 records keep a point in the bits read through LOW14; these two higher bits mark a record
// with no move on one side, and makeeyepoints or killeyepoints then return an empty list for it.
constexpr int NOMAKEFLAG = 0x4000;  // kind 1: no making move
constexpr int NOKILLFLAG = 0x8000;  // kind 1: no killing move
constexpr int NODEVALUE = 80;       // node value of the confirming reads

// The last slot, ARMIES - 1, is never accepted, and an army with no groups counts as unused, so
// armycolour and firstgroup can always read the head of armygroups.
bool validarmy(int a) { return a >= 0 && a < evaluate::ARMIES - 1 && evaluate::armygroups[a] != ENDLIST; }
bool validpoint(int p) { return p >= 0 && p < boardpoints; }
bool emptypoint(int p) { return validpoint(p) && pointgroup[p] == NOGROUP; }
// Record 0 is rejected along with everything from POTRECORDS up.
bool validrecord(int r) { return r > 0 && r < evaluate::POTRECORDS; }

// The colour of an army's stones; -1 for an army not in use.
int armycolour(int a) { return validarmy(a) ? groupcolor[listvalue[evaluate::armygroups[a]]] : -1; }

int firstgroup(int a) { return validarmy(a) ? listvalue[evaluate::armygroups[a]] : NOGROUP; }

// The line of p counted from the edge: 1 on the first line.
int lineof(int p) {
  const int x = pointx[p], y = pointy[p], s = boardsize;
  int d = x;
  if (y < d) d = y;
  if (s - 1 - x < d) d = s - 1 - x;
  if (s - 1 - y < d) d = s - 1 - y;
  return d + 1;
}

// Gives 2 in a corner, 3 on an edge and 4 elsewhere, so openpoint can also hold for edge and
// corner points.
int boardneighbours(int p) {
  int n = 0;
  forneighbours(p, [&](int) { ++n; });
  return n;
}

// An empty point all of whose neighbours are empty.
bool openpoint(int p) { return emptypoint(p) && emptynbrs[p] == boardneighbours(p); }

bool stoneof(int p, int colour) { return validpoint(p) && pointgroup[p] != NOGROUP && groupcolor[pointgroup[p]] == colour; }

// Appends an empty point not yet in the list.
void addpoint(int p, uint16_t& list) {
  // Stones and off-board points are dropped without notice; inlist keeps each point to one entry.
  if (emptypoint(p) && !inlist(p, list)) appendvalue(p, list);
}

// The owning colour of an edge-marked point, -1 when it has none.
int ownercolour(int p) {
  // An owner slot from GROUPSLOTS up is treated as having no owner.
  if (!validpoint(p) || edgeowner[p] == NOGROUP || edgeowner[p] >= GROUPSLOTS) return -1;
  return groupcolor[edgeowner[p]];
}

// The liberties of the string on p, or p when it is empty.
uint16_t pointorliberties(int p) {
  uint16_t out = ENDLIST;
  if (!validpoint(p)) return out;
  if (pointgroup[p] == NOGROUP) {
    appendvalue(p, out);
    return out;
  }
  copylist(grouplibs[pointgroup[p]], out);
  return out;
}

// Calls f for each neighbour army of army (through the enemy strings of its
// groups, each army once) whose first group is tactically weak.
template <typename F>
void forweakneighbours(int army, F&& f) {
  if (!validarmy(army)) return;
  uint16_t seen = ENDLIST;
  // Every enemy string of every group adds its army to the sorted seen list, so f is called in
  // that order; seen is freed before returning.
  for (uint16_t n = evaluate::armygroups[army]; n != ENDLIST; n = listnext[n])
    for (uint16_t e = enemygroups[listvalue[n]]; e != ENDLIST; e = listnext[e])
      insertsorted(grouparmy[listvalue[e]], seen);
  for (uint16_t n = seen; n != ENDLIST; n = listnext[n]) {
    const int b = listvalue[n];
    // Only the neighbour army's first group decides whether it counts as weak.
    if (validarmy(b) && tactstatus[firstgroup(b)] != 0) f(b);
  }
  freelist(seen);
}

// The one liberty of an army whose strings share a single liberty;
// NOSQUARE otherwise.
int onlyliberty(int army) {
  // Example: strings with liberties {a} and {a} give a; {a} and {a, b} give NOSQUARE. An army with
  // no liberties at all also gives NOSQUARE.
  int only = NOSQUARE;
  for (uint16_t n = evaluate::armygroups[army]; n != ENDLIST; n = listnext[n])
    for (uint16_t l = grouplibs[listvalue[n]]; l != ENDLIST; l = listnext[l]) {
      if (only == NOSQUARE) only = listvalue[l];
      else if (only != listvalue[l]) return NOSQUARE;
    }
  return only;
}

// attackpoint and defendpoint entries are checked with this, because they can hold NOSQUARE or
// PASS.
bool ispoint(int p) { return p != NOSQUARE && p != PASS && validpoint(p); }

}  // namespace

// Strings are taken largest first, and budget limits the trial reads across all of them. For each
// string, readlineattack's moves plus the empty vital points of the eye record on its anchor are
// read; a move is kept when tryread returns 1. The string's attack point goes to the front unread,
// and each string's moves are merged into list by interleavelist.
void armyattackmoves(int army, uint16_t& list, int budget) {
  if (!validarmy(army) || budget <= 0) return;
  uint16_t groups = ENDLIST;
  copylist(evaluate::armygroups[army], groups);
  const int level = tablelevel();
  int reads = 0, handled = 0;
  while (reads < budget && groups != ENDLIST) {
    int g = NOGROUP, best = -1;
    // The strict > keeps the first of equal sizes in list order; best starts at -1, so a group is
    // always chosen.
    for (uint16_t n = groups; n != ENDLIST; n = listnext[n])
      if (groupsize[listvalue[n]] > best) {
        best = groupsize[listvalue[n]];
        g = listvalue[n];
      }
    deletevalue(g, groups);
    // Skipped strings still leave groups but cost no reads.
    if (tactstatus[g] == 0 || groupfirst[g] < 0) continue;
    const int owner = groupcolor[g], attacker = 1 - owner;
    // After the trial move the owner answers. A string the attacker
    // captures outright is read with the owner allowed to take kos, as the
    // tactical stage read it; one captured only through a ko with the
    // attacker allowed to.
    const int kocolour = tactstatus[g] == 2 ? owner : attacker;
    const int attack = attackpoint[g];
    uint16_t candidates = readlineattack(g);
    const int eye = evaluate::pointeye[anchorpoint(g)];
    if (eye > 0 && eye < evaluate::EYERECORDS)
      for (uint16_t n = evaluate::eyevital[eye]; n != ENDLIST; n = listnext[n]) {
        // Vital entries can carry flags above the low bits; the mask leaves the point.
        const int v = listvalue[n] & LOW14;
        if (emptypoint(v) && !inlist(v, candidates)) appendvalue(v, candidates);
      }
    // Every copy of the attack point is removed, so it is never read; it is added back after the
    // reads.
    while (deletevalue(attack, candidates)) {
    }
    uint16_t moves = ENDLIST;
    for (uint16_t n = candidates; n != ENDLIST && reads < budget; n = listnext[n]) {
      const int p = listvalue[n];
      if (!ispoint(p) || !emptypoint(p) || p == attack || inlist(p, list)) continue;
      ++reads;
      if (tryread(p, attacker, anchorpoint(g), owner, kocolour, NODEVALUE, readbudget[level], readwidth[level],
                  NOGROUP) == 1)
        pushvalue(p, moves);
    }
    freelist(candidates);
    if (ispoint(attack) && emptypoint(attack)) pushvalue(attack, moves);
    // handled counts the strings already merged and is passed to interleavelist.
    interleavelist(moves, list, handled);
    freelist(moves);
    ++handled;
  }
  freelist(groups);
  list = removedups(list);
}

// Each threatened string gets at most attackreads[level] reads; a candidate is kept when the
// owner's trial move makes tryread return 0. The defence point goes to the front unread.
void armysavemoves(int army, uint16_t& list) {
  if (!validarmy(army)) return;
  const int level = tablelevel();
  const int limit = attackreads[level];
  for (uint16_t gn = evaluate::armygroups[army]; gn != ENDLIST; gn = listnext[gn]) {
    const int g = listvalue[gn];
    if (tactstatus[g] == 0 || groupfirst[g] < 0) continue;
    const int owner = groupcolor[g], opponent = 1 - owner;
    const int defence = defendpoint[g];
    uint16_t candidates = readlinedefend(g);
    while (deletevalue(defence, candidates)) {
    }
    int reads = 0;
    for (uint16_t n = candidates; n != ENDLIST && reads < limit; n = listnext[n]) {
      const int p = listvalue[n];
      if (!ispoint(p) || !emptypoint(p) || p == defence) continue;
      ++reads;
      if (tryread(p, owner, anchorpoint(g), opponent, owner, NODEVALUE, readbudget[level], readwidth[level],
                  NOGROUP) == 0)
        appendvalue(p, list);
    }
    // When list is still empty, including entries from the caller and from earlier strings, and
    // the string has no defence point, every empty candidate goes in unread.
    if (list == ENDLIST && !ispoint(defence)) {
      for (uint16_t n = candidates; n != ENDLIST; n = listnext[n])
        if (emptypoint(listvalue[n])) appendvalue(listvalue[n], list);
      freelist(candidates);
    } else {
      freelist(candidates);
      if (ispoint(defence) && emptypoint(defence)) pushvalue(defence, list);
    }
  }
  list = removedups(list);
}

uint16_t edgemakepoints(int army, int record) {
  uint16_t out = ENDLIST;
  if (!validrecord(record)) return out;
  const int p = evaluate::potwhat[record];
  const int colour = armycolour(army);
  if (!validpoint(p) || colour < 0) return out;
  if (emptypoint(p)) {
    const int line = lineof(p);
    // A one-point extension along the second or third line from a stone of
    // the army through p: the point beyond p.
    if (line == 2 || line == 3) {
      const bool alongx = pointy[p] == line - 1 || pointy[p] == boardsize - line;
      const int dx = alongx ? 1 : 0, dy = alongx ? 0 : 1;
      for (int sign : {1, -1}) {
        const int back = steppoint(p, -sign * dx, -sign * dy);
        const int ahead = steppoint(p, sign * dx, sign * dy);
        if (stoneof(back, colour) && emptypoint(ahead) && lineof(ahead) == line &&
            (edgemark[ahead] == 3 || edgemark[ahead] == 4))
          addpoint(ahead, out);
      }
    }
    // Open points next to p nearer the edge.
    forneighbours(p, [&](int q) {
      if (lineof(q) < line && openpoint(q)) addpoint(q, out);
    });
    // p itself is added last, after the extension point and the lower open points.
    addpoint(p, out);
  } else {
    // When p holds a stone, its empty neighbours are offered instead.
    forneighbours(p, [&](int q) { addpoint(q, out); });
  }
  return out;
}

uint16_t edgekillpoints(int army, int p) {
  (void)army;
  uint16_t out = ENDLIST;
  if (!validpoint(p)) return out;
  const int line = lineof(p);
  // On a disputed empty point, p comes first; from the third line up, every empty neighbour nearer
  // the edge is added, open or not.
  if (emptypoint(p) && edgemark[p] == MARKDISPUTED) {
    addpoint(p, out);
    if (line >= 3)
      forneighbours(p, [&](int q) {
        if (lineof(q) < line) addpoint(q, out);
      });
    return out;
  }
  if (emptypoint(p)) {
    int found = NOSQUARE;
    forneighbours(p, [&](int q) {
      if (found != NOSQUARE || !emptypoint(q)) return;
      const int ql = lineof(q);
      if (ql <= line || ql > 4) return;
      if (edgemark[q] != 3 && edgemark[q] != 4) return;
      if (emptynbrs[q] < 3) return;
      if (ownercolour(q) != ownercolour(p)) return;
      found = q;
    });
    if (found != NOSQUARE) {
      addpoint(found, out);
      const int fl = lineof(found);
      forneighbours(found, [&](int q) {
        if (lineof(q) < fl && openpoint(q)) addpoint(q, out);
      });
      return out;
    }
  }
  // This is the fallback: every empty neighbour of p.
  forneighbours(p, [&](int q) { addpoint(q, out); });
  return out;
}

// Works only for edge marks 4, 5 and 7, and gives nothing at a mark of 7 beside a tactically weak
// string of the army.
uint16_t eyespacepoints(int army, int p, int kill) {
  uint16_t out = ENDLIST;
  const int colour = armycolour(army);
  if (!emptypoint(p) || colour < 0) return out;
  const int mark = edgemark[p];
  if (mark != 4 && mark != 5 && mark != 7) return out;
  const int other = 1 - colour;
  if (mark == 7) {
    bool weak = false;
    forneighbours(p, [&](int q) {
      if (stoneof(q, colour) && tactstatus[pointgroup[q]] != 0) weak = true;
    });
    if (weak) return out;
  }
  const int line = lineof(p);
  const int s = boardsize;
  // Distance from the nearer end of p's line toward a corner.
  auto cornerdistance = [&](int q) {
    const bool alongx = pointy[p] == line - 1 || pointy[p] == s - line;
    const int c = alongx ? pointx[q] : pointy[q];
    return c < s - 1 - c ? c : s - 1 - c;
  };
  bool touchesother = false;
  forneighbours(p, [&](int q) {
    // touchesother is set before the empty test, so stones of either colour on neighbours count
    // too.
    if (colornbrs[q * 2 + other] > 0 || stoneof(q, other)) touchesother = true;
    if (!emptypoint(q)) return;
    const int ql = lineof(q);
    bool take = false;
    // A neighbour on the same line counts only when it lies nearer the corner than p and its edge
    // mark is above 3.
    if (ql == line && cornerdistance(q) < cornerdistance(p) && edgemark[q] > 3) take = true;
    if (line == 1 && ql == 1 && colornbrs[q * 2 + other] > 0 &&
        (kill || colornbrs[q * 2 + colour] > 0 || emptynbrs[q] > 1))
      take = true;
    if (edgemark[q] == 2) take = true;
    if (ql < line) take = true;
    if (take) addpoint(q, out);
  });
  // Only a kill adds p itself, and only at mark 7 next to the other colour.
  if (kill && mark == 7 && touchesother) addpoint(p, out);
  return out;
}

// Dispatches on the record's kind. For kinds 2 and 3, what names an army to capture: from table
// level 4 up its strings are read, and below that the shared liberty or the first group's attack
// point is taken unread. For kind 6, every weak neighbour army of what is attacked.
uint16_t makeeyepoints(int army, int record) {
  uint16_t out = ENDLIST;
  if (!validrecord(record) || !validarmy(army)) return out;
  const int kind = evaluate::potkind[record];
  const int what = evaluate::potwhat[record];
  switch (kind) {
    case 0:
      out = edgemakepoints(army, record);
      break;
    case 1:
      if (what & NOMAKEFLAG) break;
      out = pointorliberties(what & LOW14);
      break;
    case 2:
    case 3: {
      if (!validarmy(what)) break;
      const int level = tablelevel();
      if (level >= 4) {
        armyattackmoves(what, out, attackreads[level]);
      } else if (onlyliberty(what) != NOSQUARE) {
        addpoint(onlyliberty(what), out);
      } else {
        const int a = attackpoint[firstgroup(what)];
        if (ispoint(a)) addpoint(a, out);
      }
      break;
    }
    case 4:
      if (what >= 0 && what < evaluate::LINKS) out = linkmakepoints(army, what);
      break;
    case 5:
      out = eyespacepoints(army, what, 0);
      break;
    case 6:
      forweakneighbours(what, [&](int b) { armyattackmoves(b, out, attackreads[tablelevel()]); });
      break;
    default:
      break;
  }
  return removedups(out);
}

// Mirrors makeeyepoints: armies named by kinds 2, 3 and 6 are defended instead of attacked, and
// links are broken instead of made.
uint16_t killeyepoints(int army, int record) {
  uint16_t out = ENDLIST;
  if (!validrecord(record) || !validarmy(army)) return out;
  const int kind = evaluate::potkind[record];
  const int what = evaluate::potwhat[record];
  switch (kind) {
    case 0:
      out = edgekillpoints(army, what);
      break;
    case 1:
      if (what & NOKILLFLAG) break;
      out = pointorliberties(what & LOW14);
      break;
    case 2:
    case 3:
      armysavemoves(what, out);
      break;
    case 4:
      if (what >= 0 && what < evaluate::LINKS) out = linkbreakpoints(army, what);
      break;
    case 5:
      out = eyespacepoints(army, what, 1);
      break;
    case 6:
      forweakneighbours(what, [&](int b) { armysavemoves(b, out); });
      break;
    default:
      break;
  }
  return removedups(out);
}

}  // namespace movechoice
