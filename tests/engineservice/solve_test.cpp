// Solve and problem mode through the engine thread: Solve answers with one
// solution-tree result, the text "Analysis complete" and the done message;
// in problem mode the computer's move is the problem solver's.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/movechoice.h"
#include "engine/movechoice/problemsolver.h"
#include "engine/movechoice/searchtree.h"
#include "engineservice/queuedhost.h"
#include "engineservice/service.h"
#include "records/packedmove.h"
#include "servicefixture.h"

namespace es = engineservice;
using namespace std::chrono_literals;
using records::packedmove;

namespace {

using servicetest::A;

class SolveService : public ::testing::Test {
 protected:
  void TearDown() override { service.reset(); }
  void start(int testmode) {
    service = servicetest::start9x9(host, 4, testmode);
  }
  void place(int x, int y, int colour) { service->queuemove(packedmove::point(x, y, colour).value, 0); }
  // A small white group in the corner and black stones near it.
  void corner() {
    place(0, 6, records::WHITE);
    place(3, 6, records::BLACK);
    place(1, 6, records::WHITE);
    place(3, 7, records::BLACK);
    place(2, 6, records::WHITE);
    place(3, 8, records::BLACK);
    place(2, 7, records::WHITE);
    place(3, 5, records::BLACK);
    place(2, 8, records::WHITE);
  }
  // Runs Solve and waits for its done message; the index of that message.
  int solve(int point, int side) {
    from = host.results().size();
    service->Solve(A, static_cast<std::uint16_t>(point), side);
    return host.waitresult(
        from, [](const es::queuedhost::delivery& d) { return d.message.kind == es::resultkind::analysisdone; }, 900s);
  }
  int count(es::resultkind kind) {
    int n = 0;
    const auto all = host.results();
    for (std::size_t i = from; i < all.size(); ++i) n += all[i].message.kind == kind ? 1 : 0;
    return n;
  }
  int askmove(int colour) {
    from = host.results().size();
    service->Getcompmove(A, 0, colour, 0, 0, 0, 30000, 0, 4, 0);
    const int index = host.waitresult(
        from, [](const es::queuedhost::delivery& d) { return d.message.kind == es::resultkind::move; }, 900s);
    if (index < 0) return -1;
    const es::resultmessage message = host.results()[static_cast<std::size_t>(index)].message;
    work = message.block;
    return static_cast<int>(message.number);
  }

  es::queuedhost host;
  std::unique_ptr<es::service> service;
  std::size_t from = 0;
  std::vector<std::int32_t> work;  // the last move's work block
};

TEST_F(SolveService, AnEmptyPointHasNoStoneToSolve) {
  start(0);
  ASSERT_GE(solve(4 * 9 + 4, records::BLACK), 0);
  const std::string text = host.texts(A);
  EXPECT_NE(text.find("No stone at point selected\r\nAnalysis complete\r\n"), std::string::npos) << text;
  EXPECT_EQ(count(es::resultkind::solutiontree), 0);
}

TEST_F(SolveService, TheSolutionComesAsOneResultBeforeTheDoneMessage) {
  start(0);
  corner();
  const int done = solve(6 * 9 + 0, records::BLACK);
  ASSERT_GE(done, 0);
  EXPECT_EQ(count(es::resultkind::solutiontree), 1);
  // Nothing of the old one-post-per-move kind.
  EXPECT_EQ(count(es::resultkind::addmove), 0);
  EXPECT_EQ(count(es::resultkind::backcomment), 0);
  const auto all = host.results();
  for (std::size_t i = from; i < all.size(); ++i)
    if (all[i].message.kind == es::resultkind::solutiontree) {
      EXPECT_LT(static_cast<int>(i), done);
      EXPECT_NE(all[i].message.text.find("Looked at"), std::string::npos) << all[i].message.text;
      for (const es::solutionentry& e : all[i].message.tree) EXPECT_GE(e.depth, 1);
    }
  EXPECT_NE(host.texts(A).find("Analysis complete\r\n"), std::string::npos);
}

TEST_F(SolveService, ProblemModeAnswersWithTheSolver) {
  // An empty board holds no weak army: the solver passes where the move
  // choice would play.
  start(3);
  const packedmove empty(static_cast<std::uint16_t>(askmove(records::BLACK)));
  EXPECT_TRUE(empty.ispass());
  // With a weak army the answer is the first move of a search the solver
  // kept.
  service.reset();
  start(3);
  corner();
  const int before = movechoice::solverpositions;
  const packedmove m(static_cast<std::uint16_t>(askmove(records::BLACK)));
  ASSERT_TRUE(m.ispoint() || m.ispass());
  EXPECT_GT(movechoice::solverpositions, before);
  // The move carries the solver's work: the positions it counted, and
  // the evaluation passes of every search it ran, not only the last.
  ASSERT_EQ(work.size(), static_cast<std::size_t>(es::moveworkwords));
  EXPECT_EQ(work[es::moveworkstable], movechoice::solverpositions - before);
  EXPECT_GT(work[es::moveworkevals], 0);
  EXPECT_GE(work[es::moveworkevals], evaluate::evalpasses);
  EXPECT_GE(work[es::moveworktactical], 0);
  if (m.ispoint()) {
    bool kept = false;
    for (const movechoice::SearchCacheEntry& e : movechoice::searchcache)
      if (e.root != movechoice::NOSEARCHNODE)
        for (std::uint16_t c = movechoice::searchnode[e.root].child; c != movechoice::NOSEARCHNODE;
             c = movechoice::searchnode[c].sibling)
          kept = kept || movechoice::searchnode[c].move == m.y() * 9 + m.x();
    EXPECT_TRUE(kept);
  }
}

TEST_F(SolveService, AMoveOfTheMoveChoiceCarriesItsEvaluationsAndReading) {
  start(0);
  corner();
  const packedmove m(static_cast<std::uint16_t>(askmove(records::BLACK)));
  ASSERT_TRUE(m.ispoint() || m.ispass());
  ASSERT_EQ(work.size(), static_cast<std::size_t>(es::moveworkwords));
  EXPECT_GT(work[es::moveworkevals], 0);
  EXPECT_GT(work[es::moveworktactical], 0);
  EXPECT_EQ(work[es::moveworkstable], 0);  // the problem solver did not run
}

}  // namespace
