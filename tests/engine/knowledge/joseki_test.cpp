// The joseki corners: following the stream, the tutor's queries, book
// reasons and vetoes, take-backs, and the stream walks against the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/board/verify.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/movechoice/movechoice.h"
#include "engine/evaluate/services.h"
#include "josekitesting.h"

using namespace board;
using knowledge::corners;
using records::BLACK;
using records::WHITE;

namespace {

int pt(int x, int y) { return y * boardsize + x; }

// The small stream: 4-4 (raw point 0x44) with one child, (3, 6) raw.
void usefixture(int size = 19) {
  const std::vector<uint8_t> stream{0x00, 0x3F, 0x44, 0x7F, 0x36};
  const uint8_t map[62] = {};
  ASSERT_TRUE(knowledge::setjosekistream(stream, map));
  initgame(size, 325, 1, 1000);
}

void play(int p, int c) { ASSERT_EQ(playtrial(p, c, RULESJAPANESE), MOVEPLAYED) << p; }

void takeback() { ASSERT_EQ(takebacktrial(RULESJAPANESE, nullptr), 0); }

// The reasons of a kind stored at a point, by value.
std::vector<int> reasons(int point, int kind) {
  std::vector<int> out;
  for (uint16_t at = movechoice::reasonheads[point]; at != ENDLIST; at = listnext[at]) {
    const movechoice::reasonrecord& r = movechoice::reasonrecords[listvalue[at]];
    if (r.kind == kind) out.push_back(r.value);
  }
  return out;
}

TEST(Joseki, SmallStreamFixture) {
  usefixture();
  play(60, BLACK);
  EXPECT_EQ(corners[0].node, 1);
  EXPECT_EQ(corners[0].orientation, 0);
  EXPECT_EQ(knowledge::isjosekimove(WHITE, 43, 0), 1);
  EXPECT_EQ(knowledge::isjosekimove(WHITE, 97, 0), 1);
  EXPECT_EQ(knowledge::isjosekimove(WHITE, 44, 0), 0);
  EXPECT_EQ(knowledge::onejosekimove(0, WHITE, 1), 43);
  EXPECT_EQ(knowledge::onejosekimove(0, WHITE, 2), 97);
  EXPECT_EQ(knowledge::onejosekimove(0, WHITE, 3), PASS);
  uint8_t labels[POINTTABLE];
  EXPECT_EQ(knowledge::josekicontinuations(0, WHITE, labels), 2);
  EXPECT_NE(labels[43], 0);
  EXPECT_NE(labels[97], 0);
  const int level = playlevel;
  playlevel = 2;
  knowledge::josekimoves(WHITE);
  playlevel = level;
  for (int p : {43, 97}) {
    EXPECT_EQ(reasons(p, 6), std::vector<int>{500}) << p;
    EXPECT_EQ(reasons(p, 113), std::vector<int>{2000}) << p;
  }
  play(43, WHITE);
  EXPECT_EQ(corners[0].node, 3);
  EXPECT_EQ(corners[0].orientation, 1);
  takeback();
  EXPECT_EQ(corners[0].node, 1);
  EXPECT_EQ(corners[0].orientation, 0);
}

// A library written as a tree: 4-4 for black with three white answers,
// one typed 9 (never offered), and behind (3, 6) a black answer that
// resets the mirror; 3-4 (off the diagonal) with one answer.
struct library : records::jostree {
  int add(int parent, int col, int row, int colour, int flags = 0) {
    const int n = appendnode(parent, records::packedmove::point(col - 1, row - 1, colour));
    node(n).setflags((colour == records::BLACK ? 0x10 : 0) | flags);
    return n;
  }
  int hoshi, kakari, far, ignored, answer, komoku, komokuanswer;
  library() {
    hoshi = add(0, 4, 4, records::BLACK);
    kakari = add(hoshi, 3, 6, records::WHITE);
    far = add(hoshi, 3, 7, records::WHITE, 7);
    ignored = add(hoshi, 6, 6, records::WHITE, 9);
    answer = add(kakari, 4, 4 + 3, records::BLACK, 0x40);  // mirror reset here
    komoku = add(0, 3, 4, records::BLACK);
    komokuanswer = add(komoku, 5, 3, records::WHITE, 2);
  }
};

TEST(Joseki, HoshiLeavesTheOrientationOpenUntilAnOffDiagonalBookMove) {
  library t;
  ASSERT_TRUE(josekitest::usetree(t));
  initgame(19, 325, 1, 1000);
  play(pt(3, 3), BLACK);
  EXPECT_EQ(corners[0].orientation, 0);
  // Both readings of (3, 6) are continuations; the typed-9 one is not a
  // book move for isjosekimove, yet onejosekimove lists it.
  EXPECT_EQ(knowledge::isjosekimove(WHITE, pt(5, 2), 0), 1);
  EXPECT_EQ(knowledge::isjosekimove(WHITE, pt(2, 5), 0), 1);
  EXPECT_EQ(knowledge::isjosekimove(WHITE, pt(5, 5), 0), 0) << "type 9";
  std::vector<int> listed;
  for (int n = 1; knowledge::onejosekimove(0, WHITE, n) != PASS; ++n) listed.push_back(knowledge::onejosekimove(0, WHITE, n));
  EXPECT_EQ(listed, (std::vector<int>{pt(5, 2), pt(2, 5), pt(6, 2), pt(2, 6), pt(5, 5)}));
  play(pt(2, 5), WHITE);  // the second reading: not transposed
  EXPECT_EQ(corners[0].orientation, 2);
  EXPECT_EQ(knowledge::isjosekimove(BLACK, pt(3, 6), 0), 1);
  play(pt(3, 6), BLACK);  // the answer resets the mirror
  EXPECT_EQ(corners[0].orientation, 0);
  takeback();
  EXPECT_EQ(corners[0].orientation, 2);
}

TEST(Joseki, FarMovesAreIgnoredAndThreeOffBookMovesStopTheCorner) {
  library t;
  ASSERT_TRUE(josekitest::usetree(t));
  initgame(19, 325, 1, 1000);
  play(pt(3, 3), BLACK);
  const knowledge::cornerstate before = corners[0];
  play(pt(16, 2), WHITE);  // i = 17: more than 15 lines
  play(pt(9, 9), BLACK);   // i + j = 20
  EXPECT_EQ(corners[0].node, before.node);
  EXPECT_EQ(corners[0].offbook, 1);
  play(pt(2, 2), WHITE);  // not in book, in the region
  EXPECT_EQ(corners[0].offbook, 2);
  uint8_t labels[POINTTABLE];
  EXPECT_EQ(knowledge::josekicontinuations(0, BLACK, labels), 0) << "any non-book move";
  play(pt(4, 2), BLACK);
  EXPECT_EQ(corners[0].offbook, 3);
  play(pt(5, 2), WHITE);  // a book move: still followed
  EXPECT_EQ(corners[0].node, knowledge::josekicodebyte(static_cast<int>(t.node(t.kakari).packoffset())));
  play(pt(6, 6), BLACK);
  EXPECT_EQ(corners[0].offbook, 4);
  const int node = corners[0].node;
  play(pt(3, 6), WHITE);  // the book answer, but the corner has stopped
  EXPECT_EQ(corners[0].node, node);
  EXPECT_EQ(corners[0].offbook, 5);
}

TEST(Joseki, TakeBacksRestoreEveryCornerExactly) {
  library t;
  ASSERT_TRUE(josekitest::usetree(t));
  initgame(19, 325, 1, 1000);
  const TableSnapshot empty = takesnapshot();
  const int moves[][3] = {{3, 3, 0}, {2, 5, 1}, {15, 3, 0}, {16, 5, 1}, {3, 15, 0}, {2, 2, 1}, {3, 6, 0}, {9, 9, 1}, {15, 16, 0}};
  std::vector<TableSnapshot> before;
  for (const auto& m : moves) {
    before.push_back(takesnapshot());
    play(pt(m[0], m[1]), m[2]);
  }
  for (size_t i = before.size(); i-- > 0;) {
    takeback();
    EXPECT_EQ(comparesnapshots(before[i], takesnapshot()), "") << i;
  }
  EXPECT_EQ(comparesnapshots(empty, takesnapshot()), "");
}

TEST(Joseki, SmallBoardsGiveNothing) {
  for (int size : {9, 13, 16}) {
    usefixture(size);
    play(pt(3, 3), BLACK);
    EXPECT_EQ(corners[0].node, 0) << size;
    EXPECT_EQ(knowledge::onejosekimove(0, WHITE, 1), PASS);
    EXPECT_EQ(knowledge::isjosekimove(BLACK, pt(3, 3), 0), 0);
    uint8_t labels[POINTTABLE];
    EXPECT_EQ(knowledge::josekicontinuations(0, WHITE, labels), 0);
    knowledge::josekimoves(WHITE);
    EXPECT_EQ(movechoice::reasoncount, 0);
    EXPECT_EQ(knowledge::pointinjosekicorner(pt(2, 2)), 0);
  }
}

TEST(Joseki, TreePointsOffTheBoardAreNoContinuations) {
  // Computed in (x, y): a tree point beyond a small board is no point,
  // never a point of the next row.
  usefixture(9);
  EXPECT_EQ(knowledge::treepoint(3, 12, 0, true), NOSQUARE);
  EXPECT_EQ(knowledge::treepoint(12, 3, 1, false), NOSQUARE);
  EXPECT_EQ(knowledge::treepoint(10, 2, 0, false), NOSQUARE);
  EXPECT_EQ(knowledge::treepoint(9, 2, 0, false), pt(8, 1));
  EXPECT_EQ(knowledge::treepoint(9, 2, 3, false), pt(0, 7));
}

TEST(Joseki, BookReasonsOnceAndVetoesInFlaggedCorners) {
  library t;
  ASSERT_TRUE(josekitest::usetree(t));
  initgame(19, 325, 1, 1000);
  play(pt(3, 3), BLACK);
  play(pt(15, 15), WHITE);  // corner 3 follows too, but holds no last move
  play(pt(2, 5), WHITE);
  movechoice::newgametables();
  knowledge::josekimoves(BLACK);
  // (3, 6) of the tree, not transposed: one reason 6 and one bonus only.
  EXPECT_EQ(reasons(pt(3, 6), 6).size(), 1u);
  EXPECT_EQ(reasons(pt(3, 6), 113).size(), 1u);
  EXPECT_TRUE(corners[0].flagb);
  // A point of the flagged corner's region without a book reason is
  // vetoed; the book point is not; a point far away is not.
  EXPECT_EQ(knowledge::pointinjosekicorner(pt(5, 5)), 1);
  EXPECT_EQ(knowledge::pointinjosekicorner(pt(3, 6)), 0);
  EXPECT_EQ(knowledge::pointinjosekicorner(pt(15, 3)), 0);
  EXPECT_EQ(knowledge::groupinjosekicorner(pointgroup[pt(2, 5)]), 1);
  EXPECT_EQ(knowledge::groupinjosekicorner(pointgroup[pt(15, 15)]), 0);
}

TEST(Joseki, KindEighteenAnswersFromTheFirstCornerThatKnowsTheMove) {
  library t;
  ASSERT_TRUE(josekitest::usetree(t));
  initgame(19, 325, 1, 1000);
  play(pt(15, 3), BLACK);  // 4-4 of corner 1
  int answer = 0, corner = -1;
  for (int k = 0; k < 4 && answer == 0; ++k) {
    answer = knowledge::isjosekimove(WHITE, pt(13, 2), k);
    corner = k;
  }
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(corner, 1);
}

// ---- the stream walks against the text tree ----

struct decoded {
  int point, colour, type, mirror;
  bool operator==(const decoded&) const = default;
};

// Compares the children of every node, walking the text tree and the
// stream side by side; "" when they agree.
std::string comparewalks(const records::jostree& t) {
  struct item {
    int node;          // text index
    int offset;        // stream offset of its code byte (0 root)
    int colour;        // decoded colour of the node (root: white)
    int parity;        // moverflip parity above the node's children
  };
  std::vector<item> stack{{0, 0, 1, 0}};
  size_t visited = 0;
  while (!stack.empty()) {
    const item it = stack.back();
    stack.pop_back();
    if (++visited > 400000) return "walk does not end";
    std::vector<decoded> want, got;
    std::vector<item> next;
    const records::josekinode& parent = t.node(it.node);
    const int childparity = it.parity ^ (it.node != 0 && parent.moverflip() ? 1 : 0);
    for (int x = parent.firstchild(); x != 0; x = t.node(x).nextsibling()) {
      const records::josekinode& n = t.node(x);
      const int colour = (n.isblack() ? 0 : 1) ^ childparity;
      want.push_back({n.pointbyte(), colour, n.type(), n.mirrorreset()});
      next.push_back({x, 0, colour, childparity});
    }
    int f = it.colour;
    const int attribute = knowledge::josekiattribute(it.offset);
    if (it.offset != 0 && (attribute & 0x20) && (attribute & 0x10)) f = 1 - f;
    size_t i = 0;
    for (int c = knowledge::josekifirstchild(it.offset); c != 0; c = knowledge::josekinextsibling(c), ++i) {
      const int code = knowledge::josekicodebyte(c);
      int col, row;
      knowledge::decodenodepoint(code, col, row);
      const int colour = knowledge::josekimarked(c) ? f : 1 - f;
      got.push_back({col << 4 | row, colour, knowledge::josekinodetype(code), (knowledge::josekiattribute(code) & 0x40) ? 1 : 0});
      if (i < next.size()) next[i].offset = code;
      if (got.size() > want.size() + 1) break;
    }
    if (want != got) return "children of node " + std::to_string(it.node) + " differ";
    for (const item& n : next) stack.push_back(n);
  }
  return {};
}

// Whether the child and sibling links of the tree make a loop.
bool hasloop(const records::jostree& t) {
  std::vector<uint8_t> state(static_cast<size_t>(t.nodecount()), 0);
  for (int start = 0; start < t.nodecount(); ++start) {
    if (state[static_cast<size_t>(start)]) continue;
    std::vector<std::pair<int, int>> stack{{start, 0}};
    state[static_cast<size_t>(start)] = 1;
    while (!stack.empty()) {
      auto& [n, taken] = stack.back();
      if (taken == 2) {
        state[static_cast<size_t>(n)] = 2;
        stack.pop_back();
        continue;
      }
      const int next = taken++ == 0 ? t.node(n).firstchild() : t.node(n).nextsibling();
      if (next == 0) continue;
      if (state[static_cast<size_t>(next)] == 1) return true;
      if (state[static_cast<size_t>(next)] == 0) {
        state[static_cast<size_t>(next)] = 1;
        stack.push_back({next, 0});
      }
    }
  }
  return false;
}

// A random library: shared lists, moverflip, mirror resets, many points,
// a deep line.
void randomtree(records::jostree& t, std::mt19937& random) {
  std::uniform_int_distribution<int> coord(1, 15), pick(0, 99);
  std::vector<int> nodes{0};
  for (int i = 0; i < 600; ++i) {
    const int parent = nodes[static_cast<size_t>(random() % nodes.size())];
    const int colour = static_cast<int>(random() % 2);
    const int n = t.appendnode(parent, records::packedmove::point(coord(random) - 1, coord(random) - 1, colour));
    int flags = (colour == 0 ? 0x10 : 0) | static_cast<int>(random() % 16);
    if (pick(random) < 15) flags |= 0x20;
    if (pick(random) < 10) flags |= 0x40;
    t.node(n).setflags(flags);
    nodes.push_back(n);
  }
  int tail = nodes.back();
  for (int i = 0; i < 300; ++i) {
    tail = t.appendnode(tail, records::packedmove::point(i % 15, (i * 7) % 15, i % 2));
    t.node(tail).setflags(i % 2 == 0 ? 0x10 : 0);
  }
  // Shared lists: a leaf takes another node's children unless that loops.
  for (int tries = 0; tries < 60; ++tries) {
    const int leaf = nodes[static_cast<size_t>(1 + random() % 600)];
    const int other = nodes[static_cast<size_t>(1 + random() % 600)];
    if (t.node(leaf).firstchild() != 0 || t.node(other).firstchild() == 0) continue;
    t.node(leaf).setfirstchild(t.node(other).firstchild());
    if (hasloop(t)) t.node(leaf).setfirstchild(0);
  }
}

TEST(Joseki, StreamWalksGiveBackTheTreeOfTheText) {
  std::mt19937 random(20261212);
  for (int round = 0; round < 6; ++round) {
    records::jostree t;
    randomtree(t, random);
    ASSERT_TRUE(josekitest::usetree(t)) << round;
    EXPECT_EQ(comparewalks(t), "") << round;
  }
  records::jostree shipped;
  ASSERT_TRUE(shipped.readjoseki(std::string(BROVAN_DATA_DIR) + "/joseki.jlb")) << shipped.lastmessage();
  ASSERT_TRUE(josekitest::usetree(shipped));
  EXPECT_EQ(comparewalks(shipped), "");
}

}  // namespace

TEST(Joseki, LoadingRefusesAMissingOrDamagedFileWhole) {
  const std::string shipped = std::string(BROVAN_DATA_DIR) + "/joseki.c";
  takeenginetext();
  ASSERT_TRUE(knowledge::loadjoseki(shipped)) << knowledge::josekiloaderror;
  EXPECT_GT(knowledge::josekilength(), 1000);
  EXPECT_EQ(takeenginetext(), "");
  // A missing file: the engine text names it and the reason.
  EXPECT_FALSE(knowledge::loadjoseki("/nonexistent/joseki.c"));
  const std::string text = takeenginetext();
  EXPECT_NE(text.find("/nonexistent/joseki.c"), std::string::npos) << text;
  EXPECT_EQ(knowledge::josekilength(), 1);
  initgame(19, 325, 1, 1000);
  play(pt(3, 3), BLACK);
  EXPECT_EQ(corners[0].node, 0) << "no corner follows anything";
  // A damaged stream (a jump beyond the end) is refused whole.
  const std::vector<uint8_t> broken{0x00, 0x3F, 0x44, 0xFF, 0x36, 0x20, 0x00, 0x00, 0x09};
  const uint8_t map[62] = {};
  std::string why;
  EXPECT_FALSE(knowledge::setjosekistream(broken, map, &why));
  EXPECT_NE(why.find("jump"), std::string::npos) << why;
  EXPECT_EQ(knowledge::josekilength(), 1);
}

TEST(Joseki, HistoryHoldsTheEntryOfTheLastMoveNumber) {
  usefixture();
  play(60, BLACK);
  const knowledge::cornerstate before = corners[0];
  // Trial moves past move 2000 reach entry 2100.
  const int saved = movecount;
  movecount = knowledge::CORNERHISTORY - 1;
  knowledge::savecorners(pt(2, 5), WHITE);
  movecount = knowledge::CORNERHISTORY - 2;
  knowledge::restorecorners();
  movecount = saved;
  EXPECT_EQ(corners[0].node, before.node);
  EXPECT_EQ(corners[0].orientation, before.orientation);
}

// ---- real games ----

TEST(Joseki, RealGamesFollowTheLibraryAsAPlainFollowerDoes) {
  records::jostree library;
  ASSERT_TRUE(library.readjoseki(std::string(BROVAN_DATA_DIR) + "/joseki.jlb")) << library.lastmessage();
  ASSERT_TRUE(josekitest::usetree(library));
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(BROVAN_SHARED_DATA_DIR) + "/sgf"))
    if (entry.path().extension() == ".sgf") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::mt19937 random(19);
  int games = 0, corners4 = 0, cornerstotal = 0, booklength = 0, takebacks = 0, leftbook = 0;
  for (size_t f = 0; f < files.size() && games < 40; f += 7) {
    const evaltest::Record g = evaltest::readrecordfile(files[f]);
    if (g.size != 19 || g.moves.size() < 40) continue;
    ++games;
    initgame(19, 325, 1, 1000);
    josekitest::follower reference;
    reference.reset(library);
    std::array<int, 4> depth{};
    std::vector<std::array<int, 4>> depths;
    size_t played = 0;
    for (size_t i = 0; i < g.moves.size() && i < 120; ++i) {
      const auto [p, c] = g.moves[i];
      if (playtrial(p, c, RULESJAPANESE) != MOVEPLAYED) break;
      depths.push_back(depth);
      const auto before = reference.corners;
      reference.play(p, c);
      for (int k = 0; k < 4; ++k) {
        const auto& r = reference.corners[static_cast<size_t>(k)];
        if (r.node != before[static_cast<size_t>(k)].node) ++depth[static_cast<size_t>(k)];
        // Leaving the book: the node stays, no continuations are offered.
        if (r.node == before[static_cast<size_t>(k)].node && r.offbook > before[static_cast<size_t>(k)].offbook &&
            before[static_cast<size_t>(k)].offbook == 1 && r.node != 0) {
          uint8_t labels[POINTTABLE];
          EXPECT_EQ(knowledge::josekicontinuations(k, 1 - c, labels), 0);
          ++leftbook;
        }
      }
      ++played;
      ASSERT_EQ(reference.compare(), "") << files[f] << " move " << i;
      // Now and then take back a few moves and play them again.
      if (random() % 10 == 0 && played > 3) {
        const int back = 1 + static_cast<int>(random() % 3);
        for (int b = 0; b < back; ++b) {
          ASSERT_EQ(takebacktrial(RULESJAPANESE, nullptr), 0);
          reference.takeback();
          depth = depths.back();
          depths.pop_back();
          --played;
          ++takebacks;
          ASSERT_EQ(reference.compare(), "") << files[f] << " after a take-back at move " << i;
        }
        i -= static_cast<size_t>(back);
      }
    }
    for (int k = 0; k < 4; ++k) {
      ++cornerstotal;
      booklength += depth[static_cast<size_t>(k)];
      if (depth[static_cast<size_t>(k)] >= 4) ++corners4;
    }
  }
  ASSERT_GT(games, 20);
  EXPECT_GT(takebacks, 50);
  EXPECT_GT(leftbook, 0);
  EXPECT_GT(corners4, 0);
  std::printf("joseki replay: %d games, %d take-backs, %d of %d corners in book for 4 moves or more, mean book length %.2f\n",
              games, takebacks, corners4, cornerstotal, static_cast<double>(booklength) / cornerstotal);
}
