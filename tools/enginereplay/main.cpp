// enginereplay: replays the main line of game records through the engine's
// game moves and checks the engine board against each record's own board.
//
//   enginereplay [--patterns PATTERNS.DAT] [--links] [--codes] [--every K [--from J]] FILE-OR-FOLDER...
//
// For every record (SGF files; folders are searched for *.sgf; records of
// sizes the engine does not play are skipped with a line) the engine
// starts a game of the record's size and komi and follows the record's main
// line as the engine service would (setup entries placed, moves played with
// gamemove under the record's rules, the ko already judged by the record;
// gamemove runs the evaluation pass of the position before each move).
// After each move the engine's stones are compared with the record's board.
// Then every play is taken back, one evaluation pass runs, and every engine
// table (links, rays and edge codes included) is compared with its state
// after the new game. One line per record where the boards disagree
// or a take back is not exact; the last line sums up. Exit status 0 when
// nothing was refused and every take back was exact, 1 otherwise, 2 for
// bad arguments. With --links the link and ray records are also checked
// against their definition after every move and every take back
// (board::checklinks); the first fault of a record gets a line and the
// records with faults are counted. With --every K only every K-th record
// found (in name order: the first, the K+1-th, ...) is replayed; --from J
// starts at the J+1-th instead (so --every 20 --from 0 and --from 10 share
// out the records of --every 10). With
// --codes an evaluation pass runs after every game move and its armies are
// counted by their status code (the code of the army's first group); a
// line before the last gives the counts by code and how many armies ended
// a pass at code 23.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/knowledge.h"
#include "engine/knowledge/patternmatch.h"
#include "platform/safefile.h"
#include "records/enginesink.h"
#include "records/gametree.h"
#include "records/sgf.h"
#include "tools/common/engineplays.h"
#include "tools/common/recordfiles.h"

namespace {

bool checkinglinks = false;
bool countingcodes = false;
long long passes = 0;
long long armiesbycode[board::STATUSCODES] = {};

// Runs the pass of the position after a game move (the next game move
// would run it first) and counts its armies by their code.
void countcodes() {
  if (!countingcodes) return;
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  ++passes;
  std::vector<bool> seen(evaluate::ARMIES, false);
  for (int g = 0; g < board::groupcount; ++g) {
    if (!board::groupinuse[g]) continue;
    const int a = board::grouparmy[g];
    if (a >= board::NOARMY || seen[a]) continue;
    seen[a] = true;
    const int code = board::groupstatus[g] & board::STATUSMASK;
    if (code < board::STATUSCODES) ++armiesbycode[code];
  }
}

void printcodes() {
  long long armies = 0;
  std::string bycode;
  for (int code = 0; code < board::STATUSCODES; ++code) {
    armies += armiesbycode[code];
    if (armiesbycode[code] > 0) bycode += " " + std::to_string(code) + ":" + std::to_string(armiesbycode[code]);
  }
  std::printf("armies by code after %lld passes:%s\n", passes, bycode.c_str());
  std::printf("%lld of %lld armies ended a pass at code 23\n", armiesbycode[23], armies);
}

std::string linkfault;  // the first link fault of the current record

void checklinksnow(const char* when) {
  if (!checkinglinks || !linkfault.empty()) return;
  const std::string faults = board::checklinks();
  if (!faults.empty()) linkfault = std::string(when) + " " + std::to_string(board::movecount) + ": " + faults;
}

// Keeps the engine board in step with a record's board.
class EngineFollower : public records::enginesink {
 public:
  tools::engineplays engine;
  long long offered = 0, accepted = 0, refused = 0;
  int lastresult = 0;
  // A setup entry that empties a point (a record edit, such as removing
  // dead stones at the end) has no game move: the replay stops there
  // (engine.stopped).

  void queuemove(records::packedmove move, int rules) override {
    ++offered;
    lastresult = engine.playmove(move, rules);
    if (lastresult == board::MOVEPLAYED) {
      ++accepted;
      countcodes();
      checklinksnow("after move");
    } else {
      ++refused;
    }
  }
  void queuesetup(records::packedmove entry, int) override { engine.placesetup(entry); }
  void queuetakeback(int rules) override {
    if (engine.takeback(rules)) checklinksnow("after the take back to move");
  }
};

struct Totals {
  long long records = 0, moves = 0, accepted = 0, refused = 0, inexact = 0, linkfaults = 0;
};

void replay(const std::filesystem::path& path, Totals& totals) {
  std::string text, error;
  if (!platform::readwholefile(path, text, &error)) {
    std::printf("%s: %s\n", path.string().c_str(), error.c_str());
    return;
  }
  records::gametree tree(19, records::RULESJAPANESE, true, 0);
  std::string messages;
  tree.setmessagehandler([&](const std::string& message) { messages += message; });
  if (!records::readsgf(tree, text, 1, path.string())) {
    std::printf("%s: not read: %s\n", path.string().c_str(), messages.c_str());
    return;
  }
  if (tree.boardsize() < board::MINSIZE || tree.boardsize() > board::MAXSIZE) {
    std::printf("%s: size %d is outside the engine's 7..19, skipped\n", path.string().c_str(), tree.boardsize());
    return;
  }
  ++totals.records;
  linkfault.clear();
  board::initgame(tree.boardsize(), tree.komi, 1, 1000);
  const board::TableSnapshot start = board::takesnapshot();
  EngineFollower follower;
  tree.toroot();
  tree.placesetup();
  tree.setenginesink(&follower);
  tree.resendline();
  std::string disagreement = tools::compareboards(tree.board);
  long long steps = 0;
  while (disagreement.empty() && follower.refused == 0 && !follower.engine.stopped && !tree.atend()) {
    if (!tree.stepforward(true, false)) break;
    ++steps;
    if (!follower.engine.stopped) disagreement = tools::compareboards(tree.board);
  }
  totals.moves += follower.offered;
  totals.accepted += follower.accepted;
  totals.refused += follower.refused;
  if (follower.refused > 0)
    std::printf("%s: move %lld refused with %d where the record accepts it\n", path.string().c_str(), follower.offered, follower.lastresult);
  else if (!disagreement.empty())
    std::printf("%s: after node %lld of the main line the boards disagree: %s\n", path.string().c_str(), steps, disagreement.c_str());
  tree.setenginesink(nullptr);
  while (!follower.engine.plays.empty()) follower.queuetakeback(tree.rules);
  // The edge codes and link judgements are the evaluation's: one pass
  // brings them back to those of the empty board.
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  if (!linkfault.empty()) {
    ++totals.linkfaults;
    std::printf("%s: links differ from their definition %s", path.string().c_str(), linkfault.c_str());
  }
  const std::string differences = board::comparesnapshots(start, board::takesnapshot());
  if (!differences.empty()) {
    ++totals.inexact;
    std::printf("%s: take-back not exact: %s", path.string().c_str(), differences.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  std::string patternfile;
  long every = 1, from = 0;
  int given = 0;
  for (int i = 1; i < argc; ++i) {
    // --patterns FILE: match a compiled pattern database through every move.
    if (std::string(argv[i]) == "--patterns" && i + 1 < argc) {
      patternfile = argv[++i];
      continue;
    }
    if (std::string(argv[i]) == "--links") {
      checkinglinks = true;
      continue;
    }
    if (std::string(argv[i]) == "--codes") {
      countingcodes = true;
      continue;
    }
    if (std::string(argv[i]) == "--every" && i + 1 < argc) {
      every = std::atol(argv[++i]);
      if (every < 1) {
        std::fprintf(stderr, "enginereplay: --every needs a number of 1 or more\n");
        return 2;
      }
      continue;
    }
    if (std::string(argv[i]) == "--from" && i + 1 < argc) {
      from = std::atol(argv[++i]);
      if (from < 0) {
        std::fprintf(stderr, "enginereplay: --from needs a number of 0 or more\n");
        return 2;
      }
      continue;
    }
    ++given;
    tools::addrecordpath(argv[i], files);
  }
  if (given == 0) {
    std::fprintf(stderr,
                 "usage: enginereplay [--patterns PATTERNS.DAT] [--links] [--codes] [--every K [--from J]] "
                 "FILE-OR-FOLDER...\n");
    return 2;
  }
  std::sort(files.begin(), files.end());
  if (every > 1 || from > 0) {
    std::vector<std::filesystem::path> kept;
    for (size_t i = static_cast<size_t>(from); i < files.size(); i += static_cast<size_t>(every)) kept.push_back(files[i]);
    files.swap(kept);
  }
  // The program's own data folder, so the joseki corners follow the
  // shipped library and their take-backs are checked too.
  knowledge::setprogramfolder(BROVAN_DATA_DIR "/");
  board::inittuvo("", 1000);
  if (!patternfile.empty()) {
    std::string message;
    if (!knowledge::loadpatternfile(patternfile, message)) {
      std::fprintf(stderr, "%s", message.c_str());
      return 2;
    }
  }
  Totals totals;
  for (const auto& file : files) replay(file, totals);
  if (checkinglinks) std::printf("%lld records with link faults\n", totals.linkfaults);
  if (countingcodes) printcodes();
  std::printf("%lld records: %lld moves, %lld accepted, %lld refused where the record's board accepts, %lld take-backs not exact\n",
              totals.records, totals.moves, totals.accepted, totals.refused, totals.inexact);
  return totals.refused == 0 && totals.inexact == 0 && totals.linkfaults == 0 ? 0 : 1;
}
