#include <gtest/gtest.h>

#include <vector>

#include "engine/asciiboard.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/verify.h"
#include "engine/settled.h"
#include "engine/montecarlo/montecarlo.h"

using namespace board;
using asciiboard::at;

namespace {

std::vector<int> contents(uint16_t head) {
  std::vector<int> out;
  for (; head != ENDLIST; head = listnext[head]) out.push_back(listvalue[head]);
  return out;
}

// Plays alternating moves from a list of (x, y) or PASS; every one must be accepted.
void playall(const std::vector<int>& points, int rules, int firstcolour = 0) {
  int colour = firstcolour;
  for (int p : points) {
    ASSERT_EQ(gamemove(p, colour, rules, nullptr, 0), MOVEPLAYED) << "move at " << p;
    colour = 1 - colour;
  }
}

}  // namespace

TEST(GameMoves, CaptureMarksTheCornerAndTakesBackExactly) {
  initgame(9, 325, 1, 1000);
  playall({0, 1, 40}, RULESJAPANESE);
  const settled::Snapshot before = settled::take();
  ASSERT_EQ(gamemove(9, 1, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  EXPECT_EQ(pointgroup[0], NOGROUP);
  EXPECT_EQ(prisoners[1], 1);
  EXPECT_EQ(libcount[pointgroup[1]], 3);
  EXPECT_EQ(libcount[pointgroup[9]], 3);
  EXPECT_EQ(edgemark[0], 8);
  EXPECT_EQ(edgeowner[0], pointgroup[1]);
  EXPECT_EQ(checkinvariants(), "");
  int point = 0;
  EXPECT_EQ(takebacklast(RULESJAPANESE, &point), 0);
  EXPECT_EQ(point, 9);
  EXPECT_EQ(settled::compare(before, settled::take()), "");
  EXPECT_EQ(checkinvariants(), "");
}

TEST(GameMoves, KoRetakeDependsOnTheFlagAndTheRules) {
  // Black captures at (2,1); white's immediate retake at (1,1) repeats the position.
  const std::vector<std::string> shape = {
      ". X O . . . . . .", "X O . O . . . . .", ". X O . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."};
  struct Case {
    int noko, rules, result;
  };
  const Case cases[] = {
      {0, RULESJAPANESE, MOVEKO}, {1, RULESJAPANESE, MOVEPLAYED}, {1, RULESAMERICAN, MOVEREPEATED},
      {1, RULESCHINESE, MOVEREPEATED}, {1, RULESGOE, MOVEREPEATED}, {1, RULESCGOS, MOVEREPEATED},
  };
  for (const Case& c : cases) {
    asciiboard::setupgame(shape);
    ASSERT_EQ(gamemove(at(2, 1), 0, c.rules, nullptr, 0), MOVEPLAYED);
    EXPECT_EQ(kopoint, at(1, 1));
    const settled::Snapshot before = settled::take();
    EXPECT_EQ(gamemove(at(1, 1), 1, c.rules, nullptr, c.noko), c.result) << "rules " << c.rules << " noko " << c.noko;
    if (c.result != MOVEPLAYED) {
      EXPECT_EQ(settled::compare(before, settled::take()), "") << "rules " << c.rules;
    }
    EXPECT_EQ(checkinvariants(), "");
  }
}

TEST(GameMoves, RepetitionComparesEveryEarlierPositionWhoeverWasToMove) {
  // Record 1 (white to move) is given the hash of the position the fourth
  // move makes (black to move): the game record refuses any whole-board
  // repetition, so every rules code but the Japanese refuses the move.
  for (int rules : {RULESJAPANESE, RULESAMERICAN, RULESCHINESE, RULESGOE, RULESCGOS}) {
    initgame(9, 325, 1, 1000);
    playall({at(2, 2), at(6, 6), at(2, 6)}, rules);
    ASSERT_EQ(gamemove(at(6, 2), 1, rules, nullptr, 0), MOVEPLAYED);
    const uint64_t after = movehash[movecount][0];
    ASSERT_EQ(takebacklast(rules), 0);
    movehash[1][0] = after;
    const int expected = rules == RULESJAPANESE ? MOVEPLAYED : MOVEREPEATED;
    EXPECT_EQ(gamemove(at(6, 2), 1, rules, nullptr, 0), expected) << "rules " << rules;
  }
}

TEST(GameMoves, RetakingAfterATwoStoneCaptureRepeatsThePositionBeforeIt) {
  // Black's stone at B1 (x 1) stands in white's corner; black adds A1,
  // white takes both at C1, and black's B1 takes C1 back: the position
  // before A1 returns with white to move. The game record refuses it under
  // every rules code but the Japanese, so the engine does too.
  const std::vector<std::string> shape = {". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                                          "O O O X . . .", "O O X . X . .", ". X . X . . ."};
  for (int rules = RULESJAPANESE; rules <= RULESCGOS; ++rules) {
    asciiboard::setupgame(shape);
    const int a1 = at(0, 6), b1 = at(1, 6), c1 = at(2, 6);
    ASSERT_EQ(gamemove(a1, 0, rules, nullptr, 0), MOVEPLAYED);
    ASSERT_EQ(gamemove(c1, 1, rules, nullptr, 0), MOVEPLAYED);
    ASSERT_EQ(pointgroup[a1], NOGROUP) << "white's C1 takes A1 and B1";
    const settled::Snapshot before = settled::take();
    const int expected = rules == RULESJAPANESE ? MOVEPLAYED : MOVEREPEATED;
    EXPECT_EQ(gamemove(b1, 0, rules, nullptr, 0), expected) << "rules " << rules;
    if (expected != MOVEPLAYED) EXPECT_EQ(settled::compare(before, settled::take()), "") << "rules " << rules;
    EXPECT_EQ(checkinvariants(), "");
  }
}

TEST(GameMoves, SuicideAndLimits) {
  const std::vector<std::string> single = {
      ". X . . . . .", "X . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."};
  for (int rules = RULESJAPANESE; rules <= RULESCGOS; ++rules) {
    asciiboard::setupgame(single);
    const settled::Snapshot before = settled::take();
    EXPECT_EQ(gamemove(at(0, 0), 1, rules, nullptr, 0), MOVEFAILED) << "rules " << rules;
    EXPECT_EQ(settled::compare(before, settled::take()), "") << "rules " << rules;
  }
  const std::vector<std::string> two = {
      "O . X . . . .", "X X . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."};
  for (int rules = RULESJAPANESE; rules <= RULESCGOS; ++rules) {
    asciiboard::setupgame(two);
    const settled::Snapshot before = settled::take();
    const int result = gamemove(at(1, 0), 1, rules, nullptr, 0);
    if (rules == RULESGOE) {
      EXPECT_EQ(result, MOVEPLAYED);
      EXPECT_EQ(prisoners[0], 2);
      EXPECT_EQ(pointgroup[at(0, 0)], NOGROUP);
      EXPECT_EQ(pointgroup[at(1, 0)], NOGROUP);
      EXPECT_EQ(checkinvariants(), "");
      EXPECT_EQ(compareboard(boardcolours()), "");
      EXPECT_EQ(takebacklast(rules), 0);
      EXPECT_EQ(prisoners[0], 0);
    } else {
      EXPECT_EQ(result, MOVEFAILED) << "rules " << rules;
    }
    EXPECT_EQ(settled::compare(before, settled::take()), "") << "rules " << rules;
  }
  // A whole-board suicide under GOE rules (the only group has no enemy)
  // empties the board, which brings back the game's first position: the
  // repetition rule refuses it, as the game record does, and nothing
  // changes.
  initgame(7, 0, 1, 1000);
  for (int p = 0; p < boardpoints - 1; ++p) ASSERT_EQ(placestone(p, 0, 1), PLACED) << p;
  const settled::Snapshot full = settled::take();
  EXPECT_EQ(gamemove(boardpoints - 1, 0, RULESGOE, nullptr, 0), MOVEREPEATED);
  EXPECT_EQ(prisoners[1], 0);
  EXPECT_EQ(checkinvariants(), "");
  EXPECT_EQ(settled::compare(full, settled::take()), "");

  initgame(9, 325, 1, 1000);
  movecount = 2000;
  EXPECT_EQ(gamemove(PASS, 0, RULESJAPANESE, nullptr, 0), MOVELIMIT);
  EXPECT_EQ(limitdetail, 1);
  movecount = 0;
  uint16_t hoard = ENDLIST;
  while (listfreecount >= 10000) pushvalue(0, hoard);
  EXPECT_EQ(gamemove(PASS, 0, RULESJAPANESE, nullptr, 0), MOVELIMIT);
  EXPECT_EQ(limitdetail, 6);
  freelist(hoard);
  EXPECT_EQ(gamemove(PASS, 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  EXPECT_EQ(limitdetail, 0);
}

TEST(GameMoves, BadArgumentsChangeNothing) {
  asciiboard::setupgame({". X . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."});
  const settled::Snapshot before = settled::take();
  struct Case {
    int point, colour, rules;
  };
  const Case cases[] = {{at(1, 0), 1, 0}, {-1, 0, 0}, {49, 0, 0}, {NOSQUARE, 0, 0}, {at(3, 3), 2, 0}, {at(3, 3), -1, 0}, {at(3, 3), 0, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(gamemove(c.point, c.colour, c.rules, nullptr, 0), MOVEBAD) << c.point << " " << c.colour << " " << c.rules;
    EXPECT_EQ(settled::compare(before, settled::take()), "");
  }
  EXPECT_EQ(placestone(at(1, 0), 0, 1), PLACEOCCUPIED);
  EXPECT_EQ(placestone(49, 0, 1), PLACEOCCUPIED);
  movecount = MOVELIST;
  EXPECT_EQ(placestone(at(3, 3), 0, 1), PLACENOROOM);
  movecount = 1;
  EXPECT_EQ(settled::compare(before, settled::take()), "");
}

TEST(GameMoves, MergeKeepsTheFirstGroupMetAndListsTheOthersNewestFirst) {
  asciiboard::setupgame({
      ". . . . . . .",
      ". . X . . . .",
      ". X . X . . .",
      ". . X . . . .",
      ". . . . . . .",
      ". . . . . . .",
      ". . . . . . .",
  });
  const int north = pointgroup[at(2, 1)], west = pointgroup[at(1, 2)], east = pointgroup[at(3, 2)], south = pointgroup[at(2, 3)];
  const settled::Snapshot before = settled::take();
  int atari = 1;
  ASSERT_EQ(gamemove(at(2, 2), 0, RULESJAPANESE, &atari, 0), MOVEPLAYED);
  EXPECT_EQ(atari, 0);
  // (2,2) is class 20: right, down, left, up. East is met first and survives.
  const int g = pointgroup[at(2, 2)];
  EXPECT_EQ(g, east);
  EXPECT_EQ(groupsize[g], 5);
  EXPECT_EQ(contents(movemerged[movecount - 1]), (std::vector<int>{north, west, south}));
  EXPECT_EQ(anchorpoint(g), at(3, 2));  // a game stone goes to the chain's tail
  EXPECT_EQ(evaluate::armystones[grouparmy[g]], 5);
  EXPECT_EQ(checkinvariants(), "");
  EXPECT_EQ(takebacklast(RULESJAPANESE), 0);
  EXPECT_EQ(settled::compare(before, settled::take()), "");
  EXPECT_EQ(checkinvariants(), "");
}

TEST(GameMoves, AtariFlagAndPassBookkeeping) {
  asciiboard::setupgame({". O X . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . ."});
  int atari = 0;
  ASSERT_EQ(gamemove(at(1, 1), 0, RULESJAPANESE, &atari, 0), MOVEPLAYED);
  EXPECT_EQ(atari, 1);
  struct Case {
    int rules, colour, passscore, blackprisoners, whiteprisoners;
  };
  const Case cases[] = {
      {RULESJAPANESE, 0, -50, 0, 0}, {RULESJAPANESE, 1, 50, 0, 0}, {RULESAMERICAN, 0, 0, 0, 1},
      {RULESAMERICAN, 1, 0, 1, 0},   {RULESCHINESE, 0, 0, 0, 0},   {RULESGOE, 1, 0, 0, 0}, {RULESCGOS, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    initgame(9, 325, 1, 1000);
    ASSERT_EQ(gamemove(PASS, c.colour, c.rules, nullptr, 0), MOVEPLAYED);
    EXPECT_EQ(passscore, c.passscore) << "rules " << c.rules;
    EXPECT_EQ(prisoners[0], c.blackprisoners) << "rules " << c.rules;
    EXPECT_EQ(prisoners[1], c.whiteprisoners) << "rules " << c.rules;
    int point = 0;
    EXPECT_EQ(takebacklast(c.rules, &point), 0);
    EXPECT_EQ(point, PASS);
    EXPECT_EQ(passscore, 0);
    EXPECT_EQ(prisoners[0] + prisoners[1], 0);
  }
  int point = 0;
  EXPECT_EQ(takebacklast(RULESJAPANESE, &point), 1);
  EXPECT_EQ(point, NOSQUARE);
}

TEST(GameMoves, MonteCarloHistoryFollowsGameMovesOnly) {
  initgame(9, 325, 1, 1000);
  ASSERT_EQ(gamemove(at(2, 3), 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  ASSERT_EQ(gamemove(PASS, 1, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  ASSERT_EQ(montecarlo::mcmovecount, 2);
  EXPECT_EQ(montecarlo::mcmoves[0].point, 3 * 20 + 2 + 21);
  EXPECT_EQ(montecarlo::mcmoves[1].point, 0);
  EXPECT_EQ(montecarlo::mcmoves[1].colour, 1);
  EXPECT_EQ(playtrial(at(5, 5), 0, RULESJAPANESE), MOVEPLAYED);
  EXPECT_EQ(montecarlo::mcmovecount, 2);
  int point = 0;
  EXPECT_EQ(takebacktrial(RULESJAPANESE, &point), 0);
  EXPECT_EQ(point, at(5, 5));
  EXPECT_EQ(montecarlo::mcmovecount, 2);
  EXPECT_EQ(takebacklast(RULESJAPANESE), 0);
  EXPECT_EQ(montecarlo::mcmovecount, 1);
}

TEST(GameMoves, IskoKeepsAnOldKoPointDuringAKoFight) {
  initgame(9, 325, 1, 1000);
  for (int i = 0; i < 12; ++i) ASSERT_EQ(gamemove(at(i % 9, 5 + i / 9 * 2), i % 2, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  EXPECT_EQ(isko(at(4, 4)), 0);
  kopoint = static_cast<uint16_t>(at(4, 4));
  EXPECT_EQ(isko(at(4, 4)), 1);
  for (int back = 1; back <= 4; ++back) savedko[movecount - back] = static_cast<uint16_t>(at(back, 0));
  EXPECT_EQ(isko(at(2, 0)), 1);   // saved two moves back
  EXPECT_EQ(isko(at(1, 0)), 0);
  savedko[movecount - 4] = NOSQUARE;
  EXPECT_EQ(isko(at(2, 0)), 0);
  kopoint = NOSQUARE;
}

// The move slot a pass takes may hold a stone a reading played and took
// back there: the pass leaves the tables as a pass played without that
// reading, so a position's tables do not depend on what was read before.
TEST(GameMoves, PassLeavesNoStoneChainOfAReadingInItsSlot) {
  auto play = [](bool readfirst) {
    asciiboard::setupgame({". . . . .", ". X . . .", ". . . . .", ". . . O .", ". . . . ."});
    if (readfirst) {
      // A reading stone beside the black one joins its chain in slot n.
      const int n = movecount;
      movesquare[n] = static_cast<int16_t>(at(2, 1));
      movecolor[n] = 0;
      EXPECT_EQ(quickplay(n), 1);
      quickundo(n);
    }
    EXPECT_EQ(gamemove(PASS, 0, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    return takesnapshot();
  };
  const TableSnapshot read = play(true), plain = play(false);
  EXPECT_EQ(comparesnapshots(plain, read), "");
}

// An empty point between two groups of one colour, one of which the other
// colour captures by moving first: its recorded owner is whichever group
// was handed it last (the take back hands a point to the first stone
// beside it, the tactical and army stages the liberties of each group
// whose status they set, in their order). The edge code of the point, and
// an eye record's walk along the edge from it, read whether that owner can
// be captured. So they differ with the way the position was reached, the
// snapshots mark where, and nothing else differs.
TEST(GameMoves, TheOwnerOrderDecidesEdgeCodesAndEyeWalksBesideTwoOwners) {
  struct Case {
    std::vector<std::string> rows;
    int x, y, colour;  // the move played and taken back
    bool codes;        // the edge codes differ (else an eye record's readings)
  };
  const std::vector<Case> cases = {
      {{". O X X X . X",  //
        ". X X X X X .",  //
        "O O X X X X O",  //
        ". O X . . X X",  //
        "O X X X . X X",  //
        ". O O X X X X",  //
        "X X X X . X X"},
       0, 3, 1, true},
      {{"O O . . . . O",  //
        ". . O X . X .",  //
        ". X X O . X O",  //
        ". X . . . X .",  //
        ". . . O X . O",  //
        "O O . . . X X",  //
        ". . X O . X X"},
       0, 1, 0, false},
  };
  for (const Case& c : cases) {
    asciiboard::setupgame(c.rows);
    const settled::Snapshot direct = settled::take();
    ASSERT_EQ(gamemove(at(c.x, c.y), c.colour, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    settled::take();
    ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
    const settled::Snapshot back = settled::take();
    const std::string differences = settled::compare(direct, back);
    EXPECT_EQ(differences.find("edgecodes") != std::string::npos, c.codes) << differences;
    EXPECT_NE(differences.find("readpoints") != std::string::npos, c.codes) << differences;
    EXPECT_TRUE(settled::ownerorderdecides(direct, back)) << differences;
    EXPECT_EQ(settled::compareleavingowners(direct, back), "");
  }
}

// The first case in detail: (0, 3) lies between a white group black
// captures first and a lone white stone. Set up directly, the lone stone
// owns it; after white's move there and its take back, the other group
// does, and beside an owner black captures first no crawl along the edge
// counts.
TEST(GameMoves, AfterATakeBackThePointBelongsToTheGroupHandedItLast) {
  const std::vector<std::string> rows = {". O X X X . X",  //
                                         ". X X X X X .",  //
                                         "O O X X X X O",  //
                                         ". O X . . X X",  //
                                         "O X X X . X X",  //
                                         ". O O X X X X",  //
                                         "X X X X . X X"};
  const int p = at(0, 3);
  asciiboard::setupgame(rows);
  const settled::Snapshot direct = settled::take();
  const int capturable = pointgroup[at(0, 2)], lone = pointgroup[at(0, 4)];
  ASSERT_EQ(tactstatus[capturable], 2);
  ASSERT_NE(tactstatus[lone], 2);
  EXPECT_EQ(edgeowner[p], lone);
  EXPECT_EQ(edgeshape[p], 7);
  EXPECT_TRUE(direct.ownerordered[p]);

  ASSERT_EQ(gamemove(p, 1, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  settled::take();
  ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  const settled::Snapshot back = settled::take();
  EXPECT_EQ(edgeowner[p], capturable);
  EXPECT_EQ(edgeshape[p], 3);
  EXPECT_TRUE(back.ownerordered[p]);
}
