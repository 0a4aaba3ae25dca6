// The re-check of move reasons after a trial move of the lookahead: which
// reasons still hold, what the move is worth by them, and the follow-up
// reasons a root move creates.
//
// Everything here compares the position after the move with the snapshot
// that the last clear of layer 0 took (reasons.h): the status code, status
// value, tactical status and army escape of the group on each point.
#include <algorithm>
#include <vector>

#include "engine/board/edgemarks.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/candidatework.h"
#include "engine/movechoice/searchcache.h"
#include "engine/movechoice/searchtree.h"
#include "engine/movechoice/strategy.h"

namespace movechoice {

using namespace board;

namespace {

// Scratch entries of one scored point: more reasons than this at a point
// do not count.
constexpr int SCOREENTRIES = 99;

const reasonkind& rowof(int kind) { return reasonkinds[kind < 0 || kind >= REASONKINDS ? 0 : kind]; }

// Follow-up weight of an enemy army by its first group's status code.
int statusfactor(int code) {
  if (code == 17) return 30;
  if (code == 18) return 40;
  if (code >= 19 && code <= 22) return 50;
  if (code == 24) return 90;
  if (code == 25) return 95;
  return 0;
}

int escapeof(int g) {
  const int a = armyof(g);
  return a < NOARMY ? evaluate::runvalue[a] : 0;
}

// Calls f(record number) for the records at a point, newest first. The
// list is read as it stands: records added meanwhile are not seen.
template <typename F>
void forrecords(int p, F&& f) {
  if (!onpoint(p)) return;
  for (uint16_t n = reasonheads[p]; n != ENDLIST; n = listnext[n])
    if (listvalue[n] < REASONRECORDS) f(static_cast<int>(listvalue[n]));
}

bool haspattern(int p) {
  bool found = false;
  forrecords(p, [&](int r) { found = found || (rowof(reasonrecords[r].kind).flags & REASONPATTERN); });
  return found;
}

// The army now on the reference point of a record, NOARMY for none.
int namedarmy(const reasonrecord& r) { return armyof(groupon(r.reference)); }

void addheld(int kind, int point, int value, int reference) {
  const int n = addmovereason(kind, point, value, reference, 0);
  if (n >= 0) reasonrecords[n].held = 1;
}

}  // namespace

int reasonholds(int kind, int point, int colour, int reference) {
  if (kind < 0 || kind >= REASONKINDS) return 0;
  const reasonkind& row = reasonkinds[kind];
  if (row.flags & REASONPATTERN) return 0;
  const int g = groupon(point);
  if (!(row.flags & REASONDEFENDS) && row.threshold != 25) {
    if (g == NOGROUP || groupcolor[g] != colour) return 0;
    if (threatened(g) && statusof(g) > 10) return 0;
    if (statusof(g) > row.threshold) return 0;
  }
  const int r = groupon(reference);
  const bool named = r != NOGROUP;
  const reasonsnap& snap = reasonsnapshot[named ? reference : NOSQUARE];
  if ((row.flags & REASONATTACKS) && named && g != NOGROUP && groupcolor[g] == colour) {
    if (followedsearchresult(r, 0) >= RESULTKO) return 1;
    const int now = statusof(r);
    if (snap.status > now) return 0;
    if (snap.status == now) {
      if (now <= 7) return 0;
      // The status value is the owner's: a drop of more than 20 under the
      // same code means the attack weakened R, and the reason stands;
      // otherwise R's escape must have dropped.
      const bool weakened = groupvalue[r] < snap.value - 20;
      if (!weakened && escapeof(r) >= snap.escape) return 0;
    }
  }
  if ((row.flags & REASONDEFENDS) && named) {
    if (followedsearchresult(r, 1) >= RESULTKO) return 1;
    const int now = statusof(r);
    if (now > snap.status) return 0;
    if (now == snap.status && snap.tactics == 0 && now > 3 && escapeof(r) <= snap.escape) return 0;
    if (threatened(r) && row.threshold != 25) return 0;
    if (now > row.threshold) return 0;
  }
  if ((row.flags & REASONRUNOUT) && g != NOGROUP && onpoint(reference)) {
    const int before = reasonsnapshot[reference].escape;
    const int now = escapeof(g);
    if ((now < before || (now == before && now < 8)) && statusof(g) > 8) return 0;
  }
  if (kind == FOLLOWUPLIVE && statusof(r) <= 7) return 0;
  if (kind == FOLLOWUPKILL && (r == NOGROUP || statusof(r) >= 18)) return 0;
  return 1;
}

int reasonscore(int point, int colour) {
  if (!onpoint(point)) return 0;
  struct entry {
    int value, flags, reference;
    bool used;
  };
  entry entries[SCOREENTRIES];
  int count = 0;
  const bool pattern = haspattern(point);
  bool explained = false;
  forrecords(point, [&](int n) {
    const reasonrecord& r = reasonrecords[n];
    const reasonkind& row = rowof(r.kind);
    if (row.flags & REASONPATTERN) {
      explained = true;
      return;
    }
    if ((row.flags & REASONPATTERNHIDES) && pattern) return;
    if (!reasonholds(r.kind, point, colour, r.reference)) return;
    explained = true;
    if (count < SCOREENTRIES) entries[count++] = {r.value + row.base, row.flags, r.reference, false};
  });
  int sum = 0;
  int largest = 0;
  bool anylargest = false;
  for (int i = 0; i < count; ++i) {
    entry& e = entries[i];
    if (e.used) continue;
    e.used = true;
    // One entry per reference for the army and follow-up class and for the
    // second class, with the largest value among them.
    bool grouped = false;
    for (int mask : {REASONARMY | REASONFOLLOWUP, REASONSECONDCLASS | REASONMINUSREPLY}) {
      if (!(e.flags & mask)) continue;
      int best = e.value;
      for (int j = i + 1; j < count; ++j)
        if (!entries[j].used && (entries[j].flags & mask) && entries[j].reference == e.reference) {
          best = std::max(best, entries[j].value);
          entries[j].used = true;
        }
      sum += best;
      grouped = true;
      break;
    }
    if (grouped) continue;
    if (e.flags & REASONLARGESTONLY) {
      largest = anylargest ? std::max(largest, e.value) : e.value;
      anylargest = true;
      continue;
    }
    sum += e.value;
  }
  if (anylargest) sum += largest;
  if (reasonsnapshot[point].mark || sum != 0) return sum;
  if (!explained) {
    addmovereason(NOREASONLEFT, point, 0, NOSQUARE, 0);
    return -5000;
  }
  return 0;
}

int hasvetoreason(int point) {
  int veto = 0;
  forrecords(point, [&](int n) { veto = veto || rowof(reasonrecords[n].kind).base < 0; });
  return veto;
}

namespace {

// The record numbers at a point as they stand before more are added.
std::vector<int> recordsat(int p) {
  std::vector<int> out;
  forrecords(p, [&](int n) { out.push_back(n); });
  return out;
}

}  // namespace

void followups(int movenumber) {
  if (movenumber < 0 || movenumber >= movecount) return;
  const int p = movesquare[movenumber];
  const int g = groupon(p);
  if (g == NOGROUP) return;
  const int colour = groupcolor[g];
  // An edge move beside a weakened enemy stone: the other first neighbour
  // must be an empty point owned by one side (edge mark 2..8).
  const int cls = nbrclass[p];
  if (statusof(g) < 2 && (pointline[p] == 2 || pointline[p] == 3) && cls >= 36 && nbrend[cls] - cls >= 2) {
    const int first[2] = {p + nbroffset[cls], p + nbroffset[cls + 1]};
    for (int i = 0; i < 2; ++i) {
      const int n = first[i], other = first[1 - i];
      const int e = groupon(n);
      if (e == NOGROUP || groupcolor[e] == colour) continue;
      const int before = reasonsnapshot[n].status;
      if (before < 1 || before > 18) continue;
      if (!emptyat(other) || edgemark[other] < 2 || edgemark[other] > 8) continue;
      addmovereason(FOLLOWUPEDGE, p, before < 15 ? 100 : 50, NOSQUARE, 0);
    }
  }
  const std::vector<int> records = recordsat(p);
  auto hasfollowup = [&](int kind, int reference) {
    bool found = false;
    forrecords(p, [&](int n) { found = found || (reasonrecords[n].kind == kind && reasonrecords[n].reference == reference); });
    return found;
  };
  for (int n : records) {
    const reasonrecord& r = reasonrecords[n];
    const int rg = groupon(r.reference);
    if (r.kind == KILLARMY) {
      if (rg != NOGROUP && statusof(rg) < 18 && !hasfollowup(FOLLOWUPKILL, r.reference))
        addmovereason(FOLLOWUPKILL, p, (groupsize[rg] + libcount[rg]) * (groupvalue[rg] + 50) * 3 / 4, r.reference, 0);
      continue;
    }
    if (r.kind == SAVEARMY) {
      if (rg != NOGROUP && statusof(rg) > 7 && !hasfollowup(FOLLOWUPLIVE, r.reference))
        addmovereason(FOLLOWUPLIVE, p, (groupsize[rg] + libcount[rg]) * (50 - groupvalue[rg]) * 3 / 4, r.reference, 0);
      continue;
    }
    if (rowof(r.kind).flags & REASONPATTERN) continue;
    if (reasonholds(r.kind, p, colour, r.reference)) {
      reasonrecords[n].held = 1;
      if (rowof(r.kind).base >= 0) reasonsnapshot[p].mark = 1;
    }
  }
  if (reasonsnapshot[p].mark) followupweak(p);
}

void followupweak(int point) {
  if (!onpoint(point) || hasvetoreason(point)) return;
  const int pg = groupon(point);
  if (pg == NOGROUP) return;
  const int colour = groupcolor[pg];
  std::vector<int> ownarmies, enemyarmies;
  std::vector<int> owngroups;
  for (int q = 0; q < boardpoints; ++q) {
    const int g = groupon(q);
    if (g == NOGROUP || anchorpoint(g) != q) continue;
    const int a = armyof(g);
    if (a >= NOARMY) continue;
    const int before = reasonsnapshot[q].status, now = statusof(g);
    if (groupcolor[g] != colour) {
      const int low = scorestanding <= 2 ? 2 : 8;
      if (now > 17 && before >= low && before <= 15 && std::find(enemyarmies.begin(), enemyarmies.end(), a) == enemyarmies.end())
        enemyarmies.push_back(a);
    } else if (now <= 7 && before > 7 && std::find(ownarmies.begin(), ownarmies.end(), a) == ownarmies.end()) {
      ownarmies.push_back(a);
      owngroups.push_back(g);
    }
  }
  const bool weakmover = statusof(pg) > 7;
  const std::vector<int> records = recordsat(point);
  for (size_t i = 0; i < ownarmies.size(); ++i) {
    const int s = owngroups[i];
    const int anchor = anchorpoint(armyfirst(ownarmies[i]));
    int v = std::max(0, groupvalue[s] * (onpoint(anchor) ? armyreasonmax[anchor] : 0) / 50);
    if (weakmover) v /= 2;
    int m = 0;
    bool reached = false;
    for (int n : records) {
      const reasonrecord& r = reasonrecords[n];
      const uint16_t flags = rowof(r.kind).flags;
      if (!(flags & (REASONDEFENDS | REASONARMY | REASONFOLLOWUP))) continue;
      const bool names = onpoint(r.reference) && reasonsnapshot[r.reference].army == reasonsnapshot[anchor].army;
      if (!(flags & REASONPATTERN) && !names) continue;
      m = std::max(m, static_cast<int>(r.value));
      if (r.value >= v) reached = true;
    }
    if (!reached) addheld(FOLLOWUPSAVE, point, v - m, anchor);
  }
  for (int a : enemyarmies) {
    const int f = armyfirst(a);
    if (f == NOGROUP) continue;
    int h = std::min(300, (evaluate::armystones[a] + evaluate::armylibcount[a]) * statusfactor(statusof(f)));
    if (weakmover) h /= 2;
    bool skip = false;
    for (int n : records) {
      const reasonrecord& r = reasonrecords[n];
      const uint16_t flags = rowof(r.kind).flags;
      if (((flags & (REASONSECONDCLASS | REASONMINUSREPLY)) || r.kind == KILLARMYFAILS) && namedarmy(r) == a) skip = true;
    }
    if (skip) continue;
    const int anchor = anchorpoint(f);
    if (statusof(f) == 25) addheld(FOLLOWUPDEAD, point, killvalue[f], anchor);
    else if (reasonsnapshot[anchor].tactics == 0) addheld(FOLLOWUPWEAK, point, h, anchor);
  }
}

}  // namespace movechoice
