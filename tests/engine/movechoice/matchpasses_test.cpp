// Whole games the built-in levels played with enginematch (9x9, komi 7,
// Chinese rules, 20 s a move; and 19x19 at 19 s a move) against GNU Go and
// against each other, kept in matchgames/: wherever a built-in level passed
// first, the count saw the game over for it (no own group unsettled, no
// boundary open).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/board/levels.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/gamemove.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/knowledge.h"
#include "engine/movechoice/selectmove.h"

namespace {

using namespace board;

std::string property(const std::string& text, const std::string& id) {
  std::smatch m;
  const std::regex pattern("[;\\s]" + id + "\\[([^\\]]*)\\]");
  return std::regex_search(text, m, pattern) ? m[1].str() : std::string();
}

// The built-in level a player name gives ("4"), or -1 for a GTP program.
int builtinlevel(const std::string& name) {
  return !name.empty() && name.size() == 1 && name[0] >= '0' && name[0] <= '4' ? name[0] - '0' : -1;
}

TEST(MatchGames, NoBuiltInLevelPassedFirstWhileTheCountSawTheGameUnfinished) {
  knowledge::setprogramfolder(std::string(BROVAN_DATA_DIR) + "/");
  ASSERT_TRUE(knowledge::loadpatterns());
  ASSERT_TRUE(knowledge::loadjoseki(std::string(BROVAN_DATA_DIR) + "/joseki.c"));
  const std::filesystem::path folder =
      std::filesystem::path(BROVAN_DATA_DIR).parent_path() / "tests" / "engine" / "movechoice" / "matchgames";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".sgf") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 4u);
  int checked = 0;
  for (const auto& path : files) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    const int levels[2] = {builtinlevel(property(text, "PB")), builtinlevel(property(text, "PW"))};
    const evaltest::Record r = evaltest::readrecordfile(path);
    ASSERT_TRUE(r.size == 9 || r.size == 19) << path;
    initgame(r.size, static_cast<int>(r.komi * 50), 1, 1000);
    int previous = NOSQUARE;
    for (const auto& [point, colour] : r.moves) {
      if (point == PASS && previous != PASS && levels[colour] >= 0) {
        playlevel = levels[colour];
        buildlevels();
        evaluate::evaluateposition(evaluate::EVALFULL);
        EXPECT_FALSE(movechoice::gameunfinished(colour, RULESCHINESE))
            << path.filename() << ": level " << levels[colour] << " passed first at move " << movecount + 1;
        ++checked;
      }
      ASSERT_EQ(gamemove(point, colour, RULESCHINESE, nullptr, 1), MOVEPLAYED) << path.filename();
      previous = point;
    }
  }
  EXPECT_GE(checked, 4) << "first passes of built-in levels looked at";
}

}  // namespace
