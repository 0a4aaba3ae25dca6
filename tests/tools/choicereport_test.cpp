// The choicereport program: the whole move choice at a position of a
// record, and its refusals of bad arguments.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "commandoutput.h"
#include "scratchfolder.h"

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
  for (const char* part : {"position before move 43, black to move", "armies:", "      run ", " make ",
                           "      run points:", "      eyes:", " type ", ", vital ", " kill ", " pair ", " save ",
                           "potentials:", "links (state", "        type ", "  keep", "  cut", "count: white leads by"})
    EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
  EXPECT_EQ(out.find("chosen "), std::string::npos) << out;
  EXPECT_EQ(out.find("level asked"), std::string::npos) << out;
}

// The last line of the report that starts with prefix, empty when none.
std::string lineof(const std::string& out, const std::string& prefix) {
  const size_t at = out.rfind("\n" + prefix);
  if (at == std::string::npos) return "";
  return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

// --then plays moves on from the position as a search node does (each
// followed by an incremental evaluation): playing the record's own last two
// moves (black A1, white C1 taking A1 and B1) judges the position as the
// record's position after them does, judged afresh.
TEST(ChoiceReport, ThenPlaysMovesOnAndJudgesAsAFreshPosition) {
  const std::string record = std::string(BROVAN_SHARED_DATA_DIR) + "/matches/L2_vs_L4_repetition.sgf";
  const std::string played = runchoicereport("--armies-only 1 --then \"a1 c1\" " + record + " 41");
  const std::string fresh = runchoicereport("--armies-only 1 " + record + " 43");
  EXPECT_NE(played.find("then black a1\nthen white c1\n"), std::string::npos) << played;
  for (const char* prefix : {"pass score ", "score estimate for ", "count: white leads by "}) {
    EXPECT_NE(lineof(fresh, prefix), "") << prefix << "\n" << fresh;
    EXPECT_EQ(lineof(played, prefix), lineof(fresh, prefix)) << prefix;
  }
  EXPECT_NE(runchoicereport("--armies-only 1 --then \"a1 z9\" " + record + " 41").find("bad point z9"),
            std::string::npos);
  EXPECT_NE(runchoicereport("--armies-only 1 --then \"b1\" " + record + " 41").find("refused move b1"),
            std::string::npos)
      << "B1 holds a black stone";
}

// Each pattern reason names its file and number, the first pattern of the
// first file too: black D4 and E5 stand diagonally with white E4 on one side,
// and D5, where black connects or white cuts, is the first pattern of
// cut.pat (its index 0 was once taken for "no pattern").
TEST(ChoiceReport, NamesThePatternOfEveryPatternReasonTheFirstOneToo) {
  scratchfolder scratch{"choicereport"};
  const std::string record = (scratch.path() / "diagonal.sgf").string();
  std::ofstream(record) << "(;GM[1]FF[4]SZ[9]KM[7]RU[Chinese];B[dd];W[ed];B[ee];W[gg])";
  const std::string out = runchoicereport("--time 5 --top 200 " + record + " 5");
  size_t first = 0;
  for (size_t at = out.find("PATTERNCUTGAIN"); at != std::string::npos; at = out.find("PATTERNCUTGAIN", at + 1)) {
    const std::string line = out.substr(at, out.find('\n', at) - at);
    if (line.find("cut.pat #1 ") != std::string::npos) ++first;
    EXPECT_NE(line.find(".pat #"), std::string::npos) << line;
  }
  EXPECT_GT(first, 0u) << out;
}

TEST(ChoiceReport, RefusesBadArguments) {
  for (const char* arguments : {"", "--level 5 x.sgf 3", "x.sgf 0", "--bogus 1 x.sgf 3"})
    EXPECT_NE(runchoicereport(arguments).find("usage: choicereport"), std::string::npos) << arguments;
  EXPECT_NE(runchoicereport("/no/such/record.sgf 3").find("cannot read"), std::string::npos);
}

}  // namespace
