/*
 * Tests the game window's status panel against PanelDocument, a fake StatusDocument whose plain
 * fields the tests change between calls and which records the calls the panel makes back:
 * timeouts, move-number jumps and computer colour changes. The panel reads the document when
 * built, on refresh and on showtomove. tick(ms) drives the clocks from the time elapsed since the
 * previous tick. The fixture sends user messages into a vector for checking and restores the
 * previous handler afterwards. The last test sets a large bold font and checks that every text
 * fits its column.
 */
#include "gamewindow/statuspanel.h"

#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "gamewindow/messages.h"

namespace gamewindow {
namespace {

struct PanelDocument : StatusDocument {
  GameClocks clockset;
  // By default there is a record, the clock may run, nothing is busy and the game is not over.
  bool record = true, mayrun = true, isbusy = false, waiting = false, isranked = false, over = false;
  // Colour 0 is to move; with 12 moves and the current move at 12, the slider's maximum is 12.
  int computer = 1, tomove = 0, count = 12, number = 12;
  std::vector<int> timeouts, gotos, plays;
  GameClocks& clocks() override { return clockset; }
  bool hasrecord() const override { return record; }
  bool clockmayrun() const override { return mayrun; }
  bool gameisover() const override { return over; }
  bool busy() const override { return isbusy; }
  bool scoreswaiting() const override { return waiting; }
  int computercolour() const override { return computer; }
  bool ranked() const override { return isranked; }
  int recordcolourtomove() const override { return tomove; }
  void outoftime(int colour) override { timeouts.push_back(colour); }
  std::string playername(int colour) const override { return colour ? "Computer: 3 Dan" : "Ann"; }
  int taken(int colour) const override { return colour ? 4 : 2; }
  int movecount() const override { return count; }
  int movenumber() const override { return number; }
  void gotomovenumber(int n) override { gotos.push_back(n); }
  void computerplays(int c) override {
    plays.push_back(c);
    computer = c;
  }
};

class StatusPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler that was replaced is kept so TearDown can put it back.
    old = setmessagehandler([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override { setmessagehandler(old); }
  std::vector<std::string> messages;
  MessageHandler old;
};

TEST_F(StatusPanelTest, ShowsPlayersCapturesAndWhoseMove) {
  PanelDocument doc;
  StatusPanel panel(doc);
  EXPECT_TRUE(panel.timerrunning());
  EXPECT_EQ(panel.playerbutton(0), "Ann");
  EXPECT_EQ(panel.playerbutton(1), "Computer: 3 Dan");
  EXPECT_EQ(panel.takentext(0), "2");
  EXPECT_EQ(panel.takentext(1), "4");
  EXPECT_EQ(panel.slider()->maximum(), 12);
  EXPECT_EQ(panel.tomovetext(0), "Black to move");
  EXPECT_EQ(panel.tomovetext(1), "White");
  panel.showtomove(1);
  EXPECT_EQ(panel.tomovetext(0), "Black");
  EXPECT_EQ(panel.tomovetext(1), "White to move");
  // Once the game is over nobody is to move, whichever colour is asked
  // for and whether the panel is told or only refreshed.
  doc.over = true;
  for (int colour : {0, 1}) {
    panel.showtomove(colour);
    EXPECT_EQ(panel.tomovetext(0), "Black") << colour;
    EXPECT_EQ(panel.tomovetext(1), "White") << colour;
  }
  doc.over = false;
  panel.showtomove(0);
  doc.over = true;
  // refresh also reads over again, so the marker clears without a showtomove call.
  panel.refresh();
  EXPECT_EQ(panel.tomovetext(0), "Black");
}

TEST_F(StatusPanelTest, ClockTextsAndColours) {
  PanelDocument doc;
  // 3723000 ms is 1 h 2 min 3 s, shown as "1:02:03".
  doc.clockset.clock[0] = 3723000;
  doc.clockset.clock[1] = 3723000;
  // White's overtime of 2 periods and 25 stones is added to its clock as "(2:25)".
  doc.clockset.otstones[1] = 25;
  doc.clockset.otperiods[1] = 2;
  StatusPanel panel(doc);
  EXPECT_EQ(panel.clocklabel(0), "1:02:03");
  EXPECT_EQ(panel.clocklabel(1), "1:02:03 (2:25)");
  // 30000 ms is the boundary: 29999 shows red, and 30000 already shows yellow.
  doc.clockset.clock[0] = 29999;
  EXPECT_EQ(panel.clockshade(0), ClockColour::red);
  doc.clockset.clock[0] = 30000;
  EXPECT_EQ(panel.clockshade(0), ClockColour::yellow);
}

TEST_F(StatusPanelTest, TimerCountsDownTheMoversClockOnly) {
  PanelDocument doc;
  StatusPanel panel(doc);
  QString barText;
  panel.setstatusbar([&](const QString& text) { barText = text; });
  const std::int64_t start = 1000000;
  // The first tick only records the time; no clock changes.
  panel.tick(start);  // sets the reference
  doc.clockset.clock[0] = doc.clockset.clock[1] = 100000;
  // 1000 ms later only black's clock, the one to move, drops: 100000 to 99000, shown on the status
  // bar as "0:01:39".
  panel.tick(start + 1000);
  EXPECT_EQ(doc.clockset.clock[0], 99000);
  EXPECT_EQ(doc.clockset.clock[1], 100000);
  EXPECT_EQ(barText, "0:01:39");
  panel.tick(start + 1000 + 7000);  // 7 s late: one second
  EXPECT_EQ(doc.clockset.clock[0], 98000);

  // While the computer (white) thinks, its clock runs even if the record says black.
  doc.isbusy = true;
  panel.tick(start + 9000);
  EXPECT_EQ(doc.clockset.clock[1], 99000);
  EXPECT_GT(panel.progress(), 0);
  doc.isbusy = false;

  // Reviewing, another window on top, or no one to move: nothing runs.
  doc.mayrun = false;
  panel.tick(start + 10000);
  doc.mayrun = true;
  panel.setwindowcheck([] { return false; });
  panel.tick(start + 11000);
  panel.setwindowcheck({});
  doc.tomove = 2;
  panel.tick(start + 12000);
  EXPECT_EQ(doc.clockset.clock[0], 98000);
  EXPECT_EQ(doc.clockset.clock[1], 99000);

  // Below zero the document hears of it.
  doc.tomove = 0;
  // 500 ms left, then a 1000 ms tick takes black below zero, so the panel calls outoftime(0).
  doc.clockset.clock[0] = 500;
  panel.tick(start + 13000);
  EXPECT_EQ(doc.timeouts, std::vector<int>{0});
}

TEST_F(StatusPanelTest, ComputerButtonsCycleAndRespectRankedGames) {
  PanelDocument doc;
  StatusPanel panel(doc);
  struct Case {
    int before, button, after;
  } cases[] = {{3, 0, 1}, {0, 0, 2}, {1, 0, 3}, {2, 0, 0},
               {3, 1, 0}, {0, 1, 3}, {2, 1, 1}, {1, 1, 2}};
  for (const Case& c : cases) {
    doc.computer = c.before;
    QTest::mouseClick(panel.button(c.button), Qt::LeftButton);
    EXPECT_EQ(doc.computer, c.after) << c.before << " button " << c.button;
  }
  // In a ranked game the click changes nothing, computerplays is never called, and exactly one
  // message explains why.
  doc.isranked = true;
  doc.computer = 0;
  doc.plays.clear();
  QTest::mouseClick(panel.button(0), Qt::LeftButton);
  EXPECT_EQ(doc.computer, 0);
  EXPECT_TRUE(doc.plays.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "You can't change the computer color during a ranked game.");
}

TEST_F(StatusPanelTest, SliderGoesToMoveNumbers) {
  PanelDocument doc;
  StatusPanel panel(doc);
  // A page step down from move 12 must ask the document for an earlier move number.
  panel.slider()->triggerAction(QAbstractSlider::SliderPageStepSub);
  ASSERT_FALSE(doc.gotos.empty());
  EXPECT_LT(doc.gotos.back(), 12);
}

}  // namespace
}  // namespace gamewindow

namespace gamewindow {
namespace {

// In the large bold font of a big screen, every text of the panel shows
// whole: a text too wide for its column gets a smaller font, and the panel
// asks for the height its rows need.
TEST(StatusPanelFit, TextsFitTheirColumnsInALargeFont) {
  struct Case {
    int width;
    int pixels;
  };
  // Two widths at 21 px, and the narrower width again at 30 px.
  for (const Case& c : {Case{410, 21}, Case{300, 21}, Case{300, 30}}) {
    PanelDocument doc;
    StatusPanel panel(doc);
    QFont font = panel.font();
    font.setBold(true);
    font.setPixelSize(c.pixels);
    // The font is set on every child widget, so each label measures its text in the large font.
    for (QWidget* child : panel.findChildren<QWidget*>()) child->setFont(font);
    panel.refresh();
    panel.resize(c.width, panel.neededheight());
    panel.show();
    // Processing events lets the layout settle before textsfit measures it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.textsfit()) << c.width << " " << c.pixels;
    EXPECT_GE(panel.height(), panel.neededheight());
  }
}

}  // namespace
}  // namespace gamewindow
