// Writing SGF: what is written reads back as the same record, and is valid
// FF[4] text.

#include <gtest/gtest.h>

#include "records/sgfcompare.h"
#include "records/sgfparse.h"
#include "sgf_testing.h"

namespace records {
namespace {

using namespace std::string_literals;

using testing::readtext;
using testing::sgftext;

// Reads, writes, reads again; the two trees must be the same.
std::string roundtrip(std::string_view sgf, std::string* written = nullptr) {
  auto first = readtext(sgf);
  EXPECT_TRUE(first.ok) << sgf;
  const std::string out = sgftext(*first.tree);
  if (written) *written = out;
  auto second = readtext(out);
  EXPECT_TRUE(second.ok) << out;
  return comparerecords(*first.tree, *second.tree);
}

TEST(SgfRoundTrip, RecordsComeBackTheSame) {
  const char* cases[] = {
      "(;GM[1]SZ[9]PB[Black]PW[White]KM[6.5]RE[W+R];B[ee];W[ge](;B[gc])(;B[cg];W[gg]))",
      "(;SZ[19]AB[dd][pp]AW[dp]AE[aa]PL[W]C[setup];W[pd]BL[300]WL[250.5];B[tt])",
      // Numbers the reader does not count by itself, and a bare last node.
      "(;GM[1];B[aa]MN[10];W[bb];AB[cc];B[dd](;W[ee])(;W[ff];B[gg];))",
      "(;GM[1](;B[aa](;))(;B[bb];C[]))",
      "(;GM[1];B[aa]N[name]V[3]TE[2];W[bb]C[trailing blank ])",
      "(;FF[3]MN[2];B[aa];W[bb]MN[5];B[cc])",
      "(;GM[1]ST[1]HA[2]AB[dd][pp]RN[1]BR[3d]WR[5 dan pro];W[dp])",
      // An empty point named before a stone of the same point keeps both.
      "(;GM[1];B[aa];AE[bb][cc]AB[bb]AW[cc];W[dd]AB[ee]AE[ee])",
  };
  for (const char* sgf : cases) {
    std::string written;
    EXPECT_EQ(roundtrip(sgf, &written), "") << sgf << "\nwritten:\n" << written;
  }
}

// Damaged records (as a fuzzer makes them) read, write and read back as the
// same record: malformed identifiers are not kept, zero bytes are dropped
// from text values, bytes that are not UTF-8 are decoded once.
TEST(SgfRoundTrip, DamagedRecordsComeBackTheSame) {
  const std::string cases[] = {
      "(;GM[1];B[aa]P\xd5\xd5WPB[]AB[bb];W[cc])",
      "(;CA[UTF\b-8];B[aa]P\xd5\xd5WPB[]AB[bb];W[cc])",
      "(;GM[1]S4Z[9]XY[1];B[aa]0-0]\nAB[cd]WxY[2];W[bb])",
      "(;GM[1]Q-R[1][2\\]]X1[a];B[aa]C[after])",
      "(;GM[1]C[a\0b]PB[x\0\0y];B[aa]C[\0]XY[p\0q]N[\0n])"s,
      "(;GM[1];B[aa]C[a\\\0]b];W[bb])"s,  // an escape, a zero byte, a bracket
      // A character set that names UTF-8 with a stray byte, and bytes that are not UTF-8.
      "(;CA[UTF-8&]DT[\xc7\xa2\xf5\xb8\xb2\xa4\0x]PB[\xe9];B[aa])"s,
      "(;CA[UTF-8]PC[\xf5\xb8\xb2\xa4];B[aa])",
  };
  for (const std::string& sgf : cases) {
    SCOPED_TRACE(sgf);
    std::string written;
    EXPECT_EQ(roundtrip(sgf, &written), "") << "written:\n" << written;
    EXPECT_EQ(written.find('\0'), std::string::npos);
  }
}

TEST(SgfRoundTrip, EveryTextValueIsEscaped) {
  // Closing brackets and backslashes in header texts, labels, comments,
  // names and kept properties.
  const std::string sgf =
      "(;GM[1]PB[a\\]b\\\\c]GC[x\\]y]EV[e\\\\]XY[k\\]\\\\k]"
      ";B[aa]LB[bb:l\\]b]N[n\\]]C[c\\]\\\\])";
  std::string written;
  EXPECT_EQ(roundtrip(sgf, &written), "");
  auto r = readtext(written);
  EXPECT_EQ(r.tree->getproperty("PB"), "a]b\\c");
  EXPECT_EQ(r.tree->getproperty("GC"), "x]y");
  EXPECT_EQ(r.tree->root()->kept[0].values[0], "k]\\k");
  r.tree->tofirstchild();
  EXPECT_EQ(r.tree->marktextat(1, 1), "l]b");
  // The written text is one game of the same shape.
  sgfgame g;
  ASSERT_EQ(scansgfgame(written, 1, g), sgfscanresult::found);
  EXPECT_EQ(g.nodes.size(), 2u);
}

TEST(SgfRoundTrip, MarksKeepTheirKindsAndAreValidFF4) {
  auto r = readtext("(;SZ[19];B[aa];W[bb])");
  gametree& t = *r.tree;
  t.tofirstchild();
  t.tofirstchild();
  const std::pair<int, const char*> marks[] = {
      {MARKMOVENUMBER, ""}, {MARKPLAINLABEL, "p"}, {MARKTEXTLABEL, "txt"}, {MARKTRIANGLE, ""},
      {MARKSQUARE, ""},     {MARKCIRCLE, ""},      {MARKCHECK, ""},        {MARKDIAMOND, ""},
      {MARKCROSS, ""},      {MARKSELECTED, ""},    {MARKWHITETERRITORY, ""}, {MARKBLACKTERRITORY, ""},
  };
  int x = 0;
  for (const auto& [kind, text] : marks) t.addmark(packedmove::point(x++, 5, NOCOLOUR), kind, text);
  t.addmark(packedmove::point(0, 0, NOCOLOUR), MARKMOVENUMBER, "");  // where B[aa] was played
  t.toroot();
  const std::string out = sgftext(t);
  auto back = readtext(out);
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(comparerecords(t, *back.tree), "") << out;
  // Every LB value is point:text, as FF[4] wants it.
  sgfgame g;
  ASSERT_EQ(scansgfgame(out, 1, g), sgfscanresult::found);
  int labels = 0;
  for (const sgfproperty& p : g.properties) {
    if (p.id != "LB") continue;
    for (uint32_t i = 0; i < p.valuecount; ++i, ++labels) {
      const std::string_view v = g.value(p, i);
      EXPECT_EQ(v.size() >= 3 ? v[2] : '?', ':') << v;
    }
  }
  EXPECT_EQ(labels, 5);
  EXPECT_NE(out.find("aa:1]"), std::string::npos) << "a move number is the number of the move there";
}

TEST(SgfWrite, CommentsAreWrappedAndReadBackExactly) {
  std::string comment;
  for (int i = 0; i < 40; ++i) comment += "word" + std::to_string(i) + (i % 7 ? " " : "  ");
  comment += "\r\n\r\nsecond paragraph ] with \\ marks";
  gametree t(19, RULESJAPANESE, true, 0);
  t.setcomment(comment);
  const std::string out = sgftext(t);
  EXPECT_NE(out.find(" \\\n"), std::string::npos) << "soft line breaks";
  for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
    EXPECT_LT(end - start, 100u) << "a long line";
  }
  auto back = readtext(out);
  EXPECT_EQ(back.tree->getcomment(), comment);
}

TEST(SgfWrite, HeaderAndKeptPropertiesInTheirPlaces) {
  auto r = readtext("(;GM[1]XX[1][2]C[hi]AP[Other:1]VW[aa:bb];B[aa])");
  const std::string out = sgftext(*r.tree);
  EXPECT_EQ(out.rfind("(;\nGM[1]FF[4]VW[]CA[UTF-8]AP[Brovan:12.024 font test]\nSZ[19]\nHA[0]\nST[0]", 0), 0u)
      << out;
  EXPECT_GT(out.find("XX[1][2]"), out.find("C[hi]"));
  EXPECT_EQ(out.find("Other"), std::string::npos) << "the old AP is dropped";
}

TEST(SgfWrite, ProblemPositionIsSetupOnly) {
  auto r = readtext("(;SZ[9]AB[aa][bb]AW[cc];W[dd])");
  gametree& t = *r.tree;
  t.placesetup();
  ASSERT_TRUE(t.stepforward(false, false));
  const std::string out = writesgfproblem(t);
  auto back = readtext(out);
  ASSERT_TRUE(back.ok) << out;
  EXPECT_EQ(back.tree->root()->blacksetup.size(), 2u);
  EXPECT_EQ(back.tree->root()->whitesetup.size(), 2u);
  EXPECT_TRUE(back.tree->atend());
  EXPECT_EQ(back.tree->boardsize(), 9);
}

}  // namespace
}  // namespace records
