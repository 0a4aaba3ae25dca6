#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engineservice/gtpengine.h"
#include "platform/process.h"
#include "platform/safefile.h"
#include "records/gametree.h"
#include "records/sgf.h"
#include "scratchfolder.h"
#include "tools/enginematch/match.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const std::string gnugo = "/usr/games/gnugo --mode gtp --level 1";

struct run {
  int status = -1;
  std::vector<std::string> lines;
  std::string last() const { return lines.empty() ? std::string() : lines.back(); }
};

// Runs the match program and gathers its standard output.
run runmatch(const fs::path& folder, std::vector<std::string> arguments, std::chrono::seconds limit = 300s) {
  arguments.insert(arguments.begin(), std::string(BROVAN_BINARY_DIR) + "/tools/enginematch/enginematch");
  platform::childprocess child;
  run result;
  std::string error;
  EXPECT_TRUE(child.start(arguments, folder, &error, 0)) << error;
  auto deadline = platform::childprocess::clock::now() + limit;
  std::string line;
  char c;
  while (child.readbyte(c, deadline) == platform::childprocess::readstatus::byte) {
    if (c == '\n') {
      result.lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  int status = child.stop(1000ms);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}


class EngineMatch : public ::testing::Test {
 protected:
  scratchfolder scratch{"enginematch"};
  const fs::path& folder = scratch.path();
};

// The record a match wrote: our reader takes it at the size asked, every
// move is legal on the record's board, and GNU Go loads it too. Sets the
// moves replayed and the passes that end the record.
void checkrecord(const fs::path& sgf, int size, int& replayed, int& passes) {
  std::string text;
  ASSERT_TRUE(platform::readwholefile(sgf, text));
  records::gametree tree(19, 0, true, 0);
  ASSERT_TRUE(records::readsgf(tree, text, 1, sgf.string()));
  EXPECT_EQ(tree.boardsize(), size);
  EXPECT_EQ(tree.getproperty("KM"), "6.5");
  replayed = passes = 0;
  while (!tree.atend()) {
    ASSERT_TRUE(tree.stepforward(false, false)) << "move " << replayed + 1 << " is not legal";
    passes = tree.currentmove().ispass() ? passes + 1 : 0;
    ++replayed;
  }

  engineservice::gtpengine reader;
  std::string error, response;
  ASSERT_TRUE(reader.start({gnugo, sgf.parent_path().string()}, error)) << error;
  EXPECT_EQ(reader.request("loadsgf " + sgf.string(), response, error, 30s), engineservice::gtpengine::outcome::accepted)
      << response << error;
}

// A whole game, GNU Go against GNU Go, checked from the written record.
void playwholegame(const fs::path& folder, int size, const std::string& black = gnugo,
                   const std::string& white = gnugo, const std::string& time = "2") {
  fs::path sgf = folder / "game.sgf";
  run played = runmatch(folder, {"--black", black, "--white", white, "--size", std::to_string(size), "--komi", "6.5",
                              "--time", time, "--sgf", sgf.string()},
                             std::chrono::seconds(480));
  // "result: W+12.5 (123 moves)", "result: B+R (80 moves)" or "result: Draw (...)".
  std::string last = played.last();
  std::size_t open = last.find(" (");
  ASSERT_EQ(last.rfind("result: ", 0), 0u) << last;
  ASSERT_NE(open, std::string::npos) << last;
  std::string outcome = last.substr(8, open - 8);
  bool scored = outcome.size() > 2 && (outcome[0] == 'B' || outcome[0] == 'W') && outcome[1] == '+' &&
                outcome.find_first_not_of("0123456789.", 2) == std::string::npos;
  bool resigned = outcome == "B+R" || outcome == "W+R";
  ASSERT_TRUE(scored || resigned || outcome == "Draw") << last;
  ASSERT_EQ(last.substr(last.size() - 7), " moves)") << last;
  int moves = std::stoi(last.substr(open + 2));
  EXPECT_EQ(played.status, 0);
  EXPECT_GT(moves, 10);

  int replayed = 0, passes = 0;
  checkrecord(sgf, size, replayed, passes);
  EXPECT_EQ(replayed, moves);
  if (!resigned) {
    EXPECT_EQ(passes, 2);
  }
  std::string text;
  ASSERT_TRUE(platform::readwholefile(sgf, text));
  records::gametree tree(19, 0, true, 0);
  ASSERT_TRUE(records::readsgf(tree, text, 1, sgf.string()));
  EXPECT_EQ(tree.getproperty("RE"), outcome == "Draw" ? "0" : outcome);
}

TEST_F(EngineMatch, GnuGoAgainstGnuGoOn9x9) { playwholegame(folder, 9); }

// 19x19 through the opening: the points past the ninth line and column on
// both links and in the record. The whole-game checks run on 9x9 above;
// a whole 19x19 game took minutes and added nothing to them.
TEST_F(EngineMatch, GnuGoAgainstGnuGoOn19x19) {
  fs::path sgf = folder / "game.sgf";
  run played = runmatch(folder, {"--black", gnugo, "--white", gnugo, "--size", "19", "--komi", "6.5", "--time", "2",
                                 "--max-moves", "40", "--sgf", sgf.string()},
                        360s);  // a wait for the game: on a loaded two-core machine 40 moves took over 120 s
  EXPECT_EQ(played.last(), "result: unfinished: move limit 40 reached (40 moves)");
  EXPECT_EQ(played.status, 1);
  int replayed = 0, passes = 0;
  checkrecord(sgf, 19, replayed, passes);
  EXPECT_EQ(replayed, 40);
  EXPECT_EQ(passes, 0);
}

// The built-in engine's classic levels play whole 9x9 games against GNU Go:
// every move legal on the record's board, within the time, no pass in
// mid-game, and the game ends by two passes or a resignation.
TEST_F(EngineMatch, WeakestClassicLevelPlaysAWhole9x9Game) { playwholegame(folder, 9, "0", gnugo, "12"); }

TEST_F(EngineMatch, ClassicLevelThreePlaysAWhole9x9Game) { playwholegame(folder, 9, gnugo, "3", "12"); }

// A built-in level's pass before the middle of the game waits for the
// answer: a pass ends a game that was over early (a settled 9x9 game at
// move 36, where GNU Go passes too, was failed before), a move makes it a
// fault. Later passes, answers to a pass and a GTP player's passes never
// wait.
TEST(EngineMatchReferee, AnEarlyPassIsAFaultOnlyWhenTheOpponentPlaysOn) {
  struct Case {
    int pending;
    bool builtin, pass;
    int moves, size;
    bool afterpass;
    int pendingafter;
    bool fault;
  } cases[] = {
      {-1, true, true, 35, 9, false, 35, false},   // waits for the answer
      {35, false, true, 36, 9, false, -1, false},  // the opponent passes too: counted
      {35, false, false, 36, 9, false, -1, true},  // the opponent plays on: a fault
      {35, true, false, 36, 9, false, -1, true},   // a built-in opponent plays on
      {-1, true, true, 40, 9, false, -1, false},   // the middle of a 9x9 game
      {-1, true, true, 179, 19, false, 179, false},
      {-1, true, true, 180, 19, false, -1, false},
      {-1, true, true, 20, 9, true, -1, false},    // an answer to a pass
      {-1, false, true, 10, 9, false, -1, false},  // a GTP player
      {-1, true, true, 0, 9, false, -1, false},    // the first move
      {-1, true, false, 10, 9, false, -1, false},  // a move
  };
  for (const Case& c : cases) {
    bool fault = !c.fault;
    EXPECT_EQ(enginematch::earlypassafter(c.pending, c.builtin, c.pass, c.moves, c.size, c.afterpass, fault),
              c.pendingafter)
        << c.pending << " " << c.moves << "/" << c.size;
    EXPECT_EQ(fault, c.fault) << c.pending << " " << c.moves << "/" << c.size;
  }
}

TEST_F(EngineMatch, GamesThatCannotBePlayedToTheEnd) {
  struct Case {
    std::vector<std::string> arguments;
    const char* resultstart;
  } cases[] = {
      {{"--black", "false", "--white", gnugo, "--size", "9"}, "result: unfinished: black: "},
      {{"--black", gnugo, "--white", "/no/such/engine", "--size", "9"}, "result: unfinished: white: "},
      {{"--black", "9", "--white", gnugo}, "result: unfinished: there is no built-in level 9 (0 moves)"},
      {{"--black", gnugo, "--white", gnugo, "--size", "9", "--max-moves", "6"},
       "result: unfinished: move limit 6 reached (6 moves)"},
  };
  for (const Case& c : cases) {
    run played = runmatch(folder, c.arguments, 120s);
    EXPECT_EQ(played.last().rfind(c.resultstart, 0), 0u) << played.last();
    EXPECT_EQ(played.status, 1) << played.last();
  }
}

TEST_F(EngineMatch, RefusesBadArguments) {
  std::vector<std::vector<std::string>> cases = {
      {"--black", gnugo},
      {"--black", gnugo, "--white", gnugo, "--size", "25"},
      {"--black", gnugo, "--white", gnugo, "--size", "9.5"},
      {"--black", gnugo, "--white", gnugo, "--rules", "chess"},
      {"--black", gnugo, "--white", gnugo, "--time", "0"},
      {"--black", gnugo, "--white", gnugo, "--handicap", "5", "--size", "10"},
      {"--black", gnugo, "--white", gnugo, "--sgf"},
  };
  for (const auto& arguments : cases) {
    run played = runmatch(folder, arguments, 30s);
    EXPECT_EQ(played.status, 2) << arguments.back();
    EXPECT_TRUE(played.lines.empty());
  }
}

TEST_F(EngineMatch, HandicapStonesAreSetUpAndWhiteMovesFirst) {
  fs::path sgf = folder / "handicap.sgf";
  run played = runmatch(folder, {"--black", gnugo, "--white", gnugo, "--size", "9", "--handicap", "3", "--komi", "0.5",
                      "--max-moves", "4", "--sgf", sgf.string()});
  EXPECT_EQ(played.last(), "result: unfinished: move limit 4 reached (4 moves)");
  std::string text;
  ASSERT_TRUE(platform::readwholefile(sgf, text));
  records::gametree tree(19, 0, true, 0);
  ASSERT_TRUE(records::readsgf(tree, text, 1, sgf.string()));
  EXPECT_EQ(tree.handicap, 3);
  EXPECT_EQ(tree.rootblacksetup().size(), 3u);
  ASSERT_TRUE(tree.stepforward(false, false));
  EXPECT_EQ(tree.currentmove().colour(), records::WHITE);
}

}  // namespace

// A series: one line a game with the colours alternating and GNU Go
// given a seed of its own each game, the records in the folder, then the
// table and the last line.
TEST_F(EngineMatch, ASeriesAlternatesColoursSeedsEachGameAndPrintsTheTable) {
  const fs::path out = folder / "series";
  run played = runmatch(folder,
                        {"--black", "0", "--white", gnugo, "--size", "9", "--komi", "7", "--rules", "chinese", "--time",
                         "6", "--max-moves", "4", "--games", "3", "--jobs", "2", "--seed", "40", "--out",
                         out.string()},
                        240s);
  EXPECT_EQ(played.status, 1) << "every game stops at the move limit";
  std::vector<std::string> games(3);
  for (const std::string& line : played.lines)
    for (int g = 1; g <= 3; ++g)
      if (line.rfind("game " + std::to_string(g) + ": ", 0) == 0) games[g - 1] = line;
  EXPECT_NE(games[0].find("black 0, white " + gnugo + " --seed 40: unfinished: move limit 4"), std::string::npos)
      << games[0];
  EXPECT_NE(games[1].find("black " + gnugo + " --seed 41, white 0: "), std::string::npos) << games[1];
  EXPECT_NE(games[2].find("black 0, white " + gnugo + " --seed 42: "), std::string::npos) << games[2];
  for (const char* name : {"game01.sgf", "game02.sgf", "game03.sgf"}) EXPECT_TRUE(fs::exists(out / name)) << name;
  bool table = false, level = false;
  for (const std::string& line : played.lines) {
    if (line.rfind("0 ", 0) == 0 && line.find("0/2") != std::string::npos && line.find("0/1") != std::string::npos)
      table = true;
    if (line.rfind("player 1 (0) played at level 0 in 3 games; ", 0) == 0) level = true;
  }
  EXPECT_TRUE(table) << "the first player's row: no wins as black (2 games) nor as white (1)";
  EXPECT_TRUE(level);
  EXPECT_EQ(played.last(), "result: 0 won 0 of 3");
  EXPECT_EQ(runmatch(folder, {"--black", "0", "--white", gnugo, "--games", "2", "--sgf", "x.sgf"}).status, 2);
}

TEST_F(EngineMatch, StrongestLevelsPlayAndTimesAreShown) {
  run played = runmatch(folder,
                        {"--black", "6", "--white", "5", "--size", "9", "--komi", "7", "--rules", "chinese", "--time",
                         "6", "--threads", "2", "--max-moves", "4"},
                        120s);
  ASSERT_GE(played.lines.size(), 3u);
  EXPECT_EQ(played.last(), "result: unfinished: move limit 4 reached (4 moves)");
  const std::string& black = played.lines[played.lines.size() - 3];
  const std::string& white = played.lines[played.lines.size() - 2];
  EXPECT_EQ(black.rfind("black: ", 0), 0u) << black;
  EXPECT_NE(black.find(" ms per move (2 moves)"), std::string::npos) << black;
  EXPECT_EQ(white.rfind("white: ", 0), 0u) << white;
  EXPECT_NE(white.find(" ms per move (2 moves)"), std::string::npos) << white;
  EXPECT_EQ(runmatch(folder, {"--black", "6", "--white", "5", "--threads", "0"}).status, 2);
}
