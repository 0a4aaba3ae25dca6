// The evaluation pass: turning changed points into the groups, links and
// eye records to look at again, running the stages in their order, the
// split stage and the score bias.
#include <algorithm>

#include "engine/board/board.h"
#include "engine/board/edgemarks.h"
#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/evaluate/takeback.h"
#include "engine/evaluate/edgestage.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/life.h"
#include "engine/board/stampset.h"

namespace evaluate {

using namespace board;

int evalpasses = 0;
// False until the first new game has set up the tables the pass walks.
bool evaluationready = false;
int scorebias = 350;
uint16_t splitgroups = ENDLIST;

namespace {

// Points seen during one marking round.
StampSet<POINTTABLE> seenchanged, donepoints;

void setchanged(int g) {
  if (g >= 0 && g < NOGROUP) groupstatus[g] |= STATUSCHANGED;
}

// Queues an eye record's first point for the eye stage.
void queueeye(int e) {
  if (e > 0 && e < EYERECORDS && eyepoints[e] != ENDLIST) pushvalue(listvalue[eyepoints[e]], eyeactive);
}

bool anylinkpoints(int l) {
  for (int k = 0; k < 5; ++k)
    if (linkpointcount[l][k] != 0) return true;
  return false;
}

void markitem(int id) {
  if (id < NOGROUP) {
    setchanged(id);
  } else if (id >= 2000 && id < 2000 + LINKS) {
    if (anylinkpoints(id - 2000)) insertsorted(id - 2000, linkchanged);
  } else if (id >= 4000 && id < READITEMS) {
    queueeye(id - 4000);
  }
}

}  // namespace

void evaluateposition(int mode) {
  if (!evaluationready) return;
  if (mode == EVALINCREMENTAL && changedcount == 0) return;
  ++evalpasses;
  if (changedcount >= FULLPASSCHANGES) mode = EVALFULL;
  // A full pass judges every army afresh.
  if (mode == EVALFULL) clearlifememo();
  freelist(splitgroups);
  collectchanges(mode);
  tacticsstage(mode);
  updatedistancefield();
  linkstage(mode);
  splitstage();
  remarkedges();
  eyestage();
  armystage();
  ownerstage();
  influencestage(ENDLIST);
  changedcount = 0;
}

namespace {

// Marks the items collected so far and empties the list.
void drainchangeditems() {
  for (uint16_t n = changeditems; n != ENDLIST; n = listnext[n]) markitem(listvalue[n]);
  freelist(changeditems);
}

}  // namespace

void collectchanges(int mode) {
  drainchangeditems();

  if (mode == EVALFULL || changedcount > MARKALLCHANGES) {
    for (int p = 0; p < boardpoints; ++p) {
      markpoint(p);
      if ((edgemark[p] >= 4 && edgemark[p] <= 8) || (edgeshape[p] == 0 && edgecount[p] != 0 && edgemark[p] != MARKFREE))
        pushvalue(p, eyeactive);
    }
    // The readers of the marked points were collected too: this pass
    // handles them, none waits for the next one.
    drainchangeditems();
    return;
  }

  // Change reaches along empty points up to three steps from a changed
  // point, and to every stone of each group it touches.
  seenchanged.clear();
  donepoints.clear();
  for (int i = 0; i < changedcount && i < CHANGEDCAP; ++i) {
    const int p = changedpoints[i];
    if (p < 0 || p >= boardpoints || !seenchanged.add(p)) continue;
    const int pg = pointgroup[p];
    if (donepoints.add(p)) markpointgroup(p);
    forneighbours(p, [&](int q) {
      const int qg = pointgroup[q];
      if (qg == NOGROUP) {
        markpointgroup(q);
        forneighbours(q, [&](int r) {
          if (r == p) return;
          const int rg = pointgroup[r];
          if (rg == NOGROUP) {
            markpointgroup(r);
            forneighbours(r, [&](int s) {
              if (s != q && donepoints.add(s)) markpointgroup(s);
            });
          } else if (rg != pg && donepoints.add(r)) {
            markpointgroup(r);
          }
        });
      } else if (qg != pg && donepoints.add(q)) {
        markpointgroup(q);
      }
    });
  }
  drainchangeditems();
}

namespace {

void markpointonly(int p) {
  if (pointeye[p] != 0) queueeye(pointeye[p]);
  mergelist(liblinks[p], linkchanged);
  mergelist(apointlinks[p], linkchanged);
  mergelist(bpointlinks[p], linkchanged);
  mergelist(cpointlinks[p], linkchanged);
  mergelist(readpoints[p], changeditems);
  const int g = pointgroup[p];
  if (g != NOGROUP) {
    setchanged(g);
    mergelist(grouplinks[g], linkchanged);
    // A short-of-liberties group decides fights around it: its enemies,
    // and the groups of its own colour that those enemies press, may read
    // differently now.
    if (libcount[g] < 4)
      for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n]) {
        const int e = listvalue[n];
        setchanged(e);
        for (uint16_t m = enemygroups[e]; m != ENDLIST; m = listnext[m]) setchanged(listvalue[m]);
      }
  }
}

}  // namespace

void markpoint(int p) {
  markpointonly(p);
  markreaders(p);
}

void markpointgroup(int p) {
  markpointonly(p);
  const int g = pointgroup[p];
  if (g == NOGROUP) markreaders(p);
  else forstones(g, [](int t) { markreaders(t); });
}

void markreaders(int p) {
  for (uint16_t n = readpoints[p]; n != ENDLIST; n = listnext[n]) {
    const int id = listvalue[n];
    if (id >= 4000) {
      if (id < READITEMS) queueeye(id - 4000);
    } else if (id >= 2000) {
      if (id < 2000 + LINKS) insertsorted(id - 2000, linkchanged);
    } else if (id < NOGROUP) {
      setchanged(id);
      forstones(id, [](int t) {
        for (uint16_t m = readpoints[t]; m != ENDLIST; m = listnext[m]) {
          const int other = listvalue[m];
          if (other >= 4000 && other < READITEMS) queueeye(other - 4000);
        }
      });
    }
  }
}

void cleardependencies(int item) {
  if (item < 0 || item >= READITEMS || item == NOGROUP) return;
  for (uint16_t n = readdeps[item]; n != ENDLIST; n = listnext[n]) deletesorted(item, readpoints[listvalue[n]]);
  freelist(readdeps[item]);
  newnoteround();
  forgetedgeprobes(item);
}

void splitstage() {
  uint16_t armies = ENDLIST;
  for (uint16_t n = splitgroups; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    if (g < NOGROUP && grouparmy[g] < NOARMY) insertsorted(grouparmy[g], armies);
  }
  freelist(splitgroups);
  for (uint16_t n = splitpoints; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (p >= boardpoints) continue;
    const int g = pointgroup[p];
    if (g != NOGROUP && grouparmy[g] < NOARMY) insertsorted(grouparmy[g], armies);
  }
  freelist(splitpoints);
  for (uint16_t n = armies; n != ENDLIST; n = listnext[n]) splitarmy(listvalue[n]);
  freelist(armies);
}

namespace {

// Moves a dead group into army n's list, out of the list of the army that
// held it before, so that it never sits in two armies' lists.
void setdeadowner(int e, int n, uint16_t& deadlist) {
  const int old = deadowner[e];
  if (old < NOARMY) deletesorted(e, armydeadgroups[old]);
  insertsorted(e, deadlist);
  deadowner[e] = static_cast<uint16_t>(n);
}

int groupbuffer[GROUPSLOTS];
int frontier[GROUPSLOTS];
int nextfrontier[GROUPSLOTS];

}  // namespace

void splitarmy(int a) {
  if (a < 0 || a >= NOARMY) return;
  int count = 0;
  for (uint16_t n = armygroups[a]; n != ENDLIST && count < GROUPSLOTS; n = listnext[n]) groupbuffer[count++] = listvalue[n];
  bool keep = false;
  for (int i = 0; i < count; ++i) {
    const int g = groupbuffer[i];
    if (grouparmy[g] != a) continue;
    if (armyfree == ENDLIST) {
      addenginetext("Out of armies, can't continue");
      keep = true;
      continue;
    }
    const int n = poplist(armyfree);
    uint16_t members = ENDLIST;
    uint16_t dead = ENDLIST;
    insertsorted(g, members);
    grouparmy[g] = static_cast<uint16_t>(n);
    armystones[n] = static_cast<int16_t>(groupsize[g]);
    if (groupstatus[g] != CODECAPTURED) {
      int width = 1;
      frontier[0] = g;
      while (width > 0) {
        int next = 0;
        for (int f = 0; f < width; ++f) {
          const int h = frontier[f];
          for (uint16_t l = grouplinks[h]; l != ENDLIST; l = listnext[l]) {
            const int link = listvalue[l];
            if (link >= LINKS || linkstate[link] <= 5) continue;
            const int o = linkfirst[link] == h ? linksecond[link] : linkfirst[link];
            if (o >= NOGROUP || grouparmy[o] == n) continue;
            grouparmy[o] = static_cast<uint16_t>(n);
            armystones[n] = static_cast<int16_t>(armystones[n] + groupsize[o]);
            insertsorted(o, members);
            if (next < GROUPSLOTS) nextfrontier[next++] = o;
          }
          if (tactstatus[g] != 0) continue;
          for (uint16_t m = enemygroups[h]; m != ENDLIST; m = listnext[m]) {
            const int e = listvalue[m];
            if (groupstatus[e] != CODECAPTURED || deadowner[e] == n) continue;
            setdeadowner(e, n, dead);
            for (uint16_t k = enemygroups[e]; k != ENDLIST; k = listnext[k]) {
              const int f2 = listvalue[k];
              if (f2 == g || groupstatus[f2] == CODECAPTURED || tactstatus[f2] != 0 || grouparmy[f2] != a) continue;
              insertsorted(f2, members);
              grouparmy[f2] = static_cast<uint16_t>(n);
              armystones[n] = static_cast<int16_t>(armystones[n] + groupsize[f2]);
              if (next < GROUPSLOTS) nextfrontier[next++] = f2;
            }
          }
        }
        std::copy(nextfrontier, nextfrontier + next, frontier);
        width = next;
      }
    }
    armygroups[n] = members;
    armydeadgroups[n] = dead;
  }
  if (!keep) {
    releasearmy(a);
    return;
  }
  // Out of numbers: a keeps the groups that got no new army.
  freelist(armygroups[a]);
  int stones = 0;
  for (int i = 0; i < count; ++i) {
    const int g = groupbuffer[i];
    if (grouparmy[g] != a) continue;
    insertsorted(g, armygroups[a]);
    stones += groupsize[g];
  }
  armystones[a] = static_cast<int16_t>(stones);
}

void newevaluationtables() {
  // The list pool has just been rebuilt: heads are reset, not freed.
  splitgroups = ENDLIST;
  evaluationready = true;
  clearlifememo();
  std::fill(std::begin(statusvalue1), std::end(statusvalue1), 0);
  std::fill(std::begin(statusvalue2), std::end(statusvalue2), 0);
  for (auto& pair : statuspair) pair[0] = pair[1] = 0;
  for (int* table : {linkrun, linkedvalue, partnereyes, bestmaketotal, eyecount, scratchfirst, scratchsecond})
    std::fill(table, table + NOARMY + 1, 0);
  std::fill(std::begin(eyeside), std::end(eyeside), 0);
  setscorebias();
}

void setscorebias() {
  if (enginemode == 1 || enginemode == 3) {
    scorebias = 150;
    return;
  }
  const int half = boardpoints / 2;
  double x = half > 0 ? static_cast<double>(half - movecount) / half : 0.0;
  if (x < 0) x = 0;
  scorebias = 25 + static_cast<int>(325 * x);
  if (playlevel < 3) scorebias /= 2;
}

}  // namespace evaluate

namespace board {

void setlevel(int level) {
  if (level == playlevel) return;
  if (level < 0) level = 0;
  if (level > LEVELS - 1) level = LEVELS - 1;
  playlevel = level;
  buildlevels();
  evaluate::evaluateposition(2);
}

}  // namespace board
