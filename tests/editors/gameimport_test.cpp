// The game database import: its filters and texts on small records, the
// folder walk, and real games learned and asked again.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "editors/gameimport.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/knowledge/knowledge.h"
#include "records/filedispatch.h"
#include "scratchfolder.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders so that a test can write into nested paths.
void writefile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// An SGF game of `moves` moves on distinct points, black first.
std::string sgfgame(int moves, const std::string& root = "BR[5d]WR[5d]", const std::string& first = "") {
  // The root adds the players, the event and the result, followed by `root`, which by default
  // gives both players 5 dan.
  std::string text = "(;GM[1]FF[4]SZ[19]PB[Kuro]PW[Shiro]EV[Test cup]RE[W+R]" + root;
  for (int i = 0; i < moves; ++i) {
    const char colour = i % 2 ? 'W' : 'B';
    if (i == 0 && !first.empty()) {
      text += ";" + first;
      continue;
    }
    // Black moves go on even rows and white moves on odd rows: i=0 is "aa", i=1 is "bb", i=19 is
    // "ad".
    const int x = i % 19, y = (i / 19) * 2 + (i % 2);
    text += std::string(";") + colour + "[" + static_cast<char>('a' + x) + static_cast<char>('a' + y % 19) + "]";
  }
  return text + ")";
}

}  // namespace

TEST(GameImport, FiltersAndTheirTexts) {
  scratchfolder folder("import");
  struct Case {
    const char* what;
    std::string name;
    std::string text;
    editors::importoutcome outcome;
    const char* status;  // "" for none
  } cases[] = {
      {"71 moves", "short.sgf", sgfgame(71), editors::importoutcome::shortgame, "Short game ignored: "},
      {"72 moves", "long.sgf", sgfgame(72), editors::importoutcome::learnrecord, ""},
      {"1 dan players", "onedan.sgf", sgfgame(80, "BR[1d]WR[1d]"), editors::importoutcome::noranks, ""},
      {"2 dan players", "twodan.sgf", sgfgame(80, "BR[2d]WR[2d]"), editors::importoutcome::learnrecord, ""},
      {"no ranks", "noranks.sgf", sgfgame(80, ""), editors::importoutcome::noranks, ""},
      {"30 kyu against 5 dan", "weak.sgf", sgfgame(80, "BR[30k]WR[5d]"), editors::importoutcome::noranks,
       "Can't find player strength: "},
      {"30 kyu against 5 dan, PRO", "PRO/weak.sgf", sgfgame(80, "BR[30k]WR[5d]"),
       editors::importoutcome::learnrecord, "Can't find player strength: "},
      {"a pass first", "pass.sgf", sgfgame(80, "BR[5d]WR[5d]", "B[]"), editors::importoutcome::passfirst,
       "Empty or Pass first move ignored: "},
      {"not a record", "bad.sgf", "this is no game", editors::importoutcome::badfile, "Bad file format: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = folder.path() / c.name;
    writefile(path, c.text);
    editors::importresult r = editors::learngamefile(path.string(), 19);
    EXPECT_EQ(r.outcome, c.outcome);
    // A record is returned only when the outcome is learnrecord.
    EXPECT_EQ(r.record != nullptr, c.outcome == editors::importoutcome::learnrecord);
    if (*c.status) {
      // The status is the message, then the full path, then CRLF.
      EXPECT_EQ(r.status, c.status + path.string() + "\r\n");
    } else {
      EXPECT_EQ(r.status, "");
    }
  }
  // The SGF reader moves a root's move into a node of its own; a record
  // made otherwise may still hold one.
  records::gametree tree(19, 0, true, 0);
  ASSERT_TRUE(records::openrecord(tree, (folder.path() / "long.sgf").string(), 1, records::PROBLEMNONE));
  // A move is put back in the root by hand, and makelearnrecord must refuse the game.
  tree.root()->move = records::packedmove::point(3, 3, 0);
  editors::importresult root = editors::makelearnrecord(tree, "root.sgf");
  EXPECT_EQ(root.outcome, editors::importoutcome::moveinroot);
  EXPECT_EQ(root.status, "Game with move in root node ignored: root.sgf\r\n");

  editors::importresult pro = editors::learngamefile((folder.path() / "PRO/weak.sgf").string(), 19);
  ASSERT_TRUE(pro.record);
  // In the PRO folder the refused 30 kyu rank comes out as 10; the 5 dan rank stays 5.
  EXPECT_EQ(pro.record->blackrank, 10);
  EXPECT_EQ(pro.record->whiterank, 5);
}

TEST(GameImport, RecordFieldsDateAndTheEntryBound) {
  scratchfolder folder("import");
  // Ten setup stones and 1995 moves: the entries stop at 2000 in all.
  std::string text = "(;GM[1]FF[4]SZ[19]PB[A very long black player name that goes on]PW[W]BR[3p]WR[2d]"
                     "DT[2004-05-12]RE[B+3.5]AB[aa][ba][ca][da][ea][fa][ga][ha][ia][ja]";
  // Only the first black move is on the board ("pp"); the other moves are passes.
  for (int i = 0; i < 1995; ++i) text += i % 2 ? ";W[]" : (i == 0 ? ";B[pp]" : ";B[]");
  text += ")";
  writefile(folder.path() / "long.sgf", text);
  editors::importresult r = editors::learngamefile((folder.path() / "long.sgf").string(), 19);
  ASSERT_TRUE(r.record) << r.status;
  const knowledge::learnrecord& g = *r.record;
  EXPECT_EQ(g.setupcount, 10);
  // 10 setup stones plus 1995 moves make 2005 entries, cut to 2000.
  EXPECT_EQ(g.entrycount, 2000);
  EXPECT_EQ(g.entrypoints[0], 0);
  EXPECT_EQ(g.entrycolours[0], 0);
  // Entries 0 to 9 are the setup stones. Entry 10 is "pp", point 15*19+15 = 300. Entry 11 is a
  // white pass, stored as 362.
  EXPECT_EQ(g.entrypoints[10], 15 * 19 + 15);
  EXPECT_EQ(g.entrypoints[11], 362);
  EXPECT_EQ(g.entrycolours[11], 1);
  // The long black name is cut to 35 characters.
  EXPECT_EQ(knowledge::learntext(g.blackname).size(), 35u);
  EXPECT_EQ(g.blackrank, 13);
  EXPECT_EQ(g.whiterank, 2);
  EXPECT_EQ(g.winner, 0);
  EXPECT_EQ(g.gameyear, 2004);
  EXPECT_EQ(g.gamemonth, 5);
  EXPECT_EQ(g.gameday, 12);

  struct Date {
    const char* text;
    int year, month, day;
  } dates[] = {{"2004-05-12", 2004, 5, 12}, {"5/12/2004", 2004, 5, 12}, {"12/1/98", 1998, 12, 1},
               {"2004", 0, 0, 0},           {"May 2004", 0, 0, 0},      {"", 0, 0, 0}};
  for (const Date& d : dates) {
    int y = -1, m = -1, day = -1;
    editors::parsedate(d.text, y, m, day);
    const std::array<int, 3> got = {y, m, day}, want = {d.year, d.month, d.day};
    EXPECT_EQ(got, want) << d.text;
  }
  struct Result {
    const char* text;
    int winner;
  } results[] = {{"B+R", 0}, {"w+3.5", 1}, {"0", 2}, {"Jigo", 2}, {"?", 3}, {"", 3}, {"Void", 3}};
  for (const Result& x : results) EXPECT_EQ(editors::resultwinner(x.text), x.winner) << x.text;
}

TEST(GameImport, FolderWalkDepthNamesAndOrder) {
  scratchfolder folder("walk");
  fs::path deep = folder.path();
  // Twenty-one nested folders, each holding one game, test how deep the walk goes.
  for (int level = 1; level <= 21; ++level) {
    deep /= "d" + std::to_string(level);
    writefile(deep / ("g" + std::to_string(level) + ".sgf"), "x");
  }
  writefile(folder.path() / "b.go.txt", "x");       // ".go" anywhere in the name
  writefile(folder.path() / "a.Sgf", "x");          // mixed case: not a game file
  writefile(folder.path() / "c.MGT", "x");
  writefile(folder.path() / ".hidden" / "h.sgf", "x");
  editors::folderwalk walk;
  ASSERT_TRUE(walk.start(folder.path()));
  std::vector<std::string> found;
  std::string status;
  // next returns an empty path once the walk is done, and adds lines to `status` as it goes.
  for (fs::path p = walk.next(status); !p.empty(); p = walk.next(status))
    found.push_back(fs::relative(p, folder.path()).string());
  ASSERT_GE(found.size(), 3u);
  // Files in the top folder come before its subfolders. "a.Sgf" is not listed, which puts
  // "b.go.txt" first.
  EXPECT_EQ(found[0], "b.go.txt");
  EXPECT_EQ(found[1], "c.MGT");
  // Levels 1..19 below the folder are entered (20 levels with the folder itself).
  EXPECT_EQ(found.size(), 2u + 19u);
  // Depth first: the deepest game found first, then back up.
  EXPECT_NE(found[2].find("g19.sgf"), std::string::npos);
  EXPECT_NE(found.back().find("g1.sgf"), std::string::npos);
  // Entering a subfolder writes "New subdirectory:" and its path to the status; the hidden folder
  // is never mentioned.
  EXPECT_NE(status.find("New subdirectory:" + (folder.path() / "d1").string() + "\r\n"), std::string::npos);
  EXPECT_EQ(status.find(".hidden"), std::string::npos);
}

namespace {

using boardkey = std::string;  // one character per point

// Bit 8 flips y, bit 4 flips x, and bit 2 swaps the two axes. The even t from 0 to 14 give the
// eight board symmetries. For example, point 20 (x=1, y=1) with t=4 becomes x=17, so point 36.
int transformed(int point, int t) {
  int x = point % 19, y = point / 19;
  if (t & 8) y = 18 - y;
  if (t & 4) x = 18 - x;
  if (t & 2) std::swap(x, y);
  return y * 19 + x;
}

// Each point's content moves to its transformed point.
boardkey turned(const boardkey& b, int t) {
  boardkey out(361, '.');
  for (int p = 0; p < 361; ++p) out[static_cast<std::size_t>(transformed(p, t))] = b[static_cast<std::size_t>(p)];
  return out;
}

// A plain board: stones, captures, a suicide removes its own group.
struct plainboard {
  boardkey stones = boardkey(361, '.');
  // Flood-fills the group at p through stones of the same colour. The whole group is removed if
  // none of its stones touches an empty point.
  void removeifdead(int p) {
    const char c = stones[static_cast<std::size_t>(p)];
    std::vector<int> group{p}, todo{p};
    std::vector<bool> seen(361, false);
    seen[static_cast<std::size_t>(p)] = true;
    bool free = false;
    while (!todo.empty()) {
      const int q = todo.back();
      todo.pop_back();
      const int x = q % 19, y = q / 19;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (x + dx < 0 || x + dx > 18 || y + dy < 0 || y + dy > 18) continue;
        const int n = q + dx + 19 * dy;
        if (stones[static_cast<std::size_t>(n)] == '.') free = true;
        if (stones[static_cast<std::size_t>(n)] == c && !seen[static_cast<std::size_t>(n)]) {
          seen[static_cast<std::size_t>(n)] = true;
          group.push_back(n);
          todo.push_back(n);
        }
      }
    }
    if (!free)
      for (int q : group) stones[static_cast<std::size_t>(q)] = '.';
  }
  void play(int p, int colour) {
    // Passes (362) and other points off the board leave the board unchanged.
    if (p < 0 || p >= 361) return;
    stones[static_cast<std::size_t>(p)] = colour ? 'O' : 'X';
    const int x = p % 19, y = p / 19;
    // Enemy neighbours are checked before the stone's own group, so a capture happens before a
    // move can count as suicide.
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      if (x + dx < 0 || x + dx > 18 || y + dy < 0 || y + dy > 18) continue;
      const int n = p + dx + 19 * dy;
      if (stones[static_cast<std::size_t>(n)] == (colour ? 'X' : 'O')) removeifdead(n);
    }
    removeifdead(p);
  }
};

}  // namespace

// Every 19x19 game of the outside test records that replays is learned;
// then for the first six positions of every learned game the moves the
// database has seen must equal a count made by comparing plain boards
// under the eight symmetries over every position the learning reached.
TEST(GameImport, RealGamesAnswerWhatPlainBoardsCount) {
  scratchfolder folder("realgames");
  // Learning starts from an empty database in the scratch folder.
  ASSERT_TRUE(knowledge::loadlearn(folder.path().string() + "/"));
  editors::folderwalk walk;
  ASSERT_TRUE(walk.start(fs::path(BROVAN_SHARED_DATA_DIR) / "sgf"));
  std::map<std::string, int> outcomes;
  int learned = 0, refused = 0;
  struct learnedgame {
    std::unique_ptr<knowledge::learnrecord> record;
    int first, last;  // positions learned
  };
  std::vector<learnedgame> games;
  // Board -> (colour, point) -> learned positions with that move.
  std::map<boardkey, std::map<std::pair<int, int>, int>> counted;
  std::string status;
  for (fs::path p = walk.next(status); !p.empty(); p = walk.next(status)) {
    records::gametree tree(19, 0, true, 0);
    // The handler drops the reader's messages, keeping the test output short.
    tree.setmessagehandler([](const std::string&) {});
    if (!records::openrecord(tree, p.string(), 1, records::PROBLEMNONE)) {
      ++outcomes["bad file"];
      continue;
    }
    if (tree.boardsize() != 19) continue;
    // Both ranks are set to 15 so that the strength filter keeps every game.
    tree.blackrank = tree.whiterank = 15;  // the test supplies the strengths
    editors::importresult r = editors::makelearnrecord(tree, p.string());
    ++outcomes[editors::outcomename(r.outcome)];
    if (!r.record) continue;
    // addgame returns 1 when it learns a game; any other value counts as refused.
    if (knowledge::addgame(*r.record) != 1) {
      ++refused;
      continue;
    }
    ++learned;
    const knowledge::learnreport& report = knowledge::lastlearnreport();
    // `last` is the final learned entry: `stopped` itself when learning ended early, otherwise the
    // entry before it.
    learnedgame g{std::move(r.record), report.firstposition, report.endedearly ? report.stopped : report.stopped - 1};
    plainboard b;
    for (int i = 0; i <= g.last; ++i) {
      const int point = g.record->entrypoints[i], colour = g.record->entrycolours[i];
      // Every learned move on the board is counted under all eight images of the board. The map
      // joins identical images, and the set joins equal points, so a symmetric position never
      // counts the same move twice.
      if (i >= g.first && point < 361) {
        std::map<boardkey, std::set<int>> images;
        for (int t = 0; t < 16; t += 2) images[turned(b.stones, t)].insert(transformed(point, t));
        for (const auto& [key, points] : images)
          for (int q : points) ++counted[key][{colour, q}];
      }
      b.play(point, colour);
    }
    games.push_back(std::move(g));
  }
  std::cout << "19x19 records: ";
  for (const auto& [name, count] : outcomes) std::cout << name << " " << count << ", ";
  std::cout << "learned " << learned << ", refused by the engine " << refused << "\n";
  EXPECT_GT(learned, 300);

  int positions = 0, differ = 0;
  for (const learnedgame& g : games) {
    plainboard b;
    board::initgame(19, 0, 1, 1000);
    // Replays up to six learned positions, and never the game's last entry.
    for (int i = 0; i < g.first + 6 && i < g.record->entrycount - 1; ++i) {
      const int point = g.record->entrypoints[i], colour = g.record->entrycolours[i];
      if (i >= g.first) {
        knowledge::seenmove entries[knowledge::MAXSEEN];
        // Asks the engine which moves it has seen from its current board for this colour. A point
        // listed twice must carry the same count each time.
        const int n = knowledge::movesseen(colour, entries, nullptr, nullptr, nullptr);
        std::map<int, int> got;
        for (int k = 0; k < n; ++k) {
          auto [it, fresh] = got.emplace(entries[k].point, entries[k].count);
          EXPECT_TRUE(fresh || it->second == entries[k].count);
        }
        std::map<int, int> expected;
        // The expected counts are the plain-board counts for the same position and colour.
        for (const auto& [move, count] : counted[b.stones])
          if (move.first == colour) expected[move.second] = count;
        ++positions;
        if (got != expected) {
          ++differ;
          ADD_FAILURE() << knowledge::learntext(g.record->gamefile) << " position " << i;
        }
      }
      // The engine board and the plain board are played in step, so both always hold the same
      // position.
      ASSERT_EQ(board::placestone(point, colour, 0), board::PLACED);
      b.play(point, colour);
    }
  }
  std::cout << positions << " positions asked, " << differ << " differ\n";
  // Releases the database that loadlearn set up.
  knowledge::freelearn();
}

TEST(GameImport, TooManySetupStonesSkipTheGameAndTheRecordNamesTheFile) {
  scratchfolder folder("import");
  // 300 setup stones do not fit the record's setup count: the game is
  // passed over with a line, never cut or written past.
  std::string many = "(;GM[1]FF[4]SZ[19]BR[5d]WR[5d]AB";
  // 300 distinct points spread over rows 0 to 15.
  for (int i = 0; i < 300; ++i)
    many += std::string("[") + static_cast<char>('a' + i % 19) + static_cast<char>('a' + (i / 19) % 19) + "]";
  // "ss" is the corner point 18,18; the other moves are passes, so the game is 80 moves long.
  for (int i = 0; i < 80; ++i) many += i % 2 ? ";W[]" : (i == 0 ? ";B[ss]" : ";B[]");
  many += ")";
  const fs::path crowded = folder.path() / "crowded.sgf";
  writefile(crowded, many);
  editors::importresult r = editors::learngamefile(crowded.string(), 19);
  EXPECT_EQ(r.outcome, editors::importoutcome::setupstones);
  EXPECT_FALSE(r.record);
  EXPECT_EQ(r.status, "Too many setup stones, game ignored: " + crowded.string() + "\r\n");

  // A deep path: the record keeps the file's name, not the path's head.
  const fs::path deep = folder.path() / "a-folder-with-a-rather-long-name" / "another-long-folder-name" /
                        "honinbo-final-game-seven.sgf";
  writefile(deep, sgfgame(80));
  editors::importresult named = editors::learngamefile(deep.string(), 19);
  ASSERT_TRUE(named.record);
  // `gamefile` keeps only the final part of the path.
  EXPECT_EQ(knowledge::learntext(named.record->gamefile), "honinbo-final-game-seven.sgf");
}
