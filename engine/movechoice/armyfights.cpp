// Fights between armies: the fight values, the values of saving and
// killing an army, the army-fight proposer and the weak neighbours.
#include "engine/movechoice/armyfights.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/board/edgemarks.h"
#include "engine/board/enginetext.h"
#include "engine/board/geometry.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/racefights.h"
#include "engine/evaluate/racemeasures.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/searchcache.h"
#include "engine/movechoice/searchtree.h"
#include "engine/movechoice/strategy.h"

namespace movechoice {

using namespace board;

//                                  0  1  2   3  4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19   20   21   22   23  24  25
const int fightweight[26] =       {0, 0, 4, 15, 4, 10, 15, 25, 30, 30, 20, 20, 20, 20, 20, 20, 50, 50, 75, 50, 100, 100, 100, 100, 50, 0};
// Weights by the status code of an army's first group, 0 to 25: fightstatusweight multiplies the
// measure in fightstatusvalue, as fightweight does in fightvalue, where runweight can lower it.
const int fightstatusweight[26] = {0, 0, 5, 10, 5, 10, 30, 30, 40, 40, 50, 50, 75, 75, 75, 75, 85, 85, 75, 75, 100, 100, 100, 50, 100, 25};
// In weakneighbourvalue, a weak army's size times this entry is added when the pairs of its enemy
// neighbours gave a nonzero sum.
const int capturebonus[26] =      {0, 0, 5, 5, 0, 5, 10, 30, 30, 20, 30, 40, 40, 40, 40, 40, 40, 30, 20, 10, 5, 5, 5, 0, 2, 0};
// In armydefencevalue, a neighbour whose code outranks the army adds its size plus liberties times
// this entry.
const int neighbourweight[26] =   {0, 0, 0, 0, 0, 0, 5, 15, 20, 20, 30, 40, 40, 30, 30, 20, 25, 30, 20, 10, 5, 5, 5, 0, 0, 0};
// Indexed by scorestanding clamped to 0..4; a percentage of evaluate::scorebias used when both
// first groups have a code below 2.
const int fightstanding[5] = {0, 0, 25, 50, 100};
// Added in the mixed case of fightvalue (one code below 8, one at 8 or above) when neither first
// group is tactically weak.
const int fightstandingbonus[5] = {0, 0, 0, 50, 100};

namespace {

// Escape at which weakneighbourvalue gives a non-weak army nothing: escape 4 keeps 12/16 of the
// sum, and 16 or more keeps 0.
constexpr int ESCAPELIMIT = 16;
// An army index counts only while its group list is not empty; every measure table below is read
// only after this check.
bool isarmy(int a) { return a >= 0 && a < NOARMY && evaluate::armygroups[a] != ENDLIST; }
bool ispoint(int p) { return p >= 0 && p < boardpoints; }
bool isgroup(int g) { return g >= 0 && g < NOGROUP && groupinuse[g]; }
// Out-of-range groups, NOGROUP included, read as code 0, so headcode of a missing army is 0 too.
int code(int g) { return g >= 0 && g < NOGROUP ? (groupstatus[g] & STATUSMASK) : 0; }
int first(int a) { return a >= 0 && a < NOARMY ? evaluate::firstgroup(a) : NOGROUP; }
int headcode(int a) { return code(first(a)); }
int colourof(int a) {
  const int g = first(a);
  return g == NOGROUP ? NOCOLOUR : groupcolor[g];
}
// Any nonzero tactical status counts as weak.
bool weakstring(int g) { return g >= 0 && g < NOGROUP && tactstatus[g] != 0; }
int level() { return tablelevel(); }

// The evaluation's army measures under the names the fight code uses.
int size(int a) { return evaluate::armystones[a]; }
int libs(int a) { return evaluate::armylibcount[a]; }
int escape(int a) { return evaluate::runvalue[a]; }
int linkescape(int a) { return evaluate::linkrun[a]; }
int eyetotal(int a) { return evaluate::eyespace[a]; }
int lifevalue(int a) { return evaluate::makevalue[a]; }
int thirdvalue(int a) { return evaluate::aftervalue[a]; }
int combinedlife(int a) { return evaluate::lifetotal(a); }
// No range check; callers pass the first group of an army already checked.
int value(int g) { return groupvalue[g]; }

// Neighbour lists are built on first use only, so later reads of evaluate::armynbrs see the built
// list.
void neighboursof(int a) {
  if (evaluate::armynbrs[a] == ENDLIST) evaluate::armyneighbours(a);
}
int neighbourcount(int a) {
  neighboursof(a);
  int n = 0;
  // Entries at or above NOARMY are skipped and not counted.
  for (uint16_t m = evaluate::armynbrs[a]; m != ENDLIST; m = listnext[m]) n += listvalue[m] < NOARMY ? 1 : 0;
  return n;
}
bool sharesliberty(int a, int b) { return listsshare(evaluate::armylibs[a], evaluate::armylibs[b]) != 0; }
// NOSQUARE before any move is played.
int lastpoint() { return movecount > 0 ? movesquare[movecount - 1] : NOSQUARE; }

// A stamped set of points or armies, cleared by a new stamp.
template <int N>
struct stampset {
  std::array<uint32_t, N> stamp{};
  uint32_t now = 1;
  void clear() { ++now; }
  bool add(int i) {
    // Out-of-range and repeated indexes return false, so add doubles as a first-time test.
    if (i < 0 || i >= N || stamp[i] == now) return false;
    stamp[i] = now;
    return true;
  }
};

// The root of a cached search of group g's army for the question, with
// either colour moving first (the side that asks first); NOSEARCHNODE
// when none answers.
uint16_t cachedroot(int g, int question) {
  const int owner = groupcolor[g];
  // A kill question is asked by the owner's opponent, a life question by the owner; the asking
  // side's entry is tried first, then the other side's.
  const int asker = question == KILLQUESTION ? 1 - owner : owner;
  uint16_t root = NOSEARCHNODE;
  if (lookupsearch(g, question, asker, root)) return root;
  if (lookupsearch(g, question, 1 - asker, root)) return root;
  return NOSEARCHNODE;
}

// Step 8 of both army values: an army with an eye and room to run is
// worth less the further it can run.
int escapescaled(int a, int total) {
  // Only armies with eye space 8 or more and a total above 50 are scaled. For example, total 200
  // at escape 24 gives (32 − 24) × 150 / 16 + 50 = 125. Escape 32 or more gives 50, and escape
  // below 17 leaves the total unchanged.
  if (eyetotal(a) < 8 || total <= 50) return total;
  const int e = escape(a);
  if (e >= 32) return 50;
  if (e >= 17) return (32 - e) * (total - 50) / 16 + 50;
  return total;
}

// The weight of one side of a fight, lowered when it can run.
int runweight(int a, int w) {
  const int e = escape(a);
  if (e > 32) return 5;
  // For example, w 30 at escape 24 gives 8 × 30 / 16 = 15. Escape 32 gives 0, which is lifted to
  // the floor of 5.
  if (e >= 17) return std::max(5, (32 - e) * w / 16);
  return w;
}

}  // namespace

// Counts liberties that reach an edge region as edgecount − 1 each. Non-disputed liberties with
// two or more empty neighbours add their free, non-edge empty neighbours. The stamped set counts
// each such point once even when two liberties share it.
int armyextent(int a) {
  if (!isarmy(a)) return 0;
  // thread_local, so workers calling at once do not share stamps.
  static thread_local stampset<POINTTABLE> counted;
  counted.clear();
  int n = 0;
  for (uint16_t m = evaluate::armylibs[a]; m != ENDLIST; m = listnext[m]) {
    const int p = listvalue[m];
    if (!ispoint(p)) continue;
    if (edgecount[p] != 0 && edgeshape[p] != 2) {
      n += edgecount[p] - 1;
    } else if (edgemark[p] != MARKDISPUTED && emptynbrs[p] > 1) {
      for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q]) {
        const int r = listvalue[q];
        if (edgemark[r] == MARKFREE && edgecount[r] == 0 && counted.add(r)) ++n;
      }
    }
  }
  return n;
}

int fightcandidate(int a, int c, int handicap) {
  // c is the attacking colour, so the army must be of the other colour; at scorestanding 2 or
  // below nothing is a candidate.
  if (scorestanding <= 2 || !isarmy(a) || c < 0 || c > 1 || colourof(a) != 1 - c) return 0;
  const int last = lastpoint();
  const int lastgroup = ispoint(last) ? pointgroup[last] : NOGROUP;
  // On 361 points: more than 45 moves played, or, for colour 0, a handicap of 6 or more.
  const bool late = movecount > boardpoints / 8 || (c == 0 && handicap >= boardpoints / 60);
  // The first group that meets any one test makes the army a candidate.
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n]) {
    const int g = listvalue[n];
    if (!isgroup(g)) continue;
    const int s = code(g);
    if (g == lastgroup && (s > 18 || weakstring(g)) && late) return 1;
    if (s == evaluate::CODECAPTURED && libcount[g] > 1 && listlength(enemygroups[g]) > 1) return 1;
    if (s == evaluate::CODECAPTURED && groupsize[g] > 7 && libcount[g] > 2) return 1;
    if (s >= 18 && s <= 21 && libs(a) > 3) return 1;
    if (weakstring(g) && (size(a) > 2 || neighbourcount(a) > 1)) return 1;
  }
  return 0;
}

// d starts at 30 per stone plus 15 per liberty. For example, 4 stones and 6 liberties give 210.
// Away from the last move this becomes 210 / 4 + 100 = 152, and 252 with two or more neighbours.
// At margin 1000 that yields 252 × 1000 × 4 / 10000 = 100.
int armyurgency(int a, int score) {
  if (scorestanding <= 2 || !isarmy(a)) return 0;
  int d = 30 * size(a) + 15 * libs(a);
  const int last = lastpoint();
  if (ispoint(last) && pointgroup[last] != NOGROUP && grouparmy[pointgroup[last]] == a) {
    d += 250;
  } else if (d > 104) {
    d = d / 4 + 100;
  }
  if (neighbourcount(a) > 1) d += 100;
  const long long margin = std::llabs(static_cast<long long>(score));
  // From margin 2500 upward the urgency is not reduced.
  if (margin >= 2500) return d;
  // d x margin x 0.0004, truncated.
  return static_cast<int>(d * margin * 4 / 10000);
}

int libertyapproach(int a, int p) {
  if (!ispoint(p) || !isarmy(a)) return NOSQUARE;
  if (edgemark[p] == MARKDISPUTED) return p;
  const int c = colourof(a);
  int best = p, bestscore = -1;
  bool owntouch = false, enemytouch = false;
  for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    int s = 2 * emptynbrs[q];
    // The point on the far side of p from q, through the step helper so
    // that nothing beyond the edge counts.
    const int far = steppoint(p, pointx[p] - pointx[q], pointy[p] - pointy[q]);
    if (pointline[q] >= 3 && ispoint(far) && pointgroup[far] != NOGROUP && groupcolor[pointgroup[far]] == c) ++s;
    if (s > bestscore) {
      bestscore = s;
      best = q;
    }
    // colornbrs holds two counts per point, indexed by point × 2 + colour.
    owntouch = owntouch || colornbrs[q * 2 + c] > 0;
    enemytouch = enemytouch || colornbrs[q * 2 + (1 - c)] > 0;
  }
  // When no empty neighbour touches a's colour but one touches the other colour, p itself is
  // returned for edge mark 2.
  if (!owntouch && enemytouch && edgemark[p] == 2) return p;
  return best;
}

void fightconnects(int c) {
  // A link needs a nonempty common-liberty list and type 9. Only its first group's colour is
  // tested. Sizes 3 and 5 give a reason worth 80.
  for (int l = 0; l < evaluate::LINKS; ++l) {
    const uint16_t common = evaluate::linkpoints[l][evaluate::LINKLIBERTIES];
    if (common == ENDLIST || evaluate::linktype[l] != 9) continue;
    const int g1 = evaluate::linkfirst[l], g2 = evaluate::linksecond[l];
    if (!isgroup(g1) || !isgroup(g2) || groupcolor[g1] != c) continue;
    addmovereason(FIGHTCONNECT, listvalue[common], 10 * (groupsize[g1] + groupsize[g2]), NOSQUARE, 0);
  }
}

// The three tests run in order, and the first that holds returns 1.
int armyadjacent(int a, int b, int excluded) {
  if (!isarmy(a) || !isarmy(b)) return 0;
  neighboursof(a);
  for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    const int m = listvalue[n];
    // The excluded army and neighbours whose first group is not tactically weak are passed over.
    if (m == excluded || !isarmy(m) || !weakstring(first(m))) continue;
    neighboursof(m);
    if (inlist(b, evaluate::armynbrs[m])) return 1;
  }
  if (sharesliberty(a, b)) return 1;
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n])
    for (uint16_t l = grouplinks[listvalue[n]]; l != ENDLIST; l = listnext[l]) {
      const int link = listvalue[l];
      // Only links in state 2 count; indexes beyond the link table are skipped.
      if (link >= evaluate::LINKS || evaluate::linkstate[link] != 2) continue;
      const int g1 = evaluate::linkfirst[link], g2 = evaluate::linksecond[link];
      if ((g1 < NOGROUP && grouparmy[g1] == b) || (g2 < NOGROUP && grouparmy[g2] == b)) return 1;
    }
  return 0;
}

int comparearmycodes(int a, int b) {
  const int sa = headcode(a), sb = headcode(b);
  if (sb > sa) return 1;
  // Equal codes give 0 except both at 11 from level 3 up, where a must run strictly further than
  // b.
  if (sa == 11 && sb == 11 && level() >= 3 && isarmy(a) && isarmy(b) && escape(a) > escape(b)) return 1;
  return 0;
}

int fightvalue(int a, int b) {
  if (a == b || !isarmy(a) || !isarmy(b) || level() == 0) return 0;
  const int ga = first(a), gb = first(b);
  const int sa = code(ga), sb = code(gb);
  if (sa == evaluate::CODECAPTURED || sb == evaluate::CODECAPTURED) return 0;
  // Two settled sides do not fight: both codes above 19 at scorestanding above 2, or both above 21
  // at any standing.
  if ((sa > 19 && sb > 19 && scorestanding > 2) || (sa > 21 && sb > 21)) return 0;
  const int standing = std::clamp(scorestanding, 0, 4);
  // For example, scorestanding 3 and bias 80 give 50 × 80 / 100 = 40, capped at 100.
  if (sa < 2 && sb < 2) return std::min(100, fightstanding[standing] * evaluate::scorebias / 100);
  int na = size(a) + libs(a) - 1, nb = size(b) + libs(b) - 1;
  int wa = runweight(a, fightweight[sa]), wb = runweight(b, fightweight[sb]);
  // Measures are size + liberties − 1, capped at 10 for codes below 8.
  if (sa < 8) na = std::min(na, 10);
  if (sb < 8) nb = std::min(nb, 10);
  int v;
  if (sa < 8 && sb < 8) {
    // Half the larger weighted side, capped at 300. For example, weights 10 and 15 with measures
    // 10 and 8 give max(100, 120) / 2 = 60.
    v = std::min(std::max(wa * na, wb * nb) / 2, 300);
  } else if (sa >= 8 && sb >= 8) {
    if (sa > 19 && sb > 19) {
      if (scorestanding < 2) return 50;
      return level() < 3 ? 20 : 100;
    }
    // A side above 17 takes the other first group's value + 50 as its weight and zeroes the other
    // side's. The sb test runs second, so it wins when both hold.
    if (sa > 17) {
      wa = value(gb) + 50;
      wb = 0;
    }
    if (sb > 17) {
      wb = value(ga) + 50;
      wa = 0;
    }
    v = std::min((wa * na + wb * nb) / 2, 250);
    // Code 13 adds 25 for each liberty of the other army.
    if (sa == 13) v += 25 * libs(b);
    if (sb == 13) v += 25 * libs(a);
  } else {
    // In the mixed case, the side below 8 has its weight quartered before the two products are
    // summed.
    if (sa < 8) wa /= 4;
    else wb /= 4;
    v = wa * na + wb * nb;
    if (!weakstring(ga) && !weakstring(gb)) v += fightstandingbonus[standing];
    v = std::min(v, 400);
  }
  // Levels 1 and 2 get a fifth; level 0 returned 0 above.
  if (level() < 3) v /= 5;
  return v;
}

int fightstatusvalue(int a, int b) {
  if (!isarmy(a) || !isarmy(b)) return 0;
  const int ga = first(a), gb = first(b);
  const int sa = code(ga), sb = code(gb);
  if ((sa == evaluate::CODECAPTURED && sb > 19) || (sb == evaluate::CODECAPTURED && sa > 19)) return 0;
  // Liberties are capped at 10, and a measure below 6 gets +1, so a lone stone with 2 liberties
  // measures 3.
  int ma = size(a) - 1 + std::min(libs(a), 10);
  int mb = size(b) - 1 + std::min(libs(b), 10);
  if (ma < 6) ++ma;
  if (mb < 6) ++mb;
  const int x = fightstatusweight[sa] * ma, y = fightstatusweight[sb] * mb;
  int v;
  if (sa < 8 && sb >= 8) {
    // One side below 8, the other at 8 or above: the stronger side's product plus eye space ×
    // min(weaker product, 300) / 16, scaled by 50 − value. For example, y 400, eye space 8, x 200,
    // value 10: (400 + 100) × 40 / 100 = 200.
    const int t = eyetotal(b) * std::min(x, 300);
    v = (y + t / 16) * (50 - value(gb)) / 100;
  } else if (sb < 8 && sa >= 8) {
    const int t = eyetotal(a) * std::min(y, 300);
    v = (x + t / 16) * (50 - value(ga)) / 100;
  } else if (sa < 8 && sb < 8) {
    v = std::min(std::max(x, y), sa < 2 && sb < 2 ? 100 : 400);
  } else if (sa <= 15 && sb <= 15) {
    // Both codes in 8..15: the smaller product when the two armies' life and eye space total under
    // 24, else the sum, capped at 600.
    const int life = combinedlife(a) + eyetotal(a) + combinedlife(b) + eyetotal(b);
    v = std::min(life < 24 ? std::min(x, y) : x + y, 600);
  } else if (sa < 20 && sb < 20) {
    v = std::min(std::min(x, y) + (scorestanding > 2 ? 150 : 0), 300);
  } else if (sa < 20) {
    v = y + (scorestanding > 2 ? 100 : 0);
  } else if (sb < 20) {
    v = x + (scorestanding > 2 ? 100 : 0);
  } else {
    // Both codes 20 or more: nothing below scorestanding 3, else 50 per combined measure point,
    // capped at 300.
    v = scorestanding < 3 ? 0 : std::min(50 * (ma + mb), 300);
  }
  // Any tactically weak first group caps the value at 200 before level scaling.
  if (weakstring(ga) || weakstring(gb)) v = std::min(v, 200);
  if (level() == 0) return v / 10;
  if (level() <= 2) return v / 5;
  return v;
}

int armydefencevalue(int a, int v) {
  if (!isarmy(a)) return 0;
  const int h = first(a);
  const int s = code(h);
  // The measure adds the room from armyextent. Above 2 it gains 1, and codes 9 and below cap it at
  // 25.
  int z = size(a) + armyextent(a) + libs(a) - 1;
  if (z > 2) ++z;
  if (z > 25 && s <= 9) z = 25;
  // What the weak friends linked to the army add.
  int bonus = 0;
  if (s > 7) {
    // One slot past the armies, so index NOARMY can be stamped too. a is stamped first, so links
    // back into a add nothing.
    static thread_local stampset<NOARMY + 1> seen;
    seen.clear();
    seen.add(a);
    for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n])
      for (uint16_t l = grouplinks[listvalue[n]]; l != ENDLIST; l = listnext[l]) {
        const int link = listvalue[l];
        if (link >= evaluate::LINKS) continue;
        const int state = evaluate::linkstate[link];
        // Only link states 1, 2 and 5 count. Each other army counts at most once, through the
        // first end that stamps it and has a code above 7.
        if (state != 1 && state != 2 && state != 5) continue;
        const int g1 = evaluate::linkfirst[link], g2 = evaluate::linksecond[link];
        int o = NOGROUP;
        if (g1 < NOGROUP && seen.add(grouparmy[g1]) && code(g1) > 7) o = g1;
        else if (g2 < NOGROUP && seen.add(grouparmy[g2]) && code(g2) > 7) o = g2;
        if (o == NOGROUP || !isarmy(grouparmy[o])) continue;
        const int oa = grouparmy[o];
        // For example, 4 liberties and 3 stones, value 20, code 10: 7 × 30 / 5 = 42. Codes 18 and
        // up divide by 2 instead.
        bonus += (libs(oa) + size(oa)) * (50 - value(o)) / (code(o) < 18 ? 5 : 2);
      }
  }
  const int d = value(h) - v;
  int half = d / 2;
  // The half step is held below v + 50. For example, value 40 and v 10 give d 30, half 15 and i
  // 45.
  if (half >= v + 50) half = (v + 50) / 2;
  int i = d + half;
  const int e = escape(a) + linkescape(a) / 2;
  if (s == 2 || s == 3) {
    if (scorestanding >= 2) i += 5;
    // Code 3 with combined escape e under 9 adds 9 − e; codes 8 and 12 add half of 16 − e.
    if (s == 3 && e < 9) i += 9 - e;
    i += 1;
  } else if (s == 8 || s == 12) {
    if (scorestanding >= 2) i += 5;
    if (e < 16) i += (16 - e) / 2;
    i += 1;
  }
  i = std::min(i, 75);
  const uint16_t kill = cachedroot(h, KILLQUESTION);
  // A cached kill search can only raise i, to the group's value minus the searched worth, after
  // the cap of 75.
  if (kill != NOSEARCHNODE) i = std::max(i, value(h) - searchnodeworth(kill, value(h), 0));
  int total = i * z + bonus;
  // Little eye space but a making move worth 8 or more adds half the score bias, or a quarter when
  // the third value is also 8 or more.
  if (eyetotal(a) < 8 && lifevalue(a) >= 8) total += thirdvalue(a) < 8 ? evaluate::scorebias / 2 : evaluate::scorebias / 4;
  const int eye = evaluate::pointeye[anchorpoint(h)];
  const bool firmeye = eye > 0 && eye < evaluate::EYERECORDS && evaluate::eyemin[eye] > 4;
  if (s >= 2 && size(a) > 1 && (!weakstring(h) || firmeye)) {
    int n = 0;
    neighboursof(a);
    for (uint16_t m = evaluate::armynbrs[a]; m != ENDLIST; m = listnext[m]) {
      const int b = listvalue[m];
      if (!isarmy(b)) continue;
      const int k = first(b);
      const int sk = code(k);
      // Neighbours of code 8 or 12, or those whose code does not outrank a, add a flat 50 unless
      // tactically weak. Others add their attack value; armyattackvalue never calls back here.
      if (sk == 12 || sk == 8 || comparearmycodes(b, a) == 0) {
        if (!weakstring(k)) n += 50;
      } else {
        n += armyattackvalue(b, evaluate::ownerfirstvalue(k), 0) + (size(b) + libs(b)) * neighbourweight[sk];
      }
    }
    total += std::min(n, 400);
  }
  // The cap of 3000 is applied before the escape scaling, which can only lower it.
  total = std::min(total, 3000);
  return escapescaled(a, total);
}

int armyattackvalue(int a, int v, int score) {
  if (!isarmy(a)) return 0;
  const int h = first(a);
  const int s = code(h);
  int t = v;
  const uint16_t life = cachedroot(h, LIVEQUESTION);
  if (life != NOSEARCHNODE) {
    const int c = nodecode(life), w = searchnodeworth(life, value(h), 1);
    // A life search overrides v only when it proves more (code 4 or up) or less (code below 2)
    // than v says.
    if ((c >= 4 && w > v) || (c < 2 && w < v)) t = w;
  }
  int u = evaluate::opponentfirstvalue(h);
  const uint16_t kill = cachedroot(h, KILLQUESTION);
  if (kill != NOSEARCHNODE) {
    const int c2 = nodecode(kill), m = -searchnodeworth(kill, value(h), 1);
    // The kill search's worth is negated so that it compares with the opponent-first value; u is
    // then held at or below t.
    if ((c2 >= 4 && u > m) || (c2 < 2 && u < m)) u = m;
  }
  u = std::min(u, t);
  int z = libs(a) - 1 + size(a);
  for (uint16_t n = evaluate::armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (!ispoint(p)) continue;
    if (edgemark[p] != MARKDISPUTED && emptynbrs[p] > 1)
      for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q])
        if (edgemark[listvalue[q]] == MARKFREE && edgecount[listvalue[q]] == 0) ++z;
    // Open liberties add free non-edge neighbours, counted per liberty; edge liberties add
    // edgecount − 1, and inner liberties with three empty neighbours add 1.
    if (edgecount[p] == 0) z += emptynbrs[p] == 3 ? 1 : 0;
    else z += edgecount[p] - 1;
  }
  // Single stones cap at 5, code 6 at 6, and other codes below 12 at 15.
  if (size(a) == 1) z = std::min(z, 5);
  if (s == 6) z = std::min(z, 6);
  else if (s < 12) z = std::min(z, 15);
  // For example, t 40 and u 10 give r = 40 − 25 = 15, at least 1 before scaling by z.
  int r = t - (u + t) / 2;
  if (s == 18 && escape(a) != 0) r += 10;
  // Code 19 and up while behind is halved, or set to 1 when the margin exceeds 2500.
  if (s >= 19 && score < 0) r = score > -2501 ? r / 2 : 1;
  r = std::max(r, 1) * z;
  if (eyetotal(a) < 8 && lifevalue(a) >= 8 && eyetotal(a) + lifevalue(a) < 16) r += evaluate::scorebias;
  if (escape(a) >= 16) r = std::min(r, 200);
  // Urgency is added only for an army that fightcandidate accepts, with the attacker the other
  // colour.
  if (fightcandidate(a, 1 - groupcolor[h], 0)) r += armyurgency(a, score);
  r = std::min(r, 2500);
  // The code that decides margin scaling comes from the kill search, else the life search, else a
  // neutral 2.
  const int cstar = kill != NOSEARCHNODE ? nodecode(kill) : life != NOSEARCHNODE ? nodecode(life) : 2;
  if (enginemode != 1 && cstar < 4 && scorestanding > 2 && tactstatus[h] != 2) {
    const long long margin = std::llabs(static_cast<long long>(score));
    // Margin 2000 keeps (5000 − 2000) / 4000 = 3/4 of r, just above the quarter given from 4001
    // on.
    if (margin >= 4001) r /= 4;
    // (100 - 0.02 margin) x r x 0.0125, truncated.
    else if (margin >= 1001) r = static_cast<int>((5000 - margin) * r / 4000);
  }
  return escapescaled(a, r);
}

int weakneighbourvalue(int a) {
  if (level() == 0 || !isarmy(a)) return 0;
  const int h = first(a);
  const int c = groupcolor[h];
  // X: the enemy armies around a that can still fight, sorted, each once.
  constexpr int MOST = 64;  // far more enemy armies than touch one army
  std::array<int, MOST> x{};
  int count = 0;
  // Insertion into the sorted array, dropping repeats and anything past MOST entries.
  auto add = [&](int b) {
    if (!isarmy(b)) return;
    int i = 0;
    while (i < count && x[i] < b) ++i;
    if ((i < count && x[i] == b) || count == MOST) return;
    for (int j = count; j > i; --j) x[j] = x[j - 1];
    x[i] = b;
    ++count;
  };
  neighboursof(a);
  for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    const int b = listvalue[n];
    const int k = first(b);
    if (k == NOGROUP || code(k) == evaluate::CODECAPTURED) continue;
    // Weak neighbours are kept only when a's own first group is weak too; captured ones never are.
    if (!weakstring(k) || weakstring(h)) add(b);
  }
  for (uint16_t n = evaluate::armylibs[a]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    // On disputed liberties, enemy groups that are neither captured nor weak join through their
    // armies.
    if (!ispoint(p) || edgemark[p] != MARKDISPUTED) continue;
    for (uint16_t e = libgroups[p * 2 + (1 - c)]; e != ENDLIST; e = listnext[e]) {
      const int k = listvalue[e];
      if (k < NOGROUP && code(k) != evaluate::CODECAPTURED && !weakstring(k)) add(grouparmy[k]);
    }
  }
  int s = 0;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j) {
      int f = fightstatusvalue(x[i], x[j]);
      if (f > 200 && armyadjacent(x[i], x[j], a)) f = 200;
      // Pairs that share a liberty count half; pairs above 200 that also meet without a are held
      // to 200.
      if (sharesliberty(x[i], x[j])) f /= 2;
      s += f;
    }
  // Twice the average per army. For example, three armies with a pair sum of 300 give 200. count 0
  // leaves s at 0, with no division.
  if (s != 0) s = 2 * s / count;
  if (weakstring(h)) {
    int t = 0;
    if (count > 1) {
      for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n]) {
        const int g = listvalue[n];
        for (uint16_t e = enemygroups[g]; e != ENDLIST; e = listnext[e]) {
          const int enemy = listvalue[e];
          for (uint16_t l = grouplinks[enemy]; l != ENDLIST; l = listnext[l]) {
            const int link = listvalue[l];
            if (link >= evaluate::LINKS || evaluate::linktype[link] != 9) continue;
            const int other = evaluate::linkfirst[link] == enemy ? evaluate::linksecond[link] : evaluate::linkfirst[link];
            // Each type 9 link joining two of g's enemy groups adds half the score bias plus 50;
            // insorted relies on enemygroups[g] being sorted.
            if (other != enemy && insorted(other, enemygroups[g])) t += evaluate::scorebias / 2 + 50;
          }
        }
      }
      if (s != 0) t += size(a) * capturebonus[code(h)];
    }
    s = s / 2 + t;
  } else {
    // A non-weak army keeps (16 − escape) / 16 of the sum.
    s = escape(a) < ESCAPELIMIT ? (ESCAPELIMIT - escape(a)) * s / ESCAPELIMIT : 0;
  }
  if (level() < 3) s /= 5;
  return s;
}

}  // namespace movechoice
