// Two-point eyes and chains of empty points: a space of points in a row,
// each with at most two empty neighbours and no opponent stone beside it.
// Its worth grows with its length and is lowered by weak owner groups
// along it, by false-eye points at its ends and by the way it is closed.
// Points beyond others are found by (x, y) steps; a point off the board
// holds no stone and is not empty.
#include <algorithm>

#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/evaluate/eyeshapes.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/trialmove.h"

namespace evaluate {

using namespace board;

namespace {

// Vital entries are compared on their low 14 bits.
constexpr int LOW14 = 0x3FFF;

// The class of an eye code: 0 no eye, 1 an eye with a fight or ko, 2
// threatened but kept, 3 sure.
constexpr int8_t codeclass[12] = {0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 2, 3};

// Two-point values by the class of m (row) and of p (column).
constexpr int8_t twomax[4][4] = {{0, 0, 8, 8}, {0, 8, 8, 8}, {8, 8, 8, 8}, {8, 8, 8, 8}};
// Rows are indexed by m's class and columns by p's: p sure (3) and m in a fight (1) give max 8,
// min 4 and sure 0.
constexpr int8_t twomin[4][4] = {{0, 0, 0, 0}, {0, 0, 8, 4}, {0, 8, 8, 8}, {0, 4, 8, 8}};
constexpr int8_t twosure[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 8, 8}, {0, 0, 8, 8}};

// Chain values by length, clamped to 0..6.
constexpr int8_t lengthvalue[7] = {0, 8, 8, 8, 16, 16, 16};
// A length of 3 gives min 8, sure 8 and an open maximum of 12; a length of 4 or more gives 16.
constexpr int8_t surevalue[7] = {0, 0, 8, 8, 16, 16, 16};
constexpr int8_t openmaximum[7] = {0, 8, 8, 12, 16, 16, 16};

// Lengths outside 0..6 are clamped: -2 reads entry 0, and 9 reads entry 6.
int clamp6(int n) { return std::clamp(n, 0, 6); }

bool isvital(int r, int p) { return inlistmasked(p, eyevital[r], LOW14) != 0; }

// Off-board points give NOSQUARE here, and NOGROUP in firstlibgroup.
int firstempty(int p) { return isboardpoint(p) && emptynbrlist[p] != ENDLIST ? listvalue[emptynbrlist[p]] : NOSQUARE; }

int firstlibgroup(int p, int c) {
  return isboardpoint(p) && libgroups[p * 2 + c] != ENDLIST ? listvalue[libgroups[p * 2 + c]] : NOGROUP;
}

int libgroupcount(int p, int c) { return isboardpoint(p) ? listlength(libgroups[p * 2 + c]) : 0; }

// lineof 0 and lineof 1 both count as the edge.
bool onedge(int p) { return lineof(p) <= 1; }

}  // namespace

void twopointeye(int p, int m, int c, int r, int item, int a, int esc) {
  if (r <= 0 || r >= EYERECORDS || !isempty(p) || !isempty(m) || c < 0 || c > 1) return;
  const int o = 1 - c;
  eyetype[r] = 2;
  insertsorted(p, eyepoints[r]);
  insertsorted(m, eyepoints[r]);
  int weak = NOGROUP;
  // weak keeps the last owner group at p or m that the tactics mark; a captured owner group ends
  // the judgement at zero.
  for (int point : {p, m})
    for (uint16_t n = libgroups[point * 2 + c]; n != ENDLIST; n = listnext[n]) {
      const int g = listvalue[n];
      if (tactstatus[g] != 0) {
        weak = g;
      } else if (groupstatus[g] == CODECAPTURED) {
        eyesure[r] = eyemin[r] = eyemax[r] = 0;
        return;
      }
    }

  const int cp = codeclass[eyecode(p, c, r, 0, item, esc)];
  const int cm = codeclass[eyecode(m, c, r, 0, item, esc)];
  eyemax[r] = twomax[cm][cp];
  eyemin[r] = twomin[cm][cp];
  eyesure[r] = twosure[cm][cp];
  // A point of class 0 beside one of class 2 or 3 becomes vital.
  if (cp == 0 && cm >= 2) addeyevital(r, p);
  if (cp >= 2 && cm == 0) addeyevital(r, m);

  // A min of 4 is settled by reading. The opponent plays the weaker point s (p when m is sure). If
  // that move is legal, look at each owner group in atari. If its liberty matches the new stone's
  // first liberty, or it stays in atari after the owner extends, min becomes 0 and s is vital. An
  // illegal move leaves min at 8.
  if (eyemin[r] == 4) {
    // Can the opponent's stone on the weaker point not be captured back?
    eyemin[r] = 8;
    const int s = cm == 3 ? p : m;
    TrialMove inside(s, o, item, true);
    if (inside.legal()) {
      const int h = pointgroup[s];
      const int hlib = grouplibs[h] != ENDLIST ? listvalue[grouplibs[h]] : NOSQUARE;
      uint16_t enemies = ENDLIST;
      copylist(enemygroups[h], enemies);
      for (uint16_t n = enemies; n != ENDLIST; n = listnext[n]) {
        const int e = listvalue[n];
        if (libcount[e] != 1) continue;
        const int lib = listvalue[grouplibs[e]];
        if (lib == hlib) {
          eyemin[r] = 0;
          addeyevital(r, s);
          break;
        }
        TrialMove save(lib, c, item, false);
        if (save.legal() && libcount[pointgroup[lib]] == 1) {
          eyemin[r] = 0;
          addeyevital(r, s);
        }
      }
      freelist(enemies);
    }
  }
  // A possible but unsure eye reruns both codes with flag 1.
  if (eyemin[r] == 0 && eyemax[r] == 8) {
    eyecode(p, c, r, 1, item, esc);
    eyecode(m, c, r, 1, item, esc);
  }
  if (eyemin[r] == 4) eyemin[r] = 0;
  // With a weak owner group beside the points, hold stays 8 but the eye is not sure. min drops to
  // 4 when a is set or nothing stands on the group's defend point.
  if (eyemin[r] == 8 && weak != NOGROUP) {
    eyehold[r] = 8;
    eyesure[r] = 0;
    const int d = defendpoint[weak];
    if (a != 0 || !hasstone(d)) eyemin[r] = 4;
    if (isempty(d)) addeyevital(r, d);
  }
}

void threepointeye(int p, int m, int origin, int c, int r, int item, int a, int esc) {
  if (r <= 0 || r >= EYERECORDS || !isempty(p) || !isempty(m) || c < 0 || c > 1) return;
  const int o = 1 - c;
  eyetype[r] = 6;
  // n counts the walked points. first and last hold the positions of the first and last point
  // beside a weak group with an empty defend point. twolibs counts branching points beside
  // two-liberty groups.
  int n = 0, first = 1000, last = 0, twolibs = 0, extra = 0;
  bool capflag = false, defflag = false;
  uint16_t twolist = ENDLIST;
  int cornerpt = NOSQUARE;
  int x = p, prev = p, X = p;
  uint16_t walked = ENDLIST;

  // The walk along the chain.
  for (;;) {
    bool stop = false;
    // For each owner group touching x: a captured one stops the walk before x is counted, a weak
    // one marks the position, a two-liberty one notes x, and one in atari sets capflag and makes
    // its liberty vital.
    for (uint16_t k = libgroups[x * 2 + c]; k != ENDLIST && !stop; k = listnext[k]) {
      const int g = listvalue[k];
      notereadpoint(anchorpoint(g), item);
      if (groupsize[g] > 1) notereadpoint(movesquare[nextstone[groupfirst[g]]], item);
      if (groupstatus[g] == CODECAPTURED) {
        stop = true;
      } else if (tactstatus[g] != 0 && isempty(defendpoint[g])) {
        first = std::min(first, n);
        last = std::max(last, n);
        capflag = defflag = true;
        addeyevital(r, attackpoint[g]);
        addeyevital(r, defendpoint[g]);
      } else if (libcount[g] == 2) {
        if (emptycount(x) > 1) ++twolibs;
        insertsorted(x, twolist);
        for (uint16_t e = emptynbrlist[x]; e != ENDLIST; e = listnext[e]) {
          const int y = listvalue[e];
          if (!insorted(y, grouplibs[g]) || emptycount(y) != 1) continue;
          for (uint16_t f = emptynbrlist[x]; f != ENDLIST; f = listnext[f])
            if (emptycount(listvalue[f]) >= 2) addeyevital(r, listvalue[f]);
          break;
        }
      } else if (libcount[g] == 1) {
        capflag = true;
        addeyevital(r, listvalue[grouplibs[g]]);
      }
    }
    if (stop) {
      X = x;
      break;
    }
    ++n;
    insertsorted(x, eyepoints[r]);
    insertsorted(x, walked);
    if (pointline[x] == 0) cornerpt = x;
    const int owners = libgroupcount(x, c);
    // A point with two empty neighbours is vital when two owner groups touch it, or one does on
    // the edge.
    if (emptycount(x) == 2 && owners >= 1 && (owners >= 2 || onedge(x))) addeyevital(r, x);
    int next = NOSQUARE;
    // The walk follows the first empty neighbour that is not the point it came from.
    for (uint16_t e = emptynbrlist[x]; e != ENDLIST; e = listnext[e])
      if (listvalue[e] != prev) {
        next = listvalue[e];
        break;
      }
    // A ring of points leads back into the chain: it ends where it closes.
    if (next == NOSQUARE || insorted(next, walked)) {
      X = x;
      break;
    }
    prev = x;
    x = next;
    // A wider point, or one touching the opponent, becomes the end X without being counted.
    if (emptycount(x) > 2 || colourcount(x, o) != 0) {
      X = x;
      break;
    }
  }

  freelist(walked);

  const bool closed = emptycount(X) == 1 && colourcount(X, o) == 0;
  if (closed) {
    int L = n, K = n, N = n, marker = m;
    bool side = true;
    // With a weak group, only the longer side around it counts, and side is false when the part
    // after last is longer. For example, n = 6 with first = last = 1 gives t = 0 against 6 - 1 - 2
    // = 3, so t becomes 3 and side is false.
    if (capflag) {
      int t = first - 1;
      if (t <= n - last - 2) {
        t = n - last - 2;
        side = false;
      }
      if (a == 0 && defflag) extra = n - t;
      L = t;
      K = t - 1;
    }
    // Each branching point costs one length, with one more when neither end nor m is in twolist;
    // the two-liberty points become vital.
    if (twolibs > 0) {
      const bool ends = insorted(m, twolist) || insorted(prev, twolist) || insorted(p, twolist) || insorted(X, twolist);
      const int j = ends ? twolibs : twolibs + 1;
      L -= j;
      K -= 2 + j;
      mergelist(twolist, eyevital[r]);
    }
    freelist(twolist);
    // Short chains lose length at false ends: code 3 or 8 costs 1, and any other code below 10
    // costs 2 and makes that end vital. N drops once for each weak end, and once more when both
    // ends are weak.
    if (L < 8) {
      const int kX = eyecode(X, c, r, 1, item, esc);
      if (kX < 10) --N;
      if (!capflag || !side) {
        if (kX == 3 || kX == 8) {
          --L;
          --K;
        } else if (kX < 10) {
          L -= 2;
          K -= 2;
          addeyevital(r, X);
        }
      }
      const int kp = eyecode(p, c, r, 1, item, esc);
      if (kp < 10) --N;
      if (!capflag || side) {
        if (kp == 3 || kp == 8) {
          --L;
          --K;
          marker = prev;
        } else if (kp < 10) {
          L -= 2;
          K -= 2;
          addeyevital(r, p);
        }
      }
      if (kX < 10 && kp < 10) --N;
      if (N == 3 && n == 3 && !capflag) {
        addeyevital(r, m);
        N = 4;
      }
      if ((L == 4 || L == 5) && cornerpt != NOSQUARE && emptycount(cornerpt) > 1) {
        for (uint16_t e = emptynbrlist[cornerpt]; e != ENDLIST; e = listnext[e])
          if (emptycount(listvalue[e]) == 2) addeyevital(r, listvalue[e]);
        if (L == 4) {
          L = 3;
          --K;
        }
      }
    }
    // For example, with n = 4, kX = 11 and kp = 3, L, K and N are all 3. Min, max and sure come
    // out at 8, and prev, now the marker, becomes vital.
    eyehold[r] = lengthvalue[clamp6(extra + L)];
    eyemin[r] = lengthvalue[clamp6(L)];
    eyemax[r] = lengthvalue[clamp6(std::max(N, L))];
    eyesure[r] = surevalue[clamp6(K)];
    if (clamp6(L) == 3 && marker != m) addeyevital(r, marker);
    if (eyemin[r] != eyemax[r] && cornerpt != NOSQUARE && clamp6(L) > 3) addeyevital(r, cornerpt);
    return;
  }

  // An open chain: part of a larger space, or a space that leaks at X.
  int ac = NOARMY;
  // The army of the first owner group at X that has one.
  for (uint16_t k = libgroups[X * 2 + c]; k != ENDLIST; k = listnext[k])
    if (grouparmy[listvalue[k]] != NOARMY) {
      ac = grouparmy[listvalue[k]];
      break;
    }
  // When both X and prev lie in that army's eye space, this record is emptied and the whole space
  // is gathered from origin instead.
  if (ineyespace(X, c, ac) && ineyespace(prev, c, ac)) {
    freelist(eyepoints[r]);
    freelist(eyevital[r]);
    freelist(twolist);
    gathereyespace(r, origin, libarmy(origin, c), c, item, a, esc);
    return;
  }

  // L, S and M are the lengths behind min, sure and max.
  int L = n, S = n, M = n;
  if (capflag && first - 1 < n) {
    if (a == 0 && defflag) extra = n - first + 1;
    else if (n > 1) M = n - 1;
    L = first - 1;
    S = first - 2;
  }
  if (twolibs > 0) {
    int j = twolibs;
    if (!insorted(m, twolist)) {
      j = twolibs + 1;
      --M;
    }
    L -= j;
    S -= j;
    mergelist(twolist, eyevital[r]);
  }
  freelist(twolist);

  // p's code sets the cost at p. Code 10 costs one only when X is already vital, and 11 costs
  // nothing. Codes 3 and 5 cost 3 when a vital point lies inside the record, else 1. Any other
  // code costs 2 and makes p vital.
  const int kp = eyecode(p, c, r, 1, item, esc);
  if (kp == 10) {
    if (isvital(r, X)) {
      --L;
      --S;
    }
    addeyevital(r, m);
  } else if (kp == 11) {
    addeyevital(r, m);
  } else if (kp == 3 || kp == 5) {
    bool inside = false;
    for (uint16_t v = eyevital[r]; v != ENDLIST; v = listnext[v]) inside = inside || insorted(listvalue[v] & LOW14, eyepoints[r]);
    L -= inside ? 3 : 1;
    S -= inside ? 3 : 1;
    if (M > 1) --M;
  } else {
    L -= 2;
    M -= 2;
    S -= 2;
    addeyevital(r, p);
    const int q = firstempty(p);
    const int behind = groupon(beyond(p, q));
    if (lineof(q) == 0 && behind != NOGROUP && libcount[behind] == 1) --L;
  }

  const int O = colourcount(X, o), W = colourcount(X, c);
  // When the opponent touches X and no owner stone does, the owner tries to fill X. If the fill is
  // legal, keeps more than one liberty and prev's code is below 10, M drops and prev is vital;
  // otherwise X is vital.
  if (O != 0 && W == 0 && !capturedcode(edgeowner[X])) {
    TrialMove fill(X, c, NOGROUP, true);
    if (!fill.legal()) {
      addeyevital(r, X);
    } else if (libcount[pointgroup[X]] > 1) {
      if (eyecode(prev, c, r, 0, item, esc) < 10) {
        --M;
        addeyevital(r, prev);
      } else {
        addeyevital(r, X);
      }
    } else {
      addeyevital(r, X);
    }
  }

  // The end at X is judged unless a weak group was found while a is set.
  if (!(capflag && a != 0)) {
    const int past = beyond(X, prev);
    const int owner = firstlibgroup(X, c);
    const bool tight = owner != NOGROUP &&
                       (libcount[owner] <= 2 || (libcount[owner] == 3 && lineof(X) > 1 && stoneof(past, o)));
    // An opponent stone at X, or X as a lone liberty of a tight owner group, costs one when the
    // stone there can be attacked. Otherwise it costs two, and extra rises so that hold loses only
    // one.
    if ((O != 0 && W == 0) || (emptycount(X) == 1 && W == 1 && tight)) {
      const int opp = firstlibgroup(X, o);
      if (O == 1 && ((lineof(X) > 1 && stoneof(past, o)) || (opp != NOGROUP && libcount[opp] == 1))) {
        --L;
        --S;
      } else {
        L -= 2;
        S -= 2;
        ++extra;
        if (cornerpt != NOSQUARE && lineof(prev) == 1 && pointfar[prev] == 2) {
          --L;
          --S;
        } else if (L == 1 && colourcount(m, c) != 0 && libgroupcount(m, c) == 1 && libcount[firstlibgroup(m, c)] == 3) {
          L = 0;
          --S;
        }
      }
    } else if (O != 0 && W != 0 && lineof(prev) > 1 && emptycount(prev) == 2 && hasstone(beyond(prev, X)) &&
               eyecode(prev, c, r, 0, item, esc) == 0) {
      L -= 3;
      S -= 3;
      addeyevital(r, prev);
      addeyevital(r, X);
    } else if (onedge(X) && onedge(prev) && W == 0 && colourcount(past, o) != 0 && colourcount(past, c) == 0 &&
               !capturedcode(isboardpoint(past) ? edgeowner[past] : NOGROUP)) {
      L -= 2;
      S -= 2;
      addeyevital(r, prev);
    } else if (O != 0 && !(capturedcode(edgeowner[X]) && colourof(edgeowner[X]) == o)) {
      --L;
      S -= 2;
      addeyevital(r, X);
    } else if (O == 0 && diagonalheld(X, c, item, esc) == 0) {
      if (lineof(X) > 1) addeyevital(r, X);
      --L;
      S -= 2;
    }
    // When X has no opponent stone beside it, its empty neighbours that touch the opponent are
    // vital, and so are points sharing both liberties of a single two-liberty opponent group.
    if (O == 0)
      for (uint16_t e = emptynbrlist[X]; e != ENDLIST; e = listnext[e]) {
        const int y = listvalue[e];
        if (colourcount(y, o) != 0) {
          addeyevital(r, y);
          const int h = firstlibgroup(y, o);
          if (colourcount(y, o) == 1 && h != NOGROUP && libcount[h] == 2)
            for (uint16_t f = emptynbrlist[y]; f != ENDLIST; f = listnext[f]) {
              const int z = listvalue[f];
              if (countcommon(emptynbrlist[z], grouplibs[h]) == 2) addeyevital(r, z);
            }
        } else if (onedge(X) && lineof(y) > 1) {
          addeyevital(r, y);
        }
      }
  }

  // Each owner group at prev with three or fewer liberties lowers S by one.
  for (uint16_t k = libgroups[prev * 2 + c]; k != ENDLIST; k = listnext[k])
    if (libcount[listvalue[k]] <= 3) --S;
  if (pointline[prev] == 0)
    for (uint16_t e = emptynbrlist[prev]; e != ENDLIST; e = listnext[e])
      if (listvalue[e] != X) {
        addeyevital(r, listvalue[e]);
        break;
      }
  if (L == 3) addeyevital(r, firstempty(p));
  // An edge chain of four near the corner plays as three.
  if (onedge(p) && pointfar[p] < 4 && L == 4 && cornerpt != NOSQUARE) {
    for (uint16_t e = emptynbrlist[cornerpt]; e != ENDLIST; e = listnext[e])
      if (emptycount(listvalue[e]) == 2) addeyevital(r, listvalue[e]);
    --M;
    L = 3;
    --S;
  }
  if (prev == cornerpt) {
    --L;
    --S;
  }
  // For example, M = 3, L = 3 and S = 2 give max 12, min 8 and sure 8.
  eyemax[r] = openmaximum[clamp6(M)];
  eyehold[r] = lengthvalue[clamp6(extra + L)];
  eyemin[r] = lengthvalue[clamp6(L)];
  eyesure[r] = surevalue[clamp6(S)];
  // X becomes vital when it has an empty neighbour with no opponent stone and at most two empty
  // neighbours.
  if (lineof(X) > 1 || O == 0)
    for (uint16_t e = emptynbrlist[X]; e != ENDLIST; e = listnext[e]) {
      const int y = listvalue[e];
      if (colourcount(y, o) == 0 && emptycount(y) <= 2) {
        addeyevital(r, X);
        break;
      }
    }
  // An unsettled eye also gets prev and the corner point as vital points.
  if (!(eyemin[r] == eyemax[r] && eyemax[r] == eyesure[r])) {
    if (cornerpt != NOSQUARE && cornerpt != p) addeyevital(r, cornerpt);
    addeyevital(r, prev);
  }
}

}  // namespace evaluate
