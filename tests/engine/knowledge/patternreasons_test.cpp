// Pattern moves: the reasons of live matches by kind, category and level,
// the obvious answers around a point, and the class values of the link
// judge.
#include "engine/asciiboard.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/linkpatterns.h"
#include "engine/movechoice/patternreasons.h"
#include "engine/movechoice/strategy.h"
#include "engine/evaluate/services.h"
#include "patternfixture.h"

using namespace patterntest;

namespace {

std::vector<std::string> rows(int size, const std::vector<std::pair<int, int>>& black,
                              const std::vector<std::pair<int, int>>& white = {}) {
  std::vector<std::string> out(size, std::string(2 * size - 1, ' '));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) out[y][2 * x] = '.';
  for (auto [x, y] : black) out[y][2 * x] = 'X';
  for (auto [x, y] : white) out[y][2 * x] = 'O';
  return out;
}

// Black's stone in the middle in atari inside a net: the pair is taken at c5.
const std::vector<std::string> stoneintonet = {
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . O O O . . . .",
    ". . . . X O . . .",
    ". . O . O . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . ."};

// The same stone in atari with three liberties and room beyond.
const std::vector<std::string> stoneintoopen = {
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . O . . . .",
    ". . . . X O . . .",
    ". . . . O . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . ."};

// A crosscut: the lower black stone in atari, inside a net.
const std::vector<std::string> pairincut = {
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . O O X . . . .",
    ". . . X O . . . .",
    ". . O O . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . ."};

class Reasons : public ::testing::Test {
 protected:
  void TearDown() override { knowledge::setpatterns(knowledge::patterndata{}); }

  // One black stone in the middle of the board, the patterns installed and
  // matched, the position evaluated and the reasons of black collected.
  void collect(int file, const std::string& text, int level, int size = 9) {
    playlevel = level;
    install({{file, text}});
    asciiboard::setupgame(rows(size, {{size / 2, size / 2}}));
    knowledge::setpatterns(knowledge::patterndata(knowledge::patterns));
    evaluate::evaluateposition(2);
    movechoice::clearreasons(0, 0);
    knowledge::patternmoves(BLACK, 0);
  }

  // The shipped patterns matched on board at level 4, the position
  // evaluated and the reasons of black collected.
  // Whether a reason at (x, y) comes from the shipped file.
  static bool reasonfrom(const char* file, int x, int y) {
    for (uint16_t n = movechoice::reasonheads[asciiboard::at(x, y)]; n != ENDLIST; n = listnext[n]) {
      const movechoice::reasonrecord& r = movechoice::reasonrecords[listvalue[n]];
      if (r.pattern != 0 && std::string(knowledge::patternfilenames[knowledge::patterns.fileof(r.pattern)]) == file)
        return true;
    }
    return false;
  }

  void collectshipped(const knowledge::patterndata& shipped, const std::vector<std::string>& board) {
    playlevel = 4;
    asciiboard::setupgame(board);
    knowledge::setpatterns(knowledge::patterndata(shipped));
    evaluate::evaluateposition(2);
    movechoice::clearreasons(0, 0);
    knowledge::patternmoves(BLACK, 0);
  }

  // A board with Black to move at (x, y), and whether the shipped tesuji
  // file should propose that point (or, for the obvious answers, the
  // shipped answers to White's last move at (lastx, lasty)).
  struct tesujidiagram {
    const char* name;
    std::vector<std::string> board;
    int x, y;
    bool proposed;
    int lastx = -1, lasty = -1;
  };

  void checktesuji(const std::vector<tesujidiagram>& diagrams, const char* file = "tesuji.pat") {
    static const knowledge::patterndata shipped = shippeddata();
    for (const tesujidiagram& d : diagrams) {
      collectshipped(shipped, d.board);
      EXPECT_EQ(reasonfrom(file, d.x, d.y), d.proposed) << d.name;
    }
  }

  void checkobvious(const std::vector<tesujidiagram>& diagrams) {
    static const knowledge::patterndata shipped = shippeddata();
    for (const tesujidiagram& d : diagrams) {
      collectshipped(shipped, d.board);
      uint16_t list = knowledge::matchpatterns(asciiboard::at(d.lastx, d.lasty), 1, BLACK);
      bool found = false;
      for (uint16_t n = list; n != ENDLIST; n = listnext[n]) found = found || listvalue[n] == asciiboard::at(d.x, d.y);
      freelist(list);
      EXPECT_EQ(found, d.proposed) << d.name;
    }
  }

  // The stored reason of kind at (x, y) that counts: its value and total;
  // -1 totals when none. A pattern matched in several orientations stores
  // a reason for each; only the first of the largest counts, the others
  // are kept with total 0.
  std::pair<int, int> reason(int kind, int x, int y) {
    std::pair<int, int> found{0, -1};
    bool any = false;
    for (uint16_t n = movechoice::reasonheads[asciiboard::at(x, y)]; n != ENDLIST; n = listnext[n]) {
      const movechoice::reasonrecord& r = movechoice::reasonrecords[listvalue[n]];
      if (r.kind == kind && (!any || r.total != 0)) {
        found = {r.value, r.total};
        any = true;
      }
    }
    return found;
  }
};

struct Case {
  int file;
  const char* moves;
  int level;
  int kind, value, total;
};

class ReasonValues : public Reasons, public ::testing::WithParamInterface<Case> {};

TEST_P(ReasonValues, FollowTheKindCategoryAndLevel) {
  const Case& c = GetParam();
  collect(c.file, std::string("Be one step from a stone\nA") + (c.file == 7 ? "E" : "N") + "\n" + c.moves + "\n", c.level);
  const auto [value, total] = reason(c.kind, 5, 4);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(total, c.total);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReasonValues,
    // Kind 177's totals carry its candidate value 100; kind 168 has none.
    ::testing::Values(Case{3, "21B5.", 2, 177, 250, 475},     // N: v and v/2
                      Case{7, "21B5.", 2, 168, 250, 425},     // E: v and v/2 + 50
                      Case{3, "21Bc.", 2, 177, 800, 1300},    // urgent: 50 x 10 + 300
                      Case{3, "21B0.", 2, 177, -1000, -1400}, // category 0 vetoes the point
                      Case{3, "21B5.", 0, 177, 100, 250},     // below level 2 every value is 100
                      Case{3, "21Bc.", 0, 177, 800, 1300}));  // but the urgent ones keep theirs

TEST_F(Reasons, OnlySmallPatternsCountAtLowLevelsOnLargerBoards) {
  collect(3, "Bxxe four wide\nAN\n41B5.\n", 0, 13);
  EXPECT_EQ(reason(177, 9, 6).second, -1);
  collect(3, "Bxe three wide\nAN\n31B5.\n", 0, 13);
  EXPECT_EQ(reason(177, 8, 6).second, 250);
  // On 9x9 the size does not matter.
  collect(3, "Bxxe four wide\nAN\n41B5.\n", 0, 9);
  EXPECT_EQ(reason(177, 7, 4).second, 250);
}

TEST_F(Reasons, AStoneOnTheMovePointGivesNothing) {
  collect(3, "Bx\nAN\n21B5.\n", 2);
  EXPECT_EQ(reason(177, 5, 4).second, 475);
  playlevel = 2;
  asciiboard::setupgame(rows(9, {{4, 4}}, {{5, 4}, {3, 4}, {4, 3}, {4, 5}}));
  knowledge::setpatterns(knowledge::patterndata(knowledge::patterns));
  evaluate::evaluateposition(2);
  movechoice::clearreasons(0, 0);
  knowledge::patternmoves(BLACK, 0);
  EXPECT_EQ(movechoice::reasoncount, 0);
}

// Shapes mined from games ("pro.pat") come as open shapes, whose block
// touched no edge, edge shapes drawn with their edge on the left and corner
// shapes. A match gives reasons only where its block touches the same edges:
// an open shape placed against the edge would put its replies on the first
// lines, where no game showed them. Hand-written files stand anywhere.
TEST_F(Reasons, ShapesFromGamesGiveReasonsOnlyWhereTheirBlockTouchesTheEdgesTheyWereSeenAt) {
  const std::string open = "eee pro open shape\neBe\neee\nAN\n32B9.\n";
  const std::string edge = "eee pro edge shape\nBee\neee\nEN\n22B9.\n";
  const std::string corner = "Bee pro corner shape\neee\neee\nCN\n22B9.\n";
  struct Case {
    const char* name;
    int file;
    const std::string& text;
    int sx, sy;  // the black stone
    int x, y;    // the reply looked at
    bool proposed;
  };
  const std::vector<Case> cases = {
      {"open shape in the open", 8, open, 4, 4, 5, 4, true},
      {"open shape one line off the edge", 8, open, 2, 4, 3, 4, true},
      {"open shape against the edge", 8, open, 1, 4, 2, 4, false},
      {"open shape against the edge, its reply on the first line", 8, open, 1, 4, 0, 4, false},
      {"open shape in the corner", 8, open, 1, 1, 2, 1, false},
      {"hand-written shape against the edge", 3, open, 1, 4, 0, 4, true},
      {"edge shape on its edge", 8, edge, 0, 4, 1, 4, true},
      {"edge shape against a second edge", 8, edge, 0, 1, 1, 1, false},
      {"corner shape in the corner", 8, corner, 0, 0, 1, 1, true},
  };
  for (const Case& c : cases) {
    playlevel = 4;
    install({{c.file, c.text}});
    asciiboard::setupgame(rows(9, {{c.sx, c.sy}}));
    knowledge::setpatterns(knowledge::patterndata(knowledge::patterns));
    evaluate::evaluateposition(2);
    movechoice::clearreasons(0, 0);
    knowledge::patternmoves(BLACK, 0);
    EXPECT_EQ(reason(177, c.x, c.y).second >= 0, c.proposed) << c.name;
    // The board's pattern markup shows what the move choice takes.
    uint16_t shown = knowledge::patternsuggestions(knowledge::KINDN, BLACK, 0);
    bool listed = false;
    for (uint16_t n = shown; n != ENDLIST; n = listnext[n]) listed |= listvalue[n] == asciiboard::at(c.x, c.y);
    freelist(shown);
    EXPECT_EQ(listed, c.proposed) << c.name << ", markup";
  }
}

// The obvious answers: the last move at (4,4) black, a white stone left of
// it, white to answer.
const char* const GRID = "xxxx\nxxxx\nxxxx\nxxWB\n";

TEST_F(Reasons, ObviousAnswersPutTheSmallestKeyFirst) {
  playlevel = 2;
  install({{9, std::string(GRID) + "AN\n54W5.\n" + GRID + "AN\n43W7.\n"}});
  asciiboard::setupgame(rows(9, {{4, 4}}, {{3, 4}}));
  evaluate::evaluateposition(2);
  const int first = knowledge::patterns.files[knowledge::OBVIOUSFILE].first;
  uint16_t list = knowledge::matchpatterns(asciiboard::at(4, 4), 1, WHITE);
  ASSERT_NE(list, ENDLIST);
  EXPECT_EQ(listvalue[list], asciiboard::at(5, 4));
  std::vector<int> points;
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) points.push_back(listvalue[n]);
  EXPECT_EQ(std::count(points.begin(), points.end(), asciiboard::at(4, 3)), 1);
  EXPECT_EQ(std::count(points.begin(), points.end(), asciiboard::at(4, 5)), 1);
  for (int i = 1; i < knowledge::answercount; ++i)
    EXPECT_GE(knowledge::answerpoints[i - 1].key, knowledge::answerpoints[i].key);
  EXPECT_EQ(knowledge::answerpoints[knowledge::answercount - 1].key, 8 * first - 5);
  freelist(list);
  // Black to answer finds none of white's moves.
  list = knowledge::matchpatterns(asciiboard::at(4, 4), 1, BLACK);
  EXPECT_EQ(list, ENDLIST);
}

TEST_F(Reasons, ACategoryZeroMoveRemovesThePointFromTheAnswers) {
  playlevel = 2;
  install({{9, std::string(GRID) + "AN\n54W5.\n" + GRID + "AN\n43W7.\n" + GRID + "AN\n54W0.\n"}});
  asciiboard::setupgame(rows(9, {{4, 4}}, {{3, 4}}));
  evaluate::evaluateposition(2);
  uint16_t list = knowledge::matchpatterns(asciiboard::at(4, 4), 1, WHITE);
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) EXPECT_NE(listvalue[n], asciiboard::at(5, 4));
  EXPECT_NE(list, ENDLIST);
  freelist(list);
}

TEST_F(Reasons, TheAnswerArrayKeepsTheFortyLargestKeys) {
  playlevel = 2;
  std::string text;
  const char* cells[] = {"11", "21", "31", "41", "51", "61", "71", "81", "12", "22", "32", "42", "52", "62", "72",
                         "82", "13", "23", "33", "43", "53", "63", "73", "83", "14", "24", "34", "54", "64", "74",
                         "84", "15", "25", "35", "45", "55", "65", "75", "85", "16", "26", "36", "46", "56", "66"};
  for (const char* cell : cells) text += std::string("xxxx\nxxxx\nxxxx\nxxxB\nAN\n") + cell + "W1.\n";
  install({{9, text}});
  asciiboard::setupgame(rows(19, {{9, 9}}));
  evaluate::evaluateposition(2);
  uint16_t list = knowledge::matchpatterns(asciiboard::at(9, 9), 1, WHITE);
  EXPECT_EQ(knowledge::answercount, knowledge::ANSWERS);
  const int last = knowledge::patterns.files[knowledge::OBVIOUSFILE].end - 1;
  EXPECT_EQ(knowledge::answerpoints[0].key, 8 * last - 1);
  freelist(list);
}

TEST_F(Reasons, ClassValuesOfTheOnePointJumpKinds) {
  std::string text;
  for (char kind : std::string("NCSKIERPAa")) text += std::string("xB\nA") + kind + "\n11W1.\n";
  install({{10, text}});
  const int first = knowledge::patterns.files[knowledge::ONEPOINTFILE].first;
  const int want[10] = {0, 2, 4, 5, 6, 7, 2, 4, 6, 2};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(knowledge::patternclassvalue(first + k), want[k]) << k;
  EXPECT_EQ(knowledge::patternclassvalue(-1), 2);
}

TEST_F(Reasons, LinkPatternsFallBackToTheFilesLastPatternAndAnEmptyFileToNone) {
  playlevel = 2;
  install({{9, "xxxx\nxxxx\nxxxx\nxxxB\nAN\n43W1.\n"}});
  asciiboard::setupgame(rows(9, {{4, 4}}));
  int orientation = -1;
  EXPECT_EQ(knowledge::matchlinkpatterns(asciiboard::at(4, 4), 1, NOGROUP, &orientation, 0), -1);
  EXPECT_EQ(knowledge::patternclassvalue(-1), 2);
  // A pattern that cannot match (white stone asked) and the deliberate default.
  install({{10, "xxxx\nxxxx\nxxxx\nxxxW\nAC\n43W1.\nxxxx\nxxxx\nxxxx\nxxxx\nAN\n44B1.\n"}});
  asciiboard::setupgame(rows(9, {{4, 4}}));
  const int last = knowledge::patterns.files[knowledge::ONEPOINTFILE].end - 1;
  orientation = -1;
  const int found = knowledge::matchlinkpatterns(asciiboard::at(4, 4), 1, NOGROUP, &orientation, 0);
  EXPECT_EQ(found, last);
  EXPECT_GE(orientation, 0);  // the default matches anything: it passed in the first orientation
}

// The shipped tesuji file's double ataris are proposed only where the stone
// that gives them keeps two liberties: a cutting stone left with one is
// taken at once, which saves both threatened stones. Black to move; the
// two white stones have two liberties each and the point is a double
// atari in every diagram.
TEST_F(Reasons, ShippedDoubleAtarisNeedACuttingStoneThatCannotBeTakenAtOnce) {
  checktesuji({
      {"cut of a diagonal at the edge, one liberty left",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . X O .",
        ". . . . . . . X O",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       8, 3, false},
      {"first line between two first-line stones",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        "O X . . . . . . .",
        ". . . . . . . . .",
        "O X . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       0, 4, false},
      {"cut of a diagonal in the open, two liberties left",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . X O . . . .",
        ". . . . X O . . .",
        ". . . . . X . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       5, 3, true},
  });
}

// A double atari at the inner corner of two enemy stones fails when our
// stone on that corner is in atari: the opponent takes it, and both of
// its stones gain the captured point as a liberty. Black to move at e5,
// which takes the second-last liberty of e6 and of d5 in both diagrams.
TEST_F(Reasons, ShippedDoubleAtariAtACornerNeedsOurCornerStoneOutOfAtari) {
  checktesuji({
      {"corner stone in atari: d7 takes it",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . X . . . .",
        ". . O X O . . . .",
        ". . X O . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       4, 4, false},
      {"corner stone with two liberties",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . X . . . .",
        ". . . X O . . . .",
        ". . X O . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       4, 4, true},
  });
}

// The shipped tesuji file's extension of a stone in atari is proposed only
// where the reader says the stone can be saved: out of a net the stone
// and its extension are taken all the same, and the proposal was worth
// fifteen points at every leaf of the lookahead. Black to move; the black
// stone in the middle is in atari with two empty points beyond its last
// liberty in every diagram.
TEST_F(Reasons, ShippedExtensionOutOfAtariNeedsAStoneTheReaderCanSave) {
  checktesuji({
      {"into a net: the pair is taken at c5",
       stoneintonet,
       3, 4, false},
      {"into the open: three liberties and room",
       stoneintoopen,
       3, 4, true},
  });
}

// A double atari played next to one of our stones joins it: when that
// stone has too few liberties of its own, the joined chain is left in
// atari and the opponent takes it instead of saving either stone. Black
// to move at the point given, which takes the second-last liberty of two
// white stones in every diagram.
TEST_F(Reasons, ShippedDoubleAtarisNeedTheJoinedChainToKeepTwoLiberties) {
  checktesuji({
      {"inner corner, our stone beside in atari: e4 takes both",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . X X . . .",
        ". . . . O O X . .",
        ". . X O . X O . .",
        ". . . X . O . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       4, 4, false},
      {"inner corner, our stone beside with two liberties",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . X X . . .",
        ". . . . O O X . .",
        ". . X O . X . . .",
        ". . . X . O . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       4, 4, true},
      {"joining our stone in atari to a wall of many liberties",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . O . . . .",
        ". . X O X O X . .",
        ". . X O . O X . .",
        ". . . X X X . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       4, 4, true},
      {"first line under a wall of two liberties: g2 takes four",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . O O O . . .",
        ". . O X X X . . .",
        ". . . O . O . . ."},
       4, 8, false},
      {"first line under a wall of three liberties",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . O O O . . .",
        ". . . X X X . . .",
        ". . . O . O . . ."},
       4, 8, true},
  });
}

// Two double-atari shapes leave the point between the two threatened
// stones with no empty neighbour while those stones can only be one chain
// or share their other liberty: on the first line with the inner corner
// ours or empty, and at an inner corner backed by two of the opponent's
// stones. There the threatened side's move on that point joins its stones
// into a chain of one liberty, and the opponent takes them all (a 19x19
// game against GNU Go level 1: White filled s19 and Black took five stones
// at t16). Black is the threatened side in the first two diagrams and must
// not be offered the point; with the colours exchanged Black gives the
// atari, which the shapes still propose.
TEST_F(Reasons, ShippedDoubleAtariShapesOfferTheThreatenedSideNoSelfAtari) {
  checktesuji({
      {"first line, inner corner ours: h9 leaves the chain one liberty",
       {". . . . . . O . X",
        ". . . . . . O X X",
        ". . . . . . . O .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       7, 0, false},
      {"inner corner backed by two stones: e5 leaves the chain one liberty",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . O O . . . .",
        ". . O X X O . . .",
        ". . O X . O . . .",
        ". . . . O . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       4, 4, false},
      {"first line, colours exchanged: h9 is our atari",
       {". . . . . . X . O",
        ". . . . . . X O O",
        ". . . . . . . X .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       7, 0, true},
      {"inner corner, colours exchanged: e5 is our atari",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . X X . . . .",
        ". . X O O X . . .",
        ". . X O . X . . .",
        ". . . . X . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       4, 4, true},
  });
}

// The shipped shapes that extend a stone touched on three sides, or join
// it to a friend, give nothing where the reader finds the stone captured
// even moving first. Black to move.
TEST_F(Reasons, ShippedShapesExtendOnlyStonesTheReaderCanSave) {
  checktesuji({
      {"extended along the edge into a net",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        "O . . . . . . . .",
        ". . O . . . . . .",
        ". . X O . . . . .",
        ". . O X . . . . .",
        "O O O . . . . . .",
        ". . . . . . . . ."},
       1, 5, false},
      {"extended into the open",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . O . . . . . .",
        ". . X O . . . . .",
        ". . O X . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       1, 5, true},
  }, "shape.pat");
}

// A shipped professional shape (an edge block of five lines) runs a black
// pair out of atari along the edge; it gives nothing where the stone above
// the pair, outside the block, leaves the run in a ladder along the edge
// (status 25), and the run where that point is free. Black to move, the
// upper right corner of a 19x19 board.
TEST_F(Reasons, ShippedProfessionalShapesRunOnlyStonesTheReaderCanSave) {
  const std::vector<std::pair<int, int>> black = {{14, 1}, {15, 1}, {13, 2}, {15, 2}, {14, 3},
                                                  {16, 3}, {13, 4}, {16, 4}};
  std::vector<std::pair<int, int>> white = {{17, 2}, {15, 3}, {17, 3}, {14, 4}, {15, 4}, {16, 5}};
  const std::vector<std::string> free = rows(19, black, white);
  white.push_back({16, 2});
  checktesuji({
      {"the pair laddered along the edge", rows(19, black, white), 17, 4, false},
      {"the pair with a second liberty above", free, 17, 4, true},
  }, "pro.pat");
}

// The shipped obvious answers to a move that puts our stones in atari
// extend or join them only when the reader does not already find them
// captured even moving first: running a stone out of a net or a ladder
// loses the move as well as the stone. Black to answer White's last move.
TEST_F(Reasons, ShippedAnswersSaveOnlyStonesTheReaderCanSave) {
  checkobvious({
      {"one stone into a net: the pair is taken at c5",
       stoneintonet,
       3, 4, false, 5, 4},
      {"one stone into the open: three liberties and room",
       stoneintoopen,
       3, 4, true, 5, 4},
      {"two stones extended into atari again",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . O O O . . . .",
        ". . . X X O . . .",
        ". . O O O . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       2, 4, false, 5, 4},
      {"two stones extended into the open",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . O O . . . .",
        ". . . X X O . . .",
        ". . . O O . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       2, 4, true, 5, 4},
      {"crosscut: the stone in atari runs into a net",
       pairincut,
       2, 4, false, 4, 4},
      {"crosscut: the other cut stone still extends",
       pairincut,
       4, 2, true, 4, 4},
  });
}

// The shipped obvious ataris and hanes beside White's last stone are
// played only where the new stone keeps two liberties and the stones it
// works with are not left in atari: otherwise White takes a stone and is
// out. Black to answer White's last move at e5.
TEST_F(Reasons, ShippedAtarisAndHanesKeepTheirStonesOutOfAtari) {
  const std::vector<std::string> wedgeunderwall = {
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . O . . . .",
      ". . . O . . . . .",
      ". . . X O X . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . ."};
  const std::vector<std::string> hanebesidewall = {
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . O . . . .",
      ". . . . . O . . .",
      ". . . X O . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . ."};
  checkobvious({
      {"wedge: the atari at e6 is taken at f6", wedgeunderwall, 4, 3, false, 4, 4},
      {"wedge: the atari at e4 keeps three liberties", wedgeunderwall, 4, 5, true, 4, 4},
      {"wedge with our d5 in atari: White takes it at c5",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . O . . . . .",
        ". . . X O X . . .",
        ". . . O . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       4, 3, false, 4, 4},
      {"hane at e6 into a self-atari", hanebesidewall, 4, 3, false, 4, 4},
      {"hane at e4 on the open side", hanebesidewall, 4, 5, true, 4, 4},
      {"cut at d5 into a self-atari",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . O . . . . .",
        ". . . . O . . . .",
        ". . . O X . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       3, 4, false, 4, 4},
      {"cut at d5 with two liberties",
       {". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . O . . . .",
        ". . . O X . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       3, 4, true, 4, 4},
  });
}

// The defender's move of a kill-and-save shape (the shipped pyramid four on
// the edge, whose vital point is the middle of the three first-line points)
// is worth the army's kill value and the move's own value while the army
// still needs the eye; an army that lives without it (two more eyes at the
// corners) gets nothing for filling its own eye space.
TEST_F(Reasons, AVitalPointOfOwnEyeSpaceIsWorthSomethingOnlyWhileTheArmyNeedsIt) {
  static const knowledge::patterndata shipped = shippeddata();
  struct Diagram {
    const char* name;
    std::vector<std::string> board;
    bool settled;
  };
  const std::vector<Diagram> diagrams = {
      {"two more eyes at the corners",
       {". X X . . . X X .",
        "X X X X . X X X X",
        ". . . X X X . . .",
        ". . . . . . . . .",
        ". . . O O O . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       true},
      {"the pyramid is the only eye space",
       {"X X X . . . X X X",
        "X X X X . X X X X",
        "O O O X X X O O O",
        ". . O O O O O . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."},
       false},
  };
  for (const Diagram& d : diagrams) {
    collectshipped(shipped, d.board);
    const int g = pointgroup[asciiboard::at(4, 2)];
    ASSERT_EQ((groupstatus[g] & 31) <= 7, d.settled) << d.name << ": status " << (groupstatus[g] & 31);
    const auto [value, total] = reason(movechoice::PATTERNCLASS3ARMY, 4, 0);
    ASSERT_NE(total, -1) << d.name;
    EXPECT_EQ(value, d.settled ? 0 : movechoice::killvalue[g] + 750) << d.name;
  }
}

}  // namespace
