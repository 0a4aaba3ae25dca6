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

}  // namespace
