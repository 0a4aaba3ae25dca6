// The fight move report through the engine thread: the Showmoves request
// writes its headings and moves into the engine text (which reaches the
// window with CR LF line ends) and numbers the moves on the board through
// the point labels.
#include <gtest/gtest.h>

#include <chrono>

#include "engineservice/queuedhost.h"
#include "engineservice/service.h"
#include "records/packedmove.h"
#include "servicefixture.h"

namespace es = engineservice;
using namespace std::chrono_literals;
using records::packedmove;

namespace {

using servicetest::A;

class ShowmovesService : public ::testing::Test {
 protected:
  void SetUp() override { service = servicetest::start9x9(host, 2); }
  void TearDown() override { service.reset(); }

  // Runs the request and waits until the engine has taken a later one, so
  // that its text and labels have gone out.
  void showmoves(int group, int second, int side) {
    service->Showmoves(A, static_cast<std::uint16_t>(group), static_cast<std::uint16_t>(second), side);
    const std::size_t from = host.results().size();
    service->Score(A, 0, 9, -1, 0, 0);
    ASSERT_GE(host.waitresult(
                  from, [](const es::queuedhost::delivery& d) { return d.message.kind == es::resultkind::score; }, 20s),
              0);
  }

  es::queuedhost host;
  std::unique_ptr<es::service> service;
};

TEST_F(ShowmovesService, AnEmptyPointIsNotAGroup) {
  showmoves(40, 40, 0);
  EXPECT_NE(host.texts(A).find("Not a group!\r\n"), std::string::npos);
  EXPECT_EQ(host.texts(A).find("Bad command"), std::string::npos);
}

TEST_F(ShowmovesService, AGroupsOwnerGetsItsLifeMoves) {
  service->queuemove(packedmove::point(4, 4, records::BLACK).value, 0);
  service->queuemove(packedmove::point(2, 2, records::WHITE).value, 0);
  const int stone = 4 * 9 + 4;
  showmoves(stone, stone, 0);
  const std::string text = host.texts(A);
  EXPECT_NE(text.find("Making life.\r\n\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("Bad command"), std::string::npos);
}

TEST_F(ShowmovesService, TheOtherColourGetsTheKillAndKillsemLists) {
  service->queuemove(packedmove::point(4, 4, records::BLACK).value, 0);
  service->queuemove(packedmove::point(2, 2, records::WHITE).value, 0);
  const int stone = 4 * 9 + 4;
  showmoves(stone, stone, 1);
  const std::string text = host.texts(A);
  EXPECT_NE(text.find("Killing group.\r\n\r\nkillsem moves:\r\n"), std::string::npos) << text;
}

}  // namespace
