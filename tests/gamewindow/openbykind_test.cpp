// Opening a record file by its kind: the dispatch by extension, the
// summary lines, the clocks from the time limit and overtime, and the
// refusals.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "documentfixture.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/openbykind.h"

namespace gamewindow {
namespace {

// Only the extension decides the kind, in either case. .sgf, .go and .mgt are game records and
// .jlb is a joseki library. A name without an extension has its own kind, and any other extension
// is unknown.
TEST(OpenByKind, TheExtensionDecidesInAnyCase) {
  struct Case {
    const char* path;
    OpenKind kind;
  };
  const Case cases[] = {
      {"/games/record", OpenKind::noextension}, {"/games/a.sgf", OpenKind::gamerecord},
      {"/games/a.SGF", OpenKind::gamerecord},   {"/games/a.go", OpenKind::gamerecord},
      {"/games/a.GO", OpenKind::gamerecord},    {"/games/a.mgt", OpenKind::gamerecord},
      {"/games/a.txt", OpenKind::unknown},      {"/games/joseki.jlb", OpenKind::josekilibrary},
      {"/games/a.client", OpenKind::unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(openkindof(c.path), c.kind) << c.path;
}

// Negative or non-numeric text gives 0, and a value too large for the clock is limited to
// longesttimelimit.
TEST(OpenByKind, TheTimeLimitIsKeptWithinTheClocksRange) {
  EXPECT_EQ(timelimitseconds("600"), 600);
  EXPECT_EQ(timelimitseconds("-5"), 0);
  EXPECT_EQ(timelimitseconds("99999999999999"), longesttimelimit);
  EXPECT_EQ(timelimitseconds("abc"), 0);
}

// Each test starts from default GameSettings, and TearDown restores the saved global settings. The
// document is destroyed before the settings are put back.
class Opening : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = gamesettings();
    gamesettings() = GameSettings{};
    document = std::make_unique<GameDocument>(nullptr);
    // The RecordingWindow keeps the title and status the document sends, for the tests to read.
    document->setwindow(&window);
  }
  void TearDown() override {
    document.reset();
    gamesettings() = saved;
  }
  // The temporary ofstream is closed at the end of its statement, so the file is complete when the
  // path is returned.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  GameSettings saved;
  QTemporaryDir folder;
  RecordingWindow window;
  MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
};

TEST_F(Opening, RefusedNamesSayWhyAndOpenNothing) {
  // A name without an extension gives two messages, the reason and then the path. A .txt file
  // gives only the reason.
  EXPECT_FALSE(document->opengamefile("/games/record"));
  ASSERT_EQ(messages.texts.size(), 2u);
  EXPECT_EQ(messages.texts[0], "File name must have extension");
  EXPECT_EQ(messages.texts[1], "/games/record");
  messages.texts.clear();
  EXPECT_FALSE(document->opengamefile(write("a.txt", "(;SZ[9])")));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Not a recognized file type");
}

TEST_F(Opening, AGameRecordShowsItsSummary) {
  // The summary has one line per player with name and rank, then handicap and result, each ended
  // by \r\n. The root's AB[cc] stone is at (2, 2). After loading, the record stays at its root and
  // is not marked modified.
  const std::string path =
      write("game.sgf", "(;SZ[9]PB[Alpha]BR[3d]PW[Beta]WR[2k]HA[2]AB[cc][gg]RE[W+R];W[ee];B[aa])");
  ASSERT_TRUE(document->opengamefile(path));
  EXPECT_EQ(window.status, "Black: Alpha 3d\r\nWhite: Beta 2k\r\nHandicap: 2\r\nResult: W+R\r\n");
  EXPECT_EQ(document->gamehandicap(), 2);
  EXPECT_EQ(document->record()->board.stoneat(2, 2), records::BLACK) << "the root's setup is placed";
  EXPECT_TRUE(document->record()->atroot());
  EXPECT_FALSE(document->modified());
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(Opening, TheTimeLimitAndByoYomiSetTheClocks) {
  // Clock and overtime are in milliseconds: TM[600] gives 600000. "5x30 byo-yomi" gives 5 periods
  // of 30000 with 1 stone each, in any case. With TM[0] the clock starts at one period, 30000.
  // Canadian overtime, or OT without TM, leaves the fresh overtime values. A negative TM gives 0,
  // and a huge TM is limited to longesttimelimit seconds.
  struct Case {
    const char* properties;
    long long clock, ottime;
    int periods, stones;
  };
  const GameClocks fresh;
  const Case cases[] = {
      {"TM[600]OT[5x30 byo-yomi]", 600000, 30000, 5, 1},
      {"TM[600]OT[5X30 Byo-Yomi]", 600000, 30000, 5, 1},
      {"TM[0]OT[5x30 byo-yomi]", 30000, 30000, 5, 1},
      {"TM[600]OT[25/600 Canadian]", 600000, fresh.ottime[0], fresh.otperiods[0], fresh.otperiodstones[0]},
      {"OT[5x30 byo-yomi]", fresh.clock[0], fresh.ottime[0], fresh.otperiods[0], fresh.otperiodstones[0]},
      {"TM[-40]", 0, 0, fresh.otperiods[0], fresh.otperiodstones[0]},
      {"TM[99999999999]", longesttimelimit * 1000, 0, fresh.otperiods[0], fresh.otperiodstones[0]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.properties);
    // Each case gets a new document, so no clocks carry over from the case before.
    document = std::make_unique<GameDocument>(nullptr);
    document->setwindow(&window);
    ASSERT_TRUE(document->opengamefile(write("t.sgf", std::string("(;SZ[9]") + c.properties + ";B[aa])")));
    const GameClocks& k = document->clocks();
    for (int colour = 0; colour < 2; ++colour) {
      EXPECT_EQ(k.clock[colour], c.clock);
      EXPECT_EQ(k.ottime[colour], c.ottime);
      EXPECT_EQ(k.otperiods[colour], c.periods);
      EXPECT_EQ(k.otperiodstones[colour], c.stones);
    }
  }
}

TEST_F(Opening, AnUnreadableFileLeavesAnEmptyRecordAndSaysSo) {
  // A failed read returns false and says so, yet leaves a record without moves, both at its root
  // and at its end.
  EXPECT_FALSE(document->opengamefile(write("bad.sgf", "this is no record")));
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_EQ(messages.texts.back(), "Could not read file");
  ASSERT_NE(document->record(), nullptr);
  EXPECT_TRUE(document->record()->atroot());
  EXPECT_TRUE(document->record()->atend());
}

TEST_F(Opening, AnIllegalSetupStoneIsReportedAndTheRecordStays) {
  // Both colours on one point.
  EXPECT_TRUE(document->opengamefile(write("setup.sgf", "(;SZ[9]AB[cc]AW[cc];B[ee])")));
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_EQ(messages.texts.back(), "Illegal setup stone in game record");
  EXPECT_NE(document->record(), nullptr);
}

}  // namespace
}  // namespace gamewindow
