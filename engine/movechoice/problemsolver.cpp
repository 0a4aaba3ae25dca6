// The problem solver, the Solve request and its solution tree, one
// question for the problem tools, and the reasons of cached searches.
#include "engine/movechoice/problemsolver.h"

#include <algorithm>
#include <cstdio>

#include "engine/board/enginetext.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/tables.h"
#include "engine/evaluate/takeback.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/lifesearch.h"
#include "engine/movechoice/reasonkinds.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/searchcache.h"
#include "engine/movechoice/searchtree.h"
#include "engine/movechoice/strategy.h"

namespace movechoice {

using namespace board;

int solverpositions = 0;
int solverpasses = 0;
std::vector<weakgroup> weakgroups;

namespace {

// Positions a problem-mode search may evaluate (at the solver's level 4,
// depth 15).
constexpr int SOLVERBUDGET = 500;

bool isnode(uint16_t node) { return node < NOSEARCHNODE; }
bool ingroup(int g) { return g >= 0 && g < NOGROUP && groupinuse[g]; }
bool boardpoint(int p) { return p >= 0 && p < boardpoints; }
int statusof(int g) { return g >= 0 && g < NOGROUP ? (groupstatus[g] & STATUSMASK) : 0; }
bool isarmy(int a) { return a >= 0 && a < NOARMY && evaluate::armygroups[a] != ENDLIST; }

// Brings the engine to the level, rebuilding its tables and judging the
// position afresh when the level changes.
void uselevel(int level) {
  level = std::clamp(level, 0, LEVELS - 1);
  if (level == playlevel) return;
  setlevel(level);
  evaluate::evaluateposition(evaluate::EVALFULL);
}

// The first stones of the army's groups.
std::vector<int> armyanchors(int r) {
  std::vector<int> anchors;
  if (!ingroup(r)) return anchors;
  const int a = grouparmy[r];
  if (isarmy(a))
    for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n]) {
      const int p = anchorpoint(listvalue[n]);
      if (boardpoint(p)) anchors.push_back(p);
    }
  if (anchors.empty() && boardpoint(anchorpoint(r))) anchors.push_back(anchorpoint(r));
  return anchors;
}

// Whether the board takes the move of colour now (PASS always).
bool accepted(int point, int colour) {
  if (point == PASS) return true;
  if (!boardpoint(point) || pointgroup[point] != NOGROUP || point == kopoint) return false;
  if (gamemove(point, colour, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) return false;
  takebacklast(RULESJAPANESE);
  return true;
}

// The root's children in the best-child order: highest code, then highest
// confidence, then the earlier.
std::vector<uint16_t> rankedchildren(uint16_t root) {
  std::vector<uint16_t> children;
  for (uint16_t c = searchnode[root].child; isnode(c); c = searchnode[c].sibling) children.push_back(c);
  std::stable_sort(children.begin(), children.end(), [](uint16_t a, uint16_t b) {
    if (nodecode(a) != nodecode(b)) return nodecode(a) > nodecode(b);
    return nodeconfidence(a) > nodeconfidence(b);
  });
  return children;
}

// The first of the root's children, in the best-child order, that the
// board accepts; PASS when none does.
int acceptedbest(uint16_t root, int colour) {
  int answer = PASS;
  for (uint16_t c : rankedchildren(root)) {
    const int m = searchnode[c].move;
    if (m == NOSQUARE || !accepted(m, colour)) continue;
    answer = m;
    break;
  }
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  return answer;
}

std::string format(const char* pattern, const char* text, int a, int b = 0) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, pattern, text, a, b);
  return buffer;
}

void collect(uint16_t node, int colour, int depth, std::vector<board::solutionmove>& out) {
  sortsearchchildren(node);
  for (uint16_t c = searchnode[node].child; isnode(c); c = searchnode[c].sibling) {
    if (searchnode[c].move == NOSQUARE || searchnode[c].evaluated == 0) continue;
    const size_t at = out.size();
    out.push_back(board::solutionmove{depth, searchnode[c].move, colour, {}});
    collect(c, 1 - colour, depth + 1, out);
    const int code = nodecode(c) % 6;
    std::string comment;
    if (isnode(searchnode[c].child)) {
      comment = format("%s: %d%% chance of success.\n%d moves in this tree.\n", resulttexts[code], nodeconfidence(c),
                       countevaluatednodes(searchnode[c].child));
      if (depth == 1 && (code == RESULTLIKELYSUCCESS || code == RESULTSUCCESS)) comment += "Correct answer\n";
    } else {
      comment = format("Final position, %s\n%d%% confidence.\n", finaltexts[code], nodeconfidence(c));
    }
    out[at].comment = std::move(comment);
  }
}

}  // namespace

// ---- the problem solver ----

int armysizevalue(int army) {
  if (!isarmy(army)) return 0;
  return evaluate::armystones[army] + evaluate::armylibcount[army] - 1 + armyextent(army);
}

int weakgroupvalue(int army, int g, int colour) {
  if (!isarmy(army) || !ingroup(g)) return 0;
  int v = 50 * armysizevalue(army) + weakneighbourvalue(army);
  const int first = evaluate::firstgroup(army);
  if (first != NOGROUP && groupcolor[first] != colour && tactstatus[first] != 0) {
    if (evaluate::armynbrs[army] == ENDLIST) evaluate::armyneighbours(army);
    bool living = false, bigdead = false;
    for (uint16_t n = evaluate::armynbrs[army]; n != ENDLIST; n = listnext[n]) {
      const int other = listvalue[n];
      if (!isarmy(other)) continue;
      const int s = statusof(evaluate::firstgroup(other));
      living = living || s <= evaluate::LASTALIVE;
      bigdead = bigdead || (evaluate::armystones[other] >= evaluate::armystones[army] && s >= evaluate::FIRSTDEAD);
    }
    if (!living) {
      v /= 2;
      if (bigdead) v /= 2;
    }
  }
  const int b = evaluate::scorebias;
  const int q = 3 * b / 4;
  if (v < q) return 0;
  const int w = v * (evaluate::ownerfirstvalue(g) - evaluate::opponentfirstvalue(g) + 50) / 100;
  if (v < 3 * b / 2 && q > 0) return (v - q) * w / q;
  return w;
}

int listweakgroups(int colour) {
  weakgroups.clear();
  std::vector<bool> seen(NOARMY + 1, false);
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g]) continue;
    const int a = grouparmy[g];
    if (!isarmy(a) || seen[a]) continue;
    seen[a] = true;
    const int s = statusof(g);
    if (s == 1 || s >= 19 || evaluate::runvalue[a] > 5) continue;
    weakgroups.push_back(weakgroup{g, weakgroupvalue(a, g, colour), {0, 0}});
  }
  return static_cast<int>(weakgroups.size());
}

namespace {

// The engine's pass count already added to solverpasses.
int countedpasses = 0;

void countpasses() {
  solverpasses += evaluate::evalpasses - countedpasses;
  countedpasses = evaluate::evalpasses;
}

int solverchoice(int colour);
int markedchoice(int colour, const std::vector<int>& marked);

}  // namespace

int problemmove(int colour, const std::vector<int>& marked) {
  countedpasses = evaluate::evalpasses;
  int answer = PASS;
  bool anymarked = false;
  for (int p : marked) anymarked = anymarked || (boardpoint(p) && pointgroup[p] != NOGROUP);
  answer = anymarked ? markedchoice(colour, marked) : solverchoice(colour);
  countpasses();
  return answer;
}

namespace {

// Brings the engine to the solver's level and judges the position.
void solverposition() {
  if (playlevel != 4) uselevel(4);
  evaluate::setscorebias();
  evaluate::evaluateposition(evaluate::EVALFULL);
}

// One search of the army of group g for colour (life for its own army,
// a kill otherwise) with the solver's depth and the budget; the root, or
// NOSEARCHNODE when the pool is empty.
uint16_t searcharmy(int g, int colour, int budget) {
  const uint16_t root = newsearchnode(NOSQUARE, 0, 0);
  if (!isnode(root)) return root;
  int r = representativegroup(g);
  if (r == NOGROUP) r = g;
  const bool live = groupcolor[r] == colour;
  const std::vector<int> anchors = armyanchors(r);
  countpasses();
  evaluate::evalpasses = 0;
  countedpasses = 0;
  runsearch(r, anchors.data(), static_cast<int>(anchors.size()), live ? 1 : 0, searchdepthbylevel[tablelevel()], budget,
            root);
  storesearch(r, live ? LIVEQUESTION : KILLQUESTION, colour, root);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  solverpositions += bestchangepositions;
  return root;
}

int solverchoice(int colour) {
  solverposition();
  int answer = PASS;
  if (listweakgroups(colour) == 0) return answer;
  for (;;) {
    weakgroup* top = nullptr;
    for (weakgroup& entry : weakgroups)
      if (!top || entry.value > top->value) top = &entry;
    if (!top || top->value <= 0) break;
    top->value = -1000;
    const uint16_t root = searcharmy(top->group, colour, SOLVERBUDGET);
    if (!isnode(root)) return PASS;
    answer = acceptedbest(root, colour);
    if (nodecode(root) >= RESULTKO) break;
  }
  return answer;
}

// A move next to the group the board accepts for colour: the tactical
// reader's attack or defence point first, then the group's liberties;
// PASS when there is none.
int movenextto(int g, int colour) {
  std::vector<int> tries;
  if (tactstatus[g] != 0) tries.push_back(groupcolor[g] == colour ? defendpoint[g] : attackpoint[g]);
  for (uint16_t n = grouplibs[g]; n != ENDLIST; n = listnext[n]) tries.push_back(listvalue[n]);
  int answer = PASS;
  for (int p : tries)
    if (boardpoint(p) && accepted(p, colour)) {
      answer = p;
      break;
    }
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  return answer;
}

// Problem mode on a problem that marks its target. A lone marked string
// of the opponent is first read for a capture: a string the reader takes
// outright is taken (the kill search weighs the whole army, and a string
// of a living army can still be captured). Several marked strings name a
// group, which only the search judges. Otherwise the marked army is
// searched; a search short of Ko is searched again with a larger budget;
// failing every search, the best child of the last, else a move next to
// the first marked group.
int markedchoice(int colour, const std::vector<int>& marked) {
  solverposition();
  std::vector<int> groups;
  for (int p : marked)
    if (boardpoint(p) && pointgroup[p] != NOGROUP &&
        std::find(groups.begin(), groups.end(), static_cast<int>(pointgroup[p])) == groups.end())
      groups.push_back(pointgroup[p]);
  if (groups.empty()) return PASS;
  // One marked string of the opponent: a capture problem, or a group
  // that dies when the string is taken outright.
  if (groups.size() == 1 && groupcolor[groups.front()] != colour) {
    const problemanswer capture = capturestring(anchorpoint(groups.front()), colour, false);
    const bool take = capture.code == RESULTSUCCESS && accepted(capture.best, colour);
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    if (take) return capture.best;
  }
  // One army per marked group (a race marks the opponent's group first).
  std::vector<int> armies;
  int answer = PASS;
  for (int g : groups) {
    if (!ingroup(g)) continue;
    const int a = grouparmy[g];
    if (std::find(armies.begin(), armies.end(), a) != armies.end()) continue;
    armies.push_back(a);
    for (int budget : {SOLVERBUDGET, SOLVERBUDGET * 4}) {
      const uint16_t root = searcharmy(g, colour, budget);
      if (!isnode(root)) break;
      const int best = acceptedbest(root, colour);
      if (best != PASS) answer = best;
      if (nodecode(root) >= RESULTKO && best != PASS) return best;
    }
  }
  if (answer != PASS) return answer;
  return ingroup(groups.front()) ? movenextto(groups.front(), colour) : PASS;
}

}  // namespace

// ---- Solve ----

std::vector<board::solutionmove> solutiontree(uint16_t node, int colour, std::string& summary) {
  std::vector<board::solutionmove> out;
  summary.clear();
  if (!isnode(node)) return out;
  summary = searchsummary(node);
  collect(node, colour, 1, out);
  return out;
}

void printsolution(uint16_t node, int colour) {
  enginepost post;
  post.kind = postkind::solutiontree;
  post.tree = solutiontree(node, colour, post.text);
  enginereport(post);
}

void solvegroup(int point, int colour, int level) {
  if (!boardpoint(point) || pointgroup[point] == NOGROUP) {
    addenginetext("No stone at point selected\n");
    return;
  }
  uselevel(std::min(level, 6));
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  const int g = pointgroup[point];
  // A fresh search: nothing cached for the group or for the group that
  // stands for its army.
  forgetsearches(g);
  forgetsearches(representativegroup(g));
  progressflag = true;
  const uint16_t root = groupcolor[g] == colour ? livesearch(g, 5000, 20) : killsearch(g, 5000, 20);
  progressflag = false;
  printsolution(root, colour);
}

problemanswer solveproblem(int point, int colour, int budget, int depthlimit, int level) {
  problemanswer answer;
  if (!boardpoint(point) || pointgroup[point] == NOGROUP) return answer;
  answer.asked = true;
  uselevel(level);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  const int g = pointgroup[point];
  forgetsearches(g);
  forgetsearches(representativegroup(g));
  const bool live = groupcolor[g] == colour;
  const uint16_t root = live ? livesearch(g, budget, depthlimit) : killsearch(g, budget, depthlimit);
  if (!isnode(root)) return answer;
  answer.code = nodecode(root) % 6;
  answer.confidence = nodeconfidence(root);
  answer.positions = searchpositions;
  for (uint16_t c : rankedchildren(root)) {
    const int m = searchnode[c].move;
    if (m == NOSQUARE || searchnode[c].evaluated == 0) continue;
    if (nodecode(c) >= RESULTLIKELYSUCCESS) answer.working.push_back(m);
  }
  answer.best = acceptedbest(root, colour);
  return answer;
}

problemanswer capturestring(int point, int colour, bool allmoves) {
  // A string with CAPTUREESCAPE liberties has got away; the budget of
  // reading nodes at each level.
  constexpr int READDEPTH = 80;
  constexpr int CAPTUREBUDGET = 1000;
  problemanswer answer;
  if (!boardpoint(point) || pointgroup[point] == NOGROUP) return answer;
  answer.asked = true;
  const int owner = groupcolor[pointgroup[point]];
  const int level = playlevel;
  const int strongest = LEVELS - 1;
  playlevel = strongest;
  uint16_t first = NOSQUARE;
  const int captured = readtactics(pointgroup[point], READDEPTH, CAPTUREBUDGET, CAPTUREESCAPE, readwidth2[strongest],
                                   colour, NOGROUP, first, owner);
  answer.positions = readnodecount;
  if (captured == 1) {
    answer.code = RESULTSUCCESS;
    answer.best = first;
    if (allmoves) {
      for (int p = 0; p < boardpoints; ++p) {
        if (pointgroup[p] != NOGROUP) continue;
        if (tryread(p, colour, point, owner, owner, READDEPTH, CAPTUREBUDGET, CAPTUREESCAPE, NOGROUP) == 1)
          answer.working.push_back(p);
      }
      // The reader's move first, as the search's best child comes first.
      const auto at = std::find(answer.working.begin(), answer.working.end(), static_cast<int>(first));
      if (at != answer.working.end()) std::rotate(answer.working.begin(), at, at + 1);
    }
  }
  playlevel = level;
  return answer;
}

// ---- reasons of cached searches ----

namespace {

struct reasonsource {
  int s = 0, k = 0, a = NOSQUARE, w = 0;
};

reasonsource sourceof(int g) {
  reasonsource src;
  if (!ingroup(g)) return src;
  src.s = savevalue[g];
  src.k = killvalue[g];
  const int army = grouparmy[g];
  if (isarmy(army)) {
    src.a = anchorpoint(evaluate::firstgroup(army));
    src.w = weakneighbourvalue(army);
  }
  return src;
}

template <typename F>
void forchildren(uint16_t root, F&& f) {
  if (!isnode(root)) return;
  for (uint16_t c = searchnode[root].child; isnode(c); c = searchnode[c].sibling) {
    const int m = searchnode[c].move;
    if (m == NOSQUARE || m == PASS || !boardpoint(m)) continue;
    f(c, m, nodeconfidence(c), static_cast<int>(searchnode[c].estimate), searchnode[c].evaluated != 0, nodecode(c));
  }
}

}  // namespace

int lifesearchreasons(int g, uint16_t root) {
  const reasonsource src = sourceof(g);
  const int s = src.s, k = src.k, a = src.a, w = src.w;
  bool p1 = false, p2 = false, p4 = false, p5 = false;
  forchildren(root, [&](uint16_t, int m, int c, int, bool ev, int code) {
    if (!ev || code != RESULTSUCCESS) return;
    addmovereason(SAVEARMY, m, c * s / 100, a, k + s);
    if (w != 0) addmovereason(SAVEARMYBONUS, m, c * w / 100, a, 0);
    p1 = true;
  });
  bool any2 = false;
  forchildren(root, [&](uint16_t, int m, int c, int, bool ev, int code) {
    if (!ev || code != RESULTLIKELYSUCCESS) return;
    addmovereason(SAVEARMY, m, p1 ? -100 : c * s / 100, a, k + s - s / 2);
    if (w != 0) addmovereason(SAVEARMYBONUS, m, (c * w / 100) * 4 / 5, a, 0);
    any2 = true;
  });
  p2 = any2;
  const bool p12 = p1 || p2;
  forchildren(root, [&](uint16_t, int m, int, int e, bool ev, int) {
    if (ev) return;
    const int v = e * s / 100;
    addmovereason(SAVEARMYUNKNOWN, m, p12 ? v * 2 / 3 : v, a, s / 3);
  });
  forchildren(root, [&](uint16_t, int m, int c, int, bool ev, int code) {
    if (!ev || code != RESULTKO) return;
    int v = 2 * c * s / 300;
    if (p1) v /= 2;
    else if (p2) v = v * 2 / 3;
    addmovereason(SAVEARMYKO, m, v, a, s / 2 + (k + s) / 3);
    if (w != 0) addmovereason(SAVEARMYKOBONUS, m, w / 3, a, 0);
    p4 = true;
  });
  forchildren(root, [&](uint16_t, int m, int c, int, bool ev, int code) {
    if (!ev || code != RESULTUNKNOWN) return;
    const int v = c * s / 100;
    addmovereason(SAVEARMYUNKNOWN, m, p12 ? v * 2 / 3 : v, a, s / 3 + (k + s) / 3);
    p5 = true;
  });
  forchildren(root, [&](uint16_t, int m, int c, int, bool ev, int code) {
    if (!ev || code != RESULTLIKELYFAILURE) return;
    int v = (c - 40) * s / 100;
    if (p12) v = v * 2 / 3;
    if (v < 0) {
      addmovereason(SAVEARMYFAILS, m, 2 * v, a, 0);
    } else if (enginemode != 1 && !p4 && !p5 && !p2 && scorestanding < 2) {
      addmovereason(BEHINDTRY, m, (s / 20) * c / 10 + (s > 150 && c > 10 ? 150 : 0), a, 0);
    } else {
      addmovereason(SAVEARMYUNKNOWN, m, v, a, 0);
    }
  });
  forchildren(root, [&](uint16_t, int m, int, int, bool ev, int code) {
    if (!ev && p12) addmovereason(SAVEARMYFAILS, m, -s / 4, a, 0);
    else if (ev && code == RESULTFAILURE && (p12 || p4 || p5)) addmovereason(SAVEARMYFAILS, m, -s, a, 0);
  });
  return p1 || p2 || p4 ? 1 : 0;
}

int killsearchreasons(int g, uint16_t root) {
  const reasonsource src = sourceof(g);
  const int s = src.s, k = src.k, a = src.a, w = src.w;
  auto hof = [](int c) { return 100 - (100 - c) * (100 - c) / 100; };
  bool strong = false, weak = false, p1 = false, p2 = false, p3 = false, p4read = false;
  int bestkill = 0;
  forchildren(root, [&](uint16_t, int m, int c, int, bool ev, int code) {
    if (!ev || code != RESULTSUCCESS) return;
    const int h = hof(c);
    const int v = (k / 10) * h / 10;
    addmovereason(KILLARMY, m, v, a, s + k);
    if (w > 0) addmovereason(KILLARMYBONUS, m, (w / 10) * h / 10, a, 0);
    if (c > 50) strong = true;
    else weak = true;
    bestkill = p1 ? std::max(bestkill, v) : v;
    p1 = true;
  });
  forchildren(root, [&](uint16_t, int m, int c, int, bool ev, int code) {
    if (!ev || code != RESULTLIKELYSUCCESS) return;
    const int h = hof(c);
    int v = (k / 10) * h / 10;
    if (strong) v = v * 3 / 4;
    addmovereason(KILLARMY, m, v, a, s + k);
    bestkill = std::max(bestkill, v);
    if (w > 0) {
      int b = (w / 10) * h / 10;
      if (strong) b = b * 3 / 4;
      addmovereason(KILLARMYBONUS, m, b, a, 0);
    }
    weak = true;
    p2 = true;
  });
  const bool flag = strong || weak;
  forchildren(root, [&](uint16_t, int m, int c, int, bool ev, int code) {
    if (!ev || code != RESULTKO) return;
    int v = hof(c) * (k / 10) / 10;
    if (flag) v /= 2;
    addmovereason(KILLARMYKO, m, v, a, (s + k) * 2 / 3);
    if (w > 0) addmovereason(KILLARMYKOBONUS, m, 2 * w / 3, a, 0);
    p3 = true;
  });
  forchildren(root, [&](uint16_t, int m, int c, int e, bool ev, int code) {
    if (ev && code == RESULTUNKNOWN) {
      int v = c * (k / 10) / 10;
      if (flag) v /= 2;
      else if (k > 250) v += 150;
      addmovereason(KILLARMYUNKNOWN, m, v, a, (s + k) / 2);
      p4read = true;
    } else if (!ev) {
      int v = e * (k / 10) / 10;
      if (flag) v /= 2;
      addmovereason(KILLARMYUNREAD, m, v, a, (s + k) / 2);
    }
  });
  forchildren(root, [&](uint16_t, int m, int c, int, bool ev, int code) {
    if (!ev || code > RESULTLIKELYFAILURE) return;
    int v;
    if (strong) v = -bestkill / 2;
    else if (weak) v = -bestkill / 4;
    else if (p3 || p4read) return;
    else {
      v = c < 25 ? k / 8 : c * (k / 20) / 10;
      if (k > 250) v += 50;
    }
    addmovereason(KILLARMYUNREAD, m, v, a, 0);
  });
  return p1 || p2 || p3 ? 1 : 0;
}

}  // namespace movechoice
