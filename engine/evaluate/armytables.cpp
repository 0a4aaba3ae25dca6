/*
 * Holds the evaluator's global tables for armies, links between groups, eye records and per-point
 * influence, and sets them up for a new game. Most entries are heads of lists in the board's list
 * pool, with ENDLIST for an empty list. Numbers for armies, links and eye records are handed out
 * from free lists that are built here. newgametables registers this code's snapshot parts and key
 * readers, fills the free lists, clears the per-army, per-point and per-link entries and the pot
 * records, and ends with newevaluationtables; neweyerecords resets only the eye records.
 * joinarmies moves one army's groups into another and releases the emptied number.
 */
#include "engine/board/listpool.h"
#include "engine/evaluate/takeback.h"
#include "engine/board/verify.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using board::ENDLIST;
using board::NOSQUARE;

// Free list of army numbers; newgametables fills it with 0 to ARMIES - 2.
uint16_t armyfree = ENDLIST;
uint16_t armygroups[ARMIES];
uint16_t armydeadgroups[ARMIES];
uint16_t armylibs[ARMIES];
uint16_t armynbrs[ARMIES];
uint16_t armyeyes[ARMIES];
uint16_t armyvitals[ARMIES];
uint16_t armypotentials[ARMIES];
uint16_t armyrunpoints[ARMIES][RUNCLASSES];
int16_t armystones[ARMIES];
int16_t armylibcount[ARMIES];
uint16_t bestmakemove[ARMIES], secondmove[ARMIES], killmove[ARMIES], secondkill[ARMIES], aftermove[ARMIES];
int eyespace[ARMIES], eyespacenow[ARMIES], eyeholdsum[ARMIES], runvalue[ARMIES], weakcount[ARMIES];
int makevalue[ARMIES], secondvalue[ARMIES], aftervalue[ARMIES], restvalue[ARMIES], capturevalue[ARMIES];
int kovalue[ARMIES], eyemovecount[ARMIES], lifepotential[ARMIES], fighteyes[ARMIES], fighteyesfirst[ARMIES];

uint16_t linkfree = ENDLIST;
uint16_t linkchanged = ENDLIST;
uint16_t liblinks[POINTTABLE];
uint16_t apointlinks[POINTTABLE], bpointlinks[POINTTABLE], cpointlinks[POINTTABLE], dpointlinks[POINTTABLE];
uint16_t raystone[POINTTABLE][4];
uint8_t raystep[POINTTABLE][4];
uint16_t linkfirst[LINKS], linksecond[LINKS], linkgroup[LINKS];
uint16_t linkpointcount[LINKS][5];
uint16_t linkpoints[LINKS][5];
uint8_t linkstate[LINKS];
uint8_t linktype[LINKS];

uint16_t eyefree = ENDLIST;
uint16_t eyeactive = ENDLIST;
// The eye record of each point; 0 stands for none, since the free list of records starts at 1.
uint16_t pointeye[POINTTABLE];
uint16_t vitaleyes[POINTTABLE];
uint8_t eyetype[EYERECORDS];
uint16_t eyepoints[EYERECORDS];
uint16_t eyevital[EYERECORDS];
int eyesure[EYERECORDS], eyehold[EYERECORDS], eyeko[EYERECORDS], eyemax[EYERECORDS], eyemin[EYERECORDS];

// Two entries per point, at p * 2 and p * 2 + 1.
int influence[POINTTABLE * 2];

uint16_t changeditems = ENDLIST;

namespace {

// A free list of the numbers first..last, first at the front.
void numberlist(uint16_t& list, int first, int last) {
  list = ENDLIST;
  // Pushing from last down to first leaves first at the front: first 1 and last 3 push 3, then 2,
  // then 1.
  for (int i = last; i >= first; --i) board::pushvalue(i, list);
}

void addset(std::vector<int64_t>& out, uint16_t head) {
  board::TableSnapshot::addset(out, head);
}

// The armies in use with their groups, dead groups and stones, and the free
// army, link and eye-record numbers as sets (their order carries no meaning).
void snapshotarmies(board::TableSnapshot& s) {
  std::vector<int64_t> free;
  // All three free lists go into one set, so the snapshot compares them together rather than list
  // by list.
  addset(free, armyfree);
  addset(free, linkfree);
  addset(free, eyefree);
  s.add("freenumbers", std::move(free));
  std::vector<int64_t> armies;
  std::vector<bool> isfree(ARMIES, false);
  for (uint16_t n = armyfree; n != ENDLIST; n = board::listnext[n])
    if (board::listvalue[n] < ARMIES) isfree[board::listvalue[n]] = true;
  // Each army number below NOARMY that is not free adds its number, its stone count and its two
  // group lists.
  for (int a = 0; a < board::NOARMY; ++a) {
    if (isfree[a]) continue;
    armies.push_back(a);
    armies.push_back(armystones[a]);
    board::TableSnapshot::addlist(armies, armygroups[a]);
    board::TableSnapshot::addlist(armies, armydeadgroups[a]);
  }
  s.add("armies", std::move(armies));
  // The working lists add only to the node count; their contents are not compared.
  s.worknodes += board::listlength(linkchanged) + board::listlength(eyeactive) + board::listlength(changeditems) +
                 board::listlength(splitgroups);
}

// Reading items and group links by what they join, not by their numbers.
int64_t readitemkey(int item) {
  // An eye record by its first point: a point belongs to one record, and
  // the numbers follow the order in which records were handed out.
  if (item >= 4000 && item < 4000 + EYERECORDS && eyepoints[item - 4000] != ENDLIST)
    return 20000000LL + board::listvalue[eyepoints[item - 4000]];
  // Any other item outside the link range is its own key.
  if (item < 2000 || item >= 2000 + LINKS) return item;
  const int a = linkfirst[item - 2000], b = linksecond[item - 2000];
  // The smaller group comes first, so a link reads the same whichever way round it was made:
  // groups 7 and 3 both give 10000000 + 3 * GROUPSLOTS + 7.
  return 10000000LL + (a < b ? int64_t(a) * GROUPSLOTS + b : int64_t(b) * GROUPSLOTS + a);
}

// If g is not linkfirst, linkfirst is returned; -2 marks a number past the link table.
int64_t linkpartner(int l, int g) { return l < LINKS ? (linkfirst[l] == g ? linksecond[l] : linkfirst[l]) : -2; }

}  // namespace

void neweyerecords() {
  // Record 0 is not put on the free list, which is why the eye code in this document rejects r <=
  // 0.
  numberlist(eyefree, 1, EYERECORDS - 1);
  for (int r = 0; r < EYERECORDS; ++r) {
    eyetype[r] = 0;
    eyepoints[r] = eyevital[r] = ENDLIST;
    eyesure[r] = eyehold[r] = eyeko[r] = eyemax[r] = eyemin[r] = 0;
  }
  for (int p = 0; p < POINTTABLE; ++p) {
    pointeye[p] = 0;
    vitaleyes[p] = ENDLIST;
  }
}

void newgametables() {
  board::addsnapshotpart(&snapshotarmies);
  board::addsnapshotpart(&snapshotlinks);
  board::addsnapshotpart(&snapshoteyes);
  board::addsnapshotpart(&snapshotarmyfigures);
  // The two key readers let snapshots name items and links by what they join, not by their
  // numbers.
  board::setsnapshotnames({&readitemkey, &linkpartner});
  numberlist(linkfree, 0, LINKS - 1);
  // Army ARMIES - 1 is left out of the free list, though its entries are cleared below like the
  // rest.
  numberlist(armyfree, 0, ARMIES - 2);
  for (int a = 0; a < ARMIES; ++a) {
    armygroups[a] = armydeadgroups[a] = armylibs[a] = armynbrs[a] = armyeyes[a] = armyvitals[a] = armypotentials[a] = ENDLIST;
    for (uint16_t& list : armyrunpoints[a]) list = ENDLIST;
    bestmakemove[a] = secondmove[a] = killmove[a] = secondkill[a] = aftermove[a] = NOSQUARE;
    armystones[a] = armylibcount[a] = 0;
    eyespace[a] = eyespacenow[a] = eyeholdsum[a] = runvalue[a] = weakcount[a] = 0;
    makevalue[a] = secondvalue[a] = aftervalue[a] = restvalue[a] = capturevalue[a] = 0;
    kovalue[a] = eyemovecount[a] = lifepotential[a] = fighteyes[a] = fighteyesfirst[a] = 0;
  }
  eyeactive = ENDLIST;
  changeditems = ENDLIST;
  linkchanged = ENDLIST;
  territorytotal = 0;
  for (int p = 0; p < POINTTABLE; ++p) {
    liblinks[p] = apointlinks[p] = bpointlinks[p] = cpointlinks[p] = dpointlinks[p] = ENDLIST;
    for (int d = 0; d < 4; ++d) {
      raystone[p][d] = NOSQUARE;
      raystep[p][d] = 0;
    }
    influence[p * 2] = influence[p * 2 + 1] = 0;
    pointterritory[p] = 0;
  }
  for (int l = 0; l < LINKS; ++l) {
    linkfirst[l] = linksecond[l] = linkgroup[l] = board::NOGROUP;
    for (int k = 0; k < 5; ++k) {
      linkpointcount[l][k] = 0;
      linkpoints[l][k] = ENDLIST;
    }
    linkstate[l] = linktype[l] = 0;
  }
  // Pot record 0 holds POTSENTINEL, and potcount starts at 1 past it.
  potcount = 1;
  for (int r = 0; r < POTRECORDS; ++r) {
    potwhat[r] = 0;
    potfirst[r] = potsecond[r] = 0;
    potkind[r] = static_cast<uint8_t>(r == 0 ? POTSENTINEL : 0);
  }
  for (int& v : stringinfluence) v = 0;
  newevaluationtables();
}

void joinarmies(int from, int into) {
  // Equal or out-of-range numbers make the call do nothing.
  if (from == into || from < 0 || into < 0 || from >= board::NOARMY || into >= board::NOARMY) return;
  // Owners are rewritten by walking from's lists before those lists are merged into into's.
  for (uint16_t n = armygroups[from]; n != ENDLIST; n = board::listnext[n]) board::grouparmy[board::listvalue[n]] = static_cast<uint16_t>(into);
  for (uint16_t n = armydeadgroups[from]; n != ENDLIST; n = board::listnext[n]) board::deadowner[board::listvalue[n]] = static_cast<uint16_t>(into);
  board::mergelist(armygroups[from], armygroups[into]);
  board::mergelist(armydeadgroups[from], armydeadgroups[into]);
  armystones[into] = static_cast<int16_t>(armystones[into] + armystones[from]);
  // from is released only after its groups, dead groups and stones have been moved.
  board::releasearmy(from);
}

}  // namespace evaluate
