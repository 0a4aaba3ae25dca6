#include "engineservice/service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "engineservice/queuedhost.h"
#include "engineservice/fakegtp.h"
#include "records/packedmove.h"

namespace es = engineservice;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using records::packedmove;

namespace {

constexpr es::documentid A = 1;
constexpr es::documentid B = 2;

std::uint16_t point(int x, int y, int colour) { return packedmove::point(x, y, colour).value; }

class Service : public ::testing::Test {
 protected:
  void SetUp() override {
    base = fs::temp_directory_path() /
           ("brovan-service-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base);
  }
  void TearDown() override {
    service.reset();
    fs::remove_all(base);
  }

  void startservice(int enginestate = 3) {
    es::serviceoptions options;
    options.gtpreply = 1500ms;
    options.genmovemargin = 1500ms;
    options.stopgrace = 300ms;
    service = std::make_unique<es::service>(host, options);
    service->link().enginestate = enginestate;
    service->start();
  }

  // Black and white programs from the settings' configurations 0 and 1.
  void useprograms(const fakegtp::program* black, const fakegtp::program* white) {
    es::settingssnapshot settings;
    if (black) {
      settings.gtp[0] = black->configuration();
    }
    if (white) {
      settings.gtp[1] = white->configuration();
    }
    settings.gtpblack = 0;
    settings.gtpwhite = 1;
    host.setsettings(settings);
  }

  void setup(es::documentid document, int black, int white, int computer, int komi = 325) {
    es::setupplayers players;
    players.levels = {black, white};
    players.computer = computer;
    service->Setupengine(document, 19, komi, 0, 0, 1, players);
  }

  static std::function<bool(const es::queuedhost::delivery&)> ismove(es::documentid document) {
    return [document](const es::queuedhost::delivery& d) {
      return d.document == document && d.message.kind == es::resultkind::move;
    };
  }

  // The computer's move for the colour, as the document receives it.
  int askmove(es::documentid document, int colour, int timems, std::size_t from,
              std::chrono::milliseconds limit = 8000ms) {
    service->Getcompmove(document, 0, colour, 0, 0, 0, timems, 3, 7, 0);
    int index = host.waitresult(from, ismove(document), limit);
    return index < 0 ? -1 : static_cast<int>(host.results()[static_cast<std::size_t>(index)].message.number);
  }

  bool waittext(es::documentid document, const std::string& part, std::chrono::milliseconds limit = 5000ms) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (host.texts(document).find(part) != std::string::npos) {
        return true;
      }
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  fs::path base;
  es::queuedhost host;
  std::unique_ptr<es::service> service;
};

TEST_F(Service, GtpTranscriptOfAGameAgainstAProgram) {
  fakegtp::program white(base, "white", {{"genmove", "= Q16"}});
  useprograms(nullptr, &white);
  startservice();
  setup(A, 2, 7, es::computerwhite);
  service->queuemove(point(2, 15, 0), 0);
  EXPECT_EQ(askmove(A, 1, 5500, 0), 0x106F);
  service->queuemove(0x106F, 0);  // the document plays the program's move
  service->queuemove(point(3, 15, 0), 0);
  service->Setkomi(A, 0);
  std::vector<std::string> expected = {"boardsize 19", "clear_board", "komi 6.5",  "play b c4 ",
                                       "time_left w 5 0", "genmove w", "play b d4 ", "komi 0.0"};
  EXPECT_EQ(white.waitlog(expected.size()), expected);
  EXPECT_TRUE(host.messages().empty());
}

TEST_F(Service, GenmoveAnswers) {
  struct Case {
    const char* answer;
    int colour;
    int timems;
    int move;
    const char* timeleft;
    const char* text;
  } cases[] = {
      {"= Q16", 1, 5500, 0x106F, "time_left w 5 0", ""},
      {"= pass", 1, 900, packedmove::pass(1).value, "time_left w 0 0", ""},
      {"= resign", 0, 999, 0x2800, "time_left b 0 0", ""},
      {"= Resign", 1, 1000, 0x2800, "time_left w 1 0", ""},
      {"? illegal move", 0, 2000, packedmove::pass(0).value, "time_left b 2 0", "GTP genmove failed:? illegal move"},
  };
  startservice();
  int game = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ++game;
    fakegtp::program black(base, "black" + std::to_string(game), {{"genmove", c.answer}});
    fakegtp::program white(base, "white" + std::to_string(game), {{"genmove", c.answer}});
    useprograms(&black, &white);
    setup(A, 7, 7, es::computerboth);
    std::size_t from = host.results().size();
    EXPECT_EQ(askmove(A, c.colour, c.timems, from), c.move);
    const fakegtp::program& asked = c.colour == 0 ? black : white;
    std::vector<std::string> log = asked.waitlog(5);
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], c.timeleft);
    EXPECT_EQ(log[4], c.colour == 0 ? "genmove b" : "genmove w");
    if (*c.text) {
      EXPECT_TRUE(waittext(A, c.text));
    }
  }
}

TEST_F(Service, RefusedSetUpFallsBackToTheBuiltInEngine) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> rules;
    std::vector<std::string> messages;
    std::size_t logged;  // commands the program received before quit
  } cases[] = {
      {{{"boardsize", "? bad size"}},
       {"Error from go engine:  bad size", "GTP program made improper response to boardsize command.",
        "Using Brovan's engine instead of GTP engine."},
       1},
      {{{"clear_board", "? not now"}},
       {"Error from go engine:  not now", "GTP program made improper response to clear_board command.",
        "Using Brovan's engine instead of GTP engine."},
       2},
      {{{"komi", "? bad komi"}},
       {"Error from go engine:  bad komi", "GTP program made improper response to komi command.",
        "Using Brovan's engine instead of GTP engine."},
       3},
  };
  startservice();
  int game = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.messages[1]);
    fakegtp::program white(base, "white" + std::to_string(++game), c.rules);
    useprograms(nullptr, &white);
    std::size_t before = host.messages().size();
    setup(A, 2, 7, es::computerwhite);
    ASSERT_TRUE(host.waitmessages(before + 3, 5000ms));
    std::vector<std::string> messages = host.messages();
    EXPECT_EQ(std::vector<std::string>(messages.begin() + static_cast<long>(before), messages.end()), c.messages);
    // White now has no program: the move comes from the built-in side.
    EXPECT_EQ(askmove(A, 1, 1000, host.results().size()), 0x2800);
    std::vector<std::string> log = white.waitlog(c.logged + 1);
    ASSERT_EQ(log.size(), c.logged + 1);
    EXPECT_EQ(log.back(), "quit");
  }
}

TEST_F(Service, ProgramThatCannotStartFallsBack) {
  es::settingssnapshot settings;
  settings.gtp[2] = {"/no/such/engine --mode gtp", base.string()};
  settings.gtpwhite = 2;
  host.setsettings(settings);
  startservice();
  setup(A, 2, 7, es::computerwhite);
  ASSERT_TRUE(host.waitmessages(2, 5000ms));
  std::vector<std::string> messages = host.messages();
  EXPECT_NE(messages[0].find("Failed to start /no/such/engine --mode gtp."), std::string::npos) << messages[0];
  EXPECT_EQ(messages[1], "Using Brovan's engine instead of GTP engine.");
}

TEST_F(Service, ProgramsThatDieHangOrChatterNeverStopTheEngineThread) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rules;
    int move;
  } cases[] = {
      {"exits", {{"genmove", "@exit"}}, packedmove::pass(1).value},
      {"hangs", {{"genmove", "@hang"}}, packedmove::pass(1).value},
      {"floods standard error",
       {{"boardsize", "@flood"}, {"clear_board", "@flood"}, {"komi", "@flood"}, {"genmove", "= D4"}},
       point(3, 15, 1)},
  };
  startservice();
  int game = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakegtp::program white(base, "white" + std::to_string(++game), c.rules);
    useprograms(nullptr, &white);
    setup(A, 2, 7, es::computerwhite);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(askmove(A, 1, 500, host.results().size()), c.move);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 6000ms);
    if (c.move == packedmove::pass(1).value) {
      EXPECT_TRUE(waittext(A, "GTP genmove failed:"));
      // The program is forgotten: the next request does not wait for it.
      start = std::chrono::steady_clock::now();
      EXPECT_EQ(askmove(A, 1, 500, host.results().size()), 0x2800);
      EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
    }
  }
}

TEST_F(Service, TakeBackIsSentAndAProgramThatCannotUndoIsSetUpAgain) {
  struct Case {
    const char* undo;
    std::vector<std::string> tail;
  } cases[] = {
      {"= ", {"undo"}},
      {"? cannot undo", {"undo", "clear_board", "play b c4 "}},
  };
  startservice();
  int game = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.undo);
    fakegtp::program white(base, "white" + std::to_string(++game), {{"undo", c.undo}});
    useprograms(nullptr, &white);
    setup(A, 2, 7, es::computerwhite);
    service->queuemove(point(2, 15, 0), 0);
    service->queuemove(point(15, 3, 1), 0);
    service->queuetakeback(0);
    std::vector<std::string> log = white.waitlog(5 + c.tail.size());
    std::vector<std::string> expected = {"boardsize 19", "clear_board", "komi 6.5", "play b c4 ", "play w q16 "};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(log, expected);
  }
}

TEST_F(Service, RequestsOfAnotherDocumentAreRefused) {
  fakegtp::program white(base, "white", {{"genmove", "@slow"}});
  useprograms(nullptr, &white);
  startservice();
  setup(A, 2, 7, es::computerwhite);
  // Keep the engine thread busy for A while B asks.
  service->Getcompmove(A, 0, 1, 0, 0, 0, 1000, 3, 7, 0);
  white.waitlog(5);

  struct Case {
    const char* name;
    std::function<void()> request;
  } cases[] = {
      {"Getcomphint", [&] { service->Getcomphint(B, 0, 0, 0); }},
      {"Getcompmove", [&] { service->Getcompmove(B, 0, 0, 0, 0, 0, 1000, 3, 2, 0); }},
      {"Score", [&] { service->Score(B, 0, 19, -1, 0, 1); }},
      {"Whitepoints", [&] { service->Whitepoints(B, 0, 19, 0); }},
      {"Setkomi", [&] { service->Setkomi(B, 0); }},
      {"Gstat", [&] { service->Gstat(B, point(3, 3, 0)); }},
      {"Solve", [&] { service->Solve(B, 60, 0); }},
      {"Isjoseki", [&] { EXPECT_EQ(service->Isjoseki(B, point(3, 3, 0), 0), 0); }},
      {"Isfuseki", [&] { EXPECT_EQ(service->Isfuseki(B, point(3, 3, 0), 0), 0); }},
      {"Getonejoseki", [&] { EXPECT_EQ(service->Getonejoseki(B, 0, 0), 0); }},
  };
  std::string expected;
  for (const Case& c : cases) {
    auto start = std::chrono::steady_clock::now();
    c.request();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms) << c.name;
    expected += std::string(c.name) + " ignored, engine owned by another window.\r\n";
  }
  service->Loadpatterns();
  expected += "Loadpatterns error - doc owned already.\r\n";
  EXPECT_EQ(askmove(A, 1, 0, 0), 0x11E3);  // the slow move, D4
  EXPECT_TRUE(waittext(A, expected));
  for (const auto& d : host.results()) {
    EXPECT_NE(d.document, B);
  }

  // Setting up from B takes the engine over; A is refused from then on.
  setup(B, 2, 2, es::computerneither);
  EXPECT_NE(askmove(B, 0, 1000, host.results().size()), -1);
  service->Getcompmove(A, 0, 1, 0, 0, 0, 1000, 3, 2, 0);
  EXPECT_NE(askmove(B, 0, 1000, host.results().size()), -1);
  EXPECT_TRUE(waittext(B, "Getcompmove ignored, engine owned by another window.\r\n"));
  // After release nobody owns it.
  service->releaseengine();
  service->Getcompmove(B, 0, 0, 0, 0, 0, 1000, 3, 2, 0);
  EXPECT_EQ(service->link().engineowner.load(), es::nodocument);
}

TEST_F(Service, ClosedDocumentGetsNothingMoreAndItsProgramEnds) {
  fakegtp::program white(base, "white", {{"genmove", "@hang"}});
  useprograms(nullptr, &white);
  startservice();
  setup(A, 2, 7, es::computerwhite);
  service->Getcompmove(A, 0, 1, 0, 0, 0, 60000, 3, 7, 0);
  ASSERT_EQ(white.waitlog(5).size(), 5u);  // the engine thread now waits for genmove
  auto start = std::chrono::steady_clock::now();
  host.closedocument(A);
  service->documentclosed(A);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
  // The engine thread is free again and serves the next document.
  setup(B, 2, 2, es::computerneither);
  EXPECT_EQ(askmove(B, 0, 1000, 0, 3000ms), 0x2800);
  for (const auto& d : host.results()) {
    EXPECT_NE(d.document, A);
  }
  EXPECT_EQ(service->link().resultdoc.load(), B);
}

TEST_F(Service, QuitEndsTheThreadEvenWhileAProgramHangs) {
  fakegtp::program white(base, "white", {{"genmove", "@hang"}});
  useprograms(nullptr, &white);
  startservice();
  setup(A, 2, 7, es::computerwhite);
  service->Getcompmove(A, 0, 1, 0, 0, 0, 60000, 3, 7, 0);
  ASSERT_EQ(white.waitlog(5).size(), 5u);
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(service->quit(1000ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2000ms);
  // Commands after the quit are never run.
  std::size_t count = host.results().size();
  service->Getcompmove(A, 0, 1, 0, 0, 0, 1000, 3, 7, 0);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(host.results().size(), count);
}

TEST_F(Service, KindsWithoutACaseAreReportedAndTheNextRuns) {
  startservice();
  setup(A, 2, 2, es::computerneither);
  for (int kind : {4, 16, 31}) {
    auto record = std::make_unique<es::gocommand>();
    record->kind = kind;
    service->queue().queuecommand(std::move(record));
  }
  EXPECT_EQ(askmove(A, 0, 1000, 0), 0x2800);
  std::vector<std::string> texts;
  for (const auto& d : host.results()) {
    if (d.message.kind == es::resultkind::text) {
      texts.push_back(d.message.text);
    }
  }
  ASSERT_GE(texts.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[static_cast<std::size_t>(i)], "Bad command received by go engine");
  }
  // A semaphore unit without a record is reported with the next
  // command's text.
  service->queue().queuecommand(nullptr);
  EXPECT_EQ(askmove(A, 0, 1000, host.results().size()), 0x2800);
  EXPECT_FALSE(waittext(A, "Go thread error - null command", 100ms));
  EXPECT_EQ(askmove(A, 0, 1000, host.results().size()), 0x2800);
  EXPECT_TRUE(waittext(A, "Go thread error - null command"));
}

TEST_F(Service, EngineThatFailedToStartRefusesGamesAndMoves) {
  struct Case {
    int enginestate;
    const char* setuptext;
  } cases[] = {
      {1, "go engine initialization failed\r\n"},
      {2, "initialization error\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enginestate);
    startservice(c.enginestate);
    setup(A, 2, 2, es::computerneither);
    service->queuemove(point(3, 3, 0), 0);
    EXPECT_EQ(askmove(A, 1, 1000, host.results().size()), 0x2800);
    EXPECT_TRUE(waittext(A, std::string(c.setuptext) + "Init error, can't make a move\r\n"));
    service.reset();
  }
}

}  // namespace
