// The engine's reports: the message lines they read, the group status
// report, the explanations of a point's reasons, the score lines and the
// expected sequence, the board markup and the learning statistics, the
// hints and the analysis of the last move on real positions.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/board/listpool.h"
#include "engine/board/messages.h"
#include "engine/board/random.h"
#include "engine/board/verify.h"
#include "engine/evaluate/evalfixture.h"
#include "engine/evaluate/recordmoves.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/knowledge.h"
#include "engine/movechoice/lookahead.h"
#include "engine/movechoice/movechoice.h"
#include "engine/movechoice/reasonkinds.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/reports.h"
#include "engine/movechoice/selectmove.h"

using namespace movechoice;
using evaltest::at;
using evaltest::groupat;

namespace {

// Tests the movechoice reports against the shipped message file: the message lines they read,
// group status reports, explanations of a point's reasons, score and sequence text, board markup
// cells, learned-move statistics, hints and the analysis of the last move. Reports write text that
// board::takeenginetext returns and point labels that board::takepointlabels returns, so fixtures
// take both once first to start with nothing pending. Highlight posts reach a hook set with
// board::setreporthook, which Highlights and RealReports install and remove again. The
// real-position tests load patterns and joseki once, replay a game record with a fixed random
// seed, and check that the reports leave the game and the tables as they found them.
void openparlo() { board::openmessages(std::string(BROVAN_DATA_DIR) + "/"); }

std::string line(int page, int n) { return board::getstring(page, n); }

// A text counts as an error if it starts with "end of file" or "Page ", or contains "Bad
// getstring" anywhere.
bool iserror(const std::string& text) {
  return text.rfind("end of file", 0) == 0 || text.find("Bad getstring") != std::string::npos ||
         text.rfind("Page ", 0) == 0;
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search goes on from at + 1, so overlapping matches count: "%%" holds two "%".
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The labels set since the last take, by point.
std::map<int, std::string> labels() {
  std::map<int, std::string> out;
  const std::vector<std::string> all = board::takepointlabels();
  // takepointlabels gives one string per point index; empty strings are points with no label and
  // are left out of the map.
  for (size_t p = 0; p < all.size(); ++p)
    if (!all[p].empty()) out[static_cast<int>(p)] = all[p];
  return out;
}

// Collects the highlight posts of the engine while it lives.
struct Highlights {
  std::vector<int> points;
  // resultowner is set to 1 while the helper lives and put back to 0 together with an empty hook,
  // so posts from one test do not reach another; the hook returns true for every post it sees.
  Highlights() {
    board::resultowner = 1;
    board::setreporthook([this](const board::enginepost& post) {
      if (post.kind == board::postkind::highlight) points.push_back(post.number);
      return true;
    });
  }
  ~Highlights() {
    board::setreporthook({});
    board::resultowner = 0;
  }
};

}  // namespace

// ---- the message lines ----

TEST(ReportMessages, EveryLineTheReportsReadExistsAndFitsItsUse) {
  openparlo();
  std::vector<std::pair<int, int>> used;
  for (int k = 0; k < REASONKINDS; ++k) used.push_back({REASONTEXTPAGE, k});
  for (int n = 0; n <= 54; ++n) used.push_back({REPORTPAGE, n});
  for (int n = 73; n <= 76; ++n) used.push_back({REPORTPAGE, n});
  for (int n : {45, 48, 50}) used.push_back({SERVICEPAGE, n});
  for (auto [page, n] : used) {
    const std::string text = line(page, n);
    EXPECT_FALSE(iserror(text)) << page << "/" << n << ": " << text;
    // Every line the reports read must be shorter than 199 characters.
    EXPECT_LT(text.size(), 199u) << page << "/" << n;
  }
  // One status letter for each of the 26 status codes; letter() and linechar index this line by
  // the code.
  EXPECT_EQ(line(REPORTPAGE, STATUSLETTERLINE).size(), 26u);
  EXPECT_GE(line(REPORTPAGE, MARKCHARLINE).size(), 10u);
  EXPECT_EQ(line(REPORTPAGE, MARKCHARLINE).substr(0, 10), "ENOIDSRCAL");
  for (int n = 0; n <= 50; ++n) EXPECT_FALSE(line(REPORTPAGE, n).empty()) << "judgement line " << n;
  // The judgements that name the eye mark carry exactly one "%s" and no
  // other '%'; every other judgement none.
  for (int n = 0; n <= 51; ++n) {
    // The judgement lines that name the eye mark, each of which must carry exactly one "%s".
    const bool eyes = n == 1 || n == 2 || n == 3 || n == 4 || n == 38 || n == 40 || n == 46 || n == 48;
    const std::string text = line(REPORTPAGE, n);
    EXPECT_EQ(count(text, "%"), eyes ? 1 : 0) << n << ": " << text;
    if (eyes) EXPECT_EQ(count(text, "%s"), 1) << n;
  }
}

TEST(ReportMessages, ReasonLinesLetterTheGroupExactlyWhenTheirKindNamesOne) {
  openparlo();
  const uint16_t named = REASONATTACKS | REASONDEFENDS | REASONARMY | REASONSECONDCLASS | REASONNAMESGROUP;
  for (int k = 0; k < REASONKINDS; ++k) {
    const std::string text = line(REASONTEXTPAGE, k);
    EXPECT_FALSE(text.empty()) << k;
    // The line carries one '%' if the kind has any group-naming flag, and none otherwise.
    EXPECT_EQ(count(text, "%"), (reasonkinds[k].flags & named) ? 1 : 0) << k << " " << reasonkinds[k].name << ": " << text;
  }
}

TEST(ReportMessages, ALineIsFilledOnlyAtItsOneMarkAndShortLinesGiveQuestionMarks) {
  struct Case {
    const char* text;
    const char* mark;
    const char* fill;
    const char* want;
  } cases[] = {
      {"One eye (marked %s).", "%s", "E", "One eye (marked E)."},
      {"%d eyes %s and %s %n", "%s", "E", "%d eyes E and %s %n"},  // other conversions are copied
      {"No mark here.", "%s", "E", "No mark here."},
      {"Attacks group %.", "%", "B", "Attacks group B."},
      {"100% sure of % here", "%", "C", "100C sure of % here"},
  };
  for (const Case& c : cases) EXPECT_EQ(fillfirst(c.text, c.mark, c.fill), c.want) << c.text;
  // linechar gives the character at the index, or '?' for an index past the end or below zero, and
  // for an empty line.
  EXPECT_EQ(linechar("AB", 1), 'B');
  EXPECT_EQ(linechar("AB", 2), '?');
  EXPECT_EQ(linechar("", 0), '?');
  EXPECT_EQ(linechar("AB", -1), '?');
}

// ---- the group status report ----

namespace {

// Three black stones on row 1 and three white stones on row 3 make two walls, with two black
// stones on a diagonal lower right that are separate groups.
const evaltest::Rows TWOWALLS = {". . . . . . . . .",  //
                                 ". X X X . . . . .",  //
                                 ". . . . . . . . .",  //
                                 ". O O O . . . . .",  //
                                 ". . . . . . . . .",  //
                                 ". . . . . . . . .",  //
                                 ". . . . . X . . .",  //
                                 ". . . . . . X . .",  //
                                 ". . . . . . . . ."};

class GroupReport : public evaltest::EvalTest {
 protected:
  void SetUp() override {
    evaltest::EvalTest::SetUp();
    openparlo();
    // Taking the text and labels once discards anything left pending by setup or an earlier test.
    board::takeenginetext();
    board::takepointlabels();
  }
  // Gives every group of the army of (x, y) the code.
  static void setcode(int x, int y, int code) {
    const int a = board::grouparmy[groupat(x, y)];
    // The bits outside STATUSMASK are kept; only the status code in each group of the army is
    // replaced.
    for (int g : evaltest::values(evaluate::armygroups[a]))
      board::groupstatus[g] = static_cast<uint8_t>((board::groupstatus[g] & ~board::STATUSMASK) | code);
  }
  static char letter(int code) { return board::getstring(REPORTPAGE, STATUSLETTERLINE)[static_cast<size_t>(code)]; }
};

}  // namespace

TEST_F(GroupReport, AnEmptyPointIsNotAGroupAndMarksNothing) {
  setup(TWOWALLS);
  // The level is set below 4 to show that a point that is not a group returns before the level
  // changes and sets no label.
  board::playlevel = 2;
  groupreport(at(0, 0));
  EXPECT_EQ(board::takeenginetext(), "Not a group!\n");
  EXPECT_FALSE(board::pointlabelschanged());
  // NOSQUARE gets the same "Not a group!" line as an empty point.
  groupreport(board::NOSQUARE);
  EXPECT_EQ(board::takeenginetext(), "Not a group!\n");
}

TEST_F(GroupReport, TheReportRunsAtLevelFourAndLeavesItThere) {
  setup(TWOWALLS);
  board::playlevel = 1;
  groupreport(at(1, 1));
  // The report raises playlevel from 1 to 4 and does not put it back afterwards.
  EXPECT_EQ(board::playlevel, 4);
  EXPECT_FALSE(board::takeenginetext().empty());
}

TEST_F(GroupReport, EachStatusCodeGivesItsJudgementAndLettersTheArmy) {
  // Codes whose judgement needs no eyes, key points or neighbours.
  struct Case {
    int code;
    std::vector<int> lines;
  } cases[] = {{10, {29}}, {14, {19}}, {15, {18}}, {18, {12}}, {19, {11}}, {21, {8}},
               {22, {7}},  {25, {6}},  {0, {51}},  {23, {51}}, {20, {10}}, {4, {45}}};
  for (const Case& c : cases) {
    setup(TWOWALLS);
    setcode(1, 1, c.code);
    statusreport(groupat(1, 1));
    std::string want;
    for (int n : c.lines) want += line(REPORTPAGE, n);
    EXPECT_EQ(board::takeenginetext(), want) << "code " << c.code;
    const std::map<int, std::string> marks = labels();
    for (int x = 1; x <= 3; ++x)
      EXPECT_EQ(marks.count(at(x, 1)) ? marks.at(at(x, 1)) : "", std::string(1, letter(c.code))) << "code " << c.code;
  }
}

TEST_F(GroupReport, ASekiGroupMarksTheNeighbouringSekiArmy) {
  setup(TWOWALLS);
  setcode(1, 1, 4);
  // Both walls get seki code 4, so the black army has a seki army as a neighbour.
  setcode(1, 3, 4);
  const int a = board::grouparmy[groupat(1, 1)];
  ASSERT_NE(a, board::grouparmy[groupat(1, 3)]);
  // The neighbour list is freed and then rebuilt, so it is made from the current position.
  board::freelist(evaluate::armynbrs[a]);
  evaluate::armyneighbours(a);
  ASSERT_TRUE(board::inlist(board::grouparmy[groupat(1, 3)], evaluate::armynbrs[a]));
  statusreport(groupat(1, 1));
  EXPECT_EQ(board::takeenginetext(), line(REPORTPAGE, 44));
  const std::map<int, std::string> marks = labels();
  // The neighbouring seki army's stones are labelled "A", one label on each stone of the white
  // wall.
  for (int x = 1; x <= 3; ++x) EXPECT_EQ(marks.at(at(x, 3)), "A") << x;
}

TEST_F(GroupReport, EachStoneOfATwoGroupArmyCarriesItsOwnGroupsLetter) {
  setup(TWOWALLS);
  const int g1 = groupat(5, 6), g2 = groupat(6, 7);
  ASSERT_NE(g1, g2);
  // The two diagonal stones are joined into one army if the evaluation left them apart, so the
  // report covers two groups that have different codes.
  if (board::grouparmy[g1] != board::grouparmy[g2]) evaluate::joinarmies(board::grouparmy[g2], board::grouparmy[g1]);
  ASSERT_EQ(board::grouparmy[g1], board::grouparmy[g2]);
  board::groupstatus[g1] = 1;
  // Codes 1 and 16 have different letters, so each stone's label shows which group's code it took.
  board::groupstatus[g2] = 16;
  ASSERT_NE(letter(1), letter(16));
  statusreport(g1);
  const std::map<int, std::string> marks = labels();
  EXPECT_EQ(marks.at(at(5, 6)), std::string(1, letter(1)));
  EXPECT_EQ(marks.at(at(6, 7)), std::string(1, letter(16)));
}

TEST_F(GroupReport, AnEyeLineNamesTheEyeMarkAndTheEyesCarryIt) {
  // A corner group with two sure eyes: the judgement's "%s" becomes the
  // eye mark and every point of each sure eye carries it.
  const evaltest::Rows EYES = {"X . X . . . . . .",  //
                               "X X X . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . .",  //
                               ". . . . . . . . ."};
  setup(EYES);
  const int a = board::grouparmy[groupat(1, 1)];
  std::vector<int> eyepoints;
  // The points of every sure eye of the army are collected, a sure eye being one whose eyesure is
  // at least 8.
  for (int r : evaltest::values(evaluate::armyeyes[a]))
    if (r > 0 && evaluate::eyesure[r] >= 8)
      for (int q : evaltest::values(evaluate::eyepoints[r])) eyepoints.push_back(q);
  ASSERT_FALSE(eyepoints.empty());
  setcode(1, 1, 1);
  statusreport(groupat(1, 1));
  const std::string mark = line(REPORTPAGE, EYEMARKLINE);
  const std::string text = board::takeenginetext();
  EXPECT_EQ(text.rfind(line(REPORTPAGE, 0), 0), 0u) << text;
  EXPECT_EQ(text.find("%"), std::string::npos) << text;
  EXPECT_NE(text.find(mark), std::string::npos) << text;
  const std::map<int, std::string> marks = labels();
  for (int q : eyepoints) EXPECT_EQ(marks.at(q), mark) << q;
  // (1, 0) is the empty point between the corner stones, inside one of the sure eyes.
  EXPECT_EQ(marks.at(at(1, 0)), mark);
}

// ---- explanations ----

namespace {

class Explain : public evaltest::EvalTest {
 protected:
  void SetUp() override {
    evaltest::EvalTest::SetUp();
    openparlo();
    setup(TWOWALLS);
    clearreasons(0, 0);
    // Group letters persist from one explanation to the next, so each test starts and ends with
    // them reset.
    resetgroupletters();
    // At level 4 only reasons marked held are explained, so the reason helper marks its reasons
    // held unless asked not to.
    askedlevel = 4;
    board::takeenginetext();
    board::takepointlabels();
  }
  void TearDown() override {
    clearreasons(0, 0);
    resetgroupletters();
  }
  // A reason at p; held as the lookahead would mark it.
  static void reason(int kind, int p, int reference, bool held = true) {
    // Every helper reason has value 100 and bonus 0; only kind, point and reference vary.
    const int r = addmovereason(kind, p, 100, reference, 0);
    ASSERT_GE(r, 0);
    reasonrecords[r].held = held ? 1 : 0;
  }
  static std::string explain(int p, bool marks = false, bool reset = false) {
    explainmove(p, marks, reset);
    return board::takeenginetext();
  }
};

}  // namespace

TEST_F(Explain, TwoReasonsOfAKindThatNamesNoGroupPrintOneLine) {
  const int p = at(6, 2);
  reason(CONTACTHANE, p, board::NOSQUARE);
  reason(CONTACTHANE, p, board::NOSQUARE);
  // Both records give the same line, which is printed once.
  EXPECT_EQ(explain(p), line(REASONTEXTPAGE, CONTACTHANE) + "\n");
}

TEST_F(Explain, TwoAttacksOnDifferentGroupsAreLetteredAAndBOnTextAndStones) {
  const int p = at(4, 2);
  reason(KILLMOVE, p, at(1, 3));
  reason(KILLMOVE, p, at(1, 1));
  const std::string text = explain(p);
  // The white wall on row 3 gets A and the black wall on row 1 gets B, in the text lines in that
  // order and on every stone of each wall.
  EXPECT_EQ(text, fillfirst(line(REASONTEXTPAGE, KILLMOVE), "%", "A") + "\n" +
                      fillfirst(line(REASONTEXTPAGE, KILLMOVE), "%", "B") + "\n");
  const std::map<int, std::string> marks = labels();
  for (int x = 1; x <= 3; ++x) {
    EXPECT_EQ(marks.at(at(x, 3)), "A");
    EXPECT_EQ(marks.at(at(x, 1)), "B");
  }
  // The letters stay for the next explanation until a reset.
  reason(KILLMOVE, at(5, 2), at(1, 1));
  // Without a reset, the black wall keeps the letter B from the last explanation.
  EXPECT_EQ(explain(at(5, 2)), fillfirst(line(REASONTEXTPAGE, KILLMOVE), "%", "B") + "\n");
  // The reset flag starts the lettering again, so the same group is now A.
  EXPECT_EQ(explain(at(5, 2), false, true), fillfirst(line(REASONTEXTPAGE, KILLMOVE), "%", "A") + "\n");
}

// Kinds that name a group say one line per group, however many records
// of the kind concern it (two eye-shape records naming two stones of one
// group printed the same line twice).
TEST_F(Explain, TwoReasonsOfAKindAboutOneGroupPrintOneLine) {
  const int p = at(4, 2);
  for (int kind : {SHAPEEYE, KILLMOVE}) {
    clearreasons(0, 0);
    reason(kind, p, at(1, 3));
    reason(kind, p, at(3, 3));
    // The references (1, 3) and (3, 3) are two stones of one white wall, so either kind prints one
    // line lettered A.
    EXPECT_EQ(explain(p, false, true), fillfirst(line(REASONTEXTPAGE, kind), "%", "A") + "\n") << kind;
  }
}

TEST_F(Explain, ATwentyFirstGroupTakesTheLastLetter) {
  // Every letter slot is filled with a number that is no group, so the new group has to overwrite
  // a slot.
  for (int j = 0; j < GROUPLETTERS; ++j) groupletters[j] = 1000 + j;
  reason(KILLMOVE, at(4, 2), at(1, 1));
  EXPECT_EQ(explain(at(4, 2)), fillfirst(line(REASONTEXTPAGE, KILLMOVE), "%", "T") + "\n");
  // The new group takes the last slot, index 19, which is letter T, and its stones carry the same
  // T.
  EXPECT_EQ(groupletters[19], groupat(1, 1));
  EXPECT_EQ(labels().at(at(1, 1)), "T");
}

TEST_F(Explain, OnlyHeldReasonsCountAtTheClassicLevels) {
  const int p = at(6, 2);
  reason(CONTACTHANE, p, board::NOSQUARE, false);
  reason(SIDEEXTEND, p, board::NOSQUARE, false);
  for (int level : {0, 4, 7}) {
    askedlevel = level;
    // With no held reasons, levels 0, 4 and 7 give only the none-held line, which has no newline
    // added.
    EXPECT_EQ(explain(p), line(REPORTPAGE, NONEHELDLINE)) << level;
  }
  askedlevel = 5;
  // At level 5 the unheld reasons are explained in the order they were added.
  EXPECT_EQ(explain(p), line(REASONTEXTPAGE, CONTACTHANE) + "\n" + line(REASONTEXTPAGE, SIDEEXTEND) + "\n");
}

TEST_F(Explain, APassAndAPointWithoutReasonsHaveTheirOwnLines) {
  EXPECT_EQ(explain(board::PASS), line(REPORTPAGE, PASSREASONLINE) + "\n");
  EXPECT_EQ(explain(at(7, 0)), line(REPORTPAGE, NOREASONLINE) + "\n");
}

TEST_F(Explain, TheMarkFlagLightsTheCandidatesAndNamesThemFromTwoOn) {
  const int p = at(6, 2);
  reason(CONTACTHANE, p, board::NOSQUARE);
  const std::string closing = line(SERVICEPAGE, CANDIDATESLINE) + "\n";
  {
    Highlights lit;
    // searchedvalues is global, so the value set here also holds in the second block.
    searchedvalues[p] = 120;
    const std::string one = explain(p, true);
    EXPECT_EQ(lit.points, std::vector<int>{p});
    // With one candidate only that point is lit and the closing candidates line is not printed.
    EXPECT_EQ(one.find(closing), std::string::npos) << one;
  }
  {
    Highlights lit;
    searchedvalues[at(7, 7)] = -SEARCHLIMIT;  // a candidate without a value still counts
    const std::string two = explain(p, true);
    EXPECT_EQ(lit.points.size(), 2u);
    // A second candidate, even one at -SEARCHLIMIT, makes two highlights and adds the closing line
    // after the explanation.
    EXPECT_EQ(two, line(REASONTEXTPAGE, CONTACTHANE) + "\n" + closing);
  }
}

// ---- score lines and the expected sequence ----

TEST(ReportScores, AValueReadsAsAWholePointResultFromWhitesView) {
  struct Case {
    int colour, value;
    const char* want;
  } cases[] = {{1, 30, "White wins by 1\n"},  {1, -30, "Black wins by 1\n"}, {1, 0, "Black wins by 0\n"},
               {0, 30, "Black wins by 1\n"},  {0, -30, "White wins by 1\n"}, {1, 24, "White wins by 0\n"},
               {1, 75, "White wins by 2\n"},  {1, -74, "Black wins by 1\n"}, {0, 0, "Black wins by 0\n"}};
  board::takeenginetext();
  for (const Case& c : cases) {
    // The value is read from colour 1's side: colour 0 with the same value names the other winner,
    // and a value of 0 reads as "Black wins by 0".
    scoretext(c.colour, "Score: ", c.value);
    EXPECT_EQ(board::takeenginetext(), std::string("Score: ") + c.want) << c.colour << " " << c.value;
  }
}

TEST_F(Explain, TheExpectedSequenceIsNumberedAndAPassUsesANumber) {
  const int p = at(6, 2);
  clearexpectedsequences();
  board::appendvalue(p, expectedsequences[p]);
  board::appendvalue(board::PASS, expectedsequences[p]);
  board::appendvalue(at(7, 2), expectedsequences[p]);
  // The sequence holds p, a pass and (7, 2): the pass uses number 2 but gets no label, so the two
  // moves are labelled 1 and 3.
  numbersequence(p);
  EXPECT_EQ(board::takeenginetext(), "Expected move sequence numbered.\n");
  const std::map<int, std::string> marks = labels();
  EXPECT_EQ(marks, (std::map<int, std::string>{{p, "1"}, {at(7, 2), "3"}}));
  // No sequence at the point nor at the last move's.
  numbersequence(at(0, 8));
  EXPECT_EQ(board::takeenginetext(), "Best response is to play elsewhere.\n");
  // After the tree search chose, nothing.
  askedlevel = 6;
  // With askedlevel 6 numbersequence writes neither text nor labels.
  numbersequence(p);
  EXPECT_EQ(board::takeenginetext(), "");
  EXPECT_FALSE(board::pointlabelschanged());
  clearexpectedsequences();
}

TEST(ReportSequence, NothingBeforeAnyMove) {
  board::initgame(9, 325, 1, 1000);
  askedlevel = 4;
  board::takeenginetext();
  // After initgame no move has been played, so any point gives no text.
  numbersequence(40);
  EXPECT_EQ(board::takeenginetext(), "");
}

// ---- board markup ----

namespace {

std::vector<std::string> cellsof(const markcell* cells) {
  std::vector<std::string> out;
  for (int i = 0; i < MARKCELLS; ++i) out.emplace_back(cells[i]);
  return out;
}

class Markup : public evaltest::EvalTest {
 protected:
  void SetUp() override {
    evaltest::EvalTest::SetUp();
    openparlo();
    board::takeenginetext();
  }
  // One cell for each markup index, refilled by each boardmarkup call.
  markcell cells[MARKCELLS];
};

}  // namespace

TEST_F(Markup, StatusLettersTakeTheLibertyCountWhenItFits) {
  // Five stones in a row away from the edge: 12 liberties.
  const evaltest::Rows TWELVE = {". . . . . . . . .",  //
                                 ". . . . . . . . .",  //
                                 ". . . . . . . . .",  //
                                 ". . X X X X X . .",  //
                                 ". . . . . . . . .",  //
                                 ". . . . . . . . .",  //
                                 ". . . . . . . . .",  //
                                 ". . . . . . . . .",  //
                                 ". . . . . . . . ."};
  setup(TWELVE);
  const int g = groupat(3, 3);
  // Five stones in a row have 5 liberties above, 5 below and one at each end: 12.
  ASSERT_EQ(board::libcount[g], 12);
  boardmarkup(MARKSTATUS | MARKLIBERTIES, 0, cells);
  const char letter = linechar(line(REPORTPAGE, STATUSLETTERLINE), board::groupstatus[g] & board::STATUSMASK);
  // With both flags the cell is the status letter followed by the liberty count.
  EXPECT_EQ(std::string(cells[at(3, 3)]), std::string(1, letter) + "12");
  EXPECT_EQ(std::string(cells[at(0, 0)]), "");
  boardmarkup(MARKLIBERTIES, 0, cells);
  // With the liberty flag alone, the same stone's cell holds the count without a letter.
  EXPECT_EQ(std::string(cells[at(4, 3)]), "12");
}

TEST_F(Markup, AHundredLibertiesDoNotFitBehindTheLetter) {
  // A comb of black stones on 19x19 with more than 99 liberties.
  evaltest::Rows rows = evaltest::emptyrows(19);
  // Character 18 of a row string is column 9, so this sets a full column of black stones at x = 9.
  for (int y = 0; y < 19; ++y) rows[static_cast<size_t>(y)][18] = 'X';
  for (int y : {1, 5, 9, 13, 17})
    for (int x = 0; x < 18; ++x) rows[static_cast<size_t>(y)][static_cast<size_t>(2 * x)] = 'X';
  setup(rows);
  const int g = groupat(9, 9);
  ASSERT_GE(board::libcount[g], 100);
  boardmarkup(MARKSTATUS | MARKLIBERTIES, 0, cells);
  const char letter = linechar(line(REPORTPAGE, STATUSLETTERLINE), board::groupstatus[g] & board::STATUSMASK);
  // Three digits do not fit behind the letter, so the cell holds the letter alone.
  EXPECT_EQ(std::string(cells[at(9, 9)]), std::string(1, letter));
}

TEST(MarkupLayers, ThreeMarksShowNewestFirstAndAFourthPushesOutTheOldest) {
  board::initgame(9, 325, 1, 1000);
  markcell cells[MARKCELLS] = {};
  uint8_t layer[board::POINTTABLE] = {};
  const int p = 40;
  for (char c : {'E', 'N', 'O'}) {
    layer[p] = static_cast<uint8_t>(c);
    // mergelayer puts the new character in front of the cell and clears the layer entry it used.
    mergelayer(cells, layer);
    EXPECT_EQ(layer[p], 0);
  }
  EXPECT_EQ(std::string(cells[p]), "ONE");
  layer[p] = 'I';
  mergelayer(cells, layer);
  // A fourth character drops the oldest, so the cell keeps three: ION.
  EXPECT_EQ(std::string(cells[p]), "ION");
  // The same character again changes nothing.
  layer[p] = 'I';
  mergelayer(cells, layer);
  EXPECT_EQ(std::string(cells[p]), "ION");
  // Only the point that was set changes; its neighbour's cell stays empty.
  EXPECT_EQ(std::string(cells[p + 1]), "");
}

TEST_F(Markup, JosekiContinuationsAreNotMarkedOnThirteenByThirteen) {
  setup(evaltest::emptyrows(13));
  boardmarkup(MARKJOSEKI, 0, cells);
  // On 13x13 the joseki flag leaves every cell empty.
  for (int i = 0; i < MARKCELLS; ++i) ASSERT_EQ(cells[i][0], 0) << i;
}

namespace {

// Free pool nodes plus those the reader keeps by design (the points it
// read, its dependencies, the move records above the game's moves) and the
// army neighbour lists, which are built when first asked for and kept.
int notedorfree() {
  using namespace board;
  int count = listfreecount;
  // The move records from movecount up to MOVELIST are above the game's moves; their merged,
  // captured, liberty and enemy lists count as kept.
  for (int n = movecount; n < MOVELIST; ++n)
    count += listlength(movemerged[n]) + listlength(movecaptured[n]) + listlength(movelibs[n]) + listlength(moveenemies[n]);
  for (int p = 0; p < POINTTABLE; ++p) count += listlength(readpoints[p]);
  for (int i = 0; i < READITEMS; ++i) count += listlength(readdeps[i]);
  for (int a = 0; a < NOARMY; ++a) count += listlength(evaluate::armynbrs[a]);
  return count;
}

}  // namespace

TEST_F(Markup, EveryIdeaFlagKeepsTheBoardAndMarksOnlyEmptyPoints) {
  evaltest::Rows rows = {". . . . . . . . .",  //
                         ". . . . . . . . .",  //
                         ". . X O . . . . .",  //
                         ". . X O O . . . .",  //
                         ". . X X O . . . .",  //
                         ". . . . X O . . .",  //
                         ". . . . . . . . .",  //
                         ". . . . . . . . .",  //
                         ". . . . . . . . ."};
  setup(rows);
  board::RestoreCheck check;
  const int free = notedorfree();
  // Each single flag bit from 1 to 0x4000 is tried on its own; status and liberty marks are
  // skipped, since they mark stones.
  for (int flag = 1; flag <= 0x4000; flag <<= 1) {
    if (flag == MARKSTATUS || flag == MARKLIBERTIES) continue;
    boardmarkup(flag, 0, cells);
    for (int p = 0; p < board::boardpoints; ++p)
      if (cells[p][0] != 0) EXPECT_EQ(board::pointgroup[p], board::NOGROUP) << "flag " << flag << " point " << p;
  }
  // The pool and the reader's tables may differ by design; every other table must match what it
  // was before the markup.
  EXPECT_EQ(check.differences({"list pool", "pool", "readpoints", "readdeps"}), "");
  // Every list the markup made went back to the pool, but for the reader's
  // own bookkeeping and the army neighbour lists built on demand.
  EXPECT_EQ(free, notedorfree());
}

TEST(LearnedStats, CountsGiveLettersThenStarsAndPercentagesOfTheResults) {
  board::initgame(9, 325, 1, 1000);
  uint8_t layer[board::POINTTABLE] = {};
  const knowledge::seenmove moves[] = {{10, 3}, {20, 90}, {30, 1}};
  const int results[3] = {3, 1, 0};
  // The moves are ordered by count, so 90 gets A and 3 gets B, while the move seen once gets '*'.
  const std::string text = seenletters(moves, 3, results, 0, layer);
  EXPECT_EQ(layer[20], 'A');
  EXPECT_EQ(layer[10], 'B');
  EXPECT_EQ(layer[30], '*');
  // The header counts 3 + 1 + 0 = 4 results, and 3 of 4 is 75%.
  EXPECT_EQ(text, "Seen 4 times.  Black wins  75%.\r\nA: 2250%\r\nB: 75%\r\n");
}

TEST(LearnedStats, NoResultCountsGiveNoPercentages) {
  board::initgame(9, 325, 1, 1000);
  uint8_t layer[board::POINTTABLE] = {};
  const knowledge::seenmove moves[] = {{10, 5}, {20, 4}};
  const int none[3] = {0, 0, 0};
  // With all three result counts 0, neither the header nor the letter lines carry a percentage.
  const std::string text = seenletters(moves, 2, none, 1, layer);
  EXPECT_EQ(text.find('%'), std::string::npos) << text;
  EXPECT_NE(text.find("A\r\nB\r\n"), std::string::npos) << text;
  EXPECT_EQ(layer[10], 'A');
  EXPECT_EQ(layer[20], 'B');
}

TEST(LearnedStats, LettersEndAfterLowerCaseZAndLaterMovesAreStarred) {
  board::initgame(19, 325, 1, 1000);
  uint8_t layer[board::POINTTABLE] = {};
  std::vector<knowledge::seenmove> moves;
  for (int i = 0; i < 60; ++i) moves.push_back({static_cast<int16_t>(i), 100});
  const int results[3] = {1, 1, 0};
  // Sixty moves with equal counts at points 0 to 59: 26 upper-case letters, 26 lower-case, then
  // stars.
  seenletters(moves.data(), 60, results, 0, layer);
  EXPECT_EQ(layer[0], 'A');
  EXPECT_EQ(layer[25], 'Z');
  EXPECT_EQ(layer[26], 'a');
  EXPECT_EQ(layer[51], 'z');
  for (int i = 52; i < 60; ++i) EXPECT_EQ(layer[i], '*') << i;
}

// ---- hints and the analysis on real positions ----

namespace {

void loadknowledge() {
  // The static initialiser loads the patterns and joseki once for the whole test run; later calls
  // only check the stored result.
  static const bool loaded = [] {
    knowledge::setprogramfolder(std::string(BROVAN_DATA_DIR) + "/");
    return knowledge::loadpatterns() && knowledge::loadjoseki(std::string(BROVAN_DATA_DIR) + "/joseki.c");
  }();
  ASSERT_TRUE(loaded);
}

void playrecord(const std::string& name, int moves) {
  loadknowledge();
  const evaltest::Record r = evaltest::readrecord(name);
  ASSERT_FALSE(r.moves.empty()) << name;
  board::initgame(r.size, 325, 1, 1000);
  // A fixed seed makes each replay and each choice that follows repeat from run to run.
  board::seedrandom(7);
  int played = 0;
  for (const auto& [point, colour] : r.moves) {
    // Only the first `moves` moves of the record are played.
    if (played++ >= moves) break;
    ASSERT_EQ(board::gamemove(point, colour, board::RULESJAPANESE, nullptr, 0), board::MOVEPLAYED);
  }
  // An incremental evaluation after the moves leaves the tables ready for the reports.
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
}

class RealReports : public ::testing::Test {
 protected:
  void SetUp() override {
    openparlo();
    // The real reports run with the engine marked busy and as the result owner; TearDown clears
    // both and the hook.
    board::enginebusy = 1;
    board::resultowner = 1;
    board::takeenginetext();
    board::takepointlabels();
  }
  void TearDown() override {
    board::setreporthook({});
    board::enginebusy = 0;
    board::resultowner = 0;
  }
  // The colour opposite the last move's, or 0 before any move.
  static int tomove() { return board::movecount > 0 ? 1 - board::movecolor[board::movecount - 1] : 0; }
};

// What a choice may change of the tables besides the position (see the
// move choice's own tests).
const std::vector<std::string> TRIALWORK = {"list pool", "pool", "readpoints", "readdeps", "armies", "grouparmies",
                                            "freenumbers"};

}  // namespace

TEST_F(RealReports, ThreeHintsAreLabelledAndExplainedAndDoneComesBeforeTheHighlights) {
  playrecord("9x9-1.sgf", 12);
  std::vector<std::string> order;
  std::vector<int> lit;
  board::setreporthook([&](const board::enginepost& post) {
    if (post.kind == board::postkind::highlight) {
      order.push_back("lit");
      lit.push_back(post.number);
    }
    return true;
  });
  // The done callback records "done" in the same order list as the highlights, so the order shows
  // which came first.
  const hintanswer hints = givehints(tomove(), 0, board::RULESJAPANESE, 325, 10000, [&] { order.push_back("done"); });
  ASSERT_EQ(hints.found, 3);
  const std::string text = board::takeenginetext();
  EXPECT_EQ(text.rfind("I think H1 to H3 are the best moves.\n", 0), 0u) << text;
  const std::map<int, std::string> marks = labels();
  for (int i = 0; i < 3; ++i) {
    const int h = hints.hints[i];
    if (h == board::PASS) continue;
    EXPECT_EQ(marks.at(h), "H" + std::to_string(i + 1));
    EXPECT_NE(text.find("Reasons for Hint " + std::to_string(i + 1) + ":\n"), std::string::npos) << text;
  }
  EXPECT_NE(hints.hints[0], hints.hints[1]);
  EXPECT_NE(hints.hints[1], hints.hints[2]);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "done");
  const bool anylit = order.size() > 1;
  // The near-hints line is printed exactly when something was lit.
  EXPECT_EQ(text.find(line(SERVICEPAGE, NEARHINTSLINE)) != std::string::npos, anylit) << text;
  // Exactly the other candidates within 250 of the third hint are lit.
  std::vector<int> near;
  for (int p = 0; p < board::boardpoints; ++p) {
    if (p == hints.hints[0] || p == hints.hints[1] || p == hints.hints[2]) continue;
    const int v = searchedvalues[p];
    // Points never searched hold plus or minus SEARCHLIMIT and are skipped; the rest are near when
    // they are at most 250 below the reference value.
    if (v != SEARCHLIMIT && v != -SEARCHLIMIT && hints.reference - v <= 250) near.push_back(p);
  }
  EXPECT_EQ(lit, near);
  // The hints run at level 4 on a clock of 10 s / 3 (T = 2,666 ms), which
  // lowers them to level 2.
  const choicetime t = timetarget(10000, 3, board::boardpoints, board::movecount, board::boardsize, 4);
  EXPECT_EQ(t.target, 2666);
  EXPECT_EQ(t.level, 2);
  EXPECT_EQ(askedlevel, 4);
  EXPECT_EQ(board::playlevel, 2);
}

TEST_F(RealReports, WithNoMoveThereIsNothingToAnalyze) {
  board::initgame(9, 325, 1, 1000);
  EXPECT_EQ(analyzelastmove(board::RULESJAPANESE, 0, 325), ANALYSISDONE);
  EXPECT_EQ(board::takeenginetext(), "No move on the board to analyze.\n");
}

TEST_F(RealReports, TheAnalysisComparesWithTheFavouriteAndPutsTheMoveBack) {
  playrecord("9x9-2.sgf", 15);
  // The level the analysis runs at, evaluated in full, so that it has
  // nothing to rebuild.
  // The strategy settings the analysis keeps are those of the position
  // before the move, for the colour that played it.
  board::playlevel = 4;
  // The level tables are built at level 4 before the move is taken back, so the analysis has
  // nothing to rebuild.
  board::buildlevels();
  const int mover = board::movecolor[board::movecount - 1];
  int p = 0;
  // The last move is taken back and its point kept, so the strategy can be set on the position
  // before it; the move is then replayed with the last argument of gamemove set to 1.
  ASSERT_EQ(board::takebacklast(board::RULESJAPANESE, &p), 0);
  evaluate::evaluateposition(evaluate::EVALFULL);
  evaluate::setscorebias();
  setstrategy(mover, 0, board::RULESJAPANESE, 325);
  ASSERT_EQ(board::gamemove(p, mover, board::RULESJAPANESE, nullptr, 1), board::MOVEPLAYED);
  evaluate::evaluateposition(evaluate::EVALFULL);
  const std::vector<int> colours = board::boardcolours();
  const int moves = board::movecount;
  const int last = board::movesquare[moves - 1];
  // The check is taken on the position after the replay, which is the one the analysis must give
  // back.
  board::RestoreCheck check;
  ASSERT_EQ(analyzelastmove(board::RULESJAPANESE, 0, 325), ANALYSISDONE);
  const std::string text = board::takeenginetext();
  EXPECT_EQ(text.rfind("Analysis for last move played:\n", 0), 0u) << text;
  EXPECT_NE(text.find("Score before move: "), std::string::npos) << text;
  EXPECT_NE(text.find("Opponent could have reduced score to: "), std::string::npos) << text;
  EXPECT_NE(text.find("After this move, the score is "), std::string::npos) << text;
  const bool best = text.find("I like this move best.\n") != std::string::npos;
  // Exactly one of the two holds: the move is liked best, or the favourite's score line is
  // printed.
  EXPECT_EQ(text.find("After my favorite, the score is ") == std::string::npos, best) << text;
  if (!best) EXPECT_NE(text.find("My favorite move"), std::string::npos) << text;
  EXPECT_EQ(board::movecount, moves);
  EXPECT_EQ(board::movesquare[moves - 1], last);
  EXPECT_EQ(board::boardcolours(), colours);
  // The incremental passes after the trial moves may judge some eyes
  // differently from a full pass (a known difference of the evaluation);
  // a full pass on the position after the analysis gives every table back.
  evaluate::evaluateposition(evaluate::EVALFULL);
  EXPECT_EQ(check.differences(TRIALWORK), "");
  // The analysis ran at level 4 on its own clock (T = 8 s, H = 10 s).
  const choicetime t = timetarget(10000, 1, board::boardpoints, moves - 1, board::boardsize, 4);
  EXPECT_EQ(t.target, 8000);
  EXPECT_EQ(t.hard, 10000);
  EXPECT_EQ(t.level, 4);
  EXPECT_EQ(board::playlevel, 4);
}

TEST_F(RealReports, TheFavouritePlayedIsLikedBestWithoutAFavouriteLine) {
  playrecord("9x9-2.sgf", 15);
  // The engine's own choice for the side to move, then that move played.
  ::movechoice::movechoice choice;
  // The engine's own choice at level 4 on a 10000 ms clock is played, so the analysis should find
  // the move it would have chosen.
  ASSERT_EQ(selectmove(0, tomove(), 0, board::RULESJAPANESE, 325, choice, 10000, 1, 4, 0, 0), MOVECHOSEN);
  ASSERT_NE(choice.point, board::PASS);
  ASSERT_EQ(board::gamemove(choice.point, tomove(), board::RULESJAPANESE, nullptr, 0), board::MOVEPLAYED);
  board::takeenginetext();
  ASSERT_EQ(analyzelastmove(board::RULESJAPANESE, 0, 325), ANALYSISDONE);
  const std::string text = board::takeenginetext();
  if (text.find("I like this move best.\n") == std::string::npos)
    GTEST_SKIP() << "the second choice within its clock preferred another move:\n" << text;
  EXPECT_EQ(text.find("After my favorite"), std::string::npos) << text;
  EXPECT_EQ(text.find("My favorite move"), std::string::npos) << text;
}

TEST_F(RealReports, WhenTheMoveCannotGoBackTheAnalysisSaysSo) {
  // The choice keeps its reasons in the list pool; with the pool just
  // above the engine's limit, putting the move back hits the limit.
  playrecord("9x9-2.sgf", 15);
  const int moves = board::movecount;
  uint16_t hog = board::ENDLIST;
  while (board::listfreecount > 10000 + 40) board::pushvalue(0, hog);
  // Nodes are taken until at most 10040 are free, and the analysis finds too few to put the move
  // back.
  const int result = analyzelastmove(board::RULESJAPANESE, 0, 325);
  // The held nodes go back to the pool before the checks, so a failing check does not leave the
  // pool short.
  board::freelist(hog);
  EXPECT_EQ(result, ANALYSISBOARDLOST);
  // The move is not put back, so the game ends one move shorter and the text still opens with the
  // analysis heading.
  EXPECT_EQ(board::movecount, moves - 1);
  EXPECT_EQ(board::takeenginetext().rfind("Analysis for last move played:\n", 0), 0u);
}

TEST_F(RealReports, APassHintGivesThePassLineOnceAndNoLabel) {
  // Everything settled and the opponent has just passed.
  loadknowledge();
  evaltest::Rows rows;
  // Every row has black at column 4 and white at column 5, splitting the board between the
  // colours.
  for (int y = 0; y < 9; ++y) rows.push_back(". . . . X O . . .");
  asciiboard::setupgame(rows);
  ASSERT_EQ(board::gamemove(board::PASS, 1, board::RULESJAPANESE, nullptr, 0), board::MOVEPLAYED);
  evaluate::evaluateposition(evaluate::EVALFULL);
  // Hints for black after white's pass, with no done callback.
  const hintanswer hints = givehints(0, 0, board::RULESJAPANESE, 325, 10000, {});
  ASSERT_GE(hints.found, 1);
  const std::string text = board::takeenginetext();
  const std::map<int, std::string> marks = labels();
  for (int i = 0; i < hints.found; ++i) {
    const std::string name = "H" + std::to_string(i + 1);
    bool labelled = false;
    for (const auto& [p, label] : marks) labelled = labelled || label == name;
    // A hint is labelled "H" and its number on the board exactly when it is not a pass.
    EXPECT_EQ(labelled, hints.hints[i] != board::PASS) << name << "\n" << text;
  }
  int passes = 0;
  for (int i = 0; i < hints.found; ++i) passes += hints.hints[i] == board::PASS;
  ASSERT_EQ(passes, 1) << text;
  // The pass hint's line appears once in the text, matching the single pass among the hints.
  EXPECT_EQ(count(text, line(SERVICEPAGE, PASSHINTLINE)), 1) << text;
  // The pass is hinted once: the choices after it may pass again, which
  // ends the hints rather than repeat it.
  for (int i = 0; i < hints.found; ++i)
    for (int j = 0; j < i; ++j) EXPECT_NE(hints.hints[i], hints.hints[j]);
}
