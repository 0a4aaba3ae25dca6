// Army fights: the eyes a captured neighbour gives, the fight code among
// weak enemy armies (races lost or absent passed over, the scan going on
// after a won fight), and the seki test. The race verdicts are fixed by the
// test through a table, so each case shows one rule.
#include <map>
#include <string>
#include <utility>

#include "engine/evaluate/life.h"
#include "engine/evaluate/racemeasures.h"
#include "lifefixture.h"

using namespace lifetest;
using namespace board;

namespace {

int P(int x, int y) { return at(x, y); }

std::map<std::pair<int, int>, int> outcomes, chances;

int tableresult(int a, int b) {
  auto it = outcomes.find({a, b});
  return it == outcomes.end() ? 6 : it->second;
}
int tablechance(int a, int b, int, int) {
  auto it = chances.find({a, b});
  return it == chances.end() ? 0 : it->second;
}
const evaluate::raceservices TABLERACES = {tableresult, tablechance};

// A black army between two white stones, each touching only it.
const Rows BETWEEN = {". . . . . . . . .",
                      ". . . . . . . . .",
                      ". . . . . . . . .",
                      ". . . X X X . . .",
                      ". . O X . X O . .",
                      ". . . . . . . . .",
                      ". . . . . . . . .",
                      ". . . . . . . . .",
                      ". . . . . . . . ."};

void setcode(int a, int code) {
  const int g = evaluate::firstgroup(a);
  groupstatus[g] = static_cast<uint8_t>((groupstatus[g] & ~STATUSMASK) | code);
}

class FightTest : public LifeTest {
 protected:
  int a = 0, n1 = 0, n2 = 0;  // the black army, the white armies in number order
  void SetUp() override {
    LifeTest::SetUp();
    outcomes.clear();
    chances.clear();
    setup(BETWEEN);
    a = armyat(3, 3);
    n1 = armyat(2, 4);
    n2 = armyat(6, 4);
    if (n2 < n1) std::swap(n1, n2);
    for (int x : {a, n1, n2}) {
      evaluate::armyliberties(x);
      evaluate::armyneighbours(x);
      evaluate::runvalue[x] = 0;
      evaluate::makevalue[x] = evaluate::lifepotential[x] = 0;
    }
    for (int n : {n1, n2}) {
      setcode(n, 20);
      evaluate::eyespacenow[n] = 0;
    }
    evaluate::eyespacenow[a] = 16;
  }
};

TEST_F(FightTest, TheArmiesTouchOnlyEachOther) {
  EXPECT_EQ(values(evaluate::armynbrs[a]), (std::vector<int>{n1, n2}));
  EXPECT_EQ(values(evaluate::armynbrs[n1]), std::vector<int>{a});
  EXPECT_EQ(values(evaluate::armynbrs[n2]), std::vector<int>{a});
  EXPECT_EQ(tactstatus[evaluate::firstgroup(n1)], 0);
}

TEST_F(FightTest, LostAndAbsentRacesArePassedOver) {
  outcomes[{a, n1}] = 4;
  outcomes[{a, n2}] = 6;
  chances[{a, n1}] = chances[{a, n2}] = 100;
  int value = 0, best = 0, eyes = 0, eyesfirst = 0;
  EXPECT_EQ(evaluate::armyfightstatuswith(a, value, best, eyes, eyesfirst, TABLERACES), 0);
  EXPECT_EQ(value, -50);
  EXPECT_EQ(best, -50);
  EXPECT_EQ(eyes, 0);
  EXPECT_EQ(eyesfirst, 0);
}

TEST_F(FightTest, AWonFightKeepsScanningForABetterOne) {
  struct ScanCase {
    const char* name;
    int chance1, chance2;
    int value;
  };
  const ScanCase cases[] = {{"the later fight is better", 60, 90, 40},
                            {"the earlier fight is better", 90, 60, 40},
                            {"a losing chance still wins the code", 30, 20, -20}};
  for (const ScanCase& t : cases) {
    SCOPED_TRACE(t.name);
    outcomes[{a, n1}] = 0;
    outcomes[{a, n2}] = 1;
    chances[{a, n1}] = t.chance1;
    chances[{a, n2}] = t.chance2;
    int value = 0, best = 0, eyes = 0, eyesfirst = 0;
    EXPECT_EQ(evaluate::armyfightstatuswith(a, value, best, eyes, eyesfirst, TABLERACES), 9);
    EXPECT_EQ(value, t.value);
    EXPECT_EQ(best, t.value);
    // Only the race won outright (outcome 0) hands over its eyes.
    int first = 0;
    const int e = evaluate::armyeyecount(n1, a, first);
    EXPECT_EQ(eyes, e);
    EXPECT_EQ(eyesfirst, first);
  }
}

TEST_F(FightTest, SekiBesideAWeakArmyWhoseOnlyNeighbourItIs) {
  struct SekiCase {
    const char* name;
    int outcome, run, potential, eyes;
    int seki;
  };
  // Taking a stone in atari next to it gives the army no eye of its own: it
  // counts as alive by that only when the eyes it then has make two.
  const SekiCase cases[] = {{"neither can approach the other", movechoice::RACESEKI, 0, 0, 0, 1},
                            {"the army only takes the stone", movechoice::RACECAPTURES, 0, 0, 0, 0},
                            {"the army takes the stone and has two eyes with it", movechoice::RACECAPTURES, 0, 0, 16, 1},
                            {"another outcome", 2, 0, 0, 0, 0},
                            {"the weak army can run", movechoice::RACESEKI, 1, 0, 0, 0},
                            {"the weak army can live", movechoice::RACESEKI, 0, 8, 0, 0}};
  for (const SekiCase& t : cases) {
    SCOPED_TRACE(t.name);
    outcomes[{a, n1}] = t.outcome;
    outcomes[{a, n2}] = 0;
    evaluate::runvalue[n1] = t.run;
    evaluate::lifepotential[n1] = t.potential;
    evaluate::eyespacenow[n1] = 8;
    evaluate::eyespacenow[a] = t.eyes;
    EXPECT_EQ(evaluate::sekitestwith(a, TABLERACES), t.seki);
  }
}

// An army that reading can take outright is never at least a seki, whatever
// the race against its weak neighbour says.
TEST_F(FightTest, ATacticallyCapturableArmyIsNoSeki) {
  outcomes[{a, n2}] = 0;
  evaluate::eyespacenow[n1] = 8;
  struct ThreatCase {
    const char* name;
    int outcome, eyes, tact;
    int seki;
  };
  const ThreatCase cases[] = {{"neither can approach the other", movechoice::RACESEKI, 0, 0, 1},
                              {"neither can approach, but the army can be taken", movechoice::RACESEKI, 0, 2, 0},
                              {"the army takes the stone and has two eyes", movechoice::RACECAPTURES, 16, 0, 1},
                              {"it would take the stone, but can be taken first", movechoice::RACECAPTURES, 16, 2, 0},
                              {"its capture depends on a ko", movechoice::RACESEKI, 0, 1, 0}};
  const int g = evaluate::firstgroup(a);
  for (const ThreatCase& t : cases) {
    SCOPED_TRACE(t.name);
    outcomes[{a, n1}] = t.outcome;
    evaluate::eyespacenow[a] = t.eyes;
    tactstatus[g] = static_cast<uint8_t>(t.tact);
    EXPECT_EQ(evaluate::sekitestwith(a, TABLERACES), t.seki);
  }
  tactstatus[g] = 0;
}

// The eyes that taking a weak neighbour would give make an army at least a
// seki only when the race lets it take that neighbour. Here the white stone
// on the left is the army and the black army beside it is the weak
// neighbour, which also touches the other white stone.
TEST_F(FightTest, EyesFromTakingANeighbourCountOnlyWhenTheRaceTakesIt) {
  setcode(a, 16);
  evaluate::eyespacenow[a] = 8;
  int first = 0;
  const int gain = evaluate::armyeyecount(a, n1, first);
  evaluate::eyespacenow[n1] = gain >= 16 ? 0 : 16 - gain;
  struct TakeCase {
    const char* name;
    int outcome;
    int seki;
  };
  const TakeCase cases[] = {{"the stone takes the army", movechoice::RACECAPTURES, 1},
                            {"neither can approach the other", movechoice::RACESEKI, 0}};
  for (const TakeCase& t : cases) {
    SCOPED_TRACE(t.name);
    outcomes[{n1, a}] = t.outcome;
    EXPECT_EQ(evaluate::sekitestwith(n1, TABLERACES), t.seki);
  }
}

// A captured neighbour that touches only the army shares no seki with it:
// the army is called at least a seki only when taking the neighbour gives
// it its second eye, the eye counted once whether or not the army's own
// eyes hold it already.
TEST_F(FightTest, ACapturedNeighbourGivesASekiOnlyThroughItsEye) {
  setcode(n1, evaluate::CODECAPTURED);
  outcomes[{a, n2}] = 0;
  const int stone = anchorpoint(evaluate::firstgroup(n1));
  const int r = evaluate::pointeye[stone] > 0 ? evaluate::pointeye[stone] : 1;
  evaluate::pointeye[stone] = static_cast<uint16_t>(r);
  struct CapturedCase {
    const char* name;
    int eyes, eyemin, eyemax;
    bool ownrecord;  // the stone's eye is one of the army's eye records
    int seki;
  };
  const CapturedCase cases[] = {
      {"its one eye is the captured stone's", 8, 8, 8, true, 0},
      {"one eye, and the captured stone's uncertain eye among them", 8, 0, 8, true, 1},
      {"one eye elsewhere, and taking the stone makes the second", 8, 8, 8, false, 1},
      {"no eye of its own, and one from the stone", 0, 8, 8, false, 0},
      {"two eyes whatever the stone gives", 16, 0, 0, true, 1},
      {"its one eye is the stone's, with room for a second", 8, 8, 16, true, 0},
      {"one eye elsewhere, and the stone's room is uncertain", 8, 0, 16, true, 1},
      {"no eye of its own, and two sure ones from the stones", 0, 16, 16, false, 1}};
  for (const CapturedCase& t : cases) {
    SCOPED_TRACE(t.name);
    evaluate::eyespacenow[a] = t.eyes;
    evaluate::eyemin[r] = t.eyemin;
    evaluate::eyemax[r] = t.eyemax;
    freelist(evaluate::armyeyes[a]);
    if (t.ownrecord) insertsorted(r, evaluate::armyeyes[a]);
    EXPECT_EQ(evaluate::sekitestwith(a, TABLERACES), t.seki);
  }
}

TEST_F(FightTest, EyesOfACaptureComeFromTheRecordWhenTheReaderTakesTheArmy) {
  const int g = evaluate::firstgroup(n1);
  // Left alone, the stone and its three liberties are room for one eye.
  int first = 0;
  EXPECT_EQ(evaluate::armyeyecount(n1, a, first), 8);
  // Taken by reading: the eyes come from a's capture record of n1 (6 when
  // n1 moves first, 14 at most), none without one.
  tactstatus[g] = 2;
  EXPECT_EQ(evaluate::armyeyecount(n1, a, first), 0);
  EXPECT_EQ(first, 0);
  evaluate::makepotential(a, n1, 6, 14, evaluate::POTCAPTURE);
  EXPECT_EQ(evaluate::armyeyecount(n1, a, first), 6);
  EXPECT_EQ(first, 14);
  EXPECT_EQ(evaluate::armyeyecount(n1, NOARMY, first), 0);
  EXPECT_EQ(first, 0);
  tactstatus[g] = 0;
}

TEST_F(LifeTest, ACapturedStoneGivesItsEyeOnlyWhenTheCapturerMovesFirst) {
  // The white stone at (3, 7) has one liberty and cannot move out.
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". X X X X . . . .",
         ". X . O X . . . .",
         ". X X X X . . . ."});
  const int g = groupat(3, 7);
  ASSERT_EQ(groupstatus[g] & STATUSMASK, evaluate::CODECAPTURED);
  ASSERT_EQ(tactstatus[g], 0);
  const int x = grouparmy[g];
  ASSERT_LT(x, NOARMY);
  evaluate::armyliberties(x);
  const int r = evaluate::pointeye[P(3, 7)];
  ASSERT_GT(r, 0);
  for (int o : {static_cast<int>(NOARMY), armyat(1, 7)}) {
    int first = -1;
    EXPECT_EQ(evaluate::armyeyecount(x, o, first), o == NOARMY ? 0 : evaluate::falseeyegain(o, x));
    EXPECT_EQ(first, evaluate::eyemax[r] - evaluate::eyemin[r] + (o == NOARMY ? 0 : evaluate::falseeyegain(o, x)));
  }
}

}  // namespace
