// The learning databases' files: start-up in an empty folder, saving,
// refusing damaged files whole, stored game records and their keys.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

#include "learntesting.h"
#include "scratchfolder.h"

using namespace learntesting;
namespace fs = std::filesystem;

namespace {

// One stored record's scrambled bytes (FNV-1a) and one position's slots:
// the shipped databases depend on hashkeys and boardkeys staying as they are.
constexpr uint32_t PINNEDRECORD = 223642615u;
constexpr uint64_t PINNEDSLOT0 = 16589738007847631177ull;
constexpr uint64_t PINNEDSLOT5 = 16780419993733302184ull;
constexpr uint64_t PINNEDSLOT33 = 3338186912973376419ull;

// The game files and pattern files of the three databases, compared byte for byte in the damage
// test.
const char* const allfiles[] = {"gamedb.dat", "gamedb9.dat", "gamedblocal.dat",
                                "learn.dat",  "learn9.dat",  "learnlocal.dat"};

// A folder with one learned 19x19 game, saved.
void makedatabase(const fs::path& folder) {
  // An ASSERT inside a void helper only returns from the helper, so the calling test goes on.
  // freelearn at the end leaves nothing loaded, and callers load the folder again themselves.
  ASSERT_TRUE(knowledge::loadlearn(withslash(folder)));
  auto r = game(19, {{3, 3}, {15, 15}, {15, 3}, {3, 15}, {2, 5}, {16, 13}, {9, 9}, {10, 10}}, "one.sgf");
  ASSERT_EQ(knowledge::addgame(r), 1);
  ASSERT_TRUE(knowledge::savelearn());
  knowledge::freelearn();
}

}  // namespace

TEST(LearnFiles, EmptyFolderStartsEmptyAndSaveWritesEveryFile) {
  scratchfolder folder("learn");
  board::takeenginetext();
  // The low 16 bits carry the start-up status. An empty folder gets its three game files at once,
  // each holding 262144 words of 0x7FFFFFFF; the pattern files only appear at the first save.
  EXPECT_EQ(board::inittuvo(withslash(folder), 1024) & 0xFFFF, board::ENGINEREADY);
  for (const char* name : {"gamedb.dat", "gamedb9.dat", "gamedblocal.dat"}) {
    const std::string bytes = bytesof(folder.path() / name);
    ASSERT_EQ(bytes.size(), 1048576u) << name;
    bool allempty = true;
    for (std::size_t i = 0; i < bytes.size(); i += 4) allempty &= wordat(bytes, i) == 0x7FFFFFFF;
    EXPECT_TRUE(allempty) << name;
  }
  EXPECT_FALSE(fs::exists(folder.path() / "learn.dat"));
  // Queries of an empty database.
  board::initgame(19, 0, 1, 1000);
  int strength = 0;
  knowledge::seenmove entries[knowledge::MAXSEEN];
  EXPECT_EQ(knowledge::movesseen(0, entries, &strength, nullptr, nullptr), 0);
  // An empty database lists no moves and reports a strength of -30.
  EXPECT_EQ(strength, -30);

  ASSERT_TRUE(knowledge::savelearn());
  for (const char* name : {"learn.dat", "learn9.dat", "learnlocal.dat"}) {
    const std::string bytes = bytesof(folder.path() / name);
    // Header words: 262144 is the number of 4-byte bucket heads in the 1048576-byte table, and
    // words 3 and 4 are the position and move counts. With 1 of each, 20 + 1048576 + 32 + 8 =
    // 1048636.
    ASSERT_EQ(bytes.size(), 1048636u) << name;
    const uint32_t header[5] = {0, 262144, 0, 1, 1};
    for (int w = 0; w < 5; ++w) EXPECT_EQ(wordat(bytes, 4 * w), header[w]) << name << " word " << w;
  }
  knowledge::freelearn();
  // No learning database file stays open or half written.
  for (const auto& entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(LearnFiles, SizesOfSavedFilesFollowTheirCounts) {
  scratchfolder folder("learn");
  makedatabase(folder);
  ASSERT_TRUE(knowledge::loadlearn(withslash(folder)));
  const long long games = knowledge::learngamecount(0), positions = knowledge::learnpositioncount(0),
                  moves = knowledge::learnmovecount(0);
  knowledge::freelearn();
  EXPECT_EQ(games, 1);
  EXPECT_GT(positions, 8);
  // A game file is a 1048576-byte table plus 636 bytes per stored game.
  EXPECT_EQ(fs::file_size(folder.path() / "gamedb.dat"), 1048576u + 636u * games);
  EXPECT_EQ(fs::file_size(folder.path() / "learn.dat"), 20u + 1048576u + 32u * positions + 8u * moves);
  const std::string pattern = bytesof(folder.path() / "learn.dat");
  // The three counts sit in header words 2, 3 and 4, at bytes 8, 12 and 16, and must match the
  // sizes above.
  EXPECT_EQ(wordat(pattern, 8), 1u);
  EXPECT_EQ(wordat(pattern, 12), static_cast<uint32_t>(positions));
  EXPECT_EQ(wordat(pattern, 16), static_cast<uint32_t>(moves));
}

// Each damage is applied to a freshly saved database. The engine must still start, with learning
// off, name the file, say "refused", and leave all six files as they were, even after a save
// attempt.
TEST(LearnFiles, DamagedDatabaseIsRefusedWholeAndNothingChanges) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"another hash size", "learn.dat", [](std::string& b) { b[4] = 0; b[6] = 2; }},
      {"a wrong length", "learn.dat", [](std::string& b) { b.pop_back(); }},
      {"a bucket past the count", "learn.dat",
       [](std::string& b) {
         // The first non-empty bucket head points far beyond the records.
         for (std::size_t i = 20; i < 20 + 1048576; i += 4)
           if (wordat(b, i) != 0) {
             // Raising the third byte of the first non-empty head sends it far past the few
             // records this one-game database holds.
             b[i + 2] = 0x7F;
             break;
           }
       }},
      {"a game file shorter than its count", "gamedb.dat", [](std::string& b) { b.resize(b.size() - 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scratchfolder folder("learn");
    makedatabase(folder);
    std::string bytes = bytesof(folder.path() / c.file);
    c.damage(bytes);
    ASSERT_TRUE(platform::writefilesafely(folder.path() / c.file, bytes));
    std::map<std::string, std::string> before;
    // The snapshot is taken after the damage, so the final comparison shows that the refusal wrote
    // nothing.
    for (const char* name : allfiles) before[name] = bytesof(folder.path() / name);

    board::takeenginetext();
    EXPECT_EQ(board::inittuvo(withslash(folder), 1024) & 0xFFFF, board::ENGINEREADYNOLEARNING);
    const std::string text = board::takeenginetext();
    EXPECT_NE(text.find(c.file), std::string::npos) << text;
    EXPECT_NE(text.find("refused"), std::string::npos) << text;
    EXPECT_FALSE(knowledge::learnloaded());
    // The engine plays and the queries answer as for an empty database.
    board::initgame(19, 0, 1, 1000);
    // Play must still work with no database loaded.
    EXPECT_EQ(board::gamemove(board::pointat(3, 3), 0, 0, nullptr, 1), board::MOVEPLAYED);
    board::initgame(19, 0, 1, 1000);
    EXPECT_TRUE(seen(0).empty());
    EXPECT_EQ(knowledge::isfusekimove(board::pointat(15, 15), 1), 0);
    knowledge::learnrecord r;
    EXPECT_FALSE(knowledge::readstoredgame(0, r));
    EXPECT_EQ(knowledge::addgame(game(19, {{3, 3}, {4, 4}}, "x.sgf")), 0);
    // savelearn also refuses, which keeps the damaged file untouched on disk.
    EXPECT_FALSE(knowledge::savelearn());
    knowledge::freelearn();
    for (const char* name : allfiles) EXPECT_EQ(bytesof(folder.path() / name), before[name]) << name;
  }
}

TEST(LearnFiles, LoopingBucketIsRefused) {
  scratchfolder folder("learn");
  makedatabase(folder);
  std::string bytes = bytesof(folder.path() / "learn.dat");
  // Position record 1 links to itself.
  const std::size_t record1 = 20 + 1048576 + 32;
  // Record 1 starts one 32-byte record after record 0, which follows the header and table. Its top
  // byte is kept and its link part set to 1, its own index, so the load must detect the cycle
  // rather than follow it.
  const uint32_t link = (wordat(bytes, record1) & 0xFF000000u) | 1u;
  std::memcpy(bytes.data() + record1, &link, 4);
  ASSERT_TRUE(platform::writefilesafely(folder.path() / "learn.dat", bytes));
  board::takeenginetext();
  EXPECT_FALSE(knowledge::loadlearn(withslash(folder)));
  EXPECT_NE(board::takeenginetext().find("loops"), std::string::npos);
}

// addgame keeps the new record in memory: gamedb.dat is unchanged until savelearn, yet
// readstoredgame already returns it as index 1.
TEST(LearnFiles, AppendedGamesWaitInMemoryUntilTheSave) {
  scratchfolder folder("learn");
  makedatabase(folder);
  const std::string gamesbefore = bytesof(folder.path() / "gamedb.dat");
  ASSERT_TRUE(knowledge::loadlearn(withslash(folder)));
  auto second = game(19, {{2, 3}, {16, 16}, {16, 2}, {2, 15}, {4, 2}, {9, 3}}, "two.sgf", 12, 13);
  ASSERT_EQ(knowledge::addgame(second), 1);
  // Nothing is on disk yet, but the game is readable.
  EXPECT_EQ(bytesof(folder.path() / "gamedb.dat"), gamesbefore);
  knowledge::learnrecord back;
  ASSERT_TRUE(knowledge::readstoredgame(1, back));
  EXPECT_EQ(knowledge::learntext(back.gamefile), "two.sgf");
  EXPECT_EQ(back.blackrank, 12);
  EXPECT_EQ(back.entrycount, 6);
  // The second move (16, 16) is stored as y * 19 + x = 320, with colour 1.
  EXPECT_EQ(back.entrypoints[1], 16 * 19 + 16);
  EXPECT_EQ(back.entrycolours[1], 1);
  ASSERT_TRUE(knowledge::savelearn());
  knowledge::freelearn();
  // Two stored games: 1048576 + 2 * 636 = 1049848 bytes.
  EXPECT_EQ(fs::file_size(folder.path() / "gamedb.dat"), 1048576u + 2u * 636u);
  ASSERT_TRUE(knowledge::loadlearn(withslash(folder)));
  board::initgame(19, 0, 1, 1000);
  knowledge::learnrecord first, again;
  ASSERT_TRUE(knowledge::readstoredgame(0, first));
  ASSERT_TRUE(knowledge::readstoredgame(1, again));
  EXPECT_EQ(knowledge::learntext(first.gamefile), "one.sgf");
  EXPECT_EQ(knowledge::learntext(again.gamefile), "two.sgf");
  // Index 2 is past the two stored games and fails.
  EXPECT_FALSE(knowledge::readstoredgame(2, again));
  knowledge::freelearn();
}

TEST(LearnFiles, SaveWritesEveryDatabaseAndReportsEachFailure) {
  scratchfolder folder("learn");
  ASSERT_TRUE(knowledge::loadlearn(withslash(folder)));
  // A folder in place of two pattern files: those saves fail, the others go on.
  fs::create_directory(folder.path() / "learn.dat");
  fs::create_directory(folder.path() / "learn9.dat");
  board::takeenginetext();
  EXPECT_FALSE(knowledge::savelearn());
  const std::string text = board::takeenginetext();
  EXPECT_NE(text.find("Can't open game pattern database file " + (folder.path() / "learn.dat").string()),
            std::string::npos);
  EXPECT_NE(text.find("Can't open game pattern database file " + (folder.path() / "learn9.dat").string()),
            std::string::npos);
  EXPECT_EQ(fs::file_size(folder.path() / "learnlocal.dat"), 1048636u);
  knowledge::freelearn();
}

TEST(LearnFiles, StoredRecordsPackBoundedAndScrambleBack) {
  knowledge::learnrecord r;
  r.gamesize = 19;
  r.winner = 1;
  r.blackrank = 19;
  r.whiterank = -5;
  r.gameyear = 1999;
  r.gamemonth = 12;
  r.gameday = 31;
  // A name of 60 characters keeps 35 of them and its zero.
  const std::string longname(60, 'n');
  // blackname is filled with no terminator, yet packing still keeps only 35 characters and a zero.
  std::memset(r.blackname, 'n', sizeof r.blackname);  // no zero at all
  knowledge::setlearntext(r.whitename, longname);
  EXPECT_EQ(knowledge::learntext(r.whitename).size(), 35u);
  r.entrycount = 400;
  for (int i = 0; i < 400; ++i) {
    // Odd entries use point 362 and even entries points (7 * i) mod 361, so each kind of value
    // must survive the round trip.
    r.entrypoints[i] = static_cast<uint16_t>(i % 2 ? 362 : (i * 7) % 361);
    r.entrycolours[i] = static_cast<uint16_t>(i % 2);
  }
  knowledge::storedgame s;
  knowledge::packgame(r, s);
  // The two name fields take bytes 0 to 35 and 36 to 71, each ending in a zero.
  EXPECT_EQ(s[35], 0);
  EXPECT_EQ(s[36 + 35], 0);
  // The count is stored as a 16-bit little-endian value at bytes 152 and 153, and keeps the full
  // 400 even though unpacking yields 360.
  EXPECT_EQ(s[152] | s[153] << 8, 400);
  const knowledge::storedgame plain = s;
  // scramblegame is its own inverse: two passes restore the plain bytes.
  knowledge::scramblegame(s);
  EXPECT_NE(s, plain);
  knowledge::scramblegame(s);
  EXPECT_EQ(s, plain);

  knowledge::learnrecord back;
  ASSERT_TRUE(knowledge::unpackgame(s, back));
  EXPECT_EQ(back.entrycount, 360);  // only the first 360 moves are stored
  for (int i = 0; i < 360; ++i) {
    EXPECT_EQ(back.entrypoints[i], r.entrypoints[i]) << i;
    EXPECT_EQ(back.entrycolours[i], r.entrycolours[i]) << i;
  }
  EXPECT_EQ(knowledge::learntext(back.blackname), std::string(35, 'n'));
  EXPECT_EQ(back.gameyear, 1999);
  EXPECT_EQ(back.whiterank, -5);

  // A move that is no point of the board is a damaged record.
  knowledge::learnrecord small = learntesting::game(9, {{4, 4}, {2, 2}}, "nine.sgf");
  // Point 100 is beyond a 9x9 board's points 0 to 80.
  small.entrypoints[1] = 100;
  knowledge::packgame(small, s);
  EXPECT_FALSE(knowledge::unpackgame(s, back));
}

// The stored databases hold these bytes; a change to the key tables makes
// every shipped database unreadable, so it must be a deliberate one.
TEST(LearnFiles, PinnedKeys) {
  knowledge::learnrecord r = learntesting::game(19, {{3, 3}, {15, 16}}, "pin.sgf");
  knowledge::storedgame s;
  knowledge::packgame(r, s);
  knowledge::scramblegame(s);
  uint32_t sum = 2166136261u;
  for (uint8_t b : s) sum = (sum ^ b) * 16777619u;
  EXPECT_EQ(sum, PINNEDRECORD);
  board::initgame(19, 0, 1, 1000);
  ASSERT_EQ(board::gamemove(board::pointat(3, 3), 0, 0, nullptr, 1), board::MOVEPLAYED);
  // movehash[1] is the row after the first move; these three slots and the scrambled record are
  // the pinned bytes.
  EXPECT_EQ(board::movehash[1][0], PINNEDSLOT0);
  EXPECT_EQ(board::movehash[1][5], PINNEDSLOT5);
  EXPECT_EQ(board::movehash[1][33], PINNEDSLOT33);
}

TEST(LearnFiles, AnEngineThatIsEndingStopsLoading) {
  scratchfolder folder("learn");
  makedatabase(folder);
  // With learnstop set, loadlearn gives up and leaves nothing loaded; once it is cleared, the same
  // folder loads with its one game.
  knowledge::learnstop = true;
  EXPECT_FALSE(knowledge::loadlearn(withslash(folder)));
  EXPECT_FALSE(knowledge::learnloaded());
  knowledge::learnstop = false;
  EXPECT_TRUE(knowledge::loadlearn(withslash(folder)));
  EXPECT_EQ(knowledge::learngamecount(0), 1);
  knowledge::freelearn();
}
