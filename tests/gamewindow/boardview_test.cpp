/*
 * Drives a shown BoardView with Qt mouse, wheel and key events and checks what reaches the
 * document. ViewDocument implements BoardViewDocument with settable fields and logs each callback
 * as a string, so each test compares the log. Clicks land at centreof(u, v), a shown point, and
 * the document must receive record points after the view's rotation. The last test embeds the view
 * in a QMainWindow with a menu bar, where addkeys must let a board shortcut beat a menu mnemonic.
 */
#include "gamewindow/boardview.h"
#include "gamewindow/commandtable.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gamewindow {
namespace {

struct ViewDocument : BoardViewDocument {
  int size = 9;
  int rotate = 0;
  bool flipped = false, edit = false, blocked = false;
  int documentkind = 0, marks = 0;
  // The array is 19x19 whatever size says; every point starts empty (2).
  int stones[19][19];
  std::vector<std::string> calls;
  ViewDocument() {
    for (auto& column : stones) std::fill(std::begin(column), std::end(column), 2);
  }
  bool hasrecord() const override { return true; }
  int boardsize() const override { return size; }
  bool flip() const override { return flipped; }
  int rotation() const override { return rotate; }
  int stoneat(int u, int v) const override { return stones[u][v]; }
  int pointmarking(int, int) const override { return 0; }
  LabelCell labelat(int, int) const override { return {}; }
  int movenumberatpoint(int, int) const override { return 0; }
  bool editing() const override { return edit; }
  int kind() const override { return documentkind; }
  int markmode() const override { return marks; }
  bool setupmode() const override { return false; }
  bool addmovemode() const override { return false; }
  bool atend() const override { return true; }
  int showncolourtomove() const override { return 0; }
  bool wheelblocked() const override { return blocked; }
  void boardclick(int x, int y) override { calls.push_back("click " + std::to_string(x) + "," + std::to_string(y)); }
  void jumptopoint(int x, int y) override { calls.push_back("jump " + std::to_string(x) + "," + std::to_string(y)); }
  void movestone(int a, int b, int c, int d) override {
    calls.push_back("move " + std::to_string(a) + "," + std::to_string(b) + " " + std::to_string(c) + "," + std::to_string(d));
  }
  void forward(int steps) override { calls.push_back("forward " + std::to_string(steps)); }
  void back(int steps) override { calls.push_back("back " + std::to_string(steps)); }
  void setwindowactive(bool) override {}
};

class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window must be shown and exposed before events are sent, so that the view has laid out
    // its geometry.
    view = std::make_unique<BoardView>(doc);
    view->resize(504, 504);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }
  void click(int u, int v, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(view.get(), Qt::LeftButton, modifiers, view->centreof(u, v));
  }
  void wheel(int delta) {
    // The vertical angle delta is (0, delta); 120 is one standard wheel notch.
    QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &event);
  }
  ViewDocument doc;
  std::unique_ptr<BoardView> view;
};

TEST_F(BoardViewTest, ClicksReachTheDocumentInRecordPoints) {
  click(4, 4);
  doc.rotate = 1;
  // After a quarter turn, shown (8, 0) is record (8, 8) by (size - 1 - v, u).
  click(8, 0);  // the top-right cell of a board turned once
  // With the control modifier the view calls jumptopoint instead of boardclick. Shown (2, 3) under
  // one turn is record (8 - 3, 2) = (5, 2).
  click(2, 3, Qt::ControlModifier);
  EXPECT_EQ(doc.calls, (std::vector<std::string>{"click 4,4", "click 8,8", "jump 5,2"}));
}

TEST_F(BoardViewTest, PressAndReleaseOnDifferentPoints) {
  // A press outside the board and a release on a point does nothing.
  QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->centreof(1, 1));
  // Without editing a drag does nothing either; with editing it moves a stone.
  QTest::mousePress(view.get(), Qt::LeftButton, {}, view->centreof(1, 1));
  QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->centreof(2, 1));
  doc.edit = true;
  QTest::mousePress(view.get(), Qt::LeftButton, {}, view->centreof(1, 1));
  QTest::mouseRelease(view.get(), Qt::LeftButton, {}, view->centreof(2, 1));
  // A release outside the board does nothing.
  QTest::mousePress(view.get(), Qt::LeftButton, {}, view->centreof(1, 1));
  QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(2, 2));
  // Of the four press and release pairs, only the drag while editing reaches the document.
  EXPECT_EQ(doc.calls, (std::vector<std::string>{"move 1,1 2,1"}));
}

TEST_F(BoardViewTest, WheelNotchesStepThroughTheRecord) {
  // Half a notch alone sends nothing; the second 60 completes a notch and sends forward 1.
  wheel(60);
  EXPECT_TRUE(doc.calls.empty());
  wheel(60);
  wheel(240);
  wheel(-120);
  // A 240 delta, worth two notches, still logs a single forward 1; negative deltas step back.
  EXPECT_EQ(doc.calls, (std::vector<std::string>{"forward 1", "forward 1", "back 1"}));
  doc.calls.clear();
  doc.documentkind = 2;
  doc.blocked = true;
  // With kind 2 and the document reporting wheelblocked, a full notch sends nothing.
  wheel(120);
  EXPECT_TRUE(doc.calls.empty());
}

TEST_F(BoardViewTest, AMoveRepaintsFourPoints) {
  view->repaint();
  EXPECT_EQ(view->geometry().cell, 53);  // 500 / 9 = 55, a 4k+3 cell
  // The first updateview and repaint establish what is on screen, so the next update sees only the
  // new stone.
  view->updateview(hintnow);
  view->repaint();
  doc.stones[3][3] = 0;
  view->updateview(hintnow);
  // The stone at (3, 3) and its shadow neighbours make four repainted points, and the composite
  // centre then shows the black stone's centre pixel.
  EXPECT_EQ(view->lastrepainted(), 4);
  const QPoint centre = view->centreof(3, 3);
  EXPECT_EQ(view->composite().pixel(centre) & 0xFFFFFF,
            view->images().stone(0).pixel(view->geometry().cell / 2, view->geometry().cell / 2) & 0xFFFFFF);
}

}  // namespace
}  // namespace gamewindow

namespace gamewindow {
namespace {

// Alt+M is both the board's Move command and the mnemonic of the Marks
// menu: with the board in focus the command runs (Qt alone runs neither).
TEST(BoardViewKeys, TheBoardsAltKeyWinsOverAMenuMnemonic) {
  ViewDocument doc;
  QMainWindow frame;
  frame.menuBar()->addMenu(QStringLiteral("&Marks"));
  auto* view = new BoardView(doc);
  frame.setCentralWidget(view);
  QAction move(QStringLiteral("Move"));
  move.setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
  // WidgetShortcut binds the key to the view alone. addkeys then has to route Alt+M to the action
  // before the menu bar takes it.
  move.setShortcutContext(Qt::WidgetShortcut);
  view->addAction(&move);
  addkeys(*view);
  int moves = 0;
  QObject::connect(&move, &QAction::triggered, [&moves] { ++moves; });
  frame.resize(600, 600);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  frame.activateWindow();
  view->setFocus();
  QTest::keyClick(view, Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(moves, 1);
  // A disabled command leaves the key to the menu.
  move.setEnabled(false);
  QTest::keyClick(view, Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(moves, 1);
}

}  // namespace
}  // namespace gamewindow
