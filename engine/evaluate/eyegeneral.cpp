// The general eye space: what a gathered space of several points is worth
// to its owner with either side to move, and where one move changes that.
//
// Four steps: a look at every point and its empty neighbours (approach
// points of the opponent, cutting points between the owner's armies, edge
// shapes, one-point eye codes) that strikes points out of two working
// copies of the space (the core that can still become eye, the span
// without cutting points and hopeless dead ends); a count of the core's
// shape; base values by the core's boundary count; corrections for known
// small shapes and the last vital points.
#include <algorithm>
#include <array>
#include <limits>

#include "engine/board/edgemarks.h"
#include "engine/board/listpool.h"
#include "engine/board/reading.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/stages.h"
#include "engine/board/stampset.h"
#include "engine/evaluate/services.h"

namespace evaluate {

using namespace board;

namespace {

constexpr int8_t boundmax[15] = {4, 4, 8, 8, 8, 8, 8, 16, 16, 16, 20, 20, 24, 24, 24};
constexpr int8_t boundmin[15] = {0, 0, 0, 0, 0, 8, 8, 8, 8, 8, 16, 16, 20, 20, 24};
constexpr int8_t boundsure[15] = {0, 0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 16, 16, 20};

// The one-point eye values by eye code (the same tables as the one-point eye).
constexpr int8_t onesure[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
constexpr int8_t onemax[12] = {0, 0, 4, 8, 4, 8, 3, 3, 8, 8, 8, 8};
constexpr int8_t onemin[12] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 8, 8};

// Spaces this large skip the point look.
constexpr int BIGSPACE = 18;

// The memo of weakspacepoint within one evaluateeyespace call, and the
// point sets of that call: a point is in a set while its stamp equals the
// call's serial (the space itself, the two working copies of it, the
// boundary met by the shape count). One call at a time: nothing an
// evaluation calls starts another one.
int callserial = 0;
std::array<int, POINTTABLE> memoserial{};
std::array<int, POINTTABLE> memoanswer{};
std::array<int, POINTTABLE> spacestamp{};
std::array<int, POINTTABLE> corestamp{};
std::array<int, POINTTABLE> spanstamp{};
std::array<int, POINTTABLE> boundstamp{};

struct Space {
  int r, c, o, item, flag, esc;
  int serial;
  uint16_t gaps = ENDLIST;
  int cuts = 0, opens = 0, bestone = 0, holdfloor = 0;

  void vital(int x) const {
    if (isboardpoint(x)) insertsorted(x, eyevital[r]);
  }
  bool inspace(int x) const { return isboardpoint(x) && spacestamp[x] == serial; }
  // The core: the points that can still become eye; the span: the space
  // without cutting points and hopeless dead ends. Both start as the whole
  // space and only lose points.
  bool incore(int x) const { return isboardpoint(x) && corestamp[x] == serial; }
  bool inspan(int x) const { return isboardpoint(x) && spanstamp[x] == serial; }
  void leavecore(int x) {
    if (isboardpoint(x)) corestamp[x] = 0;
  }
  void leaveboth(int x) {
    if (!isboardpoint(x)) return;
    corestamp[x] = 0;
    spanstamp[x] = 0;
  }
  void emptyneighboursleavecore(int y) {
    for (uint16_t n = emptynbrlist[y]; n != ENDLIST; n = listnext[n]) leavecore(listvalue[n]);
  }
  // Whether link l joins two of the owner's armies that stand apart. The
  // judgement follows the armies of both groups, which join and split
  // without a stone moving here: the record depends on the groups.
  bool cutlink(int l) const {
    const int g1 = linkfirst[l], g2 = linksecond[l];
    if (g1 >= NOGROUP || g2 >= NOGROUP) return false;
    notereadpoint(anchorpoint(g1), item);
    notereadpoint(anchorpoint(g2), item);
    return grouparmy[g1] != grouparmy[g2] && tactstatus[g1] == 0 && tactstatus[g2] == 0 && groupcolor[g1] == c;
  }

  int weak(int y, int e, int s) {
    if (memoserial[y] != callserial) {
      memoserial[y] = callserial;
      memoanswer[y] = weakspacepoint(y, o, e, s, item, esc);
    }
    return memoanswer[y];
  }

  void lookatneighbour(int x, int y, int& around, int& weakcount, int& open, int& lastcode);
  void pointlook(int x);
};

// Follows a threatened edge line outward from z (in the direction from y to
// z) and marks where the opponent comes in.
void edgewalk(const Space& sp, int y, int z) {
  const int dx = dxof(y, z), dy = dyof(y, z);
  int t = z, last = z;
  int kind = 0, who = 2;
  while (isboardpoint(t) && pointline[t] > 0) {
    if (hasstone(t) || (edgeprobe(t, kind, who) & 2) == 0 || colourcount(t, sp.o) != 0) break;
    last = t;
    t = stepby(t, dx, dy);
  }
  if (isempty(t) && colourcount(t, sp.o) != 0) sp.vital(t);
  if ((edgeprobe(t, kind, who) & 2) == 0) sp.vital(last);
  for (uint16_t n = emptynbrlist[last]; n != ENDLIST; n = listnext[n]) {
    const int w = listvalue[n];
    if (pointline[w] == pointline[last] && emptycount(w) == 4) sp.vital(w);
  }
}

void Space::lookatneighbour(int x, int y, int& around, int& weakcount, int& open, int& lastcode) {
  // a, b: approach points next to the space.
  if (colourcount(y, c) != 0 && (emptycount(y) == 2 || emptycount(y) == 3) && colourcount(y, o) == 0)
    for (uint16_t n = emptynbrlist[y]; n != ENDLIST; n = listnext[n])
      if (emptycount(listvalue[n]) > 2) vital(listvalue[n]);
  if (colourcount(y, o) != 0 && emptycount(y) > 1)
    for (uint16_t n = emptynbrlist[y]; n != ENDLIST; n = listnext[n])
      if (emptycount(listvalue[n]) > 2 && inspace(listvalue[n])) vital(listvalue[n]);
  // c: cutting points between the owner's armies.
  if (flag) {
    for (uint16_t n = liblinks[y]; n != ENDLIST; n = listnext[n]) {
      if (!cutlink(listvalue[n])) continue;
      leaveboth(y);
      vital(y);
      ++cuts;
      emptyneighboursleavecore(y);
    }
    if (liblinks[y] == ENDLIST)
      for (uint16_t n = apointlinks[y]; n != ENDLIST; n = listnext[n]) {
        const int l = listvalue[n];
        if (l >= LINKS || linkpointcount[l][LINKLIBERTIES] != 0 || !cutlink(l)) continue;
        if (linktype[l] == 3) {
          vital(y);
          leaveboth(y);
          emptyneighboursleavecore(y);
        } else if (linktype[l] == 2) {
          movechoice::gappoints(l, gaps);
          leavecore(y);
        }
      }
  }
  // d: edge shapes.
  const int s = enclosure(y);
  int kind = 0, who = 2;
  const int e = edgeprobe(y, kind, who);
  if (e != 0 || (kind == 0 && s == 99)) {
    open = 1;
    if (colourcount(x, c) >= 2 && colourcount(x, o) == 0 &&
        (pointline[y] > 1 || (pointline[x] > 1 && emptycount(x) <= 2)))
      vital(y);
  }
  if (inspace(y)) ++around;
  if (weak(y, e, s) != 1) return;
  ++weakcount;
  lastcode = e;
  if ((e & 2) != 0)
    for (uint16_t n = emptynbrlist[y]; n != ENDLIST; n = listnext[n]) {
      const int z = listvalue[n];
      int zk = 0, zw = 2;
      if ((edgeprobe(z, zk, zw) & 2) != 0 && pointline[z] > pointline[y]) edgewalk(*this, y, z);
    }
  if (e == 2) {
    if (pointline[y] == pointline[x] && colourcount(x, c) != 0)
      for (uint16_t n = emptynbrlist[y]; n != ENDLIST; n = listnext[n]) {
        const int z = listvalue[n];
        if (pointline[z] < pointline[y]) continue;
        if (stoneof(shifted(y, x, z), o)) vital(y);
        else vital(z);
      }
  } else if (e == 3 || e == 7) {
    if (colourcount(y, c) != 0)
      for (uint16_t n = emptynbrlist[y]; n != ENDLIST; n = listnext[n]) {
        const int z = listvalue[n];
        if (emptycount(z) == 3 && colourcount(z, o) != 0) vital(z);
      }
    if (isempty(x) && colourcount(x, o) == 0 && emptycount(x) >= 3) vital(x);
  }
  const int owner = edgeowner[y];
  const bool ownercaptured = owner < NOGROUP && groupstatus[owner] == CODECAPTURED;
  if ((colourcount(y, o) != 0 && !ownercaptured) || (kind != 0 && colourcount(y, c) != 0) ||
      (e >= 3 && emptycount(y) == 4)) {
    vital(y);
    if (pointline[y] > 1)
      for (uint16_t n = emptynbrlist[y]; n != ENDLIST; n = listnext[n]) {
        const int z = listvalue[n];
        if (pointline[z] == pointline[y] && emptycount(z) == 4) vital(z);
      }
  }
}

void Space::pointlook(int x) {
  int around = colourcount(x, o), weakcount = 0, open = 0, lastcode = 0;
  // The empty neighbours as they are now: the look plays trial moves,
  // which give the neighbour lists back with other nodes.
  int empties[4], count = 0;
  for (uint16_t n = emptynbrlist[x]; n != ENDLIST && count < 4; n = listnext[n]) empties[count++] = listvalue[n];
  for (int i = 0; i < count; ++i) lookatneighbour(x, empties[i], around, weakcount, open, lastcode);
  if (open) ++opens;
  if (weakcount > 0) {
    leavecore(x);
    if (pointline[x] == 1 && emptycount(x) == 3 && (weakcount > 1 || (lastcode & 3) == 2))
      for (uint16_t n = emptynbrlist[x]; n != ENDLIST; n = listnext[n])
        if (pointline[listvalue[n]] <= 1) leavecore(listvalue[n]);
    return;
  }
  const bool empty = isempty(x);
  if (empty)
    for (uint16_t n = libgroups[x * 2 + o]; n != ENDLIST; n = listnext[n]) {
      const int k = listvalue[n];
      if (tactstatus[k] != 0 || (groupstatus[k] == CODECAPTURED && !inspace(anchorpoint(k)))) {
        leavecore(x);
        return;
      }
    }
  int kind = 0, who = 2;
  const int e = edgeprobe(x, kind, who);
  if (empty) {
    if (kind != 0 && who == c && e > 1) {
      leavecore(x);
      return;
    }
    if (kind == 0 && emptycount(x) == 4 && (notedistanceread(x), distfield[x * 2 + o] < 10)) {
      leavecore(x);
      return;
    }
  }
  if (around > 1) return;
  const int k = emptycount(x) >= 3 ? 3 : eyecode(x, c, r, 1, item, esc);
  int openings = 0;
  forneighbours(x, [&](int q) { openings += isempty(q) || stoneof(q, o); });
  if (openings == 1) {
    bestone = std::max<int>(bestone, onemax[k]);
    if (k <= 5) leaveboth(x);
    else holdfloor = 8;
    if (k == 0) {
      if (empty) vital(x);
      for (uint16_t n = emptynbrlist[x]; n != ENDLIST; n = listnext[n])
        if (inspace(listvalue[n])) leavecore(listvalue[n]);
    }
  } else {
    if (k < 11) leavecore(x);
    if (k == 0) {
      if (empty && emptycount(x) < 4) vital(x);
      for (uint16_t n = emptynbrlist[x]; n != ENDLIST; n = listnext[n])
        if (inspace(listvalue[n])) leavecore(listvalue[n]);
    }
  }
}

// The boundary count of the points of list for which member holds: their
// outside neighbours once each, their edge points (corners twice), at most
// 14. A point is outside when member does not hold for it.
template <typename Member>
int boundaryof(uint16_t list, Member member) {
  static thread_local StampSet<POINTTABLE> seen;
  seen.clear();
  int count = 0;
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    const int x = listvalue[n];
    if (!isboardpoint(x) || !member(x)) continue;
    if (pointline[x] == 0) count += 2;
    if (pointline[x] == 1) count += 1;
    forneighbours(x, [&](int z) {
      if (!member(z) && seen.add(z)) ++count;
    });
  }
  return std::min(count, 14);
}

}  // namespace

int spaceboundary(uint16_t list) {
  static thread_local StampSet<POINTTABLE> members;
  members.clear();
  for (uint16_t n = list; n != ENDLIST; n = listnext[n])
    if (listvalue[n] < POINTTABLE) members.add(listvalue[n]);
  return boundaryof(list, [](int x) { return members.has(x); });
}

int weakspacepoint(int y, int o, int e, int s, int item, int esc) {
  if (!isboardpoint(y)) return 0;
  const int c = 1 - o;
  if (libgroupinatari(y, c)) return 1;
  if (capturedlibgroup(y, o)) return 0;
  if (colourcount(y, 0) != 0 && colourcount(y, 1) != 0) return 1;
  if (e == 3 || e == 5 || e == 7 || e == 11) return 1;
  if (e == 2 && colourcount(y, o) == 0) return 1;
  if (e == 4 && s == 99) return 1;
  if (colourcount(y, o) != 0) return 1;
  if (emptycount(y) >= 3) {
    int count = 0;
    for (uint16_t n = emptynbrlist[y]; n != ENDLIST; n = listnext[n]) {
      const int q = listvalue[n];
      if (colourcount(q, o) == 0) continue;
      if (colourcount(q, c) == 0) return 1;
      if (++count >= 2) return 1;
    }
  }
  if (emptycount(y) > 2) return 0;
  return diagonalheld(y, c, item, esc) != 0 ? 0 : 1;
}

void evaluateeyespace(int r, int c, int item, int flag, int esc) {
  if (r <= 0 || r >= EYERECORDS) return;
  const ProbeMemoScope probes;
  if (callserial == std::numeric_limits<int>::max()) {
    // Every stamp of an older call goes before the serials start again.
    for (auto* stamps : {&memoserial, &spacestamp, &corestamp, &spanstamp, &boundstamp}) stamps->fill(0);
    callserial = 0;
  }
  const int serial = ++callserial;
  Space sp{r, c, 1 - c, item, flag, esc, serial};
  const int o = 1 - c;
  int spacesize = 0;
  for (uint16_t nd = eyepoints[r]; nd != ENDLIST; nd = listnext[nd]) {
    ++spacesize;
    const int x = listvalue[nd];
    if (isboardpoint(x)) spacestamp[x] = corestamp[x] = spanstamp[x] = serial;
  }

  // The point look (the space's list stands still while the look plays its
  // trial moves).
  if (spacesize > 0 && spacesize < BIGSPACE)
    for (uint16_t nd = eyepoints[r]; nd != ENDLIST; nd = listnext[nd]) sp.pointlook(listvalue[nd]);

  // The shape count of the core, in the order of the space's points.
  int n = 0, m = 0, firstcore = NOSQUARE;
  for (uint16_t nd = eyepoints[r]; nd != ENDLIST; nd = listnext[nd]) {
    const int x = listvalue[nd];
    if (sp.incore(x)) {
      if (n++ == 0) firstcore = x;
    }
    if (sp.inspan(x)) ++m;
  }
  int B = 0, ends1 = 0, isoweak = 0, isogood = 0, stones = 0, touch2 = 0, atari = 0, twolib = 0;
  int stonetwos = 0, stonejoints = 0, best = 0, second = 0;
  int bestpt = NOSQUARE, secondpt = NOSQUARE;
  bool closed = true;
  // The boundary points the count met, each once.
  static std::array<int, POINTTABLE> boundary;
  int boundarycount = 0;
  for (uint16_t nd = eyepoints[r]; nd != ENDLIST; nd = listnext[nd]) {
    const int x = listvalue[nd];
    if (!sp.incore(x)) continue;
    const bool empty = isempty(x);
    if (!empty) {
      ++stones;
    } else {
      if (pointline[x] == 0)
        for (uint16_t q = emptynbrlist[x]; q != ENDLIST; q = listnext[q]) sp.vital(listvalue[q]);
      for (uint16_t q = libgroups[x * 2 + c]; q != ENDLIST; q = listnext[q]) {
        const int h = listvalue[q];
        notereadpoint(anchorpoint(h), item);
        if (libcount[h] == 2 && emptycount(x) > 1) twolib = 1;
        if (libcount[h] <= 2) sp.vital(x);
      }
    }
    int inner = 0, twos = 0;
    if (pointline[x] == 0) B += 2;
    if (pointline[x] == 1) B += 1;
    forneighbours(x, [&](int z) {
      if (emptycount(z) == 2) ++twos;
      if (sp.incore(z)) {
        ++inner;
        return;
      }
      if (boundstamp[z] == serial) return;
      boundstamp[z] = serial;
      boundary[boundarycount++] = z;
      ++B;
      if (isempty(z)) {
        closed = false;
        int incore = 0;
        for (uint16_t q = emptynbrlist[z]; q != ENDLIST; q = listnext[q]) incore += sp.incore(listvalue[q]);
        if (incore == 2) touch2 = 1;
      } else if (libcount[pointgroup[z]] == 1) {
        atari = 1;
        sp.vital(listvalue[grouplibs[pointgroup[z]]]);
      }
    });
    if (twos >= 2) {
      if (empty) sp.vital(x);
      else ++stonetwos;
    }
    if (inner >= 2 && !empty) ++stonejoints;
    const int score = twos + 4 * inner;
    if (inner >= 2) {
      if (score > best) {
        second = best;
        secondpt = bestpt;
        best = score;
        bestpt = x;
      } else if (score > second) {
        second = score;
        secondpt = x;
      }
    }
    if (empty && pointline[x] == 1 && pointfar[x] == 2 && inner >= 1) sp.vital(x);
    if (inner == 1) ++ends1;
    if (inner == 0 && colourcount(x, o) == 0 && emptycount(x) == 0) {
      if (eyecode(x, c, r, 1, item, esc) < 10) ++isoweak;
      else ++isogood;
    }
  }
  B = std::min(B, 14);

  // Base values.
  auto openspace = [&]() {
    if (m > 1) eyemax[r] = std::max<int>(eyemax[r], boundmin[boundaryof(eyepoints[r], [&](int x) { return sp.inspan(x); })]);
  };
  if (n == 1) {
    const int x = firstcore;
    const int k = eyecode(x, c, r, 1, item, esc);
    eyemax[r] = onemax[k];
    eyemin[r] = onemin[k];
    eyesure[r] = onesure[k];
    if (isempty(x)) {
      const uint16_t opp = libgroups[x * 2 + o];
      if (colourcount(x, o) == 1 && opp != ENDLIST && groupsize[listvalue[opp]] == 1 && libcount[listvalue[opp]] <= 2) {
        eyehold[r] = eyemin[r];
        eyemin[r] = eyesure[r] = 0;
      }
      if (emptycount(x) == 1) {
        const int y = listvalue[emptynbrlist[x]];
        const uint16_t yopp = libgroups[y * 2 + o];
        if (colourcount(y, o) == 1 && yopp != ENDLIST) {
          const int k2 = listvalue[yopp];
          if (groupstatus[k2] == CODECAPTURED && groupsize[k2] <= 2 && !sp.inspace(anchorpoint(k2))) {
            eyehold[r] = eyemin[r];
            eyemin[r] = eyesure[r] = 0;
          }
        }
      }
    }
    if (!closed) {
      eyesure[r] = 0;
      openspace();
    }
  } else {
    eyesure[r] = boundsure[B];
    eyemin[r] = boundmin[B];
    eyemax[r] = boundmax[B];
    if (B < 14 && twolib) {
      eyemin[r] = std::min(eyemin[r], 16);
      eyesure[r] = 8;
    }
    if (!closed) openspace();
  }

  // Known small shapes.
  eyemax[r] = std::max(eyemax[r], sp.bestone);
  eyehold[r] = std::max(eyehold[r], sp.holdfloor);
  if (isoweak > 1 && n < 5 && B > 9) {
    eyemin[r] = 12;
    eyehold[r] = 16;
  }
  const bool bestempty = !hasstone(bestpt), secondempty = !hasstone(secondpt);
  if (n == 3) {
    if (isogood >= 1) eyehold[r] = 16;
    else if (stones == 2 && bestempty && closed && !atari) eyemin[r] = 16;
  }
  auto opponentstone = [&](int x) { return stoneof(x, o); };
  switch (B) {
    case 6:
      if (isogood >= 2) {
        eyemax[r] = 16;
        eyesure[r] = 0;
      }
      break;
    case 7:
      if (isoweak >= 2) {
        eyemax[r] = 16;
        eyesure[r] = 0;
        if (n == 3 && touch2) eyemax[r] = 8;
      }
      break;
    case 8:
      if (isoweak == 3) eyemin[r] = 16;
      if (ends1 == 0) {
        eyemax[r] = spacesize > 4 ? 12 : 8;
      } else if (n == 4 && ends1 == 2 && !touch2 && bestempty && secondempty) {
        if (twolib) {
          eyemin[r] = 8;
          eyehold[r] = 16;
        } else {
          eyemin[r] = 16;
        }
      }
      break;
    case 9:
      if (n == 4 && ends1 == 2) {
        if (!touch2 && bestempty && secondempty) eyemin[r] = 16;
        else if (stonetwos == 0 && closed && stones == 3) eyemin[r] = 16;
      } else if (ends1 == 3) {
        if (bestempty && secondempty) eyemin[r] = 16;
        else if (hasstone(bestpt) && hasstone(secondpt)) eyemax[r] = 8;
      } else if (n == 5) {
        if (hasstone(bestpt)) eyemax[r] = 8;
        else if (stonetwos == 0 && closed && stones == 4) eyemin[r] = 16;
      } else if (n == 4) {
        if (stonetwos == 0 && closed && stones == 3) eyemin[r] = 16;
      }
      break;
    case 10:
      if (n == 6) {
        const int both = opponentstone(bestpt) + opponentstone(secondpt);
        if (both == 2) {
          eyemin[r] = 8;
          eyemax[r] = 8;
        } else if (both == 0) {
          eyemin[r] = 12;
          eyehold[r] = 16;
        } else {
          eyemin[r] = 8;
          eyemax[r] = 16;
        }
      } else if (n == 5 && ends1 > 2) {
        const bool bs = hasstone(bestpt), ss = hasstone(secondpt);
        if (bs && ss) {
          eyemin[r] = 8;
          eyemax[r] = 8;
        } else if (bs || ss) {
          eyemin[r] = 8;
          if (bs) eyemax[r] = 16;
        }
      } else if (n == 4 && stonejoints > 0) {
        eyemin[r] = 8;
        eyemax[r] = stonejoints == 1 ? 16 : 8;
      }
      break;
    case 11:
      if (n == 7 && spacesize < 10) {
        eyemin[r] = 12;
        eyehold[r] = 16;
      } else if (n == 6 && stones >= 2 && bestpt != NOSQUARE) {
        const int opp = colourcount(bestpt, o);
        if (isempty(bestpt) && colourcount(bestpt, c) == 0 && opp >= 2) {
          if (opp == 3) {
            if (stones == 3) {
              eyemin[r] = 8;
              eyemax[r] = 8;
            } else {
              eyemax[r] = 16;
            }
          } else if (opp == 2 && stones == 2) {
            eyemax[r] = 16;
            eyemin[r] = 8;
          }
        } else if (opponentstone(bestpt)) {
          eyesure[r] = 8;
          eyemin[r] = 8;
        }
      } else if (n == 5 && (stones == 2 || stones == 3) && stonejoints == 2 && isempty(bestpt) && pointline[bestpt] == 0) {
        eyesure[r] = 8;
        eyemin[r] = 8;
        const int z = emptycount(bestpt) == 1 ? listvalue[emptynbrlist[bestpt]] : NOSQUARE;
        if (emptycount(bestpt) == 0) {
          eyemax[r] = 8;
          freelist(eyevital[r]);
        } else if (z != NOSQUARE && emptycount(z) == 1 && colourcount(z, o) == 0) {
          eyemax[r] = 16;
          eyeko[r] = 1;
        } else {
          eyemax[r] = 16;
        }
      } else if (n == 5 && stones == 1 && stonejoints == 1 && isempty(bestpt) && pointline[bestpt] == 0 &&
                 emptycount(bestpt) == 1 && colourcount(bestpt, o) == 1) {
        const int z = listvalue[emptynbrlist[bestpt]];
        if (emptycount(z) == 2) {
          eyesure[r] = 8;
          eyemin[r] = 8;
          eyemax[r] = 16;
          sp.vital(z);
        }
      }
      break;
    default:
      break;
  }

  // The tail: the last vital points and the cutting points.
  if (spacesize > 5 && eyemax[r] == 8) eyemax[r] = 12;
  if (bestpt != NOSQUARE && best >= 8 && isempty(bestpt) && sp.opens < 4)
    if ((eyemax[r] > eyemin[r] && eyemin[r] < 24) || (eyemax[r] > 0 && sp.cuts > 0)) sp.vital(bestpt);
  for (int i = 0; i < boundarycount; ++i) {
    const int z = boundary[i];
    if (isempty(z) && !sp.inspace(z) && pointline[z] > 4 && emptycount(z) == 4) sp.vital(z);
  }
  if ((eyesure[r] < 16 && eyevital[r] == ENDLIST) || (eyemin[r] < 24 && eyemin[r] < eyemax[r]) ||
      (eyemax[r] < 16 && spacesize > n + 1))
    for (uint16_t nd = eyepoints[r]; nd != ENDLIST; nd = listnext[nd]) {
      const int x = listvalue[nd];
      if (emptycount(x) == 1) sp.vital(listvalue[emptynbrlist[x]]);
    }
  if (sp.cuts > 0) {
    eyehold[r] = eyemin[r];
    if (eyemin[r] >= 16) {
      eyemin[r] = 12;
      eyesure[r] = 8;
    }
    if (eyemax[r] > 0)
      for (uint16_t nd = sp.gaps; nd != ENDLIST; nd = listnext[nd]) sp.vital(listvalue[nd]);
  }
  freelist(sp.gaps);
}

}  // namespace evaluate
