// The move reason store: adding reasons, clearing a layer, the per-point
// questions.
#include "engine/movechoice/reasons.h"

#include <algorithm>

#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/knowledge.h"
#include "engine/knowledge/patternmatch.h"
#include "engine/movechoice/movechoice.h"
#include "engine/movechoice/strategy.h"

namespace movechoice {

using namespace board;

// Record slots are taken in order from 0; reasoncount is the next free one, and only layer 0 takes
// slots.
reasonrecord reasonrecords[REASONRECORDS];
int reasoncount = 0;
uint16_t reasonheads[POINTTABLE];
int reasontotals[REASONLAYERS][POINTTABLE];
int reasonlayer = 0;
int bestpatternvalue[POINTTABLE];
int armyreasonmax[POINTTABLE];
reasonsnap reasonsnapshot[POINTTABLE];

namespace {

// Saturates rather than wraps: 40000 is stored as 32767 and -40000 as -32768, while reasontotals
// keeps the full int.
int16_t clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// The army of the stone on point p, or NOARMY.
int stonearmy(int p) {
  // An off-board point, or one whose group number is at or above NOGROUP, answers NOARMY.
  if (p < 0 || p >= boardpoints) return NOARMY;
  const int g = pointgroup[p];
  return g < NOGROUP ? grouparmy[g] : NOARMY;
}

// Raises armyreasonmax on every stone of the army.
void raisearmymax(int army, int value) {
  // An out-of-range army changes nothing; a point's value only grows until clearreasons of layer 0
  // sets it back to 0.
  if (army < 0 || army >= NOARMY) return;
  for (uint16_t n = evaluate::armygroups[army]; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    if (g >= NOGROUP) continue;
    forstones(g, [&](int t) {
      if (t >= 0 && t < boardpoints && value > armyreasonmax[t]) armyreasonmax[t] = value;
    });
  }
}

}  // namespace

int addmovereason(int kind, int point, int value, int reference, int bonus) {
  const reasonkind* row = kindrow(kind);
  if (row == nullptr) return -1;
  // A reason at the ko point is refused before any total changes.
  if (point < 0 || point >= boardpoints || point == kopoint) return -1;
  if (reasonlayer < 0 || reasonlayer >= REASONLAYERS) return -1;
  // For example base 10, candidate 5, value 20 and bonus 3 give a total of 38.
  int total = row->base + row->candidate + value + bonus;
  if (row->flags & REASONPATTERN) {
    // The first pattern reason at a point always counts, so that a
    // pattern's veto (a negative total) is not lost; a larger one replaces
    // it later.
    if (bestpatternvalue[point] == NOPATTERNVALUE || total > bestpatternvalue[point]) {
      // An earlier best is taken back before the new one goes in: a best of 30 followed by 50
      // subtracts 30 and adds 50, so the patterns contribute 50 to the point.
      if (bestpatternvalue[point] != NOPATTERNVALUE) reasontotals[reasonlayer][point] -= bestpatternvalue[point];
      bestpatternvalue[point] = total;
    } else {
      // A smaller or equal pattern total adds nothing, and its record keeps total 0.
      total = 0;
    }
  }
  reasontotals[reasonlayer][point] += total;
  // The point's total is already updated here, so lookahead layers and a full store still count
  // every accepted reason.
  if (reasonlayer > 0 || reasoncount >= REASONRECORDS) return -1;
  const int n = reasoncount;
  reasonrecord& r = reasonrecords[n];
  // Value-initialising leaves the pattern fields 0 for kinds that set none of them.
  r = reasonrecord{};
  r.kind = static_cast<uint8_t>(kind);
  r.value = clamp16(value);
  r.held = 0;
  if (row->flags & REASONARMY) {
    const int army = stonearmy(reference);
    const int first = evaluate::firstgroup(army);
    // The reference becomes the anchor point of the army's first group, and with no first group
    // the given point stays; the army maximum is raised with the proposer's value, not the total.
    if (first != NOGROUP) reference = anchorpoint(first);
    raisearmymax(stonearmy(reference), value);
  }
  r.reference = static_cast<uint16_t>(reference);
  if ((row->flags & REASONPATTERN) && reference > 0 && reference < knowledge::MATCHRECORDS) {
    r.pattern = knowledge::matchpattern[reference];
    r.anchor = knowledge::matchanchor[reference];
    r.orientation = knowledge::matchorient[reference];
    r.swapped = knowledge::matchreversed[reference];
    r.firstmove = knowledge::matchcursor[reference];
  }
  r.total = clamp16(total);
  // A pool with no node left keeps the total but not the record.
  if (pushvalue(n, reasonheads[point]) == LISTFULL) return -1;
  // On a full pool the return above leaves reasoncount unchanged, so the next reason reuses this
  // slot.
  ++reasoncount;
  return n;
}

void clearreasons(int layer, int score) {
  if (layer < 0 || layer >= REASONLAYERS) return;
  // A layer above 0 resets only its own totals and the shared pattern bests; layer 0's records,
  // lists and snapshot stay for the reports.
  reasonlayer = layer;
  setarmyvalues(score);
  for (knowledge::cornerstate& corner : knowledge::corners) corner.flaga = corner.flagb = 0;
  for (int p = 0; p < boardpoints; ++p) {
    bestpatternvalue[p] = NOPATTERNVALUE;
    reasontotals[layer][p] = 0;
  }
  if (layer > 0) return;
  reasoncount = 0;
  for (int p = 0; p < boardpoints; ++p) {
    freelist(reasonheads[p]);
    searchedvalues[p] = 32767;
    armyreasonmax[p] = 0;
    reasonsnap& s = reasonsnapshot[p];
    s = reasonsnap{0, 0, 0, 0, static_cast<uint16_t>(NOARMY), 0};
    const int g = pointgroup[p];
    if (g < NOGROUP) {
      s.status = groupstatus[g] & STATUSMASK;
      s.value = groupvalue[g];
      s.tactics = tactstatus[g];
      s.army = grouparmy[g];
      if (s.army < NOARMY) s.escape = evaluate::runvalue[s.army];
    }
  }
}

int hasreason(int point, int kind) {
  // Checks against POINTTABLE, not boardpoints, and skips list values that are not record numbers.
  if (point < 0 || point >= POINTTABLE) return 0;
  for (uint16_t n = reasonheads[point]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (r < REASONRECORDS && reasonrecords[r].kind == kind) return 1;
  }
  return 0;
}

void newreasontables() {
  for (int p = 0; p < POINTTABLE; ++p) {
    // Heads are set to ENDLIST without freeing, unlike clearreasons.
    reasonheads[p] = ENDLIST;
    bestpatternvalue[p] = NOPATTERNVALUE;
    armyreasonmax[p] = 0;
    reasonsnapshot[p] = reasonsnap{0, 0, 0, 0, static_cast<uint16_t>(NOARMY), 0};
    for (auto& layer : reasontotals) layer[p] = 0;
  }
  reasoncount = 0;
  reasonlayer = 0;
}

}  // namespace movechoice
