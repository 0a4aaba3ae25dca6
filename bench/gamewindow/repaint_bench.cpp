// The board view's drawing: building the images for a window size, and
// repainting the points one move changes into the composite.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "gamewindow/boardrepaint.h"

namespace {

// Creates the one QGuiApplication on the first call and reuses it afterwards, since the image code
// needs a live application object; when QT_QPA_PLATFORM is unset it picks the offscreen platform,
// so the benchmarks run without a display.
void application() {
  static int argc = 1;
  static char name[] = "gamewindow_bench";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
}

// A fixed 19x19 board source for the repaint: every point starts at the value 2, which stoneat
// reports; there are no markings, labels or move numbers.
struct Board : gamewindow::BoardSource {
  int stones[19][19];
  Board() {
    for (auto& column : stones) std::fill(std::begin(column), std::end(column), 2);
  }
  bool hasrecord() const override { return true; }
  int boardsize() const override { return 19; }
  bool flip() const override { return false; }
  int rotation() const override { return 0; }
  int stoneat(int u, int v) const override { return stones[u][v]; }
  int pointmarking(int, int) const override { return 0; }
  gamewindow::LabelCell labelat(int, int) const override { return {}; }
  int movenumberatpoint(int, int) const override { return 0; }
};

// Times building a complete image set for a square window of the given side, 504 and 1000 pixels.
void BuildImages(benchmark::State& state) {
  application();
  const int size = static_cast<int>(state.range(0));
  for (auto _ : state) {
    gamewindow::BoardImages images;
    benchmark::DoNotOptimize(images.build(size, size, 19, true, false, 0, {}, gamewindow::WoodGrain::plain()));
  }
}
BENCHMARK(BuildImages)->Arg(504)->Arg(1000)->Unit(benchmark::kMillisecond);

// One stone placed and taken away again: two repaints of four points each.
void RepaintOneMove(benchmark::State& state) {
  // The setup builds images once and paints the whole board into a copy of the background, so that
  // in the loop drawpoints only has the changed point to repaint.
  application();
  gamewindow::BoardImages images;
  images.build(1000, 1000, 19, false, false, 0, {}, gamewindow::WoodGrain::plain());
  QImage composite = images.background().copy();
  gamewindow::BoardRepaint repaint;
  Board board;
  repaint.drawpoints(composite, images, board, false);
  for (auto _ : state) {
    // Point (9,9) goes to 0 and back to 2, so every iteration begins and ends on the same board
    // and the composite is left as the setup painted it.
    board.stones[9][9] = 0;
    benchmark::DoNotOptimize(repaint.drawpoints(composite, images, board, false));
    board.stones[9][9] = 2;
    benchmark::DoNotOptimize(repaint.drawpoints(composite, images, board, false));
  }
}
BENCHMARK(RepaintOneMove)->Unit(benchmark::kMicrosecond);

}  // namespace
