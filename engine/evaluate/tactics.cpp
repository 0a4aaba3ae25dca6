// The tactical status stage: for every group that changed, whether it is
// captured even if its owner moves first (code 25), whether the opponent
// captures it by moving first (tactstatus 0, 1, 2), and the capturing and
// saving moves; with the consequences for its army, links and eyes.
#include <algorithm>

#include "engine/board/board.h"
#include "engine/board/edgemarks.h"
#include "engine/board/levels.h"
#include "engine/evaluate/evaluate.h"
#include "engine/board/stampset.h"

namespace evaluate {

using namespace board;

namespace {

inline constexpr int TACTICSDEPTH = 80;

void setchanged(int g) {
  if (g >= 0 && g < NOGROUP) groupstatus[g] |= STATUSCHANGED;
}

bool captured(int g) { return groupstatus[g] == CODECAPTURED; }

StampSet<POINTTABLE> counted;

// Adds the liberties of group o that are not yet counted; answers how many.
int addliberties(int o) {
  int added = 0;
  for (uint16_t n = grouplibs[o]; n != ENDLIST; n = listnext[n])
    if (counted.add(listvalue[n])) ++added;
  return added;
}

// Notes every group of the list as read for item.
void looked(uint16_t list, int item) {
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) notereadpoint(anchorpoint(listvalue[n]), item);
}

int onlyliberty(int g) { return grouplibs[g] == ENDLIST ? NOSQUARE : listvalue[grouplibs[g]]; }

// The owner group o next to the single stone h has P as its only liberty,
// and P has no empty neighbour: capturing h would not help.
bool capturerefills(int h, int owner, int p) {
  if (groupsize[h] != 1 || emptynbrs[p] != 0) return false;
  for (uint16_t n = enemygroups[h]; n != ENDLIST; n = listnext[n]) {
    const int o = listvalue[n];
    if (groupcolor[o] == owner && libcount[o] == 1 && onlyliberty(o) == p) return true;
  }
  return false;
}

}  // namespace

int quickdefence(int g, int limit) {
  const int target = limit + 1;
  const int owner = groupcolor[g];
  int best = libcount[g];
  if (best < target) {
    for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n]) {
      const int h = listvalue[n];
      if (libcount[h] != 1) continue;
      const int p = onlyliberty(h);
      // The estimate reads the liberties of the groups around h.
      looked(enemygroups[h], g);
      if (capturerefills(h, owner, p)) continue;
      defendpoint[g] = static_cast<uint16_t>(p);
      counted.clear();
      int estimate = addliberties(g) + groupsize[h];
      if (counted.has(p)) --estimate;
      for (uint16_t m = enemygroups[h]; m != ENDLIST; m = listnext[m]) {
        const int o = listvalue[m];
        if (o != g && groupcolor[o] == owner) estimate += addliberties(o);
      }
      if (estimate > best) {
        best = estimate;
        addreadpoint(p, g);
      }
      if (best >= target) break;
    }
  }
  if (best >= target && defendpoint[g] != kopoint) return 1;

  for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    addreadpoint(l, g);
    counted.clear();
    addliberties(g);
    int estimate = libcount[g] - 1;
    for (uint16_t m = emptynbrlist[l]; m != ENDLIST; m = listnext[m])
      if (counted.add(listvalue[m])) ++estimate;
    for (uint16_t m = liblinks[l]; m != ENDLIST; m = listnext[m]) {
      const int link = listvalue[m];
      if (link >= LINKS) continue;
      if (linkfirst[link] != g && linksecond[link] != g) continue;
      if (linkpointcount[link][0] == 0 && libcount[g] <= 2) continue;
      const int other = linkfirst[link] == g ? linksecond[link] : linkfirst[link];
      if (other < NOGROUP) {
        notereadpoint(anchorpoint(other), g);
        estimate += addliberties(other);
      }
    }
    best = std::max(best, estimate);
    if (estimate > 1) defendpoint[g] = static_cast<uint16_t>(l);
    if (best >= target) return 1;
  }
  return 0;
}

int quickcapturable(int g) {
  const int width = readwidth[tablelevel()];
  if (libcount[g] > width) return 0;
  int estimate2 = 0;
  return quickcapture(g, width, g, estimate2) <= width ? 1 : 0;
}

void capturestage(int mode) {
  const int lvl = tablelevel();
  const int width = readwidth[lvl];
  uint16_t newcaptures = ENDLIST;
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) continue;
    if (mode == EVALINCREMENTAL && !(groupstatus[g] & STATUSCHANGED)) continue;
    if (readdeps[g] != ENDLIST) cleardependencies(g);
    const int owner = groupcolor[g];
    // The saving move comes from this examination alone.
    defendpoint[g] = NOSQUARE;
    if (libcount[g] <= width && quickdefence(g, width) == 0 &&
        readtactics(g, TACTICSDEPTH, 2 * readbudget[lvl], width, readwidth2[lvl], owner, g, defendpoint[g], owner) == 1) {
      setgroupstatus(g, CODECAPTURED, statusvalue[CODECAPTURED]);
      insertsorted(g, newcaptures);
    } else if (groupstatus[g] == CODECAPTURED) {
      groupstatus[g] = CAPTUREDCHANGED;
    }
    if (groupstatus[g] == CAPTUREDCHANGED) groupuncaptured(g);
  }

  // The safe groups around a captured group become one army, which takes
  // the captured group into its dead groups.
  for (uint16_t n = newcaptures; n != ENDLIST; n = listnext[n]) {
    const int x = listvalue[n];
    int into = NOGROUP;
    for (uint16_t m = enemygroups[x]; m != ENDLIST; m = listnext[m]) {
      const int h = listvalue[m];
      if (captured(h) || tactstatus[h] != 0 || grouparmy[h] >= NOARMY) continue;
      if (into == NOGROUP) {
        into = h;
        const int a = grouparmy[h];
        if (deadowner[x] != a) {
          if (deadowner[x] < NOARMY) deletesorted(x, armydeadgroups[deadowner[x]]);
          insertsorted(x, armydeadgroups[a]);
          deadowner[x] = static_cast<uint16_t>(a);
        }
      } else {
        joinarmies(grouparmy[h], grouparmy[into]);
      }
    }
  }
  freelist(newcaptures);
}

namespace {

// What the stage found for each group before it ran: a group whose
// capturing or saving move moved while its state stood is told to its
// readers as a changed status is (eye records name those moves as vital
// points, and judge a stone's group with its saving move played).
struct Before {
  uint16_t attack, defend;
  uint8_t tact;
};
Before before[GROUPSLOTS];

}  // namespace

void tacticsstage(int mode) {
  const int count = std::min<int>(groupcount, NOGROUP);
  for (int g = 0; g < count; ++g) before[g] = {attackpoint[g], defendpoint[g], tactstatus[g]};
  capturestage(mode);
  const int lvl = tablelevel();
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) continue;
    if (captured(g)) {
      if (tactstatus[g] != 0) {
        tactstatus[g] = 0;
        groupsaved(g);
      }
      continue;
    }
    if (mode == EVALINCREMENTAL && !(groupstatus[g] & STATUSCHANGED)) continue;
    const int owner = groupcolor[g];
    const int opponent = 1 - owner;
    bool capturable = false;
    if (libcount[g] == 1) {
      const int lib = onlyliberty(g);
      // The capture tests read the groups around the liberty: g depends on them.
      const readingfor noting(g);
      if (!cancaptureback(g)) {
        int side = 0;
        tactstatus[g] = lastlibertytest(lib, side) != 0 ? 1 : 2;
        attackpoint[g] = static_cast<uint16_t>(lib);
        setgroupstatus(g, CODEPENDING, statusvalue[CODEPENDING]);
        setchanged(g);
        capturable = true;
      }
    } else if (quickcapturable(g)) {
      if (readtactics(g, TACTICSDEPTH, readbudget[lvl], readwidth[lvl], readwidth2[lvl], opponent, g, attackpoint[g],
                      opponent) == 1) {
        uint16_t first = NOSQUARE;
        int status = 1;
        if (readtactics(g, TACTICSDEPTH, readbudget[lvl], readwidth[lvl], readwidth2[lvl], opponent, g, first, owner) ==
            1) {
          attackpoint[g] = first;
          status = 2;
        }
        if (tactstatus[g] != status) {
          tactstatus[g] = static_cast<uint8_t>(status);
          setgroupstatus(g, CODEPENDING, statusvalue[CODEPENDING]);
        }
        setchanged(g);
        capturable = true;
      }
    }
    if (!capturable) {
      // No capturing move: the first reading's guess is not kept, so the
      // tables depend on the position only, not on the reading history.
      attackpoint[g] = NOSQUARE;
      if (tactstatus[g] != 0) {
        tactstatus[g] = 0;
        groupsaved(g);
      }
    }
    if (groupstatus[g] == CAPTUREDCHANGED) {
      setgroupstatus(g, CODEPENDING, statusvalue[CODEPENDING]);
      setchanged(g);
    }
  }
  for (int g = 0; g < count; ++g)
    if (groupinuse[g] && !captured(g) && tactstatus[g] == before[g].tact &&
        (attackpoint[g] != before[g].attack || defendpoint[g] != before[g].defend))
      markgroupchanged(g);
}

void setgroupstatus(int g, int code, int value) {
  if (g < 0 || g >= NOGROUP) return;
  const int a = grouparmy[g];
  if (a < NOARMY) {
    eyespace[a] = 0;
    freelist(armyeyes[a]);
    freelist(armyvitals[a]);
  }
  if (code == CODECAPTURED) defendpoint[g] = attackpoint[g] = NOSQUARE;
  if (deadowner[g] < NOARMY) {
    const int first = firstgroup(deadowner[g]);
    if (first != NOGROUP) insertsorted(first, splitgroups);
  }
  if (a < NOARMY) {
    if (armystones[a] > groupsize[g]) {
      insertsorted(g, splitgroups);
    } else if (code == CODECAPTURED || tactstatus[g] != 0) {
      // A group the opponent can capture holds no dead groups (only safe
      // groups take them, here and in the split stage): the ones it held
      // while it was safe are let go, as a pass from scratch leaves them.
      for (uint16_t n = armydeadgroups[a]; n != ENDLIST; n = listnext[n]) deadowner[listvalue[n]] = NOARMY;
      freelist(armydeadgroups[a]);
    }
  }
  stonevaluetotal += (value - groupvalue[g]) * coloursign[groupcolor[g]] * groupsize[g];
  statusvalue1[g] = statusvalue2[g] = value;
  statuspair[g][0] = statuspair[g][1] = value;
  groupvalue[g] = static_cast<int8_t>(value);
  groupstatus[g] = static_cast<uint8_t>(code);
  markgroupchanged(g);
  for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    const int holder = edgeowner[l];
    if (holder < NOGROUP && captured(holder)) continue;
    edgeowner[l] = static_cast<uint16_t>(g);
  }
  mergelist(grouplinks[g], linkchanged);
  if (tactstatus[g] != 0) queueenemylinks(g);
}

void queueenemylinks(int g) {
  if (g < 0 || g >= NOGROUP) return;
  for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n])
    for (uint16_t m = grouplinks[listvalue[n]]; m != ENDLIST; m = listnext[m]) {
      const int link = listvalue[m];
      if (link < LINKS && linkpointcount[link][0] == 1) insertsorted(link, linkchanged);
    }
}

namespace {

StampSet<EYERECORDS> eyeset;
int eyelist[EYERECORDS];
int eyelistcount = 0;

void addeye(int e) {
  if (e > 0 && e < EYERECORDS && eyepoints[e] != ENDLIST && eyeset.add(e)) eyelist[eyelistcount++] = e;
}

void addeyeofpoint(int p, int g) {
  if (pointgroup[p] != g) addeye(pointeye[p]);
}

void mergepointlinks(int p, bool withlibs) {
  if (withlibs) mergelist(liblinks[p], linkchanged);
  mergelist(apointlinks[p], linkchanged);
  mergelist(bpointlinks[p], linkchanged);
  mergelist(cpointlinks[p], linkchanged);
}

// A safe group's army takes in the captured enemy groups around it: into
// the army that already holds one, or as their new holder.
void adoptdeadneighbours(int g) {
  if (captured(g)) return;
  for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n]) {
    const int h = listvalue[n];
    const int a = grouparmy[g];
    if (!captured(h) || a >= NOARMY) continue;
    if (deadowner[h] < NOARMY) {
      joinarmies(a, deadowner[h]);
    } else {
      deadowner[h] = static_cast<uint16_t>(a);
      insertsorted(h, armydeadgroups[a]);
    }
  }
}

}  // namespace

void markgroupchanged(int g) {
  if (g < 0 || g >= NOGROUP) return;
  eyeset.clear();
  eyelistcount = 0;
  forstones(g, [](int t) {
    for (uint16_t n = readpoints[t]; n != ENDLIST; n = listnext[n]) {
      const int id = listvalue[n];
      if (id >= 2000 && id < 2000 + LINKS) insertsorted(id - 2000, linkchanged);
      else if (id >= 4000 && id < READITEMS) addeye(id - 4000);
    }
  });
  for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    mergepointlinks(l, true);
    addeye(pointeye[l]);
    if (edgemark[l] != MARKDISPUTED && edgemark[l] > 5) pushvalue(l, eyeactive);
    fordiagonals(l, [g](int q) { addeyeofpoint(q, g); });
    for (uint16_t m = emptynbrlist[l]; m != ENDLIST; m = listnext[m]) {
      const int e = listvalue[m];
      mergepointlinks(e, true);
      addeye(pointeye[e]);
      fordiagonals(e, [g](int q) { addeyeofpoint(q, g); });
      for (uint16_t k = emptynbrlist[e]; k != ENDLIST; k = listnext[k])
        if (listvalue[k] != l) mergepointlinks(listvalue[k], false);
    }
  }
  forstones(g, [g](int s) {
    pushvalue(s, eyeactive);
    fordiagonals(s, [g](int q) {
      mergelist(liblinks[q], linkchanged);
      addeyeofpoint(q, g);
    });
    widenchanged(s, 4);
  });
  for (int i = 0; i < eyelistcount; ++i) pushvalue(listvalue[eyepoints[eyelist[i]]], eyeactive);
}

void groupsaved(int g) {
  if (g < 0 || g >= NOGROUP) return;
  markgroupchanged(g);
  // The saving move stays: the capture stage of this pass has just found
  // it afresh (or left none), as a pass over the same position from
  // scratch would. Clearing it here made the point depend on whether the
  // group had been capturable in the position before.
  attackpoint[g] = NOSQUARE;
  for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n])
    for (uint16_t m = grouplinks[listvalue[n]]; m != ENDLIST; m = listnext[m]) {
      const int link = listvalue[m];
      if (link < LINKS && linktype[link] == 9) insertsorted(link, linkchanged);
    }
  adoptdeadneighbours(g);
}

void groupuncaptured(int g) {
  if (g < 0 || g >= NOGROUP) return;
  const int c = deadowner[g];
  if (c < NOARMY) {
    const int first = firstgroup(c);
    if (first != NOGROUP) insertsorted(first, splitgroups);
    deletesorted(g, armydeadgroups[c]);
    deadowner[g] = NOARMY;
  }
  for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    if (edgemark[l] != MARKDISPUTED) pushvalue(l, eyeactive);
    forneighbours(l, [l](int q) {
      const int h = pointgroup[q];
      if (h != NOGROUP && captured(h)) edgeowner[l] = static_cast<uint16_t>(h);
    });
  }
  markgroupchanged(g);
  adoptdeadneighbours(g);
}

}  // namespace evaluate
