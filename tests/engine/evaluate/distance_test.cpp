// The distance field: ring numbers and sources on diagrams, and agreement
// with a plain ring-by-ring walk of the same rules on random positions.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "engine/evaluate/eyes.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;
using evaluate::distfield;
using evaluate::distsource;

namespace {

// The reference walk's result, indexed as the engine's tables are: point times two plus colour,
// holding the ring number (40 when unreached) and the stone the point was reached from.
struct Field {
  std::vector<int> dist, source;
};

// The walk as plainly as it can be written: every source keeps a ring list
// with repeats, sources are taken highest point first, neighbours come
// from (x, y) and nothing from the engine's neighbour tables is used.
Field referencefield() {
  // colourat gives -2 off the board and -1 on an empty point, so around drops only off-board
  // neighbours and empty tests for -1.
  const int size = boardsize, points = size * size;
  auto colourat = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= size || y >= size) return -2;
    const int g = pointgroup[y * size + x];
    return g == NOGROUP ? -1 : static_cast<int>(groupcolor[g]);
  };
  auto around = [&](int p) {
    std::vector<int> out;
    const int x = p % size, y = p / size;
    // Up, left, right, down: with points numbered y * size + x this yields neighbours in rising
    // point order.
    const int dx[4] = {0, -1, 1, 0}, dy[4] = {-1, 0, 0, 1};  // ascending point order
    for (int i = 0; i < 4; ++i)
      if (colourat(x + dx[i], y + dy[i]) != -2) out.push_back((y + dy[i]) * size + x + dx[i]);
    return out;
  };
  auto enemies = [&](int p, int c) {
    int n = 0;
    for (int q : around(p)) n += colourat(q % size, q / size) == 1 - c;
    return n;
  };
  auto empty = [&](int p) { return colourat(p % size, p / size) == -1; };
  // The edge line without the corners.
  auto edgeline = [&](int p) {
    const int x = p % size, y = p / size;
    const bool edgex = x == 0 || x == size - 1, edgey = y == 0 || y == size - 1;
    // True on exactly one of the two edge axes, so corners (both true) and inner points (both
    // false) are excluded.
    return edgex != edgey;
  };

  Field f{std::vector<int>(points * 2, 40), std::vector<int>(points * 2, NOSQUARE)};
  std::vector<int> sources;
  std::vector<std::vector<int>> ring(points);
  // Walking points downward makes sources run highest point first within each ring; because an
  // equal ring number overwrites below, the lowest source processed last wins a tie.
  for (int p = points - 1; p >= 0; --p) {
    const int g = pointgroup[p];
    // Stones of captured groups never start a walk, so their colour can stay wholly unreached.
    if (g != NOGROUP && groupstatus[g] != evaluate::CODECAPTURED) {
      sources.push_back(p);
      ring[p] = {p};
    }
  }
  // At most ten rings are walked; a source drops out once its ring adds nothing, and the loop ends
  // early when none are left.
  for (int k = 1; k <= 10 && !sources.empty(); ++k) {
    std::vector<int> still;
    for (int s : sources) {
      const int c = groupcolor[pointgroup[s]];
      std::vector<int> next;
      for (int q : ring[s]) {
        // From ring 3 on, an empty point touching two enemies, or one enemy on the edge line, is
        // not walked past; from ring 4 on, a single enemy neighbour is enough.
        if (empty(q) && k >= 4 && enemies(q, c) >= 1) continue;
        if (empty(q) && k >= 3 && (enemies(q, c) >= 2 || (enemies(q, c) == 1 && edgeline(q)))) continue;
        for (int r : around(q)) {
          // Only empty points receive a distance; the check is strict, so a later source at the
          // same ring overwrites the earlier one's source.
          if (!empty(r) || k > f.dist[r * 2 + c]) continue;
          f.dist[r * 2 + c] = k;
          f.source[r * 2 + c] = s;
          // At ring 2 a point reached from an enemy-touching point that itself touches an enemy is
          // marked but never extended, which is what ends the narrow corridor at ring 2.
          if (k == 2 && enemies(q, c) > 0 && enemies(r, c) > 0) continue;
          next.push_back(r);
        }
      }
      ring[s] = next;
      if (!next.empty()) still.push_back(s);
    }
    sources = still;
  }
  return f;
}

// Returns the first point and colour where the engine's field or source differs from the walk,
// with both values and a diagram, or an empty string when all agree.
std::string comparefield() {
  const Field f = referencefield();
  for (int p = 0; p < boardpoints; ++p)
    for (int c = 0; c < 2; ++c)
      if (distfield[p * 2 + c] != f.dist[p * 2 + c] || distsource[p * 2 + c] != f.source[p * 2 + c])
        return "point (" + std::to_string(pointx[p]) + "," + std::to_string(pointy[p]) + ") colour " + std::to_string(c) +
               ": " + std::to_string(distfield[p * 2 + c]) + " from " + std::to_string(distsource[p * 2 + c]) +
               ", walk gives " + std::to_string(f.dist[p * 2 + c]) + " from " + std::to_string(f.source[p * 2 + c]) +
               "\n" + asciiboard::diagram();
  return "";
}

TEST_F(EvalTest, EmptyBoardIsUnreachedAndQueuesNothing) {
  setup(emptyrows(9));
  // The list left by setup is freed first so the check below sees only what this update hands off.
  freelist(evaluate::eyeactive);
  evaluate::updatedistancefield();
  for (int p = 0; p < POINTTABLE - 2; ++p) {
    EXPECT_EQ(distfield[p * 2], 40);
    EXPECT_EQ(distfield[p * 2 + 1], 40);
    EXPECT_EQ(distsource[p * 2], NOSQUARE);
  }
  EXPECT_EQ(evaluate::eyeactive, ENDLIST);
}

TEST_F(EvalTest, OneStoneReachesTenStepsAlongTheLines) {
  Rows rows = emptyrows(19);
  // Character 18 of a spaced row is column 9, putting the stone at the centre (9,9) of the 19-line
  // board.
  rows[9][18] = 'X';
  setup(rows);
  // Without eye records: the field keeps the points of a record whose
  // distances did not change out of the hand-off.
  for (int r = 1; r < evaluate::EYERECORDS; ++r)
    if (evaluate::eyepoints[r] != ENDLIST) evaluate::freeeyerecord(r);
  freelist(evaluate::eyeactive);
  evaluate::updatedistancefield();
  const int stone = at(9, 9);
  std::set<int> nearby;
  for (int p = 0; p < boardpoints; ++p) {
    const int d = std::abs(pointx[p] - 9) + std::abs(pointy[p] - 9);
    // The stone's own point (d = 0) is not empty and stays at 40; empty points from 1 to 10 steps
    // get their step count, since nothing blocks the walk.
    const bool reached = d >= 1 && d <= 10;
    EXPECT_EQ(distfield[p * 2], reached ? d : 40) << pointx[p] << "," << pointy[p];
    EXPECT_EQ(distsource[p * 2], reached ? stone : NOSQUARE);
    EXPECT_EQ(distfield[p * 2 + 1], 40);
    EXPECT_EQ(distsource[p * 2 + 1], NOSQUARE);
    if (d >= 1 && d <= 2) nearby.insert(p);
  }
  // Every point within two steps passes the hand-off to the eye stage.
  const std::vector<int> queued = values(evaluate::eyeactive);
  // The points at one or two steps: 4 plus 8, twelve in all.
  EXPECT_EQ(std::set<int>(queued.begin(), queued.end()), nearby);
  EXPECT_EQ(comparefield(), "");
}

TEST_F(EvalTest, TiesGoToTheLowerStone) {
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . X . . . X . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  // (4,4) is two steps from both stones, so the tie goes to the lower-numbered (2,4); (5,4) is one
  // step from (6,4) and three from (2,4), so no tie arises.
  EXPECT_EQ(distfield[at(4, 4) * 2], 2);
  EXPECT_EQ(distsource[at(4, 4) * 2], at(2, 4));
  EXPECT_EQ(distsource[at(5, 4) * 2], at(6, 4));
}

TEST_F(EvalTest, ANarrowGapBetweenEnemyStonesStopsTheWalk) {
  // The corridor's second point touches white and is reached from a point
  // that touches white: it gets ring 2 and leads nowhere.
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". O O O O O O . .",
         "X . . . . . . . .",
         ". O O O O O O . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  // (1,4) touches both walls; at ring 2 it reaches (2,4), which touches both walls too, so (2,4)
  // is marked but the walk stops; going round the walls to (6,4) needs more than ten steps.
  EXPECT_EQ(distfield[at(1, 4) * 2], 1);
  EXPECT_EQ(distfield[at(2, 4) * 2], 2);
  EXPECT_EQ(distfield[at(3, 4) * 2], 40);
  EXPECT_EQ(distfield[at(6, 4) * 2], 40);
  // Without the walls the same row is walked on.
  setup({". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         "X . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  EXPECT_EQ(distfield[at(3, 4) * 2], 3);
  EXPECT_EQ(distfield[at(6, 4) * 2], 6);
}

TEST_F(EvalTest, CapturedStonesAreNoSources) {
  setup({". X X . . . . . .",
         "X O . X . . . . .",
         ". X X . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . .",
         ". . . . . . . . ."});
  // The lone white stone is captured, so no white distance is set anywhere and its own point,
  // being a stone, stays unreached for Black.
  ASSERT_EQ(groupstatus[groupat(1, 1)], evaluate::CODECAPTURED);
  for (int p = 0; p < boardpoints; ++p) EXPECT_EQ(distfield[p * 2 + 1], 40) << p;
  EXPECT_EQ(distfield[at(1, 1) * 2], 40);
  EXPECT_EQ(comparefield(), "");
}

// Random positions of both colours, on the two board sizes, each compared
// with the plain walk after every few moves.
TEST_F(EvalTest, FieldAgreesWithThePlainWalk) {
  int compared = 0;
  for (int size : {9, 19}) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
      setup(emptyrows(size));
      std::mt19937 random(seed * 977 + size);
      int colour = BLACK;
      // An illegal move keeps the colour and is skipped before the comparison check, so only legal
      // moves at indices divisible by seven are compared.
      for (int move = 0; move < size * size * 2 / 3; ++move) {
        std::vector<int> empty;
        for (int p = 0; p < boardpoints; ++p)
          if (pointgroup[p] == NOGROUP) empty.push_back(p);
        if (empty.empty()) break;
        const int p = empty[random() % empty.size()];
        if (gamemove(p, colour, RULESJAPANESE, nullptr, 0) != MOVEPLAYED) continue;
        colour = 1 - colour;
        if (move % 7 != 0) continue;
        evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
        ASSERT_EQ(comparefield(), "") << "size " << size << " seed " << seed << " move " << move;
        ++compared;
      }
    }
  }
  // With every move legal there would be 129 comparisons; requiring more than 60 keeps skipped
  // moves from hollowing out the test.
  EXPECT_GT(compared, 60);
}

TEST_F(EvalTest, AFullBoardTakesNothingFromTheListPool) {
  setup(emptyrows(19));
  std::mt19937 random(5);
  for (int move = 0; move < 600; ++move) {
    const int p = static_cast<int>(random() % boardpoints);
    if (pointgroup[p] == NOGROUP) gamemove(p, move % 2, RULESJAPANESE, nullptr, 0);
  }
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  freelist(evaluate::eyeactive);
  // The free count is taken after the pass's handed-off list is released, so matching it
  // afterwards shows the update holds list cells only in eyeactive.
  const int free = listfreecount;
  evaluate::updatedistancefield();
  freelist(evaluate::eyeactive);
  EXPECT_EQ(listfreecount, free);
  EXPECT_EQ(comparefield(), "");
}

}  // namespace
