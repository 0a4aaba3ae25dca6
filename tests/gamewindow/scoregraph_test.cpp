// The score graph: its scale and labels, where it plots each value, which
// value a click picks, and the window as painted and clicked.
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "documentfixture.h"
#include "gamewindow/scoregraph.h"

namespace gamewindow {
namespace {

TEST(ScoreGraphLayout, RowsAreFiveTenOrTwentyFivePointsApartByTheScale) {
  struct Case {
    int scale, step;
  };
  for (const Case& c : {Case{0, 5}, Case{1500, 5}, Case{1501, 10}, Case{3750, 10}, Case{3751, 25}}) {
    EXPECT_EQ(graphrowstep(c.scale), c.step) << c.scale;
  }
  EXPECT_EQ(graphscale({}), 0);
  EXPECT_EQ(graphscale({120, -400, 30}), 400);
}

TEST(ScoreGraphLayout, InnerPointsAreSmoothedWithHalfTheirNeighbours) {
  EXPECT_EQ(graphplotted({0, 100, 0}, 1), 50);
  EXPECT_EQ(graphplotted({0, 100, 0}, 0), 0);
  EXPECT_EQ(graphplotted({0, 100, 40}, 2), 40);
  EXPECT_EQ(graphplotted({200, 100, 0}, 1), 100);
}

TEST(ScoreGraphLayout, RowLabelsReadPointsOrWinRates) {
  const std::vector<GraphRow> winrate = graphrows(1000, 1);
  ASSERT_EQ(winrate.size(), 4u);  // 0, 5, 10 and 15 points below 20
  EXPECT_EQ(winrate[0].above, "50");
  EXPECT_EQ(winrate[0].below, "");
  EXPECT_EQ(winrate[1].above, "55");
  EXPECT_EQ(winrate[1].below, "45");
  EXPECT_EQ(winrate[2].above, "60");
  EXPECT_EQ(winrate[2].below, "40");
  const std::vector<GraphRow> score = graphrows(2000, 0);  // 10 points apart
  ASSERT_EQ(score.size(), 4u);
  EXPECT_EQ(score[1].g, 500);
  EXPECT_EQ(score[1].above, "10");
  EXPECT_EQ(score[1].below, "10");
  EXPECT_EQ(graphrows(0, 0).size(), 0u);
}

TEST(ScoreGraphLayout, ColumnsAreLabelledByMoveNumber) {
  EXPECT_EQ(graphcolumns(100, 0), (std::vector<int>{0, 30, 60, 90}));
  EXPECT_EQ(graphcolumns(34, 1), (std::vector<int>{0, 30, 60, 90}));
  EXPECT_TRUE(graphcolumns(0, 0).empty());
}

TEST(ScoreGraphLayout, AClickPicksTheNearestValueAndNothingWithoutAScale) {
  const std::vector<int> values{0, 500, -500, 250, 0, 100, 0, 0, 0, 0};
  const int w = 440, h = 347;  // mid 167, the plot 400 wide
  // Left of the first point: the first position.
  EXPECT_EQ(graphclickindex(values, 0, 167, w, h), 0);
  EXPECT_EQ(graphmovenumber(0, 0), 1);
  EXPECT_EQ(graphmovenumber(0, 1), 3);
  // On the second point, plotted high.
  const int x1 = 400 * 2 / 10 + 30;
  EXPECT_EQ(graphclickindex(values, x1, 20, w, h), 1);
  // Far right: the last value.
  EXPECT_EQ(graphclickindex(values, 2000, 167, w, h), 9);
  // Nothing to pick: no values, all zero, no room.
  EXPECT_EQ(graphclickindex({}, 100, 100, w, h), -1);
  EXPECT_EQ(graphclickindex({0, 0, 0}, 100, 100, w, h), -1);
  EXPECT_EQ(graphclickindex(values, 100, 100, 40, h), -1);
  EXPECT_EQ(graphclickindex(values, 100, 100, w, 40), -1);
}

class ScoreGraphWindow : public ::testing::Test {
 protected:
  QImage paint(ScoreGraph& graph, int w, int h) {
    graph.resize(w, h);
    return graph.grab().toImage();
  }
  static bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 80; }
};

TEST_F(ScoreGraphWindow, ValuesArePlottedAroundTheZeroLine) {
  ScoreGraph graph(0, nullptr);
  EXPECT_EQ(graph.windowTitle().toStdString(), ScoreGraph::scorecaption);
  for (int v : {0, 100, 0, 100}) graph.addgraphpoint(v, false);
  const QImage image = paint(graph, 440, 347);
  ASSERT_EQ(image.width(), 440);
  // The third point (even: filled) smoothed to 50 of a scale of 100: half
  // way up from the zero line at 167 to the top at 17.
  const int x = 400 * 3 / 4 + 30, y = 167 - 150 * 50 / 100;
  EXPECT_TRUE(dark(image, x, y));
  EXPECT_FALSE(dark(image, x, y - 12));
  // The zero line.
  EXPECT_TRUE(dark(image, 35, 167));
}

// The labels as the window draws them: a row below the zero line reads the
// same points as its twin above it (no minus sign: the side is shown by
// where the row lies), and the move axis has a label every 30 moves only,
// so a short game shows "0" alone.
TEST_F(ScoreGraphWindow, LabelsBelowZeroAreUnsignedAndMovesAreLabelledEveryThirty) {
  const int w = 440, h = 347, mid = 167;
  // The label strip left of the plot, 12 pixels high from its top edge.
  auto label = [](const QImage& image, int top) { return image.copy(0, top, 28, 12); };
  // Pixels of text (drawn grey at its edges) or lines in a rectangle.
  auto inked = [](const QImage& image, int x0, int x1, int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += qGray(image.pixel(x, y)) < 200;
    return count;
  };
  struct Case {
    int values;       // how many values the graph holds
    bool thirtyshown;  // a second column label at move 30
  };
  for (const Case& c : {Case{20, false}, Case{40, true}}) {
    SCOPED_TRACE(c.values);
    ScoreGraph graph(0, nullptr);
    // From 12 points for White down to 12 points for Black: rows 5 and
    // 10 points on either side of the zero line.
    for (int i = 0; i < c.values; ++i) graph.addgraphpoint(600 - 1200 * i / (c.values - 1), false);
    const QImage image = paint(graph, w, h);
    for (int points : {5, 10}) {
      const int t = (mid - 17) * points * 50 / 600;
      const QImage above = label(image, mid - t - 5), below = label(image, mid + t - 5);
      EXPECT_GT(inked(above, 0, above.width(), 0, above.height()), 0) << points;
      EXPECT_EQ(below, above) << points << " points below zero are labelled as above";
    }
    // Column labels: their text in the strip from h - 24 to h - 14, centred
    // on the column's x; "0" at x = 30. The last points dip to h - 25.
    const int x30 = (w - 40) * 30 / c.values + 30;
    EXPECT_GT(inked(image, 24, 37, h - 24, h - 14), 0);
    if (c.thirtyshown) EXPECT_GT(inked(image, x30 - 8, x30 + 8, h - 24, h - 14), 0);
    EXPECT_EQ(inked(image, 45, std::min(x30 - 10, w - 40), h - 24, h - 14), 0) << "no label before move 30";
  }
}

TEST_F(ScoreGraphWindow, AGraphWithoutScaleOrRoomShowsItsFrameOnly) {
  ScoreGraph graph(1, nullptr);
  EXPECT_EQ(graph.windowTitle().toStdString(), ScoreGraph::winratecaption);
  for (int i = 0; i < 6; ++i) graph.addgraphpoint(0, true);
  const QImage image = paint(graph, 440, 347);
  // Where the first point would stand (filled, over the zero line) only
  // the zero line is drawn.
  const int x = 400 * 1 / 6 + 30;
  EXPECT_TRUE(dark(image, x, 167));
  EXPECT_FALSE(dark(image, x, 167 - 4));
  // Too narrow or too low to plot: painted without harm.
  graph.addgraphpoint(300, true);
  EXPECT_FALSE(paint(graph, 36, 200).isNull());
  EXPECT_FALSE(paint(graph, 200, 30).isNull());
}

TEST_F(ScoreGraphWindow, AClickTakesTheGameToThatPosition) {
  GameSettings saved = gamesettings();
  ScriptedEngine engine;
  RecordingWindow pane;
  auto document = std::make_unique<GameDocument>(&engine);
  document->setwindow(&pane);
  document->setrecord(recordof("(;SZ[9];B[aa];W[ii];B[ab];W[ih];B[ac];W[ig];B[ad];W[if])"));
  document->ongotoend();
  auto* graph = new ScoreGraph(0, document.get());
  for (int v : {0, 300, -200, 100, 0, 50, 0, 400}) graph->addgraphpoint(v, false);
  graph->resize(440, 347);
  graph->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graph));
  QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(5, 167));
  EXPECT_EQ(document->movenumber(), 1);
  // The fourth value (100, plotted at 100 / 2 + ... ) near its column.
  const int x = 400 * 4 / 8 + 30;
  QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(x, 167 - 40));
  EXPECT_EQ(document->movenumber(), 4);
  graph->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  gamesettings() = saved;
}

}  // namespace
}  // namespace gamewindow
