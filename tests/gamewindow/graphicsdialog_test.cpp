/*
 * Checks the graphics dialog's live preview against one game window while a second is left
 * untouched. The fixture opens any number of document and window pairs, each a 9x9 game with a
 * black and a white stone already played, and resets the global game settings around each test.
 * Slider changes redraw only the target view; stored settings change only on accept, and reject
 * restores the earlier look.
 */
#include "gamewindow/graphicsdialog.h"

#include <QCheckBox>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include "documentfixture.h"
#include "gamewindow/gamewindow.h"

namespace gamewindow {
namespace {

// Documents and windows sit in vectors of unique_ptr so the references open() returns stay valid
// as more pairs are added.
class GraphicsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = gamesettings();
    gamesettings() = GameSettings{};
  }
  // Windows are destroyed before their documents, since each window was built over a document
  // reference.
  void TearDown() override {
    for (auto& w : windows) w.reset();
    for (auto& d : documents) d.reset();
    gamesettings() = saved;
  }
  GameWindow& open() {
    documents.push_back(std::make_unique<GameDocument>(&engine));
    GameDocument& document = *documents.back();
    windows.push_back(std::make_unique<GameWindow>(document));
    GameWindow& window = *windows.back();
    window.resize(900, 600);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Computer white off, so both clicks below are taken as the human's moves, black then white.
    NewGameChoices c;
    c.boardsize = 9;
    c.computerwhite = false;
    EXPECT_TRUE(document.newgame(c));
    // A black and a white stone.
    QTest::mouseClick(window.view(), Qt::LeftButton, {}, window.view()->centreof(2, 2));
    QTest::mouseClick(window.view(), Qt::LeftButton, {}, window.view()->centreof(6, 6));
    window.view()->repaint();
    return window;
  }
  // copy() detaches the image so later repaints cannot alter a picture already taken.
  QImage picture(GameWindow& window) {
    window.view()->repaint();
    return window.view()->composite().copy();
  }
  GameSettings saved;
  ScriptedEngine engine;
  MessageRecorder messages;
  std::vector<std::unique_ptr<GameDocument>> documents;
  std::vector<std::unique_ptr<GameWindow>> windows;
};

TEST_F(GraphicsDialogTest, TheWhiteColourSliderChangesOnlyTheTargetsWhiteStones) {
  GameWindow& target = open();
  GameWindow& other = open();
  const QImage blackbefore = target.view()->images().stone(0).copy();
  const QImage whitebefore = target.view()->images().stone(1).copy();
  const QImage otherbefore = picture(other);
  // The dialog is opened for the first document, so only its window, target, is expected to
  // change.
  GraphicsDialog* dialog = onadjustgraphics(*documents[0]);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isModal());
  dialog->whitecolour()->setValue(28);
  EXPECT_EQ(target.view()->graphics().whiteshade, 28);
  EXPECT_EQ(target.view()->images().stone(0), blackbefore);
  EXPECT_NE(target.view()->images().stone(1), whitebefore);
  EXPECT_EQ(picture(other), otherbefore);
  EXPECT_EQ(gamesettings().blackcolor, 16);  // nothing stored before OK
  dialog->accept();
  EXPECT_EQ(gamesettings().blackcolor, 28);  // the white stones' shade
  EXPECT_EQ(gamesettings().whitecolor, 20);
}

TEST_F(GraphicsDialogTest, CancelAfterPreviewsRestoresTheStoredLookExactly) {
  GameWindow& target = open();
  // The stored look drawn whole (an incremental paint may blend a stone's
  // edge over a neighbour's shadow drawn later, a few pixels apart).
  target.view()->setgraphics(storedstones());
  const QImage before = picture(target);
  GraphicsDialog* dialog = onadjustgraphics(*documents[0]);
  ASSERT_NE(dialog, nullptr);
  // Several controls are moved before the clamshell box is clicked, so a reject must undo every
  // one of them at once.
  dialog->flatness()->setValue(17);
  dialog->shadow()->setValue(2);
  dialog->blackcolour()->setValue(6);
  QTest::mouseClick(dialog->clamshell(), Qt::LeftButton);
  EXPECT_NE(picture(target), before);
  dialog->reject();
  EXPECT_EQ(picture(target), before);
  const GameSettings& s = gamesettings();
  // The stored settings keep the default-constructed values the fixture set.
  EXPECT_EQ(s.flatness, 5);
  EXPECT_EQ(s.shadow, 12);
  EXPECT_TRUE(s.clamshell);
}

TEST_F(GraphicsDialogTest, WideLinesActOnOkNotInThePreview) {
  GameWindow& target = open();
  const QPoint centre = target.view()->centreof(4, 4);
  const int cell = target.view()->geometry().cell;
  // A third of a cell right of the centre and one pixel down, a spot a wide line darkens (gray
  // below 60) and a thin one leaves light.
  const QPoint besideline = centre + QPoint(cell / 3, 1);
  auto dark = [&] { return qGray(picture(target).pixel(besideline)) < 60; };
  EXPECT_FALSE(dark());
  GraphicsDialog* dialog = onadjustgraphics(*documents[0]);
  ASSERT_NE(dialog, nullptr);
  dialog->widelines()->setChecked(true);
  // A slider change redraws the preview, yet the wide lines still stay off until OK.
  dialog->flatness()->setValue(6);
  EXPECT_FALSE(dark());
  dialog->accept();
  EXPECT_TRUE(dark());
  EXPECT_TRUE(gamesettings().widelines);
}

TEST_F(GraphicsDialogTest, DefaultsPreviewClamshellStonesAndOkKeepsTheBoxUnchecked) {
  gamesettings().clamshell = false;
  gamesettings().flatness = 12;
  GameWindow& target = open();
  EXPECT_FALSE(target.view()->graphics().clamshell);
  GraphicsDialog* dialog = onadjustgraphics(*documents[0]);
  ASSERT_NE(dialog, nullptr);
  // Defaults previews clamshell stones and flatness 5 but leaves the box unchecked, so OK then
  // stores clamshell off with the new flatness.
  dialog->defaults();
  EXPECT_TRUE(target.view()->graphics().clamshell);
  EXPECT_EQ(target.view()->graphics().flatness, 5);
  EXPECT_EQ(dialog->flatness()->value(), 5);
  EXPECT_FALSE(dialog->clamshell()->isChecked());
  dialog->accept();
  EXPECT_FALSE(gamesettings().clamshell);
  EXPECT_EQ(gamesettings().flatness, 5);
}

TEST_F(GraphicsDialogTest, TheDialogClosesWithItsView) {
  open();
  // QPointer turns null when the dialog is destroyed, which shows that destroying the window also
  // closed it.
  QPointer<GraphicsDialog> dialog = onadjustgraphics(*documents[0]);
  ASSERT_TRUE(dialog);
  windows[0].reset();
  EXPECT_FALSE(dialog);
  documents[0].reset();
}

}  // namespace
}  // namespace gamewindow
