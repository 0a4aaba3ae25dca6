// Eyes made of captured stones: a dead opponent group inside the owner's
// area gives an eye whose worth depends on its size, its shape and what
// the opponent can still do there (retake a ko, connect out, leave a
// killing shape). One and two stones are judged here, three to six by
// their shape (killingshapes.cpp), seven or more always make two eyes.
#include <algorithm>

#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/evaluate/eyeshapes.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/trialmove.h"

namespace evaluate {

using namespace board;

namespace {

// Values by eye code 0..11.
constexpr int8_t twostone[12] = {1, 1, 1, 4, 1, 4, 1, 1, 4, 4, 8, 8};
// Per-code values for a captured stone: 8 counts as one eye, just as the 16 given to seven or more
// stones counts as two.
constexpr int8_t stonemax[12] = {0, 0, 4, 8, 4, 8, 3, 3, 8, 8, 8, 8};
constexpr int8_t stonemin[12] = {0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 8, 8};
constexpr int8_t stonesure[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
constexpr int8_t koshape[12] = {0, 0, 0, 0, 0, 0, 6, 6, 6, 6, 8, 8};

// Vital-list entries are compared on their low 14 bits only.
constexpr int LOW14 = 0x3FFF;

// An item out of range becomes NOGROUP before it is passed to readtactics.
int validitem(int item) { return item >= 0 && item < READITEMS ? item : NOGROUP; }

// The n-th empty neighbour of p in list order (0 first), NOSQUARE if none.
int emptyneighbour(int p, int n = 0) {
  // With n = 1 the second empty neighbour in list order is returned.
  if (!isboardpoint(p)) return NOSQUARE;
  for (uint16_t e = emptynbrlist[p]; e != ENDLIST; e = listnext[e])
    if (n-- == 0) return listvalue[e];
  return NOSQUARE;
}

// A group of colour c with the point as a liberty is a one-stone group
// with two liberties.
bool lonetwolibs(int y, int c) {
  // Groups are filed by point and colour at y * 2 + c.
  for (uint16_t n = libgroups[y * 2 + c]; n != ENDLIST; n = listnext[n])
    if (groupsize[listvalue[n]] == 1 && libcount[listvalue[n]] == 2) return true;
  return false;
}

// The two-stone value of one stone of a captured pair.
int pairvalue(int s, int c, int r, int item, int esc) {
  // A stone with two or more empty neighbours counts as full (8), whatever its eye code.
  return emptycount(s) >= 2 ? 8 : twostone[eyecode(s, c, r, 0, item, esc)];
}

// The second judgement of kocapturedeye when the opponent can take back
// and the last empty neighbour y of L touches an opponent stone: the
// opponent plays y, the owner L, and the record's points are judged again.
void koafterexchange(int r, int L, int y, int c, int item, int esc) {
  // Both moves must be legal for the second judgement; otherwise eyemin stays as it was.
  TrialMove first(y, 1 - c, item, true);
  if (!first.legal()) return;
  TrialMove second(L, c, item, true);
  if (!second.legal()) return;
  int sum = 0;
  for (uint16_t n = eyepoints[r]; n != ENDLIST; n = listnext[n]) sum += stonemin[eyecode(listvalue[n], c, r, 0, item, esc)];
  // The exchange can only lower eyemin, down to the sum of stonemin over the record's points.
  eyemin[r] = std::min(eyemin[r], sum);
}

}  // namespace

void kocapturedeye(int r, int L, int c, int empties, int others, int item, int lastempty, int esc) {
  if (r <= 0 || r >= EYERECORDS || !isempty(L) || c < 0 || c > 1) return;
  const int o = 1 - c;
  bool opponentplays = true;
  // With an empty neighbour of L, or at most one larger opponent group beside it, L is vital
  // without a test; otherwise it is vital only if the opponent may retake there.
  if (empties != 0 || others <= 1) {
    addeyevital(r, L);
  } else {
    TrialMove retake(L, o, item, false);
    opponentplays = retake.legal();
    retake.takeback();
    if (opponentplays) addeyevital(r, L);
  }

  int sum = 0, eights = 0, n = 0, last = NOSQUARE;
  {
    TrialMove fill(L, c, item, true);
    // If the owner cannot fill L, or filling leaves the filling group with one liberty, the record
    // counts as one full eye.
    if (!fill.legal() || libcount[pointgroup[L]] == 1) {
      sum = 8;
      eights = 1;
      n = 1;
    } else {
      // Otherwise each point adds its koshape value; eights counts the full points, and last keeps
      // the latest point that is not full.
      for (uint16_t e = eyepoints[r]; e != ENDLIST; e = listnext[e]) {
        const int x = listvalue[e];
        const int v = koshape[eyecode(x, c, r, 0, item, esc)];
        sum += v;
        if (v == 8) ++eights;
        else last = x;
        ++n;
      }
    }
  }

  eyemax[r] = sum;
  eyemin[r] = eyesure[r] = 0;
  if (!opponentplays) {
    eyemin[r] = eyesure[r] = sum;
  } else {
    // h counts the places still open: the empty neighbours of L plus the points below 8. With no
    // empties and one full point, h is 0, and with no others the eye is sure at 8.
    const int h = empties + n - eights;
    if (h + others == 0 && sum >= 8) {
      eyemin[r] = eyesure[r] = 8;
    } else if (others == 0 && h == 1 && sum >= 8 && (last == NOSQUARE || isempty(last))) {
      eyemin[r] = 8;
      eyesure[r] = 0;
      if (empties == 1 && isboardpoint(lastempty)) {
        const int y = lastempty;
        if (colourcount(y, o) == 0) {
          eyesure[r] = 8;
          for (uint16_t e = emptynbrlist[y]; e != ENDLIST; e = listnext[e])
            if (listvalue[e] != L && colourcount(listvalue[e], o) != 0) eyesure[r] = 0;
          if (lonetwolibs(y, c)) {
            eyemin[r] = eyesure[r] = 0;
            eyeko[r] = 1;
          }
        } else {
          // Otherwise y touches the opponent, and the exchange at y and L is read out.
          koafterexchange(r, L, y, c, item, esc);
        }
      }
    }
  }

  // Whether the opponent's stone at L lives decides the rest. A refused
  // move leaves the values as they are.
  {
    TrialMove retake(L, o, item, true);
    if (retake.legal()) {
      const int lvl = tablelevel();
      uint16_t firstmove = NOSQUARE;
      const int g = pointgroup[L];
      // A result of 0 clears min and sure; any other result keeps them.
      if (readtactics(g, eyereaddepth[lvl], eyereadbudget[lvl], eyereadwidth[lvl] + 1, readwidth[lvl], c, validitem(item),
                      firstmove, groupcolor[g]) == 0)
        eyemin[r] = eyesure[r] = 0;
    }
  }
  // sure is not left below min.
  eyesure[r] = std::max(eyesure[r], eyemin[r]);
}

void capturedstoneeye(int p, int g, int c, int r, int item, int esc) {
  if (r <= 0 || r >= EYERECORDS || !hasstone(p) || g >= NOGROUP || c < 0 || c > 1) return;
  const int o = 1 - c;  // the captured colour

  // A lone captured stone in atari that the tactics do not mark: its liberty L decides the eye.
  // The neighbours of L are sorted into empty points, one-stone opponent groups in atari, and
  // other opponent groups.
  if (libcount[g] == 1 && tactstatus[g] == 0) {
    const int L = listvalue[grouplibs[g]];
    int single = 0, others = 0, empties = 0, lastempty = NOSQUARE;
    forneighbours(L, [&](int n) {
      const int h = pointgroup[n];
      if (h == NOGROUP) {
        ++empties;
        lastempty = n;
      } else if (groupcolor[h] == o) {
        if (groupsize[h] == 1 && libcount[h] == 1) {
          ++single;
          // Only p, or a single stone already coded captured, joins the record; other single
          // stones are noted for the reading.
          if (n == p || groupstatus[h] == CODECAPTURED) insertsorted(n, eyepoints[r]);
          else notereadpoint(n, item);
        } else {
          ++others;
        }
      }
    });
    // More than one single stone in atari around L in a type-3 record is a ko shape. If the
    // opponent cannot retake at L, or p is already empty, min is raised to max.
    if (single > 1 && eyetype[r] == 3) {
      kocapturedeye(r, L, c, empties, others, item, lastempty, esc);
      TrialMove retake(L, o, item, false);
      if (!retake.legal() || isempty(p)) eyemin[r] = eyemax[r];
      return;
    }
    const int k = eyecode(p, c, r, 1, item, esc);
    eyemin[r] = stonemin[k];
    eyesure[r] = stonesure[k];
    // A full min is dropped when L has one empty neighbour or an owner group in atari, and L's own
    // code is 0.
    if (eyemin[r] >= 8 && (emptycount(L) == 1 || libgroupinatari(L, c)) && eyecode(L, c, r, 0, item, esc) == 0)
      eyemin[r] = eyesure[r] = 0;
    int k2 = 0;
    {
      // max is the stone's code after the owner fills L. If the fill is illegal, k2 stays 0, so
      // stonemin[0] makes max 0 and pulls min down with it.
      TrialMove fill(L, c, item, true);
      if (fill.legal()) k2 = eyecode(p, c, r, 0, item, esc);
    }
    eyemax[r] = stonemin[k2];
    eyemin[r] = std::min(eyemin[r], eyemax[r]);
    addeyevital(r, L);
    return;
  }

  // With more than one liberty, or when the tactics mark the group, the values start from the
  // table entries for the stone's code.
  const int k = eyecode(p, c, r, 1, item, esc);
  eyemax[r] = stonemax[k];
  eyemin[r] = stonemin[k];
  eyesure[r] = stonesure[k];

  if (eyemin[r] == 8) {
    uint16_t libs = ENDLIST;
    copylist(grouplibs[g], libs);
    for (uint16_t l = libs; l != ENDLIST; l = listnext[l]) {
      const int x = listvalue[l];
      // For codes up to 10, an empty neighbour of a liberty that is already vital cancels the eye.
      if (k <= 10)
        for (uint16_t e = emptynbrlist[x]; e != ENDLIST; e = listnext[e])
          if (inlistmasked(listvalue[e], eyevital[r], LOW14)) eyemin[r] = 0;
      const int kx = eyecode(x, c, r, 0, item, esc);
      if (kx <= 10) {
        addeyevital(r, x);
        // For a liberty x with a single empty neighbour y, look at each other empty neighbour z of
        // y. If z touches the opponent and its first opponent group is not captured, the eye is
        // not sure, and min (and max where it sits above min) is capped at stonemin[kx].
        if (emptycount(x) == 1) {
          const int y = emptyneighbour(x);
          for (uint16_t e = emptynbrlist[y]; e != ENDLIST; e = listnext[e]) {
            const int z = listvalue[e];
            if (z == x || colourcount(z, o) == 0) continue;
            const uint16_t first = libgroups[z * 2 + o];
            if (first != ENDLIST && groupstatus[listvalue[first]] == CODECAPTURED) continue;
            eyesure[r] = 0;
            if (eyemax[r] > eyemin[r] && eyemin[r] >= stonemin[kx]) eyemax[r] = eyemin[r];
            if (eyemin[r] > stonemin[kx]) eyemin[r] = stonemin[kx];
          }
        }
      }
      const int e0 = emptyneighbour(x);
      // Take x with one opponent stone beside it whose only way out runs into opponent-touched
      // space. A stonemax of 0 ends the eye: max is 0 when min is already 0 and the group has more
      // than two liberties. A stonemax of 3 makes it a ko with min 5.
      if (colourcount(x, o) == 1 && (emptycount(x) == 0 || (emptycount(x) == 1 && colourcount(e0, o) != 0))) {
        const int m = stonemax[kx];
        if (m == 0) {
          if (eyemin[r] == 0 && libcount[g] > 2) {
            eyemax[r] = 0;
            // break leaves only the loop; freelist(libs) below still runs.
            break;
          }
          addeyevital(r, x);
          eyemin[r] = eyesure[r] = 0;
        } else if (m == 3) {
          eyemin[r] = 5;
          eyeko[r] = 4;
          eyesure[r] = 0;
        }
        if (stonemin[kx] == 0) eyesure[r] = 0;
      }
    }
    freelist(libs);
  }

  if (eyemin[r] == 8 && tactstatus[g] == 0) {
    // Room around the stone: with enough of it the owner makes two eyes.
    uint16_t room = ENDLIST;
    copylist(grouplibs[g], room);
    // n starts with the stone and its liberties, then adds each further empty point near a liberty
    // that eyecandidate returns 0 for.
    int n = 1 + libcount[g], widest = 0;
    for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l]) {
      const int x = listvalue[l];
      widest = std::max(widest, emptycount(x));
      for (uint16_t e = emptynbrlist[x]; e != ENDLIST; e = listnext[e]) {
        const int y = listvalue[e];
        if (eyecandidate(y, pointgroup[y]) == 0 && insertsorted(y, room) == 1) ++n;
      }
    }
    // For example, 3 liberties and two extra points give n = 6 and 2 > 1, so max becomes two eyes
    // (16); the liberties with the most empty neighbours become vital.
    if (n >= 6 || n - libcount[g] - 1 > 1) {
      eyemax[r] = 16;
      if (widest > 0)
        for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l])
          if (emptycount(listvalue[l]) == widest) addeyevital(r, listvalue[l]);
    }
    freelist(room);
  }

  for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l]) {
    const int x = listvalue[l];
    // For a liberty x with exactly one empty neighbour y, y is vital when it touches the opponent
    // or opens onto more space.
    if (emptycount(x) != 1) continue;
    const int y = emptyneighbour(x);
    if (colourcount(y, o) != 0 || emptycount(y) > 1) addeyevital(r, y);
  }
}

void capturedgroupeye(int p, int g, int c, int r, int item, int esc) {
  if (r <= 0 || r >= EYERECORDS || g >= NOGROUP || groupfirst[g] < 0 || c < 0 || c > 1) return;
  uint16_t libs = ENDLIST;
  copylist(grouplibs[g], libs);
  // Every stone of the group becomes an eye point before the size picks the method.
  forstones(g, [&](int s) { insertsorted(s, eyepoints[r]); });
  eyetype[r] = 3;
  eyehold[r] = 0;

  const int size = groupsize[g];
  if (size == 1) {
    capturedstoneeye(p, g, c, r, item, esc);
  } else if (size == 2) {
    const int s1 = movesquare[groupfirst[g]];
    const int s2 = movesquare[nextstone[groupfirst[g]]];
    const int a = pairvalue(s1, c, r, item, esc);
    const int b = pairvalue(s2, c, r, item, esc);
    // Two full stones (8 + 8) make a sure eye; 8 + 4 gives min and sure 4 with max and hold 8;
    // other sums set no value here.
    if (a + b == 16) {
      eyesure[r] = eyemin[r] = eyehold[r] = eyemax[r] = 8;
    } else if (a + b == 12) {
      eyemax[r] = eyehold[r] = 8;
      eyemin[r] = eyesure[r] = 4;
      eyecode(a == 4 ? s1 : s2, c, r, 1, item, esc);
    }
    // For example, two stones with three liberties give 5 > 4, so a full eye may reach 12.
    if (eyemin[r] == 8 && size + libcount[g] > 4) eyemax[r] = 12;
  } else if (size <= 6) {
    deadshapeeyes(g, r, libs, item, esc);
  } else {
    eyesure[r] = eyemin[r] = eyemax[r] = 16;
  }

  const int gc = groupcolor[g];
  // An undecided eye with no vital points takes all the group's liberties as vital; otherwise only
  // liberties shared with another group of the captured colour are added.
  if (eyemax[r] != eyemin[r] && eyevital[r] == ENDLIST) {
    mergelist(grouplibs[g], eyevital[r]);
  } else {
    for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l]) {
      const int x = listvalue[l];
      for (uint16_t n = libgroups[x * 2 + gc]; n != ENDLIST; n = listnext[n])
        if (listvalue[n] != g) {
          addeyevital(r, x);
          break;
        }
    }
  }
  freelist(libs);
  // hold is raised to at least min.
  eyehold[r] = std::max(eyehold[r], eyemin[r]);
}

}  // namespace evaluate
