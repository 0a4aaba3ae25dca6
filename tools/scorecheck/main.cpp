// scorecheck: counts the final positions of finished game records with the
// engine's count and compares the winner with each record's result.
//
//   scorecheck [--show] [--estimate] [--gnugo PROGRAM] [FOLDER]
//
// Every SGF file under FOLDER (default: the shared test records) whose
// result is a margin ("B+3.5", "W+12") is replayed through the engine's game
// moves (setup stones placed, moves played under the record's rules), then
// the final position is counted as a Score request counts it: countscore
// with the record's rules and handicap, no corrections, and the record's
// komi. Our margin is the count plus a half point when the komi has one;
// records of sizes the engine does not play, or whose replay stops early,
// are left out with a line.
//
// One line per record whose winner differs: the record, its size, rules
// and move count, the record's margin and ours (white's lead, positive for
// white), and how many stones the count took as dead. With --show the
// counted board follows each such line: X and O stones, x and o for stones
// counted dead, + and - for black's and white's points, . for neither.
// Then come the winner's agreement over the records whose margin is above
// 10 points ("margins above 10: agree N of M"), the mean difference
// between our margin and the record's, and last "agree N of M" for the
// winner.
//
// With --estimate our margin is the evaluation's own estimate after a full
// pass instead of the count: territory plus the stones valued by their
// status plus komi (stones of a negative status value shown as dead, points
// of positive territory as white's).
//
// With --gnugo the yardstick is GNU Go instead of the record's result: only
// records whose main line ends with two passes are counted, and each is
// compared with the program's "final_score" after "loadsgf" of the file
// (PROGRAM is its path, run as "PROGRAM --mode gtp"). The line before the
// last then also says how many counts are within one point of the
// program's.
// Exit status 0, or 2 for bad arguments.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/knowledge.h"
#include "engine/movechoice/score.h"
#include "platform/process.h"
#include "platform/safefile.h"
#include "records/enginesink.h"
#include "records/gametree.h"
#include "records/sgf.h"
#include "tools/common/engineplays.h"

namespace {

bool showing = false;
bool estimating = false;  // the evaluation's own estimate instead of the count
std::string gnugoprogram;  // empty: the records' results are the yardstick


// Keeps the engine board in step with the record's board.
class EngineFollower : public records::enginesink {
 public:
  tools::engineplays engine;
  long long refused = 0;

  void queuemove(records::packedmove move, int rules) override {
    if (engine.playmove(move, rules) != board::MOVEPLAYED) ++refused;
  }
  void queuesetup(records::packedmove entry, int) override { engine.placesetup(entry); }
  void queuetakeback(int rules) override { engine.takeback(rules); }
};

// White's lead in points from a result "W+12.5" or "B+3"; false when the
// result is no margin.
bool recordmargin(std::string result, double& lead) {
  if (result.size() < 3 || result[1] != '+') return false;
  const char winner = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  if (winner != 'B' && winner != 'W') return false;
  const std::string number = result.substr(2);
  if (number.empty() || !(std::isdigit(static_cast<unsigned char>(number[0])) || number[0] == '.')) return false;
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (end == number.c_str()) return false;
  lead = winner == 'W' ? value : -value;
  return true;
}

// GNU Go's final score of the record's main line as White's lead; false
// when the program did not answer with a margin (or "0" for a tie).
bool gnugolead(const std::filesystem::path& file, double& lead) {
  platform::childprocess program;
  std::string error;
  if (!program.start({gnugoprogram, "--mode", "gtp"}, std::filesystem::temp_directory_path(), &error)) return false;
  const auto deadline = platform::childprocess::clock::now() + std::chrono::seconds(120);
  std::string last;
  for (const std::string command : {"loadsgf " + file.string(), std::string("final_score"), std::string("quit")}) {
    if (!program.write(command + "\n", deadline)) break;
    std::string reply, line;
    char c;
    while (program.readbyte(c, deadline) == platform::childprocess::readstatus::byte) {
      if (c == '\n') {
        if (line.empty() && !reply.empty()) break;
        reply += line;
        line.clear();
      } else if (c != '\r') {
        line += c;
      }
    }
    if (command == "final_score") last = reply;
  }
  program.stop();
  if (last.rfind("= ", 0) != 0) return false;
  const std::string score = last.substr(2);
  if (score == "0") {
    lead = 0;
    return true;
  }
  return recordmargin(score, lead);
}

int sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

struct Totals {
  int records = 0;     // with a margin, counted
  int agree = 0;
  int withinone = 0;
  int wide = 0;        // counted records whose yardstick margin is above 10 points
  int wideagree = 0;
  int skipped = 0;
  double difference = 0;   // sum of |ours - record's|
  double signeddiff = 0;   // sum of ours - record's
};

const char* rulesname(int rules) {
  static const char* const names[] = {"Japanese", "American", "Chinese", "GOE", "CGOS"};
  return rules >= 0 && rules < 5 ? names[rules] : "?";
}

void showboard(const int32_t* owners, const int32_t* dead) {
  const int size = board::boardsize;
  for (int y = 0; y < size; ++y) {
    std::string row;
    for (int x = 0; x < size; ++x) {
      const int p = y * size + x;
      const int g = board::pointgroup[p];
      char c = '.';
      if (g != board::NOGROUP) {
        const bool black = board::groupcolor[g] == 0;
        c = dead[p] ? (black ? 'x' : 'o') : (black ? 'X' : 'O');
      } else if (owners[p] == movechoice::OWNERBLACK) {
        c = '+';
      } else if (owners[p] == movechoice::OWNERWHITE) {
        c = '-';
      }
      row += c;
      if (x + 1 < size) row += ' ';
    }
    std::printf("  %s\n", row.c_str());
  }
}

void count(const std::filesystem::path& path, Totals& totals) {
  std::string text, error;
  if (!platform::readwholefile(path, text, &error)) return;
  records::gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.setmessagehandler([](const std::string&) {});
  if (!records::readsgf(tree, text, 1, path.string())) return;
  double recordlead = 0;
  if (gnugoprogram.empty() && !recordmargin(tree.getproperty("result"), recordlead)) return;
  const std::string name = path.string();
  if (tree.boardsize() < board::MINSIZE || tree.boardsize() > board::MAXSIZE) {
    std::printf("%s: size %d is outside the engine's 7..19, left out\n", name.c_str(), tree.boardsize());
    ++totals.skipped;
    return;
  }
  board::initgame(tree.boardsize(), tree.komi, 1, 1000);
  EngineFollower follower;
  tree.toroot();
  tree.placesetup();
  tree.setenginesink(&follower);
  tree.resendline();
  long long steps = 0;
  bool lastpass = false, twopasses = false;
  while (follower.refused == 0 && !follower.engine.stopped && !tree.atend()) {
    if (!tree.stepforward(true, false)) break;
    ++steps;
    const bool pass = tree.currentmove().ispass();
    twopasses = pass && lastpass;
    lastpass = pass;
  }
  tree.setenginesink(nullptr);
  if (follower.refused != 0 || follower.engine.stopped) {
    std::printf("%s: the replay stopped at node %lld, left out\n", name.c_str(), steps);
    ++totals.skipped;
    return;
  }
  if (!gnugoprogram.empty()) {
    // Only finished games: the main line ends with two passes.
    if (!twopasses || !tree.atend()) return;
    if (!gnugolead(path, recordlead)) {
      std::printf("%s: no final score from GNU Go, left out\n", name.c_str());
      ++totals.skipped;
      return;
    }
  }
  int32_t owners[movechoice::COUNTPOINTS] = {}, dead[movechoice::COUNTPOINTS] = {};
  double ours = 0;
  if (estimating) {
    // Territory, stones valued by their status and komi, all in fiftieths
    // of a point.
    evaluate::evaluateposition(evaluate::EVALFULL);
    ours = (evaluate::territorytotal + board::stonevaluetotal + tree.komi) / 50.0;
    for (int p = 0; p < board::boardpoints; ++p) {
      const int g = board::pointgroup[p];
      if (g != board::NOGROUP) {
        owners[p] = movechoice::OWNERSTONE;
        dead[p] = board::groupvalue[g] < 0 ? 1 : 0;
      } else {
        owners[p] = evaluate::pointterritory[p] > 0   ? movechoice::OWNERWHITE
                    : evaluate::pointterritory[p] < 0 ? movechoice::OWNERBLACK
                                                      : movechoice::OWNERNEITHER;
      }
    }
  } else {
    const int counted = movechoice::countscore(tree.rules, tree.handicap, movechoice::COUNTRESET, owners, dead);
    ours = counted + (tree.komi % 50 != 0 ? 0.5 : 0.0);
  }
  ++totals.records;
  totals.difference += std::fabs(ours - recordlead);
  totals.signeddiff += ours - recordlead;
  if (std::fabs(ours - recordlead) <= 1.0) ++totals.withinone;
  const bool wide = std::fabs(recordlead) > 10.0;
  totals.wide += wide ? 1 : 0;
  if (sign(ours) == sign(recordlead)) {
    ++totals.agree;
    totals.wideagree += wide ? 1 : 0;
    return;
  }
  int deadstones = 0;
  for (int p = 0; p < board::boardpoints; ++p) deadstones += dead[p];
  std::printf("%s: %dx%d %s, %d moves, record %+.1f, ours %+.1f, %d stones dead\n", name.c_str(), tree.boardsize(),
              tree.boardsize(), rulesname(tree.rules), board::movecount, recordlead, ours, deadstones);
  if (showing) showboard(owners, dead);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = BROVAN_SHARED_DATA_DIR "/sgf";
  int given = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--show") {
      showing = true;
    } else if (argument == "--estimate") {
      estimating = true;
    } else if (argument == "--gnugo" && i + 1 < argc) {
      gnugoprogram = argv[++i];
    } else if (!argument.empty() && argument[0] == '-') {
      std::fprintf(stderr, "usage: scorecheck [--show] [--estimate] [--gnugo PROGRAM] [FOLDER]\n");
      return 2;
    } else if (given++ == 0) {
      folder = argument;
    } else {
      std::fprintf(stderr, "usage: scorecheck [--show] [--estimate] [--gnugo PROGRAM] [FOLDER]\n");
      return 2;
    }
  }
  std::error_code code;
  if (!std::filesystem::is_directory(folder, code)) {
    std::fprintf(stderr, "scorecheck: %s is not a folder\n", folder.string().c_str());
    return 2;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, code)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (entry.is_regular_file() && ext == ".sgf") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  knowledge::setprogramfolder(BROVAN_DATA_DIR "/");
  board::inittuvo("", 1000);
  Totals totals;
  for (const auto& file : files) count(file, totals);
  const int m = totals.records;
  std::printf("margins above 10: agree %d of %d\n", totals.wideagree, totals.wide);
  std::printf("%d records left out; mean margin difference %.2f points (ours minus the record's %+.2f)\n",
              totals.skipped, m > 0 ? totals.difference / m : 0.0, m > 0 ? totals.signeddiff / m : 0.0);
  if (!gnugoprogram.empty()) std::printf("within one point %d of %d\n", totals.withinone, m);
  std::printf("agree %d of %d\n", totals.agree, m);
  return 0;
}
