// The evaldigest program's check: a position is judged alike however it
// was reached (straight, or through take backs), by an incremental pass,
// a full pass and a second full pass.

#include <gtest/gtest.h>

#include <string>

#include "commandoutput.h"

namespace {

std::string check(const std::string& arguments) {
  return commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/evaldigest/evaldigest --check " + arguments + " 2>&1");
}

std::string lastline(const std::string& output) {
  const size_t end = output.find_last_not_of('\n');
  if (end == std::string::npos) return "";
  const size_t start = output.rfind('\n', end);
  return output.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

std::string record(const std::string& name) { return std::string(BROVAN_SHARED_DATA_DIR) + "/sgf/" + name; }

// Six small-board games, three to a test (the seeds are those of one run
// over all six). In the fourth, at move 27 reached through a take back,
// the edge codes at the lower left follow which of two white groups, one
// of them capturable, holds the point beside the corner as its owner; the
// check leaves exactly those codes out.
TEST(EvalDigestCheck, SmallBoardGamesReachedThroughTakeBacksAreJudgedAlike) {
  const std::string output =
      check("--seed 1 " + record("9x9-1.sgf") + " " + record("9x9-2.sgf") + " " + record("9x9-3.sgf"));
  EXPECT_EQ(lastline(output), "checked 332 positions of 3 records: 0 differ") << output;
}

TEST(EvalDigestCheck, EdgeCodesThatFollowTheOwnersOrderAreLeftOut) {
  const std::string output =
      check("--seed 4 " + record("9x9-4.sgf") + " " + record("9x9-5.sgf") + " " + record("9x9-6.sgf"));
  EXPECT_EQ(lastline(output), "checked 258 positions of 3 records: 0 differ") << output;
}

// A capturing race in the lower left: at move 177, reached by a move
// after take backs, the eye stage met the points of a three-point space
// in another order than a full pass does and started its record at
// another point, with other vital points.
TEST(EvalDigestCheck, AnEyeSpaceIsJudgedFromTheSamePointWhateverQueuedIt) {
  const std::string output = check("--seed 31 --moves 180 " + record("STS-RV/Class01eProblems/_semeai_C1_007.sgf"));
  EXPECT_EQ(lastline(output), "checked 384 positions of 1 records: 0 differ") << output;
}

// A capturing race at the right side, move 262: a 25-stone black group's
// seki test counted the eyes that taking a weak neighbour would give in the
// seki outcome too, and read a code its neighbour got earlier in the pass.
// Two full passes in a row hand out other army numbers, so the army stage
// took the armies in another order: seki (code 4) one way, a fight (code
// 17) the other. Those eyes now count only where the race takes the
// neighbour, and the position agrees in either order with nothing left out.
TEST(EvalDigestCheck, ASekiTestGivesTheSameCodeWhicheverOrderTheArmiesAreTakenIn) {
  const std::string output = check("--seed 721 --moves 263 " + record("nngs/beedee-gnugo-3.5.3-200401140035.sgf"));
  EXPECT_NE(("\n" + output).find("\n0 positions agree once the judgements the army stage's order decides are left out\n"),
            std::string::npos)
      << output;
  EXPECT_EQ(lastline(output), "checked 515 positions of 1 records: 0 differ") << output;
}

// Changes that reach an eye record from further away than a move's own
// neighbourhood. Each row is a record, the seed of its walk and the moves
// walked; the first difference lay at the move named.
struct FarChange {
  const char* why;
  const char* record;
  const char* arguments;
  const char* expected;
};

const FarChange farchanges[] = {
    // Move 95, a stone on the second line six points down the edge from an
    // open-point eye: it rewrites the edge codes of the eye's diagonal
    // point, which the eye code reads to call the diagonal held; the eye
    // kept its old value 2 (a fresh pass gives 0).
    {"edge codes rewritten along the line", "cgf2001/aya.sgf", "--seed 211 --moves 96",
     "checked 216 positions of 1 records: 0 differ"},
    // Move 80 reached by taking back a stone two points from a chain eye,
    // beyond a white stone: the white stone beside the eye's neighbour
    // leaves atari, so that neighbour stops being vital; the eye kept it.
    {"a neighbour group's liberties behind a stone", "cgf2005/19x19/aya.sgf", "--seed 241 --moves 82",
     "checked 179 positions of 1 records: 0 differ"},
    // Move 94 reached by a take back: a group's saving move moves while
    // its tactical state stands; the eye that read it kept the old one.
    {"a saving move that moved", "nngs/gnugo-3.5.2gf1-vincentkuo-200312162312.sgf", "--seed 841 --moves 96",
     "checked 143 positions of 1 records: 0 differ"},
};

class EvalDigestFarChange : public ::testing::TestWithParam<FarChange> {};

TEST_P(EvalDigestFarChange, EyeRecordsFollowChangesFromBeyondTheMovesNeighbourhood) {
  const FarChange& c = GetParam();
  const std::string output = check(std::string(c.arguments) + " " + record(c.record));
  EXPECT_EQ(lastline(output), c.expected) << c.why << "\n" << output;
}

INSTANTIATE_TEST_SUITE_P(Records, EvalDigestFarChange, ::testing::ValuesIn(farchanges));

// A sample of the shared corpus (every 190th record), walked with take
// backs over its first 100 moves: no position differs. The whole corpus is
// checked by hand with the tool. Two tests of four records each, so
// neither runs long on a slow machine.
class EvalDigestCorpus : public ::testing::TestWithParam<int> {};

TEST_P(EvalDigestCorpus, SampledRecordsAreJudgedAlikeHoweverReached) {
  const std::string output = check("--every 380 --from " + std::to_string(GetParam()) + " --moves 100 " +
                                   std::string(BROVAN_SHARED_DATA_DIR) + "/sgf");
  const std::string summary = lastline(output);
  EXPECT_EQ(summary.substr(summary.find(" records: ") == std::string::npos ? 0 : summary.find(" records: ")),
            " records: 0 differ")
      << output;
  EXPECT_GE(std::stoi(summary.substr(summary.find(" of ") + 4)), 4) << output;
}

INSTANTIATE_TEST_SUITE_P(Halves, EvalDigestCorpus, ::testing::Values(0, 190));

}  // namespace
