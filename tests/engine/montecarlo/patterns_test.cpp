// The pattern tables against a slow matcher that turns each text shape on
// a 3x3 grid in all eight orientations.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "playoutfixture.h"

using namespace mctest;

namespace {

struct shape {
  const char* rows[3];
  float weight;
  bool edge;
};

// The shapes written out again, so a slip in the built-in table shows.
const shape shapes[] = {
    {{"@+@", "++O", "+++"}, 2.0f, true},  {{"@@@", "++O", "@@+"}, 2.0f, true},  {{"@OO", "+++", "@@x"}, 2.0f, true},
    {{"+O+", "++@", "+++"}, 2.0f, true},  {{"O+@", "+++", "+++"}, 1.5f, true},  {{"O+@", "+++", "++O"}, 3.0f, true},
    {{"+Ox", "@b@", "@++"}, 2.0f, false}, {{"xO@", "@++", "x+x"}, 4.0f, true},  {{"+O@", "+++", "x@x"}, 2.0f, true},
    {{"xO@", "@++", "@@@"}, 2.0f, true},  {{"x@x", "O+O", "O++"}, 2.0f, false}, {{"@OO", "O++", "+@+"}, 3.0f, true},
    {{"@O@", "+++", "xxx"}, 4.0f, true},  {{"@O+", "+++", "x+x"}, 2.0f, true},  {{"@Ox", "@++", "x+x"}, 4.0f, true},
    {{"@OO", "+b+", "x+x"}, 2.0f, true},  {{"@Ox", "O+O", "x@x"}, 2.0f, true},  {{"@Ox", "O+@", "x@x"}, 2.0f, true},
    {{"@Ox", "O+@", "x+x"}, 4.0f, false}, {{"@Ox", "O++", "x+x"}, 3.0f, false}, {{"x@x", "O+O", "+++"}, 4.0f, true},
    {{"x@x", "O+O", "@+x"}, 4.0f, true},  {{"x@x", "O+O", "x@x"}, 4.0f, true},
};

// The digit of the neighbour at (dx, dy) in a 3x3 code.
int digitat(int code, int dx, int dy) {
  static const int weight[3][3] = {{27, 9, 3}, {81, 0, 1}, {243, 729, 2187}};  // [dy + 1][dx + 1]
  return code / weight[dy + 1][dx + 1] % 3;
}

bool matches(const shape& s, int code, int side, bool edge) {
  for (int orientation = 0; orientation < 8; ++orientation)
    for (int atcolour = 0; atcolour < 2; ++atcolour) {
      if (s.rows[1][1] == 'b' && atcolour != side) continue;
      bool ok = true;
      for (int y = 0; y < 3 && ok; ++y)
        for (int x = 0; x < 3 && ok; ++x) {
          if (x == 1 && y == 1) continue;
          char cell = s.rows[y][x];
          if (edge && y == 2) cell = '+';
          // Where the shape's cell (x, y) lands on the board.
          int u = x - 1, v = y - 1;
          for (int r = 0; r < orientation % 4; ++r) {
            const int t = u;
            u = -v;
            v = t;
          }
          if (orientation >= 4) u = -u;
          const int d = digitat(code, u, v);
          if (cell == 'x') continue;
          const int want = cell == '+' ? 0 : cell == '@' ? atcolour + 1 : 2 - atcolour;
          ok = d == want;
        }
      if (ok) return true;
    }
  return false;
}

float reference(int code, int side, bool edge) {
  float w = 0.5f;
  for (const shape& s : shapes)
    if ((!edge || s.edge) && matches(s, code, side, edge)) w = s.weight;
  return w;
}

TEST(PatternTables, EqualASlowMatcherEntryForEntry) {
  geometry(19);
  int raised = 0;
  for (int code = 0; code < 6561; ++code)
    for (int side = 0; side < 2; ++side) {
      ASSERT_EQ(innerpatterns[code][side], reference(code, side, false)) << "code " << code << " side " << side;
      ASSERT_EQ(edgepatterns[code][side], reference(code, side, true)) << "code " << code << " side " << side;
      raised += innerpatterns[code][side] != 0.5f;
    }
  EXPECT_GT(raised, 100);
  buildpatterntables();  // idempotent
  EXPECT_EQ(innerpatterns[0][0], 0.5f);
}

TEST(PatternTables, PointsOnTheBoard) {
  auto b = std::make_unique<playoutboard>();
  setup(*b, {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
  EXPECT_EQ(b->code3x3[at(4, 4)], 0);
  EXPECT_EQ(patternweight(*b, at(4, 4), 0), 0.5f);
  EXPECT_EQ(patternweight(*b, at(4, 4), 1), 0.5f);
  // The 'b' shape with '@' black: raised for black; for white only where
  // another shape also matches.
  setup(*b, {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . O . . . . .", ". . X . X . . . .",
             ". . X . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
  const int p = at(3, 4);
  EXPECT_EQ(b->code3x3[p], 9 * 2 + 81 + 1 + 243);
  EXPECT_EQ(patternweight(*b, p, 0), 2.0f);
  // Shape 10 matches wherever the 'b' shape does (same weight), so the
  // tables cannot show the difference; entering the ring alone does.
  static float scratch[6561][2];
  for (auto& row : scratch) row[0] = row[1] = 0.5f;
  expandpattern("+O+@++@@", scratch, 2.0f, false);
  const int code = 2 * 729 + 81 + 3 + 1, swapped = 729 + 2 * 81 + 2 * 3 + 2;
  EXPECT_EQ(scratch[code][0], 2.0f);
  EXPECT_EQ(scratch[code][1], 0.5f);
  EXPECT_EQ(scratch[swapped][1], 2.0f);
  EXPECT_EQ(scratch[swapped][0], 0.5f);
  int raised = 0;
  for (const auto& row : scratch) raised += (row[0] != 0.5f) + (row[1] != 0.5f);
  EXPECT_EQ(raised, 2);
  expandpattern("+O+@++@@", scratch, 3.0f, true);
  EXPECT_EQ(scratch[code][1], 3.0f) << "a '+' centre enters both sides";
  // A first-line point is weighed from the edge table, even where its ring
  // matches an inner shape.
  setup(*b, {". . X . O . . . .", ". . . O X . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."});
  const int q = at(3, 0);
  const int ring = b->code3x3[q];
  EXPECT_GT(innerpatterns[ring][0], 1.0f);
  EXPECT_NE(innerpatterns[ring][0], edgepatterns[ring][0]);
  EXPECT_EQ(patternweight(*b, q, 0), edgepatterns[ring][0]);
  EXPECT_EQ(patternweight(*b, at(0, 0), 0), 0.5f) << "a corner point";
}

// The random move weighs its empty points with a per-cell shift in place
// of the tests of patternweight: on every point of each board size, for
// every third ring code and both sides, the two agree (the inner table
// inside, the edge table on the first line, 0.5 in a corner).
TEST(PatternTables, EmptyPointWeightsMatchTheWeightOfEachLine) {
  auto b = std::make_unique<playoutboard>();
  long long compared = 0, raised = 0;
  for (int size : {7, 9, 13, 19}) {
    geometry(size);
    initplayoutboard(*b, 7, size, 1);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const int p = at(x, y);
        for (int code = 0; code < 6561; code += 3) {
          b->code3x3[p] = static_cast<int16_t>(code);
          for (int side : {0, 1}) {
            const float w = patternweight(*b, p, side);
            ASSERT_EQ(emptypatternweight(*b, p, side), w) << "size " << size << " point " << x << "," << y << " code " << code;
            ++compared;
            raised += w != 0.5f;
          }
        }
        b->code3x3[p] = 0;
      }
  }
  EXPECT_GT(raised, 10000);
  EXPECT_GT(compared, 1000000);
}

}  // namespace
