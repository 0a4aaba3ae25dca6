// searchreport: the tree search's view of one position of a game record,
// to find out what the search thought of a move in a lost game.
//
//   searchreport [--time SECONDS] [--threads N] [--playouts N] [--seed N]
//                [--memory MB] [--rules NAME|CODE] RECORD MOVE
//
// The record's main line is played up to the position before move MOVE
// (moves count from 1, setup stones not counted); the side to move is the
// record's player of move MOVE (or the side after the last move when MOVE
// is past the end). Then one level-6 search runs for it with the time of
// one move (default 10 s, as enginematch gives it), N workers (default 2),
// the record's komi and the rules (default Chinese); --playouts caps each
// worker's playouts (0, the default: the level's own), --seed fixes the
// search's random start, --memory sets the "Max Memory" setting the tree's
// memory comes from (default 300 MB, the program's default, as enginematch
// plays). The report is the search's own text (the playouts of the move,
// the principal variation with each move's visits and win rate), the moves
// it labels as popular with their win rates, a line on the tree's memory
//   "tree: N nodes a processor slot, workers ran out of nodes C times
//    (collections) and failed to get one F times"
// and a last line
//   "chosen MOVE winrate W playouts N elapsed MS budget MS whole MS; the record played MOVE"
// (elapsed: the search up to its choice; whole: the move's request with the
// classic engine's settings for the position afterwards).
//
//   searchreport --digest N [--seed N] [--rules NAME|CODE] RECORD MOVE
//
// plays N playouts instead of a search, each from a block copy of the
// position's playout board, the generator's state carried from one to the
// next as a worker does (seed 1 unless --seed), and prints
//   "digest HEX playouts N moves M white W"
// HEX digests every playout's moves, the rule that chose each and its
// result: a change that only makes playouts faster keeps it, a change of
// the policy's moves shows at once.
// Exit status 0, 1 when the record cannot be read or replayed, 2 for bad
// arguments.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/board/messages.h"
#include "engine/board/pointnames.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/gamemove.h"
#include "engine/knowledge/knowledge.h"
#include "engine/montecarlo/montecarlo.h"
#include "engine/montecarlo/tree.h"
#include "tools/common/mainline.h"
#include "tools/common/replaybefore.h"

namespace {

using namespace board;

struct options {
  long long timems = 10000;
  int threads = 2;
  long long playouts = 0;
  unsigned long long seed = 0;
  int rules = RULESCHINESE;
  int memory = 300;
  long long digest = 0;
  std::string record;
  int move = 0;
};

int usage(const char* problem) {
  std::fprintf(stderr,
               "searchreport: %s\nusage: searchreport [--time SECONDS] [--threads 1..%d] [--playouts N] [--seed N] "
               "[--memory MB] [--rules japanese|american|chinese|goe|cgos] RECORD MOVE\n"
               "       searchreport --digest N [--seed N] [--rules NAME] RECORD MOVE\n",
               problem, montecarlo::MAXWORKERS);
  return 2;
}

bool wholenumber(const std::string& text, long long& value) {
  char* end = nullptr;
  value = std::strtoll(text.c_str(), &end, 10);
  return !text.empty() && end != nullptr && *end == '\0';
}

// The playouts' digest (see the top of this file).
int playoutdigest(long long count, unsigned long long seed, int rules, int colour, int komififtieths) {
  using namespace montecarlo;
  static playoutboard root;
  if (!mcrootboard(root, mckomipoints(komififtieths), 1)) {
    std::fprintf(stderr, "searchreport: the game does not fit the playout board\n");
    return 1;
  }
  root.tomove = static_cast<uint8_t>(colour);
  long long moves = 0, white = 0;
  const uint64_t digest = playoutsdigest(root, count, seed != 0 ? seed : 1, rules, &moves, &white);
  std::printf("digest %016llx playouts %lld moves %lld white %lld\n", static_cast<unsigned long long>(digest), count,
              moves, white);
  return 0;
}

std::string name(int p) {
  if (p == PASS) return "pass";
  if (p < 0 || p >= boardpoints) return "-";
  return movechoice::pointname(p, boardsize);
}

}  // namespace

int main(int argc, char** argv) {
  options o;
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--", 0) != 0) {
      plain.push_back(a);
      continue;
    }
    if (i + 1 >= argc) return usage("missing value");
    const std::string v = argv[++i];
    long long n = 0;
    if (a == "--time") {
      char* end = nullptr;
      const double seconds = std::strtod(v.c_str(), &end);
      if (v.empty() || *end != '\0' || !(seconds > 0) || seconds > 3600) return usage("bad time");
      o.timems = static_cast<long long>(seconds * 1000);
    } else if (a == "--threads") {
      if (!wholenumber(v, n) || n < 1 || n > montecarlo::MAXWORKERS) return usage("bad thread count");
      o.threads = static_cast<int>(n);
    } else if (a == "--playouts") {
      if (!wholenumber(v, n) || n < 0) return usage("bad playout count");
      o.playouts = n;
    } else if (a == "--memory") {
      if (!wholenumber(v, n) || n < 90 || n > 64000) return usage("bad memory");
      o.memory = static_cast<int>(n);
    } else if (a == "--digest") {
      if (!wholenumber(v, n) || n < 1) return usage("bad playout count");
      o.digest = n;
    } else if (a == "--seed") {
      if (!wholenumber(v, n) || n < 0) return usage("bad seed");
      o.seed = static_cast<unsigned long long>(n);
    } else if (a == "--rules") {
      o.rules = tools::rulesfrom(v);
      if (o.rules < 0) return usage("bad rules");
    } else {
      return usage(("bad option " + a).c_str());
    }
  }
  if (plain.size() != 2) return usage("a record and a move number are needed");
  long long move = 0;
  if (!wholenumber(plain[1], move) || move < 1 || move > 100000) return usage("moves count from 1");
  o.record = plain[0];
  o.move = static_cast<int>(move);

  tools::mainline record;
  if (!tools::readmainline(o.record, record)) {
    std::fprintf(stderr, "searchreport: cannot read %s\n", o.record.c_str());
    return 1;
  }
  if (record.handicap != 0) {
    std::fprintf(stderr, "searchreport: handicap games are not replayed\n");
    return 1;
  }
  knowledge::setprogramfolder(BROVAN_DATA_DIR "/");
  openmessages(BROVAN_DATA_DIR "/");
  inittuvo("", o.memory);
  const int komififtieths = static_cast<int>(record.komi * 50 + (record.komi < 0 ? -0.5 : 0.5));
  montecarlo::mcprocessors = std::max(montecarlo::mcprocessors, o.threads);
  initgame(record.size, komififtieths, o.threads, 100000000);
  montecarlo::mcthreads = o.threads;
  const tools::replayedposition at = tools::replaybefore(record, o.move, o.rules);
  if (at.refused != 0) {
    std::fprintf(stderr, "searchreport: move %d (%s) is refused by the engine\n", at.refused, name(at.refusedpoint).c_str());
    return 1;
  }
  const int played = at.played, colour = at.colour, recordmove = at.recordmove;
  if (o.digest > 0) {
    const int status = playoutdigest(o.digest, o.seed, o.rules, colour, komififtieths);
    montecarlo::mcshutdown();
    return status;
  }
  playlevel = 6;
  buildlevels();
  evaluate::evaluateposition(evaluate::EVALFULL);
  std::printf("%s, position before move %d, %s to move, komi %.1f, %d worker%s, %.1f s\n", o.record.c_str(),
              played + 1, colour == 0 ? "black" : "white", record.komi, o.threads, o.threads == 1 ? "" : "s",
              static_cast<double>(o.timems) / 1000.0);

  enginebusy = 1;
  resultowner = 1;
  montecarlo::seedoverride = o.seed;
  montecarlo::mcrequest q;
  q.level = 6;
  q.colour = colour;
  q.rules = o.rules;
  q.komi = komififtieths;
  q.timems = o.timems;
  q.movesleft = 1;
  q.reportflags = 3;
  q.playoutlimit = o.playouts;
  takeenginetext();
  const auto asked = std::chrono::steady_clock::now();
  const montecarlo::mcresult r = montecarlo::mcgenmove(q);
  const long long whole =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked).count();
  std::printf("%s\n", takeenginetext().c_str());

  // The search labels its popular moves with their win rates.
  const std::vector<std::string> labels = takepointlabels();
  std::printf("popular moves (win rate %% for the side to move):");
  for (int p = 0; p < boardpoints && p < static_cast<int>(labels.size()); ++p)
    if (!labels[p].empty()) std::printf(" %s %s", name(p).c_str(), labels[p].c_str());
  std::printf("\n");
  unsigned long long collections = 0, failures = 0;
  for (int t = 0; t < o.threads; ++t) {
    collections += montecarlo::nodeblocks[t].collections;
    failures += montecarlo::nodeblocks[t].failures;
  }
  std::printf("tree: %llu nodes a processor slot, workers ran out of nodes %llu times (collections) and failed to get "
              "one %llu times\n",
              static_cast<unsigned long long>(montecarlo::poolnodes), collections, failures);
  std::printf("chosen %s winrate %.3f playouts %lld elapsed %lld budget %lld whole %lld; the record played %s\n",
              name(r.point).c_str(), r.winrate, r.playouts, r.elapsed, r.budget, whole, name(recordmove).c_str());
  montecarlo::mcwaitcleanup();
  montecarlo::mcshutdown();
  return r.searched ? 0 : 1;
}
