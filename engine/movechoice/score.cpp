// The whole-board scores: the running estimate of the move choice and the
// count of the Score requests and the score graph.
#include "engine/movechoice/score.h"

#include <algorithm>

#include "engine/board/edgemarks.h"
#include "engine/board/enginetext.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/geometry.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"

namespace movechoice {

using namespace board;

// Sorted list of the groups toggled while counting, ENDLIST when empty; a toggled group's
// judgement in deadforcount is inverted.
uint16_t counttoggles = ENDLIST;
// Set by armyscore from the unsettled armies and read by scoreposition.
int largestthreat = 0;

namespace {

// By colour 0 black, 1 white, 2 none: the sign of its stones in a score
// that is positive for white.
constexpr int scoresign[3] = {-1, 1, 0};
// By owner code: what an owned point adds to white's lead.
constexpr int ownervalue[3] = {-1, 1, 0};
// By status code: how much an unsettled army weighs in the army terms.
constexpr int statusweight[STATUSCODES] = {0,   0,   0,   50,  0,   0, 0, 100, 50, 100, 100, 100, 0,
                                           200, 100, 100, 200, 200, 0, 0, 0,   0,  0,   0,   0,   0};
// By status code: 1 when the army's liberties and stones size its term.
constexpr uint8_t libertycounted[STATUSCODES] = {0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0,
                                                 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int SEKICODE = 4;

// Under these two rules countscore counts no live stones and counts each dead stone twice.
bool rulesbyterritory(int rules) { return rules == RULESJAPANESE || rules == RULESAMERICAN; }

int code(int g) { return g >= 0 && g < NOGROUP ? groupstatus[g] & STATUSMASK : 0; }

int armyof(int g) { return g >= 0 && g < NOGROUP ? grouparmy[g] : NOARMY; }

bool toggled(int g) { return insorted(g, counttoggles) != 0; }

// Influence is stored two entries per point, black's at p * 2 and white's at p * 2 + 1.
int influenceat(int p, int colour) { return evaluate::influence[p * 2 + colour]; }

// The eye value (eighths of an eye) that the eye record at p keeps when the
// opponent moves first; 0 without a record. small: only the one-point and
// small enclosed records (types 1 and 2) count.
int eyevalueat(int p, bool small) {
  const int r = evaluate::pointeye[p];
  if (r <= 0 || r >= evaluate::EYERECORDS) return 0;
  const int type = evaluate::eyetype[r];
  if (small && type != 1 && type != 2) return 0;
  return evaluate::eyemin[r];
}

// 1 when an army next to g's army has a first group of the seki code.
bool sekineighbour(int g) {
  const int a = armyof(g);
  if (a < 0 || a >= NOARMY) return false;
  // Fills armynbrs[a] before the loop reads it.
  evaluate::armyneighbours(a);
  for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    if (code(evaluate::firstgroup(listvalue[n])) == SEKICODE) return true;
  }
  return false;
}

// Every group of the army of g (g alone when it has no army), for f.
template <typename F>
void forarmygroups(int g, F&& f) {
  const int a = armyof(g);
  if (a < 0 || a >= NOARMY) {
    f(g);
    return;
  }
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n]) f(static_cast<int>(listvalue[n]));
}

// The owner group's colour side of countowner: a point next to stones of
// one colour only, or a stone.
int ownedpoint(int rules, int p, int t, int f, int e) {
  // A point with no owner group is neutral at once.
  const int g = edgeowner[p];
  if (g >= NOGROUP) return OWNERNEITHER;
  const int c = groupcolor[g];
  const int o = 1 - c;
  const int enemy = influenceat(p, o);
  // When the owner group is dead in count terms, the answer is the opponent's colour o.
  if (deadforcount(g)) return o;
  if (pointgroup[p] != NOGROUP) return rulesbyterritory(rules) ? OWNERNEITHER : c;
  if (rules == RULESJAPANESE && code(g) == SEKICODE && sekineighbour(g)) return OWNERNEITHER;
  // A neighbouring empty point that is a liberty of a live opponent group makes this point
  // neutral.
  for (uint16_t n = emptynbrlist[p]; n != ENDLIST; n = listnext[n]) {
    const int q = listvalue[n];
    for (uint16_t m = libgroups[q * 2 + o]; m != ENDLIST; m = listnext[m]) {
      if (!deadforcount(listvalue[m])) return OWNERNEITHER;
    }
  }
  // A one-point or small enclosed eye worth a whole eye (8 eighths) belongs to the owner.
  if (eyevalueat(p, true) >= 8) return c;
  if (rulesbyterritory(rules)) {
    if (enemy >= 50) return OWNERNEITHER;
    // With at most one empty neighbour and a liberty link, the point is the owner's when no live
    // opponent group sits diagonally; otherwise every neighbouring group of three or fewer
    // liberties must be endangered or have a way out, else the point is neutral.
    if (emptynbrs[p] <= 1 && evaluate::liblinks[p] != ENDLIST) {
      if (diagonallive(p, o) == 0) return c;
      bool stop = false;
      forneighbours(p, [&](int q) {
        const int h = pointgroup[q];
        if (stop || h >= NOGROUP || libcount[h] > 3) return;
        bool endangered = false;
        if (enemygroups[h] != ENDLIST) {
          endangered = tactstatus[h] != 0;
          for (uint16_t m = enemygroups[h]; m != ENDLIST && !endangered; m = listnext[m])
            endangered = code(listvalue[m]) >= 15;
        }
        bool saved = false;
        const int hc = groupcolor[h];
        for (uint16_t m = grouplibs[h]; m != ENDLIST && !saved; m = listnext[m]) {
          const int l = listvalue[m];
          if (l == p) continue;
          if (eyevalueat(l, false) >= 8) saved = true;
          for (const uint16_t list : {evaluate::liblinks[l], evaluate::apointlinks[l], evaluate::bpointlinks[l]}) {
            if (saved || list == ENDLIST) continue;
            const int k = listvalue[list];
            if (k < evaluate::LINKS && evaluate::linkfirst[k] < NOGROUP &&
                groupcolor[evaluate::linkfirst[k]] == hc && evaluate::linkstate[k] > 0)
              saved = true;
          }
          // A way out: another liberty with three empty neighbours, or whose first empty neighbour
          // has more than two.
          if (!saved && emptynbrs[l] == 3) saved = true;
          if (!saved && emptynbrs[l] > 0 && emptynbrs[listvalue[emptynbrlist[l]]] > 2) saved = true;
          const int k = edgeowner[l];
          if (!saved && k < NOGROUP && groupcolor[k] != hc && (code(k) == evaluate::CODECAPTURED || tactstatus[k] != 0))
            saved = true;
        }
        if (!saved && !endangered) stop = true;
      });
      if (stop) return OWNERNEITHER;
    }
  } else if (emptynbrs[p] <= 1) {
    // Under area rules a point with no black neighbours goes to white, and one with no white
    // neighbours to black.
    if (colornbrs[p * 2 + 0] == 0) return OWNERWHITE;
    if (colornbrs[p * 2 + 1] == 0) return OWNERBLACK;
  }
  if (f != 0) {
    if (e == 0) return c;
    if ((e == 3 || e == 7) && enemy > 50) return OWNERNEITHER;
  }
  // Territory beyond 30 either way decides: t = -31 is black's, while t = 30 falls through to the
  // influence tests.
  if (t < -30) return OWNERBLACK;
  if (t > 30) return OWNERWHITE;
  if (f == 0 && enemy < influencethreshold) return c;
  // Last, the owner keeps the point while the opponent's influence is at most 20.
  return enemy <= 20 ? c : OWNERNEITHER;
}

}  // namespace

int weaksurround(int g) {
  // Answers 1 only when the army has neighbours and every neighbour's first group has a code above
  // 15; no army or no neighbours answers 0.
  const int a = armyof(g);
  if (a < 0 || a >= NOARMY) return 0;
  evaluate::armyneighbours(a);
  if (evaluate::armynbrs[a] == ENDLIST) return 0;
  for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    if (code(evaluate::firstgroup(listvalue[n])) <= 15) return 0;
  }
  return 1;
}

int deadforcount(int g) {
  if (g < 0 || g >= NOGROUP || !groupinuse[g]) return 0;
  // Codes below 16 count as alive and a toggle flips the answer; a captured group, or a tactically
  // threatened one of one or two stones, counts as alive when all its neighbours are weak.
  const int m = toggled(g) ? 1 : 0;
  const int s = code(g);
  if (s == evaluate::CODECAPTURED && weaksurround(g)) return m;
  if (tactstatus[g] != 0 && groupsize[g] <= 2 && weaksurround(g)) return m;
  return s < 16 ? m : 1 - m;
}

int diagonallive(int p, int k) {
  if (p < 0 || p >= boardpoints) return 0;
  int live = 0;
  fordiagonals(p, [&](int q) {
    const int h = pointgroup[q];
    if (live || h >= NOGROUP || groupcolor[h] != k) return;
    const bool m = toggled(h);
    // Alive in count terms: code 15 or less untoggled, or above 15 toggled.
    if ((code(h) <= 15 && !m) || (code(h) > 15 && m)) live = 1;
  });
  return live;
}

int countowner(int rules, int p) {
  if (p < 0 || p >= boardpoints) return OWNERNEITHER;
  const int t = evaluate::pointterritory[p];
  const int f = edgecount[p];
  const int e = edgeshape[p];
  const int black = influenceat(p, 0), white = influenceat(p, 1);
  const int mark = edgemark[p];
  // Free points go by territory and influence, disputed points by the live groups that have them
  // as a liberty, the rest by ownedpoint.
  if (mark == MARKFREE) {
    if (t == 0) return OWNERNEITHER;
    // With shape 3 or 7 the larger influence wins, unless both exceed 50; equal influences fall
    // through to the territory tests.
    if (e == 3 || e == 7) {
      if (black > 50 && white > 50) return OWNERNEITHER;
      if (white > black) return OWNERWHITE;
      if (white < black) return OWNERBLACK;
    }
    if (t <= -30) return OWNERBLACK;
    if (t >= 30) return OWNERWHITE;
    if (e == 0 && f != 0) return white > black ? OWNERWHITE : white < black ? OWNERBLACK : OWNERNEITHER;
    if (e == 2 || e == 6) {
      if (black == 0 && white == 0) return OWNERNEITHER;
      if (black <= 0) return OWNERWHITE;
      if (white <= 0) return OWNERBLACK;
    }
    return OWNERNEITHER;
  }
  if (mark == MARKDISPUTED) {
    bool alive[2] = {false, false}, seki[2] = {false, false};
    for (int colour = 0; colour < 2; ++colour) {
      for (uint16_t n = libgroups[p * 2 + colour]; n != ENDLIST; n = listnext[n]) {
        const int g = listvalue[n];
        if (!deadforcount(g)) alive[colour] = true;
        if (code(g) == SEKICODE && sekineighbour(g)) seki[colour] = true;
      }
    }
    if (alive[1] && !alive[0]) return rules == RULESJAPANESE && seki[1] ? OWNERNEITHER : OWNERWHITE;
    if (alive[0] && !alive[1]) return rules == RULESJAPANESE && seki[0] ? OWNERNEITHER : OWNERBLACK;
    // Here both or neither colour is alive; neither, or territory rules, gives neutral, and
    // otherwise the colour whose cut test at p fails takes the point.
    if (!alive[0] || rulesbyterritory(rules)) return OWNERNEITHER;
    const bool blackholds = evaluate::testcutpoint(p, 0, NOGROUP) == evaluate::CUTFAILS;
    const bool whiteholds = evaluate::testcutpoint(p, 1, NOGROUP) == evaluate::CUTFAILS;
    if (blackholds && !whiteholds) return OWNERBLACK;
    if (whiteholds && !blackholds) return OWNERWHITE;
    return OWNERNEITHER;
  }
  return ownedpoint(rules, p, t, f, e);
}

int countscore(int rules, int handicap, int clickedpoint, int32_t* owners, int32_t* dead) {
  // The count runs at level 4; a change of level rebuilds the levels and evaluates in full before
  // the incremental pass.
  if (playlevel != 4) {
    playlevel = 4;
    buildlevels();
    evaluate::evaluateposition(evaluate::EVALFULL);
  }
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  if (clickedpoint == COUNTRESET) {
    freelist(counttoggles);
  } else if (clickedpoint >= 0 && clickedpoint < boardpoints && pointgroup[clickedpoint] != NOGROUP) {
    // A click on a stone toggles its whole army, so the army's groups always change together.
    const int g = pointgroup[clickedpoint];
    if (toggled(g)) {
      forarmygroups(g, [](int h) { deletesorted(h, counttoggles); });
    } else {
      forarmygroups(g, [](int h) { insertsorted(h, counttoggles); });
    }
  }
  evaluate::influencestage(counttoggles);
  for (int p = 0; p < COUNTPOINTS; ++p) {
    owners[p] = OWNERNEITHER;
    dead[p] = 0;
  }
  int sum = 0;
  // sum is positive for white: each empty point adds its owner's value, a dead stone adds once
  // under area rules and twice under territory rules, and live stones count only under area rules.
  for (int p = 0; p < boardpoints; ++p) {
    const int o = countowner(rules, p);
    const int g = pointgroup[p];
    if (g == NOGROUP) {
      owners[p] = o;
      sum += ownervalue[o];
      continue;
    }
    owners[p] = OWNERSTONE;
    if (deadforcount(g)) {
      dead[p] = 1;
      sum += (rulesbyterritory(rules) ? 2 : 1) * ownervalue[o];
    } else if (!rulesbyterritory(rules)) {
      sum += ownervalue[o];
    }
  }
  if (rulesbyterritory(rules)) {
    sum += prisoners[1] - prisoners[0];
  } else if (rules == RULESCHINESE) {
    sum += handicap;
  }
  // The komi rounded down: a half point of komi is the count's last half
  // point for white, whichever sign the komi has.
  const int k = komi >= 0 ? komi / 50 : -((-komi + 49) / 50);
  // k rounds toward minus infinity: a komi of 275 gives 5 and -275 gives -(324 / 50) = -6.
  return sum + k;
}

int armyscore() {
  largestthreat = 0;
  // Engine mode 1 skips the army terms and leaves no threat.
  if (enginemode == 1) return 0;
  const int b = evaluate::scorebias;
  int total = 0;
  bool done[NOARMY + 1] = {};
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) continue;
    const int a = grouparmy[g];
    const bool isarmy = a >= 0 && a < NOARMY;
    if (isarmy) {
      // done makes each army count once, through the first of its groups met in group order.
      if (done[a]) continue;
      done[a] = true;
    }
    const int s = code(g);
    // Colours above 2 clamp to the no-colour sign 0.
    const int sign = scoresign[std::min<int>(groupcolor[g], 2)];
    const int stones = isarmy ? evaluate::armystones[a] : groupsize[g];
    const int libs = isarmy ? evaluate::armylibcount[a] : libcount[g];
    if (libertycounted[s] && tactstatus[g] == 0) {
      // The term grows from 0 at x = b to the full weight at x = 3b: with b = 100, 2 liberties and
      // 1 stone, x = 200 gives -w * sign / 2.
      const int x = 50 * (libs + 2 * stones);
      const int first = isarmy ? evaluate::firstgroup(a) : g;
      // The weight comes from the code of the army's first group, not of g.
      const int w = statusweight[code(first == NOGROUP ? g : first)];
      if (x > 3 * b) {
        total += -w * sign;
      } else if (x > b && b > 0) {
        total += (w * sign * (x - b)) / (-2 * b);
      }
    } else if (s >= 2 && s <= 7) {
      total += -50 * sign;
    } else {
      const int first = isarmy ? evaluate::firstgroup(a) : g;
      const int h = first == NOGROUP ? g : first;
      const int gap = evaluate::statuspair[h][0] - evaluate::statuspair[h][1];
      // Other armies only record the largest threat, (stones + liberties) times the gap of the
      // first group's status pair, divided by 4.
      largestthreat = std::max(largestthreat, (stones + libs) * gap / 4);
    }
  }
  return total;
}

int stringscore() {
  int total = 0;
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) continue;
    // Only weak strings whose neighbours are all weak count: each stone at 50 less the status
    // value, and each liberty at 50 for their side less its territory.
    const bool weak = code(g) == evaluate::CODECAPTURED || (tactstatus[g] != 0 && groupsize[g] <= 2);
    if (!weak || !weaksurround(g)) continue;
    const int sign = scoresign[std::min<int>(groupcolor[g], 2)];
    total += (50 - groupvalue[g]) * groupsize[g] * sign;
    for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n]) {
      total += 50 * sign - evaluate::pointterritory[listvalue[n]];
    }
  }
  return total;
}

int scoreposition(int colour, int handicap, int rules, int komi) {
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  int s = passscore + evaluate::territorytotal + stonevaluetotal + armyscore() + stringscore() + komi;
  // A handicap below 0 counts as 0.
  const int n = std::max(handicap, 0);
  switch (rules) {
    case RULESCHINESE:
      s += 50 * n;
      break;
    case RULESJAPANESE:
      s += 50 * n;
      // Japanese rules with no handicap add 50 when white is to move; American rules with 3
      // handicap stones add 100.
      if (n == 0 && colour == 1) s += 50;
      if (n > 0 && colour == 0) s -= 50;
      break;
    case RULESAMERICAN:
      if (n > 0) s += 50 * (n - 1);
      break;
    default:
      break;
  }
  // The sum is positive for white, so black's view negates it; the bias is then added, and a
  // threat above twice the bias adds its excess.
  int value = colour == 0 ? -s : s;
  const int b = evaluate::scorebias;
  value += b;
  if (largestthreat > 2 * b) value += largestthreat - 2 * b;
  return value;
}

void newscoretables() {
  // The toggle list is dropped, not freed.
  counttoggles = ENDLIST;
  largestthreat = 0;
}

}  // namespace movechoice
