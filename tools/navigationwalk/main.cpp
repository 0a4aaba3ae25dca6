// navigationwalk: walks game records with a game window's navigation
// commands and checks after every command that the engine's board equals
// the record's board.
//
//   navigationwalk [--seed N] [--sample K] [--steps S] FILE-OR-FOLDER...
//
// Each record (SGF files; folders are searched for *.sgf) is opened in a
// game document whose engine is the real engine board, attached as a game
// window attaches it. Then S commands (default 60) are drawn from a
// generator seeded with N (default 1) and the record's index: Forward 1,
// Forward 10, Back 1, Back 10, Variation, Next Variation, Move Number (a
// random number up to the line's length and a little beyond), Start and
// End, as the menus run them (only while their enable rules allow). After
// each command the engine's stones are compared with the record's board,
// as enginereplay compares them. With --sample K only K records, chosen by
// the seed, are walked. One line per record where the boards disagree;
// the last line counts the records and steps walked. Exit status 0 when
// the boards always agreed, 1 otherwise, 2 for bad arguments.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/messages.h"
#include "platform/safefile.h"
#include "records/enginesink.h"
#include "records/gametree.h"
#include "records/sgf.h"
#include "tools/common/engineplays.h"
#include "tools/common/recordfiles.h"

namespace {

using gamewindow::documentid;

// The engine of one game window: its board follows the record's plays.
class EngineBoardLink : public gamewindow::EngineLink, public records::enginesink {
 public:
  tools::engineplays follower;
  long long refused = 0;

  documentid owner() const override { return owner_; }
  void setupengine(const gamewindow::SetupRequest& request) override {
    board::initgame(request.boardsize, request.komi, 1, 1000);
    follower.clear();
    owner_ = request.document;
  }
  records::enginesink& sink() override { return *this; }
  void getcompmove(const gamewindow::MoveRequest&) override {}
  void releaseengine() override { owner_ = engineservice::nodocument; }
  void stopsearch() override {}
  void forget(documentid) override {}
  void setkomi(documentid, int) override {}
  void getsuggestions(documentid, int, int) override {}
  void territory(documentid, int, int, int) override {}

  void queuemove(records::packedmove move, int rules) override {
    if (follower.playmove(move, rules) != board::MOVEPLAYED) ++refused;
  }
  void queuesetup(records::packedmove entry, int) override { follower.placesetup(entry); }
  void queuetakeback(int rules) override { follower.takeback(rules); }

 private:
  documentid owner_ = engineservice::nodocument;
};

const char* const commandnames[] = {"Forward 1", "Forward 10", "Back 1",     "Back 10", "Variation",
                                    "Next Variation", "Move Number", "Start", "End"};

struct Totals {
  long long records = 0, steps = 0, disagreements = 0, skipped = 0;
};

void walk(const std::filesystem::path& path, unsigned seed, int steps, Totals& totals) {
  std::string text, error;
  if (!platform::readwholefile(path, text, &error)) {
    std::printf("%s: %s\n", path.string().c_str(), error.c_str());
    return;
  }
  auto record = std::make_unique<records::gametree>(19, records::RULESJAPANESE, true, 0);
  std::string messages;
  record->setmessagehandler([&](const std::string& message) { messages += message; });
  if (!records::readsgf(*record, text, 1, path.string())) {
    std::printf("%s: not read: %s\n", path.string().c_str(), messages.c_str());
    return;
  }
  record->toroot();
  record->placesetup();
  if (record->boardsize() < board::MINSIZE || record->boardsize() > board::MAXSIZE) {
    ++totals.skipped;
    return;
  }
  ++totals.records;
  EngineBoardLink engine;
  gamewindow::GameDocument document(&engine);
  document.setpausescale(0);
  document.setrecord(std::move(record));
  document.setcomputercolour(2);
  records::gametree& tree = *document.record();
  tree.setmessagehandler([](const std::string&) {});
  if (!document.attachengine()) {
    std::printf("%s: the engine could not be attached\n", path.string().c_str());
    ++totals.disagreements;
    return;
  }
  std::mt19937 random(seed);
  const int length = std::max(tree.countmoves(), 1);
  for (int step = 0; step < steps; ++step) {
    const int command = static_cast<int>(random() % 9);
    switch (command) {
      case 0: if (document.canforward()) document.onforward1(); break;
      case 1: if (document.canforward()) document.onforward10(); break;
      case 2: if (document.canback()) document.onback1(); break;
      case 3: if (document.canback()) document.onback10(); break;
      case 4: if (document.canvariation()) document.onvariation(); break;
      case 5: if (document.cannextvariation()) document.onnextvariation(); break;
      case 6: document.gotomove(static_cast<unsigned>(random() % static_cast<unsigned>(length + 5))); break;
      case 7: if (document.canback()) document.ongotostart(); break;
      default: if (document.canforward()) document.ongotoend(); break;
    }
    ++totals.steps;
    if (engine.follower.stopped) break;  // a record edit the engine has no move for
    const std::string difference = engine.refused > 0 ? "the engine refused a recorded move"
                                                       : tools::compareboards(tree.board);
    if (!difference.empty()) {
      std::printf("%s: after %s (step %d, node %d) the boards disagree: %s\n", path.string().c_str(),
                  commandnames[command], step + 1, tree.nodenumber(), difference.c_str());
      ++totals.disagreements;
      return;
    }
  }
}

int usage() {
  std::fprintf(stderr, "usage: navigationwalk [--seed N] [--sample K] [--steps S] FILE-OR-FOLDER...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned seed = 1;
  long sample = -1;
  int steps = 60;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--seed" || arg == "--sample" || arg == "--steps") && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || value < 0) return usage();
      if (arg == "--seed") seed = static_cast<unsigned>(value);
      else if (arg == "--sample") sample = value;
      else steps = static_cast<int>(std::min(value, 100000L));
      continue;
    }
    if (arg.rfind("--", 0) == 0) return usage();
    tools::addrecordpath(arg, files);
  }
  if (files.empty()) return usage();
  std::sort(files.begin(), files.end());
  if (sample >= 0 && static_cast<std::size_t>(sample) < files.size()) {
    std::mt19937 pick(seed);
    std::shuffle(files.begin(), files.end(), pick);
    files.resize(static_cast<std::size_t>(sample));
    std::sort(files.begin(), files.end());
  }
  // Message boxes of the document (an illegal recorded move) go to the log.
  gamewindow::setmessagehandler([](const std::string& text) { std::printf("  message: %s\n", text.c_str()); });
  board::inittuvo("", 1000);
  Totals totals;
  for (std::size_t i = 0; i < files.size(); ++i) walk(files[i], seed * 7919u + static_cast<unsigned>(i), steps, totals);
  std::printf("%lld records and %lld steps walked, %lld records where the boards disagree, %lld of other sizes skipped\n",
              totals.records, totals.steps, totals.disagreements, totals.skipped);
  return totals.disagreements == 0 ? 0 : 1;
}
