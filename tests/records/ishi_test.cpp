// The Ishi .go format: reading keywords, sections, marks and several
// games; writing what the format holds.

#include <gtest/gtest.h>

#include "records/ishi.h"
#include "records/sgfcharset.h"
#include "records/sgfcompare.h"
#include "sgf_testing.h"

namespace records {
namespace {

using testing::mainline;
using testing::readtext;
using testing::sgftext;

constexpr std::string_view twogames =
    "EVENT First game\n"
    "BOARDSIZE 9\n"
    "COM\n"
    "B 1 A1 inside a comment is no move\n"
    "EVENT inside a comment is no game\n"
    "ENDCOM\n"
    "B 1 E5\n"
    "EVENT Second game\n"
    "WHITE Someone 3d\n"
    "BOARDSIZE 19\n"
    "HANDICAP 2\n"
    "KOMI 5 1/2\n"
    "SETUP B D4 Q16\n"
    "12 W 5 D16\n"
    "B 6 Q4\n";

TEST(IshiRead, SecondGameByIndex) {
  auto r = readtext(twogames, "games.go", 2);
  ASSERT_TRUE(r.ok) << (r.messages.empty() ? "" : r.messages[0]);
  gametree& t = *r.tree;
  EXPECT_EQ(t.getproperty("event"), "Second game");
  EXPECT_EQ(t.getproperty("white"), "Someone 3d");
  EXPECT_EQ(t.whiterank, 3);
  EXPECT_EQ(t.handicap, 2);
  EXPECT_EQ(t.komi, 275);
  EXPECT_EQ(t.root()->blacksetup.size(), 2u);
  EXPECT_EQ(mainline(t), "W:dd B:pp");
  EXPECT_EQ(t.root()->firstchild->number, 5) << "the line number before W is passed over";

  auto first = readtext(twogames, "games.go", 1);
  ASSERT_TRUE(first.ok);
  EXPECT_EQ(first.tree->boardsize(), 9);
  EXPECT_EQ(mainline(*first.tree), "B:ee");

  auto none = readtext(twogames, "games.go", 3);
  EXPECT_FALSE(none.ok);
  EXPECT_FALSE(none.messages.empty());
}

TEST(IshiRead, BadInputIsRefused) {
  const char* cases[] = {
      "EVENT\nB 1 Z99\n",             // not a move
      "EVENT\nSETUP B D4 nonsense\n",  // not a stone
      "EVENT\nVAR\n",                  // a variation at the root
      "EVENT\nB 1 D4\nCOM\nopen\n",    // comment never closed
      "EVENT\nUSER\nCORRECT\n",        // user section never closed
      "EVENT\nBOARDSIZE 25\n",         // no such board
      "EVENT\nB 1 Q16\nBOARDSIZE 9\n",  // a new size after the first move
  };
  for (const char* go : cases) {
    SCOPED_TRACE(go);
    auto r = readtext(go, "bad.go");
    EXPECT_FALSE(r.ok);
    ASSERT_FALSE(r.messages.empty());
    EXPECT_EQ(r.messages.back().rfind("readishi bad input: ", 0), 0u) << r.messages.back();
  }
}

TEST(IshiRead, CommentsJoinIntoParagraphs) {
  auto r = readtext(
      "EVENT\nB 1 D4\nCOM\nA wrapped sentence ends here.\nThen a hyphen-\nated word\n\nNew \\t para.\nENDCOM\n",
      "c.go");
  ASSERT_TRUE(r.ok);
  r.tree->tofirstchild();
  EXPECT_EQ(r.tree->getcomment(), "A wrapped sentence ends here.  Then a hyphenated word \r\n\r\nNew /\\ para.  ");
}

TEST(IshiRead, OnlyResultLinesSetTheResult) {
  struct {
    const char* go;
    const char* result;
  } cases[] = {
      {"EVENT\nB 1 D4\nCOM\nBlack wins the semeai.\nWhite's group dies.\n19 stones die.\nENDCOM\n", ""},
      {"EVENT\nRESULT White wins by 3 1/2\nB 1 D4\nCOM\nBlack wins\nENDCOM\n", "W+3.5"},
      {"EVENT\nB 1 D4\nCOM\nResult: Jigo\nENDCOM\n", "Draw"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.go);
    auto r = readtext(c.go, "r.go");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.tree->getproperty("result"), c.result);
  }
}

TEST(IshiRead, MarksAndUnmarks) {
  auto r = readtext(
      "EVENT\nB 1 D4\nW 2 Q16\nMARK A@D4 \\s@Q16 \\t@C3 \\d@C4 \\c@C5 K10 #1-2\n", "m.go");
  ASSERT_TRUE(r.ok);
  gametree& t = *r.tree;
  t.tofirstchild();
  t.tofirstchild();
  const auto at = [&](const char* p) { return t.markkindat(parsemove(19, NOCOLOUR, p)); };
  EXPECT_EQ(at("D4"), MARKMOVENUMBER) << "#1-2 numbers D4 after its label";
  EXPECT_EQ(at("Q16"), MARKMOVENUMBER);
  EXPECT_EQ(at("C3"), MARKTRIANGLE);
  EXPECT_EQ(at("C4"), MARKDIAMOND);
  EXPECT_EQ(at("C5"), MARKCHECK);
  EXPECT_EQ(at("K10"), MARKMOVENUMBER);

  auto label = readtext("EVENT\nB 1 D4\nMARK A@D4 \\s@Q16\n", "m.go");
  label.tree->tofirstchild();
  EXPECT_EQ(label.tree->markkindat(parsemove(19, NOCOLOUR, "D4")), MARKTEXTLABEL);
  EXPECT_EQ(label.tree->marktextat(3, 15), "A");
  EXPECT_EQ(label.tree->markkindat(parsemove(19, NOCOLOUR, "Q16")), MARKSQUARE);

  auto gone = readtext("EVENT\nB 1 D4\nW 2 Q16\nMARK D4 Q16 C3\nUNMARK all\n", "m.go");
  gone.tree->tofirstchild();
  gone.tree->tofirstchild();
  EXPECT_EQ(gone.tree->currentmarks()->size(), 1u) << "only C3, where no move was played, stays";
}

TEST(IshiRead, VariationsAndProblemPasses) {
  const std::string go =
      "EVENT\nB 1 D4\nW 2 Q16\n  VAR\n  W 2 R16\n  B 3 R17\n  ENDVAR\nB 3 C3\n";
  auto r = readtext(go, "v.go");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(mainline(*r.tree), "B:dp W:pd B:cq");
  const movenode* d4 = r.tree->root()->firstchild;
  EXPECT_EQ(d4->childcount(), 2);
  EXPECT_EQ(sgfpoint(d4->firstchild->nextsibling->move), "qd");

  const std::string problem =
      "EVENT\nB 1 D4\nW 2 PASS\nCOM\nnote on the pass\nENDCOM\nMARK E5\n  VAR\n  W 2 Q16\n  ENDVAR\n";
  auto p = readtext(problem, "p.prb", 1, PROBLEMISHI);
  ASSERT_TRUE(p.ok);
  const movenode* first = p.tree->root()->firstchild;
  EXPECT_EQ(first->comment, "note on the pass ");
  EXPECT_EQ(first->marks.size(), 1u);
}

TEST(IshiRead, ProblemSetByIndex) {
  const std::string prb =
      "EVENT\nBOARDSIZE 9\nSETUP B C3\nW 1 D4\nUSER\nCORRECT\nENDUSER\n"
      "EVENT\nBOARDSIZE 9\nSETUP W C3\nB 1 E5\n"
      "EVENT\nBOARDSIZE 9\nSETUP B G7\nW 1 F6\n";
  EXPECT_EQ(problemflagof(prb), PROBLEMISHI);
  const char* moves[] = {"W:df", "B:ee", "W:fd"};
  for (int i = 1; i <= 3; ++i) {
    auto r = readtext(prb, "set.prb", i, PROBLEMISHI);
    ASSERT_TRUE(r.ok) << i;
    EXPECT_EQ(mainline(*r.tree), moves[i - 1]) << i;
    EXPECT_EQ(r.tree->root()->firstchild->correct, i == 1);
  }
}

TEST(IshiRead, TextsAreTakenAsTheSgfReaderTakesAFileWithoutCharacterSet) {
  // Zero bytes are dropped and a text that is not UTF-8 is Latin-1: a
  // problem and games whose event text, comment and move line hold zero
  // bytes or Latin-1 letters, saved as SGF, read back the same.
  using namespace std::string_literals;
  const std::string problem =
      "EVENT\nU=SER\nCORRECT\nENET Problem 2\nSETDUSEP\nEVENT Prob\0X\n(;GM[]AB[ee]AW[fe];W[ed](;B[dd])(;B[fd]))\n"s;
  const std::string game = "EVENT a\0b\nBOARDSIZE 9\nB 1 E\0""5\nCOM\nnote\0 on it\nENDCOM\nW 2 D4\n"s;
  const std::string latin1 = "EVENT Jos\xe9\nBOARDSIZE 9\nCOM\nProb\0\xaa\xf5 \xc0\nENDCOM\nB 1 E5\n"s;
  // A Latin-1 letter where the keyword's separating blank would be.
  const std::string separator = "EVENT\xe3Prob\nBOARDSIZE 9\nB 1 E5\n"s;
  // A rank from a name line without a name: its text ("3 dan") is the
  // program's own name of an amateur rank, read back as such from SGF.
  const std::string rank = "EVENT\nBlack 3\nWHITE 0\n"s;
  // A mark word longer than a word is read: cut after its nineteenth
  // character, the rest starts with "@", no label of half a character.
  const std::string markword = "EVENT\nBOARDSIZE 9\nB 1 E5\nMARK aaaaaaaaaaaaaaaaaa\u00e9@D4 \u00e9@C3\n"s;
  const struct {
    const std::string& text;
    const char* name;
    int flag;
  } cases[] = {{problem, "x.prb", problemflagof(problem)}, {game, "x.go", PROBLEMNONE}, {latin1, "x.go", PROBLEMNONE},
                 {separator, "x.go", PROBLEMNONE},
                 {markword, "x.go", PROBLEMNONE},    {rank, "x.prb", PROBLEMISHI}};
  for (const auto& c : cases) {
    auto first = readtext(c.text, c.name, 1, c.flag);
    ASSERT_TRUE(first.ok) << c.text;
    for (const movenode* node = first.tree->root(); node; node = node->haschildren() ? node->firstchild : nullptr) {
      EXPECT_EQ(node->comment.find('\0'), std::string::npos);
    }
    EXPECT_EQ(first.tree->getproperty("event").find('\0'), std::string::npos);
    auto back = readtext(sgftext(*first.tree), "x.sgf");
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(comparerecords(*first.tree, *back.tree), "") << c.text;
  }
  auto read = readtext(game, "x.go");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.tree->getproperty("event"), "ab");
  EXPECT_EQ(mainline(*read.tree), "B:ee W:df");
  EXPECT_EQ(readtext(latin1, "x.go").tree->getproperty("event"), "Jos\u00e9");
  EXPECT_EQ(readtext(separator, "x.go").tree->getproperty("event"), "Prob");
  auto marks = readtext(markword, "x.go");
  ASSERT_TRUE(marks.ok);
  const std::vector<markrecord>& kept = marks.tree->root()->firstchild->marks;
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].text, "\u00e9");
}

TEST(IshiWrite, WritesWhatTheFormatHolds) {
  // Variations at several levels, setup on a move node, a problem answer,
  // marks of kinds the old writer dropped, and the header facts.
  auto r = readtext(
      "(;SZ[19]EV[Club cup]HA[2]AB[dd][pp]PB[B]PW[W]GN[final]WR[2d]"
      ";W[dp](;B[pd]AW[aa]TE[2]C[answer]LB[qq:A]TB[rr]TW[ss]"
      ";W[cc](;B[ee])(;B[ff]))(;B[qd]))");
  ASSERT_TRUE(r.ok);
  gametree& t = *r.tree;
  t.tofirstchild();
  t.tofirstchild();
  t.addmark(packedmove::point(10, 10, NOCOLOUR), MARKPLAINLABEL, "p");
  t.toroot();
  std::string go;
  writeishiheader(t, go);
  EXPECT_EQ(go.rfind("EVENT Club cup\n", 0), 0u) << go;
  EXPECT_NE(go.find("HANDICAP 2\n"), std::string::npos);
  EXPECT_NE(go.find("USER\n"), std::string::npos);
  auto back = readtext(go, "w.go");
  ASSERT_TRUE(back.ok) << go;
  gametree& b = *back.tree;
  EXPECT_EQ(b.getproperty("event"), "Club cup");
  EXPECT_EQ(b.getproperty("GN"), "final");
  EXPECT_EQ(b.getproperty("WR"), "2d");
  EXPECT_EQ(b.handicap, 2);
  EXPECT_EQ(mainline(b), "W:dp B:pd W:cc B:ee");
  b.tofirstchild();
  b.tofirstchild();
  EXPECT_TRUE(b.iscorrect());
  EXPECT_EQ(b.whitesetup().size(), 1u);
  EXPECT_EQ(b.markkindat(parsemove(19, NOCOLOUR, "qq")), MARKTEXTLABEL);
  EXPECT_EQ(b.markkindat(parsemove(19, NOCOLOUR, "rr")), MARKBLACKTERRITORY);
  EXPECT_EQ(b.markkindat(parsemove(19, NOCOLOUR, "ss")), MARKWHITETERRITORY);
  EXPECT_EQ(b.marktextat(10, 10), "p");
  // Circles, crosses and selected points come back as text labels.
  auto shapes = readtext("(;CR[aa]MA[bb]SL[cc])");
  std::string shapesgo;
  writeishiheader(*shapes.tree, shapesgo);
  auto shapesback = readtext(shapesgo, "s.go");
  ASSERT_TRUE(shapesback.ok);
  for (const auto& [x, text] : {std::pair{0, "O"}, std::pair{1, "X"}, std::pair{2, "s"}}) {
    EXPECT_EQ(shapesback.tree->markkindat(packedmove::point(x, x, NOCOLOUR)), MARKTEXTLABEL);
    EXPECT_EQ(shapesback.tree->marktextat(x, x), text);
  }
  EXPECT_EQ(countnodes(b), countnodes(t));
}

TEST(IshiWords, NextWord) {
  std::string word;
  std::string_view rest = nextword("  Hello\tWORLD\n", word, true);
  EXPECT_EQ(word, "hello");
  rest = nextword(rest, word, false);
  EXPECT_EQ(word, "WORLD");
  nextword(rest, word, false);
  EXPECT_EQ(word, "");
  nextword("abcdefghijklmnopqrstuvwxyz", word, false);
  EXPECT_EQ(word, "abcdefghijklmnopqrs");
}

TEST(IshiWords, AWordIsCutOnlyBetweenCharacters) {
  // Nineteen characters at most, tabs before the word counted; a character
  // of several bytes counts once and is never split between the word and
  // the rest.
  const auto times = [](int n, std::string_view s) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  const struct {
    std::string text, word, rest;
  } cases[] = {
      {times(25, "\u00e9"), times(19, "\u00e9"), times(6, "\u00e9")},
      {"\t\t\t" + times(20, "\u65e5"), times(16, "\u65e5"), times(4, "\u65e5")},
      {times(18, "a") + "\u00e9@D4", times(18, "a") + "\u00e9", "@D4"},
      {"ENDCOM\u00e9 x", "endcom\u00e9", " x"},
  };
  for (const auto& c : cases) {
    std::string word;
    const std::string_view rest = nextword(c.text, word, true);
    EXPECT_EQ(word, c.word) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

}  // namespace
}  // namespace records

namespace records {
namespace {

TEST(IshiWrite, DeeplyNestedVariationsStayCompact) {
  std::string sgf = "(;GM[1]";
  for (int i = 0; i < 3000; ++i) sgf += "(;B[aa](;W[bb])";
  sgf += std::string(3001, ')');
  auto r = testing::readtext(sgf);
  ASSERT_TRUE(r.ok);
  std::string go;
  writeishiheader(*r.tree, go);
  EXPECT_LT(go.size(), 500000u);
  auto back = testing::readtext(go, "deep.go");
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(countnodes(*back.tree), countnodes(*r.tree));
}

}  // namespace
}  // namespace records

namespace records {
namespace {

TEST(IshiWrite, HeaderValuesStayOnTheirLines) {
  // A line break inside a header text must not start a line of its own.
  auto r = testing::readtext("(;PC[Club\nB 1 D4]CP[free\nW 2 Q16];B[pp])");
  std::string go;
  writeishiheader(*r.tree, go);
  auto back = testing::readtext(go, "h.go");
  ASSERT_TRUE(back.ok) << go;
  EXPECT_EQ(testing::mainline(*back.tree), "B:pp");
  EXPECT_EQ(back.tree->getproperty("place"), "Club B 1 D4");
  EXPECT_EQ(back.tree->getproperty("CP"), "free W 2 Q16");
}

TEST(IshiWrite, RewrappedCommentNeverEndsTheCommentEarly) {
  // A comment that mentions ENDCOM inside a line: rewrapped at about sixty
  // characters, the word must not come to start a line, or the rest of the
  // comment is read as keywords ("Black Rank: 1k" as the BLACK line) and its
  // odd bytes are lost.
  const std::string paragraph = std::string(58, 'a') + "bb ENDCOM W 1 O3 B 2 P3 and more words to wrap " +
                                std::string(40, 'c') + " endcom lower case too \xff\xfe end. " +
                                std::string(100, '\x81') + " glued to nothing";
  const std::string text = "EVENT\nBLACK Mr Black\nWHITE Ms White\nBOARDSIZE 19\nCOM\nBlack Rank: 11k*\n"
                           "White Rank: 1k\n" + paragraph + "\nENDCOM\nB 1 D4\n";
  auto first = readtext(text, "c.go");
  ASSERT_TRUE(first.ok);
  EXPECT_EQ(first.tree->getproperty("black"), "Mr Black");
  EXPECT_EQ(first.tree->getproperty("BR"), "11k*");
  std::string go1;
  writeishiheader(*first.tree, go1);
  for (size_t at = go1.find('\n'); at != std::string::npos; at = go1.find('\n', at + 1)) {
    std::string word;
    nextword(std::string_view(go1).substr(at + 1), word, true);
    if (word == "endcom") {
      EXPECT_EQ(go1.compare(at + 1, 6, "ENDCOM"), 0) << "only the writer's own ENDCOM starts a line:\n" << go1;
      EXPECT_EQ(go1.find('\n', at + 1), at + 7) << go1;
    }
  }
  auto back = readtext(go1, "c.go");
  ASSERT_TRUE(back.ok) << go1;
  EXPECT_EQ(back.tree->getproperty("black"), "Mr Black");
  EXPECT_EQ(back.tree->getproperty("white"), "Ms White");
  EXPECT_EQ(back.tree->getproperty("BR"), "11k*");
  EXPECT_EQ(back.tree->getproperty("WR"), "1k");
  // Rewrapping may leave the blanks that join a short last line; the text is the same.
  const auto text_of = [](std::string c) {
    while (!c.empty() && c.back() == ' ') c.pop_back();
    return c;
  };
  EXPECT_EQ(text_of(back.tree->root()->comment), text_of(first.tree->root()->comment));
  // The odd bytes are Latin-1 letters (the text is not UTF-8), kept as such.
  EXPECT_NE(back.tree->root()->comment.find("\u00ff\u00fe"), std::string::npos);
  EXPECT_EQ(mainline(*back.tree), "B:dp");
  EXPECT_EQ(countnodes(*back.tree), countnodes(*first.tree));
  // From the first rewrite on the file is stable.
  std::string go2;
  writeishiheader(*back.tree, go2);
  auto again = readtext(go2, "c.go");
  ASSERT_TRUE(again.ok);
  std::string go3;
  writeishiheader(*again.tree, go3);
  EXPECT_EQ(go3, go2);
}

TEST(IshiWrite, CommentsThatCouldEndTheCommentRoundTripExactly) {
  // Each record is read, written as .go and read again: the two trees must
  // be the same, and no part of a comment may come back as a move.
  struct roundtrip {
    const char* name;
    std::string text;
    const char* moves;  // the main line both trees must have
  };
  const roundtrip cases[] = {
      // A carriage return inside a comment line ends no comment; the line
      // must not come back as an ENDCOM that does.
      {"x.go", "EVENT\nCOM\nENDCO\rM\n\nB 1 D4\nENDCOM\n", ""},
      {"x.go", "EVENT\nB 1 D4\nCOM\n  endco\rm more\nW 2 Q16\nENDCOM\nW 2 C3\n", "B:dp W:cq"},
      // A long line whose last character is a blank (here the joining blank
      // the reader adds): no line break of its own before the paragraph's.
      {"x.go", "EVENT\nCOM\n" + std::string(70, 'x') + "\n\nB 1 D4\nENDCOM\nB 1 C3\n", "B:cq"},
      // Empty lines at the start of a comment and several in a row: each
      // is one paragraph break.
      {"x.go", "EVENT\nCOM\n\nAfter an empty line\n\n\nafter two.\nENDCOM\nB 1 C3\n", "B:cq"},
      // A line whose first word is ENDCOM behind fourteen tabs is comment text.
      {"x.go", "EVENT\nCOM\n" + std::string(14, '\t') + "ENDCOM\nB 1 D4\nENDCOM\nB 1 C3\n", "B:cq"},
      // From SGF: a comment line starting with the word ENDCOM.
      {"x.sgf", "(;C[ENDCOM\nB 1 D4\nendcom. W 2 Q16];B[pp]C[Endcom]W[dd])", "B:pp W:dd"},
  };
  for (const roundtrip& c : cases) {
    auto first = readtext(c.text, c.name);
    ASSERT_TRUE(first.ok) << c.text;
    EXPECT_EQ(mainline(*first.tree), c.moves) << c.text;
    std::string go;
    writeishiheader(*first.tree, go);
    auto back = readtext(go, "rt.go");
    ASSERT_TRUE(back.ok) << go;
    EXPECT_EQ(mainline(*back.tree), c.moves) << go;
    if (std::string_view(c.name).ends_with(".go")) EXPECT_EQ(comparerecords(*first.tree, *back.tree), "") << go;
    // From the first .go file on, what is written reads back to the same file.
    std::string again;
    writeishiheader(*back.tree, again);
    auto third = readtext(again, "rt.go");
    ASSERT_TRUE(third.ok) << again;
    std::string last;
    writeishiheader(*third.tree, last);
    EXPECT_EQ(last, again);
  }
}

// Reads a .go text, writes it and reads it again: the two records must be
// the same, comment paragraphs' trailing blanks aside (the reader adds a
// joining blank to the last line of a paragraph).
void expectexactroundtrip(const std::string& text) {
  auto first = readtext(text, "x.go");
  ASSERT_TRUE(first.ok) << text;
  std::string go;
  writeishiheader(*first.tree, go);
  auto back = readtext(go, "x.go");
  ASSERT_TRUE(back.ok) << go;
  for (gametree* t : {first.tree.get(), back.tree.get()}) {
    for (movenode* node = t->root(); node; node = node->haschildren() ? node->firstchild : nullptr) {
      while (!node->comment.empty() && node->comment.back() == ' ') node->comment.pop_back();
    }
  }
  EXPECT_EQ(comparerecords(*first.tree, *back.tree), "") << text << "----\n" << go;
}

TEST(IshiWrite, CommentsCutOnlyBetweenCharacters) {
  // Long comment lines of letters of two and three bytes, with a drawn mark
  // (cut before it) or a wrap at every offset around the line's room: each
  // cut falls between characters, so the file stays UTF-8 and reads back the
  // same (a file that is not UTF-8 would be read as Latin-1).
  const auto times = [](int n, std::string_view s) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  for (const std::string_view letter : {"\u00e9", "\u65e5"}) {
    for (int pad = 0; pad < 6; ++pad) {
      const std::string lines[] = {
          std::string(static_cast<size_t>(pad), 'x') + times(40, letter) + "\\ts here",
          std::string(static_cast<size_t>(pad), 'x') + times(20, letter) + " " + times(20, letter) + "\\ts",
          "Result: " + std::string(static_cast<size_t>(pad), 'x') + times(40, letter),
          std::string(static_cast<size_t>(pad), 'x') + "a\t" + times(30, letter) + "\\ds",
      };
      for (const std::string& line : lines) {
        for (const char* where : {"", "B 1 D4\n"}) {
          const std::string text = "EVENT\n" + std::string(where) + "COM\n" + line + "\nENDCOM\n";
          auto first = readtext(text, "x.go");
          ASSERT_TRUE(first.ok) << text;
          std::string go;
          writeishiheader(*first.tree, go);
          EXPECT_TRUE(isvalidutf8(go)) << go;
          expectexactroundtrip(text);
        }
      }
    }
  }
}

TEST(IshiWrite, RanksReadBackAsTheyWereRead) {
  // The writer keeps each rank in a root comment line of its own words
  // ("2 dan", "3 dan pro"); reading that line must give the same rank, not
  // take an amateur "2 dan" for a professional one.
  const std::string texts[] = {
      "EVENT\nWHITE Ms White 2d\nBLACK Mr Black 3 dan pro\nB 1 D4\n",
      "EVENT\nWHITE Ms White 12k\nBLACK Mr Black 7 dan\nB 1 D4\n",
      "EVENT\nCOM\nWhite Rank: 4 dan\nBlack Rank: 1d\nENDCOM\nB 1 D4\n",
  };
  for (const std::string& text : texts) expectexactroundtrip(text);
}

TEST(IshiWrite, RankTextsAndRanksComeBackTogether) {
  // The reader takes a rank from a name line, from a rank line of the root
  // comment, from a BR or WR line, and fills in a missing one: whatever the
  // record holds, rank and rank text come back as they were.
  const std::string texts[] = {
      // A name with figures but no rank, set by a property line.
      "EVENT\nPW 4 1 6Q3\nB 1 D4\n",
      // Rank texts by property lines: read as ranks.
      "EVENT\nBR 7 PA\nWR 5 D16\n",
      // A rank text that names no rank beside a rank from the name line.
      "EVENT\nWHITE Ms White 2d\nWR strong\n",
      // A rank text cleared after the name line set the rank.
      "EVENT\nWHITE Ms White 2d\nWR \n",
      // One rank given, the other filled in from it and the handicap.
      "EVENT\nWHITE Ms White 5 dan\nHANDICAP 3\nB 1 D4\n",
      // A rating-style rank text names a rank by the board size: read
      // before a later BOARDSIZE line, it names the rank of the new size.
      "EVENT\nWR x 9999\nBOARDSIZE 9\n",
      "EVENT\nCOM\nWhite Rank: 1500\nENDCOM\nBOARDSIZE 9\nB 1 D4\n",
  };
  for (const std::string& text : texts) expectexactroundtrip(text);
}

TEST(IshiWrite, TextsTheReaderWouldTakeForSomethingElseRoundTrip) {
  const std::string wrap(60, 'w');
  const std::string texts[] = {
      // Root comment lines that begin like the header facts the reader takes
      // from a root comment, or like the writer's own property lines.
      // (the property line after the comment empties the date).
      "EVENT\nCOM\n" + wrap + " Komi: 9 Result: W+R white: 3 dan\nENDCOM\n",
      "EVENT\nCOM\nDate: 1999\nENDCOM\nDT \n",
      // A result line in a comment after the result was emptied: any node.
      "EVENT\nB 1 D4\nCOM\nResult: B+5\nENDCOM\nRE \n",
      // A lower-case result line keeps the result read from it; a result
      // text the RESULT line would turn into another.
      "EVENT\nresult tie\n",
      "EVENT\nRE white wins\n",
      // Komi and rules texts by property lines.
      "EVENT\nKOMI 5 1/2\nKM 7 x\n",
      "EVENT\nRULES japanese\nRU chinese\n",
      // A drawn mark in a comment followed by such a letter.
      "EVENT\nB 1 D4\nCOM\nsee \\ts here\nENDCOM\n",
      "EVENT\nB 1 D4\nCOM\n" + std::string(100, 'x') + "\\ts here\nENDCOM\n",
      // ... after a run of blanks and tabs longer than a line (it ends in a
      // tab, so the line is not wrapped within it).
      "EVENT\nB 1 D4\nCOM\nsee \\ts and a" + std::string(30, ' ') + std::string(40, '\t') + std::string(30, ' ') +
          std::string(10, '\t') + "x\\ts here\nENDCOM\n",
      // ... and runs too long for a line with a hyphen, after a word and
      // after a quote mark.
      "EVENT\nB 1 D4\nCOM\nsee \\ts and a" + std::string(23, ' ') + std::string(19, '\t') + std::string(30, ' ') +
          std::string(10, '\t') + "x\\ts here\nENDCOM\n",
      "EVENT\nB 1 D4\nCOM\nsee\"" + std::string(12, ' ') + std::string(35, '\t') + std::string(23, ' ') +
          std::string(10, '\t') + "x\\ts here\nENDCOM\n",
      // Runs of blanks at a wrap, after a full stop, a hyphen and a letter.
      "EVENT\nB 1 D4\nCOM\n" + wrap + ". one\nENDCOM\n",
      "EVENT\nB 1 D4\nCOM\n" + wrap + "   three\nENDCOM\n",
      "EVENT\nB 1 D4\nCOM\n" + wrap + "-  x\nENDCOM\n",
      // A tab after the wrap point.
      "EVENT\nB 1 D4\nCOM\n" + wrap + " \tx y\nENDCOM\n",
      // Property values with blanks around them and a backslash.
      "EVENT\nOT D3 \nGN  a\\tb \nRO 2\n",
      // Several marks on a node, one of them the label "@".
      "EVENT\nB 1 D4\nMARK E4 A@C3 @@C5 \\t@D5 \\s@#1\n",
  };
  for (const std::string& text : texts) expectexactroundtrip(text);
}

}  // namespace
}  // namespace records
