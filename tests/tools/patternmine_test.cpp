// The patternmine program: the records it leaves out for the agreement
// measure and the limit on the shapes it writes.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "commandoutput.h"
#include "toolscratch.h"

namespace {

namespace fs = std::filesystem;

std::string runpatternmine(const std::string& arguments) {
  return commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/patternmine/patternmine " + arguments + " 2>&1");
}

class PatternMine : public ScratchFolder {
 protected:
  PatternMine() : ScratchFolder("patternmine") {}
  void SetUp() override {
    ScratchFolder::SetUp();
    fs::create_directories(dir_ / "games" / "sample");
  }
};

// The same short corner sequence played many times makes frequent shapes.
std::string game(int variant) {
  std::string moves = ";B[pd];W[qc];B[qd];W[pc];B[oc];W[ob];B[nb];W[pb]";
  return "(;SZ[19]" + moves + (variant % 2 ? ";B[dd]" : ";B[dp]") + ")";
}

TEST_F(PatternMine, HoldOutLeavesOutEveryFiftiethSampleRecordAndShapesAreLimited) {
  // 120 records under the sample folder, in name order 000..119: the held-out
  // ones are 000, 050 and 100, whatever folder the mining starts from.
  for (int i = 0; i < 120; ++i) {
    char name[40];
    std::snprintf(name, sizeof name, "games/sample/g%03d.sgf", i);
    write(name, game(i));
  }
  const std::string all = runpatternmine((dir_ / "games").string() + " " + (dir_ / "all.pat").string());
  EXPECT_NE(all.find("games 120,"), std::string::npos) << all;
  const std::string held = runpatternmine("--hold-out " + (dir_ / "games" / "sample").string() + " " +
                                          (dir_ / "games").string() + " " + (dir_ / "held.pat").string());
  EXPECT_NE(held.find("held out 3 records\n"), std::string::npos) << held;
  EXPECT_NE(held.find("games 117,"), std::string::npos) << held;

  const std::string one = runpatternmine("--shapes 1 " + (dir_ / "games").string() + " " + (dir_ / "one.pat").string());
  EXPECT_NE(one.find("written 1\n"), std::string::npos) << one;
  const std::string text = read("one.pat");
  EXPECT_EQ(text.find(" pro "), text.rfind(" pro ")) << text;  // one shape in the file
  EXPECT_NE(all.find("written "), std::string::npos);
  EXPECT_EQ(all.find("written 1\n"), std::string::npos) << all;  // the full run finds more than one
}

TEST_F(PatternMine, RefusesUnknownOptions) {
  EXPECT_NE(runpatternmine("--nothing " + (dir_ / "games").string()).find("usage: patternmine"), std::string::npos);
  // The block is 5 or 7 wide.
  for (const char* bad : {"6", "9", "x"}) {
    EXPECT_NE(runpatternmine(std::string("--block ") + bad + " " + (dir_ / "games").string()).find("usage: patternmine"),
              std::string::npos)
        << bad;
  }
  // Categories are three numbers from 1 to 15.
  for (const char* bad : {"9,8", "9,8,0", "9,8,16", "a,b,c"}) {
    EXPECT_NE(runpatternmine(std::string("--categories ") + bad + " " + (dir_ / "games").string()).find("usage: patternmine"),
              std::string::npos)
        << bad;
  }
}

}  // namespace
