// Real games replayed with random take backs: after every incremental pass
// the eye records are mirrored by pointeye, vitaleyes and their reading
// dependencies, and by content (kind, owner, points, values, vital points;
// not by number) they equal those of a full pass at the same position and
// those of a fresh replay of the moves on the board. So do the army
// figures the army stage gathers (eye space, sure eyes, vital points, the
// eye-potential records, run values, run classes, weak neighbours, link
// runs, and the race measures of neighbouring armies), with armies,
// records and links named through their stones; so do the vital flags of
// every record, the values of the vital-point look-ahead, the stored life
// results and the status codes.
#include <set>

#include "engine/board/verify.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/racemeasures.h"
#include "eyefixture.h"
#include "recordmoves.h"

using namespace evaltest;
using namespace board;

namespace {

std::string pointname(int p) { return "(" + std::to_string(pointx[p]) + "," + std::to_string(pointy[p]) + ")"; }

// The registered records as readable lines, sorted: comparable by content,
// vital points with their flags.
std::multiset<std::string> eyecontent() {
  using namespace evaluate;
  std::multiset<std::string> out;
  for (int r = 1; r < EYERECORDS; ++r) {
    if (eyepoints[r] == ENDLIST) continue;
    std::string line = "kind " + std::to_string(eyetype[r]) + " side " + std::to_string(eyeside[r]) + " points";
    for (int p : values(eyepoints[r])) line += " " + pointname(p);
    line += " values";
    for (int v : eyevalues(r)) line += " " + std::to_string(v);
    line += " vital";
    for (int v : values(eyevital[r])) line += " " + pointname(v & 0x3FFF) + (v >> 14 ? "/" + std::to_string(v >> 14) : "");
    out.insert(line);
  }
  return out;
}

// The lowest stone point of a group or an army, as a name.
int lowstone(int g) {
  int low = NOSQUARE;
  if (g < NOGROUP && groupinuse[g]) forstones(g, [&](int p) { low = std::min(low, p); });
  return low;
}
int armystone(int a) {
  int low = NOSQUARE;
  if (a >= 0 && a < NOARMY)
    for (int g : values(evaluate::armygroups[a])) low = std::min(low, lowstone(g));
  return low;
}
std::string armyname(int a) {
  const int p = armystone(a);
  return p == NOSQUARE ? "none" : pointname(p);
}

// The subject of an eye-potential record named through stones.
std::string potentialsubject(int r) {
  using namespace evaluate;
  const int what = potwhat[r];
  switch (potkind[r]) {
    case POTCAPTURE:
    case POTATTACK:
    case POTCAPTURED:
      return "army " + armyname(what);
    case POTLINK: {
      if (what >= LINKS) return "link ?";
      const int p = lowstone(linkfirst[what]), q = lowstone(linksecond[what]);
      return "link " + pointname(std::min(p, q)) + "-" + pointname(std::max(p, q));
    }
    default:
      return pointname(what & 0x3FFF) + (what >> 14 ? "/" + std::to_string(what >> 14) : "");
  }
}

// Every army's eye figures: they read the eye records, the links and the
// tactical statuses. The kind 1 records of the vital-point look-ahead are
// compared by their points here; their flags and values and the life
// results go to lifefigures.
std::multiset<std::string> armyeyefigures() {
  using namespace evaluate;
  std::multiset<std::string> out;
  for (int a = 0; a < NOARMY; ++a) {
    if (armygroups[a] == ENDLIST) continue;
    std::string line = "army " + armyname(a) + " space " + std::to_string(eyespace[a]) + " now " +
                       std::to_string(eyespacenow[a]) + " hold " + std::to_string(eyeholdsum[a]) + " eyes";
    std::set<int> records;
    for (int r : values(armyeyes[a])) records.insert(eyepoints[r] == ENDLIST ? -1 : listvalue[eyepoints[r]]);
    for (int p : records) line += " " + (p < 0 ? std::string("?") : pointname(p));
    line += " vital";
    for (int v : values(armyvitals[a])) line += " " + pointname(v & 0x3FFF) + (v >> 14 ? "/" + std::to_string(v >> 14) : "");
    std::multiset<std::string> records2;
    for (int r : values(armypotentials[a])) {
      if (potkind[r] == POTVITAL) {
        records2.insert("[kind 1 " + pointname(potwhat[r] & 0x3FFF) + "]");
        continue;
      }
      records2.insert("[kind " + std::to_string(potkind[r]) + " " + potentialsubject(r) + " " +
                      std::to_string(potfirst[r]) + " " + std::to_string(potsecond[r]) + "]");
    }
    for (const std::string& r : records2) line += " " + r;
    out.insert(line);
  }
  return out;
}

// The values of the kind 1 records and the stored life results.
std::multiset<std::string> lifefigures() {
  using namespace evaluate;
  std::multiset<std::string> out;
  for (int a = 0; a < NOARMY; ++a) {
    if (armygroups[a] == ENDLIST) continue;
    std::string line = "army " + armyname(a) + " sure " + std::to_string(eyecount[a]) + " vital";
    std::multiset<std::string> vital;
    for (int r : values(armypotentials[a]))
      if (potkind[r] == POTVITAL)
        vital.insert(potentialsubject(r) + " " + std::to_string(potfirst[r]) + " " + std::to_string(potsecond[r]));
    for (const std::string& v : vital) line += " [" + v + "]";
    line += " life";
    for (int v : {makevalue[a], secondvalue[a], aftervalue[a], restvalue[a], capturevalue[a], kovalue[a], linkedvalue[a],
                  partnereyes[a], eyemovecount[a], bestmaketotal[a], lifepotential[a]})
      line += " " + std::to_string(v);
    for (int m : {bestmakemove[a], secondmove[a], killmove[a], secondkill[a], aftermove[a]})
      line += " " + (m < boardpoints ? pointname(m) : std::string("-"));
    out.insert(line);
    // The race chance weighs the making values.
    const int g0 = firstgroup(a);
    if (eyespace[a] >= 20 || g0 == NOGROUP || (groupstatus[g0] & STATUSMASK) == CODECAPTURED) continue;
    for (int b : values(armynbrs[a]))
      out.insert("chance " + armyname(a) + " " + armyname(b) + " " + std::to_string(movechoice::semeaichance(a, b, 0, 0)));
  }
  return out;
}

// Every army's run figures and the race liberties and verdicts of
// neighbouring armies (they read the string influence, which the status
// codes weigh).
std::multiset<std::string> armyrunfigures() {
  using namespace evaluate;
  std::multiset<std::string> out;
  for (int a = 0; a < NOARMY; ++a) {
    if (armygroups[a] == ENDLIST) continue;
    std::string line = "army " + armyname(a) + " run " + std::to_string(runvalue[a]) + " linkrun " +
                       std::to_string(linkrun[a]) + " weak " + std::to_string(weakcount[a]);
    for (int i = 0; i < RUNCLASSES; ++i)
      if (armyrunpoints[a][i] != ENDLIST) {
        line += " class " + std::to_string(i);
        for (int p : values(armyrunpoints[a][i])) line += " " + pointname(p);
      }
    out.insert(line);
    if (eyespace[a] >= 20 || firstgroup(a) == NOGROUP || (groupstatus[firstgroup(a)] & STATUSMASK) == CODECAPTURED) continue;
    for (int b : values(armynbrs[a])) {
      int seven[7];
      const int f = movechoice::semeailiberties(a, b, seven);
      std::string race = "race " + armyname(a) + " " + armyname(b) + " libs";
      for (int v : seven) race += " " + std::to_string(v);
      race += " " + std::to_string(f) + " result " + std::to_string(movechoice::semeairesult(a, b));
      out.insert(race);
    }
  }
  return out;
}

// The status codes of every group, named through stones.
std::multiset<std::string> groupcodes() {
  std::multiset<std::string> out;
  for (int g = 0; g < groupcount; ++g)
    if (groupinuse[g]) out.insert(pointname(lowstone(g)) + " " + std::to_string(groupstatus[g] & STATUSMASK));
  return out;
}

struct Content {
  std::multiset<std::string> eyes, armyeyes, armyruns, codes, life;
};

Content content() { return {eyecontent(), armyeyefigures(), armyrunfigures(), groupcodes(), lifefigures()}; }

std::string difference(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
  std::string out;
  for (const std::string& line : a)
    if (!b.count(line)) out += "  only incremental: " + line + "\n";
  for (const std::string& line : b)
    if (!a.count(line)) out += "  only other:       " + line + "\n";
  return out;
}

struct Counts {
  int compared = 0, fresh = 0, records = 0, potentials = 0;
};

// The moves on the board now, played again on a new game with a pass
// after each.
Content freshreplay(const Record& r, size_t played) {
  initgame(r.size, 0, 1, 1000);
  evaluate::evaluateposition(evaluate::EVALFULL);
  for (size_t i = 0; i < played; ++i) {
    if (gamemove(r.moves[i].first, r.moves[i].second, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) return {};
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  }
  return content();
}

void replay(const std::string& name, unsigned seed, Counts& counts) {
  const Record r = readrecord(name);
  ASSERT_FALSE(r.moves.empty()) << name;
  initgame(r.size, 0, 1, 1000);
  evaluate::evaluateposition(evaluate::EVALFULL);
  const TableSnapshot start = takesnapshot();
  RandomReplay walk(r, seed);
  auto check = [&](const char* when) {
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    ASSERT_EQ(checkeyetables(), "") << name << " move " << walk.next << " " << when << "\n" << asciiboard::diagram();
  };
  while (walk.step([&] { check("after a take back"); })) {
    check("after a move");
    if (walk.random() % 3 != 0) continue;
    const Content incremental = content();
    evaluate::evaluateposition(evaluate::EVALFULL);
    const Content full = content();
    ASSERT_EQ(difference(incremental.eyes, full.eyes), "") << name << " move " << walk.next << " against a full pass\n"
                                                           << asciiboard::diagram();
    ASSERT_EQ(difference(incremental.armyeyes, full.armyeyes), "")
        << name << " move " << walk.next << " army figures against a full pass\n" << asciiboard::diagram();
    ASSERT_EQ(difference(incremental.armyruns, full.armyruns), "")
        << name << " move " << walk.next << " run figures against a full pass\n" << asciiboard::diagram();
    ASSERT_EQ(difference(incremental.life, full.life), "")
        << name << " move " << walk.next << " look-ahead and life results against a full pass\n" << asciiboard::diagram();
    ASSERT_EQ(difference(incremental.codes, full.codes), "")
        << name << " move " << walk.next << " status codes against a full pass\n" << asciiboard::diagram();
    ++counts.compared;
    counts.records += static_cast<int>(incremental.eyes.size());
    counts.potentials += evaluate::potcount - 1;
    if (walk.random() % 25 != 0) continue;
    // A fresh replay of the same moves, then back to the walk's game.
    const size_t played = walk.next;
    const Content fresh = freshreplay(r, played);
    EXPECT_EQ(difference(incremental.eyes, fresh.eyes), "") << name << " move " << played << " against a fresh replay\n"
                                                            << asciiboard::diagram();
    EXPECT_EQ(difference(incremental.armyeyes, fresh.armyeyes), "")
        << name << " move " << played << " army figures against a fresh replay\n" << asciiboard::diagram();
    EXPECT_EQ(difference(incremental.codes, fresh.codes), "")
        << name << " move " << played << " status codes against a fresh replay\n" << asciiboard::diagram();
    EXPECT_EQ(difference(incremental.armyruns, fresh.armyruns), "")
        << name << " move " << played << " run figures against a fresh replay\n" << asciiboard::diagram();
    EXPECT_EQ(difference(incremental.life, fresh.life), "")
        << name << " move " << played << " look-ahead and life results against a fresh replay\n" << asciiboard::diagram();
    ++counts.fresh;
    // The walk goes on from the fresh game, which holds the same moves.
  }
  if (::testing::Test::HasFatalFailure()) return;
  while (movecount > 0) ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  EXPECT_EQ(listlength(evaluate::eyefree), evaluate::EYERECORDS - 1) << name << ": every record is free again";
  EXPECT_EQ(comparesnapshots(start, takesnapshot()), "") << name;
}

// The records of the comparison, each with its seed, in two halves of
// about equal work (a test each, so neither runs long on a slow machine).
struct seededrecord {
  const char* name;
  unsigned seed;
};
constexpr seededrecord firsthalf[] = {
    {"9x9-1.sgf", 7}, {"9x9-3.sgf", 9}, {"9x9-5.sgf", 11}, {"9handicap.sgf", 13}, {"TSa.sgf", 15}};
constexpr seededrecord secondhalf[] = {
    {"9x9-2.sgf", 8}, {"9x9-4.sgf", 10}, {"9x9-6.sgf", 12}, {"CrazyStone1.sgf", 14}, {"arion.sgf", 16}};

void expectcompared(const Counts& counts) {
  std::printf("compared %d positions (%d records, %d eye potentials), %d fresh replays\n", counts.compared,
              counts.records, counts.potentials, counts.fresh);
  EXPECT_GT(counts.compared, 200);
  EXPECT_GT(counts.records, 1000);
  EXPECT_GT(counts.potentials, 1000);
}

TEST_F(EvalTest, EyeRecordsAndArmyFiguresOfIncrementalPassesMatchFullPassesAndFreshReplays) {
  Counts counts;
  for (const seededrecord& r : firsthalf) {
    replay(r.name, r.seed, counts);
    if (HasFatalFailure()) return;
  }
  expectcompared(counts);
}

TEST_F(EvalTest, EyeRecordsAndArmyFiguresMatchInTheSecondHalfOfTheRecords) {
  Counts counts;
  for (const seededrecord& r : secondhalf) {
    replay(r.name, r.seed, counts);
    if (HasFatalFailure()) return;
  }
  expectcompared(counts);
}

}  // namespace
