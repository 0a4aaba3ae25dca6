// Dead-end points that open outward, and opponent groups the owner can
// only make an eye of by capturing them. Points beyond others are found by
// (x, y) steps; a point off the board holds no stone and is not empty.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/evaluate/eyeshapes.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/trialmove.h"

namespace evaluate {

using namespace board;

namespace {

// Vital entries carry VITAL14 or VITAL15 set above the point number; masking with LOW14 gives the
// point back, as the emptiness checks below do before they look at the board.
constexpr int LOW14 = 0x3FFF, VITAL14 = 0x4000, VITAL15 = 0x8000;

// The open-point value by eye code 0..11.
constexpr int8_t openvalue[12] = {0, 0, 2, 4, 2, 6, 6, 6, 8, 8, 8, 8};

int validitem(int item) { return item >= 0 && item < READITEMS ? item : NOGROUP; }

// libgroups keeps two lists per point, one per colour, at p * 2 + c; any captured group among
// colour c's answers true.
bool capturedlib(int p, int c) {
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n])
    if (groupstatus[listvalue[n]] == CODECAPTURED) return true;
  return false;
}

// q may join the record: no opponent stone next to it, an owner stone, and
// no captured owner group around it.
bool ownspoint(int q, int c) { return colourcount(q, 1 - c) == 0 && colourcount(q, c) != 0 && !capturedlib(q, c); }

}  // namespace

// Takes the first group next to x, of either colour, that has exactly two liberties and whose
// other liberty y is open: y has more than one empty neighbour, or it touches an opponent stone
// while enemyinatari and diagonalheld both answer zero. Then y goes to out and the answer is 1;
// otherwise out is left as it was and the answer is 0.
int libertythreat(int x, int c, int& out, int item, int esc) {
  if (!isboardpoint(x)) return 0;
  const int o = 1 - c;
  int found = 0;
  forneighbours(x, [&](int n) {
    const int g = pointgroup[n];
    if (found || g == NOGROUP || libcount[g] != 2) return;
    int y = NOSQUARE;
    for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l])
      if (listvalue[l] != x) y = listvalue[l];
    if (y == NOSQUARE) return;
    if (emptycount(y) > 1 ||
        (colourcount(y, o) != 0 && enemyinatari(g) == 0 && diagonalheld(y, c, item, esc) == 0)) {
      out = y;
      found = 1;
    }
  });
  return found;
}

// Builds eye record r for e, which opens through the empty point q. The record is first typed 5
// with e in it. It is then either replaced by the eye space gathered around origin, or valued with
// eyecode trials with q filled. An out-of-range r or c, or a stone on e or q, leaves r untouched.
void openpointeye(int e, int q, int origin, int c, int r, int item, int a, int esc) {
  if (r <= 0 || r >= EYERECORDS || !isempty(e) || !isempty(q) || c < 0 || c > 1) return;
  const int o = 1 - c;
  eyetype[r] = 5;
  insertsorted(e, eyepoints[r]);

  // ac is the one army of all colour-c groups that have q as a liberty; a second army resets it to
  // NOARMY and clears same. With no such group, ac is NOARMY and same stays true.
  int ac = NOARMY;
  bool same = true;
  for (uint16_t n = libgroups[q * 2 + c]; n != ENDLIST; n = listnext[n]) {
    const int army = grouparmy[listvalue[n]];
    if (ac == NOARMY) {
      ac = army;
    } else if (army != ac) {
      ac = NOARMY;
      same = false;
      break;
    }
  }

  int spurs = 0, opps = 0, empties = 0, lastempty = NOSQUARE;
  bool seen = false;
  // Owner-only empty dead ends next to q join the record as spurs. Opponent stones are counted,
  // and a captured one sets seen. Other empty points are counted and the last is kept; each that
  // touches an opponent becomes vital, and one in ac's eye space sets seen.
  forneighbours(q, [&](int n) {
    const int g = pointgroup[n];
    if (g == NOGROUP && emptynbrs[n] == 1 && !capturedlib(n, c) && colourcount(n, o) == 0 && colourcount(n, c) != 0) {
      insertsorted(n, eyepoints[r]);
      ++spurs;
    } else if (g != NOGROUP && groupcolor[g] == o) {
      if (groupstatus[g] == CODECAPTURED && same) seen = true;
      ++opps;
    } else if (g == NOGROUP) {
      if (same && ineyespace(n, c, ac)) seen = true;
      if (colourcount(n, o) != 0) addeyevital(r, n);
      ++empties;
      lastempty = n;
    }
  });

  // If q is in the owner's eye space and either seen is set or there is no spur, the points and
  // vitals gathered so far are freed and gathereyespace rebuilds r from origin.
  if ((seen || spurs == 0) && ineyespace(q, c, ac)) {
    freelist(eyepoints[r]);
    freelist(eyevital[r]);
    gathereyespace(r, origin, libarmy(origin, c), c, item, a, esc);
    return;
  }

  if (spurs > 1) {
    kocapturedeye(r, q, c, empties, opps, item, lastempty, esc);
    if (ownspoint(q, c)) insertsorted(q, eyepoints[r]);
  } else {
    if (ownspoint(q, c)) insertsorted(q, eyepoints[r]);
    int k = 0;
    {
      // The fill on q is scoped to this block, while eyecode reads e; an illegal fill leaves k at
      // 0.
      TrialMove fill(q, c, item, true);
      if (fill.legal()) k = eyecode(e, c, r, 0, item, esc);
    }
    eyemax[r] = openvalue[k];

    if (eyemax[r] >= 4) {
      const int past = beyond(q, e);
      // This case needs q to have three empty neighbours, no opponent neighbour, and either
      // lineof(q) at most 1 or an empty point past q from e. Then the first other empty neighbour
      // y is vital. So is the point that shifted(y, e, q) names, when y's line is above 1 and that
      // point is empty with three or more empty neighbours.
      if (emptycount(q) == 3 && colourcount(q, o) == 0 && (lineof(q) <= 1 || isempty(past))) {
        for (uint16_t n = emptynbrlist[q]; n != ENDLIST; n = listnext[n]) {
          const int y = listvalue[n];
          if (y == e || y == past) continue;
          addeyevital(r, y);
          const int further = shifted(y, e, q);
          if (lineof(y) > 1 && isempty(further) && emptycount(further) >= 3) addeyevital(r, further);
          break;
        }
        addeyevital(r, q);
      } else {
        addeyevital(r, q);
        if (k == 3) eyecode(e, c, r, 1, item, esc);
      }
    } else if (eyemax[r] >= 1) {
      addeyevital(r, q);
    }

    if (eyemax[r] >= 4 && colourcount(q, o) == 0 && emptycount(q) < 4) {
      // Can the opponent's stone on q be captured, leaving a real eye? A
      // refused move leaves the values as they are.
      TrialMove enter(q, o, item, true);
      if (enter.legal()) {
        const int lvl = tablelevel();
        uint16_t firstmove = NOSQUARE;
        // Depth, budget and widths come from the tables of the current level; only an answer of 1
        // with a board point as first move leads to the owner's capture trial.
        if (readtactics(pointgroup[q], eyereaddepth[lvl], eyereadbudget[lvl], eyereadwidth[lvl], readwidth[lvl], c,
                        validitem(item), firstmove, 2) == 1 &&
            isboardpoint(firstmove)) {
          TrialMove capture(firstmove, c, item, true);
          if (capture.legal()) {
            const int kq = eyecode(q, c, r, 0, item, esc);
            if (kq == 10 || kq == 11) {
              if (eyemax[r] == 8) eyemin[r] = 8;
              else eyemax[r] = 8;
            }
          }
        }
      }
    }

    // A sure 8 drops to eyemin 0 when libertythreat finds an open liberty beside e, which becomes
    // vital, or when a second eyecode reading answers 3 or less. An eyemax of 8 on its own only
    // gets that reading, and its answer is unused.
    if (eyemin[r] == 8) {
      int y = NOSQUARE;
      if (libertythreat(e, c, y, item, esc)) {
        eyemin[r] = 0;
        addeyevital(r, y);
      } else if (eyecode(e, c, r, 1, item, esc) <= 3) {
        eyemin[r] = 0;
      }
    } else if (eyemax[r] == 8) {
      eyecode(e, c, r, 1, item, esc);
    }
  }

  // With exactly one owner stone beside q, each empty neighbour of q that has another empty
  // neighbour or touches an owner stone is vital too.
  if (colourcount(q, c) == 1)
    for (uint16_t n = emptynbrlist[q]; n != ENDLIST; n = listnext[n]) {
      const int y = listvalue[n];
      if (emptycount(y) > 1 || colourcount(y, c) != 0) addeyevital(r, y);
    }
}

// Values record r for group h and the stone at p, with the owner's move at h's attack point
// standing while it is legal; r ends as type 4, with vitals from h's liberties and from its
// defending and attacking read lines.
void livestoneeye(int p, int h, int c, int r, int item, int esc) {
  if (r <= 0 || r >= EYERECORDS || !hasstone(p) || h >= NOGROUP || groupfirst[h] < 0 || c < 0 || c > 1) return;
  const int A = attackpoint[h];
  const int defence = defendpoint[h];
  std::vector<int> stones;
  // Listed before the trial move, for the branches where p no longer holds a stone.
  forstones(h, [&](int s) { stones.push_back(s); });

  // The owner's move at the attack point stands while the group is judged.
  bool at = false;
  std::optional<TrialMove> attack;
  if (isempty(A)) {
    at = insorted(A, grouplibs[h]) != 0;
    attack.emplace(A, c, item, true, true);
    if (!attack->legal()) attack.reset();
  }
  const bool played = attack.has_value();

  eyehold[r] = eyemin[r] = eyesure[r] = 0;
  uint16_t collected = ENDLIST;
  if (hasstone(p)) {
    const int g = pointgroup[p];
    capturedgroupeye(p, g, c, r, item, esc);
    freelist(eyevital[r]);
    if (item != NOGROUP)
      for (uint16_t n = eyepoints[r]; n != ENDLIST; n = listnext[n]) notereadpoint(listvalue[n], item);
    freelist(eyepoints[r]);
    forstones(g, [&](int s) { insertsorted(s, eyepoints[r]); });
    eyehold[r] = std::max(eyehold[r], eyemin[r]);
    int v = eyehold[r];
    // Without ko, v is eyehold plus half the gap up to eyemax capped at 16: eyehold 4 and eyemax
    // 12 give 4 + 8 / 2 = 8. An 8 becomes 12 for a group of four or more stones with more than one
    // liberty when A was one of its liberties.
    if (eyeko[r] == 0 && !(eyemax[r] > 16 && eyehold[r] >= 16)) v = eyehold[r] + (std::min(eyemax[r], 16) - eyehold[r]) / 2;
    if (v == 8) {
      if (groupsize[g] >= 4 && libcount[g] > 1 && at) v = 12;
    } else if (v != 0) {
      v = std::max(v, 4);
    }
    eyemax[r] = v;
    eyemin[r] = eyehold[r] = eyesure[r] = 0;
  } else if (stones.size() > 6) {
    eyemax[r] = 16;
    for (int s : stones) insertsorted(s, eyepoints[r]);
  } else {
    // The captured stones leave empty points: each is judged as an eye of
    // its own on a spare record. With no record free they go in unjudged.
    eyemin[r] = 0;
    // t is a spare record, 0 when none is free; each judged stone's values add to r, and t is
    // cleared after each one.
    const int t = takeeyerecord();
    for (int s : stones) {
      if (insorted(s, eyepoints[r])) continue;
      if (t == 0 || eyecandidate(s, NOGROUP) == 0) {
        insertsorted(s, eyepoints[r]);
        continue;
      }
      evaluateeye(s, t, item, 0, esc);
      eyemax[r] += eyehold[t];
      if (eyeko[t] == 0) {
        if (!(eyemax[t] > 16 && eyemin[t] >= 16)) eyemax[r] += (std::min(eyemax[t], 16) - eyehold[t]) / 2;
      } else if (eyemax[r] < 3) {
        eyemax[r] = 3;
        eyeko[r] = eyeko[t];
      }
      mergelist(eyepoints[t], eyepoints[r]);
      mergelist(eyevital[t], collected);
      freelist(eyepoints[t]);
      freelist(eyevital[t]);
      eyesure[t] = eyemax[t] = eyemin[t] = 0;
      eyetype[t] = 0;
    }
    if (t != 0) dropeyerecord(t);
  }

  // The trial move ends before the vitals are checked for emptiness; A takes VITAL15 unless it is
  // the defence point or eyemax reached 16.
  if (played) {
    attack.reset();
    addeyevital(r, A != defence && eyemax[r] < 16 ? A | VITAL15 : A);
  }
  for (uint16_t n = collected; n != ENDLIST; n = listnext[n])
    if (isempty(listvalue[n] & LOW14)) addeyevital(r, listvalue[n]);
  freelist(collected);
  // Unlinks in place every vital whose masked point is not empty, and returns its node with
  // givenode.
  for (uint16_t* link = &eyevital[r]; *link != ENDLIST;) {
    if (!isempty(listvalue[*link] & LOW14)) {
      const uint16_t node = *link;
      *link = listnext[node];
      givenode(node);
    } else {
      link = &listnext[*link];
    }
  }

  if (libcount[h] == 2) {
    for (uint16_t l = grouplibs[h]; l != ENDLIST; l = listnext[l])
      if (!inlistmasked(listvalue[l], eyevital[r], LOW14)) addeyevital(r, listvalue[l] | VITAL15);
    for (uint16_t l = grouplibs[h]; l != ENDLIST; l = listnext[l]) {
      const int x = listvalue[l];
      if (emptycount(x) == 1 && colourcount(x, c) == 2) addeyevital(r, listvalue[emptynbrlist[x]] | VITAL15);
    }
  }
  // Defending-line points take VITAL14 when they have an empty neighbour or when h's colour may
  // legally play there; attacking-line points take VITAL15.
  uint16_t line = readlinedefend(h, item);
  for (uint16_t n = line; n != ENDLIST; n = listnext[n]) {
    const int y = listvalue[n];
    if (!isboardpoint(y)) continue;
    if (emptycount(y) > 0) {
      addeyevital(r, y | VITAL14);
    } else {
      TrialMove save(y, groupcolor[h], NOGROUP, false);
      if (save.legal()) addeyevital(r, y | VITAL14);
    }
  }
  freelist(line);
  line = readlineattack(h, item);
  for (uint16_t n = line; n != ENDLIST; n = listnext[n])
    if (isboardpoint(listvalue[n])) addeyevital(r, listvalue[n] | VITAL15);
  freelist(line);
  if (tactstatus[h] != 0 && isboardpoint(defence) && !inlistmasked(defence, eyevital[r], LOW14)) addeyevital(r, defence | VITAL14);
  eyetype[r] = 4;
}

}  // namespace evaluate
