#include "app/serverslots.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../gamewindow/documentfixture.h"

namespace app {
namespace {

using gamewindow::GameDocument;
using gamewindow::RecordingWindow;

struct FakeWindows : ClientWindows {
  struct Game {
    std::unique_ptr<RecordingWindow> window;
    std::unique_ptr<GameDocument> document;
  };
  std::vector<Game> games;
  int closed = 0;
  GameDocument* open(const std::string& title) override {
    Game g{std::make_unique<RecordingWindow>(), std::make_unique<GameDocument>()};
    g.document->setwindow(g.window.get());
    g.window->title = title;
    games.push_back(std::move(g));
    return games.back().document.get();
  }
  void close(GameDocument& document) override {
    for (Game& g : games)
      if (g.document.get() == &document) {
        g.document.reset();
        ++closed;
      }
  }
  RecordingWindow* windowof(const GameDocument* d) {
    for (Game& g : games)
      if (g.document.get() == d) return g.window.get();
    return nullptr;
  }
};

class ServerSlotsTest : public ::testing::Test {
 protected:
  FakeWindows windows;
  std::vector<std::string> sent, asked;
  bool answer = true;
  ServerSlots table{windows, [this](const std::string& c) { sent.push_back(c); },
                    [this](const std::string& q) {
                      asked.push_back(q);
                      return answer;
                    }};
};

TEST_F(ServerSlotsTest, StatusForAllGamesReachesEveryOccupiedSlot) {
  ASSERT_TRUE(table.newclientgame(0, "19-I-10-a-b.client", 600, 600, 300, 6.5f));
  ASSERT_TRUE(table.newclientgame(5, "19-I-11-c-d.client", 600, 600, 300, 0.5f));
  ASSERT_TRUE(table.newclientgame(49, "9-G-12-e-f.client", 600, 600, 300, 0.5f));
  table.clientstatus(-1, "Server shutting down\r\n");
  for (int s : {0, 5, 49}) EXPECT_EQ(windows.windowof(table.slot(s))->status, "Server shutting down\r\n") << s;
  EXPECT_EQ(table.slot(1), nullptr);
  table.clientstatus(5, "x");
  EXPECT_EQ(windows.windowof(table.slot(5))->status, "Server shutting down\r\nx");
  table.clientstatus(7, "nobody");  // an empty slot: nothing
  EXPECT_EQ(table.slot(49)->record()->rules, records::RULESGOE);
  EXPECT_EQ(table.slot(0)->record()->komi, 325);
  EXPECT_EQ(table.slot(5)->record()->getproperty("komi"), "0.5");
}

TEST_F(ServerSlotsTest, SlotsOutsideTheTableAndBadNamesAreRefused) {
  EXPECT_FALSE(table.newclientgame(50, "19-I-10-a-b.client", 0, 0, 0, 0));
  EXPECT_FALSE(table.newclientgame(-1, "19-I-10-a-b.client", 0, 0, 0, 0));
  EXPECT_FALSE(table.newclientgame(3, "99-I-10-a-b.client", 0, 0, 0, 0));
  EXPECT_TRUE(windows.games.empty());
  table.closeclientgame(7);   // empty: nothing
  table.closeclientgame(50);  // outside: nothing
  table.clientstatus(99, "x");
  EXPECT_EQ(windows.closed, 0);
  EXPECT_TRUE(sent.empty());
}

TEST_F(ServerSlotsTest, ClosingAnObservedGameUnobservesIt) {
  ASSERT_TRUE(table.newclientgame(5, "19-I-123-a-b.client", 0, 0, 0, 6.5f));
  EXPECT_TRUE(table.userclose(5));
  EXPECT_EQ(sent, std::vector<std::string>{"unobserve 123"});
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(table.slot(5), nullptr);
}

TEST_F(ServerSlotsTest, ClosingTheUsersRunningGameAsksBeforeResigning) {
  ASSERT_TRUE(table.newclientgame(0, "19-I-7-me-you.client", 0, 0, 0, 6.5f));
  answer = false;
  EXPECT_FALSE(table.userclose(0));
  EXPECT_EQ(asked, std::vector<std::string>{"Are you sure you want to resign now?"});
  EXPECT_TRUE(sent.empty());
  EXPECT_NE(table.slot(0), nullptr);
  answer = true;
  EXPECT_TRUE(table.userclose(0));
  EXPECT_EQ(sent, std::vector<std::string>{"resign"});
}

TEST_F(ServerSlotsTest, AWindowTheServerClosesAsksAndSendsNothing) {
  ASSERT_TRUE(table.newclientgame(0, "19-I-7-me-you.client", 0, 0, 0, 6.5f));
  table.closeclientgame(0);
  EXPECT_EQ(windows.closed, 1);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(table.slot(0), nullptr);
}

}  // namespace
}  // namespace app
