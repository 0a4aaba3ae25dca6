// The real records of the shared corpus: every file reads without a crash,
// round-trips through SGF to the same tree, replays its main line legally,
// and keeps what the .go format can hold through a .go round trip.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/safefile.h"
#include "records/ishi.h"
#include "records/sgfcompare.h"
#include "sgf_testing.h"

namespace records {
namespace {

namespace fs = std::filesystem;
using testing::readtext;

// Holds one corpus record: its path relative to the sgf directory, and the raw file bytes.
struct corpusfile {
  std::string name;
  std::string bytes;
};

const std::vector<corpusfile>& corpus() {
  // The corpus is loaded once, on first use, into a function-local static. Every test after that
  // shares the same vector.
  static const std::vector<corpusfile> files = [] {
    std::vector<corpusfile> v;
    const fs::path root = fs::path(BROVAN_SHARED_DATA_DIR) / "sgf";
    std::error_code ec;
    // Iteration errors land in ec instead of throwing. A missing directory therefore gives an
    // empty corpus, and the size assertion below catches it.
    for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
      if (!e.is_regular_file() || e.path().extension() != ".sgf") continue;
      corpusfile f{fs::relative(e.path(), root).string(), {}};
      platform::readwholefile(e.path(), f.bytes);
      v.push_back(std::move(f));
    }
    // Sorting by relative path keeps the order, and so the failure reports, the same across
    // filesystems.
    std::sort(v.begin(), v.end(), [](const corpusfile& a, const corpusfile& b) { return a.name < b.name; });
    return v;
  }();
  return files;
}

// The records that the reader refuses, each with the reason.
const char* const refusedfiles[] = {
    "pending/nightmare.sgf",  // an empty file
};

// Does a linear search of refusedfiles by exact relative path.
bool expectedrefused(const std::string& name) {
  return std::find(std::begin(refusedfiles), std::end(refusedfiles), name) != std::end(refusedfiles);
}

TEST(SgfCorpus, EveryFileRoundTripsToTheSameTree) {
  const auto& files = corpus();
  // The corpus has 1526 files, and exactly one is listed as refused, so 1525 records are expected
  // to be read.
  ASSERT_EQ(files.size(), 1526u) << "the shared corpus is at " << BROVAN_SHARED_DATA_DIR;
  int read = 0;
  for (const corpusfile& f : files) {
    auto first = readtext(f.bytes, f.name);
    if (expectedrefused(f.name)) {
      EXPECT_FALSE(first.ok) << f.name;
      EXPECT_FALSE(first.messages.empty()) << f.name;
      continue;
    }
    ASSERT_TRUE(first.ok) << f.name << ": " << (first.messages.empty() ? "" : first.messages[0]);
    ++read;
    // Each record is written back to SGF and read again. comparerecords returns an empty string
    // when the two trees match.
    const std::string out = testing::sgftext(*first.tree);
    auto second = readtext(out, f.name);
    ASSERT_TRUE(second.ok) << f.name;
    EXPECT_EQ(comparerecords(*first.tree, *second.tree), "") << f.name;
  }
  EXPECT_EQ(read, 1525);
}

TEST(SgfCorpus, MainLinesReplayLegally) {
  for (const corpusfile& f : corpus()) {
    if (expectedrefused(f.name)) continue;
    auto r = readtext(f.bytes, f.name);
    gametree& t = *r.tree;
    t.toroot();
    // The root's setup stones are placed before the main line is stepped through. Only the last
    // message is checked, because reading the file may already have left earlier messages.
    t.placesetup();
    EXPECT_TRUE(r.messages.empty() || r.messages.back() != "Illegal setup stone in game record") << f.name;
    int moves = 0;
    while (!t.atend()) {
      if (!t.stepforward(false, false)) {
        // To name the move that failed, the cursor briefly visits the first child and then
        // restores the position.
        t.pushposition();
        t.tofirstchild();
        const std::string move = movetext(t.currentmove(), t.boardsize());
        t.popposition();
        ADD_FAILURE() << f.name << ": move " << moves + 1 << " (" << move << ") does not replay";
        break;
      }
      ++moves;
    }
  }
}

// Comments compared without their white space: the .go format rewraps them.
std::string squeezed(const std::string& s) {
  // Removes spaces, tabs, carriage returns and newlines, and keeps every other character.
  std::string r;
  for (char c : s) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') r += c;
  }
  return r;
}

// Returns the next node in pre-order (the node first, then its children, then its siblings). The
// test treats sibling links as a ring, where the last child points back to its parent's first
// child. Meeting that first child again means the siblings are used up, so the walk climbs to the
// parent. It returns nullptr once the root is reached.
const movenode* nextinorder(const movenode* node) {
  if (node->haschildren()) return node->firstchild;
  while (!node->isroot()) {
    if (node->nextsibling != node->parent->firstchild) return node->nextsibling;
    node = node->parent;
  }
  return nullptr;
}

TEST(SgfCorpus, GoFormatKeepsMovesVariationsCommentsAndSetup) {
  int compared = 0;
  for (const corpusfile& f : corpus()) {
    if (expectedrefused(f.name)) continue;
    auto first = readtext(f.bytes, f.name);
    std::string go;
    // The record is written in the .go format and read back as "back.go". Only the fields that
    // format keeps are compared afterwards.
    writeishiheader(*first.tree, go);
    auto second = readtext(go, "back.go");
    ASSERT_TRUE(second.ok) << f.name << ": " << (second.messages.empty() ? "" : second.messages[0]);
    EXPECT_EQ(second.tree->boardsize(), first.tree->boardsize()) << f.name;
    EXPECT_EQ(second.tree->handicap, first.tree->handicap) << f.name;
    EXPECT_EQ(second.tree->getproperty("PB"), first.tree->getproperty("PB")) << f.name;
    EXPECT_EQ(second.tree->getproperty("result"), first.tree->getproperty("result")) << f.name;
    const movenode* a = first.tree->root();
    const movenode* b = second.tree->root();
    int index = 0;
    // Both trees are walked in lockstep pre-order. An assertion failure on the move or on having
    // children stops the walk for this file.
    for (; a && b; a = nextinorder(a), b = nextinorder(b), ++index) {
      SCOPED_TRACE(f.name + " node " + std::to_string(index));
      ASSERT_EQ(a->move.value, b->move.value);
      ASSERT_EQ(a->haschildren(), b->haschildren());
      EXPECT_EQ(a->blacksetup, b->blacksetup);
      EXPECT_EQ(a->whitesetup, b->whitesetup);
      EXPECT_EQ(a->correct, b->correct);
      if (a->isroot()) {
        // The reread root comment has to start with the original comment, though it may carry more
        // text after it.
        EXPECT_EQ(squeezed(b->comment).rfind(squeezed(a->comment), 0), 0u);
      } else {
        EXPECT_EQ(squeezed(b->comment), squeezed(a->comment));
      }
    }
    // Both walks must end together, which proves the two trees have the same number of nodes.
    EXPECT_TRUE(a == nullptr && b == nullptr) << f.name << ": node count";
    ++compared;
  }
  EXPECT_EQ(compared, 1525);
}

}  // namespace
}  // namespace records
