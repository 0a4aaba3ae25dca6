// The life-and-death search: selection, replay, expansion with its child
// generation, backup and progress, and the two questions' entry points.
#include "engine/movechoice/lifesearch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/board/enginelink.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/takeback.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/searchcache.h"
#include "engine/movechoice/searchtree.h"

namespace movechoice {

using namespace board;

// Indexed by move point, PASS included as long as it is at most POINTTABLE. backup adds 10 - k for
// a move k steps below the root that turned good for its mover. select adds an eighth of it to an
// unevaluated child's score.
int searchhistory[POINTTABLE + 1];
// Also the stamp written into each evaluated node's evaluation field, capped at 32767 to fit the
// 16-bit field.
int searchexpansions = 0;
int bestchangepositions = 0;
int bestchangeexpansions = 0;
int searchpositions = 0;
bool progressflag = false;

// Index is the playing level 0..6: levels below 3 give depth 0, level 3 gives 1, and levels 4 to 6
// give 15.
const int searchdepthbylevel[7] = {0, 0, 0, 1, 15, 15, 15};

namespace {

// The search plays its lines under rules that never refuse a repeated
// position: ko retakes are the search's own business (the ko colour of
// its nodes).
constexpr int SEARCHRULES = RULESJAPANESE;

// Verdict class -> result code of the side that just moved.
constexpr int verdictresult[9] = {RESULTSUCCESS,       RESULTFAILURE, RESULTFAILURE, RESULTUNKNOWN, RESULTUNKNOWN,
                                  RESULTLIKELYSUCCESS, RESULTLIKELYSUCCESS, RESULTLIKELYFAILURE, RESULTKO};

bool isnode(uint16_t node) { return node < NOSEARCHNODE; }
bool ingroup(int g) { return g >= 0 && g < NOGROUP && groupinuse[g]; }
bool boardpoint(int p) { return p >= 0 && p < boardpoints; }

// Example: an owner-first value of 30 gives the killing view a confidence of 50 - 30 = 20. An
// opponent-first value of 20 gives the living view 50 + 20 = 70. A gone group (-50) gives 100 to
// the killer and 0 to the life view.
int defaultjudge(int t, bool lifeview, int& confidence) {
  // The group's worth with its owner to move first and with the opponent
  // to move first (the pair whose mean is its value): the living side's
  // confidence is what the group keeps when the opponent moves, the
  // killing side's what it loses when the owner moves. A group that is
  // gone counts as dead in both views.
  const int v1 = ingroup(t) ? evaluate::ownerfirstvalue(t) : -50;
  const int v2 = ingroup(t) ? evaluate::opponentfirstvalue(t) : -50;
  if (lifeview) {
    confidence = std::clamp(50 + v2, 0, 100);
    return ingroup(t) ? lifeverdict(t) : VERDICTFAILURE;
  }
  confidence = std::clamp(50 - v1, 0, 100);
  return ingroup(t) ? killverdict(t) : VERDICTSUCCESS;
}

// The bonus the selection gives an unevaluated node for its refutations.
int refutationbonus(int h, int refutations) {
  // Adds at most half the gap to 100. Example: h 40 with 1 refutation gives min(15, 30) = 15, so
  // 55. h 90 with 3 refutations gives min(25, 5) = 5, so 95. With no refutation the promise is
  // returned unchanged.
  if (refutations <= 0) return h;
  return std::min(100, h + std::min(5 * (refutations + 2), (100 - h) / 2));
}

// One search's working state.
struct search {
  // path is the line select chose from root to leaf. played is the prefix of nodes whose moves
  // stand on the board, so replay can skip re-playing when the leaf is already the last played
  // node. positions counts judged positions.
  int owner = 0;        // colour of the searched army
  int firstmover = 0;   // the asker
  int live = 0;
  int depthlimit = 0;
  int budget = 0;
  uint16_t root = NOSEARCHNODE;
  std::vector<int> anchors;        // first stones of the army's groups
  int firstpoint = NOSQUARE;       // the searched group's first stone
  std::vector<uint16_t> played;    // root, then the nodes whose moves stand on the board
  std::vector<uint16_t> path;
  int positions = 0;

  // The army's group now, NOGROUP when it is gone.
  int currentgroup() const {
    // When the searched group's first stone is captured the army counts as gone, even if other
    // anchors still stand. Otherwise the largest owner group on an anchor wins, ties going to more
    // liberties. If no anchor holds an owner group, the group on the first stone is returned
    // without a colour check.
    const int t = boardpoint(firstpoint) ? pointgroup[firstpoint] : NOGROUP;
    if (!ingroup(t)) return NOGROUP;
    int best = NOGROUP;
    for (int p : anchors) {
      const int g = pointgroup[p];
      if (!ingroup(g) || groupcolor[g] != owner) continue;
      if (best == NOGROUP || groupsize[g] > groupsize[best] ||
          (groupsize[g] == groupsize[best] && libcount[g] > libcount[best]))
        best = g;
    }
    return best == NOGROUP ? t : best;
  }

  // The groups of the owner standing on the anchors, a new pool list.
  uint16_t currentgroups() const {
    uint16_t list = ENDLIST;
    for (int p : anchors) {
      const int g = pointgroup[p];
      if (ingroup(g) && groupcolor[g] == owner) insertsorted(g, list);
    }
    return list;
  }

  // Index 0 is the root, which has no move of its own, so it stays.
  void takebackplayed() {
    while (played.size() > 1) {
      takebacklast(SEARCHRULES);
      played.pop_back();
    }
  }

  bool select();
  uint16_t replay(int& depth);
  void expand(uint16_t x, int depth);
  void generatechildren(uint16_t x, int tomove, int choice);
  void backup();
  void progress() const;
};

// Returns true only on reaching a childless unevaluated node. It returns false on a childless
// evaluated node or when no child has promise left, and either case ends runsearch.
bool search::select() {
  path.clear();
  uint16_t node = root;
  for (int d = 1;; ++d) {
    path.push_back(node);
    const SearchNode& n = searchnode[node];
    if (!isnode(n.child)) return n.evaluated == 0;
    // g is the best confidence among evaluated children whose result is at least
    // RESULTLIKELYSUCCESS. goodflag records that such a child still has promise.
    int g = -1;
    bool goodflag = false;
    for (uint16_t c = n.child; isnode(c); c = searchnode[c].sibling) {
      if (searchnode[c].evaluated == 0 || nodecode(c) < RESULTLIKELYSUCCESS) continue;
      g = std::max(g, nodeconfidence(c));
      goodflag = goodflag || searchnode[c].promise > 0;
    }
    uint16_t best = NOSEARCHNODE;
    int bestscore = -1;
    for (uint16_t c = n.child; isnode(c); c = searchnode[c].sibling) {
      const SearchNode& child = searchnode[c];
      if (child.promise == 0) continue;
      const bool evaluated = child.evaluated != 0;
      // Once a good child exists, evaluated siblings below RESULTLIKELYSUCCESS are skipped unless
      // g is under 80. Below the root's children, unevaluated siblings are skipped as well.
      if (goodflag) {
        if (g < 80 && evaluated && nodecode(c) < RESULTLIKELYSUCCESS) continue;
        if (!evaluated && d != 1) continue;
      }
      // An unevaluated child's score is its promise plus the refutation bonus. Children of the
      // root get 20 more, and the move's history credit adds one eighth.
      int h = child.promise;
      if (!evaluated) {
        h = refutationbonus(h, child.refutations);
        if (d == 1) h += 20;
        const int m = child.move;
        if (m >= 0 && m <= POINTTABLE) h += searchhistory[m] / 8;
      }
      // Halving keeps the search on the good child instead of untried or ko alternatives.
      if (goodflag && (!evaluated || nodecode(c) == RESULTKO)) h /= 2;
      if (h > bestscore) {
        bestscore = h;
        best = c;
      }
    }
    if (!isnode(best)) return false;
    node = best;
  }
}

// depth starts at 1 and gains one for each path node whose parent has two or more children. When
// the leaf is already on the board, depth stays 1.
uint16_t search::replay(int& depth) {
  depth = 1;
  const uint16_t leaf = path.back();
  if (leaf == played.back()) return leaf;
  // The line is always replayed from the root, so every earlier line is taken back first.
  takebackplayed();
  int tomove = firstmover;
  for (size_t i = 1; i < path.size(); ++i) {
    const uint16_t parent = path[i - 1], node = path[i];
    const int m = searchnode[node].move;
    // The point is now off the board or occupied, so the parent's whole subtree is dropped. The
    // parent returns to unevaluated with no refutations and no ko colour, and runsearch then
    // expands it from the current board.
    if (m != PASS && (!boardpoint(m) || pointgroup[m] != NOGROUP)) {
      freesearchchildren(parent);
      searchnode[parent].evaluated = 0;
      searchnode[parent].refutations = 0;
      searchnode[parent].kocolour = 2;
      return parent;
    }
    // kocolour 2 means no side has taken this ko in the line. A retake by the other side is
    // removed, and a first take marks the node with its mover.
    if (m == kopoint && m != PASS) {
      const int ko = searchnode[parent].kocolour;
      if (ko != 2 && ko != tomove) {
        removesearchchild(parent, node);
        return parent;
      }
      searchnode[node].kocolour = static_cast<uint8_t>(tomove);
    }
    // The returned parent is already evaluated, so runsearch only backs up after the child is
    // gone.
    if (gamemove(m, tomove, SEARCHRULES, nullptr, 1) != MOVEPLAYED) {
      removesearchchild(parent, node);
      return parent;
    }
    played.push_back(node);
    if (isnode(searchnode[parent].child) && isnode(searchnode[searchnode[parent].child].sibling)) ++depth;
    tomove = 1 - tomove;
  }
  return leaf;
}

// The owner gets the life moves of every owner group on the anchors. The opponent gets the kill
// moves against the current group.
void search::generatechildren(uint16_t x, int tomove, int choice) {
  const int t = currentgroup();
  if (t == NOGROUP) return;
  uint16_t list;
  if (tomove == owner) {
    uint16_t groups = currentgroups();
    list = searchhooks.lifemoves(groups);
    freelist(groups);
  } else {
    list = searchhooks.killmoves(t);
  }
  // Passing is offered only while the group has at most two liberties, and never right after a
  // pass.
  const bool passallowed = libcount[t] <= 2;
  int added = 0;
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    const int v = listvalue[n];
    const int p = fightpoint(v);
    if (p == NOSQUARE) continue;
    if (p == PASS) {
      if (!passallowed || searchnode[x].move == PASS) continue;
    } else if (!boardpoint(p) || pointgroup[p] != NOGROUP) {
      continue;
    }
    // Example: a failure of 20 gives a success of 60. A failure of 50 or more gives 0 or less,
    // stored as promise 1.
    const int s = 100 - 2 * fightfailure(v);
    // From the third choice on, moves under 10 are dropped after five children and moves under 50
    // after seven.
    if (choice > 2 && ((s < 10 && added > 4) || (s < 50 && added > 6))) continue;
    if (isnode(addsearchchild(x, p, std::max(s, 1)))) ++added;
  }
  freelist(list);
}

// Grows one line: judge x, stop on a final verdict or the depth limit, otherwise play the first
// playable child and judge that in turn. Odd played size means the last move on the board was the
// non-asker's, so the side that just moved is the one opposite the asker.
void search::expand(uint16_t x, int depth) {
  const bool odd = played.size() % 2 == 1;
  bool lifeview = odd ? live == 0 : live != 0;
  int tomove = odd ? firstmover : 1 - firstmover;
  int line = depth, choice = depth;
  for (;;) {
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    const int t = currentgroup();
    int confidence = 50;
    const int cls = searchhooks.judge(t, lifeview, confidence);
    int code = verdictresult[std::clamp(cls, 0, 8)];
    // Only when expanding a depth-1 leaf, its first position counts a definite verdict as merely
    // likely, so the node stays open.
    if (line == 1) {
      if (code == RESULTSUCCESS) code = RESULTLIKELYSUCCESS;
      if (code == RESULTFAILURE) code = RESULTLIKELYFAILURE;
    }
    setnoderesult(x, code, std::clamp(confidence, 0, 100));
    searchnode[x].evaluated = 1;
    searchnode[x].evaluation = static_cast<int16_t>(std::min(searchexpansions, 32767));
    ++positions;
    if (code == RESULTSUCCESS || code == RESULTFAILURE) return;
    // Example: with depthlimit 15 this applies from choice 8 on. Children are generated for later
    // passes, but the line stops here.
    if (choice > depthlimit / 2 && (code == RESULTLIKELYSUCCESS || code == RESULTLIKELYFAILURE)) {
      generatechildren(x, tomove, choice);
      return;
    }
    if (choice > depthlimit) return;
    generatechildren(x, tomove, choice);
    uint16_t c = searchnode[x].child;
    while (isnode(c)) {
      const uint16_t next = searchnode[c].sibling;
      int m = searchnode[c].move;
      // A child turned into a pass here is played even when generatechildren would not have
      // offered a pass.
      if (m == kopoint && m != PASS) {
        const int ko = searchnode[x].kocolour;
        if (ko != 2 && ko != tomove) {
          // A retake the ko rule forbids becomes a pass.
          searchnode[c].move = PASS;
          m = PASS;
        } else {
          searchnode[c].kocolour = static_cast<uint8_t>(tomove);
        }
      }
      // Each unplayable child is removed in turn until one is played or none remains.
      if ((m != PASS && (!boardpoint(m) || pointgroup[m] != NOGROUP)) ||
          gamemove(m, tomove, SEARCHRULES, nullptr, 1) != MOVEPLAYED) {
        removesearchchild(x, c);
        c = next;
        continue;
      }
      break;
    }
    if (!isnode(c)) {
      // The side to move has no move: the mover of x keeps its confidence
      // and is likely through.
      if (code == RESULTUNKNOWN) setnoderesult(x, RESULTLIKELYSUCCESS, nodeconfidence(x));
      return;
    }
    played.push_back(c);
    // choice grows only when the step had alternatives or was a pass. line grows on every step.
    if (isnode(searchnode[c].sibling) || searchnode[c].move == PASS) ++choice;
    ++line;
    tomove = 1 - tomove;
    lifeview = !lifeview;
    x = c;
  }
}

// Walks from the deepest played node up to the root. A childless last node gets promise 0, so
// select never picks it again.
void search::backup() {
  const int last = static_cast<int>(played.size()) - 1;
  for (int k = last; k >= 0; --k) {
    const uint16_t p = played[k];
    SearchNode& node = searchnode[p];
    if (k == last && !isnode(node.child)) {
      node.promise = 0;
      continue;
    }
    // top1 and top2 are the two highest child confidences, each at least 2. A child that took a ko
    // the node had not yet seen counts a third, in both confidence and promise.
    int top1 = 2, top2 = 2, best = 0, gc = 0, gp = 0, u = 0, a = 0;
    bool ko = false;
    for (uint16_t c = node.child; isnode(c); c = searchnode[c].sibling) {
      const SearchNode& child = searchnode[c];
      int conf = nodeconfidence(c), promise = child.promise;
      if (node.kocolour == 2 && child.kocolour != 2) {
        conf /= 3;
        promise /= 3;
        ko = true;
      }
      if (conf > top1) {
        top2 = top1;
        top1 = conf;
      } else if (conf > top2) {
        top2 = conf;
      }
      if (child.evaluated) {
        const int code = nodecode(c);
        if (code >= RESULTLIKELYSUCCESS) gc = std::max(gc, conf);
        if (code > best) {
          best = code;
          if (code >= RESULTLIKELYSUCCESS) {
            gp = std::max(gp, promise);
            // The answer that refuted this move is worth trying against
            // the parent's other moves too.
            if (k > 0)
              for (uint16_t s = searchnode[played[k - 1]].child; isnode(s); s = searchnode[s].sibling)
                if (searchnode[s].move == child.move && searchnode[s].promise > 0 && searchnode[s].refutations < 255)
                  ++searchnode[s].refutations;
          }
        }
        a = std::max(a, static_cast<int>(child.promise));
      } else {
        u = std::max(u, static_cast<int>(child.promise));
        a = std::max(a, refutationbonus(child.promise, child.refutations));
      }
    }
    // A good child caps both top confidences at the best good confidence.
    if (best >= RESULTLIKELYSUCCESS) {
      top1 = std::min(top1, gc);
      top2 = std::min(top2, gc);
    }
    // Example: 80 and 50 give 20 * 50 / 100 = 10. The floors 2 and 2 give 96.
    const int confidence = std::min(100, (100 - top1) * (100 - top2) / 100);
    // With a good child, the promise is scaled by the untried share. Example: u 40 and gp 50 give
    // (60 * 50 + 99) / 100 = 30. Otherwise it is the best evaluated promise or bonused unevaluated
    // promise.
    node.promise = static_cast<uint8_t>(best >= RESULTLIKELYSUCCESS ? ((100 - u) * gp + 99) / 100 : a);
    // Any ko child present turns a good best result into RESULTKO.
    if (best >= RESULTLIKELYSUCCESS && ko) best = RESULTKO;
    const int code = flipresult[best];
    // Only the first ten played levels earn history, and only when the result is new or improved.
    // Example: k 1 earns 9.
    if ((code == RESULTLIKELYSUCCESS || code == RESULTSUCCESS) && (node.evaluated == 0 || nodecode(p) < code) &&
        k < 10) {
      const int m = node.move;
      if (m >= 0 && m <= POINTTABLE) searchhistory[m] += 10 - k;
    }
    setnoderesult(p, code, confidence);
    node.evaluated = 1;
  }
}

// The count leaves out the root's own position. The result is flipped to the asker's view.
void search::progress() const {
  enginepost clear;
  clear.kind = postkind::cleartext;
  enginereport(clear);
  enginepost post;
  post.kind = postkind::progress;
  const int code = flipresult[nodecode(root)];
  post.number = positions - 1;
  post.colour = code;
  post.text = std::to_string(positions - 1) + " positions\n" + resulttexts[code] + "\n" +
              std::to_string(100 - nodeconfidence(root)) + "% confidence of success\n";
  enginereport(post);
}

}  // namespace

searchcalls searchhooks{defaultjudge, armylifemoves, killmoves};

// Puts back the default judge and move lists after a test replaced them.
void defaultsearchhooks() { searchhooks = searchcalls{defaultjudge, armylifemoves, killmoves}; }

// The counters are reset even when the root is not a node.
void runsearch(int group, const int* anchors, int anchorcount, int live, int depthlimit, int budget, uint16_t root) {
  searchexpansions = 0;
  bestchangepositions = 0;
  bestchangeexpansions = 0;
  searchpositions = 0;
  if (!isnode(root)) return;
  SearchNode& top = searchnode[root];
  if (!ingroup(group)) {
    // Nothing to search: the army is gone. Killing it has succeeded;
    // saving it has failed.
    // A cached kill answer stands as it is.
    if (live) setnoderesult(root, RESULTFAILURE, 0);
    else if (!top.evaluated) setnoderesult(root, RESULTSUCCESS, 100);
    top.evaluated = 1;
    return;
  }
  search s;
  s.owner = groupcolor[group];
  s.firstmover = live ? s.owner : 1 - s.owner;
  s.live = live;
  s.depthlimit = depthlimit;
  s.budget = budget;
  s.root = root;
  s.firstpoint = anchorpoint(group);
  for (int i = 0; i < anchorcount; ++i)
    if (boardpoint(anchors[i])) s.anchors.push_back(anchors[i]);
  if (s.anchors.empty() && boardpoint(s.firstpoint)) s.anchors.push_back(s.firstpoint);
  // The stored root is in the asker's view. It is flipped here to the search's own view and
  // flipped back at the end.
  if (top.evaluated) flipnoderesult(root);
  s.played.reserve(64);
  s.played.push_back(root);
  // History from an earlier search would bias selection, so it starts at zero.
  std::fill(std::begin(searchhistory), std::end(searchhistory), 0);
  // stability counts consecutive passes with the same root result. mark is the position count past
  // which the next progress post may go out.
  int stability = 0, previous = RESULTUNKNOWN, mark = 1;
  uint16_t bestchild = NOSEARCHNODE;
  // Every pass either evaluates a position or removes a node, so the
  // search ends; the guard only bounds a pass that does neither.
  int idle = 0;
  for (;;) {
    if (!s.select()) break;
    int depth = 1;
    const uint16_t leaf = s.replay(depth);
    const int before = s.positions;
    // An evaluated leaf is a parent whose child replay removed; it is only backed up.
    if (searchnode[leaf].evaluated == 0) {
      s.expand(leaf, depth);
      ++searchexpansions;
    }
    idle = s.positions == before ? idle + 1 : 0;
    s.backup();
    const int c = flipresult[nodecode(root)];
    if (c == previous) {
      ++stability;
    } else {
      stability = 0;
      previous = c;
    }
    // The search stops after half the budget once the root result has held for more than two
    // passes. It also stops at the full budget, on user interruption, or after 10000 passes with
    // no new position.
    const bool stop = (s.positions >= budget / 2 && stability > 2) || s.positions >= budget ||
                      resultowner.load() == 0 || enginebusy.load() == 0 || idle > 10000;
    const uint16_t best = bestsearchchild(root);
    if (best != bestchild) {
      bestchild = best;
      bestchangepositions = s.positions;
      bestchangeexpansions = searchexpansions;
    }
    if (progressflag && s.positions > mark && stability > 2) {
      mark = s.positions + 20;
      s.progress();
    }
    if (stop) break;
  }
  if (progressflag) s.progress();
  // Taking back restores the real position. The evaluation makes the tables match it again, then
  // the root is returned to the asker's view.
  s.takebackplayed();
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  flipnoderesult(root);
  top.evaluated = 1;
  searchpositions = s.positions;
}

namespace {

// The representative group is searched, or g itself before any army exists. With neither in use,
// runsearch receives NOGROUP and settles the root at once.
uint16_t ask(int g, int budget, int depthlimit, bool live) {
  int r = representativegroup(g);
  // Before the first evaluation a group has no army yet: it stands for
  // itself.
  if (r == NOGROUP && ingroup(g)) r = g;
  // Colour 0 is assumed when neither group is in use.
  const int owner = ingroup(r) ? groupcolor[r] : (ingroup(g) ? groupcolor[g] : 0);
  const int question = live ? LIVEQUESTION : KILLQUESTION;
  const int colour = live ? owner : 1 - owner;
  uint16_t root = NOSEARCHNODE;
  // A cached tree for this group, question and asker is continued. Otherwise a fresh root is made.
  if (r == NOGROUP || !lookupsearch(r, question, colour, root)) root = newsearchnode(NOSQUARE, 0, 0);
  if (!isnode(root)) return NOSEARCHNODE;
  std::vector<int> anchors;
  // The anchors are the first stones of every group in the army. The representative's own first
  // stone is used when none lies on the board.
  if (ingroup(r)) {
    const int a = grouparmy[r];
    if (a >= 0 && a < NOARMY)
      for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n]) {
        const int p = anchorpoint(listvalue[n]);
        if (boardpoint(p)) anchors.push_back(p);
      }
    if (anchors.empty()) anchors.push_back(anchorpoint(r));
  }
  runsearch(r, anchors.data(), static_cast<int>(anchors.size()), live ? 1 : 0, depthlimit, budget, root);
  // With no group there is no cache key, so the tree is not stored.
  if (r != NOGROUP) storesearch(r, question, colour, root);
  return root;
}

}  // namespace

uint16_t killsearch(int g, int budget, int depthlimit) { return ask(g, budget, depthlimit, false); }
uint16_t livesearch(int g, int budget, int depthlimit) { return ask(g, budget, depthlimit, true); }

}  // namespace movechoice
