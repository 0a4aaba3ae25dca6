#include "engineservice/service.h"

#include "engine/board/tables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "engineservice/queuedhost.h"
#include "engineservice/recordsink.h"
#include "engineservice/fakegtp.h"
#include "records/packedmove.h"
#include "scratchfolder.h"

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
  void TearDown() override { service.reset(); }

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

  // Starts a game of A with white played by the program and leaves the
  // engine thread waiting for the program's genmove answer.
  bool waitingforgenmove(const fakegtp::program& white) {
    useprograms(nullptr, &white);
    startservice();
    setup(A, 2, 7, es::computerwhite);
    service->Getcompmove(A, 0, 1, 0, 0, 0, 60000, 3, 7, 0);
    return white.waitlog(5).size() == 5u;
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

  scratchfolder scratch{"service"};
  const fs::path& base = scratch.path();
  es::queuedhost host;
  std::unique_ptr<es::service> service;
};

TEST_F(Service, GtpTranscriptOfAGameAgainstAProgram) {
  fakegtp::program white(base, "white", {{"genmove", "= Q16"}});
  useprograms(nullptr, &white);
  fakegtp::program later(base, "later", {});
  startservice();
  setup(A, 2, 7, es::computerwhite);
  // The set-up took its copy of the settings: a change now does not reach it.
  useprograms(nullptr, &later);
  service->queuemove(point(2, 15, 0), 0);
  EXPECT_EQ(askmove(A, 1, 5500, 0), 0x106F);
  service->queuemove(0x106F, 0);  // the document plays the program's move
  service->queuemove(point(3, 15, 0), 0);
  service->Setkomi(A, 0);
  std::vector<std::string> expected = {"boardsize 19", "clear_board", "komi 6.5",  "play b c4 ",
                                       "time_left w 5 0", "genmove w", "play b d4 ", "komi 0.0"};
  EXPECT_EQ(white.waitlog(expected.size()), expected);
  EXPECT_TRUE(host.messages().empty());
  EXPECT_TRUE(later.log().empty());
}

TEST_F(Service, RecordPlaysReachTheProgramsThroughTheSink) {
  fakegtp::program white(base, "white", {});
  useprograms(nullptr, &white);
  startservice();
  setup(A, 2, 7, es::computerwhite);
  white.waitlog(3);  // a set-up empties the engine text: let it finish first
  es::recordsink sink(*service);
  sink.queuesetup(packedmove::point(3, 3, records::BLACK), 0);
  sink.queuemove(packedmove::point(15, 15, records::WHITE), 0);
  sink.queuesetup(packedmove::point(4, 4, records::NOCOLOUR), 0);
  sink.queuetakeback(0);
  std::vector<std::string> expected = {"boardsize 19", "clear_board", "komi 6.5", "play b d16 ", "play w q4 ", "undo"};
  EXPECT_EQ(white.waitlog(expected.size()), expected);
  EXPECT_TRUE(waittext(A, "A setup entry that empties a point cannot be sent to the engine."));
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
      {"Getjoseki", [&] {
         std::uint8_t labels[363];
         labels[5] = 1;
         EXPECT_EQ(service->Getjoseki(B, 0, 0, labels), 0);
         EXPECT_EQ(labels[5], 0);
       }},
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

TEST_F(Service, JosekiQuestionsAreAnsweredFromTheLibraryInTheProgramFolder) {
  host.setfolders(BROVAN_DATA_DIR, base);
  startservice();
  setup(A, 2, 2, es::computerneither);
  service->queuemove(point(3, 3, 0), 0);  // black on the 4-4 point of corner 0
  // White's approaches at 6-3 and 3-6 of the corner are book moves.
  const int approach = 2 * 19 + 5, other = 5 * 19 + 2;
  EXPECT_EQ(service->Isjoseki(A, point(5, 2, 1), 1), 1);
  EXPECT_EQ(service->Isjoseki(A, point(9, 9, 1), 1), 0);
  EXPECT_EQ(service->Getonejoseki(A, 0, 1), approach);
  std::uint8_t labels[363] = {};
  const int count = service->Getjoseki(A, 0, 1, labels);
  EXPECT_GT(count, 4);
  EXPECT_EQ(labels[approach], 'J');
  EXPECT_EQ(labels[other], 'J');
  EXPECT_EQ(labels[3 * 19 + 3], 0) << "the stone's own point";
  // Corner 3 is empty: its continuations are the first moves.
  EXPECT_EQ(service->Getjoseki(A, 3, 0, labels) > 0, true);
}

TEST_F(Service, ReleasingTheEngineEndsTheOwnersPrograms) {
  fakegtp::program white(base, "white", {});
  useprograms(nullptr, &white);
  startservice();
  setup(A, 2, 7, es::computerwhite);
  ASSERT_EQ(white.waitlog(3).size(), 3u);
  service->releaseengine();
  EXPECT_EQ(service->link().engineowner.load(), es::nodocument);
  std::vector<std::string> log = white.waitlog(4);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log.back(), "quit");
  // The program is gone: the computer's move no longer reaches it.
  setup(A, 2, 2, es::computerneither);
  EXPECT_EQ(askmove(A, 1, 1000, host.results().size()), 0x2800);
  EXPECT_EQ(white.log().size(), 4u);
}

TEST_F(Service, ClosedDocumentGetsNothingMoreAndItsProgramEnds) {
  fakegtp::program white(base, "white", {{"genmove", "@hang"}});
  ASSERT_TRUE(waitingforgenmove(white));  // the engine thread now waits for genmove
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
  // Ending the program on purpose is no failure to report.
  EXPECT_TRUE(host.messages().empty());
  EXPECT_EQ(host.texts(B).find("GTP genmove failed"), std::string::npos);
}

TEST_F(Service, QuitEndsTheThreadEvenWhileAProgramHangs) {
  fakegtp::program white(base, "white", {{"genmove", "@hang"}});
  ASSERT_TRUE(waitingforgenmove(white));
  // The program would hang for ever: the quit kills it half-way through its
  // limit and the thread ends within the rest (the limit leaves room for a
  // busy machine).
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(service->quit(4000ms));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5000ms);
  // Commands after the quit are never run.
  std::size_t count = host.results().size();
  service->Getcompmove(A, 0, 1, 0, 0, 0, 1000, 3, 7, 0);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(host.results().size(), count);
}

TEST_F(Service, BlockedEngineThreadSlowsTheThousandAndFirstCommand) {
  fakegtp::program white(base, "white", {{"genmove", "@hang"}});
  useprograms(nullptr, &white);
  startservice();
  setup(A, 2, 7, es::computerwhite);
  service->Getcompmove(A, 0, 1, 0, 0, 0, 100, 3, 7, 0);  // waits 1.6 s for an answer
  ASSERT_EQ(white.waitlog(5).size(), 5u);
  std::size_t from = host.results().size();
  auto start = std::chrono::steady_clock::now();
  // Komi changes are cheap for the engine thread to work off once it is
  // free again (a thousand game moves would each evaluate the board).
  for (int i = 0; i < 1000; ++i) {
    service->Setkomi(A, 325 + 50 * (i % 4));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
  start = std::chrono::steady_clock::now();
  service->Setkomi(A, 325);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 1000ms);
  // Once the program's answer has timed out the thread runs the queue in
  // order: the failed genmove's pass first, then the later request.
  EXPECT_EQ(askmove(A, 1, 1000, from, 15000ms), packedmove::pass(1).value);
  int later = host.waitresult(from + 1, ismove(A), 15000ms);
  ASSERT_GE(later, 0);
  EXPECT_EQ(host.results()[static_cast<std::size_t>(later)].message.number, 0x2800);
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
  // A semaphore unit without a record is reported with the text of a
  // later command (which one depends on when the engine thread wakes).
  service->queue().queuecommand(nullptr);
  bool reported = false;
  for (int i = 0; i < 50 && !reported; ++i) {
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(askmove(A, 0, 1000, host.results().size()), 0x2800);
    reported = waittext(A, "Go thread error - null command", 200ms);
  }
  EXPECT_TRUE(reported);
}

TEST_F(Service, HintsAnalysesAndSolvesAlwaysEndWithTheirDoneMessage) {
  // A window stays busy until these arrive, so each request hears its
  // end even when the engine cannot do the work.
  startservice();
  setup(A, 2, 2, es::computerneither);
  struct Case {
    const char* name;
    std::function<void()> ask;
    es::resultkind done;
  };
  const Case cases[] = {
      {"hint", [this] { service->Getcomphint(A, 0, 0, 0); }, es::resultkind::hintsdone},
      {"analysis", [this] { service->Analyze(A, 0, 0); }, es::resultkind::analysisdone},
      {"solve", [this] { service->Solve(A, 3 * 19 + 3, 0); }, es::resultkind::analysisdone},
  };
  for (const Case& c : cases) {
    const std::size_t from = host.results().size();
    c.ask();
    const int index = host.waitresult(
        from, [&](const es::queuedhost::delivery& d) { return d.document == A && d.message.kind == c.done; },
        30000ms);
    EXPECT_GE(index, 0) << c.name;
  }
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

TEST_F(Service, ResultsOfEngineOperations) {
  startservice();
  // Without a result document nothing is posted.
  service->postcomment("lost");
  EXPECT_FALSE(service->posttoview({}));
  setup(A, 2, 2, es::computerneither);
  EXPECT_EQ(askmove(A, 0, 1000, 0), 0x2800);  // the set-up has run
  ASSERT_TRUE(waittext(A, "No move"));         // and so has the move's text
  std::size_t from = host.results().size();
  service->postenginemove(362, 1);
  service->postenginemove(3 * 19 + 3, 0);
  service->postbackcomment(362);
  service->postbackcomment(15 * 19 + 2);
  service->postcomment("A comment");
  service->postsolveprogress(1234, 4, 87);
  std::vector<es::queuedhost::delivery> results = host.results();
  ASSERT_EQ(results.size(), from + 7);
  struct Expected {
    es::resultkind kind;
    std::int64_t number;
    const char* text;
  } expected[] = {
      {es::resultkind::addmove, packedmove::pass(1).value, ""},
      {es::resultkind::addmove, point(3, 3, 0), ""},
      {es::resultkind::backcomment, 0x2400, ""},
      {es::resultkind::backcomment, point(2, 15, records::NOCOLOUR), ""},
      {es::resultkind::comment, 0, "A comment"},
      {es::resultkind::cleartext, 0, ""},
      {es::resultkind::text, 0, "1234 positions\r\nLikely Success\r\n87% confidence of success\r\n"},
  };
  for (std::size_t i = 0; i < 7; ++i) {
    const es::resultmessage& got = results[from + i].message;
    EXPECT_EQ(got.kind, expected[i].kind) << i;
    EXPECT_EQ(got.number, expected[i].number) << i;
    EXPECT_EQ(got.text, expected[i].text) << i;
    EXPECT_EQ(results[from + i].document, A);
  }
}

TEST_F(Service, EngineStartUp) {
  struct Case {
    int maxmemory;
    int enginestate;
    const char* setuptext;
  } cases[] = {
      // No learning databases in the data folder: the engine works.
      {1024, 0, ""},
      // Too little memory for the Monte Carlo search: the start failed.
      {2, 1, "go engine initialization failed\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxmemory);
    es::settingssnapshot settings;
    settings.maxmemory = c.maxmemory;
    host.setsettings(settings);
    host.setfolders(base, base);
    startservice();
    setup(A, 2, 2, es::computerneither);
    EXPECT_EQ(askmove(A, 0, 1000, host.results().size()), 0x2800);
    EXPECT_EQ(service->link().enginestate.load(), c.enginestate);
    if (*c.setuptext) {
      EXPECT_TRUE(waittext(A, c.setuptext));
    }
    service.reset();
  }
}

TEST_F(Service, AnEngineAbandonedWhileStartingUpEndsBeforeTheNextOneStarts) {
  // The first engine is still loading the shipped knowledge when its quit
  // gives up on it; the next service's engine loads the same tables and
  // must not do so at the same time (the sanitizers see the overlap).
  host.setfolders(fs::path(BROVAN_DATA_DIR), base);
  startservice();
  EXPECT_FALSE(service->quit(0ms));
  const std::unique_ptr<es::service> abandoned = std::move(service);
  startservice();
  setup(A, 2, 2, es::computerneither);
  EXPECT_GE(askmove(A, 0, 1000, host.results().size(), 600s), 0);
  EXPECT_EQ(service->link().enginestate.load(), 0);
}

TEST_F(Service, MovesAndTakeBacksReachTheEngineBoard) {
  startservice();
  setup(A, 2, 2, es::computerneither);
  // Each step, then the board the engine holds after it.
  struct Step {
    std::function<void()> act;
    int movecount;
    int stoneat60;  // colour on point 60 (x 3, y 3), -1 empty
    const char* text;
  } steps[] = {
      {[&] { service->queuemove(point(3, 3, 0), 0); }, 1, 0, ""},
      {[&] { service->queuemove(point(15, 15, 1), 0); }, 2, 0, ""},
      {[&] { service->queuetakeback(0); }, 1, 0, ""},
      // A move the engine's board refuses (the point is taken): reported,
      // the board set up again from the line, the move kept off it.
      {[&] { service->queuemove(point(3, 3, 1), 0); }, 1, 0,
       "The engine's board refused move D16 (code 4); it is set up again from the game record.\r\n"
       "Move D16 stays off the engine's board.\r\n"},
      {[&] { service->queuetakeback(0); }, 1, 0, ""},  // the refused move held no stone
      {[&] { service->queuetakeback(0); }, 0, -1, ""},
  };
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(index++);
    step.act();
    EXPECT_EQ(askmove(A, 0, 1000, host.results().size()), 0x2800);
    EXPECT_EQ(board::movecount, step.movecount);
    int group = board::pointgroup[60];
    EXPECT_EQ(group == board::NOGROUP ? -1 : board::groupcolor[group], step.stoneat60);
    if (*step.text) {
      EXPECT_TRUE(waittext(A, step.text));
    }
  }
}

}  // namespace
