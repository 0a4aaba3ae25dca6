// The fightcheck program: which race questions it asks, how a verdict is
// compared with the table's two results, and the agreement count.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "commandoutput.h"
#include "platform/safefile.h"

namespace {

namespace fs = std::filesystem;

class FightCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("brovan_fightcheck_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "sgf");
    // Black's column B9-B8 has two liberties on the edge, White's column
    // C9-C7 two on the right and one more (D7) there: White wins the race.
    ASSERT_TRUE(platform::writefilesafely(dir_ / "sgf" / "race.sgf",
                                          "(;SZ[9]AB[ba][bb][ac][bc][dd][ae][be][ce][de]"
                                          "AW[ca][cb][cc][ad][bd][cd])"));
    ASSERT_TRUE(platform::writefilesafely(dir_ / "semeai.tsv",
                                          "id\tsgf\tmove\tcommand\targs\texpected\tnote\n"
                                          "1\trace.sgf\t\tanalyze_semeai\tB9 C9\t0 0 PASS\t\n"
                                          "2\trace.sgf\t\tanalyze_semeai\tC9 B9\t1 1 A9\t\n"
                                          "3\trace.sgf\t\tanalyze_semeai\tB9 C9\t1 1 D9\tknown-hard\n"
                                          "4\trace.sgf\t\tanalyze_semeai\tB9 B8\t1 0 PASS\t\n"
                                          "5\trace.sgf\t\tattack\tB9\t1 A9\t\n"
                                          "6\tmissing.sgf\t\tanalyze_semeai\tA1 B1\t0 0 PASS\t\n"));
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string run() {
    return commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/fightcheck/fightcheck " + (dir_ / "semeai.tsv").string() +
                         " " + (dir_ / "sgf").string());
  }
  fs::path dir_;
};

TEST_F(FightCheck, ComparesVerdictsAndCounts) {
  const std::string out = run();
  // Agreeing rows print nothing.
  EXPECT_EQ(out.find("\n1 "), std::string::npos) << out;
  EXPECT_EQ(out.find("2 race.sgf"), std::string::npos) << out;
  // White wins: the verdict "B wins" reads as black dying, white living.
  EXPECT_NE(out.find("3 race.sgf 0 B9 C9: expected 1 1 D9, verdict 4 (0 0)"), std::string::npos) << out;
  EXPECT_NE(out.find("known-hard"), std::string::npos) << out;
  EXPECT_NE(out.find("4 race.sgf 0 B9 B8: not asked: one army"), std::string::npos) << out;
  EXPECT_NE(out.find("6 missing.sgf 0 A1 B1: not asked:"), std::string::npos) << out;
  EXPECT_EQ(out.find("attack"), std::string::npos) << out;
  ASSERT_GT(out.size(), 14u);
  EXPECT_EQ(out.substr(out.rfind("agree")), "agree 2 of 5\n") << out;
}

// The first moves of the fight and life lists are counted against the
// moves the answers name; rows that name none are left out.
TEST_F(FightCheck, CountsFirstMovesOfRacesAndLifeQuestions) {
  const std::string races = run();
  // Rows 1, 2 and 3 name moves (PASS, A9, D9); row 4 is one army.
  EXPECT_NE(races.find("race moves agree "), std::string::npos) << races;
  EXPECT_NE(races.find(" of 3\nagree"), std::string::npos) << races;
  ASSERT_TRUE(platform::writefilesafely(dir_ / "owl.tsv",
                                        "id\tsgf\tmove\tcommand\targs\texpected\tnote\n"
                                        "1\trace.sgf\t\towl_attack\tB9\t1 (A9|A8)\t\n"
                                        "2\trace.sgf\t\towl_defend\tC9\t1 D9\t\n"
                                        "3\trace.sgf\t\towl_defend\tB9\t0\t\n"));
  const std::string life = commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/fightcheck/fightcheck " +
                                         (dir_ / "owl.tsv").string() + " " + (dir_ / "sgf").string());
  EXPECT_NE(life.find("life moves agree "), std::string::npos) << life;
  EXPECT_NE(life.find(" of 2\nagree 0 of 0\n"), std::string::npos) << life;
}

// The life rows answered by the search: the settings, rows without a
// stone left out, answers that accept several results or exclude one,
// and the counts.
TEST_F(FightCheck, SearchAnswersTheLifeRows) {
  ASSERT_TRUE(platform::writefilesafely(dir_ / "owl.tsv",
                                        "id\tsgf\tmove\tcommand\targs\texpected\tnote\n"
                                        "1\trace.sgf\t\towl_attack\tB9\t1 (A9|A8)\t\n"
                                        "2\trace.sgf\t\towl_defend\tB9\t!1 A9\t\n"
                                        "3\trace.sgf\t\towl_attack\tE5\t1 A1\t\n"
                                        "4\trace.sgf\t\tattack\tB9\t1 A9\t\n"
                                        "5\trace.sgf\t\towl_defend\tC9\t(0|1) D9\tknown-hard\n"));
  const std::string out = commandoutput(std::string(BROVAN_BINARY_DIR) + "/tools/fightcheck/fightcheck --search" +
                                        " --budget 40 --depth 6 --level 3 --records " + (dir_ / "sgf").string() + " " +
                                        (dir_ / "owl.tsv").string());
  EXPECT_NE(out.find("settings: 40 positions, depth 6, level 3\n"), std::string::npos) << out;
  EXPECT_NE(out.find("owl.tsv 3 race.sgf owl_attack E5: not asked: no stone there"), std::string::npos) << out;
  // Row 2 excludes success only: it can never be called a failure's
  // disagreement, and row 5 accepts every answer but ko.
  EXPECT_EQ(out.find("owl.tsv 2 race.sgf owl_defend B9: expected !1 A9 (failure), search failure"), std::string::npos)
      << out;
  EXPECT_EQ(out.find("owl.tsv 5 race.sgf owl_defend C9: expected (0|1) D9 (success), search success"),
            std::string::npos) << out;
  // Rows 1 and 5 name moves for an answer that may succeed; row 2's
  // moves belong to an answer that excludes success.
  EXPECT_NE(out.find("first moves agree "), std::string::npos) << out;
  EXPECT_NE(out.find(" of 2\nagree "), std::string::npos) << out;
  EXPECT_NE(out.find("known-hard rows: agree "), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.rfind("agree ") + 6).find(" of 3\n"), 1u) << out;
}

}  // namespace
