// Six smaller proposers: ko threats while a ko is open, connections between
// own armies over their links, contact moves where the colours meet,
// liberty moves around settled own groups, boundary moves between the two
// sides' influence, and the moves tried when the computer is behind.
//
// Points beyond a point (2P - D and the like) are computed on (x, y) and
// are NOSQUARE off the board; every test on such a point fails there.
#include <algorithm>

#include "engine/board/edgemarks.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/reading.h"
#include "engine/board/tables.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/candidatework.h"
#include "engine/evaluate/services.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/strategy.h"

namespace movechoice {

using namespace board;

namespace {

// A group's plain worth here: 50 for each liberty and stone.
int plainvalue(int g) { return 50 * (libcount[g] + groupsize[g]); }

// Also requires a first stone, so slots with no stones are skipped.
bool ingroupslot(int g) { return g >= 0 && g < NOGROUP && groupinuse[g] && groupfirst[g] >= 0; }

// Contact values by the contact point's empty neighbours, by the enemy
// group's liberties, and by the contact point's line (hane and block).
constexpr int contactbyempty[5] = {0, 0, 25, 50, 75};
constexpr int contactbylibs[5] = {0, 50, 100, 50, 50};
constexpr int contactbyline[6] = {0, 0, 50, 100, 150, 50};

int byline(int p) { return contactbyline[std::min<int>(pointline[p], 5)]; }

// The one-stone one-liberty group of colour c beside the ko point, touched by
// a one-liberty group next to g.
bool kothreatcheck(int g) {
  const int ko = kopoint;
  if (!onpoint(ko)) return false;
  const int c = groupcolor[g];
  for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n]) {
    const int e = listvalue[n];
    if (e >= NOGROUP || libcount[e] != 1) continue;
    for (uint16_t k = enemygroups[e]; k != ENDLIST; k = listnext[k]) {
      const int h = listvalue[k];
      if (h >= NOGROUP || groupcolor[h] != c || groupsize[h] != 1 || libcount[h] != 1) continue;
      bool nextko = false;
      forneighbours(ko, [&](int q) { nextko = nextko || pointgroup[q] == h; });
      if (nextko) return true;
    }
  }
  return false;
}

// The influence of colour c at p exceeds the other colour's.
bool dominates(int p, int c) { return onpoint(p) && influenceof(p, c) > influenceof(p, 1 - c); }

// True when two free-marked neighbours both exceed p: one in black influence while p holds some
// white, and one in white influence while p holds some black.
bool boundarycheck(int p) {
  bool black = false, white = false;
  forneighbours(p, [&](int q) {
    if (edgemark[q] != MARKFREE) return;
    if (dominates(q, 0) && influenceof(q, 0) > influenceof(p, 0) && influenceof(p, 1) > 0) black = true;
    if (dominates(q, 1) && influenceof(q, 1) > influenceof(p, 1) && influenceof(p, 0) > 0) white = true;
  });
  return black && white;
}

// Plays colour at p as a reading move and reads the new stone's group with
// the opponent moving first: 1 when it can be captured, with the reader's
// first move in first. The board is as before afterwards.
int capturedafter(int p, int colour, int& first) {
  first = NOSQUARE;
  const int k = movecount;
  if (k < 0 || k >= READMOVELIMIT || !emptyat(p)) return 0;
  movesquare[k] = static_cast<int16_t>(p);
  movecolor[k] = static_cast<uint8_t>(colour);
  if (!quickplay(k)) {
    quickundo(k);
    return 0;
  }
  movecount = k + 1;
  const int level = tablelevel();
  uint16_t move = NOSQUARE;
  const int r = readtactics(pointgroup[p], 80, readbudget[level], readwidth[level], readwidth3[level], 1 - colour,
                            NOGROUP, move, 1 - colour);
  movecount = k;
  quickundo(k);
  first = move;
  return r != 0 ? 1 : 0;
}

}  // namespace

// kovalue sums the plain worth of both colours' groups with a liberty on the ko and status above
// 7. Example: 3 stones with 2 liberties give 250.
void kothreats(int colour) {
  const int ko = kopoint;
  if (!onpoint(ko) || colour < 0 || colour > 1) return;
  int kovalue = 0;
  for (int c = 0; c < 2; ++c)
    for (uint16_t n = libgroups[ko * 2 + c]; n != ENDLIST; n = listnext[n]) {
      const int g = listvalue[n];
      if (g < NOGROUP && statusof(g) > 7) kovalue += plainvalue(g);
    }
  const int opponent = 1 - colour;
  for (int g = 0; g < groupcount; ++g) {
    // Threats come from opponent groups with exactly two liberties and status at most 7 that do
    // not touch the ko.
    if (!ingroupslot(g) || groupcolor[g] != opponent || libcount[g] != 2 || statusof(g) > 7) continue;
    if (inlist(ko, grouplibs[g])) continue;
    if (kothreatcheck(g)) continue;
    // The threat is 50 per stone plus the plain worth of each neighbour above status 18. Without a
    // neighbour at status 18 or lower, the group gives no threat.
    int threat = 50 * groupsize[g];
    bool weakneighbour = false;
    for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n]) {
      const int e = listvalue[n];
      if (e >= NOGROUP) continue;
      if (statusof(e) > 18) threat += plainvalue(e);
      else weakneighbour = true;
    }
    if (!weakneighbour) continue;
    for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n]) {
      const int l = listvalue[n];
      // Each liberty with a nonzero emptycount, or on a disputed point, is proposed at the smaller
      // of the two values.
      if (emptycount(l) > 0 || edgemark[l] == MARKDISPUTED)
        addmovereason(KOTHREAT, l, std::min(kovalue, threat), NOSQUARE, 0);
    }
  }
}

// Each link from a group of colour to a group in another army needs common liberties or points of
// class 1, and neither group may have status 25.
void connectarmies(int colour) {
  for (int l = 0; l < evaluate::LINKS; ++l) {
    const int f = evaluate::linkfirst[l], s = evaluate::linksecond[l];
    if (!ingroupslot(f) || !ingroupslot(s) || groupcolor[f] != colour) continue;
    const int common = evaluate::linkpointcount[l][evaluate::LINKLIBERTIES];
    const int kinda = evaluate::linkpointcount[l][1];
    if (common == 0 && kinda == 0) continue;
    const int af = armyof(f), as = armyof(s);
    if (af == as || statusof(f) == 25 || statusof(s) == 25) continue;
    // State 7 drops the link and state 6 caps the value at 100. State 5 sets the value to 0 after
    // the zero test, so its reasons still go in with value 0.
    const int state = evaluate::linkstate[l];
    if (state == 7) continue;
    int v = fightvalue(af, as);
    if (v == 0) continue;
    if (state == 6) v = std::min(v, 100);
    if (state == 5) v = 0;
    // A single shared liberty is proposed together with the connecting point found for it. A
    // two-point link proposes the move and the cut that testlinka returns.
    if (common == 1 && evaluate::linktype[l] == 1) {
      const int lib = listvalue[evaluate::linkpoints[l][evaluate::LINKLIBERTIES]];
      addmovereason(CONNECTSHARED, lib, v, NOSQUARE, 0);
      const int near = evaluate::findconnectpoint(f, s, lib);
      if (onpoint(near)) addmovereason(CONNECTNEAR, near, v, NOSQUARE, 0);
    } else if (kinda == 2 && evaluate::linktype[l] == 2) {
      int m = NOSQUARE, cut = NOSQUARE;
      const int a = listvalue[evaluate::linkpoints[l][1]];
      if (evaluate::testlinka(l, a, m, cut, NOGROUP) != 0) {
        if (onpoint(m)) addmovereason(CONNECTLINK, m, v, NOSQUARE, 0);
        if (onpoint(cut)) addmovereason(CONNECTLINK, cut, v, NOSQUARE, 0);
      }
    }
  }
}

// Looks at empty disputed points with at least two empty neighbours that touch both colours.
void contactmoves(int colour) {
  if (colour < 0 || colour > 1) return;
  const int opponent = 1 - colour;
  for (int p = 0; p < boardpoints; ++p) {
    if (pointgroup[p] != NOGROUP || edgemark[p] != MARKDISPUTED || emptynbrs[p] <= 1) continue;
    int d = NOSQUARE, b = NOSQUARE, sx = 0, sy = 0;
    forneighbours(p, [&](int q) {
      const int c = stonecolourat(q);
      if (c == 2) return;
      sx += pointx[q] - pointx[p];
      sy += pointy[q] - pointy[p];
      if (c == colour && d == NOSQUARE) d = q;
      if (c == opponent && b == NOSQUARE) b = q;
    });
    // Offsets to the stone neighbours that cancel out, as with two opposite stones only, are
    // skipped.
    if ((sx == 0 && sy == 0) || d == NOSQUARE || b == NOSQUARE) continue;
    const int own = pointgroup[d], enemy = pointgroup[b];
    const int so = statusof(own), se = statusof(enemy);
    // Dead groups, own groups above status 19, strong enemies while scorestanding is 2 or less,
    // and groups that are threatened all end the point.
    if (so == 25 || se == 25 || so > 19) continue;
    if (se > 19 && scorestanding <= 2) continue;
    if (se == 1 && so >= 18 && libcount[enemy] >= 4) continue;
    if (so == 1 && se > 19) continue;
    if (threatened(own) || threatened(enemy)) continue;
    const bool pattern5 = hasreason(p, PATTERNCLASS5);
    if (so <= 7 && se <= 7 && pattern5) continue;
    addmovereason(CONTACTMOVE, p, 0, NOSQUARE, 0);
    // Weighted point sums on (x, y). Example: p (3,3), d (3,2), b (4,3) give diagonal (2,2), far
    // (2,4) and fard (3,5).
    const int diagonal = combine({{d, 1}, {p, 1}, {b, -1}});
    const int pastd = beyond(p, d), pastb = beyond(p, b);
    const int far = combine({{p, 3}, {b, -1}, {d, -1}});
    const int fard = combine({{p, 3}, {d, -2}});
    // Bad shape is an own stone on the diagonal with both points beyond empty and more than two
    // empties past d.
    const bool badshape = groupon(diagonal) == own && own != NOGROUP && emptyat(pastd) && emptyat(pastb) &&
                          emptycount(pastd) > 2;
    if (badshape) addmovereason(CONTACTBADSHAPE, p, pattern5 ? -20 : -50, NOSQUARE, 0);
    if (onpoint(pastb) && touching(pastb, opponent) == 0 && influenceof(pastb, colour) - influenceof(pastb, opponent) > 50)
      addmovereason(CONTACTSTRONGSIDE, p, 0, NOSQUARE, 0);
    if (se <= 19) {
      const bool surrounded =
          stonecolourat(diagonal) == colour ||
          (stonecolourat(far) == colour && onpoint(pastb) && (touching(pastb, opponent) > 0 || touching(pastb, colour) == 1)) ||
          (emptycount(pastd) > 1 && stonecolourat(fard) == colour) ||
          (emptycount(pastd) > 1 && touching(pastd, opponent) == 0 && touching(fard, colour) > 0);
      if (surrounded) {
        addmovereason(CONTACTPROTECT, p, 0, NOSQUARE, 0);
        if (libcount[own] > 3 && emptycount(pastd) > 1) addmovereason(CONTACTBEHIND, pastd, 0, NOSQUARE, 0);
      }
    }
    // An opponent stone beside the point past d ends the work on this point.
    if (touching(pastd, opponent) > 0) continue;
    if (!badshape) {
      // Example: a contact point with 3 empty neighbours gives an atari value of 50. The enemy
      // group's liberty count is below 5 here, so it indexes contactbylibs.
      if (libcount[own] < 5 && so > 1) addmovereason(CONTACTATARI, p, contactbyempty[emptynbrs[p]], NOSQUARE, 0);
      if (libcount[enemy] < 5 && se < 18) addmovereason(CONTACTLIBERTY, p, contactbylibs[libcount[enemy]], NOSQUARE, 0);
    }
    // The move's line is compared with the line of the own stone it touches.
    const int t = pointline[p], o = pointline[d];
    if (t < o) {
      const int owner = onpoint(pastb) ? edgeowner[pastb] : NOGROUP;
      const bool open = onpoint(pastb) && edgemark[pastb] != MARKDISPUTED &&
                        !(edgemark[pastb] > 1 && owner < NOGROUP && groupcolor[owner] == opponent);
      if (t < 4 && open) addmovereason(CONTACTSHORT, p, 25 * t, NOSQUARE, 0);
      else if (badshape) addmovereason(CONTACTBLOCK, pastd, 100, NOSQUARE, 0);
    } else if (t == o && ((onpoint(pastb) && touching(pastb, opponent) > 0) ||
                          (pointline[p] >= pointline[b] && pointfar[p] >= pointfar[b]))) {
      if (badshape) addmovereason(CONTACTBLOCK, pastd, 0, NOSQUARE, 0);
      else if (se <= 15) addmovereason(CONTACTEXTEND, p, 0, NOSQUARE, 0);
    } else if (badshape) {
      addmovereason(CONTACTBLOCK, pastd, byline(p), NOSQUARE, 0);
    } else if (se <= 15 && onpoint(pastb)) {
      int value = byline(p);
      const int mark = edgemark[pastb];
      // The hane value is 0 when the mark past b is below 3 or free and the far point holds a
      // stone, and also when that mark is 3 to 98.
      if ((mark < 3 || mark == MARKFREE) && stonecolourat(far) != 2) value = 0;
      if (mark >= 3 && mark <= 98) value = 0;
      addmovereason(CONTACTHANE, p, value, NOSQUARE, 0);
    }
  }
}

// Works on the liberties of own groups with status at most 7. Returns how many proposals were
// counted, and each point is proposed at most once per call.
int libertymoves(int colour) {
  if (colour < 0 || colour > 1) return 0;
  const int opponent = 1 - colour;
  int counted = 0;
  uint16_t proposed = ENDLIST;
  auto propose = [&](int kind, int p, int value, bool count) {
    if (!addnew(p, proposed)) return;
    addmovereason(kind, p, value, NOSQUARE, 0);
    if (count) ++counted;
  };
  // Returns 25 when no group of colour c has a liberty at l.
  auto lowest = [&](int l, int c) {
    int low = 25;
    for (uint16_t n = libgroups[l * 2 + c]; n != ENDLIST; n = listnext[n])
      if (listvalue[n] < NOGROUP) low = std::min(low, statusof(listvalue[n]));
    return low;
  };
  for (int g = 0; g < groupcount; ++g) {
    if (!ingroupslot(g) || groupcolor[g] != colour || statusof(g) > 7) continue;
    uint16_t libs = ENDLIST;
    copylist(grouplibs[g], libs);
    for (uint16_t ln = libs; ln != ENDLIST; ln = listnext[ln]) {
      const int l = listvalue[ln];
      if (!emptyat(l)) continue;
      // Disputed liberty. m adds 5 for each enemy group with two liberties and 40 for each of its
      // liberties that is not disputed. Example: one such enemy whose other liberty is undisputed
      // gives 45, and the disputed l itself adds nothing. Own two-liberty groups add 10 each when
      // more than one own group touches l.
      if (edgemark[l] == MARKDISPUTED) {
        const int e = emptynbrs[l];
        int m = 0, c = 0;
        bool onelib = false;
        const int enemies = listlength(libgroups[l * 2 + opponent]);
        for (uint16_t n = libgroups[l * 2 + opponent]; n != ENDLIST; n = listnext[n]) {
          const int h = listvalue[n];
          if (h >= NOGROUP || libcount[h] != 2 || !(e > 0 || enemies > 1)) continue;
          m += 5;
          for (uint16_t k = grouplibs[h]; k != ENDLIST; k = listnext[k])
            if (edgemark[listvalue[k]] != MARKDISPUTED) m += 40;
        }
        const int owns = listlength(libgroups[l * 2 + colour]);
        for (uint16_t n = libgroups[l * 2 + colour]; n != ENDLIST; n = listnext[n]) {
          const int h = listvalue[n];
          if (h >= NOGROUP) continue;
          c += std::max(0, libcount[h] - 1);
          if (libcount[h] == 1) onelib = true;
          if (libcount[h] == 2 && owns > 1) m += 10;
        }
        // Each eye record with a vital point here: less for an entry that
        // carries flag bits.
        for (uint16_t n = evaluate::vitaleyes[l]; n != ENDLIST; n = listnext[n]) {
          const int r = listvalue[n];
          if (r <= 0 || r >= evaluate::EYERECORDS) continue;
          for (uint16_t k = evaluate::eyevital[r]; k != ENDLIST; k = listnext[k])
            if ((listvalue[k] & 0x3FFF) == l) m += 12 - 3 * std::min(3, listvalue[k] >> 14);
        }
        // Each link through this liberty adds 6.
        m += 6 * listlength(evaluate::liblinks[l]);
        const int lowown = lowest(l, colour), lowenemy = lowest(l, opponent);
        // The proposal counts only when both sides' weakest groups here are at status 15 or lower.
        if (lowown <= 18 && lowenemy <= 18 && (c > 1 || onelib) && !hasreason(l, PATTERNCLASS5))
          propose(LIBERTYSHORT, l, m + e, lowown <= 15 && lowenemy <= 15);
        // A filled-in liberty beside an own group with three or fewer liberties is read. If the
        // reader captures, its first move is proposed when two or more own groups have a liberty
        // there.
        if (e == 0 && lowown <= 7 && lowenemy <= 7) {
          bool weak = false;
          forneighbours(l, [&](int q) {
            const int h = pointgroup[q];
            if (h != NOGROUP && groupcolor[h] == colour && libcount[h] <= 3) weak = true;
          });
          int first = NOSQUARE;
          if (weak && capturedafter(l, colour, first) && onpoint(first) &&
              listlength(libgroups[first * 2 + colour]) >= 2)
            propose(LIBERTYEXTEND, first, m, true);
        }
        const int owner = edgeowner[l];
        // When l touches one own stone and its edge owner is weak, each own two-liberty neighbour
        // gets its other liberty and the liberty of any one-liberty enemy beside it.
        if (touching(l, colour) == 1 && owner < NOGROUP && statusof(owner) <= 7) {
          forneighbours(l, [&](int q) {
            const int h = pointgroup[q];
            if (h == NOGROUP || groupcolor[h] != colour || libcount[h] != 2) return;
            for (uint16_t k = grouplibs[h]; k != ENDLIST; k = listnext[k])
              if (listvalue[k] != l) propose(LIBERTYEXTEND, listvalue[k], m, true);
            for (uint16_t k = enemygroups[h]; k != ENDLIST; k = listnext[k]) {
              const int x = listvalue[k];
              if (x < NOGROUP && libcount[x] == 1) propose(LIBERTYEXTEND, listvalue[grouplibs[x]], m, true);
            }
          });
        }
        continue;
      }
      // Liberties of the other classes start from 0.
      const int m = 0;
      // With an unowned l, the owner colour is 2, so no neighbour owner matches it.
      const int owner = edgeowner[l];
      const int ownercolour = owner < NOGROUP ? groupcolor[owner] : 2;
      forneighbours(l, [&](int n) {
        const int h = pointgroup[n];
        // Beside a dead edge owner, weak own groups touching l propose their other liberties.
        if (owner < NOGROUP && statusof(owner) == 25 && h != NOGROUP && groupcolor[h] == colour && statusof(h) <= 7)
          for (uint16_t k = grouplibs[h]; k != ENDLIST; k = listnext[k])
            if (listvalue[k] != l) propose(LIBERTYEXTEND, listvalue[k], 0, true);
        if (h != NOGROUP) return;
        if (edgemark[n] == MARKFREE || edgemark[n] == MARKDISPUTED) return;
        const int nowner = edgeowner[n];
        // Only empty neighbours owned by the other side at status 18 or lower are filled, and they
        // count when that status is below 15.
        if (nowner >= NOGROUP || groupcolor[nowner] == ownercolour || statusof(nowner) > 18) return;
        const bool count = statusof(nowner) < 15;
        auto fill = [&](int p, int value) {
          if (!hasreason(p, PATTERNCLASS5)) propose(LIBERTYFILL, p, value, count);
        };
        // With fewer than two empties at n, l is filled at 25. Otherwise n is filled at 50 and l
        // at 25.
        if (emptynbrs[n] < 2) {
          fill(l, m + 25);
        } else {
          fill(n, m + 50);
          fill(l, 25);
        }
      });
    }
    freelist(libs);
  }
  freelist(proposed);
  return counted;
}

// Starts from empty points owned by a weak group (status at most 7) where the other colour's
// influence is at least 34. The mark must be below 4 or above 127 and not disputed.
void boundarymoves(int colour) {
  if (colour < 0 || colour > 1) return;
  const int opponent = 1 - colour;
  uint16_t seen = ENDLIST;
  int far = NOSQUARE, farvalue = 0;
  for (int p = 0; p < boardpoints; ++p) {
    if (pointgroup[p] != NOGROUP) continue;
    const int mark = edgemark[p];
    const int e = edgeowner[p];
    if (mark != MARKDISPUTED && (mark < 4 || mark > 127) && e < NOGROUP && statusof(e) <= 7 &&
        influenceof(p, 1 - groupcolor[e]) >= 34 && emptynbrs[p] > 0) {
      const int side = groupcolor[e], other = 1 - side;
      forneighbours(p, [&](int n) {
        // The neighbour n must be empty, free-marked and off the first line. The point q beyond it
        // must favour the other side more strongly than n does.
        if (!emptyat(n) || pointline[n] == 1 || edgemark[n] != MARKFREE) return;
        const int q = beyond(n, p);
        if (!onpoint(q)) return;
        const bool turns = dominates(n, other) || (dominates(n, side) && edgemark[q] == MARKFREE);
        if (!turns || !dominates(q, other) || influenceof(q, other) <= influenceof(n, other)) return;
        // The value is 150 when q is free, 100 when q's mark is 2, and 0 otherwise. seen keeps
        // each n to one proposal.
        const int value = edgemark[q] == MARKFREE ? 150 : edgemark[q] == 2 ? 100 : 0;
        if (!addnew(n, seen)) return;
        if (side == colour) {
          if (!hasreason(n, SIDEEXTEND) && !hasreason(n, PATTERNCLASS5) && !hasreason(n, PATTERNCLASS2ARMY))
            addmovereason(BOUNDARYOWN, n, value, NOSQUARE, value);
        } else {
          bool near = false;
          forneighbours(p, [&](int r) { near = near || (emptyat(r) && touching(r, colour) > 0); });
          // An enemy boundary move is worth 0 when any empty neighbour of p touches colour, or
          // when n already has a class-2 pattern.
          addmovereason(BOUNDARYENEMY, n, near || hasreason(n, PATTERNCLASS2) ? 0 : value, NOSQUARE, 0);
        }
      });
    }
    if (pointline[p] >= 5 && e == NOGROUP) {
      const int mine = influenceof(p, colour), theirs = influenceof(p, opponent);
      if (theirs == 0 && (far == NOSQUARE || mine < farvalue)) {
        far = p;
        farvalue = mine;
      }
      // The value is the mean of the two influences, proposed when they differ by less than 50.
      if (!hasreason(p, PATTERNCLASS0) && std::abs(mine - theirs) < 50 && boundarycheck(p))
        addmovereason(BOUNDARYBALANCE, p, (mine + theirs) / 2, NOSQUARE, 0);
    }
  }
  freelist(seen);
  if (far != NOSQUARE && scorestanding >= 3) addmovereason(BOUNDARYFAR, far, 0, NOSQUARE, 0);
}

// Collects opponent armies at status 2 or 3 and own armies above status 19 with eye space over 7.
// Dead opponent groups beside a weak own group get their liberties proposed.
void behindmoves(int colour) {
  if (colour < 0 || colour > 1) return;
  const int opponent = 1 - colour;
  uint16_t weakenemies = ENDLIST, weakown = ENDLIST;
  for (int g = 0; g < groupcount; ++g) {
    if (!ingroupslot(g)) continue;
    const int s = statusof(g);
    const int a = armyof(g);
    if (groupcolor[g] == opponent) {
      if ((s == 2 || s == 3) && a < NOARMY) insertsorted(a, weakenemies);
      if (s == 25) {
        bool nextweak = false;
        for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n])
          if (listvalue[n] < NOGROUP && statusof(listvalue[n]) > 19) nextweak = true;
        if (nextweak)
          for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n])
            addmovereason(CAPTUREDLIBERTY, listvalue[n], 0, NOSQUARE, 0);
      }
    } else if (s > 19 && a < NOARMY && evaluate::eyespace[a] > 7) {
      insertsorted(a, weakown);
    }
  }
  // Own weak armies are defended only at scorestanding 0, and the three-three invasion is tried at
  // 1 or below.
  if (scorestanding == 0)
    for (uint16_t n = weakown; n != ENDLIST; n = listnext[n]) defendweak(listvalue[n], colour);
  if (scorestanding <= 1) invadethreethree(colour);
  for (uint16_t n = weakenemies; n != ENDLIST; n = listnext[n]) {
    const int a = listvalue[n];
    uint16_t eyes = ENDLIST;
    for (uint16_t k = evaluate::armyvitals[a]; k != ENDLIST; k = listnext[k]) {
      // The low 14 bits of a vital entry are its point.
      const int p = listvalue[k] & 0x3FFF;
      if (!emptyat(p)) continue;
      insertsorted(p, eyes);
      addmovereason(BEHINDTRY, p, 0, NOSQUARE, 0);
    }
    for (uint16_t k = evaluate::armylibs[a]; k != ENDLIST; k = listnext[k]) {
      const int l = listvalue[k];
      // Army liberties that are not vital and touch no stone of colour are tried only through an
      // empty neighbour that opens outward.
      if (!emptyat(l) || insorted(l, eyes) || touching(l, colour) > 0) continue;
      if (emptynbrs[l] == 1) {
        const int nb = listvalue[emptynbrlist[l]];
        if (emptycount(nb) > emptynbrs[l] && touching(nb, colour) == 0) addmovereason(BEHINDTRY, nb, 0, NOSQUARE, 0);
      } else if (emptynbrs[l] == 2) {
        const int first = listvalue[emptynbrlist[l]];
        const int second = listvalue[listnext[emptynbrlist[l]]];
        for (auto [open, other] : {std::pair{first, second}, std::pair{second, first}})
          if (emptycount(open) == 4 && emptycount(other) == 3 && touching(other, colour) == 0)
            addmovereason(BEHINDTRY, open, 0, NOSQUARE, 0);
      }
    }
    freelist(eyes);
  }
  freelist(weakenemies);
  freelist(weakown);
}

}  // namespace movechoice
