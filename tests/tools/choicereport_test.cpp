// The choicereport program: the whole move choice at a position of a
// record, and its refusals of bad arguments.

#include <gtest/gtest.h>

#include <string>

#include "commandoutput.h"

namespace {

std::string runchoicereport(const std::string& arguments) {
  return commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/choicereport/choicereport " + arguments + " 2>&1");
}

// The 9x9 game in which White's C1 has just taken A1 and B1: at level 2
// with the match's time the report shows the level kept, the time target,
// why it stopped, the candidates, the armies and the count, and the move
// it chose is not B1, which would bring back the position after move 40.
TEST(ChoiceReport, ShowsTheWholeChoiceAndTheEvaluationBehindIt) {
  const std::string record = std::string(BROVAN_SHARED_DATA_DIR) + "/matches/L2_vs_L4_repetition.sgf";
  const std::string out = runchoicereport("--level 2 --time 20 " + record + " 43");
  for (const char* part : {"position before move 43, black to move", "level asked 2, used 2",
                           "target T 5333 ms, hard limit H 6666 ms", "stopped: ", "candidates", "armies:",
                           "count: white leads by", "the record played -"})
    EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
  EXPECT_EQ(out.find("chosen b1 "), std::string::npos) << out;
  EXPECT_NE(out.find("chosen "), std::string::npos) << out;
}

// With --armies-only the report is the evaluation alone, at once: no move
// choice, and each army's figures, eye potentials and the links between
// groups.
TEST(ChoiceReport, ArmiesOnlyShowsTheEvaluationWithoutAChoice) {
  const std::string record = std::string(BROVAN_SHARED_DATA_DIR) + "/matches/L2_vs_L4_repetition.sgf";
  const std::string out = runchoicereport("--armies-only 1 " + record + " 43");
  for (const char* part : {"position before move 43, black to move", "armies:", "      run ", " make ", "      eyes:",
                           " kill ", " pair ", " save ", "potentials:", "links (state", "count: white leads by"})
    EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
  EXPECT_EQ(out.find("chosen "), std::string::npos) << out;
  EXPECT_EQ(out.find("level asked"), std::string::npos) << out;
}

TEST(ChoiceReport, RefusesBadArguments) {
  for (const char* arguments : {"", "--level 5 x.sgf 3", "x.sgf 0", "--bogus 1 x.sgf 3"})
    EXPECT_NE(runchoicereport(arguments).find("usage: choicereport"), std::string::npos) << arguments;
  EXPECT_NE(runchoicereport("/no/such/record.sgf 3").find("cannot read"), std::string::npos);
}

}  // namespace
