// candidatecheck: how often the move a player actually chose is among the
// candidate moves the engine's proposers rank highest.
//
//   candidatecheck [--data DATA-FOLDER] [--show] [FOLDER]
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
// With --show every miss gets a line first: the record, the move number,
// the record's point, its rank among the candidates and its total against
// the tenth best, and its reasons (kind name and total); a table then sums
// the misses by the record point's largest reason kind.
// The last line is "agree N of M". Exit status 0, or 2 for bad arguments.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/knowledge.h"
#include "engine/knowledge/patternmatch.h"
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
  bool show = false;
  std::map<std::string, int> missbykind;  // --show: misses by the point's largest reason kind
  std::map<std::string, int> topbykind;   // --show: the ten best of a miss by their largest reason kind
  int near = 0;                   // --show: misses ranked 11..20
  int mostmatches = 0, fullpool = 0;  // --show: live match records at most; positions with none free
};

// The point's reasons as "name total" pieces, largest total first, and the
// name of the kind with the largest total ("none" without reasons).
std::string reasonsat(int point, std::string& largest) {
  std::vector<std::pair<int, std::string>> pieces;
  for (uint16_t n = movechoice::reasonheads[point]; n != board::ENDLIST; n = board::listnext[n]) {
    const movechoice::reasonrecord& r = movechoice::reasonrecords[board::listvalue[n]];
    const auto* kind = movechoice::kindrow(r.kind);
    std::string name = kind != nullptr ? kind->name : "?";
    if (r.pattern != 0 || r.kind == movechoice::PATTERNCAPTURE) {
      name += '#';
      name += std::to_string(r.pattern);
    }
    name += ' ';
    name += std::to_string(r.total);
    pieces.push_back({-r.total, name});
  }
  std::sort(pieces.begin(), pieces.end());
  largest = "none";
  std::string out;
  for (const auto& [total, text] : pieces) {
    if (largest == "none") largest = text.substr(0, text.find_first_of("# "));
    out += (out.empty() ? "" : ", ") + text;
  }
  return out;
}

// The points with reasons, highest layer-0 total first (then by point).
// Without a limit, every such point.
std::vector<int> topcandidates(int limit = TOP) {
  std::vector<std::pair<int, int>> ranked;
  for (int p = 0; p < board::boardpoints; ++p)
    if (movechoice::reasonheads[p] != board::ENDLIST && board::pointgroup[p] == board::NOGROUP)
      ranked.push_back({-movechoice::reasontotals[0][p], p});
  std::sort(ranked.begin(), ranked.end());
  std::vector<int> out;
  for (int i = 0; i < static_cast<int>(ranked.size()) && (limit < 0 || i < limit); ++i) out.push_back(ranked[i].second);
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
  std::string name;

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
    if (totals->show) {
      int live = 0;
      for (int p = 0; p < board::boardpoints; ++p) live += board::listlength(knowledge::matchlists[p]);
      totals->mostmatches = std::max(totals->mostmatches, live);
      if (live >= knowledge::MATCHRECORDS - 1) ++totals->fullpool;
    }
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
    if (totals->show) {
      const std::vector<int> all = topcandidates(-1);
      const auto at = std::find(all.begin(), all.end(), point);
      const int rank = at == all.end() ? 0 : static_cast<int>(at - all.begin()) + 1;
      if (rank > TOP && rank <= 2 * TOP) ++totals->near;
      std::string largest;
      const std::string reasons = reasonsat(point, largest);
      std::string pointtext = movechoice::pointname(point);
      pointtext.erase(pointtext.find_last_not_of(' ') + 1);
      ++totals->missbykind[largest];
      for (int q : top) {
        std::string kind;
        reasonsat(q, kind);
        ++totals->topbykind[kind];
      }
      std::printf("miss %s move %d %s: rank %d of %zu, total %d, tenth %d; %s\n", name.c_str(), board::movecount,
                  pointtext.c_str(), rank, all.size(), movechoice::reasontotals[0][point],
                  top.empty() ? 0 : movechoice::reasontotals[0][top.back()], reasons.c_str());
    }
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
  checker.name = path.filename().string();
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
  bool given = false, show = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--data" && i + 1 < argc && argv[i + 1][0] != '\0') {
      data = std::string(argv[++i]) + "/";
      continue;
    }
    if (argument == "--show") {
      show = true;
      continue;
    }
    if (given || argument.empty() || argument[0] == '-') {
      std::fprintf(stderr, "usage: candidatecheck [--data DATA-FOLDER] [--show] [FOLDER]\n");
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
  totals.show = show;
  for (const auto& file : files) check(file, totals);
  if (show) {
    std::vector<std::pair<int, std::string>> kinds;
    for (const auto& [kind, count] : totals.missbykind) kinds.push_back({-count, kind});
    std::sort(kinds.begin(), kinds.end());
    std::printf("misses by the point's largest reason:");
    for (const auto& [count, kind] : kinds) std::printf(" %s %d;", kind.c_str(), -count);
    kinds.clear();
    for (const auto& [kind, count] : totals.topbykind) kinds.push_back({-count, kind});
    std::sort(kinds.begin(), kinds.end());
    std::printf("\nthe ten best of the misses by their largest reason:");
    for (const auto& [count, kind] : kinds) std::printf(" %s %d;", kind.c_str(), -count);
    std::printf("\nmisses ranked 11 to 20: %d\n", totals.near);
    std::printf("live pattern matches at most %d; positions with every match record in use %d\n", totals.mostmatches,
                totals.fullpool);
  }
  const int missed = totals.positions - totals.agree;
  std::printf("%d records left out; %d misses: %d without any reason, %d ranked below the ten\n", totals.skipped, missed,
              totals.noreason, totals.ranked);
  std::printf("misses touching a stone %d, away from stones %d; before move 50 %d, moves 50-149 %d, later %d\n",
              totals.contact, totals.away, totals.stage[0], totals.stage[1], totals.stage[2]);
  std::printf("ranked first %d of %d\n", totals.first, totals.positions);
  std::printf("agree %d of %d\n", totals.agree, totals.positions);
  return 0;
}
