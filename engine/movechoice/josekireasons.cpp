// Book move reasons for the move choice and the vetoes of corners where a
// joseki is in progress.
#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/knowledge/joseki.h"
#include "engine/movechoice/movechoice.h"
#include "engine/evaluate/services.h"
#include "engine/movechoice/armyfights.h"

namespace knowledge {

namespace {

// Whether the point lies in the joseki region of a corner (0-based corner
// coordinates a, b, h half the board: a <= h, b <= h, a + b < 2h - 3).
bool injosekiregion(int point, int corner) {
  // Mirrors the point so that every corner is measured from its own origin: bit 0 of corner flips
  // x and bit 1 flips y. On a 19 board h is 9. The point x 3, y 3 in corner 0 gives a 3, b 3, a
  // sum of 6 < 15, so it is inside. The point 9, 9 has a sum of 18, so it is outside.
  const int s = board::boardsize;
  if (point < 0 || point >= board::boardpoints) return false;
  const int x = point % s, y = point / s;
  const int a = (corner & 1) ? s - 1 - x : x;
  const int b = (corner & 2) ? s - 1 - y : y;
  const int h = s / 2;
  return a <= h && b <= h && a + b < 2 * h - 3;
}

// This does no range check; josekireason tests the range before calling it.
bool empty(int point) { return board::pointgroup[point] == board::NOGROUP; }

}  // namespace

void josekimoves(int colour) {
  // The flags are cleared before any early return, so a corner keeps no flag from an earlier move
  // choice when this move produces no joseki reasons.
  for (cornerstate& k : corners) k.flaga = k.flagb = 0;
  // Nothing is added in engine mode 1, once more than half the board's points have been played, or
  // on boards smaller than 17.
  if (board::enginemode == 1 || board::movecount > board::boardpoints / 2 || board::boardsize < 17) return;
  const int last = board::movecount > 0 ? board::movesquare[board::movecount - 1] : board::NOSQUARE;
  // Quadrant 4 stands for no corner. It is used when no move has been played yet or when
  // pointquadrant puts the last move outside every corner.
  const int q = board::movecount > 0 ? movechoice::pointquadrant(last) : 4;
  if (q == 4) return;
  // One call, for the corner of the last move, with that corner's urgency.
  const int t = josekinodetype(corners[q].node);
  const int urgency = (t <= 3 || t == 7 || t == 8 || t == 10 || t == 12 || t == 13) ? 1 : 0;
  josekicandidates(q, urgency, colour);
}

// Walks the children of the corner's current tree node. Nothing happens for an out-of-range
// corner, a corner more than 3 moves off book, or a corner at node 0. When josekinodecolour gives
// 2, parent becomes the opponent of colour. Marked children are kept only when parent equals
// colour, and unmarked children only when it does not.
void josekicandidates(int corner, int urgency, int colour) {
  if (corner < 0 || corner > 3) return;
  const cornerstate& k = corners[corner];
  if (k.offbook > 3 || k.node == 0) return;
  const int nodecolour = josekinodecolour(corner);
  const int parent = nodecolour == 2 ? 1 - colour : nodecolour;
  // Children whose decoded column or row, less one, exceeds lim are skipped. On a 19 board lim is
  // 11.
  const int lim = board::boardsize / 2 + 2;
  // u, v: 0-based corner coordinates.
  auto reading = [&](int tried, int u, int v) {
    // Drops points at or beyond the corner's nearcolumn or nearrow less one, then turns the
    // 1-based corner coordinates into a board point.
    if (u >= k.nearcolumn - 1 || v >= k.nearrow - 1) return;
    const int point = treepoint(u + 1, v + 1, corner, false);
    if (point != board::NOSQUARE) josekireason(tried, point, k.offbook, urgency, corner, colour);
  };
  for (int child = josekifirstchild(k.node); child != 0; child = josekinextsibling(child)) {
    const bool marked = josekimarked(child);
    if (marked ? parent != colour : parent == colour) continue;
    const int tried = josekicodebyte(child);
    int tc, tr;
    decodenodepoint(tried, tc, tr);
    if (tc - 1 > lim || tr - 1 > lim) continue;
    // Orientation 2 reads the child as stored and the other orientations swap it. Orientation 0
    // also reads the unswapped point when the point is off the diagonal. With tc 3, tr 4 under
    // orientation 0, the child is read at 3,2 and then at 2,3.
    if (k.orientation == 2) {
      reading(tried, tc - 1, tr - 1);
    } else {
      reading(tried, tr - 1, tc - 1);
    }
    if (k.orientation == 0 && tc != tr) reading(tried, tc - 1, tr - 1);
    // At play level 4 only the first child that passes the colour and distance tests is read.
    if (board::playlevel == 4) break;
  }
}

void josekireason(int node, int point, int offbook, int urgency, int corner, int colour) {
  // Occupied or off-board points get no reason.
  if (point < 0 || point >= board::boardpoints || !empty(point)) return;
  const int t = josekinodetype(node);
  int h = 500;
  bool bonus = urgency != 0;
  // Off book, every type except 2 and 9 gets a JOSEKIANY reason, and nothing more is added below
  // play level 3. The base value falls to 300 when urgent and 150 otherwise, and the finish bonus
  // is withdrawn. In book, h stays 500 and the bonus follows urgency.
  if (offbook != 1) {
    if (t != 2 && t != 9) movechoice::addmovereason(movechoice::JOSEKIANY, point, 0, board::NOSQUARE, 0);
    if (board::playlevel < 3) return;
    h = urgency ? 300 : 150;
    bonus = false;
  }
  if (t == 9) return;
  cornerstate& k = corners[corner];
  // Only in-book reasons set the corner flags: types 6, 7, 10, 12 and 13 set flaga, and every
  // other type except 2 and 8 sets flagb. Type 9 never reaches this point. These flags drive
  // groupinjosekicorner and pointinjosekicorner.
  if (offbook == 1) {
    if (t == 6 || t == 7 || t == 10 || t == 12 || t == 13) k.flaga = 1;
    else if (t != 2 && t != 8) k.flagb = 1;
  }
  const int strategy = movechoice::scorestanding;
  bool withbonus = false;
  switch (t) {
    case 0:
      movechoice::addmovereason(movechoice::JOSEKI, point, h, corner, 0);
      withbonus = true;
      break;
    case 1:
      // An urgent in-book node is worth 700; off book it keeps the reduced h.
      movechoice::addmovereason(movechoice::JOSEKIURGENT, point, offbook == 1 ? h + 200 : h, corner, 0);
      withbonus = offbook == 1;
      break;
    case 2:
      if (offbook == 1) movechoice::addmovereason(movechoice::JOSEKIBAD, point, 0, corner, 0);
      break;
    case 3:
      if (offbook == 1 && board::playlevel >= 4 && strategy < 2) movechoice::addmovereason(movechoice::JOSEKICOMPLEX, point, 100, corner, 0);
      break;
    case 6:
      movechoice::addmovereason(movechoice::JOSEKITYPE6, point, 0, corner, 0);
      break;
    case 7:
      movechoice::addmovereason(movechoice::JOSEKIFOLLOWUP, point, 150, corner, 0);
      break;
    case 8:
      if (strategy < 2) movechoice::addmovereason(movechoice::JOSEKITRICK, point, 0, corner, 0);
      break;
    case 10:
    case 12:
      // The value is two thirds of h: 333 in book, or 200 and 100 off book.
      movechoice::addmovereason(movechoice::JOSEKI, point, 2 * h / 3, corner, 0);
      break;
    case 13:
      // If the corner picked by cornerpointvalue was first played by colour, the move is also a
      // pincer and the value rises by 100. Otherwise the value is h, or h less 100 when pointfar
      // is 7.
      if (corners[movechoice::cornerpointvalue(corner)].firstmover == colour) {
        movechoice::addmovereason(movechoice::JOSEKIPINCER, point, 0, corner, 0);
        movechoice::addmovereason(movechoice::JOSEKI, point, h + 100, corner, 0);
      } else {
        movechoice::addmovereason(movechoice::JOSEKI, point, board::pointfar[point] == 7 ? h - 100 : h, corner, 0);
      }
      withbonus = true;
      break;
    default:
      break;
  }
  // The finish bonus goes only to types 0, in-book 1 and 13, and only when in book and urgent. It
  // is larger, 2000 against 500, below play level 4.
  if (withbonus && bonus) movechoice::addmovereason(movechoice::JOSEKIFINISH, point, board::playlevel < 4 ? 2000 : 500, corner, 0);
}

// Answers 1 when any stone of the group lies in the region of a corner that has either flag set.
int groupinjosekicorner(int group) {
  if (group < 0 || group >= board::NOGROUP) return 0;
  for (int corner = 0; corner < 4; ++corner) {
    if (!corners[corner].flaga && !corners[corner].flagb) continue;
    bool inside = false;
    board::forstones(group, [&](int p) { inside = inside || injosekiregion(p, corner); });
    if (inside) return 1;
  }
  return 0;
}

int pointinjosekicorner(int point) {
  // Answers 0 on boards of 16 or less, for off-board points, and where pointfar is 9 or more. A
  // containing corner with flagb makes the point strong; a corner with only flaga makes it weak.
  if (board::boardsize <= 16 || point < 0 || point >= board::boardpoints || board::pointfar[point] >= 9) return 0;
  bool strong = false, weak = false;
  for (int corner = 0; corner < 4; ++corner) {
    if (!injosekiregion(point, corner)) continue;
    if (corners[corner].flagb) strong = true;
    else if (corners[corner].flaga) weak = true;
  }
  if (!strong && !weak) return 0;
  // Any book reason other than a follow-up clears the point. Follow-up and side or approach
  // reasons clear it only when no containing corner is strong. A point that survives this walk
  // answers 1.
  for (uint16_t at = movechoice::reasonheads[point]; at != board::ENDLIST; at = board::listnext[at]) {
    const int index = board::listvalue[at];
    if (index < 0 || index >= movechoice::REASONRECORDS) continue;
    switch (movechoice::reasonrecords[index].kind) {
      case movechoice::JOSEKI: case movechoice::JOSEKIURGENT: case movechoice::JOSEKICOMPLEX: case movechoice::JOSEKITYPE6: case movechoice::JOSEKITRICK:
        return 0;
      case movechoice::JOSEKIFOLLOWUP:
        if (!strong) return 0;
        break;
      case movechoice::SIDEENCLOSE: case movechoice::SIDEEXTEND: case movechoice::SIDESPLIT: case movechoice::SIDEBIG:
      case movechoice::CORNERAPPROACH: case movechoice::SIDEMIDDLEHIGH:
        if (!strong) return 0;
        break;
      default:
        break;
    }
  }
  return 1;
}

}  // namespace knowledge
