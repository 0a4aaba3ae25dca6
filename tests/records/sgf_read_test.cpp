// Reading SGF: game choice, moves, setup, escapes, sizes, character sets.

#include <gtest/gtest.h>

#include "records/sgfcompare.h"
#include "records/sgfparse.h"
#include "sgf_testing.h"

namespace records {
namespace {

using namespace std::string_literals;

using testing::mainline;
using testing::readtext;

// Earlier games hold everything that could mislead a reader passing over
// them: escaped brackets, parentheses inside values, variations.
constexpr std::string_view threegames =
    "(;GM[1]PB[first]C[a \\] ( tricky ) value \\\\]"
    "(;B[aa])(;B[bb]C[(;PB[fake\\])]))\n"
    "junk (not a game) here\n"
    "(;GM[1]PB[second];B[cc];W[dd])\n"
    "(;GM[1]PB[third];B[ee])\n";

TEST(SgfGames, IndexChoosesTheGame) {
  struct {
    int index;
    const char* player;
    const char* moves;
  } cases[] = {
      {1, "first", "B:aa"},
      {0, "first", "B:aa"},
      {2, "second", "B:cc W:dd"},
      {3, "third", "B:ee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    auto r = readtext(threegames, "set.prb", c.index, PROBLEMSGF);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.tree->getproperty("PB"), c.player);
    EXPECT_EQ(mainline(*r.tree), c.moves);
  }
  EXPECT_EQ(sgfgamecount(threegames), 3);
}

TEST(SgfGames, MissingGameIsRefusedWithAMessage) {
  auto r = readtext(threegames, "set.prb", 4, PROBLEMSGF);
  EXPECT_FALSE(r.ok);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_NE(r.messages.back().find("No game 4"), std::string::npos);
}

TEST(SgfGames, CopyGameHonoursEscapes) {
  size_t pos = 0;
  std::string out;
  ASSERT_TRUE(copysgfgame(threegames, pos, &out));
  EXPECT_EQ(out.substr(out.size() - 3), "))\n");
  ASSERT_TRUE(copysgfgame(threegames, pos, nullptr));  // "(not a game)" is a group too
  ASSERT_TRUE(copysgfgame(threegames, pos, &out));
  EXPECT_NE(out.find("PB[second]"), std::string::npos);
}

TEST(SgfMoves, ValuesOfMoves) {
  struct {
    const char* sgf;
    const char* moves;
    bool message;
  } cases[] = {
      {"(;SZ[19];B[];W[tt])", "B:tt W:tt", false},
      {"(;SZ[19];B[D4])", "B:dp", false},
      {"(;SZ[19];B[pd];W[Q16];B[dd])", "B:pd B:dd", true},
      {"(;SZ[19];B[p\nd])", "B:pd", false},
      {"(;SZ[19];B[pd]W[dd])", "B:pd W:dd", false},  // a second move in one node becomes the next node
      {"(;SZ[19];B[pd];B[tt]W[tt])", "B:pd B:tt W:tt", false},  // two passes in one node, as a server writes them
      {"(;SZ[19];B[pd]W[dd]C[after];B[qq])", "B:pd W:dd B:qq", false},
      {"(;SZ[19]B[pd];W[dd])", "B:pd W:dd", false},  // a move in the root gets a node of its own
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sgf);
    auto r = readtext(c.sgf);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(mainline(*r.tree), c.moves);
    EXPECT_EQ(!r.messages.empty(), c.message);
    if (c.message) {
      EXPECT_EQ(r.messages[0], "Bad move format - ignored: test.sgf: W[Q16]");
    }
  }
}

TEST(SgfMoves, PointListsAndSetup) {
  auto r = readtext("(;SZ[19]AB[aa:bb][tt]AW[bb:aa]AE[cc];B[dd])");
  ASSERT_TRUE(r.ok);
  const movenode* root = r.tree->root();
  EXPECT_EQ(root->blacksetup.size(), 4u);  // the pass-like tt names no point
  EXPECT_TRUE(root->whitesetup.empty());
  ASSERT_EQ(root->emptysetup.size(), 1u);
  EXPECT_EQ(sgfpoint(root->emptysetup[0]), "cc");
  EXPECT_EQ(parsepointlist(19, BLACK, "aa:bb").size(), 4u);
}

TEST(SgfStructure, NodesVariationsAndEnds) {
  struct {
    const char* sgf;
    bool ok;
    int nodes;
    const char* message;
  } cases[] = {
      {"(;GM[1];B[aa];)", true, 2, nullptr},             // trailing empty node dropped
      {"(;GM[1];B[aa];C[kept])", true, 3, nullptr},       // not empty: kept
      {"(;GM[1](;B[aa])(;B[bb];W[cc]))", true, 4, nullptr},
      {"(;GM[1];B[aa];W[bb]", true, 3, nullptr},         // missing final ")"
      {"(;GM[1](;B[aa];W[bb]", false, 3, "SGF file ended unexpectedly"},
      {"(;GM[1];C[open \\] value", true, 2, nullptr},    // ends inside a value at the top level
      {"(;GM[4];B[aa])", false, 1, nullptr},             // not a game of Go
      {"", false, 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sgf);
    auto r = readtext(c.sgf);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(countnodes(*r.tree), c.nodes);
    if (c.message) {
      ASSERT_FALSE(r.messages.empty());
      EXPECT_EQ(r.messages[0], c.message);
    }
    if (!c.ok) {
      EXPECT_FALSE(r.messages.empty()) << "a refused file gets a message";
    }
  }
}

TEST(SgfValues, EscapesAndAnnotations) {
  auto r = readtext("(;GM[1];C[a\\]b\\\\c d\\\ne]GB[2]TE[1])");
  ASSERT_TRUE(r.ok);
  r.tree->tofirstchild();
  EXPECT_EQ(r.tree->getcomment(),
            "a]b\\c de\r\n\r\nvery good for black.\r\n\r\n\r\n\r\ngood move\r\n\r\n");
}

TEST(SgfValues, ProblemAnswersAndKeptProperties) {
  auto r = readtext("(;GM[1]XX[1][2]MultiGo[x];B[aa]TE[2])");
  ASSERT_TRUE(r.ok);
  const movenode* root = r.tree->root();
  ASSERT_EQ(root->kept.size(), 2u);
  EXPECT_EQ(root->kept[0].identifier, "XX");
  EXPECT_EQ(root->kept[0].values, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(root->kept[1].name, "MultiGo");
  EXPECT_EQ(root->kept[1].identifier, "MG");
  EXPECT_TRUE(root->firstchild->correct);
  EXPECT_TRUE(root->firstchild->comment.empty());
}

TEST(SgfValues, RankTextsGiveTheirRanks) {
  // The program's own rank names mean what they say ("3 dan" is the
  // amateur rank the .go reader names so); other texts are rank texts, where
  // a "dan" after a blank is a professional's. The other player's rank is
  // filled in from the one given.
  const struct {
    const char* value;
    int rank;
  } cases[] = {
      {"3 dan", 3}, {"0 dan", 0}, {"3 dan pro", 13}, {"5 kyu", -5}, {"3d", 3},
      {"9p", 19},   {"2k", -2},   {"4 dan amateur", 4}, {"6 dan professional", 16},
  };
  for (const auto& c : cases) {
    auto r = readtext("(;GM[1]BR[" + std::string(c.value) + "];B[aa])");
    ASSERT_TRUE(r.ok) << c.value;
    EXPECT_EQ(r.tree->blackrank, c.rank) << c.value;
    EXPECT_EQ(r.tree->getproperty("BR"), c.value);
  }
}

// Identifiers are letters: a property whose identifier holds any other byte
// is passed over with its values, once reported; the lower-case letters of
// old long names are dropped from the identifier.
TEST(SgfValues, MalformedIdentifiersArePassedOver) {
  struct {
    std::string sgf;
    const char* kept;  // identifiers kept on the root and its first child, "|" between the nodes
    const char* black;  // PB read
    bool reported;
  } cases[] = {
      {"(;GM[1]PB[ok]XY[1];B[aa]ZZ[k])", "XY|ZZ", "ok", false},
      {"(;GM[1]MultiGo[x]PB[ok];B[aa])", "MG|", "ok", false},
      {"(;GM[1]S4Z[9]PB[ok];B[aa])", "|", "ok", true},                      // a digit
      {"(;GM[1]P\xd5\xd5WPB[]PB[ok];B[aa])", "|", "ok", true},              // bytes above 127
      {"(;GM[1]PB[ok];B[aa]0-0]\nAB[cd][ce]XY[v])", "|XY", "ok", true},     // a stray "]" and digits
      {"(;GM[1]Q-R[1][2]X1[a\\]b]PB[ok];B[aa])", "|", "ok", true},           // values escaped alike
      {"(;GM[1]P\0B[ok];B[aa])"s, "|", "ok", false},         // zero bytes are passed over
      {"(P1[x]PB[ok];B[aa])", "|", "ok", true},                             // before the first ";"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sgf);
    auto r = readtext(c.sgf);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.tree->getproperty("PB"), c.black);
    std::string kept;
    for (const keptproperty& k : r.tree->root()->kept) kept += k.identifier;
    kept += '|';
    for (const keptproperty& k : r.tree->root()->firstchild->kept) kept += k.identifier;
    EXPECT_EQ(kept, c.kept);
    // The setup and move after a malformed property are still read.
    EXPECT_EQ(r.tree->root()->firstchild->move, packedmove::point(0, 0, BLACK));
    size_t reports = 0;
    for (const std::string& m : r.messages) reports += m.find("Malformed property") != std::string::npos;
    EXPECT_EQ(reports, c.reported ? 1u : 0u);
  }
}

TEST(SgfValues, BoardSizes) {
  struct {
    const char* sgf;
    bool ok;
    int size;
  } cases[] = {
      {"(;SZ[9];B[ee])", true, 9},   {"(;SZ[2];B[aa])", true, 2},   {"(;SZ[19:19];B[aa])", true, 19},
      {"(;B[aa])", true, 19},        {"(;SZ[25];B[aa])", false, 0}, {"(;SZ[1];B[aa])", false, 0},
      {"(;SZ[0])", false, 0},        {"(;SZ[19:13])", false, 0},    {"(;SZ[-3])", false, 0},
      {"(;SZ[99999999999999])", false, 0},
      {"(;SZ[19];B[qd];SZ[9];W[qq])", true, 19},  // SZ outside the root is passed over
      {"(;AB[ee]SZ[9])", true, 9},                 // the root's SZ counts wherever it stands
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sgf);
    auto r = readtext(c.sgf);
    EXPECT_EQ(r.ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(r.tree->boardsize(), c.size);
    } else {
      ASSERT_FALSE(r.messages.empty());
      EXPECT_NE(r.messages[0].find("Board size not supported"), std::string::npos);
      EXPECT_LE(r.tree->boardsize(), MAXBOARDSIZE);
    }
  }
}

TEST(SgfCharsets, TextIsDecodedToUtf8) {
  struct {
    std::string sgf;
    const char* black;
  } cases[] = {
      {"(;PB[Jos\xe9])", "Jos\xc3\xa9"},                              // no CA, not UTF-8: Latin-1
      {"(;CA[ISO8859_1]PB[Jos\xe9])", "Jos\xc3\xa9"},                 // spelling of the SGF world
      {"(;CA[UTF-8]PB[Jos\xc3\xa9])", "Jos\xc3\xa9"},                 // already UTF-8
      {"(;PB[Jos\xc3\xa9])", "Jos\xc3\xa9"},                          // no CA, valid UTF-8
      {"(;CA[Shift_JIS]PB[\x88\xcd\x8c\xe9])", "\xe5\x9b\xb2\xe7\xa2\x81"},  // 囲碁
      {"(;CA[SJIS]PB[\x95\x5c])", "\xe8\xa1\xa8"},  // a trail byte that is a backslash
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sgf);
    auto r = readtext(c.sgf);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.tree->getproperty("PB"), c.black);
    EXPECT_TRUE(r.tree->root()->kept.empty()) << "CA is not kept";
    const std::string out = testing::sgftext(*r.tree);
    EXPECT_EQ(out.find("CA["), out.rfind("CA[")) << "one CA only";
    EXPECT_NE(out.find("CA[UTF-8]"), std::string::npos);
  }
}

}  // namespace
}  // namespace records
