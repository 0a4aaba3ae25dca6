// The life evaluation: which making move is best (ties to the lower point,
// the ko-shape swap), which kill is best (one that spoils the best making
// move's records first), making moves at the ko point counted as ko
// potential, the attack point of a group the reader captures, the making
// move left after the kill, and the combined life figure.
#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "engine/evaluate/life.h"
#include "lifefixture.h"

using namespace lifetest;
using namespace board;
using evaluate::POTCAPTURED;
using evaluate::POTVITAL;

namespace {

int P(int x, int y) { return at(x, y); }

// Two small ko shapes: (0, 0), where a white stone would capture the lone
// black stone at (1, 0), and (8, 8), where it would capture (7, 8).
const Rows KOSHAPES = {". X O . . . . . .",
                       "X O . . . . . . .",
                       "X . . . . . . . .",
                       "X . . . . . . . .",
                       ". . . . . . . . .",
                       ". . . . . . . . X",
                       ". . . . . . . . X",
                       ". . . . . . O O X",
                       ". . . . . . O X ."};

int evaluate(int a, evaluate::liferesults& r) { return evaluate::evaluatelifewith(a, r, tablemake, tablekill); }

TEST_F(LifeTest, NoRecordsGiveNothing) {
  setup(KOSHAPES);
  const int free = listfreecount;
  evaluate::liferesults r;
  r.kovalue = 7;
  EXPECT_EQ(evaluate::evaluatelife(armyat(0, 2), r), 0);
  for (int move : {r.bestmakemove, r.secondmove, r.killmove, r.secondkill, r.aftermove}) EXPECT_EQ(move, NOSQUARE);
  for (int value : {r.aftervalue, r.secondvalue, r.linkedvalue, r.restvalue, r.capturevalue, r.kovalue,
                    r.partnereyes, r.eyemovecount, r.bestmaketotal})
    EXPECT_EQ(value, 0);
  EXPECT_EQ(listfreecount, free);
}

struct TieCase {
  const char* name;
  int armyx, armyy;   // a stone of the army judged
  int first, second;  // the two making moves, worth the same
  int best;
};

TEST_F(LifeTest, EqualMakingMovesTieToTheLowerPointUnlessAKoShapeSwaps) {
  setup(KOSHAPES);  // the board size the points below are numbered on
  const TieCase cases[] = {
      {"open points: the lower", 0, 2, P(2, 2), P(4, 4), P(2, 2)},
      {"the lower is our own ko shape: the other", 0, 2, P(0, 0), P(4, 4), P(4, 4)},
      {"the higher is the enemy's ko shape: it goes first", 6, 7, P(2, 2), P(8, 8), P(8, 8)},
      {"the higher is a ko shape of our colour: no swap", 8, 6, P(2, 2), P(8, 8), P(2, 2)},
  };
  for (const TieCase& t : cases) {
    SCOPED_TRACE(t.name);
    setup(KOSHAPES);
    const int a = armyat(t.armyx, t.armyy);
    addrecord(a, POTVITAL, t.second, 8, 8, {t.second}, {});
    addrecord(a, POTVITAL, t.first, 8, 8, {t.first}, {});
    evaluate::liferesults r;
    EXPECT_EQ(evaluate(a, r), 8);
    EXPECT_EQ(r.bestmakemove, t.best);
    EXPECT_EQ(r.secondmove, t.best == t.first ? t.second : t.first);
    EXPECT_EQ(r.secondvalue, 8);
    EXPECT_EQ(r.bestmaketotal, 8);
  }
}

TEST_F(LifeTest, AKillThatSpoilsTheBestMakingMoveGoesFirst) {
  setup(KOSHAPES);  // the board size the points below are numbered on
  struct KillCase {
    const char* name;
    bool spoils;  // the kill of the best maker's record is its kill point
    int kill, secondkill;
  };
  const KillCase cases[] = {{"spoiling kill beats a bigger one", true, P(3, 3), P(5, 5)},
                            {"otherwise the bigger kill", false, P(5, 5), NOSQUARE}};
  for (const KillCase& t : cases) {
    SCOPED_TRACE(t.name);
    setup(KOSHAPES);
    const int a = armyat(0, 2);
    // The best maker (16) at (2, 2), spoiled at (3, 3); a captured-army
    // record worth 24 to the killer but only 14 to the maker.
    addrecord(a, POTCAPTURED, a, 4, 24, {P(6, 2)}, {P(5, 5)});
    addrecord(a, POTVITAL, P(2, 2), 16, 16, {P(2, 2)}, t.spoils ? std::vector<int>{P(3, 3)} : std::vector<int>{});
    evaluate::liferesults r;
    EXPECT_EQ(evaluate(a, r), 16);
    EXPECT_EQ(r.bestmakemove, P(2, 2));
    EXPECT_EQ(r.secondmove, P(6, 2));
    EXPECT_EQ(r.killmove, t.kill);
    EXPECT_EQ(r.secondkill, t.secondkill);
    EXPECT_EQ(r.bestmaketotal, 24);
  }
}

TEST_F(LifeTest, MakingMoveAtTheKoPointCountsAsKoPotential) {
  setup(KOSHAPES);
  const int a = armyat(0, 2);
  // (2, 1) touches the white stones at (1, 1) and (2, 0); (3, 7) touches
  // no stone.
  addrecord(a, POTVITAL, P(3, 7), 8, 8, {P(3, 7)}, {});
  addrecord(a, POTVITAL, P(2, 1), 16, 16, {P(2, 1)}, {});
  const uint16_t saved = kopoint;
  kopoint = static_cast<uint16_t>(P(2, 1));
  evaluate::liferesults r;
  EXPECT_EQ(evaluate(a, r), 8);
  EXPECT_EQ(r.bestmakemove, P(3, 7));
  EXPECT_EQ(r.secondmove, NOSQUARE);
  EXPECT_EQ(r.kovalue, 16);
  EXPECT_EQ(r.bestmaketotal, 16);
  // A ko point with no enemy stone beside it competes as any other point.
  kopoint = static_cast<uint16_t>(P(3, 7));
  EXPECT_EQ(evaluate(a, r), 16);
  EXPECT_EQ(r.bestmakemove, P(2, 1));
  EXPECT_EQ(r.kovalue, 0);
  kopoint = saved;
}

TEST_F(LifeTest, ASingleGroupTheReaderCapturesDiesAtItsAttackPoint) {
  // The black stone in atari: white to move takes it at (4, 5), black
  // to move runs out.
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . O . . . .",
         ". . . O X O . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  const int g = groupat(4, 4);
  ASSERT_EQ(tactstatus[g], 2);
  const int ap = attackpoint[g];
  ASSERT_EQ(ap, P(4, 5));
  const int a = grouparmy[g];
  addrecord(a, POTVITAL, P(7, 7), 8, 8, {P(7, 7)}, {P(7, 7)});
  evaluate::liferesults r;
  evaluate(a, r);
  EXPECT_EQ(r.killmove, ap);
  EXPECT_EQ(r.secondkill, P(7, 7));
}

TEST_F(LifeTest, AfterTheKillTheHigherOfEqualMakingMovesIsKept) {
  setup(KOSHAPES);
  const int a = armyat(0, 2);
  // Three makers worth 8; the kill at (2, 5) spoils the one at (2, 4).
  addrecord(a, POTVITAL, P(5, 4), 8, 8, {P(5, 4)}, {});
  addrecord(a, POTVITAL, P(3, 4), 8, 8, {P(3, 4)}, {});
  addrecord(a, POTVITAL, P(2, 4), 8, 8, {P(2, 4)}, {P(2, 5)});
  // Left over: room behind a liberty worth 8 (two eyes' worth by the
  // liberty table) and a capture worth 12; the vital point at (3, 4)
  // counts nothing once its move is not played.
  addrecord(a, evaluate::POTLIBERTY, P(6, 6), 8, 8, {}, {});
  addrecord(a, evaluate::POTATTACK, a, 12, 12, {}, {});
  evaluate::liferesults r;
  EXPECT_EQ(evaluate(a, r), 8);
  EXPECT_EQ(r.bestmakemove, P(2, 4));
  EXPECT_EQ(r.killmove, P(2, 5));
  EXPECT_EQ(r.aftermove, P(5, 4));
  EXPECT_EQ(r.aftervalue, 8);
  EXPECT_EQ(r.eyemovecount, 1);
  EXPECT_EQ(r.restvalue, 16);
  EXPECT_EQ(r.capturevalue, 12);
}

TEST_F(LifeTest, TheKillPointIsNoMakingMoveAfterTheKill) {
  setup(KOSHAPES);
  const int a = armyat(0, 2);
  // The best maker at (2, 4) is spoiled at (2, 5); another record is made
  // at (2, 5) or (6, 6) and has no kill. After the kill at (2, 5) only
  // (6, 6) is left to the owner.
  struct AfterCase {
    const char* name;
    std::vector<int> make;
    int after, value;
  };
  const AfterCase cases[] = {{"made only at the kill point: nothing left", {P(2, 5)}, NOSQUARE, 0},
                             {"made elsewhere too: that point", {P(2, 5), P(6, 6)}, P(6, 6), 8}};
  for (const AfterCase& t : cases) {
    SCOPED_TRACE(t.name);
    setup(KOSHAPES);
    addrecord(a, POTVITAL, P(2, 4), 8, 8, {P(2, 4)}, {P(2, 5)});
    addrecord(a, POTVITAL, P(6, 6), 8, 8, t.make, {});
    evaluate::liferesults r;
    EXPECT_EQ(evaluate(a, r), 8);
    EXPECT_EQ(r.bestmakemove, P(2, 4));
    EXPECT_EQ(r.killmove, P(2, 5));
    EXPECT_EQ(r.aftermove, t.after);
    EXPECT_EQ(r.aftervalue, t.value);
  }
}

// A white wall with an open space at the top right: f9 and f8, (5, 0) and
// (5, 1), whose vital points are g8, h8 and g7; h9 (7, 0) touches h8 and
// is no record's vital point. c9 (2, 0) is a vital point of the sure eye
// a9-e9 along the top.
const Rows OPENCORNER = {". . . . . . . . .",
                         "O O O O O . . . .",
                         "X X X O . O . . .",
                         ". . X O . . X . .",
                         ". . X O O . . . .",
                         ". . X X O . X . .",
                         ". . . X O . . . .",
                         ". . . X O . . . .",
                         ". . . X O . . . ."};

// The look-ahead of a vital point judges again, with the owner's stone
// there, the army's eye records named at the point's empty neighbours, and
// counts what they gain. What h9 gained from the space beside it is gone
// after a kill that spoils that space, though no record named at h9 shares
// a vital point with it; after a kill elsewhere it stays.
TEST_F(LifeTest, AKillSpoilsWhatAVitalPointGainedFromTheSpaceBesideIt) {
  setup(OPENCORNER);
  const int a = armyat(0, 1);
  const int space = evaluate::pointeye[P(5, 0)], top = evaluate::pointeye[P(0, 0)];
  ASSERT_GT(space, 0);
  ASSERT_GT(top, 0);
  ASSERT_NE(space, top);
  ASSERT_EQ(evaluate::eyemin[top], evaluate::eyesure[top]);
  const std::vector<int> vitals = values(evaluate::eyevital[space]), topvitals = values(evaluate::eyevital[top]);
  for (int v : {P(6, 1), P(7, 1)}) ASSERT_NE(std::find(vitals.begin(), vitals.end(), v), vitals.end());
  ASSERT_NE(std::find(topvitals.begin(), topvitals.end(), P(2, 0)), topvitals.end());
  ASSERT_TRUE(insorted(space, evaluate::armyeyes[a]));
  ASSERT_EQ(evaluate::vitaleyes[P(7, 0)], ENDLIST) << "no record names h9 itself";
  struct AfterCase {
    const char* name;
    int kill, after, value;
  };
  const AfterCase cases[] = {{"the kill at g8 spoils the space beside h9: nothing left", P(6, 1), NOSQUARE, 0},
                             {"the kill at c9 leaves it: h9 kept", P(2, 0), P(7, 0), 8}};
  for (const AfterCase& t : cases) {
    SCOPED_TRACE(t.name);
    setup(OPENCORNER);
    addrecord(a, POTVITAL, t.kill, 16, 16, {t.kill}, {t.kill});
    addrecord(a, POTVITAL, P(7, 0), 8, 8, {P(7, 0)}, {});
    evaluate::liferesults r;
    EXPECT_EQ(evaluate(a, r), 16);
    EXPECT_EQ(r.bestmakemove, t.kill);
    EXPECT_EQ(r.killmove, t.kill);
    EXPECT_EQ(r.aftermove, t.after);
    EXPECT_EQ(r.aftervalue, t.value);
  }
}

TEST_F(LifeTest, LifeTotalAddsWhatTheMovesAndKosBring) {
  setup(KOSHAPES);
  const int a = armyat(0, 2);
  struct TotalCase {
    const char* name;
    int linked, es2, fightfirst, make, after, rest, ko;
    int total;
  };
  const TotalCase cases[] = {
      {"plain sum", 2, 8, 1, 4, 0, 0, 0, 15},
      {"a strong maker adds the after value less 4", 0, 8, 0, 12, 10, 0, 0, 26},
      {"a very strong maker with little after adds 2", 0, 0, 0, 14, 4, 0, 0, 16},
      {"rest of a whole eye counts", 0, 0, 0, 0, 0, 8, 0, 8},
      {"rest below an eye does not", 0, 0, 0, 0, 0, 7, 0, 0},
      {"ko worth more than the maker adds the difference", 0, 0, 0, 4, 0, 0, 10, 10},
  };
  for (const TotalCase& t : cases) {
    SCOPED_TRACE(t.name);
    evaluate::linkedvalue[a] = t.linked;
    evaluate::eyespacenow[a] = t.es2;
    evaluate::fighteyesfirst[a] = t.fightfirst;
    evaluate::makevalue[a] = t.make;
    evaluate::aftervalue[a] = t.after;
    evaluate::restvalue[a] = t.rest;
    evaluate::kovalue[a] = t.ko;
    EXPECT_EQ(evaluate::lifetotal(a), t.total);
  }
  EXPECT_EQ(evaluate::lifetotal(NOARMY), 0);
}

// The middle of a 19x19 game: the lone black stone at (10, 13) is linked
// to neighbours that are linked on to further armies, so its potentials
// hold links between two armies neither of which is its own. Which end of
// such a link counts must not depend on which of the two groups the link
// was made from, and so on the order the stones were placed in.
const Rows LINKEDON = {". . . . . . . . . . . . . O X X . . .",
                       ". . . . . . . O . . . . O . O X . X .",
                       ". O O O O . O X . . O . . O O O X . .",
                       ". X O X X O . . . . . . . . . X . X .",
                       ". X X . . O . X . . X . . . O . . O .",
                       ". . . . X O . . . . . . . . . . O . .",
                       ". . . X X O . X . . X . . . . . . . .",
                       ". . X . O O . . . . . O . . . . . . .",
                       ". . . . . . . X . . . . . . . . . . .",
                       ". . X . . . . . . . . . . . . O . . .",
                       ". . . . X . . . . . O O . . . . . . .",
                       ". . . . . . . X . . X O . . . . O O .",
                       ". . . O . . . . X X O O X . O O X X .",
                       ". X X O . O . X O O X X . . O X . X .",
                       ". O X X . . O O . O O X . O . X X . .",
                       ". X O O X X O . . . . O X X . X . . .",
                       ". . O X . X . O O . . O . O . . . . .",
                       ". . O X X . . . . O O O . . X . . . .",
                       ". . . . . . . . . . . . . . . . . . ."};

// Every army's life figures, named by the lowest point of its stones.
std::string armyfigures() {
  using namespace evaluate;
  std::map<int, std::string> lines;
  for (int a = 0; a < NOARMY; ++a) {
    if (armygroups[a] == ENDLIST) continue;
    int low = NOSQUARE;
    for (int g : values(armygroups[a])) forstones(g, [&](int p) { low = std::min(low, p); });
    std::string line;
    for (int v : {eyecount[a], makevalue[a], secondvalue[a], aftervalue[a], restvalue[a], capturevalue[a], kovalue[a],
                  linkedvalue[a], partnereyes[a], eyemovecount[a], bestmaketotal[a], lifepotential[a]})
      line += " " + std::to_string(v);
    lines[low] = line;
  }
  std::string out;
  for (const auto& [low, line] : lines) out += std::to_string(low) + ":" + line + "\n";
  return out;
}

TEST_F(LifeTest, TheFiguresDoNotFollowTheOrderTheStonesWerePlacedIn) {
  // Row by row, backwards, and in a few shuffled orders.
  std::vector<asciiboard::Stone> stones = asciiboard::parse(LINKEDON);
  std::string first;
  for (int order = 0; order < 8; ++order) {
    if (order == 1) std::reverse(stones.begin(), stones.end());
    if (order >= 2) std::shuffle(stones.begin(), stones.end(), std::mt19937(static_cast<unsigned>(order)));
    initgame(19, 325, 1, 1000);
    playlevel = 4;
    for (const asciiboard::Stone& s : stones) ASSERT_EQ(placestone(pointat(s.x, s.y), s.colour, 1), PLACED);
    kopoint = NOSQUARE;
    evaluate::evaluateposition(evaluate::EVALFULL);
    if (order == 0) first = armyfigures();
    else EXPECT_EQ(armyfigures(), first) << "order " << order;
  }
}

}  // namespace
