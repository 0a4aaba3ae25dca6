// The joseki and fuseki tutors: how they open, which clicks they take,
// what Forward plays, what Back deletes, the tutor's own answers and their
// random choice, the forward rule's library question and Joseki Moves.
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

#include "documentfixture.h"
#include "gamewindow/gamedocument.h"

namespace gamewindow {
namespace {

using records::packedmove;

int at(int x, int y) { return y * 19 + x; }

// A scripted engine whose libraries answer from tables the test fills.
struct LibraryEngine : ScriptedEngine {
  std::map<int, int> joseki;                   // point -> 1 for the moves the library knows
  std::map<int, int> fuseki;                   // point -> 1 for the moves the database knows
  int firstjoseki = 362;                       // the library's first move
  std::vector<std::uint8_t> letters = std::vector<std::uint8_t>(361, 0);
  std::vector<std::pair<int, int>> seen;       // (point, times seen)
  int labelquestions = 0;
  std::vector<int> corners;                    // the corner of each library question
  bool busy = false;
  bool idle() const override { return !busy; }
  int isjoseki(documentid d, packedmove m, int) override {
    return d == ownerid && joseki.count(m.y() * 19 + m.x()) ? 1 : 0;
  }
  int isfuseki(documentid d, packedmove m, int) override {
    return d == ownerid && fuseki.count(m.y() * 19 + m.x()) ? 1 : 0;
  }
  int onejoseki(documentid d, int corner, int) override {
    corners.push_back(corner);
    return d == ownerid ? firstjoseki : 0;
  }
  int josekilabels(documentid d, int corner, int, std::vector<std::uint8_t>& labels) override {
    ++labelquestions;
    corners.push_back(corner);
    labels = d == ownerid ? letters : std::vector<std::uint8_t>(361, 0);
    int count = 0;
    for (std::uint8_t l : labels) count += l != 0;
    return count;
  }
  std::vector<std::pair<int, int>> seenmoves(documentid d, int) override {
    return d == ownerid ? seen : std::vector<std::pair<int, int>>{};
  }
};

class Tutors : public ::testing::Test {
 protected:
  void SetUp() override {
    gamesettings() = GameSettings{};
    setsettingswriter([](const GameSettings&) {});
    make();
  }
  void make() {
    doc = std::make_unique<GameDocument>(&engine);
    doc->setwindow(&window);
    doc->setpausescale(0);
    doc->seedtutor(7);
  }
  packedmove current() const { return doc->record()->currentmove(); }
  bool stoneat(int point) const {
    return doc->record()->board.stoneat(point % 19, point / 19) != records::NOCOLOUR;
  }
  LibraryEngine engine;
  RecordingWindow window;
  MessageRecorder messages;
  std::unique_ptr<GameDocument> doc;
};

// ---- Choosing ------------------------------------------------------------------------

TEST(TutorChoice, JosekiCornerPutsTheCentreLinesWithTheLowerCorner) {
  struct Case {
    int x, y, corner;
  };
  const Case cases[] = {{3, 3, 0}, {9, 9, 0}, {10, 9, 1}, {9, 10, 2}, {10, 10, 3}, {15, 3, 1}, {3, 15, 2}, {18, 18, 3}};
  for (const Case& c : cases) EXPECT_EQ(josekicornerof(c.x, c.y), c.corner) << c.x << "," << c.y;
}

TEST(TutorChoice, OneJosekiMoveAgainstFiveFollowUpsIsTakenHalfTheTime) {
  std::vector<std::uint8_t> letters(361, 0);
  letters[at(2, 3)] = 'J';
  for (int x = 5; x < 10; ++x) letters[at(x, 2)] = 'F';
  letters[at(0, 0)] = 'X';  // a bad move is never chosen
  letters[at(1, 0)] = 'B';
  std::mt19937 random(11);
  const int draws = 20000;
  int joseki = 0, other = 0;
  for (int i = 0; i < draws; ++i) {
    const int p = pickjosekipoint(letters, random);
    ASSERT_NE(p, -1);
    ASSERT_NE(letters[p], 'X');
    ASSERT_NE(letters[p], 'B');
    joseki += p == at(2, 3);
    other += p == at(9, 2);
  }
  EXPECT_NEAR(joseki / double(draws), 0.5, 0.02);
  EXPECT_NEAR(other / double(draws), 0.1, 0.015);  // each follow-up one part in ten
}

TEST(TutorChoice, NoWeightedLetterMeansNoChoice) {
  std::vector<std::uint8_t> letters(361, 0);
  std::mt19937 random(3);
  EXPECT_EQ(pickjosekipoint(letters, random), -1);
  letters[at(4, 4)] = 'X';
  EXPECT_EQ(pickjosekipoint(letters, random), -1);
  EXPECT_EQ(pickseenpoint({}, random), -1);
  EXPECT_EQ(pickseenpoint({{at(3, 3), 0}}, random), -1);
}

// Each learned move is played in proportion to how often it was seen:
// the first gets no extra chance, a last move seen once is still played,
// and totals past 32767 reach every move.
TEST(TutorChoice, LearnedMovesArePlayedInProportionToTimesSeen) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> seen;
    std::vector<double> shares;
  };
  const Case cases[] = {
      {"even", {{1, 1}, {2, 1}}, {0.5, 0.5}},
      {"last seen once", {{1, 3}, {2, 1}}, {0.75, 0.25}},
      {"large totals", {{1, 40000}, {2, 40000}, {3, 80000}}, {0.25, 0.25, 0.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 random(5);
    std::map<int, int> counts;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) ++counts[pickseenpoint(c.seen, random)];
    EXPECT_EQ(counts.count(-1), 0u);
    for (size_t k = 0; k < c.seen.size(); ++k) {
      EXPECT_NEAR(counts[c.seen[k].first] / double(draws), c.shares[k], 0.02) << k;
    }
  }
}

// ---- Opening ----------------------------------------------------------------------------

TEST_F(Tutors, JosekiTutorOpensWithItsLegendOnAnEmptyBoard) {
  ASSERT_TRUE(doc->newtutor(3));
  EXPECT_EQ(doc->kind(), 3);
  EXPECT_EQ(doc->computercolour(), 2);
  EXPECT_EQ(window.title, "Joseki Tutor");
  EXPECT_EQ(window.status, "J-Joseki move\r\nX-Bad move\r\nT-Trick move\r\nF-Follow up move\r\n");
  ASSERT_NE(doc->record(), nullptr);
  EXPECT_EQ(doc->record()->boardsize(), 19);
  EXPECT_EQ(doc->record()->handicap, 0);
  // The library's moves show only once Joseki Moves is on.
  EXPECT_TRUE(engine.suggestions.empty());
}

TEST_F(Tutors, FusekiTutorOpensAskingForTheLearnedOpenings) {
  gamesettings().boardsize = 9;
  gamesettings().computerplays = 1;
  ASSERT_TRUE(doc->newtutor(1));
  EXPECT_EQ(doc->kind(), 1);
  EXPECT_EQ(window.title, "Fuseki Tutor");
  EXPECT_EQ(doc->record()->boardsize(), 19);
  EXPECT_EQ(gamesettings().computerplays, 2);
  EXPECT_EQ(engine.suggestions, std::vector<int>{8192});
  EXPECT_TRUE(window.status.empty());
}

// ---- The user's clicks ---------------------------------------------------------------------

TEST_F(Tutors, TutorsTakeOnlyTheMovesTheirLibraryKnows) {
  struct Case {
    int kind;
    int known, unknown;
  };
  for (const Case& c : {Case{3, at(3, 2), at(4, 4)}, Case{1, at(15, 3), at(9, 9)}}) {
    SCOPED_TRACE(c.kind);
    make();
    (c.kind == 3 ? engine.joseki : engine.fuseki) = {{c.known, 1}};
    ASSERT_TRUE(doc->newtutor(c.kind));
    doc->boardclick(c.unknown % 19, c.unknown / 19);
    EXPECT_FALSE(stoneat(c.unknown));
    EXPECT_TRUE(doc->record()->atroot());
    doc->boardclick(c.known % 19, c.known / 19);
    EXPECT_TRUE(stoneat(c.known));
    EXPECT_EQ(doc->movenumber(), 1);
  }
}

TEST_F(Tutors, TheFirstMoveChoosesTheCornerStudied) {
  const int moves[] = {at(16, 3), at(3, 16), at(16, 16), at(3, 3)};
  const int corners[] = {1, 2, 3, 0};
  for (int k = 0; k < 4; ++k) {
    make();
    engine.joseki = {{moves[k], 1}, {at(15, 15), 1}};
    ASSERT_TRUE(doc->newtutor(3));
    doc->boardclick(moves[k] % 19, moves[k] / 19);
    EXPECT_EQ(doc->josekicorner(), corners[k]) << k;
  }
  // A later move elsewhere keeps the corner.
  engine.joseki = {{at(16, 16), 1}, {at(3, 3), 1}};
  make();
  ASSERT_TRUE(doc->newtutor(3));
  doc->boardclick(16, 16);
  doc->boardclick(3, 3);
  EXPECT_EQ(doc->josekicorner(), 3);
}

// The tutor keeps to the corner of the first move: a move the library
// knows in another corner is no continuation of the line studied, while
// moves out to the library's 15 lines from the corner are.
TEST_F(Tutors, MovesOutsideTheStudiedCornerAreRefused) {
  struct Case {
    int point;
    bool taken;
  };
  const Case cases[] = {
      {at(2, 16), false},   // C3, another corner
      {at(3, 3), false},    // D16, the next corner along the top
      {at(5, 9), true},     // still within 15 lines of the upper right
      {at(13, 2), true},    // the corner itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    make();
    engine.joseki = {{at(15, 3), 1}, {c.point, 1}};
    ASSERT_TRUE(doc->newtutor(3));
    doc->boardclick(15, 3);
    ASSERT_EQ(doc->josekicorner(), 1);
    doc->boardclick(c.point % 19, c.point / 19);
    EXPECT_EQ(stoneat(c.point), c.taken);
    EXPECT_EQ(doc->movenumber(), c.taken ? 2 : 1);
    EXPECT_EQ(doc->josekicorner(), 1);
  }
}

// ---- Forward and back ---------------------------------------------------------------------------

TEST_F(Tutors, JosekiForwardPlaysTheLibrarysMoveInTheStudiedCorner) {
  engine.joseki = {{at(16, 3), 1}};
  ASSERT_TRUE(doc->newtutor(3));
  doc->boardclick(16, 3);
  engine.firstjoseki = at(14, 2);
  engine.letters[at(14, 2)] = 'J';
  engine.corners.clear();
  doc->onforward1();
  EXPECT_TRUE(stoneat(at(14, 2)));
  EXPECT_EQ(current().colour(), records::WHITE);
  ASSERT_FALSE(engine.corners.empty());
  EXPECT_EQ(engine.corners.back(), 1);
}

TEST_F(Tutors, JosekiForwardWithoutALibraryMoveFollowsTheRecord) {
  engine.joseki = {{at(3, 3), 1}};
  ASSERT_TRUE(doc->newtutor(3));
  doc->boardclick(3, 3);
  doc->onback1();
  EXPECT_TRUE(doc->record()->atroot());
  // Back 1 keeps the move in the joseki tutor; Forward steps onto it again.
  engine.firstjoseki = 362;
  doc->onforward1();
  EXPECT_EQ(doc->movenumber(), 1);
  EXPECT_TRUE(stoneat(at(3, 3)));
  // At the end of the line with no library move nothing happens.
  doc->onforward1();
  EXPECT_EQ(doc->movenumber(), 1);
}

TEST_F(Tutors, JosekiForwardRuleAsksTheLibraryOncePerPosition) {
  engine.joseki = {{at(3, 3), 1}};
  ASSERT_TRUE(doc->newtutor(3));
  doc->boardclick(3, 3);  // the window now owns the engine
  ASSERT_EQ(engine.owner(), doc->id());
  engine.letters[at(5, 2)] = 'J';
  engine.labelquestions = 0;
  EXPECT_TRUE(doc->canforward());
  EXPECT_TRUE(doc->canforward());
  EXPECT_TRUE(doc->canforward());
  EXPECT_EQ(engine.labelquestions, 1);

  // No library move at the end of the line: Forward is grey.
  engine.letters.assign(361, 0);
  engine.joseki[at(5, 2)] = 1;
  doc->boardclick(5, 2);
  EXPECT_FALSE(doc->canforward());
  EXPECT_EQ(engine.labelquestions, 2);

  // While the engine searches the rule does not ask, and stays enabled.
  engine.busy = true;
  doc->onback1();
  EXPECT_TRUE(doc->canforward());
  EXPECT_EQ(engine.labelquestions, 2);
  engine.busy = false;
}

TEST_F(Tutors, JosekiForwardRuleNeverTakesTheEngineFromAnotherWindow) {
  ASSERT_TRUE(doc->newtutor(3));
  engine.ownerid = doc->id() + 1000;  // another window's game
  const size_t setups = engine.setups.size();
  EXPECT_TRUE(doc->canforward());
  EXPECT_EQ(engine.setups.size(), setups);
  EXPECT_EQ(engine.labelquestions, 0);
  EXPECT_EQ(engine.owner(), doc->id() + 1000);
}

TEST_F(Tutors, FusekiForwardPlaysTheMostSeenMoveAndBackDeletesIt) {
  ASSERT_TRUE(doc->newtutor(1));
  engine.seen = {{at(3, 3), 4}, {at(15, 15), 9}, {at(15, 3), 9}};
  EXPECT_TRUE(doc->canforward());
  doc->onforward1();
  EXPECT_EQ(doc->movenumber(), 1);
  EXPECT_TRUE(stoneat(at(15, 15)));  // the first of the two seen nine times
  doc->onback1();
  EXPECT_TRUE(doc->record()->atroot());
  EXPECT_TRUE(doc->record()->atend());  // the move is gone from the record
  EXPECT_FALSE(stoneat(at(15, 15)));

  // Nothing learned: Forward plays nothing.
  engine.seen.clear();
  doc->onforward1();
  EXPECT_TRUE(doc->record()->atroot());
}

TEST_F(Tutors, FusekiBackTenAndStartDeleteTheMovesTheyLeave) {
  ASSERT_TRUE(doc->newtutor(1));
  const int points[] = {at(3, 3), at(15, 15), at(15, 3), at(3, 15), at(9, 3), at(9, 15), at(2, 9),
                        at(16, 9), at(5, 2), at(13, 16), at(2, 5), at(16, 13)};
  for (int p : points) {
    engine.seen = {{p, 1}};
    doc->onforward1();
  }
  ASSERT_EQ(doc->movenumber(), 12);
  doc->onback10();
  EXPECT_EQ(doc->movenumber(), 2);
  EXPECT_TRUE(doc->record()->atend());
  EXPECT_EQ(doc->record()->countmoves(), 2);
  doc->ongotostart();
  EXPECT_TRUE(doc->record()->atroot());
  EXPECT_TRUE(doc->record()->atend());
}

TEST_F(Tutors, JosekiTutorGoingToAnEarlierMoveNumberDeletesTheLaterMoves) {
  engine.joseki = {{at(3, 3), 1}, {at(2, 5), 1}, {at(5, 2), 1}};
  ASSERT_TRUE(doc->newtutor(3));
  doc->boardclick(3, 3);
  doc->boardclick(2, 5);
  doc->boardclick(5, 2);
  ASSERT_TRUE(doc->gotomove(1));
  EXPECT_EQ(doc->movenumber(), 1);
  EXPECT_TRUE(doc->record()->atend());
}

// ---- The tutor's own moves ----------------------------------------------------------------------

TEST_F(Tutors, JosekiTutorAnswersForItsColourAfterAPause) {
  engine.joseki = {{at(16, 3), 1}};
  ASSERT_TRUE(doc->newtutor(3));
  doc->computerplays(1);
  EXPECT_EQ(doc->computercolour(), 1);
  engine.letters[at(14, 2)] = 'J';
  engine.letters[at(2, 2)] = 'X';
  engine.corners.clear();
  doc->boardclick(16, 3);
  EXPECT_TRUE(doc->tutorpending());
  EXPECT_EQ(doc->movenumber(), 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !doc->tutorpending(); }, 20000));
  EXPECT_EQ(doc->movenumber(), 2);
  EXPECT_TRUE(stoneat(at(14, 2)));
  ASSERT_FALSE(engine.corners.empty());
  EXPECT_EQ(engine.corners.front(), 1);  // the corner of the user's move
}

TEST_F(Tutors, APendingTutorMoveIsCancelledByNavigation) {
  engine.fuseki = {{at(3, 3), 1}};
  ASSERT_TRUE(doc->newtutor(1));
  doc->computerplays(1);
  engine.seen = {{at(15, 15), 1}};
  doc->boardclick(3, 3);
  ASSERT_TRUE(doc->tutorpending());
  doc->onback1();
  EXPECT_FALSE(doc->tutorpending());
  QTest::qWait(20);
  EXPECT_TRUE(doc->record()->atroot());
  EXPECT_FALSE(stoneat(at(15, 15)));
}

TEST_F(Tutors, NoLibraryAnswerLeavesTheMoveToTheUser) {
  engine.fuseki = {{at(3, 3), 1}};
  ASSERT_TRUE(doc->newtutor(1));
  doc->computerplays(1);
  doc->boardclick(3, 3);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !doc->tutorpending(); }, 20000));
  EXPECT_EQ(doc->movenumber(), 1);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(Tutors, ColourCommandsInTheTutors) {
  struct Case {
    int kind, before, command, after;
  };
  const Case cases[] = {
      {1, 2, 0, 0}, {1, 2, 1, 1}, {1, 1, 3, 0}, {1, 0, 3, 1}, {1, 2, 3, 1}, {3, 2, 1, 1}, {3, 1, 3, 2}, {3, 1, 2, 2},
  };
  for (const Case& c : cases) {
    make();
    ASSERT_TRUE(doc->newtutor(c.kind));
    doc->setcomputercolour(c.before);
    doc->computerplays(c.command);
    EXPECT_EQ(doc->computercolour(), c.after) << c.kind << " " << c.before << " " << c.command;
  }
}

// ---- Joseki Moves ------------------------------------------------------------------------------------

TEST_F(Tutors, JosekiMovesShowsTheLegendAndAsksForTheLibrarysMoves) {
  ASSERT_TRUE(doc->newtutor(3));
  window.status = "old text";
  engine.suggestions.clear();
  doc->onjosekimoves();
  EXPECT_TRUE(doc->showjoseki());
  EXPECT_EQ(window.status, "J-Joseki move\r\nX-Bad move\r\nT-Trick move\r\nF-Follow up move\r\n");
  EXPECT_EQ(engine.suggestions, std::vector<int>{1});

  // While on, each move of the user's asks again.
  engine.joseki = {{at(3, 3), 1}};
  doc->boardclick(3, 3);
  EXPECT_EQ(engine.suggestions, (std::vector<int>{1, 1}));

  doc->record()->board.setlabel(4, 4, "J");
  doc->onjosekimoves();
  EXPECT_FALSE(doc->showjoseki());
  EXPECT_TRUE(window.status.empty());
  EXPECT_EQ(doc->record()->board.label(4, 4)[0], 0);
  EXPECT_EQ(engine.suggestions.size(), 2u);
}

// Joseki Moves letters the library's moves; once the first move has chosen
// the corner, only that corner's quadrant is lettered (the empty corners'
// openings are no part of the line and the tutor refuses them).
TEST_F(Tutors, JosekiMovesLettersOnlyTheStudiedCornerOnceItIsChosen) {
  const auto deliver = [&](const std::vector<int>& points) {
    engineservice::resultmessage labels;
    labels.kind = engineservice::resultkind::labels;
    labels.labels.assign(engineservice::labelcount, "");
    for (int p : points) labels.labels[p] = "J";
    doc->record()->board.clearlabels();
    doc->engineresult(labels);
  };
  const auto lettered = [&](int point) { return doc->record()->board.label(point % 19, point / 19)[0] == 'J'; };
  const std::vector<int> corners = {at(3, 3), at(15, 3), at(3, 15), at(15, 15)};
  ASSERT_TRUE(doc->newtutor(3));
  doc->onjosekimoves();
  // On the empty board every corner's openings are offered.
  deliver(corners);
  for (int p : corners) EXPECT_TRUE(lettered(p)) << p;

  engine.joseki = {{at(15, 3), 1}};
  doc->boardclick(15, 3);
  ASSERT_EQ(doc->josekicorner(), 1);
  struct Case {
    int point;
    bool shown;
  };
  const Case cases[] = {
      {at(16, 2), true},    // the 3-3 point under the stone
      {at(9, 2), true},     // the tenth line, the quadrant's edge
      {at(16, 9), true},    // down the right side to the tenth line
      {at(8, 2), false},    // past the quadrant along the top
      {at(16, 10), false},  // past it down the side
      {at(3, 3), false},    // the empty corners
      {at(3, 15), false},
      {at(15, 15), false},
  };
  std::vector<int> points;
  for (const Case& c : cases) points.push_back(c.point);
  deliver(points);
  for (const Case& c : cases) EXPECT_EQ(lettered(c.point), c.shown) << c.point % 19 << "," << c.point / 19;
}

}  // namespace
}  // namespace gamewindow
