#include "engine/movechoice/selectmove.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/geometry.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/random.h"
#include "engine/board/upkeep.h"
#include "engine/evaluate/takeback.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/joseki.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/lookahead.h"
#include "engine/movechoice/movechoice.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/score.h"
#include "engine/movechoice/strategy.h"

namespace movechoice {

using namespace board;

// Lookahead nodes for the whole choice, by level.
const int levelbudget[LEVELS] = {1, 4, 8, 60, 5000, 10000, 10000};

int choicenoise[POINTTABLE];
int askedlevel = 0;
int choicepass = 0;
int choicecandidates[POINTTABLE];
int choicecount = 0;
choicerecord lastchoice;

namespace {

bool stoppedbyuser() { return resultowner.load() == 0 || enginebusy.load() == 0; }

void postsequence(int point) {
  if (resultowner.load() == 0) return;
  enginepost post;
  post.kind = postkind::sequence;
  if (point >= 0 && point < POINTTABLE)
    for (uint16_t n = expectedsequences[point]; n != ENDLIST; n = listnext[n]) post.points.push_back(listvalue[n]);
  enginereport(post);
}

void postnosequence() {
  if (resultowner.load() == 0) return;
  enginepost post;
  post.kind = postkind::sequence;
  enginereport(post);
}

// A point none of whose reasons still holds after the trial move (or that
// has none) gets no value.
bool anyreasonholds(int point) {
  if (point == PASS) return true;
  if (point < 0 || point >= boardpoints) return false;
  for (uint16_t n = reasonheads[point]; n != ENDLIST; n = listnext[n])
    if (reasonrecords[listvalue[n]].held) return true;
  return false;
}

bool hasreasonofkind(int point, int kind) { return point >= 0 && point < boardpoints && hasreason(point, kind); }

// 1 when an opponent group on the board is dead or captured.
bool deadopponent(int colour) {
  for (int g = 0; g < groupcount && g < NOGROUP; ++g)
    if (groupinuse[g] && groupcolor[g] == 1 - colour && (groupstatus[g] & STATUSMASK) >= 18) return true;
  return false;
}

// 1 when the colour's move at x (legal) leaves every own group that was
// settled (status code at most 7) settled, and stands settled itself: it
// neither fills a liberty a living chain needs nor throws a stone into the
// opponent's area. A point the count already gives the opponent is such a
// throw-in and is not tried.
bool sparesownarmies(int x, int colour, int rules) {
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  if (countowner(rules, x) == 1 - colour) return false;
  std::vector<int> settledstones;
  for (int p = 0; p < boardpoints; ++p) {
    const int g = pointgroup[p];
    if (g != NOGROUP && groupcolor[g] == colour && statuscode(g) <= 7) settledstones.push_back(p);
  }
  if (gamemove(x, colour, rules, nullptr, 0) != MOVEPLAYED) return false;
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  bool spared = statuscode(pointgroup[x]) <= 7;
  for (int p : settledstones)
    if (pointgroup[p] == NOGROUP || statuscode(pointgroup[p]) > 7) spared = false;
  takebacklast(rules);
  return spared;
}

int classicmove(int noise, int colour, int handicap, int rules, int komi, movechoice& out, int timems, int divisor,
                int level, int display, int resign, const choiceextras& extras) {
  // 2. No noise in the problem tests; always below level 4.
  if (enginemode != 0) noise = 0;
  else if (level < 4) noise = 1;
  // 3. The engine's limits.
  if (checklimits()) {
    out.point = PASS;
    return MOVEUNAVAILABLE;
  }
  const int s = boardpoints, m = movecount;
  // 4, 5. The time target and the level.
  const choicetime time = timetarget(timems, divisor, s, m, boardsize, level);
  // 6.
  const long long start = tickcount();
  lastchoice = choicerecord{};
  lastchoice.asked = level;
  lastchoice.level = time.level;
  lastchoice.target = time.target;
  lastchoice.hard = time.hard;
  lastchoice.search = time.search;
  if (time.level != playlevel) {
    playlevel = std::clamp(time.level, 0, LEVELS - 1);
    buildlevels();
    evaluate::evaluateposition(evaluate::EVALFULL);
  }
  out.level = playlevel;
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  evaluate::setscorebias();
  // 7. Noise.
  std::fill(std::begin(choicenoise), std::end(choicenoise), 0);
  if (noise && (m < s / 8 || (playlevel < 4 && m < s / 2))) {
    const int range = static_cast<int>(evaluate::scorebias * levelnoise[tablelevel()]);
    if (range > 0)
      for (int p = 0; p < NOSQUARE; ++p) choicenoise[p] = enginerandom() % range;
  }
  // 8.
  clearresultcaches();
  clearexpectedsequences();
  std::fill(std::begin(searchedvalues), std::end(searchedvalues), -SEARCHLIMIT);
  lookaheadnodes = 0;
  lookaheadleaves = 0;
  // 9.
  bool stopped = stoppedbyuser();
  // 11. The pass score, the colour's score, the settings and the reasons.
  int passvalue = 0;
  if (gamemove(PASS, colour, rules, nullptr, 0) == MOVEPLAYED) {
    passvalue = -scoreposition(1 - colour, handicap, rules, komi);
    takebacklast(rules);
  }
  if (stoppedbyuser()) stopped = true;
  scoreposition(colour, handicap, rules, komi);
  setstrategy(colour, handicap, rules, komi);
  const int libertycount = candidatemoves(passvalue, colour, handicap, rules, noise);
  // 10. When a pass is allowed. The liberty-move proposer's count comes
  // with the candidates.
  // 12.
  const bool passok = passallowed(colour, rules, libertycount);
  candidatelist(passok, extras);
  // The opponent has just passed and a pass keeps the colour ahead: the game
  // may end here. The candidates' reasons would still favour moves inside
  // areas that are settled (shape and edge patterns hold there as anywhere),
  // and a pass sorts after every point with a positive total, so the search
  // would never weigh it; under territory rules each such move costs a
  // point. The pass is then the one candidate, after a given move, which an
  // analysis still searches. A hint past the first (the earlier ones
  // excluded) keeps every candidate.
  if (passok && m > 0 && movesquare[m - 1] == PASS && movecolor[m - 1] != colour && passvalue > 0 &&
      extras.hintindex == 0) {
    const bool keepgiven = choicecount > 0 && choicecandidates[0] == extras.given && extras.given != PASS;
    choicecount = keepgiven ? 1 : 0;
    choicecandidates[choicecount++] = PASS;
  }
  if (m < MOVELIST) {
    movesquare[m] = static_cast<int16_t>(NOSQUARE);
    movecolor[m] = static_cast<uint8_t>(colour);
  }
  const long long nodesbefore = lookaheadnodes;
  const long long budget = std::max<long long>(levelbudget[tablelevel()], levelbudget[tablelevel()] / 2 + nodesbefore);
  std::array<int, POINTTABLE> values;
  values.fill(-SEARCHLIMIT);
  for (int i = 0; i < choicecount; ++i)
    if (choicecandidates[i] < POINTTABLE) searchedvalues[choicecandidates[i]] = -SEARCHLIMIT;
  int chosen = PASS;
  long long deadline = start + time.search;
  startchoiceclock(start + time.hard);
  const bool given = choicecount > 0 && extras.given != PASS && extras.given != NOSQUARE && choicecandidates[0] == extras.given;
  const int width = levelwidth[tablelevel()];
  const int passes = levelpasses[tablelevel()];
  lastchoice.budget = budget;
  lastchoice.stop = "all passes run";
  bool timeout = false;
  int lastbest = -SEARCHLIMIT;

  // 13. The passes.
  for (int pass = 1; pass <= passes; ++pass) {
    if (timeout || (pass > 1 && stopped)) {
      lastchoice.stop = timeout ? "time: the last pass ran out of time" : "stopped by the user";
      break;
    }
    choicepass = pass;
    out.passes = pass;
    int bestvalue = -SEARCHLIMIT, beta = SEARCHLIMIT, bestmove = PASS, counted = 0;
    const long long passnodes = lookaheadnodes;
    bool interrupted = false, passtimeout = false;
    // Sort after the given move by the reason totals (pass 1) or the last
    // values; equal values keep the order of the board.
    const auto sortvalue = [&](int p) {
      if (p < 0 || p >= POINTTABLE) return -SEARCHLIMIT;
      if (pass == 1) return p < boardpoints ? reasontotals[0][p] : 0;
      return searchedvalues[p];
    };
    std::stable_sort(choicecandidates + (given ? 1 : 0), choicecandidates + choicecount,
                     [&](int a, int b) { return sortvalue(a) > sortvalue(b); });
    for (int i = 0; i < choicecount; ++i) {
      const int x = choicecandidates[i];
      if (pass > 1 && searchedvalues[x] == -SEARCHLIMIT) continue;
      if (pass == 1 && counted == width / 2) deadline = start + time.search;
      if (counted >= 2 * width) break;
      if (pass == 1 && counted >= width && bestmove != PASS &&
          (lookaheadnodes - passnodes > budget / passes || tickcount() - start > time.target / 2))
        break;
      // No candidate starts once the lookahead's deadline has passed (or
      // the hard limit is too near): its search would play the move,
      // evaluate and search some nodes before it first reads the clock,
      // and come back without a value.
      if (outoftime(deadline)) {
        passtimeout = true;
        break;
      }
      int v = lookaheadroot(x, bestvalue, beta, colour, handicap, rules, pass - 1, deadline, pass == 1 && x != PASS);
      if (hasreasonofkind(x, ILLEGALMOVE)) continue;
      if (v == SEARCHLIMIT) v = -SEARCHLIMIT;
      if (v > bestvalue && beta == bestvalue + 1) {
        v = lookaheadroot(x, bestvalue, SEARCHLIMIT, colour, handicap, rules, pass - 1, deadline, false);
        if (v == SEARCHLIMIT) v = -SEARCHLIMIT;
      }
      if (counted > 0 && stoppedbyuser()) {
        interrupted = true;
        break;
      }
      // Past the hard limit every pass stops, the first one too: once the
      // lookahead's deadline (the hard limit) has passed, each further
      // candidate would still play its move and search some nodes only to
      // come back without a value, and a first pass short of levelwidth
      // valued candidates would go on through all of them.
      const long long spent = tickcount() - start;
      if (spent > time.hard || (counted >= width && spent > time.target)) {
        passtimeout = true;
        break;
      }
      if (!anyreasonholds(x)) {
        values[x] = -SEARCHLIMIT;
        continue;
      }
      values[x] = v;
      if (v > bestvalue) {
        bestvalue = v;
        bestmove = x;
        beta = v + 1;
        if (display & 2) postsequence(x);
      }
      if (v != -SEARCHLIMIT) ++counted;
    }
    if (passtimeout) timeout = true;
    bool changed = false;
    if (pass == 1 || (!interrupted && !passtimeout && !stoppedbyuser())) {
      changed = bestmove != chosen;
      chosen = bestmove;
      lastbest = bestvalue;
      for (int i = 0; i < choicecount; ++i) {
        const int x = choicecandidates[i];
        if (x < POINTTABLE) searchedvalues[x] = values[x];
      }
    }
    deadline = start + time.search;
    out.point = chosen;
    if (m < MOVELIST) movesquare[m] = static_cast<int16_t>(chosen);
    if (interrupted) stopped = true;
    const long long spent = tickcount() - start;
    const long long passspent = lookaheadnodes - passnodes;
    if (pass <= CHOICEPASSES) {
      lastchoice.passes = pass;
      lastchoice.best[pass - 1] = bestmove;
      lastchoice.value[pass - 1] = bestvalue;
      lastchoice.counted[pass - 1] = pass == 1 || (!interrupted && !passtimeout && !stoppedbyuser());
      lastchoice.passspent[pass - 1] = spent;
    }
    const char* why = lookaheadnodes - nodesbefore + passspent > budget ? "nodes: the budget would be spent"
                      : stoppedbyuser()                                 ? "stopped by the user"
                      : spent > time.hard                               ? "time: past the hard limit"
                      : spent > 4 * time.target / 5                     ? "time: past 4/5 of the target"
                      : !changed && spent > time.target / 2 ? "time: past half the target, the move unchanged"
                                                            : nullptr;
    if (why != nullptr) {
      lastchoice.stop = passtimeout ? "time: the pass ran out of time" : why;
      break;
    }
  }
  stopchoiceclock();
  lastchoice.spent = tickcount() - start;
  lastchoice.nodes = lookaheadnodes - nodesbefore;
  choicepass = 0;
  // No candidate kept a value (none of their reasons held after the trial
  // move), or there was none, while a pass is not allowed: rather than pass
  // while the game is open, play the legal point with the largest reason
  // total that is not one of the colour's own eyes and that spoils nothing
  // the colour has (sparesownarmies). Late in the game such a point is often
  // a shared liberty of a living chain whose eye space then falls short, or
  // the last liberty two chains in seki share; when every point spoils
  // something the colour passes. Before the middle of the game it still
  // plays the first legal point, so the game never stops there.
  if (chosen == PASS && !passok) {
    std::vector<int> empties;
    for (int x = 0; x < boardpoints; ++x) {
      if (pointgroup[x] != NOGROUP) continue;
      bool owneye = true;
      forneighbours(x, [&](int q) {
        if (pointgroup[q] == NOGROUP || groupcolor[pointgroup[q]] != colour) owneye = false;
      });
      if (!owneye) empties.push_back(x);
    }
    std::stable_sort(empties.begin(), empties.end(),
                     [](int a, int b) { return reasontotals[0][a] > reasontotals[0][b]; });
    int firstlegal = PASS;
    for (int x : empties) {
      if (firstlegal == PASS) {
        if (gamemove(x, colour, rules, nullptr, 0) != MOVEPLAYED) continue;
        takebacklast(rules);
        firstlegal = x;
      }
      if (tickcount() - start > time.hard) break;
      if (sparesownarmies(x, colour, rules)) {
        chosen = x;
        break;
      }
    }
    if (chosen == PASS && m <= s / 2) chosen = firstlegal;
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  }
  if (m < MOVELIST) movesquare[m] = static_cast<int16_t>(NOSQUARE);
  out.point = chosen;
  out.value = lastbest;
  out.searched = true;
  // 14.
  if (display & 2) postnosequence();
  // 15.
  if (resign && lastbest < -1250 && resigntest(colour, rules, komi)) return MOVERESIGN;
  return MOVECHOSEN;
}

}  // namespace

bool gameunfinished(int colour, int rules) {
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g] || groupcolor[g] != colour) continue;
    const int code = groupstatus[g] & STATUSMASK;
    if (code >= UNSETTLEDFIRST && code <= UNSETTLEDLAST) return true;
  }
  for (int p = 0; p < boardpoints; ++p)
    if (pointgroup[p] == NOGROUP && colornbrs[p * 2] > 0 && colornbrs[p * 2 + 1] > 0 && countowner(rules, p) == 2)
      return true;
  return false;
}

bool passallowed(int colour, int rules, int libertycount) {
  const int m = movecount;
  bool allowed = m > 0 && movesquare[m - 1] == PASS;
  // Past the middle of the game the first pass also needs the count to
  // see the game over: no own group unsettled and no boundary point
  // between the two sides that neither owns. Without it the first pass
  // came while a chain still had to make its second eye or a shared
  // boundary stood open (a point each under area counting, and a group's
  // life in the balance), and the opponent's next moves took both.
  if (m > boardpoints / 2 && libertycount == 0 && !gameunfinished(colour, rules)) allowed = true;
  if (rules == RULESCGOS && deadopponent(colour)) allowed = false;
  return allowed;
}

int vetomove(int point) {
  if (point < 0 || point >= boardpoints) return 0;
  if (isko(point)) {
    addmovereason(VETOKO, point, -20000, NOSQUARE, 0);
    return 1;
  }
  if (pointgroup[point] != NOGROUP) {
    addmovereason(VETOOCCUPIED, point, -20000, NOSQUARE, 0);
    return 1;
  }
  if (knowledge::pointinjosekicorner(point)) {
    addmovereason(VETOJOSEKICORNER, point, -20000, NOSQUARE, 0);
    return 1;
  }
  return 0;
}

void candidatelist(bool passallowed, const choiceextras& extras) {
  choicecount = 0;
  const int given = extras.given;
  if (given != PASS && given != NOSQUARE && given >= 0 && given < boardpoints) choicecandidates[choicecount++] = given;
  if (passallowed) choicecandidates[choicecount++] = PASS;
  const int excluded = std::clamp(extras.hintindex, 0, static_cast<int>(extras.excluded.size()));
  for (int p = 0; p < boardpoints; ++p) {
    if (reasonheads[p] == ENDLIST || p == given || pointgroup[p] != NOGROUP) continue;
    if (std::find(extras.excluded.begin(), extras.excluded.begin() + excluded, p) != extras.excluded.begin() + excluded)
      continue;
    reasontotals[0][p] += choicenoise[p];
    if (reasontotals[0][p] < 0) continue;
    if (vetomove(p)) continue;
    if (choicecount < POINTTABLE) choicecandidates[choicecount++] = p;
  }
}

int resigntest(int colour, int rules, int komi) {
  const int s = boardpoints;
  const int m = movecount;
  if (m < s / 2) return 0;
  if (m > 0 && movesquare[m - 1] == PASS) return 0;
  int r = levelresign[tablelevel()];
  if (boardsize < 13) r = 2 * r / 3;
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  int total = passscore + evaluate::territorytotal + armyscore() + stringscore() + komi;
  if (rules == RULESJAPANESE) total += 50;
  if (colour == 0) total = -total;
  const int bias = evaluate::scorebias;
  total += bias;
  if (largestthreat > 2 * bias) total += largestthreat - 2 * bias;
  if (total > -50 * r) return 0;
  // What the best move could still gain, judged in a lookahead layer so
  // that the choice's reasons, searched values and settings stay as the
  // choice left them (the hints, Why and the markup read them).
  const int savedphase = gamephase, savedstanding = scorestanding;
  const int savedthreshold[2] = {handicapthreshold[0], handicapthreshold[1]};
  static int savedsave[GROUPSLOTS], savedkill[GROUPSLOTS], savedpattern[POINTTABLE];
  std::copy(std::begin(savevalue), std::end(savevalue), savedsave);
  std::copy(std::begin(killvalue), std::end(killvalue), savedkill);
  std::copy(std::begin(bestpatternvalue), std::end(bestpatternvalue), savedpattern);
  const int savedlayer = reasonlayer;
  evaluate::setscorebias();
  setstrategy(colour, 0, rules, komi);
  lookaheadcandidates(colour, 0, rules, 1);
  int most = 0;
  for (int p = 0; p < boardpoints; ++p) most = std::max(most, reasontotals[1][p]);
  std::copy(std::begin(savedsave), std::end(savedsave), savevalue);
  std::copy(std::begin(savedkill), std::end(savedkill), killvalue);
  std::copy(std::begin(savedpattern), std::end(savedpattern), bestpatternvalue);
  gamephase = savedphase;
  scorestanding = savedstanding;
  handicapthreshold[0] = savedthreshold[0];
  handicapthreshold[1] = savedthreshold[1];
  reasonlayer = savedlayer;
  return total + 3 * most < -50 * r ? 1 : 0;
}

int selectmove(int noise, int colour, int handicap, int rules, int komi, movechoice& out, int timems, int divisor,
               int level, int display, int resign) {
  return selectmove(noise, colour, handicap, rules, komi, out, timems, divisor, level, display, resign,
                    choiceextras{});
}

int selectmove(int noise, int colour, int handicap, int rules, int komi, movechoice& out, int timems, int divisor,
               int level, int display, int resign, const choiceextras& extras) {
  askedlevel = level;
  out = movechoice{};
  colour &= 1;
  return classicmove(noise, colour, handicap, rules, komi, out, timems, divisor, std::max(level, 0), display, resign,
                     extras);
}

}  // namespace movechoice
