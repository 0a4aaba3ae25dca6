// Corridors and gaps: a line or ring of empty points with at most two empty
// neighbours each, running along the owner's stones (usually on the first
// or second line), valued by its length; and a point whose two empty
// neighbours form a right angle near the edge.
//
// All point arithmetic goes through the (x, y) helpers: a point across,
// beyond or beside another that would lie off the board is NOSQUARE, which
// holds no stone and is not empty.
#include <algorithm>

#include "engine/board/edgemarks.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reading.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/eyeshapes.h"
#include "engine/evaluate/links.h"
#include "engine/evaluate/stages.h"

namespace evaluate {

using namespace board;

namespace {

// Eye value by counted corridor length 0..8.
constexpr int8_t corridortable[9] = {0, 0, 0, 0, 0, 8, 8, 8, 16};

// Adds x to record r's sorted list of vital points; off-board points such as NOSQUARE are dropped,
// so callers may pass unchecked results of the point helpers.
void vital(int r, int x) {
  if (isboardpoint(x)) insertsorted(x, eyevital[r]);
}

// True only when both points are on the board and one unit step apart (the sum of |dx| and |dy| is
// 1), so a diagonal pair or an off-board point gives false.
bool neighbours(int a, int b) {
  if (!isboardpoint(a) || !isboardpoint(b)) return false;
  return std::abs(dxof(a, b)) + std::abs(dyof(a, b)) == 1;
}

// The army of the group on p, or NOARMY when groupon finds no group there.
int armyof(int p) {
  const int g = groupon(p);
  return g == NOGROUP ? NOARMY : grouparmy[g];
}

// The one diagonal point of a corner point.
int cornerdiagonal(int k) {
  // When no diagonal is visited the answer stays NOSQUARE; with several, the last one visited
  // wins.
  int d = NOSQUARE;
  fordiagonals(k, [&](int q) { d = q; });
  return d;
}

// Walk state for one corridor through p: points is the sorted list of corridor points, and n
// counts them, starting at 1 for p. For each side, last is the final corridor point and stop is
// the point where the walk halted. sidearmy is the last army seen on that side, corner is the last
// point with pointline 0, and weak and twolib mark owner groups that are short of liberties.
struct Corridor {
  int p, c, o, r, item, flag, esc;
  uint16_t points = ENDLIST;
  int n = 1;
  int army = NOARMY;
  int sidearmy[2] = {NOARMY, NOARMY};
  int last[2] = {NOSQUARE, NOSQUARE}, stop[2] = {NOSQUARE, NOSQUARE};
  int corner = NOSQUARE;
  bool weak = false, twolib = false;

  // A group in atari, or with a nonzero tactical status, makes the corridor weak; its attack and
  // defence points become vital.
  void weakgroup(int h) {
    weak = true;
    for (int x : {static_cast<int>(attackpoint[h]), static_cast<int>(defendpoint[h])})
      if (isboardpoint(x)) vital(r, x);
  }

  // Walks one side from t; answers the dead end met (NOSQUARE for none).
  int walk(int side, int t) {
    // The second empty neighbour of p. If side 0 reaches it, the corridor is a ring and side 1 is
    // never walked.
    const int other = listvalue[listnext[emptynbrlist[p]]];
    for (;;) {
      stop[side] = t;
      // A point with more than two empty neighbours, or with any opponent stone beside it, ends
      // the corridor without joining it; stop keeps it as the open end.
      if (emptycount(t) > 2 || colourcount(t, o) != 0) return NOSQUARE;
      if (pointline[t] == 0 && emptycount(t) == 2 && isempty(cornerdiagonal(t))) return NOSQUARE;
      bool captured = false;
      // The owner groups beside t. Each anchor becomes a reading point, so a change to those
      // groups invalidates the result.
      for (uint16_t n2 = libgroups[t * 2 + c]; n2 != ENDLIST; n2 = listnext[n2]) {
        const int h = listvalue[n2];
        if (grouparmy[h] != NOARMY) sidearmy[side] = grouparmy[h];
        notereadpoint(anchorpoint(h), item);
        if (groupstatus[h] == CODECAPTURED) {
          captured = true;
        } else if (side == 0) {
          if (libcount[h] == 1 || tactstatus[h] != 0) weakgroup(h);
          else if (libcount[h] == 2) twolib = true;
        } else {
          if (libcount[h] == 2) twolib = true;
          else if (libcount[h] == 1 || tactstatus[h] != 0) weakgroup(h);
        }
      }
      // A captured owner group beside t ends the walk at t, with t left out of the corridor.
      if (captured) return NOSQUARE;
      // A point with a single empty neighbour is a dead end, and the caller hands it to
      // threepointeye.
      if (emptycount(t) == 1) return t;
      insertsorted(t, points);
      ++n;
      last[side] = t;
      if (pointline[t] == 0) corner = t;
      if (side == 0 && t == other) return NOSQUARE;
      // The next point is whichever empty neighbour of t is not yet in the corridor. If both
      // already are, the corridor has closed on itself, and that neighbour becomes the stop.
      const uint16_t first = emptynbrlist[t];
      int next = listvalue[first];
      if (insorted(next, points)) next = listvalue[listnext[first]];
      if (insorted(next, points)) {
        stop[side] = next;
        return NOSQUARE;
      }
      t = next;
    }
  }

  // Frees the walk's point list and record r's vital list; it is called before another evaluator
  // takes over record r.
  void freework() {
    freelist(points);
    freelist(eyevital[r]);
  }

  void set(int type, int min, int max, int sure) {
    eyetype[r] = static_cast<uint8_t>(type);
    eyemin[r] = min;
    eyemax[r] = max;
    eyesure[r] = sure;
  }

  void opencorridor();
};

void Corridor::opencorridor() {
  int& t1 = stop[0];
  int& t2 = stop[1];
  int& last1 = last[0];
  int& last2 = last[1];
  const int tp1 = t1, tp2 = t2;  // the stopping points, whatever the ends become
  // At table level 3 or higher, an end is extended through its stop point when eyecode rates the
  // last point at 10 or more; that last point becomes vital. At lower levels, the stop joins when
  // no opponent stone is beside it or when its edge owner is a captured opponent group.
  if (tablelevel() >= 3) {
    for (int s = 0; s < 2; ++s)
      if (!insorted(stop[s], points) && eyecode(last[s], c, r, 0, item, esc) >= 10) {
        ++n;
        vital(r, last[s]);
        last[s] = stop[s];
      }
  } else {
    for (int s = 0; s < 2; ++s) {
      const int owner = isboardpoint(stop[s]) ? edgeowner[stop[s]] : NOGROUP;
      if (colourcount(stop[s], o) == 0 || (owner < NOGROUP && groupcolor[owner] == o && groupstatus[owner] == CODECAPTURED)) {
        ++n;
        last[s] = stop[s];
      }
    }
  }
  // A first-line end that was not extended and has no edge shape adds one more to the count.
  for (int s = 0; s < 2; ++s)
    if (last[s] != stop[s] && lineof(last[s]) == 1) {
      notereadpoint(last[s], item);  // its edge code, which a far stone can change
      if (edgeshape[last[s]] == 0) ++n;
    }
  // maxn is one above the count, and one more when an unextended end touches owner stones. The cap
  // of 8 keeps it inside corridortable. For example, with n = 4 and no extra, maxn = 5 gives a
  // maximum of 8, while twolib makes minn 3 and the minimum 0.
  int maxn = n + 1;
  if ((last1 != t1 && colourcount(t1, c) != 0) || (last2 != t2 && colourcount(t2, c) != 0)) ++maxn;
  maxn = std::min(maxn, 8);
  // Two-liberty owner groups cost one point of length and weak groups cost three. suren is always
  // one below minn.
  int minn = n - (twolib ? 1 : 0) - (weak ? 3 : 0);
  minn = std::min(minn, 8);
  int suren = minn - 1;
  // With a corner, minn drops to suren unless it is already 8 and an end lies where pointfar is 7;
  // the corner's empty neighbours are all vital.
  if (corner != NOSQUARE) {
    const bool farend = (isboardpoint(t1) && pointfar[t1] == 7) || (isboardpoint(t2) && pointfar[t2] == 7);
    if (!(minn == 8 && farend)) minn = suren;
    for (uint16_t e = emptynbrlist[corner]; e != ENDLIST; e = listnext[e]) vital(r, listvalue[e]);
  }
  // Weak groups can push the counts below zero, so they are clamped before indexing the table.
  minn = std::max(minn, 0);
  maxn = std::max(maxn, 0);
  suren = std::max(suren, 0);
  set(8, corridortable[minn], corridortable[maxn], corridortable[suren]);
  // Each stop is vital when it is open to three or more empties, or when it borders a quiet empty
  // point outside the corridor. A neighbour of the stop is vital when it touches owner stones and
  // is contested or open.
  for (int t : {tp1, tp2}) {
    if (!isboardpoint(t)) continue;
    if (emptycount(t) >= 3) vital(r, t);
    for (uint16_t e = emptynbrlist[t]; e != ENDLIST; e = listnext[e]) {
      const int z = listvalue[e];
      if (colourcount(z, o) == 0 && (emptycount(z) <= 2 || pointline[z] == 2) && !insorted(z, points)) vital(r, t);
      if (colourcount(t, o) == 0 && emptycount(t) <= 3 && colourcount(z, c) != 0 &&
          (colourcount(z, o) != 0 || emptycount(z) > 2))
        vital(r, z);
    }
  }
  // Values that are settled (sure, minimum and maximum all equal, and minn neither 3 nor 6) need
  // no more vital points, unless minn is 3 or more and there is a corner.
  if (eyesure[r] == eyemin[r] && eyemin[r] == eyemax[r] && minn != 3 && minn != 6)
    if (minn < 3 || corner == NOSQUARE) return;
  // The corner itself is vital only when neither last point is one of its empty neighbours.
  if (corner != NOSQUARE) {
    bool lastnext = false;
    for (uint16_t e = emptynbrlist[corner]; e != ENDLIST; e = listnext[e])
      lastnext = lastnext || listvalue[e] == last1 || listvalue[e] == last2;
    if (!lastnext) vital(r, corner);
  }
  for (int s = 0; s < 2; ++s) {
    int l = last[s];
    const int t = s == 0 ? tp1 : tp2;
    // A first-line end with two empties is judged at the stop's second-line neighbour instead.
    // That point stays non-vital only when it is on the second line, has at most two empties, and
    // neither it nor the stop has an opponent stone beside it.
    if (lineof(l) == 1 && emptycount(l) == 2 && isboardpoint(t)) {
      int second = NOSQUARE;
      for (uint16_t e = emptynbrlist[t]; e != ENDLIST; e = listnext[e])
        if (pointline[listvalue[e]] == 2) second = listvalue[e];
      if (second != NOSQUARE) l = second;
    }
    if (!(lineof(l) == 2 && emptycount(l) <= 2 && colourcount(l, o) == 0 && colourcount(t, o) == 0)) vital(r, l);
  }
}

}  // namespace

void corridoreye(int p, int c, int r, int item, int flag, int esc) {
  // Only in-range records, and only an empty p with exactly two empty neighbours and at least one
  // owner group beside it, are handled; any other call leaves the record untouched.
  if (r <= 0 || r >= EYERECORDS || !isempty(p) || emptycount(p) != 2) return;
  if (libgroups[p * 2 + c] == ENDLIST) return;
  Corridor w{p, c, 1 - c, r, item, flag, esc};
  insertsorted(p, w.points);
  // The corridor's army is the single army of p's owner groups, or MIXEDARMY once two different
  // ones are seen; groups without an army are ignored.
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n]) {
    const int army = grouparmy[listvalue[n]];
    if (army == NOARMY) continue;
    if (w.army == NOARMY) w.army = army;
    else if (army != w.army) w.army = MIXEDARMY;
  }
  for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n]) {
    const int h = listvalue[n];
    notereadpoint(anchorpoint(h), item);
    if (libcount[h] == 1 || tactstatus[h] != 0) w.weakgroup(h);
    else if (libcount[h] == 2) w.twolib = true;
  }
  const int q1 = listvalue[emptynbrlist[p]];
  const int q2 = listvalue[listnext[emptynbrlist[p]]];
  w.sidearmy[0] = w.sidearmy[1] = w.army;
  w.last[0] = w.last[1] = p;
  // If side 0 stops at p's other neighbour, whether by closing a ring or by being blocked there,
  // both sides share that stop and side 1 is not walked.
  int deadend = w.walk(0, q1);
  if (deadend == NOSQUARE) {
    if (w.stop[0] == q2) {
      w.stop[1] = q2;
    } else {
      deadend = w.walk(1, q2);
    }
  }
  // A dead end found on either side hands the whole shape to threepointeye, starting from the dead
  // end and its only empty neighbour.
  if (deadend != NOSQUARE) {
    w.freework();
    threepointeye(deadend, listvalue[emptynbrlist[deadend]], p, c, r, item, flag, esc);
    return;
  }
  const int t1 = w.stop[0], t2 = w.stop[1];
  const int last1 = w.last[0], last2 = w.last[1];
  // This is the right-angle gap of the header: a lone second-line point whose two stops are not in
  // line with p, with a first-line stop.
  if (w.n == 1 && pointline[p] == 2 && beyond(p, t1) != t2 && (lineof(t1) == 1 || lineof(t2) == 1)) {
    w.freework();
    gapeye(r, p, t1, t2, c, item, flag, esc);
    return;
  }
  // A ring that closes on a single two-empty point counts only through side 2. If an end opens
  // into its side army's eye space, the whole space is gathered instead.
  const bool onlyside2 = t1 == t2 && emptycount(t1) == 2;
  const bool side1 = !onlyside2 && w.sidearmy[0] != NOARMY && ineyespace(t1, c, w.sidearmy[0]) && ineyespace(last1, c, w.sidearmy[0]);
  const bool side2 = w.sidearmy[1] != NOARMY && ineyespace(t2, c, w.sidearmy[1]) && ineyespace(last2, c, w.sidearmy[1]);
  if (side1 || side2) {
    w.freework();
    gathereyespace(r, p, w.army, c, item, flag, esc);
    return;
  }
  // The record now owns the walk's list, and w.points holds a copy. Every return below frees that
  // copy.
  freelist(eyepoints[r]);
  eyepoints[r] = w.points;
  w.points = ENDLIST;
  copylist(eyepoints[r], w.points);  // the walk's own copy for the membership tests below
  const int o = 1 - c;
  bool toclosed = false;
  // For a one-point corridor, an empty fourth point d (distinct from p and both stops, with at
  // most three empties) leaves the value open at 0 to 8, or at most 4 when d has two owner stones
  // and two empties.
  if (w.n == 1) {
    const int d = shifted(t2, p, t1);
    if (isempty(d) && d != p && d != t1 && d != t2 && emptycount(d) <= 3 && colourcount(t1, o) == 0 &&
        colourcount(t2, o) == 0) {
      w.set(8, 0, 8, 0);
      if (colourcount(d, c) == 2 && emptycount(d) == 2) eyemax[r] = 4;
      vital(r, d);
      freelist(w.points);
      return;
    }
    // d == p sends the shape past the two- and three-point cases and into opencorridor.
    if (d == p) {
      vital(r, t1);
      vital(r, t2);
      toclosed = true;
    } else if (stoneof(d, c) && (enclosure(t1) >= 3 || enclosure(t2) >= 3)) {
      // Stops touching stones of both colours cap the value at 4.
      const bool mixed = (colourcount(t1, 0) != 0 && colourcount(t1, 1) != 0) || (colourcount(t2, 0) != 0 && colourcount(t2, 1) != 0);
      w.set(8, 0, mixed ? 4 : 8, 0);
      vital(r, t1);
      vital(r, t2);
      freelist(w.points);
      return;
    } else {
      toclosed = true;
    }
  }
  // Two points with adjacent, opponent-free stops are tried as a gap from either last point.
  // Otherwise the value is 0 to 8, and the minimum rises to 8 when both stops touch owner stones.
  if (w.n == 2 && !toclosed) {
    if (neighbours(t1, t2) && colourcount(t1, o) == 0 && colourcount(t2, o) == 0) {
      freelist(w.points);
      if (beyond(last1, t1) != last2 && (lineof(last1) == 2 || lineof(last2) == 0)) {
        gapeye(r, last1, t1, last2, c, item, flag, esc);
        return;
      }
      if (beyond(last2, t2) != last1 && (lineof(last2) == 2 || lineof(last1) == 0)) {
        gapeye(r, last2, t2, last1, c, item, flag, esc);
        return;
      }
      w.set(8, 0, 8, 0);
      if (colourcount(t1, c) != 0 && colourcount(t2, c) != 0) {
        eyemin[r] = 8;
      } else {
        vital(r, t1);
        vital(r, t2);
      }
      return;
    }
  }
  if (w.n == 3 && t1 == t2 && !toclosed) {
    w.set(8, 0, 8, 0);
    if (!w.twolib && !w.weak && colourcount(t1, o) == 0 && (colourcount(t1, c) != 0 || lineof(t1) <= 1)) eyemin[r] = 8;
    vital(r, t1);
    freelist(w.points);
    return;
  }
  // A ring of four or more points is type 7, sure at 8 unless a group beside it is weak.
  if (t1 == t2 && w.n >= 4) {
    if (w.weak) w.set(7, 0, 8, 0);
    else w.set(7, 8, 8, 8);
    freelist(w.points);
    return;
  }
  w.opencorridor();
  freelist(w.points);
}

void gapeye(int r, int p, int a, int b, int c, int item, int flag, int esc) {
  // L is the lower-line point of a and b (b on a tie) and H is the other. oL and oX are the points
  // whose groups surround the gap.
  if (r <= 0 || r >= EYERECORDS || !isboardpoint(p) || !isboardpoint(a) || !isboardpoint(b)) return;
  const int o = 1 - c;
  const int L = pointline[a] < pointline[b] ? a : b;
  const int H = L == a ? b : a;
  const int oL = beyond(p, L);
  const int oX = pointline[L] == 0 ? oL : beyond(p, H);
  // If either arm belongs to eye space, the whole space is gathered. Its army is that of oL's
  // group, or MIXEDARMY when oX holds a group of another army.
  if (ineyespace(H, c, NOARMY) || ineyespace(L, c, NOARMY)) {
    int g = armyof(oL);
    const int ox = armyof(oX);
    if (groupon(oX) != NOGROUP && ox != g) g = MIXEDARMY;
    gathereyespace(r, p, g, c, item, flag, esc);
    return;
  }
  const int x = pointline[H] == 2 ? beyond(H, p) : H;
  notereadpoint(x, item);
  eyetype[r] = 10;
  eyemin[r] = eyesure[r] = eyemax[r] = 0;
  insertsorted(p, eyepoints[r]);
  // k counts the opponent stones beside p. With none, L joins the record unless it is in the
  // opponent's eye space.
  const int k = colourcount(p, o);
  if (k == 0 && !ineyespace(L, o, NOARMY)) insertsorted(L, eyepoints[r]);
  if (k == 1) {
    // The stone beside L across from oX; for a corner point L that is p.
    const int s = shifted(oX, p, L);
    if (stoneof(s, o)) {
      vital(r, L);
      if (libcount[pointgroup[s]] <= 2 && colourcount(H, o) == 0) eyemax[r] = 8;
    }
  }
  notereadpoint(H, item);  // the edge codes of H and p
  notereadpoint(p, item);
  // Edge shape bit 4 on H: along each neighbour direction, up to four ray points become reading
  // points until a stone is met. The ray's stop point is vital when its ray stone is the
  // opponent's.
  if ((edgeshape[H] & 4) != 0)
    forneighbours(H, [&](int q) {
      const int dx = dxof(H, q), dy = dyof(H, q);
      int d = 0;
      while (d < 4 && (DIRX[d] != dx || DIRY[d] != dy)) ++d;
      if (d == 4) return;
      // The ray's points up to its stone: a stone placed or taken there,
      // however far from the eye, moves the ray.
      for (int t = stepby(H, DIRX[d], DIRY[d]), j = 0; j < 4 && t != NOSQUARE; ++j, t = stepby(t, DIRX[d], DIRY[d])) {
        notereadpoint(t, item);
        if (pointgroup[t] != NOGROUP) break;
      }
      if (stoneof(raystone[H][d], o)) vital(r, stepby(H, DIRX[d] * raystep[H][d], DIRY[d] * raystep[H][d]));
    });
  // An opponent stone beside p leaves the values as set: all zero, except a maximum of 8 from the
  // atari case.
  if (k != 0) return;
  eyemax[r] = 8;
  const int m = shifted(p, L, H);
  const int y = shifted(p, L, x);
  const bool xempty = isempty(x) && colourcount(x, o) == 0;
  // The gap is a sure eye (minimum 8, with H vital) only when both surrounding groups have more
  // than two liberties, H has no opponent stone beside it, p lacks edge bit 4, and one of the
  // listed shapes holds.
  if (liberties(groupon(oL)) > 2 && liberties(groupon(oX)) > 2 && colourcount(H, o) == 0 && (edgeshape[p] & 4) == 0 &&
      ((xempty && stoneof(m, c)) || (xempty && colourcount(m, o) == 0 && colourcount(x, c) != 0) ||
       (stoneof(x, c) && libcount[pointgroup[x]] > 3) || pointline[H] == 1 || pointfar[H] == 2)) {
    eyemin[r] = 8;
    vital(r, H);
    return;
  }
  const int lX = liberties(groupon(oX));
  // With oX's group at two liberties or fewer, p is vital, H is vital at exactly two, and L is
  // vital when H has no opponent stone beside it.
  if (lX > 2) {
    if (stoneof(m, c) && isempty(x)) vital(r, x);
    else vital(r, H);
    if (isempty(m) && isempty(x) && emptycount(x) == 4) vital(r, x);
    if (emptycount(L) == 3 && colourcount(H, o) == 0 && (stoneof(m, c) || (isempty(m) && stoneof(y, c)))) vital(r, L);
  } else {
    if (lX == 2) vital(r, H);
    vital(r, p);
    if (colourcount(H, o) == 0) vital(r, L);
  }
}

}  // namespace evaluate
