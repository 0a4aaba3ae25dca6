// Link patterns verified by reading: a read-cut pattern passes when the
// wedge lives, a read-aji pattern inverts that, a read-shared pattern
// names the link's group, and the board comes back as it was.
#include "engine/asciiboard.h"
#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/linkpatterns.h"
#include "patternfixture.h"

using namespace patterntest;

namespace {

// White's one-point jump (4,3)-(4,5) peeped by black at (3,4): the gap is
// (4,4). Black's wedge joins the peep and keeps four liberties.
const std::vector<std::string> PEEPED = {
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . O . . . .", ". . . X . . . . .",
    ". . . . O . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."};

std::string linkfile(char kind) {
  return std::string("xxxxx\nxxxxx\nxxxWx\nxxBex\nxxxWx\nA") + kind + "43H1,45H2,\n44B5.\nx\nAC\n44B1.\n";
}

class LinkPatterns : public ::testing::Test {
 protected:
  void TearDown() override { knowledge::setpatterns(knowledge::patterndata{}); }

  int judge(char kind, int link = 0) {
    install({{10, linkfile(kind)}});
    asciiboard::setupgame(PEEPED);
    const std::vector<int> before = boardcolours();
    int orientation = -1;
    // White's link: colours as drawn.
    const int found = knowledge::matchlinkpatterns(asciiboard::at(4, 4), 1, NOGROUP, &orientation, link);
    EXPECT_EQ(boardcolours(), before);
    EXPECT_EQ(checkinvariants(), "");
    return found - knowledge::patterns.files[knowledge::ONEPOINTFILE].first;
  }
};

TEST_F(LinkPatterns, ReadCutPassesWhenTheWedgeLives) {
  playlevel = 2;
  EXPECT_EQ(judge('R'), 0);
  EXPECT_EQ(knowledge::patternclassvalue(knowledge::patterns.files[knowledge::ONEPOINTFILE].first), 2);
}

TEST_F(LinkPatterns, ReadAjiInvertsTheReading) {
  playlevel = 2;
  EXPECT_EQ(judge('A'), 1);  // the sequence succeeds, so the aji pattern fails: the default stands
}

TEST_F(LinkPatterns, ReadSharedNamesTheLinksOtherGroup) {
  playlevel = 2;
  const int link = 7;
  install({{10, linkfile('P')}});
  asciiboard::setupgame(PEEPED);
  evaluate::linkfirst[link] = pointgroup[asciiboard::at(4, 3)];
  evaluate::linksecond[link] = pointgroup[asciiboard::at(4, 5)];
  evaluate::linkgroup[link] = NOGROUP;
  int orientation = -1;
  const int found = knowledge::matchlinkpatterns(asciiboard::at(4, 4), 1, NOGROUP, &orientation, link);
  EXPECT_EQ(found, knowledge::patterns.files[knowledge::ONEPOINTFILE].first);
  EXPECT_EQ(evaluate::linkgroup[link], evaluate::linksecond[link]);
}

TEST_F(LinkPatterns, BlackLinksAreJudgedWithTheColoursExchanged) {
  playlevel = 2;
  install({{10, linkfile('R')}});
  std::vector<std::string> swapped = PEEPED;
  for (std::string& row : swapped)
    for (char& c : row) c = c == 'X' ? 'O' : c == 'O' ? 'X' : c;
  asciiboard::setupgame(swapped);
  int orientation = -1;
  EXPECT_EQ(knowledge::matchlinkpatterns(asciiboard::at(4, 4), 0, NOGROUP, &orientation, 0),
            knowledge::patterns.files[knowledge::ONEPOINTFILE].first);
  // As drawn the black jump matches nothing but the default.
  EXPECT_EQ(knowledge::matchlinkpatterns(asciiboard::at(4, 4), 1, NOGROUP, &orientation, 0),
            knowledge::patterns.files[knowledge::ONEPOINTFILE].end - 1);
}

}  // namespace
