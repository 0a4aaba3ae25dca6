// candidatecheck: how often the move a player actually chose is among the
// candidate moves the engine's proposers rank highest.
//
//   candidatecheck [--data DATA-FOLDER] [FOLDER]
//
// --data takes the program's data files (patterns.dat and the rest) from
// DATA-FOLDER instead of the shipped data folder, to weigh a pattern file
// before it ships.
// Every SGF file under FOLDER is replayed through the engine's game moves;
// without FOLDER, every 50th game (in name order) of the professional title
// games of the shared test data. At every tenth position (moves 0, 10,
// 20, ... of the record, passes left out) the candidates are generated at
// level 4 for the colour the record plays next, as a move choice would
// (setstrategy, then candidatemoves), and the record's move agrees when it
// is among the ten points with the highest totals. Records of sizes the
// engine does not play, or whose replay stops early, are left out with a
// line.
//
// The lines before the last sort the misses: whether the record's point had
// any reason at all, whether it touched a stone, and the stage of the game;
// then how often the record's move was the highest candidate of all
// ("ranked first N of M").
// The last line is "agree N of M". Exit status 0, or 2 for bad arguments.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/knowledge.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/movechoice.h"
#include "engine/movechoice/strategy.h"
#include "platform/safefile.h"
#include "records/enginesink.h"
#include "records/gametree.h"
#include "records/sgf.h"
#include "tools/common/engineplays.h"

namespace {

constexpr int LEVEL = 4;
constexpr int TOP = 10;
constexpr int EVERY = 10;

struct Totals {
  int positions = 0, agree = 0, first = 0, skipped = 0;  // first: the record's move ranked first
  int noreason = 0, ranked = 0;   // misses: the point had no reason / had some
  int contact = 0, away = 0;      // misses: touching a stone / not
  int stage[3] = {0, 0, 0};       // misses by move number: below 50, below 150, later
};

// The points with reasons, highest layer-0 total first (then by point).
std::vector<int> topcandidates() {
  std::vector<std::pair<int, int>> ranked;
  for (int p = 0; p < board::boardpoints; ++p)
    if (movechoice::reasonheads[p] != board::ENDLIST && board::pointgroup[p] == board::NOGROUP)
      ranked.push_back({-movechoice::reasontotals[0][p], p});
  std::sort(ranked.begin(), ranked.end());
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(ranked.size()) && i < TOP; ++i) out.push_back(ranked[i].second);
  return out;
}

// Keeps the engine board in step with the record and weighs the record's
// move at every tenth position before playing it.
class Checker : public records::enginesink {
 public:
  tools::engineplays engine;
  long long refused = 0;
  int handicap = 0;
  int moves = 0;  // record moves seen, passes included
  Totals* totals = nullptr;

  void queuemove(records::packedmove move, int rules) override {
    if (refused == 0 && !engine.stopped && !move.ispass() && moves % EVERY == 0) weigh(move, rules);
    ++moves;
    if (engine.playmove(move, rules) != board::MOVEPLAYED) ++refused;
  }
  void queuesetup(records::packedmove entry, int) override { engine.placesetup(entry); }
  void queuetakeback(int rules) override { engine.takeback(rules); }

 private:
  void weigh(records::packedmove move, int rules) {
    const int colour = move.colour();
    const int point = board::pointat(move.x(), move.y());
    if (colour > 1 || point == board::NOSQUARE) return;
    board::playlevel = LEVEL;
    const int score = movechoice::setstrategy(colour, handicap, rules, board::komi);
    movechoice::candidatemoves(score, colour, handicap, rules, 0);
    const std::vector<int> top = topcandidates();
    ++totals->positions;
    if (!top.empty() && top.front() == point) ++totals->first;
    if (std::find(top.begin(), top.end(), point) != top.end()) {
      ++totals->agree;
      return;
    }
    if (movechoice::reasonheads[point] == board::ENDLIST) ++totals->noreason;
    else ++totals->ranked;
    if (board::colornbrs[point * 2] + board::colornbrs[point * 2 + 1] > 0) ++totals->contact;
    else ++totals->away;
    ++totals->stage[board::movecount < 50 ? 0 : board::movecount < 150 ? 1 : 2];
  }
};

void check(const std::filesystem::path& path, Totals& totals) {
  std::string text, error;
  if (!platform::readwholefile(path, text, &error)) return;
  records::gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.setmessagehandler([](const std::string&) {});
  if (!records::readsgf(tree, text, 1, path.string())) return;
  const std::string name = path.string();
  if (tree.boardsize() < board::MINSIZE || tree.boardsize() > board::MAXSIZE) {
    std::printf("%s: size %d is outside the engine's 7..19, left out\n", name.c_str(), tree.boardsize());
    ++totals.skipped;
    return;
  }
  board::initgame(tree.boardsize(), tree.komi, 1, 1000);
  Checker checker;
  checker.totals = &totals;
  checker.handicap = tree.handicap;
  tree.toroot();
  tree.placesetup();
  tree.setenginesink(&checker);
  tree.resendline();
  while (checker.refused == 0 && !checker.engine.stopped && !tree.atend())
    if (!tree.stepforward(true, false)) break;
  tree.setenginesink(nullptr);
  if (checker.refused != 0 || checker.engine.stopped) {
    std::printf("%s: the replay stopped at move %d, left out of the rest\n", name.c_str(), checker.moves);
    ++totals.skipped;
  }
}

std::vector<std::filesystem::path> sgffiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code code;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, code)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (entry.is_regular_file() && ext == ".sgf") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = BROVAN_SHARED_DATA_DIR "/games/titles";
  std::string data = BROVAN_DATA_DIR "/";
  bool given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--data" && i + 1 < argc && argv[i + 1][0] != '\0') {
      data = std::string(argv[++i]) + "/";
      continue;
    }
    if (given || argument.empty() || argument[0] == '-') {
      std::fprintf(stderr, "usage: candidatecheck [--data DATA-FOLDER] [FOLDER]\n");
      return 2;
    }
    folder = argument;
    given = true;
  }
  std::error_code code;
  if (!std::filesystem::is_directory(folder, code)) {
    std::fprintf(stderr, "candidatecheck: %s is not a folder\n", folder.string().c_str());
    return 2;
  }
  std::vector<std::filesystem::path> files = sgffiles(folder);
  if (!given) {
    std::vector<std::filesystem::path> sample;
    for (std::size_t i = 0; i < files.size(); i += 50) sample.push_back(files[i]);
    files.swap(sample);
  }
  if (!std::filesystem::is_regular_file(data + "patterns.dat", code)) {
    std::fprintf(stderr, "candidatecheck: %spatterns.dat is not there\n", data.c_str());
    return 2;
  }
  knowledge::setprogramfolder(data);
  board::inittuvo("", 1000);
  Totals totals;
  for (const auto& file : files) check(file, totals);
  const int missed = totals.positions - totals.agree;
  std::printf("%d records left out; %d misses: %d without any reason, %d ranked below the ten\n", totals.skipped, missed,
              totals.noreason, totals.ranked);
  std::printf("misses touching a stone %d, away from stones %d; before move 50 %d, moves 50-149 %d, later %d\n",
              totals.contact, totals.away, totals.stage[0], totals.stage[1], totals.stage[2]);
  std::printf("ranked first %d of %d\n", totals.first, totals.positions);
  std::printf("agree %d of %d\n", totals.agree, totals.positions);
  return 0;
}
