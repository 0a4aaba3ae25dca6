// Kill and life move lists, fight moves between armies and the verdicts
// of the life-and-death search, on small positions. The army figures of
// the later evaluation stages (status codes, escape, eyes, life values,
// eye-potential records) are set on the armies as those stages would
// leave them, so each case shows one rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/board/listpool.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/racefights.h"
#include "engine/evaluate/racemeasures.h"
#include "engine/movechoice/reasons.h"

using namespace movechoice;
using evaltest::at;
using evaltest::groupat;
using evaltest::values;

namespace {

// A record slot the army stage does not reach in these small positions.
constexpr int RECORD = evaluate::POTRECORDS - 1;

// A white string of four stones with two liberties inside black strings.
const evaltest::Rows SHUTIN = {". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . X X X X . . .",  //
                               ". X O O O O X . .",  //
                               ". . X . X . X . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . ."};

// A white stone in atari that escapes by extending to (3, 2).
const evaltest::Rows ESCAPE = {". . . . . . .", ". . X . . . .", ". X O . . . .", ". . X . . . .",
                               ". . . . . . .", ". . . . . . .", ". . . . . . ."};

// A fight move unpacked into its point and failure; the equality operator compares both fields, so
// whole lists can be matched with EXPECT_EQ.
struct entry {
  int point, failure;
  bool operator==(const entry& o) const { return point == o.point && failure == o.failure; }
};
// Reads without freeing, for lists that a test still needs or frees itself.
std::vector<entry> entries(uint16_t list) {
  std::vector<entry> out;
  for (int v : values(list)) out.push_back({fightpoint(v), fightfailure(v)});
  return out;
}
// Takes a list: its entries, and the list freed.
std::vector<entry> take(uint16_t list) {
  std::vector<entry> out = entries(list);
  board::freelist(list);
  return out;
}

// position settles every army at status code 5 with zeroed figures, so each test then sets only
// the figures its rule reads, on the army it checks.
class KillLife : public evaltest::EvalTest {
 protected:
  void position(const evaltest::Rows& rows) {
    setup(rows);
    // Armies run from 0 up to below NOARMY; slots without groups are skipped, so settle only
    // touches live armies.
    for (int a = 0; a < board::NOARMY; ++a)
      if (evaluate::armygroups[a] != board::ENDLIST) {
        evaluate::armyliberties(a);
        settle(a, 5);
      }
  }
  // Several tests set the global play level; putting it back at 4 stops a changed level from
  // leaking into the next test.
  void TearDown() override { board::playlevel = 4; }
  int army(int x, int y) { return board::grouparmy[groupat(x, y)]; }
  // The army with status code and nothing else: no escape, eyes, life
  // values, records, liberty classes or key points.
  void settle(int a, int code) {
    // Every group of the army gets the code and a zero group value, so the status is the same
    // whichever group a call looks through.
    for (uint16_t n = evaluate::armygroups[a]; n != board::ENDLIST; n = board::listnext[n]) {
      const int g = board::listvalue[n];
      board::groupstatus[g] = static_cast<uint8_t>(code);
      board::groupvalue[g] = 0;
    }
    evaluate::runvalue[a] = evaluate::linkrun[a] = evaluate::eyecount[a] = 0;
    evaluate::eyespace[a] = evaluate::eyespacenow[a] = 0;
    evaluate::makevalue[a] = evaluate::secondvalue[a] = evaluate::aftervalue[a] = 0;
    evaluate::restvalue[a] = evaluate::kovalue[a] = 0;
    evaluate::bestmakemove[a] = evaluate::secondmove[a] = evaluate::aftermove[a] = board::NOSQUARE;
    evaluate::killmove[a] = evaluate::secondkill[a] = board::NOSQUARE;
    // Records and run point lists left over from setup go back to the pool, so the only record an
    // army has afterwards is one pushed by record.
    board::freelist(evaluate::armypotentials[a]);
    for (uint16_t& l : evaluate::armyrunpoints[a]) board::freelist(l);
  }
  // One eye-potential record of the army.
  void record(int a, int kind, int what, int first, int second) {
    // The record always fills the same last slot, so each call overwrites the one before; calling
    // settle first keeps the army's list from holding that slot twice.
    evaluate::potkind[RECORD] = static_cast<uint8_t>(kind);
    evaluate::potwhat[RECORD] = static_cast<uint16_t>(what);
    evaluate::potfirst[RECORD] = static_cast<uint8_t>(first);
    evaluate::potsecond[RECORD] = static_cast<uint8_t>(second);
    board::pushvalue(RECORD, evaluate::armypotentials[a]);
  }
};

}  // namespace

// For these status codes and figures the kill list is exactly the race list: the vital record at
// (7, 7) adds nothing, and a missing group gives an empty list.
TEST_F(KillLife, FightingAndDeadLookingGroupsAreKilledByTheirRaces) {
  position(SHUTIN);
  const int g = groupat(2, 3), w = army(2, 3);
  struct Case {
    int code, escape, life, eyes;
  } cases[] = {{13, 3, 6, 12}, {9, 3, 6, 12}, {17, 3, 6, 12}, {20, 0, 0, 0}, {12, 2, 4, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    settle(w, c.code);
    evaluate::runvalue[w] = c.escape;
    evaluate::makevalue[w] = c.life;
    evaluate::eyespace[w] = c.eyes;
    record(w, evaluate::POTVITAL, at(7, 7), 16, 16);  // would give a kill point of its own
    const std::vector<entry> sem = take(killsem(g));
    ASSERT_FALSE(sem.empty());
    EXPECT_EQ(take(killmoves(g)), sem);
  }
  EXPECT_TRUE(take(killmoves(board::NOGROUP)).empty());
}

// killpoints keeps the points of killmoves, in order, while their chance (100 less twice the
// failure) reaches the minimum.
TEST_F(KillLife, KillPointsStopAtTheMinimumChance) {
  position(SHUTIN);
  const int g = groupat(2, 3), w = army(2, 3);
  settle(w, 12);
  evaluate::eyespace[w] = 9;
  record(w, evaluate::POTVITAL, at(7, 7), 8, 8);
  const std::vector<entry> kills = take(killmoves(g));
  ASSERT_GE(kills.size(), 2u);
  std::vector<int> all;
  for (const entry& e : kills) all.push_back(e.point);
  uint16_t points = killpoints(g, 0);
  EXPECT_EQ(values(points), all);
  board::freelist(points);
  // No chance can pass 100, so a minimum of 101 keeps nothing.
  points = killpoints(g, 101);
  EXPECT_EQ(points, board::ENDLIST);
  // A minimum between the chances keeps the surer moves only.
  const int chance = 100 - 2 * kills.back().failure;
  points = killpoints(g, chance + 1);
  for (int p : values(points)) EXPECT_NE(p, kills.back().point);
  board::freelist(points);
}

TEST_F(KillLife, TheFirstSpoilingPointKeepsItsOwnValue) {
  position(SHUTIN);
  const int g = groupat(2, 3), w = army(2, 3);
  const int p = at(7, 7);
  settle(w, 5);
  board::tactstatus[g] = 0;
  evaluate::makevalue[w] = 4;
  evaluate::eyespace[w] = 20;  // kill total 24: no pass
  record(w, evaluate::POTVITAL, p, 16, 16);
  const std::vector<entry> byrecord = take(killmoves(g));
  // Listed by the record alone, the point is graded with the record's value 16, which caps the
  // failure at 50 less 16/4, that is 46.
  ASSERT_EQ(byrecord, (std::vector<entry>{{p, killfailure(24, 16, 0)}}));
  evaluate::killmove[w] = static_cast<uint16_t>(p);
  // Once the army's own kill move is that point, it still appears only once, but it is graded with
  // the making value 4 (capped at 49), even though the record graded it better.
  EXPECT_EQ(take(killmoves(g)), (std::vector<entry>{{p, killfailure(24, 4, 0)}}));
  ASSERT_LT(killfailure(24, 16, 0), killfailure(24, 4, 0)) << "the record listed it better";
}

TEST_F(KillLife, ReaderConfirmedCapturesOnlyFromLevelFour) {
  position(ESCAPE);
  const int g = groupat(2, 2);
  ASSERT_NE(board::tactstatus[g], 0);
  // The tactical captures come from the reader, so below level 4 none are listed; from level 4 on,
  // the attack point (3, 2) leads.
  for (int level = 0; level <= 6; ++level) {
    SCOPED_TRACE(level);
    board::playlevel = level;
    const std::vector<entry> tactical = take(tacticalkillmoves(g));
    if (level <= 3) {
      EXPECT_TRUE(tactical.empty());
    } else {
      ASSERT_FALSE(tactical.empty());
      EXPECT_EQ(tactical.front().point, at(3, 2));
    }
  }
}

TEST_F(KillLife, WithoutAnArmyOfItsOwnTheKillerGradesByTheRaceAlone) {
  position(SHUTIN);
  const int g = groupat(2, 3), w = army(2, 3);
  settle(w, 12);
  // With no killer group, each candidate is graded only by how its score h compares with eight
  // times the race liberty figure q.
  uint16_t list = fightmoves(board::NOGROUP, g);
  const std::vector<entry> moves = take(list);
  ASSERT_GT(chosencount, 0);
  int seven[7];
  // Only entry 1 of the seven race figures feeds the expected grades.
  semeailiberties(w, board::NOARMY, seven);
  const int q = std::max(seven[1] - 3, 2);  // no eyes: the 3 assumed shared liberties go
  for (int i = 0; i < chosencount; ++i) {
    SCOPED_TRACE(i);
    const int h = chosenscores[i];
    // For q = 3 and h = 10: max(24 - 10, 8) = 14, and 14 * 50 / 24 = 29 after integer division;
    // any h of 16 or more hits the floor of 8 and gives failure 16.
    const int f = std::clamp(std::max(8 * q - h, 8) * 50 / (8 * q), 1, 49);
    bool found = false;
    // Each chosen candidate must appear with exactly that failure; extra moves in the list are not
    // checked.
    for (const entry& e : moves) found = found || (e.point == chosenpoints[i] && e.failure == f);
    EXPECT_TRUE(found) << chosenpoints[i] << " " << h;
  }
}

TEST_F(KillLife, TheCandidateTableHoldsNinetyNineAndFiveGoodOnesMakeFiveMoves) {
  // A black comb of three long rows joined in the middle: far more
  // liberties and open points than the table holds.
  evaltest::Rows rows = evaltest::emptyrows(19);
  // Row strings put a column at every second character, so index 2 * x is column x.
  for (int y : {4, 9, 14})
    for (int x = 2; x <= 16; ++x) rows[y][2 * x] = 'X';
  // Column 9, from row 4 to row 14, joins the three rows into one black group.
  for (int y = 4; y <= 14; ++y) rows[y][18] = 'X';
  // A single white stone at (1, 17), away from the comb.
  rows[17][2] = 'O';
  position(rows);
  const int g = groupat(9, 9), b = army(9, 9);
  settle(b, 12);
  for (int level : {0, 4}) {
    SCOPED_TRACE(level);
    board::playlevel = level;
    const std::vector<entry> moves = take(fightmoves(board::NOGROUP, g));
    // At both levels the candidate table ends full, and at least five moves still come out of it.
    EXPECT_EQ(candidatetable.count, FIGHTCANDIDATES);
    EXPECT_GE(moves.size(), 5u);
  }
}

TEST_F(KillLife, LifeWithoutRecordsOrClassesComesFromOpenPointsAndMakingPoints) {
  position(SHUTIN);
  const int g = groupat(2, 3), w = army(2, 3);
  settle(w, 5);
  board::tactstatus[g] = 0;
  const int make = at(8, 8);
  // No records or liberty classes are set, so life has two sources: the best making move and the
  // open points, each open point at failure 30.
  evaluate::bestmakemove[w] = static_cast<uint16_t>(make);
  evaluate::makevalue[w] = 8;
  uint16_t open = openpoints(w);
  const std::vector<int> opens = values(open);
  board::freelist(open);
  const std::vector<entry> life = take(eyelifemoves(g));
  ASSERT_FALSE(life.empty());
  for (const entry& e : life) {
    SCOPED_TRACE(e.point);
    const bool isopen = std::find(opens.begin(), opens.end(), e.point) != opens.end();
    // A point that is both open and the making move may carry either failure.
    EXPECT_TRUE((isopen && e.failure == 30) || e.point == make);
  }
  EXPECT_EQ(take(lifemoves(g)), life) << "a settled, tactically safe group";
}

TEST_F(KillLife, OpenPointsSitBesideLibertiesBetweenTwoOwnStones) {
  const evaltest::Rows rows = {". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . O . . . . .",  //
                               ". . . O O . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . ."};
  position(rows);
  // Only (4, 3) touches two white stones; its open neighbours are (4, 2)
  // and (5, 3).
  uint16_t open = openpoints(army(3, 3));
  EXPECT_EQ(values(open), (std::vector<int>{at(4, 2), at(5, 3)}));
  board::freelist(open);
  board::playlevel = 4;
  play(4, 1, evaltest::BLACK);  // (4, 2) loses an empty neighbour
  open = openpoints(army(3, 3));
  EXPECT_EQ(values(open), (std::vector<int>{at(5, 3)}));
  board::freelist(open);
}

// Each row sets the status code, escape, eye space and tactical status, and both verdicts are read
// for the same group.
TEST_F(KillLife, VerdictsByStatusAndFigures) {
  position(SHUTIN);
  const int g = groupat(2, 3), w = army(2, 3);
  struct Case {
    int code, escape, eyes, tact, life, kill;
  } cases[] = {
      {5, 0, 0, 0, VERDICTSUCCESS, VERDICTFAILURE},
      {2, 0, 0, 0, VERDICTLIKELYSUCCESS, VERDICTFAILURE},
      {9, 0, 0, 0, VERDICTLIKELYSUCCESS, VERDICTLIKELYFAILURE},
      {12, 10, 0, 0, VERDICTLIKELYSUCCESS, VERDICTLIKELYFAILURE},
      {12, 0, 16, 0, VERDICTSUCCESS, VERDICTUNKNOWN},
      {10, 0, 0, 0, VERDICTKO, VERDICTLIKELYFAILURE},
      {20, 0, 0, 0, VERDICTFAILURE, VERDICTSUCCESS},
      {18, 0, 0, 0, VERDICTFAILURE, VERDICTLIKELYSUCCESS},
      {15, 4, 0, 0, VERDICTLIKELYFAILURE, VERDICTKO},
      {12, 0, 0, 0, VERDICTLIKELYFAILURE, VERDICTUNKNOWN},
      {11, 0, 0, 1, VERDICTLIKELYFAILURE, VERDICTUNKNOWN},
      {11, 0, 0, 0, VERDICTUNKNOWN, VERDICTUNKNOWN},
  };
  // With code 11, the tactical status alone moves life from unknown to likely failure; with code
  // 12, escape 10 or eye space 16 raises life above likely failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.escape));
    settle(w, c.code);
    evaluate::runvalue[w] = c.escape;
    evaluate::eyespace[w] = c.eyes;
    board::tactstatus[g] = static_cast<uint8_t>(c.tact);
    EXPECT_EQ(lifeverdict(g), c.life);
    EXPECT_EQ(killverdict(g), c.kill);
  }
  board::tactstatus[g] = 0;
  // A missing group gives life failure and kill success.
  EXPECT_EQ(lifeverdict(board::NOGROUP), VERDICTFAILURE);
  EXPECT_EQ(killverdict(board::NOGROUP), VERDICTSUCCESS);
}

TEST_F(KillLife, SavingByCapturingAWeakNeighbourIsProposedOncePerPoint) {
  position(ESCAPE);
  const int white = groupat(2, 2);
  const int black = army(2, 1);
  ASSERT_NE(board::tactstatus[white], 0);
  ASSERT_EQ(board::attackpoint[white], at(3, 2));
  evaluate::eyespace[black] = 16;  // the capture would make the black army live
  uint16_t weak = weakneighbours(black);
  EXPECT_EQ(values(weak), std::vector<int>{white});
  EXPECT_EQ(pickweakneighbour(weak, black), white);
  board::freelist(weak);
  // Clearing the reasons first makes reasoncount count only what this test proposes.
  clearreasons(0, 0);
  uint16_t seen = board::ENDLIST;
  // seen gathers the points already proposed; the value of 9000 asked for is above the cap.
  savebyattackreasons(black, seen, 9000);
  EXPECT_EQ(hasreason(at(3, 2), SAVEBYATTACK), 1);
  EXPECT_EQ(values(seen), std::vector<int>{at(3, 2)});
  // The value is capped at 5120; the one-stone neighbour adds 50.
  ASSERT_EQ(reasoncount, 1);
  EXPECT_EQ(reasonrecords[0].value, 5120);
  // The reference expected is the black stone at (2, 1), the point the army was taken from.
  EXPECT_EQ(reasonrecords[0].reference, at(2, 1));
  // A point already seen is not proposed again.
  savebyattackreasons(black, seen, 9000);
  // The second call finds (3, 2) in seen and adds no record.
  EXPECT_EQ(reasoncount, 1);
  board::freelist(seen);
}
