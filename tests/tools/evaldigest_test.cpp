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

// Judgements that followed numbers the way a position was reached hands
// out. Move 101 of the first: an army with links of equal worth to its
// friends weighed their potentials in the order of the link numbers. Move
// 129 of the second: a point between stones of both colours is owned by
// whichever group last took it (an order the owner rules state), and the
// scan gives the points behind it that owner's colour; those codes are
// left out.
TEST(EvalDigestCheck, JudgementsDoNotFollowGroupAndLinkNumbers) {
  EXPECT_EQ(lastline(check("--seed 169 --moves 102 " + record("blunder12.sgf"))),
            "checked 150 positions of 1 records: 0 differ");
  EXPECT_EQ(lastline(check("--seed 106 --moves 130 " + record("arb/dumonteil-1.sgf"))),
            "checked 262 positions of 1 records: 0 differ");
}

// Positions whose judgement follows which string of a colour owns an
// empty point between two of them: the owner rules give the point to
// whichever string last took it, so a take back can leave another owner
// than the straight replay. With the owners of the straight replay the
// walk's position is judged alike; the check counts it apart.
struct OwnerCase {
  const char* why;
  const char* record;
  const char* arguments;
  const char* expected;
};

const OwnerCase ownercases[] = {
    // Move 189 reached by taking back three moves: the empty point on the
    // upper side between two black strings, one on the first line that
    // White can take and one beside it that is safe (the owner rules take
    // it for a string whose status is set, and the take back gives it to
    // the string a restored stone joins). The edge walk from that point
    // counts no threat beside an owner that can be taken, so the black eye
    // space on its right gets a vital point one way and not the other.
    {"a restored stone's string takes the point", "cgf2003/GnuGo-Martha.sgf", "--seed 232 --moves 193",
     "checked 338 positions of 1 records: 0 differ"},
    // Move 14 of a 9x9 game reached by taking back Black's move on the
    // point between a capturable black pair and a safe black stone on the
    // left side: the emptied point goes to the safe stone, where the
    // straight replay left it with the pair. The edge codes of the point
    // and the one above it read the owner, and the check judges again
    // with the straight replay's owners only when the full pass scans
    // those codes again.
    {"a taken back stone's point goes to another string", "olympiad2006/9x9/neurogo-gnu.sgf", "--seed 983 --moves 17",
     "checked 26 positions of 1 records: 0 differ"},
};

class EvalDigestOwners : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(EvalDigestOwners, JudgementsThatFollowTheOwnersOfEmptyPointsAreCountedApart) {
  const OwnerCase& c = GetParam();
  const std::string output = check(std::string(c.arguments) + " " + record(c.record));
  EXPECT_NE(("\n" + output).find("\n1 positions agree once their empty points have the owners of the straight replay\n"),
            std::string::npos)
      << c.why << "\n" << output;
  EXPECT_EQ(lastline(output), c.expected) << c.why << "\n" << output;
}

INSTANTIATE_TEST_SUITE_P(Records, EvalDigestOwners, ::testing::ValuesIn(ownercases));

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
    // Move 9, a stone on the second line far down the side: the edge probe
    // of a look-ahead split walked the empty first line up to it; the
    // army's kept life results missed the walk and stood.
    {"an edge walk of the look-ahead", "kgs/koketto-GNU.sgf", "--seed 519 --moves 12",
     "checked 14 positions of 1 records: 0 differ"},
    // Move 14: a white stone saves another beside the edge by putting a
    // black one in atari; a corner record read the saved stone's state
    // through the edge point beside it. Move 153: a move in the centre
    // splits the army of a link along the upper side, which opens the side
    // there; no stone near the edge moved.
    {"an owner's new state and a split army", "nngs/gnugo-3.3.8-Joorin-200209251541.sgf", "--seed 820 --moves 154",
     "checked 286 positions of 1 records: 0 differ"},
    // Move 105, a stone on the first line far down the left side: the eyes
    // of the wall that capturing a corner race's stones would join change.
    {"the eyes a capture would join", "STS-RV/Class01eProblems/_semeai_C1_005.sgf", "--seed 29 --moves 106",
     "checked 156 positions of 1 records: 0 differ"},
    // Move 99 reached by taking back three moves, among them a white stone
    // two rows below a one-point black space on the left side: the stone
    // had come within three steps of the space and ended it; taken back,
    // the distance was four again, and nothing queued the point.
    {"a distance back across a bound", "auto_gen/auto015.sgf", "--seed 157 --moves 105",
     "checked 163 positions of 1 records: 0 differ"},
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
