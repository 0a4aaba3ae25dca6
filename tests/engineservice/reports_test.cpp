// The engine's reports through the engine thread: group status, Why, the
// hints, the move ideas, the expected sequence and the analysis of the last
// move each answer with text and labels (never "Bad command"), and the
// hints and the analysis say when they are done.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "engine/evaluate/recordmoves.h"
#include "engineservice/queuedhost.h"
#include "engineservice/service.h"
#include "records/packedmove.h"
#include "scratchfolder.h"
#include "servicefixture.h"

namespace es = engineservice;
using namespace std::chrono_literals;
using records::packedmove;

namespace {

using servicetest::A;

class ReportService : public ::testing::Test {
 protected:
  void SetUp() override {
    es::settingssnapshot settings;
    settings.maxmemory = 40;
    host.setsettings(settings);
    // The message file, patterns and joseki come from the program folder.
    host.setfolders(BROVAN_DATA_DIR, scratch.path());
    service = servicetest::start9x9(host, 4);
  }
  void TearDown() override { service.reset(); }

  void play(int moves) {
    const evaltest::Record r = evaltest::readrecord("9x9-2.sgf");
    for (int i = 0; i < moves; ++i) {
      const auto [point, colour] = r.moves[static_cast<size_t>(i)];
      service->queuemove(packedmove::point(point % 9, point / 9, colour).value, 0);
    }
  }
  // Waits for a result of the kind from `from` on; its index or -1.
  int waitfor(std::size_t from, es::resultkind kind, std::chrono::milliseconds limit = 60s) {
    return servicetest::waitkind(host, from, kind, limit);
  }
  // Queues a count after the requests and waits for it, so that every
  // text and label of the requests has gone out.
  void settle(std::chrono::milliseconds limit = 60s) {
    const std::size_t from = host.results().size();
    service->Score(A, 0, 9, -1, 0, 0);
    ASSERT_GE(waitfor(from, es::resultkind::score, limit), 0);
  }
  // The labels of the last label set delivered from `from` on.
  std::map<int, std::string> labelsfrom(std::size_t from) {
    std::map<int, std::string> out;
    const auto all = host.results();
    for (std::size_t i = from; i < all.size(); ++i) {
      if (all[i].message.kind != es::resultkind::labels) continue;
      out.clear();
      for (std::size_t p = 0; p < all[i].message.labels.size(); ++p)
        if (!all[i].message.labels[p].empty()) out[static_cast<int>(p)] = all[i].message.labels[p];
    }
    return out;
  }
  std::string textsfrom(std::size_t from) {
    std::string out;
    const auto all = host.results();
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].message.kind == es::resultkind::text) out += all[i].message.text;
    return out;
  }

  scratchfolder scratch{"reports"};
  es::queuedhost host;
  std::unique_ptr<es::service> service;
};

}  // namespace

TEST_F(ReportService, GroupStatusOnAStoneLettersItsArmyAndOnAnEmptyPointIsNotAGroup) {
  play(10);
  std::size_t from = host.results().size();
  service->Gstat(A, packedmove::point(0, 0, records::BLACK).value);
  settle();
  EXPECT_NE(textsfrom(from).find("Not a group!\r\n"), std::string::npos) << textsfrom(from);
  EXPECT_TRUE(labelsfrom(from).empty());
  const evaltest::Record r = evaltest::readrecord("9x9-2.sgf");
  const int stone = r.moves[0].first;
  from = host.results().size();
  service->Gstat(A, packedmove::point(stone % 9, stone / 9, records::BLACK).value);
  settle();
  const std::string text = textsfrom(from);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find("Bad command"), std::string::npos) << text;
  EXPECT_EQ(labelsfrom(from).count(stone), 1u);
}

TEST_F(ReportService, HintsLabelThreePointsAndSayWhenTheyAreDone) {
  play(12);
  const std::size_t from = host.results().size();
  service->Getcomphint(A, 0, 0, 0);
  ASSERT_GE(waitfor(from, es::resultkind::hintsdone, 120s), 0);
  settle();
  const std::string text = textsfrom(from);
  EXPECT_EQ(text.rfind("I think H1 to H3 are the best moves.\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("Reasons for Hint 1:\r\n"), std::string::npos) << text;
  std::map<std::string, int> hints;
  for (const auto& [point, label] : labelsfrom(from)) hints[label] = point;
  EXPECT_EQ(hints.count("H1"), 1u);
  EXPECT_EQ(hints.count("H2") + hints.count("H3"), 2u) << text;
}

TEST_F(ReportService, WhyAfterAComputerMoveExplainsItAndBestseqNumbersItsSequence) {
  play(12);
  std::size_t from = host.results().size();
  service->Getcompmove(A, 0, 0, 0, 0, 0, 3000, 3, 2, 0);
  const int index = waitfor(from, es::resultkind::move, 120s);
  ASSERT_GE(index, 0);
  const packedmove move(static_cast<std::uint16_t>(host.results()[static_cast<std::size_t>(index)].message.number));
  ASSERT_TRUE(move.ispoint());
  service->queuemove(move.value, 0);
  from = host.results().size();
  service->Why(A, move.value, 0, 0);
  service->Bestseq(A, static_cast<std::uint16_t>(move.y() * 9 + move.x()));
  settle();
  const std::string text = textsfrom(from);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.find("Bad command"), std::string::npos) << text;
  const bool numbered = text.find("Expected move sequence numbered.\r\n") != std::string::npos;
  EXPECT_TRUE(numbered || text.find("Best response is to play elsewhere.\r\n") != std::string::npos) << text;
  // Why lights the candidates of the choice.
  int lit = 0;
  const auto all = host.results();
  for (std::size_t i = from; i < all.size(); ++i) lit += all[i].message.kind == es::resultkind::point;
  EXPECT_GT(lit, 0);
}

TEST_F(ReportService, MoveIdeasBecomeLabelsOfEmptyPointsAndStatusLettersOfStones) {
  play(10);
  const std::size_t from = host.results().size();
  service->Getsugestions(A, 0x800 | 0x1000 | 0x200 | 0x020, 0);
  settle();
  const auto marks = labelsfrom(from);
  EXPECT_FALSE(marks.empty());
  EXPECT_EQ(textsfrom(from).find("Bad command"), std::string::npos);
  const evaltest::Record r = evaltest::readrecord("9x9-2.sgf");
  const int stone = r.moves[0].first;
  ASSERT_EQ(marks.count(stone), 1u);
  EXPECT_GE(marks.at(stone).size(), 2u) << marks.at(stone);  // a letter and the liberties
}

TEST_F(ReportService, TheAnalysisOfTheLastMoveReportsAndSaysItIsDone) {
  std::size_t from = host.results().size();
  service->Analyze(A, 0, 0);
  ASSERT_GE(waitfor(from, es::resultkind::analysisdone), 0);
  settle();
  EXPECT_EQ(textsfrom(from), "No move on the board to analyze.\r\n");
  play(15);
  from = host.results().size();
  service->Analyze(A, 0, 0);
  ASSERT_GE(waitfor(from, es::resultkind::analysisdone, 120s), 0);
  settle();
  const std::string text = textsfrom(from);
  EXPECT_EQ(text.rfind("Analysis for last move played:\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("After this move, the score is "), std::string::npos) << text;
  // The move is back: the engine's board holds it, so a count after it
  // still sees the last stone.
  const evaltest::Record r = evaltest::readrecord("9x9-2.sgf");
  const int last = r.moves[14].first;
  from = host.results().size();
  service->Gstat(A, packedmove::point(last % 9, last / 9, records::BLACK).value);
  settle();
  EXPECT_EQ(textsfrom(from).find("Not a group!"), std::string::npos);
}
