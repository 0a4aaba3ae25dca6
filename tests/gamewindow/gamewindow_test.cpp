#include "gamewindow/gamewindow.h"

#include <QTest>

#include <gtest/gtest.h>

#include "documentfixture.h"
#include "platform/qt/gosettings.h"

namespace gamewindow {
namespace {

TEST(GameWindowFrame, BoardWidthOfTheFrame) {
  EXPECT_EQ(boardwidthfor(900, 600), 600);  // 1.5 x 600 is not above 900
  EXPECT_EQ(boardwidthfor(900, 700), 600);  // two thirds of the width
  EXPECT_EQ(boardwidthfor(1200, 600), 600);
}

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = gamesettings();
    gamesettings() = GameSettings{};
    document = std::make_unique<GameDocument>(&engine);
    window = std::make_unique<GameWindow>(*document);
    window->resize(900, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    window.reset();
    document.reset();
    gamesettings() = saved;
  }
  GameSettings saved;
  ScriptedEngine engine;
  MessageRecorder messages;
  std::unique_ptr<GameDocument> document;
  std::unique_ptr<GameWindow> window;
};

TEST_F(GameWindowTest, AClickOnTheBoardPlaysAndShowsTheMove) {
  NewGameChoices c;
  c.boardsize = 9;
  c.computerwhite = false;
  ASSERT_TRUE(document->newgame(c));
  EXPECT_NEAR(window->view()->width(), 600, 6);  // less the splitter's handle
  QTest::mouseClick(window->view(), Qt::LeftButton, {}, window->view()->centreof(4, 4));
  EXPECT_EQ(document->record()->board.stoneat(4, 4), records::BLACK);
  EXPECT_EQ(window->panel()->tomovetext(1), "White to move");
  window->view()->repaint();
  const QPoint centre = window->view()->centreof(4, 4);
  const QImage& composite = window->view()->composite();
  const int cell = window->view()->geometry().cell;
  // The stone is drawn (its centre carries the move number).
  const int dx = -cell / 3;
  EXPECT_EQ(composite.pixel(centre + QPoint(dx, 0)) & 0xFFFFFF,
            window->view()->images().stone(0).pixel(cell / 2 + dx, cell / 2) & 0xFFFFFF);
  EXPECT_EQ(document->labelat(4, 4).text(), "1");
}

// The half width of the stone drawn at a point, measured on the row a third
// of a cell below its centre (clear of the move number) from the centre
// leftwards (the shadow falls to the right) to the first pixel of bare
// board; 0 when no stone is drawn there.
int drawnhalfwidth(BoardView& view, int column, int row) {
  view.repaint();
  const QPoint centre = view.centreof(column, row);
  const QImage& composite = view.composite();
  const QImage& board = view.images().background();
  const int y = centre.y() + view.geometry().cell / 3;
  int x = centre.x();
  while (x > 0 && composite.pixel(x, y) != board.pixel(x, y)) --x;
  return centre.x() - x;
}

// A stone put on the board while editing is drawn as large as the record's
// own stones of its colour, at a move in the middle of an opened record.
TEST_F(GameWindowTest, AStonePlayedWhileEditingIsDrawnAtFullSize) {
  struct Case {
    int move;              // where the record is when editing starts
    int colour;            // the side to move there
    int samex, samey;      // a record stone of that colour
  };
  for (const Case& c : {Case{2, records::BLACK, 15, 3}, Case{3, records::WHITE, 3, 15}}) {
    SCOPED_TRACE(c.move);
    document->setrecord(recordof("(;SZ[19];B[pd];W[dp];B[pp];W[dd];B[fq];W[cn])"));
    document->gotomovenumber(c.move);
    ASSERT_EQ(document->record()->colourtomove(), c.colour);
    document->onallowediting();
    ASSERT_TRUE(document->editing());
    // K10, the centre point.
    QTest::mouseClick(window->view(), Qt::LeftButton, {}, window->view()->centreof(9, 9));
    ASSERT_EQ(document->record()->board.stoneat(9, 9), c.colour);
    const int full = drawnhalfwidth(*window->view(), c.samex, c.samey);
    EXPECT_GT(full, window->view()->geometry().cell / 4);
    EXPECT_EQ(drawnhalfwidth(*window->view(), 9, 9), full);
    document->onallowediting();
  }
}

TEST_F(GameWindowTest, StatusPaneKeepsAtMostTwoHundredLines) {
  for (int i = 0; i < 250; ++i) window->appendstatus("line\r\n");
  EXPECT_LE(window->statuspane()->blockCount(), GameWindow::maxstatuslines + 2);
  EXPECT_TRUE(window->statuspane()->isReadOnly());
  EXPECT_TRUE(window->commentpane()->isReadOnly());
  window->setcommenttext("a\r\nb");
  EXPECT_EQ(window->commenttext(), "a\nb");
}

}  // namespace
}  // namespace gamewindow

namespace gamewindow {
namespace {

TEST(GameWindowSettings, ReadFromTheProgramsSettings) {
  const GameSettings saved = gamesettings();
  platform::Settings& p = platform::gosettings();
  const platform::Settings before = p;
  p[platform::IntName("Board size")] = 13;
  p[platform::IntName("Beep for")] = 1;
  p[platform::IntName("GTP white")] = 2;
  p.settext(platform::TextName("GTP command 2"), "/usr/games/gnugo --mode gtp");
  p.settext(platform::TextName("Black OT time"), "0:07");
  p.currentprofile().rank = -450;
  loadprogramsettings();
  EXPECT_EQ(gamesettings().boardsize, 13);
  EXPECT_TRUE(gamesettings().beepfor);
  EXPECT_EQ(gamesettings().gtpwhite, 2);
  EXPECT_EQ(gamesettings().gtpcommand[2], "/usr/games/gnugo --mode gtp");
  EXPECT_EQ(gamesettings().blackottime, "0:07");
  EXPECT_EQ(gamesettings().rating, -450);
  p = before;
  gamesettings() = saved;
}

}  // namespace
}  // namespace gamewindow
