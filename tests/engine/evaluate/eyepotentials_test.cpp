// Eye space and eye potentials: the eye space and sure eyes of an army, the
// uncertain records that share a vital point, the general eye space given
// up to a larger army at a link's only common liberty, the records for
// weak and captured enemy armies, the room along the edge, the territory
// behind a liberty by edge shape, the full record table; and over real
// games, that every record names what its kind says.
#include "engine/evaluate/life.h"
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/board/edgemarks.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/eyes.h"
#include "engine/evaluate/links.h"
#include "evalfixture.h"
#include "recordmoves.h"

using namespace evaltest;
using namespace board;

namespace {

using Values = std::pair<int, int>;
constexpr Values NONE{-1, -1};

int armyat(int x, int y) { return grouparmy[groupat(x, y)]; }

// The values of army a's record of kind naming what, NONE when there is
// none; fails when there are two.
Values potential(int a, int kind, int what) {
  Values found = NONE;
  int count = 0;
  for (int r : values(evaluate::armypotentials[a]))
    if (evaluate::potkind[r] == kind && evaluate::potwhat[r] == what) {
      found = {evaluate::potfirst[r], evaluate::potsecond[r]};
      ++count;
    }
  EXPECT_LE(count, 1) << "records of kind " << kind << " for " << what;
  return found;
}

// Army a's lists rebuilt from scratch, its eye space and sure eyes counted
// again; answers the count of sure eyes.
int recount(int a, int& sure) {
  evaluate::cleararmy(a);
  evaluate::armyliberties(a);
  evaluate::armyneighbours(a);
  return evaluate::countsureeyes(a, sure);
}

const Rows TWOEYES = {". O O O O O O O .",
                      ". O X X X X X O .",
                      ". O X . X . X O .",
                      ". O X X X X X O .",
                      ". O O O O O O O .",
                      ". . . . . . . . .",
                      ". . . . . . . . .",
                      ". . . . . . . . .",
                      ". . . . . . . . ."};

TEST_F(EvalTest, TwoSureEyesMakeNoPotentialAndNoRun) {
  setup(TWOEYES);
  const int a = armyat(2, 1);
  EXPECT_EQ(evaluate::eyespace[a], 16);
  EXPECT_EQ(evaluate::eyespacenow[a], 16);
  EXPECT_EQ(evaluate::eyeholdsum[a], 16);
  EXPECT_EQ(evaluate::eyecount[a], 16) << "the sure value the pass keeps";
  EXPECT_EQ(evaluate::armypotentials[a], ENDLIST);
  EXPECT_EQ(evaluate::runvalue[a], 0);
  int sure = -1;
  EXPECT_EQ(recount(a, sure), 2);
  EXPECT_EQ(sure, 16);
  EXPECT_EQ(evaluate::eyeholdsum[a], 16) << "counted once after the army is cleared";
  // Both liberties are eyes closed on all four sides (mark 8): no run.
  EXPECT_EQ(edgemark[at(3, 2)], 8);
  EXPECT_EQ(evaluate::computerun(a), 0);
  EXPECT_EQ(evaluate::runvalue[a], 0);
}

TEST_F(EvalTest, UncertainEyesSharingAVitalPointLoseOnlyTheLargerPart) {
  struct Case {
    const char* name;
    int sure1, sure2;
    int vital1, vital2;   // vital point entries (point with flags)
    int space;
    Values record;        // the kind 1 record at P
  };
  const int P = 4 * 9 + 7, Q = 5 * 9 + 7;  // (7, 4) and (7, 5), empty
  const Case cases[] = {
      {"the same vital point", 4, 4, P, P, 12, {4, 4}},
      {"flags do not matter; the larger part is lost", 2, 5, P | 0x4000, P, 10, {6, 6}},
      {"different vital points", 4, 4, P, Q, 16, NONE},
      {"a certain record shares nothing", 8, 4, P, P, 16, NONE},
  };
  for (const Case& c : cases) {
    setup(TWOEYES);
    const int a = armyat(2, 1);
    const int r1 = evaluate::pointeye[at(3, 2)], r2 = evaluate::pointeye[at(5, 2)];
    ASSERT_NE(r1, 0);
    ASSERT_NE(r2, 0);
    ASSERT_EQ(evaluate::eyemin[r1], 8);
    ASSERT_EQ(evaluate::eyemin[r2], 8);
    evaluate::eyesure[r1] = c.sure1;
    evaluate::eyesure[r2] = c.sure2;
    freelist(evaluate::eyevital[r1]);
    freelist(evaluate::eyevital[r2]);
    insertsorted(c.vital1, evaluate::eyevital[r1]);
    insertsorted(c.vital2, evaluate::eyevital[r2]);
    evaluate::potcount = 1;
    int sure = -1;
    EXPECT_EQ(recount(a, sure), 2) << c.name << ": both still at least one eye when the opponent moves first";
    EXPECT_EQ(sure, c.sure1 + c.sure2) << c.name;
    EXPECT_EQ(evaluate::eyespace[a], c.space) << c.name;
    EXPECT_EQ(potential(a, evaluate::POTVITAL, P), c.record) << c.name;
    EXPECT_EQ(evaluate::potcount, c.record == NONE ? 1 : 2) << c.name;
    // With the record table full the eye space is the same and no record
    // is made.
    evaluate::potcount = evaluate::POTRECORDS;
    recount(a, sure);
    EXPECT_EQ(evaluate::eyespace[a], c.space) << c.name << ", table full";
    EXPECT_EQ(evaluate::armypotentials[a], ENDLIST) << c.name << ", table full";
    EXPECT_EQ(evaluate::potcount, evaluate::POTRECORDS) << c.name << ", table full";
  }
}

// Two white armies a one-point jump apart, the link cut at the jump by
// black stones above and below it: their only common liberty is (3, 2).
const Rows JUMP = {". . . . . . . . .",
                   ". . . X . . . . .",
                   ". O O . O . . . .",
                   ". . . X . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . .",
                   ". . . . . . . . ."};

TEST_F(EvalTest, AGeneralSpaceAtALinksOnlyLibertyGoesToTheLargerArmy) {
  struct Case {
    const char* name;
    bool elsewhere;    // the space also reaches (5, 2), a liberty of the small army only
    int small, large;  // eye space of each army afterwards
  };
  const Case cases[] = {
      {"only at the common liberty", false, 0, 8},
      {"reaching another liberty", true, 8, 8},
  };
  for (const Case& c : cases) {
    setup(JUMP);
    const int small = armyat(4, 2), large = armyat(1, 2);
    ASSERT_NE(small, large);
    const int p = at(3, 2);
    ASSERT_EQ(evaluate::pointeye[p], 0);
    int link = -1;
    for (int l : values(evaluate::liblinks[p]))
      if (groupcolor[evaluate::linkfirst[l]] == WHITE) link = l;
    ASSERT_GE(link, 0);
    ASSERT_EQ(evaluate::linkpointcount[link][evaluate::KINDLIB], 1);
    // A general eye space of white at the jump.
    const int r = evaluate::takeeyerecord();
    ASSERT_NE(r, 0);
    evaluate::eyetype[r] = 11;
    evaluate::eyeside[r] = WHITE;
    evaluate::eyemax[r] = evaluate::eyemin[r] = evaluate::eyesure[r] = evaluate::eyehold[r] = 8;
    insertsorted(p, evaluate::eyepoints[r]);
    evaluate::pointeye[p] = static_cast<uint16_t>(r);
    if (c.elsewhere) {
      insertsorted(at(5, 2), evaluate::eyepoints[r]);
      evaluate::pointeye[at(5, 2)] = static_cast<uint16_t>(r);
    }
    int sure = 0;
    recount(large, sure);
    recount(small, sure);
    EXPECT_EQ(evaluate::eyespace[small], c.small) << c.name;
    EXPECT_EQ(evaluate::eyespace[large], c.large) << c.name;
  }
}

TEST_F(EvalTest, WeakAndCapturedEnemyArmiesGiveRecords) {
  // The white stone at (1, 2) is captured; the black stone at (0, 2) next
  // to it is in atari, and so is the white stone at (0, 1).
  setup({". . . . . . . . .",
         "O X X . . . . . .",
         "X O . X . . . . .",
         ". X X . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  const int a = armyat(1, 1), threatened = armyat(0, 2), captured = armyat(1, 2), atari = armyat(0, 1);
  ASSERT_NE(a, threatened);
  ASSERT_EQ(groupstatus[groupat(1, 2)] & STATUSMASK, evaluate::CODECAPTURED);
  ASSERT_EQ(tactstatus[groupat(1, 2)], 0) << "no reading threatens a captured string";
  ASSERT_NE(tactstatus[groupat(0, 2)], 0);
  ASSERT_EQ(tactstatus[groupat(0, 1)], 2);
  evaluate::potcount = 1;
  freelist(evaluate::armypotentials[a]);
  evaluate::weakneighbourpotential(a);
  const Values kind6 = potential(a, evaluate::POTCAPTURED, captured);
  EXPECT_NE(kind6, NONE) << "captured, beside an army in danger";
  EXPECT_EQ(kind6.first, kind6.second);
  EXPECT_EQ(potential(a, evaluate::POTCAPTURE, captured), NONE);
  EXPECT_EQ(potential(a, evaluate::POTATTACK, captured), NONE);
  EXPECT_NE(potential(a, evaluate::POTCAPTURE, atari), NONE) << "captured whoever moves first";

  // A captured string whose only neighbour is the army makes no record:
  // its eye is already the army's.
  setup({". . . . . . . . .",
         ". X X . . . . . .",
         "X O . X . . . . .",
         ". X X . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  const int b = armyat(1, 1);
  evaluate::potcount = 1;
  freelist(evaluate::armypotentials[b]);
  evaluate::weakneighbourpotential(b);
  EXPECT_EQ(potential(b, evaluate::POTCAPTURED, armyat(1, 2)), NONE);
}

TEST_F(EvalTest, RaiseWeakPotentialByWhatTheCaptureJoins) {
  // The white stone at (0, 1) is in atari beside the large black army a
  // and the black stone at (0, 2), itself in atari (army y).
  const Rows rows = {". . . . . . . . .",
                     "O X X . . . . . .",
                     "X O . X . . . . .",
                     ". X X . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . . .",
                     ". . . . . . . . ."};
  struct Case {
    const char* name;
    int runy, runa;   // run values of y and a
    int whole;        // y's records worth a whole eye
    int result;
    Values after;     // the record, from (2, 2)
  };
  const Case cases[] = {
      {"y runs: capturing joins a runner, and its run counts", 20, 0, 0, 1, {24, 24}},
      {"a little run of y counts as it is", 5, 0, 0, 1, {5, 5}},
      {"y's little run left out when a runs itself", 3, 5, 0, 0, {2, 2}},
      {"a fair run of y, nothing else", 10, 0, 0, 1, {10, 12}},
      {"a fair run and one whole eye of y", 10, 0, 1, 1, {14, 18}},
      {"two whole eyes of y", 0, 0, 2, 1, {10, 10}},
  };
  for (const Case& c : cases) {
    setup(rows);
    const int a = armyat(1, 1), y = armyat(0, 2), x = armyat(0, 1);
    ASSERT_NE(a, y);
    ASSERT_GT(groupstatus[groupat(0, 2)] & STATUSMASK, 5) << "y is not settled alive";
    evaluate::potcount = 1;
    freelist(evaluate::armypotentials[a]);
    freelist(evaluate::armypotentials[y]);
    const int r = evaluate::makepotential(a, x, 2, 2, evaluate::POTCAPTURE);
    ASSERT_NE(r, 0);
    evaluate::runvalue[y] = c.runy;
    evaluate::runvalue[a] = c.runa;
    // Territory behind a liberty of 8 is worth 16 eighths: a whole eye.
    for (int k = 0; k < c.whole; ++k) evaluate::makepotential(y, at(0, 3 + k), 8, 8, evaluate::POTLIBERTY);
    // Records that do not count: small ones, and the vital points a
    // already has.
    evaluate::makepotential(y, at(0, 5), 2, 2, evaluate::POTLIBERTY);
    insertsorted(at(0, 6), evaluate::armyvitals[a]);
    evaluate::makepotential(y, at(0, 6) | 0x4000, 16, 16, evaluate::POTVITAL);
    EXPECT_EQ(evaluate::raiseweakpotential(a), c.result) << c.name;
    EXPECT_EQ(Values(evaluate::potfirst[r], evaluate::potsecond[r]), c.after) << c.name;
  }
}

TEST_F(EvalTest, CaptureRoomAndLibertySpread) {
  // A lone white stone in the centre, on the edge and in the corner.
  struct Case {
    const char* name;
    int x, y;
    int spread;
  };
  const Case cases[] = {{"centre", 4, 4, 4}, {"edge", 4, 0, 2}, {"corner", 0, 0, 0}};
  for (const Case& c : cases) {
    Rows rows = emptyrows(9);
    rows[c.y][c.x * 2] = 'O';
    rows[8][8 * 2] = 'X';
    setup(rows);
    const int x = armyat(c.x, c.y);
    EXPECT_EQ(evaluate::libertyspread(x), c.spread) << c.name;
  }
  // No liberty with an edge count (the centre of a large board): nothing
  // to gain from the room.
  Rows rows = emptyrows(19);
  rows[9][18] = 'O';
  rows[18][36] = 'X';
  setup(rows);
  const int x = armyat(9, 9);
  for (int p : values(evaluate::armylibs[x])) ASSERT_EQ(edgecount[p], 0);
  EXPECT_EQ(evaluate::captureroom(x), 0);
  // Two liberties with room 5 each: 4 + 4 less 4 liberties and 3 more to
  // fill gives 1, worth a quarter eye.
  for (int p : {at(9, 8), at(9, 10)}) {
    edgecount[p] = 5;
    edgeshape[p] = 3;
  }
  EXPECT_EQ(evaluate::captureroom(x), evaluate::libertyeyevalue[1]);
  EXPECT_EQ(evaluate::libertyeyevalue[1], 2);
  EXPECT_EQ(evaluate::libertyeyevalue[40], 26);
}

// Black stones on the third line, white ones below in the open: the
// liberty (4, 3) on line 4 has no eye record.
const Rows THIRDLINE = {". . . . . . . . .",
                        ". . . . . . . . .",
                        ". . . . X X . . .",
                        ". . . . . . . . .",
                        ". . . . . . . . .",
                        ". . . . O O . . .",
                        ". . . . . . . . .",
                        ". . . . . . . . .",
                        ". . . . . . . . ."};

TEST_F(EvalTest, TerritoryBehindALibertyByEdgeShape) {
  // The liberty b = (4, 3): line 4, edge count 6; its empty neighbour
  // (4, 4) touches only white, its neighbour (4, 2) is black.
  struct Case {
    const char* name;
    int shape;
    Values record;
  };
  const Case cases[] = {
      // min(4, 6) less 1 for the white-touching neighbour; 6 - 4 at most 1.
      {"shape 3", 3, {3, 4}},
      // min(4, 6) = 4 and 2 over, both lowered as for shape 3 (the line is
      // the liberty's own).
      {"shape 7", 7, {3, 4}},
      // 4 - 1 = 3, lifted back by the occupied neighbour (0), lowered by
      // 4 - 6 for the white-touching one: -2 gives (0, 0 + 1).
      {"shape 2", 2, {0, 1}},
      // min(4, 6) = 4 sure, 6 - 4 more.
      {"shape 4", 4, {4, 6}},
      // The same less one: not a vital point, not shape 4.
      {"shape 6", 6, {3, 5}},
      {"shape 5 has no rule", 5, NONE},
      {"shape 8 has no rule", 8, NONE},
      {"shape 11 has no rule", 11, NONE},
      {"shape 0", 0, NONE},
      {"shape 1", 1, NONE},
  };
  for (const Case& c : cases) {
    setup(THIRDLINE);
    const int a = armyat(4, 2);
    const int b = at(4, 3);
    ASSERT_EQ(evaluate::pointeye[b], 0);
    ASSERT_EQ(pointline[b], 4);
    edgecount[b] = 6;
    edgeshape[b] = static_cast<uint8_t>(c.shape);
    evaluate::potcount = 1;
    freelist(evaluate::armypotentials[a]);
    evaluate::libertypotential(a);
    EXPECT_EQ(potential(a, evaluate::POTLIBERTY, b), c.record) << c.name;
  }
  // A vital point of some eye record: shape 4 keeps the lower sure part and
  // one more extra.
  setup(THIRDLINE);
  const int a = armyat(4, 2), b = at(4, 3);
  edgecount[b] = 6;
  edgeshape[b] = 4;
  pushvalue(1, evaluate::vitaleyes[b]);
  evaluate::potcount = 1;
  freelist(evaluate::armypotentials[a]);
  evaluate::libertypotential(a);
  EXPECT_EQ(potential(a, evaluate::POTLIBERTY, b), Values(3, 6)) << "vital point";
  freelist(evaluate::vitaleyes[b]);
  // A room record along the edge at the same point already counts the
  // territory: the liberty keeps (1, 1).
  freelist(evaluate::armypotentials[a]);
  evaluate::makepotential(a, b, 5, 5, evaluate::POTEDGE);
  evaluate::libertypotential(a);
  EXPECT_EQ(potential(a, evaluate::POTLIBERTY, b), Values(1, 1)) << "after a kind 0 record";
  // A lone stone without links: both values 0.
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . X . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . O O . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  const int lone = armyat(4, 2);
  ASSERT_EQ(grouplinks[groupat(4, 2)], ENDLIST);
  ASSERT_EQ(evaluate::pointeye[b], 0);
  edgecount[b] = 6;
  edgeshape[b] = 4;
  evaluate::potcount = 1;
  freelist(evaluate::armypotentials[lone]);
  evaluate::libertypotential(lone);
  EXPECT_EQ(potential(lone, evaluate::POTLIBERTY, b), Values(0, 0)) << "lone stone";
}

TEST_F(EvalTest, RoomAlongTheEdgeAtAPointBothColoursTouch) {
  // The black stone's top liberty furthest right is (4, 1), next to the
  // white stone below it: the run of liberties ends there at once
  // (line 2), and the point beside it, (5, 1), is open with four empty
  // neighbours at (6, 1): 1 for line 2, 1 more for the open point.
  setup(JUMP);
  const int a = armyat(3, 1);
  ASSERT_EQ(edgemark[at(4, 1)], MARKDISPUTED);
  ASSERT_NE(edgecount[at(4, 1)], 0);
  EXPECT_EQ(potential(a, evaluate::POTEDGE, at(4, 1)), Values(2, 2));
  // The same with the record table full: nothing.
  evaluate::potcount = evaluate::POTRECORDS;
  freelist(evaluate::armypotentials[a]);
  evaluate::edgeextensions(a);
  EXPECT_EQ(evaluate::armypotentials[a], ENDLIST);
}

TEST_F(EvalTest, NoMakerRecordsWithTheTableFull) {
  setup(JUMP);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{3, 1}, {1, 2}, {4, 2}, {3, 3}}) {
    const int a = armyat(x, y);
    evaluate::potcount = evaluate::POTRECORDS;
    freelist(evaluate::armypotentials[a]);
    evaluate::weakneighbourpotential(a);
    evaluate::linkpotential(a);
    evaluate::edgeextensions(a);
    evaluate::libertypotential(a);
    int sure = 0;
    recount(a, sure);
    EXPECT_EQ(evaluate::armypotentials[a], ENDLIST) << x << "," << y;
    EXPECT_EQ(evaluate::potcount, evaluate::POTRECORDS);
  }
}

TEST_F(EvalTest, EdgeGapCountsTheEmptyPointsToTheNearestEnemyStone) {
  setup(JUMP);
  // From (4, 1) walking up to the edge: along direction 1 (west) the first
  // stone is black at (3, 1), right beside it; along direction 2 (east)
  // nothing within four points.
  EXPECT_EQ(evaluate::edgegap(at(4, 1), 1, 0, -1, WHITE), 1);
  EXPECT_EQ(evaluate::edgegap(at(4, 1), 1, 0, -1, BLACK), 5) << "only stones of the other colour count";
  EXPECT_EQ(evaluate::edgegap(at(4, 1), 2, 0, -1, WHITE), 5);
  // From (5, 2) westward the white stone at (4, 2) is next to it.
  EXPECT_EQ(evaluate::edgegap(at(5, 2), 1, 0, -1, BLACK), 1);
}

// Every record on an army's list names what its kind says.
std::string checkrecords() {
  using namespace evaluate;
  std::string faults;
  std::vector<int> owners(POTRECORDS, -1);
  for (int a = 0; a < NOARMY; ++a) {
    if (armygroups[a] == ENDLIST) continue;
    const int g0 = firstgroup(a);
    const int c = groupcolor[g0];
    if (eyespace[a] < 0 || eyespace[a] > 40) faults += "eye space out of range\n";
    for (int r : values(armyeyes[a]))
      if (r <= 0 || r >= EYERECORDS || eyepoints[r] == ENDLIST) faults += "an eye record not in use\n";
    for (int r : values(armypotentials[a])) {
      const std::string name = "record " + std::to_string(r) + " kind " + std::to_string(potkind[r]);
      if (r <= 0 || r >= potcount) {
        faults += name + " outside the pass's numbers\n";
        continue;
      }
      if (owners[r] >= 0) faults += name + " on two lists\n";
      owners[r] = a;
      const int what = potwhat[r];
      switch (potkind[r]) {
        case POTEDGE:
        case POTLIBERTY:
          if (!isempty(what) || !insorted(what, armylibs[a])) faults += name + " not at a liberty\n";
          break;
        case POTVITAL:
          if (!isboardpoint(what & 0x3FFF)) faults += name + " off the board\n";
          break;
        case POTCAPTURE:
        case POTATTACK:
        case POTCAPTURED: {
          const int xg = firstgroup(what);
          if (xg == NOGROUP || groupcolor[xg] == c) faults += name + " names no enemy army\n";
          else if ((potkind[r] == POTCAPTURED) != ((groupstatus[xg] & STATUSMASK) == CODECAPTURED))
            faults += name + " and the army's capture differ\n";
          // The army stage may raise a record by what the capture joins
          // the army to, the second value at least as much as the first.
          if (potfirst[r] > potsecond[r] || potsecond[r] > 96) faults += name + " values\n";
          break;
        }
        case POTLINK:
          // A link of the army, or (when the army's own link can be cut)
          // a link of the group at the other end.
          if (what >= LINKS || linkempty(what) || groupcolor[linkfirst[what]] != c)
            faults += name + " names no friendly link\n";
          break;
        default:
          faults += name + " of no kind\n";
      }
    }
  }
  return faults;
}

TEST_F(EvalTest, EveryRecordNamesWhatItsKindSaysOverRealGames) {
  const std::vector<Record> records =
      corpusrecords(4, [](const Record& r) { return r.size == 19 && r.moves.size() > 150; });
  ASSERT_FALSE(records.empty());
  int checked = 0, kinds[7] = {};
  for (const Record& r : records) {
    initgame(r.size, 0, 1, 1000);
    evaluate::evaluateposition(evaluate::EVALFULL);
    for (size_t i = 0; i < 150; ++i) {
      if (gamemove(r.moves[i].first, r.moves[i].second, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) break;
      evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
      if (i % 10 != 9) continue;
      ASSERT_EQ(checkrecords(), "") << "move " << i << "\n" << asciiboard::diagram();
      for (int p = 1; p < evaluate::potcount; ++p) ++kinds[evaluate::potkind[p] % 7];
      ++checked;
      // The figures of a pass replace those of the last one node for node.
      // Every army is evaluated afresh both times: this weighs the makers'
      // own bookkeeping, not the memo's.
      evaluate::lifememoon = false;
      evaluate::judgearmies();
      const int free = listfreecount, records = evaluate::potcount;
      evaluate::judgearmies();
      evaluate::lifememoon = true;
      EXPECT_EQ(listfreecount, free) << "move " << i;
      EXPECT_EQ(evaluate::potcount, records) << "move " << i;
    }
  }
  std::printf("%d positions; records by kind: %d %d %d %d %d %d %d\n", checked, kinds[0], kinds[1], kinds[2], kinds[3],
              kinds[4], kinds[5], kinds[6]);
  for (int kind : {0, 2, 4, 5}) EXPECT_GT(kinds[kind], 0) << "kind " << kind << " seen";
}

}  // namespace
