// The search entry: the time budget of a move, the workers' start and end,
// the choice of the move, the report, the clean-up between moves and the
// fallback when no search can be had.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/montecarlo/tree.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/pointnames.h"
#include "engine/movechoice/strategy.h"

namespace montecarlo {

namespace {

// The clean-up of the last search; a program that ends without shutting
// the search down still waits for it rather than being torn down.
struct cleanupthread {
  std::thread thread;
  ~cleanupthread() {
    if (thread.joinable()) thread.join();
  }
};
cleanupthread cleanup;
std::vector<std::thread> running;

// Turns a padded point (row and column each offset by one, 20 per row) into the engine's index,
// with 0 as the pass; on a 9 board, 42 is row 1, column 1, so 1 * 9 + 1 = 10.
int enginepointof(int p, int size) { return p == 0 ? board::PASS : (p / 20 - 1) * size + (p % 20 - 1); }

// A nonzero seedoverride gives a repeatable root seed; otherwise the clock's ticks, the wall time
// and the process id are mixed, so concurrent processes get different seeds.
uint64_t rootseed() {
  if (seedoverride != 0) return seedoverride;
  const uint64_t now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return now + 12345678901234567ull + static_cast<uint64_t>(static_cast<uint32_t>(std::time(nullptr))) +
         static_cast<uint64_t>(static_cast<int64_t>(getpid()));
}

// The root board: the game's moves on an empty board of the game's size.
bool makerootboard(playoutboard& b, int handicap, int colour, int komi50) {
  // The bonus is added to the komi points only for a handicap game with colour 0 to move, and it
  // falls to zero once a quarter of the points have been played; on 19x19 with handicap 4 after 10
  // moves it is (80 * 4 * 7) / 90 = 24.
  const int s = mcboardsize;
  const int quarter = (s * s) / 4;
  const int n = mcmovecount;
  int bonus = 0;
  if (handicap != 0 && n < quarter && colour == 0) bonus = ((quarter - n) * handicap * 7) / quarter;
  if (!mcrootboard(b, mckomipoints(komi50) + bonus, rootseed())) return false;
  for (int i = 0; i < CELLS; ++i) b.firstcolour[i] = EMPTY;
  b.tomove = static_cast<uint8_t>(colour & 1);
  // The AMAF window runs three quarters of the board's points past the current move, capped so it
  // fits the int16 field; on 19x19 that is 270 moves further.
  b.amafend = static_cast<int16_t>(std::min((s * s * 3) / 4 + b.movecount, 32000));
  return true;
}

}  // namespace

// Three passes in turn: the proven win with the highest mean, else the unproven child with the
// most wins, else any child by mean; ties keep the lower index, and -1 comes back only when the
// root has no children.
int choosemove(const treenode& root) {
  int best = -1;
  float bestmean = 0;
  for (int i = 0; i < root.childcount; ++i)
    if (root.children[i].proof == PROVENWIN && (best < 0 || root.children[i].mean > bestmean)) {
      best = i;
      bestmean = root.children[i].mean;
    }
  if (best >= 0) return best;
  uint64_t wins = 0;
  for (int i = 0; i < root.childcount; ++i) {
    const childstats& c = root.children[i];
    if (isproven(c)) continue;
    if (best < 0 || c.wins > wins) {
      best = i;
      wins = c.wins;
    }
  }
  if (best >= 0) return best;
  for (int i = 0; i < root.childcount; ++i)
    if (best < 0 || root.children[i].mean > bestmean) {
      best = i;
      bestmean = root.children[i].mean;
    }
  return best;
}

namespace {

// A proven child's mean stands in for its rate, and an unvisited child counts as even at 0.5.
float winrateof(const childstats& c) {
  if (isproven(c)) return std::clamp(c.mean, 0.0f, 1.0f);
  if (c.visits == 0) return 0.5f;
  return std::clamp(static_cast<float>(static_cast<double>(c.wins) / c.visits), 0.0f, 1.0f);
}

void report(const treenode& root, const playoutboard& rootboard, long long elapsed) {
  char line[160];
  board::addenginetext("Board shows winning percentages for popular moves.\n");
  // Elapsed time is floored at 1 ms so the games-per-second division never divides by zero.
  const double seconds = static_cast<double>(std::max<long long>(elapsed, 1)) * 0.001;
  std::snprintf(line, sizeof line, "Analyzed %d full games in %4.1f seconds, %4.0f games/second.\n",
                static_cast<int>(root.visits), seconds, static_cast<double>(moveplayouts.load()) / seconds);
  board::addenginetext(line);
  const int size = rootboard.size;
  const int b = bestchild(root);
  const childstats& best = root.children[b];
  for (int i = 0; i < root.childcount; ++i) {
    const childstats& c = root.children[i];
    // Labels skip the pass, proven children and children with under a twentieth of the best
    // child's visits (under 50 when the best has 1000).
    if (root.candpoint[i] == 0 || isproven(c) || c.visits < best.visits / 20) continue;
    if (winrateof(c) < 0.6f * winrateof(best)) continue;
    board::setpointlabel(enginepointof(root.candpoint[i], size),
                         std::to_string(static_cast<int>(winrateof(c) * 100.0f + 0.5f)));
  }
  board::addenginetext("\nPrincipal variation:\n");
  auto work = std::make_unique<playoutboard>();
  copyplayoutboard(*work, rootboard);
  int played = 0;
  bool lastpass = false;
  // Walks the best line through thread 0's table (thread 1's when the position is missing there),
  // stopping at MAXDEPTH plies, at an unknown or childless node, at an illegal replay or at a
  // second pass in a row.
  for (int ply = 0; ply < MAXDEPTH; ++ply) {
    const treenode* n = findnode(*work, 0);
    if (n == nullptr && mcthreads > 1) n = findnode(*work, 1);
    if (n == nullptr || n->candcount == 0 || n->childcount == 0) break;
    const int bi = bestchild(*n);
    if (n->candpoint[bi] == 0 && lastpass) {
      board::addenginetext("Two passes, game over.\n");
      return;
    }
    int i = bi;
    bool first = true;
    const char side = n->tomove == 0 ? 'b' : 'w';
    // Prints the best child, then, while the child printed is proven, the next alternative from
    // secondchild, indented under it.
    for (;;) {
      const childstats& c = n->children[i];
      const std::string name = movechoice::pointname(enginepointof(n->candpoint[i], size), size);
      const char* indent = first ? " " : "    ";
      if (c.proof == PROVENWIN) {
        // The score rides on the mean above 0.9: a mean of 0.9065 prints as a win by 6.5 points.
        std::snprintf(line, sizeof line, "%s%c %s: Win by %4.1f points.\n", indent, side, name.c_str(),
                      (c.mean - 0.9) * 1000);
      } else if (c.proof == PROVENILLEGAL) {
        std::snprintf(line, sizeof line, "%s%c %s: Illegal or Pruned-not-urgent.\n", indent, side, name.c_str());
      } else if (c.proof == PROVENLOSS) {
        std::snprintf(line, sizeof line, "%s%c %s: Lose by %4.1f points.\n", indent, side, name.c_str(),
                      (0.1 - c.mean) * 1000);
      } else if (c.proof == PROVENUNCLEAR) {
        std::snprintf(line, sizeof line, "%s%c %s: unclear result - win rate %4.1f.\n", indent, side, name.c_str(),
                      static_cast<double>(c.mean));
      } else {
        std::snprintf(line, sizeof line, "%s%c %s: Tried %d full games, and won %4.1f%%.\n", indent, side,
                      name.c_str(), static_cast<int>(c.visits), winrateof(c) * 100.0);
      }
      board::addenginetext(line);
      first = false;
      if (!isproven(c)) break;
      const int s = secondchild(*n, i, c.visits);
      if (s == NOCHILD) break;
      i = s;
    }
    lastpass = n->candpoint[bi] == 0;
    if (!playoutplay(*work, n->candpoint[bi], n->tomove)) break;
    ++played;
  }
  std::snprintf(line, sizeof line, "End of search, %d ply PV.\n\n", played);
  board::addenginetext(line);
}

// ---- the pass after a pass ----

// True when the search shows that the move does better than the pass.
bool beatspass(const childstats& move, const childstats& pass) {
  // A pass proven lost or illegal always yields to the move, and a pass proven won or unclear is
  // always kept; only when both are unproven do the win rates decide.
  if (pass.proof == PROVENLOSS || pass.proof == PROVENILLEGAL) return true;
  if (pass.proof == PROVENWIN || pass.proof == PROVENUNCLEAR) return false;
  if (isproven(move)) return move.proof == PROVENWIN;
  if (pass.visits == 0 || move.visits == 0) return false;
  // The margin covers the noise of the pass's fewer visits.
  const float margin = 0.03f + 0.5f / std::sqrt(static_cast<float>(pass.visits));
  return winrateof(move) - winrateof(pass) > margin;
}

}  // namespace

// The low bit of a recorded move is its colour, so a pass whose colour differs from the side to
// move is the opponent's.
bool opponentpassed(const playoutboard& b) {
  if (b.movecount == 0) return false;
  const int16_t last = b.moves[b.movecount - 1];
  return movepoint(last) == 0 && (last & 1) != b.tomove;
}

// The chosen index passes through unchanged when it is out of range, already the pass, or the
// opponent did not just pass; with several pass candidates the last one counts.
int passafterpass(const treenode& root, const playoutboard& rootboard, int chosen) {
  if (chosen < 0 || chosen >= root.childcount || root.candpoint[chosen] == 0 || !opponentpassed(rootboard))
    return chosen;
  int pass = -1;
  for (int i = 0; i < root.childcount; ++i)
    if (root.candpoint[i] == 0) pass = i;
  // No pass among the children: the position offered none (the workers
  // give a pass candidate its child at once after the opponent's pass).
  if (pass < 0) return chosen;
  return beatspass(root.children[chosen], root.children[pass]) ? chosen : pass;
}

// Examples: 325 gives 6, and -325 gives -(374 / 50) = -7.
int mckomipoints(int komi50) {
  // Floor, not truncation: -6.5 is -7 whole points, so a half point
  // still decides the game the right way in the playouts.
  return komi50 >= 0 ? komi50 / 50 : -((-komi50 + 49) / 50);
}

// t is the remaining time in ms, m the moves left (0 when unknown), n the moves played and s the
// board size; 600000 ms on 19x19 at move 0 gives 600000 / 90 = 6666, scaled to 2 * 6666 / 18 =
// 740, then 90% of that, 666 ms.
long long searchbudget(long long t, int m, int n, int s) {
  if (t <= 0) return 0;
  long long b;
  if (m > 0) {
    b = (7 * t / 8) / m;
  } else if (s == 9) {
    const long long d = std::max<long long>(20 - n / 2, 12);
    b = t / d;
    b = n == 0 ? b / 4 : 2 * b;
  } else {
    const long long v = std::max<long long>(static_cast<long long>(s) * s / 4 - n / 2, 35);
    b = t / v;
    if (n < 16) b = ((n + 2) * b) / 18;
  }
  // Both steps can apply: 3200 drops to 2900 and then to 2610.
  if (b > 3000) b -= 300;
  if (b < 3000) b = (9 * b) / 10;
  return b;
}

void mcwaitcleanup() {
  if (cleanup.thread.joinable()) cleanup.thread.join();
}

// Used when no search can run: the position comes from the game's history or, failing that, from
// the classic board's group colours, and the move is the non-pass candidate with the highest
// prior, or the pass when there is none.
int mcfallbackmove(int colour, int komi50) {
  auto b = std::make_unique<playoutboard>();
  if (!mcrootboard(*b, mckomipoints(komi50), rootseed())) {
    // The game does not fit the history: the classic board's stones.
    initplayoutboard(*b, mckomipoints(komi50), mcboardsize, rootseed());
    const int size = mcboardsize;
    for (int p = 0; p < size * size && p < board::NOSQUARE; ++p) {
      const int g = board::pointgroup[p];
      if (g == board::NOGROUP || g >= board::GROUPSLOTS) continue;
      playoutplace(*b, padded(p % size, p / size), board::groupcolor[g] & 1, false);
    }
    b->kopoint = 0;
  }
  b->tomove = static_cast<uint8_t>(colour & 1);
  auto n = std::make_unique<treenode>();
  n->candcount = n->childcount = 0;
  nodecandidates(*b, *n, MCCHINESE);
  int best = -1;
  for (int k = 0; k < n->candcount; ++k) {
    if (n->candpoint[k] == 0) continue;
    if (best < 0 || n->prior[k] > n->prior[best]) best = k;
  }
  return best < 0 ? board::PASS : enginepointof(n->candpoint[best], b->size);
}

mcresult mcgenmove(const mcrequest& q) {
  mcresult result;
  const auto start = std::chrono::steady_clock::now();
  auto fallback = [&](const char* why) {
    result.point = mcfallbackmove(q.colour, q.komi);
    result.winrate = 0.5f;
    result.fallback = true;
    board::addenginetext(std::string(why) + " The move is the best candidate of the position.\n");
    return result;
  };
  // Halves the memory setting until the pools fit, giving up below 20 MB.
  while (!allocnodes()) {
    if (mcmemory < 20) return fallback("No memory for the search tree.");
    mcmemory /= 2;
  }
  result.budget = searchbudget(q.timems, q.movesleft, mcmovecount, mcboardsize);
  // Joins the previous move's clean-up before the tree is touched; it also means the clean-up
  // thread assigned at the end is never joinable when replaced.
  mcwaitcleanup();
  // The classic engine judges the tree's positions at the strongest level.
  if (classicgame && board::playlevel != 6) {
    board::playlevel = 6;
    board::buildlevels();
    evaluate::evaluateposition(evaluate::EVALFULL);
  }
  auto root = std::make_unique<playoutboard>();
  if (!makerootboard(*root, q.handicap, q.colour, q.komi)) return fallback("The game is too long for the search.");
  // Only level 6 searches with more than one worker; other levels use one thread and a
  // 3000-playout limit unless the request sets one.
  const int w = q.level == 6 ? std::clamp(mcthreads, 1, MAXWORKERS) : 1;
  for (int t = 0; t < w; ++t) {
    // Per-move counters restart before any worker runs, since the workers update them while they
    // search.
    nodeblocks[t].attempts = nodeblocks[t].collections = nodeblocks[t].failures = 0;
    workers[t].playouts = 0;
  }
  moveplayouts = 0;
  resetdeltas();
  setsearchworkers(w);
  const long long limit =
      q.playoutlimit > 0 ? q.playoutlimit : q.level == 6 ? (mcplayoutlimit > 0 ? mcplayoutlimit : 100000000) : 3000;
  running.clear();
  for (int t = 0; t < w; ++t) {
    workerargs a;
    a.rules = q.rules;
    a.handicap = q.handicap;
    a.budget = result.budget;
    a.thread = t;
    a.root = root.get();
    a.reportflags = t == 0 ? q.reportflags : 0;
    a.level = q.level;
    a.playoutlimit = limit;
    // The budget counts from the start of the move: the pools, the wait for
    // the clean-up and the root's classic evaluation are part of it.
    a.start = start;
    // Each worker's running flag is set before its thread starts and cleared only after it has
    // been joined.
    workers[t].running.store(1, std::memory_order_release);
    running.emplace_back(mcworker, a);
  }
  for (int t = 0; t < w; ++t) {
    running[static_cast<std::size_t>(t)].join();
    workers[t].running.store(0, std::memory_order_release);
  }
  running.clear();
  const treenode* node = findnode(*root, 0);
  if (node == nullptr || node->childcount == 0) return fallback("The search found no root.");
  // Thread 0 takes in the other workers' pending gains before its root is read for the choice.
  if (w > 1) importdeltas(0);
  const int i = passafterpass(*node, *root, choosemove(*node));
  result.point = enginepointof(node->candpoint[i], root->size);
  result.winrate = winrateof(node->children[i]);
  result.playouts = moveplayouts.load();
  result.rootvisits = node->visits;
  result.elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  result.searched = true;
  // The classic engine's settings and reasons describe the position the
  // move is played in (the hints, Why and the resignation test read them).
  if (classicgame) {
    // The classic engine is re-evaluated under its lock, with the score less the bias, so its
    // settings and candidates match the root position.
    std::lock_guard guard(classicengine());
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    evaluate::setscorebias();
    const int komi50 = root->komi * 50;
    const int score = movechoice::setstrategy(root->tomove, q.handicap, q.rules, komi50) - evaluate::scorebias;
    movechoice::candidatemoves(score, root->tomove, q.handicap, q.rules, 0);
  }
  if (node->visits > 1 && q.reportflags != 0) report(*node, *root, result.elapsed);
  const int gamemoves = mcmovecount;
  // Node clean-up runs in the background after the result is ready and is joined by the next
  // search, by mcshutdown or when the program ends.
  cleanup.thread = std::thread([gamemoves] { cleanupnodes(gamemoves); });
  return result;
}

void mcshutdown() {
  mcwaitcleanup();
  // Workers are marked stopped and the pools freed only after the clean-up, which still walks the
  // node tables, has ended.
  for (auto& w : workers) w.running.store(0, std::memory_order_release);
  freepools();
}

// Maps white's rate to a centred score: 0.6 gives 500 and 0.5 gives 0.
int mcevalvalue(float whiterate) {
  return static_cast<int>((std::clamp(whiterate, 0.0f, 1.0f) - 0.5f) * 5000.0f);
}

}  // namespace montecarlo
