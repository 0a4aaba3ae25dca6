// The matcher: window masks, the records of an empty board, their upkeep
// through game moves, refusals and take-backs, and a plain cell-by-cell
// reference matcher over real games.
#include <cstring>
#include <random>
#include <unistd.h>
#include <set>

#include "engine/asciiboard.h"
#include "engine/board/verify.h"
#include "patternfixture.h"

using namespace patterntest;

namespace {

// Shapes that match often, of every class, with stones of both colours and
// move trees two deep: enough to exercise the matcher without the cost of
// the whole database in the reference.
const std::vector<std::pair<int, std::string>> TESTSHAPES = {
    {3, "Bex diagonal extension\n"
        "eeX\n"
        "AN\n"
        "22B5;12W3.21B2:31W1.\n"
        "BW hane at the head\n"
        "eX\n"
        "AN\n"
        "12B6;22W5.21B4.\n"
        "Exx first line stone\n"
        "Bxx\n"
        "eeX\n"
        "EE\n"
        "12B4,22W3;23B2.13B1.\n"},
    {7, "eee empty corner\n"
        "eeE\n"
        "CE\n"
        "22B7;33W5,32B3.23W2.\n"
        "Ww one white stone\n"
        "bX\n"
        "AE\n"
        "12B5.\n"},
    // Shapes that fix every cell of the far 3x3 block, as mined shapes do:
    // the matcher files them by those cells, the small ones above it walks
    // for every window.
    {8, "Bxxxx stone and an open block\n"
        "xxxxx\n"
        "xxeee\n"
        "xxeee\n"
        "xxeSe\n"
        "AN\n"
        "44B9.\n"
        "xxxxx edge stone and an open block\n"
        "xxxxx\n"
        "xxSee\n"
        "xxeee\n"
        "xxeee\n"
        "EN\n"
        "45B9.\n"},
};

class Matcher : public ::testing::Test {
 protected:
  void SetUp() override {
    playlevel = 2;
    knowledge::setpatterns(knowledge::patterndata{});
  }
  void TearDown() override { knowledge::setpatterns(knowledge::patterndata{}); }
};

// Sets up the board and matches it from scratch: set-up stones are placed
// without the matcher's upkeep.
void setupmatched(const std::vector<std::string>& rows) {
  asciiboard::setupgame(rows);
  knowledge::setpatterns(knowledge::patterndata(knowledge::patterns));
}

TEST_F(Matcher, WindowMasksAfterABlackStone) {
  initgame(19, 325, 1, 1000);
  ASSERT_EQ(gamemove(60, BLACK, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  const int index = knowledge::neighbourmasks(0, 0, 0);
  uint8_t white[8], black[8], empty[8];
  std::memcpy(white, &knowledge::cellmasks[0], 8);
  std::memcpy(black, &knowledge::cellmasks[1], 8);
  std::memcpy(empty, &knowledge::cellmasks[2], 8);
  const uint8_t wantblack[8] = {0, 0, 0, 0x10, 0, 0, 0, 0};
  const uint8_t wantempty[8] = {0xFF, 0xFF, 0xFF, 0xEF, 0xFF, 0xFF, 0xFF, 0xFF};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(black[i], wantblack[i]) << i;
    EXPECT_EQ(empty[i], wantempty[i]) << i;
    EXPECT_EQ(white[i], 0) << i;
  }
  EXPECT_EQ(index, 0xFF);
  knowledge::neighbourmasks(15, 0, 0);
  std::memcpy(white, &knowledge::cellmasks[0], 8);
  std::memcpy(black, &knowledge::cellmasks[1], 8);
  std::memcpy(empty, &knowledge::cellmasks[2], 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(white[i], 0x0F) << i;
    EXPECT_EQ(black[i], 0x0F) << i;
    EXPECT_EQ(empty[i], 0xFF) << i;
  }
  // The last row and windows above and left of the board read off-board.
  knowledge::neighbourmasks(18, 18, 0);
  std::memcpy(empty, &knowledge::cellmasks[2], 8);
  EXPECT_EQ(empty[0], 0xFF);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(empty[i], 0xFF);
  knowledge::neighbourmasks(-3, -3, 0);
  std::memcpy(black, &knowledge::cellmasks[1], 8);
  EXPECT_EQ(black[6], 0xE2);  // board row 3: off-board columns -3..-1 and the stone at column 3
}

TEST_F(Matcher, AnAnywherePatternFillsEveryPlaceAndStopsAtTheRecordCount) {
  install({{3, "ee\nAN\n11B5,21W5.\n"}});
  initgame(9, 325, 1, 1000);
  EXPECT_EQ(recordcount(), 1152);
  initgame(19, 325, 1, 1000);
  EXPECT_EQ(recordcount(), 2999);
  EXPECT_EQ(knowledge::matchfree, ENDLIST);
}

TEST_F(Matcher, NothingIsRecordedWithoutPatterns) {
  initgame(9, 325, 1, 1000);
  EXPECT_EQ(recordcount(), 0);
  ASSERT_EQ(gamemove(40, BLACK, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  EXPECT_EQ(recordcount(), 0);
}

TEST_F(Matcher, PlaysAndTakeBacksAtAnAnchorChangeNoRecord) {
  install({{3, "ee\nAN\n11B5,21W5.\n"}});
  initgame(9, 325, 1, 1000);
  const std::vector<int> before = recordstate();
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(gamemove(30 + i, i & 1, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
    EXPECT_NE(recordstate(), before);
    ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
    EXPECT_EQ(recordstate(), before);
  }
}

TEST_F(Matcher, AnExpectedMoveAdvancesTheRecordAndATakeBackReturnsIt) {
  install(TESTSHAPES);
  setupmatched({". . . . . . . . .", ". . . . . . . . .", ". . X . . . . . .", ". . . . . . . . .",
                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                ". . . . . . . . ."});
  const std::vector<int> before = recordstate();
  // Black at (3,3) is the first move of "diagonal extension" anchored at (3,3)
  // in orientation 0 drawn as it stands: the record goes to white's replies.
  ASSERT_EQ(gamemove(asciiboard::at(3, 3), BLACK, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  bool advanced = false;
  for (const Match& m : liverecords())
    if (m.pattern == 0 && m.cursor == knowledge::patterns.patterns[0].firstmove + 1 && m.orientation == 0 &&
        m.reversed == 0)
      advanced = true;
  EXPECT_TRUE(advanced);
  // White answers at the advanced record's reply point: it advances again.
  ASSERT_EQ(gamemove(asciiboard::at(2, 3), WHITE, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
  EXPECT_EQ(recordstate(), before);
}

TEST_F(Matcher, ARefusedMoveLeavesTheRecordsExactlyAsTheyWere) {
  install(TESTSHAPES);
  setupmatched({". X . . . . . . .", "X . . . . . . . .", ". . X . . . . . .", ". . . . . . . . .",
                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                ". . . . . . . . ."});
  ASSERT_EQ(gamemove(asciiboard::at(3, 3), BLACK, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  const std::vector<Match> live = liverecords();
  ASSERT_GT(std::count_if(live.begin(), live.end(),
                          [](const Match& m) { return m.cursor != knowledge::patterns.patterns[m.pattern].firstmove; }),
            0);
  const std::vector<int> state = recordstate();
  // White in the corner is suicide: refused.
  EXPECT_NE(gamemove(asciiboard::at(0, 0), WHITE, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  EXPECT_EQ(recordstate(), state);
}

// ---- the reference ----

bool referencematch(int p, int ax, int ay, int t, int reversed) {
  const knowledge::newpattern& q = knowledge::patterns.patterns[p];
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      const uint8_t bit = static_cast<uint8_t>(0x80 >> c);
      const bool nw = q.notwhite[r] & bit, nb = q.notblack[r] & bit, ne = q.notempty[r] & bit;
      const bool inextent = c < q.width() && r < q.height();
      if (!nw && !nb && !ne && !inextent) continue;
      const int point = knowledge::cellpoint(ax, ay, t, (c << 4) | r);
      if (point == NOSQUARE) return false;
      if (!nw && !nb && !ne) continue;
      const int g = pointgroup[point];
      const int colour = g == NOGROUP ? 2 : groupcolor[g] ^ reversed;
      if ((colour == 2 && ne) || (colour == 1 && nw) || (colour == 0 && nb)) return false;
    }
  return true;
}

std::set<Match> reference() {
  std::set<Match> out;
  const int end = knowledge::patterns.files[knowledge::OBVIOUSFILE].first;
  for (int a = 0; a < boardpoints; ++a)
    for (int t = 0; t < 8; ++t) {
      int o, r;
      knowledge::orientedxy(pointx[a], pointy[a], t, o, r);
      for (int p = 0; p < end; ++p) {
        const int place = knowledge::patterns.patterns[p].place();
        if ((place == knowledge::CLASSEDGE && o != 0) || (place == knowledge::CLASSCORNER && (o != 0 || r != 0)))
          continue;
        for (int rev = 0; rev < 2; ++rev)
          if (referencematch(p, pointx[a], pointy[a], t, rev))
            out.insert({a, t, p, rev, knowledge::patterns.patterns[p].firstmove});
      }
    }
  return out;
}

// The checks after every move: the first-move records are the reference's
// matches without repeats, and every advanced record's last move stands.
// Answers whether the reference was compared (some record was free).
bool checkrecords(const std::string& where) {
  std::set<Match> top;
  int repeats = 0;
  for (const Match& m : liverecords()) {
    const knowledge::newpattern& q = knowledge::patterns.patterns[m.pattern];
    if (m.cursor == q.firstmove) {
      if (!top.insert(m).second) ++repeats;
      continue;
    }
    const knowledge::pmove& played = knowledge::patterns.moves[m.cursor - 1];
    const int point = knowledge::patternpoint(m.anchor, m.orientation, played.cell);
    if (point == NOSQUARE) {
      ADD_FAILURE() << where << ": an advanced record's move is off the board";
      continue;
    }
    const int g = pointgroup[point];
    if (g == NOGROUP) {
      ADD_FAILURE() << where << ": an advanced record's move is not on the board";
      continue;
    }
    EXPECT_EQ(groupcolor[g] ^ m.reversed, played.side()) << where;
  }
  EXPECT_EQ(repeats, 0) << where;
  if (knowledge::matchfree == ENDLIST) return false;
  EXPECT_TRUE(top == reference()) << where << ": records differ from the reference";
  return true;
}

TEST_F(Matcher, RecordsFollowAReferenceThroughRealGamesWithTakeBacks) {
  install(TESTSHAPES);
  ASSERT_EQ(knowledge::patterns.files[8].end - knowledge::patterns.files[8].first, 2);
  std::mt19937 random(12345);
  int keyed = 0;  // records of the shapes that fix the far block, over all positions
  for (const char* name : {"9x9-1.sgf", "9x9-4.sgf", "9handicap.sgf"}) {
    const Record game = readrecord(std::filesystem::path(BROVAN_SHARED_DATA_DIR) / "sgf" / name);
    ASSERT_FALSE(game.moves.empty()) << name;
    initgame(game.size, 325, 1, 1000);
    int played = 0, compared = 0;
    for (size_t i = 0; i < game.moves.size(); ++i) {
      const auto [point, colour] = game.moves[i];
      const std::vector<int> before = recordstate();
      if (gamemove(point, colour, RULESJAPANESE, nullptr, 1) != MOVEPLAYED) continue;
      ++played;
      compared += checkrecords(std::string(name) + " move " + std::to_string(i));
      for (const Match& m : liverecords()) keyed += m.pattern >= knowledge::patterns.files[8].first;
      if (random() % 4 == 0) {
        ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
        EXPECT_TRUE(recordstate() == before) << name << " move " << i << ": the take-back changed the records";
        ASSERT_EQ(gamemove(point, colour, RULESJAPANESE, nullptr, 1), MOVEPLAYED);
      }
    }
    EXPECT_GT(played, 20) << name;
    EXPECT_EQ(compared, played) << name << ": every record was in use";
  }
  EXPECT_GT(keyed, 50);
}

// Places the stones of a record's first `count` moves on a board turned by
// transform t (bit 0 mirrors x, bit 1 mirrors y, bit 2 exchanges x and y)
// with the colours exchanged when swap is set.
int turned(int point, int t) {
  const int S = boardsize;
  int x = pointx[point], y = pointy[point];
  if (t & 1) x = S - 1 - x;
  if (t & 2) y = S - 1 - y;
  if (t & 4) std::swap(x, y);
  return y * S + x;
}

// A record as the pattern, its colours and the board points of its cells.
std::multiset<std::vector<int>> placements(int t, bool swap) {
  std::multiset<std::vector<int>> out;
  for (const Match& m : liverecords()) {
    const knowledge::newpattern& q = knowledge::patterns.patterns[m.pattern];
    if (m.cursor != q.firstmove) continue;
    std::vector<int> key = {m.pattern, m.reversed ^ (swap ? 1 : 0)};
    for (int r = 0; r < q.height(); ++r)
      for (int c = 0; c < q.width(); ++c) key.push_back(turned(knowledge::patternpoint(m.anchor, m.orientation, (c << 4) | r), t));
    out.insert(key);
  }
  return out;
}

TEST_F(Matcher, TurnedAndColourExchangedBoardsGiveTheTurnedMatches) {
  knowledge::setpatterns(shippeddata());
  const Record game = readrecord(std::filesystem::path(BROVAN_SHARED_DATA_DIR) / "sgf" / "9x9-2.sgf");
  ASSERT_GT(game.moves.size(), 30u);
  const auto playon = [&](int t, bool swap) {
    initgame(game.size, 325, 1, 1000);
    for (int i = 0; i < 30; ++i) {
      const auto [point, colour] = game.moves[i];
      gamemove(point == PASS ? PASS : turned(point, t), swap ? 1 - colour : colour, RULESJAPANESE, nullptr, 1);
    }
  };
  playon(0, false);
  ASSERT_GT(recordcount(), 0);
  for (int t = 0; t < 8; ++t)
    for (bool swap : {false, true}) {
      playon(0, false);
      const auto original = placements(t, swap);
      playon(t, swap);
      EXPECT_TRUE(placements(0, false) == original) << "transform " << t << " swap " << swap;
    }
}

// Every shipped pattern, drawn on an empty board (a cell that must hold a
// stone gets the colour it allows, black when it allows both), is found at
// its own anchor by the re-match of that one window: its chain index, its
// class's place and its extent all let it through. Only the drawing's
// stones are put into the cell planes and taken out again, so the check
// costs one window a pattern, not a whole-board re-match.
TEST_F(Matcher, EveryShippedPatternMatchesItsOwnDrawing) {
  knowledge::setpatterns(shippeddata());
  initgame(19, 325, 1, 1000);
  const knowledge::patterndata& d = knowledge::patterns;
  ASSERT_GT(d.files[knowledge::ONEPOINTFILE].first, d.files[1].first);
  int checked = 0;
  for (int p = d.files[1].first; p < d.files[knowledge::ONEPOINTFILE].first; ++p) {
    const knowledge::newpattern& q = d.patterns[p];
    const int file = d.fileof(p);
    // Anchor placement: corner patterns at (0,0), edge patterns on column 0,
    // others well inside; the local answers put the asked point at (3,3).
    const bool local = file == knowledge::OBVIOUSFILE;
    const int ax = q.place() == knowledge::CLASSANYWHERE ? 5 : 0;
    const int ay = q.place() == knowledge::CLASSCORNER ? 0 : 5;
    int ox = ax;
    if (local && q.place() == knowledge::CLASSEDGE) ox = -(q.width() - 1);
    std::vector<std::pair<int, int>> stones;  // point, colour
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        const uint8_t bit = static_cast<uint8_t>(0x80 >> c);
        const bool nw = q.notwhite[r] & bit, nb = q.notblack[r] & bit, ne = q.notempty[r] & bit;
        const int x = ox + c, y = ay + r;
        if (x < 0 || y < 0 || !ne) continue;
        stones.push_back({y * 19 + x, nb && !nw ? WHITE : BLACK});
      }
    for (const auto& [point, colour] : stones) knowledge::maskplacestone(point, colour);
    if (local) {
      int o, r;
      knowledge::orientedxy(ox + 3, ay + 3, 0, o, r);
      knowledge::neighbourmasks(o - 3, r - 3, 0);
      EXPECT_TRUE(knowledge::cellsmatch(p, false)) << "local answer pattern " << p << " misses its drawing";
    } else {
      EXPECT_TRUE(knowledge::windowmatches(ay * 19 + ax, 0, p, 0))
          << "pattern " << p << " of file " << file << " misses its drawing";
    }
    for (const auto& [point, colour] : stones) knowledge::maskremovestone(point, colour);
    ++checked;
  }
  EXPECT_EQ(checked, d.files[knowledge::ONEPOINTFILE].first - d.files[1].first);
}

// The one-window check answers as the whole-board re-match does, at every
// anchor, orientation, pattern and colour of a small board with stones of
// both colours (corner, edge and anywhere shapes among them).
TEST_F(Matcher, OneWindowCheckAgreesWithTheRecords) {
  install(TESTSHAPES);
  setupmatched({". . . . . . . . .", ". . . . . . . . .", ". . X . . . . . .", ". . . . . . . . .",
                ". . . . . . . . .", ". . . . . . O . .", ". . . . . . . . .", ". . . . . . . . .",
                ". . . . . . . . ."});
  ASSERT_NE(knowledge::matchfree, ENDLIST) << "every record in use: the records are not the whole answer";
  std::set<std::tuple<int, int, int, int>> records;
  for (const Match& m : liverecords()) records.insert({m.anchor, m.orientation, m.pattern, m.reversed});
  int found = 0, keyed = 0;
  for (int a = 0; a < boardpoints; ++a)
    for (int t = 0; t < 8; ++t)
      for (int p = 0; p < static_cast<int>(knowledge::patterns.patterns.size()); ++p)
        for (int rev = 0; rev < 2; ++rev) {
          const bool recorded = records.count({a, t, p, rev}) > 0;
          ASSERT_EQ(knowledge::windowmatches(a, t, p, rev), recorded)
              << "anchor " << a << " orientation " << t << " pattern " << p << " reversed " << rev;
          found += recorded;
          keyed += recorded && p >= knowledge::patterns.files[8].first;
        }
  EXPECT_EQ(found, static_cast<int>(records.size()));
  EXPECT_GT(found, 30);
  EXPECT_GT(keyed, 0) << "no shape that fixes the far block matched";
  EXPECT_FALSE(knowledge::windowmatches(-1, 0, 0, 0));
  EXPECT_FALSE(knowledge::windowmatches(0, 8, 0, 0));
}

TEST_F(Matcher, LoaderRefusesADamagedFileWholeAndTheEngineStillPlays) {
  const knowledge::patterndata good = compiletexts(TESTSHAPES);
  const std::string bytes = knowledge::encodepatterns(good);
  const size_t patterns = 1542, moves = patterns + 44 * good.patterns.size(),
               hash = moves + 2 * good.moves.size(), files = hash + 4 * good.hash.size();
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::vector<Damage> cases;
  cases.push_back({"wrong size", bytes + "x"});
  std::string past = bytes;
  past[patterns + 40] = static_cast<char>(good.moves.size() & 0xFF);
  past[patterns + 41] = static_cast<char>(good.moves.size() >> 8);
  cases.push_back({"past the move count", past});
  std::string open = bytes;
  open[moves + 2 * good.patterns[0].firstmove + 1] = 0x40;  // first move gains a sibling: the tree never closes
  for (size_t m = 0; m < good.moves.size(); ++m) open[moves + 2 * m + 1] = 0x40;
  cases.push_back({"not closed", open});
  std::string loop = bytes;
  loop[hash + 2] = 0;
  loop[hash + 3] = 0;  // entry 0 points at itself
  std::string loopreason;
  cases.push_back({"loops", loop});
  std::string overlap = bytes;
  overlap[files + 12 * 4 + 6] = 0;  // file 4 starts at pattern 0
  overlap[files + 12 * 4 + 7] = 0;
  cases.push_back({"overlaps", overlap});
  std::string unknown = bytes;
  unknown[patterns + 24] = 0x00;                     // an attribute on cell 1 1 ...
  unknown[patterns + 32] = static_cast<char>(0xE5);  // ... whose operator means nothing
  cases.push_back({"no known kind", unknown});
  for (const Damage& d : cases) {
    knowledge::patterndata out;
    std::string reason;
    EXPECT_FALSE(knowledge::decodepatterns(d.bytes, out, reason)) << d.what;
    EXPECT_NE(reason.find(d.what), std::string::npos) << reason;
  }
  // At start-up a damaged file leaves no patterns; the engine plays on.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("brovan-patload-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "patterns.dat", std::ios::binary) << cases[0].bytes;
  knowledge::setprogramfolder(folder.string() + "/");
  EXPECT_FALSE(knowledge::loadpatterns());
  EXPECT_EQ(knowledge::patterncount(), 0);
  EXPECT_NE(peekenginetext().find("patterns.dat"), std::string::npos);
  takeenginetext();
  initgame(9, 325, 1, 1000);
  EXPECT_EQ(gamemove(40, BLACK, RULESJAPANESE, nullptr, 0), MOVEPLAYED);
  // A good file loads; a damaged one after it keeps the good tables.
  std::ofstream(folder / "patterns.dat", std::ios::binary | std::ios::trunc) << bytes;
  EXPECT_TRUE(knowledge::loadpatterns());
  const int count = knowledge::patterncount();
  EXPECT_EQ(count, static_cast<int>(good.patterns.size()));
  EXPECT_GT(recordcount(), 0);
  std::ofstream(folder / "patterns.dat", std::ios::binary | std::ios::trunc) << overlap;
  EXPECT_FALSE(knowledge::loadpatterns());
  EXPECT_EQ(knowledge::patterncount(), count);
  takeenginetext();
  knowledge::setprogramfolder("");
  std::filesystem::remove_all(folder);
}

}  // namespace
