// Shared helpers of the joseki tests: loading a library tree into the
// engine, and a plain follower that walks the library's node table
// directly, as the reference for the engine's corners.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/knowledge/knowledge.h"
#include "records/jostree.h"

namespace josekitest {

// Compiles the tree and hands the stream to the engine; false on failure.
inline bool usetree(records::jostree& tree) {
  // Both steps report their error text through ADD_FAILURE, a non-fatal gtest failure, so the
  // caller gets false and decides whether to stop. The engine is only given a stream after the
  // build has succeeded.
  records::josekicompact compact;
  std::string error;
  if (!tree.buildcompact(compact, error)) {
    ADD_FAILURE() << error;
    return false;
  }
  if (!knowledge::setjosekistream(compact.stream, compact.xymap.data(), &error)) {
    ADD_FAILURE() << error;
    return false;
  }
  return true;
}

// Returns the colour of the group on the point, or 2 for an empty point or any index outside
// 0..boardpoints-1, so callers can probe computed points without checking bounds first.
inline int colourat(int point) {
  if (point < 0 || point >= board::boardpoints || board::pointgroup[point] == board::NOGROUP) return 2;
  return board::groupcolor[board::pointgroup[point]];
}

// The reference: the corner rules over the node table, no stream.
struct follower {
  // Mirrors knowledge::cornerstate field by field. node is a node-table index with 0 as the root.
  // Orientation 0 means not yet decided, 2 the direct reading and 1 the transposed one. nearcolumn
  // and nearrow only ever shrink from 19.
  struct corner {
    int node = 0, orientation = 0, firstmover = 2, offbook = 1, regionstones = 0, nearcolumn = 19, nearrow = 19;
  };
  const records::jostree* tree = nullptr;
  // Holds one snapshot of all four corners per play call, passes included, so each takeback undoes
  // exactly one move.
  std::vector<std::array<corner, 4>> history;  // before each move
  std::array<corner, 4> corners;

  void reset(const records::jostree& t) {
    tree = &t;
    corners = {};
    // Boards below 17 start every corner at offbook 9, above the limit of 3 that play checks, so
    // on small boards no corner ever follows the tree.
    for (corner& k : corners) k.offbook = board::boardsize >= 17 ? 1 : 9;
    history.clear();
  }
  // Gives 1-based coordinates seen from corner k: bit 0 of k mirrors the column and bit 1 the row.
  // Example on 19x19: p = 72 gives x = 15 and y = 3, so k = 1 yields i = 4 and j = 4.
  static void coords(int p, int k, int& i, int& j) {
    const int s = board::boardsize, x = p % s, y = p / s;
    i = (k & 1) ? s - x : x + 1;
    j = (k & 2) ? s - y : y + 1;
  }
  // Reads the colour of the stone on the current node's point in this corner. With orientation 0
  // and an off-diagonal point, it retries with the other treepoint flag. It falls back to 1 - c
  // for the root or an empty point. The corner index comes from k's address, so k must be an
  // element of corners.
  int parentcolour(const corner& k, int c) const {
    if (k.node == 0) return 1 - c;
    const records::josekinode& n = tree->node(k.node);
    const int col = n.column() + 1, row = n.row() + 1;
    int f = colourat(knowledge::treepoint(col, row, static_cast<int>(&k - corners.data()), k.orientation != 2));
    if (f == 2 && k.orientation == 0 && col != row)
      f = colourat(knowledge::treepoint(col, row, static_cast<int>(&k - corners.data()), false));
    return f == 2 ? 1 - c : f;
  }
  void advance(int p, int c, int kk) {
    corner& k = corners[static_cast<size_t>(kk)];
    int i, j;
    coords(p, kk, i, j);
    // Moves beyond 15 on either axis are ignored, and so are moves with i + j above 18: i = 10, j
    // = 9 is ignored although both are within 15.
    if (i > 15 || j > 15 || i + j > 18) return;
    const int a = k.orientation == 1 ? j : i, b = k.orientation == 1 ? i : j;
    int f;
    if (k.node == 0) {
      k.firstmover = c;
      f = 1 - c;
    } else {
      f = parentcolour(k, c);
    }
    const records::josekinode& parent = tree->node(k.node);
    // A child belongs to colour f ^ xtext ^ ptext ^ pflip. At the root, f = 1 - c and ptext = 1,
    // so a child with black text (xtext 0) matches either mover, and one with xtext 1 never does.
    const int ptext = k.node == 0 ? 1 : (parent.isblack() ? 0 : 1);
    const int pflip = k.node == 0 ? 0 : parent.moverflip();
    bool found = false;
    // Siblings are tried in table order and the first match wins; an index of 0 ends the list.
    for (int x = parent.firstchild(); x != 0 && !found; x = tree->node(x).nextsibling()) {
      const records::josekinode& n = tree->node(x);
      const int xtext = n.isblack() ? 0 : 1;
      if (c != (f ^ xtext ^ ptext ^ pflip)) continue;
      const int tc = n.column() + 1, tr = n.row() + 1;
      if (a == tc && b == tr) {
        k.node = x;
        // A diagonal move (a == b) fits both readings, so orientation stays 0 until an
        // off-diagonal move decides it.
        if (k.orientation == 0 && a != b) k.orientation = 2;
        found = true;
      } else if (k.orientation == 0 && a == tr && b == tc) {
        k.node = x;
        if (a != b) k.orientation = 1;
        found = true;
      }
    }
    // An unmatched move inside the region counts as off-book and can lower nearcolumn or nearrow.
    // An unmatched move outside it keeps the node and goes on to the mirrorreset check.
    if (!found && knowledge::incorner(p, kk, 1)) {
      ++k.offbook;
      if (a > b && a < k.nearcolumn) k.nearcolumn = a;
      if (b > a && b < k.nearrow) k.nearrow = b;
      return;
    }
    if (k.node != 0 && tree->node(k.node).mirrorreset()) k.orientation = 0;
  }
  // After the stone of move (p, c) is on the board.
  void play(int p, int c) {
    // The snapshot is taken before anything else, even for a pass, so history stays one entry per
    // move.
    history.push_back(corners);
    if (p == board::PASS) return;
    for (int kk = 0; kk < 4; ++kk) {
      corner& k = corners[static_cast<size_t>(kk)];
      const bool inside = knowledge::incorner(p, kk, 1);
      // firstmover is read from the board at the region's first stone, so the stone of p must
      // already be placed.
      if (inside && ++k.regionstones == 1) k.firstmover = colourat(p);
      // Past 3 off-book moves a corner stops following the tree and only keeps counting moves
      // inside its region.
      if (k.offbook <= 3) advance(p, c, kk);
      else if (inside) ++k.offbook;
    }
  }
  // Needs an earlier play to undo, since back() on an empty vector is undefined.
  void takeback() {
    corners = history.back();
    history.pop_back();
  }
  // "" when the engine's corners equal these.
  std::string compare() const {
    std::string out;
    for (int kk = 0; kk < 4; ++kk) {
      const corner& r = corners[static_cast<size_t>(kk)];
      const knowledge::cornerstate& e = knowledge::corners[kk];
      // The engine keeps a position in its code stream rather than a node index, so the reference
      // node goes through its pack offset; the root compares as 0.
      const int offset = r.node == 0 ? 0 : knowledge::josekicodebyte(static_cast<int>(tree->node(r.node).packoffset()));
      // All seven fields are compared, but the message shows only node, orientation and offbook.
      if (e.node != offset || e.orientation != r.orientation || e.offbook != r.offbook ||
          e.firstmover != r.firstmover || e.regionstones != r.regionstones || e.nearcolumn != r.nearcolumn ||
          e.nearrow != r.nearrow) {
        out += "corner " + std::to_string(kk) + ": engine node " + std::to_string(e.node) + " orientation " +
               std::to_string(e.orientation) + " offbook " + std::to_string(e.offbook) + "; reference node " +
               std::to_string(offset) + " orientation " + std::to_string(r.orientation) + " offbook " +
               std::to_string(r.offbook) + "\n";
      }
    }
    return out;
  }
};

}  // namespace josekitest
