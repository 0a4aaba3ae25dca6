// A move's change reaches every judgement that read what it changed: after
// the move and an incremental pass, the eye records, the army figures and
// the statuses equal those of a full pass of the same position, also where
// the judgement read something far from the move or something the move
// changed only through a group's new tactical state.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/board/verify.h"
#include "evalfixture.h"

using namespace evaltest;
using namespace board;

namespace {

// The tables of the judgement, without what follows the order of earlier
// work (reading dependencies, army and record numbers, the pool).
TableSnapshot judgement() {
  TableSnapshot s = takesnapshot();
  std::vector<TableSnapshot::Entry> kept;
  for (TableSnapshot::Entry& e : s.entries)
    if (e.name == "eyerecords" || e.name == "pointeyes" || e.name == "armyeyefigures" ||
        e.name == "armylifefigures" || e.name == "armyrunfigures" || e.name == "grouprows" || e.name == "edgecodes")
      kept.push_back(std::move(e));
  s.entries = std::move(kept);
  return s;
}

// A corner of a handicap game: the black corner stone's space reaches the
// first line, whose edge probe walks down the empty side to the fight below;
// there the judgement of the side reads whether the white stone beside the
// edge is capturable. White's move next to the black stone in the fight
// saves that white stone without touching the side.
const Rows SIDEFIGHT = {". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . X . . . . . X . . . . . X . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . X . . . . . X . . . . . X . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . O . . . . . . . . . . . . . . . .",
                        ". O X . . . . . . . . . . . . . . . .",
                        ". X . X . . . . . X . . . . . X . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . ."};

// A middle game: the white stones on the upper side and those below them
// stand as one army through a link; Black's move in the centre leaves the
// link standing but splits the army, which opens the upper side between
// them, far from the move.
const Rows SPLITARMY = {". . X O O . . . O X X . . . . . . . .",
                        ". X . X O . . . O O X . . . . . . X .",
                        ". . . X O . . . O X . . X . . . . . X",
                        ". . . X X O O . O X X . . . . X X X O",
                        ". . . . X O . . . O . . . X . . O O O",
                        ". . X X O O O . O . . X . . . . . . .",
                        ". . X . X . . . . . . . . O . O . . .",
                        ". X . . X . X O . O . . X X O . . . .",
                        "X . X . . . X O . . . . . . X O O O O",
                        "O X . X . . X O . X X . . . . X X X O",
                        ". O X . . . X O . O . . . . . . . . X",
                        "O O O . X . . . . . . . . X . . . X .",
                        ". O X X X X X X . . . X X O X . . . .",
                        ". O O O X O O O . X . O . O . . . . .",
                        "O O X O O . . . . . . . . . . X . . .",
                        "O X X X O . O O . X . . O . O X . . .",
                        "X . . . X X X X . X O . . . O X . . .",
                        ". X . . . . . . X O O . O . O O X X X",
                        ". . . . . . . . . . . . . . . . O O ."};

// A fight on a small board: the point between the black stone in the
// middle and the white stones below it touches both colours, and which of
// their groups is recorded as its owner follows the order in which the
// stages set their statuses. Black's move above the white stone makes a
// look-ahead read whether that point holds an eye's diagonal.
const Rows MIXEDPOINT = {". . . . . . . . .", ". . . . . . . . .", ". . . O . . O . .",
                         ". . . . . . . . .", ". . O X X X . . .", ". . X O O . X . .",
                         "O O O X . O . . .", ". X X X O . X . .", ". . . . . . . . ."};

// Loose white stones on the left and in the centre: White's move on the
// left joins their armies by links, so the space below the white stones in
// the centre now reaches the point beside the two white stones on its right,
// which belonged to another army before; no stone moved next to the space.
const Rows JOINEDARMIES = {". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
                           ". . . . . . O . . O . X . . . . . . .", ". . . X . . . . . . . . . . . X . . .",
                           ". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
                           ". . X . X . X . . . . . . . . . . . .", ". . . . . . . X . . . . . . . . . . .",
                           ". . O . O . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
                           ". . . . . . . . . . O O X . . O . . .", ". . O O . O . O . . . O X . . . . . .",
                           ". . O X . . . . . O . X . . . . O . .", ". . . X . X . X . . . . . . X . . . .",
                           ". . X . . . . . . O . X . . . . . . .", ". . . X . . . . . . . . . . X . O . .",
                           ". . . . . . X . . O . X . . . X X O .", ". . . . . . . . . . . . . . . . O . .",
                           ". . . . . . . . . . . . . . . . . . ."};

// A white corner on a small board: the lone white stone on the left side
// has two liberties, the point above it (diagonal to the corner's space)
// and the point below it, which touches a black stone. White's move below
// joins the stone into a string of two; taking it back makes the point
// below a vital point of the corner's eye space again, read through the
// stone beside the diagonal point.
const Rows SIDESTONE = {". . . . . . . . .", ". . . . O X X . .", ". . . O O O X . .",
                        "O . O . O O O X .", ". O O O . O X . .", "O X O X X X X . .",
                        ". X X . . X . . .", ". X . . . . . . .", ". . . . . . . . ."};

// The upper side of a middle game: White can capture the black stones on
// the side near the middle, whose space counts as White's eye; Black's
// saving candidates there read the white string beside them. White's move
// further right takes a liberty of the black stones that press that
// string, far from the captured stones.
const Rows SIDECAPTURE = {". . . . . . X . X . . . . X X . . . .",
                          ". . X O O . X . X O O O O X O X . . .",
                          ". X X X O O O X X O X X O O O X . . .",
                          ". . X O O . . O O X X X O O X . X . .",
                          ". . . X . . . . . O X X X X . . . X .",
                          ". . X . . . . . . . O . . X X X X O X",
                          ". . X . . . . . . . . O O O X O X O .",
                          ". . . . . . . . . . . O X X O O O O .",
                          ". . . . . . . . . . . O X . . . . . .",
                          ". . O . . . . . . . . . X . . X . O .",
                          ". . . . . . . . . . O . . . . . . . .",
                          ". . . . . . . . . . . . . . X . . . .",
                          ". . O . . . . . . . . . . . . . O . .",
                          ". . . . . . . . . . . . . . . . . . .",
                          ". . . X . X X . . . . . . . . . . . .",
                          "X . X X X O O O . . . . . . . . . . .",
                          ". X O O O . . . . . O . . O . . . . .",
                          ". O . . . . . . . . . . . . . . . . .",
                          ". . . . . . . . . . . . . . . . . . ."};

// A middle game: the white string at the centre left can be taken, so the
// two black groups on either side of it are linked through their one
// common liberty below it (taking the string joins them). White's move
// above the string joins it to the safe white stones on its left, which
// cuts the link and splits the black army; taking that move back leaves
// the string capturable again, as it was.
const Rows CAPTURABLEBETWEEN = {". . . . . . . . . . X . . . . . . . .",
                                "X X . . . . . . . X . X O O O X O . .",
                                "O X X . . X . . X X X O . X . . O . .",
                                "O O . X . . . X X O O O . . . O . . .",
                                ". X O X . X . X . X . . O . . . . . .",
                                ". O O O . . . . X . X . . . . O O O .",
                                ". . . . O . X X X X . . O . . . O . O",
                                ". . . . . . O O X . O X . . O . X O .",
                                ". . O . . . O . O X . X X X O O O X O",
                                ". . . . O O X X O . X O O O O X X X .",
                                ". . . . . . X O O . X X X X X . . X .",
                                ". . O . . . X X O O X . . . . X O O .",
                                "O . O X X . X . X X . O . O O X X O .",
                                ". O X . . . O X . O . . . . O X X X O",
                                "X O X . . X . X . . O . O . . O X . O",
                                ". X . X . . . . . O X O . O . O X X O",
                                "X . X X . . . X . O X X O . . . O O .",
                                ". . . . . . . . . X X . X O O . . . .",
                                ". . . . . . . . . . . X X . . . . . ."};

// A middle game: the space of the black stones on the left reaches the
// point below the black stone in the centre, where that stone and the one
// right of it below are two groups of different armies joined only by a
// gap; the space makes the gap's points vital. Black's move far up on the
// right joins those two armies through links elsewhere, and the gap no
// longer cuts anything; no stone moved near the space.
const Rows FARJOIN = {". . . . . . . . . . . . . . O . . . .",
                      ". . O O X . . . . . . . X O . O . . .",
                      ". . O X X O . X . . . . X X O . . . .",
                      ". . O X . X . . . . . . . . O . O . .",
                      ". O X X . . . . . . . X O . . . O . .",
                      ". . O . . . . . . . . . X . O . . . .",
                      ". O O X X . . . . . . X . O . O . . .",
                      ". X X O . . . . . . . . . X O . O . .",
                      ". . . . . . . . . . . . . . . . . . .",
                      ". . X . X . X . X . . . . X . X . X .",
                      ". . . . . . . . . . X . X . . . . . .",
                      ". . . . . X O X . O . . . . O . O . .",
                      ". X X . X . X O O . . O . O . . . . .",
                      "X . X . . . . . . . . . . . . O . . .",
                      ". X O O . O . O . . . O . X . . O O .",
                      "X O . . . . . . . X . . . O O O X X O",
                      ". O . O . . . . . . X . . X X X . X .",
                      ". . . . . . . . . O X . . . . . . . .",
                      ". . . . . . . . . . . . . . . . . . ."};

// The left side of a middle game: the empty point below the right one of
// the two lowest black stones above is an eye space of its own while
// White is four steps away. White's move two rows below brings White within three and the
// space goes; taking the move back puts the distance back, and nothing
// near the point itself moved.
const Rows NEARWHITE = {". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .", ". O O X X X X . . . . . . . . . . . .",
                        ". . O X . X . . . . . . . . . . . . .", ". . X X . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
                        ". . . X . . . . . . . . . . . . . . .", ". . X O O . . . . . . . . . . . . . .",
                        ". . X . . . . . . . . . . . . . . . .", ". . O O . O . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . .", ". . . . . . . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . . . . . . ."};

// A small board: the black stone on the right edge and the black stones
// below it are linked along the edge across two empty points, beside a
// white string whose liberties the link's judgement reads. White's move
// at the centre joins that string to the white stones on its left, far
// from the gap, and the link is judged anew.
const Rows EDGEGAP = {". O . . . . . . .", "X X O . X X . . .", "X O O O O . X X .",
                      "X X O X O . X O X", "X X X X O O X O .", ". X O O . . O O .",
                      ". X X O O O X X .", ". X O O X X . X .", ". O . . . X . X ."};

// A black gap eye on the right edge whose outer point looks left along its
// row: White's stone four points along that row, far from the eye, makes
// the point before it a vital point of the eye.
const Rows FARRAY = {". X . . . . X O O . . . . . . . X . .", "X . X . X . X X O O O O . . O O X X .",
                     ". X O X . . O O X O X . O O X X O O .", ". X O . X X O X X O X . O X X X X . .",
                     "X O O O X O X . X X X . O O O X . X .", ". X . O O O . X . . . . . . O X . X .",
                     ". X O . . . O O O . X . . O X O X X .", ". X O X X O . . . . . . O X X O O X .",
                     ". . X X O . . O . O . O . X . X O . .", ". . X X O . O . . . . . . . . X . O .",
                     ". . . O X . X X X X . . . . . . . . .", ". . . O . X . X O . . O . X . . X . .",
                     ". X X X X . O O O . O . . . . . . X .", ". . O X . . . . . . . . X . . . . X O",
                     "O . O O X X . O . . O . . . . . . . O", "X O O . O X . O X . . O . X . X . O .",
                     ". . O . O O O . . O . O X . X . X X .", ". . . O . . . . O . . O X X . . . O .",
                     ". . . . . . . . . . . O . . . . . . ."};

class ChangeReach : public EvalTest {};

TEST_F(ChangeReach, AnIncrementalPassJudgesAsAFullPass) {
  const struct {
    const char* what;
    const Rows* rows;
    int x, y, colour;
    bool takenback = false;
  } cases[] = {
      {"an edge point's owner group changes its tactical state", &SIDEFIGHT, 3, 14, WHITE},
      {"a move away from the edge splits the army of a link along it", &SPLITARMY, 6, 6, BLACK},
      {"a diagonal point beside stones of both colours", &MIXEDPOINT, 2, 3, BLACK},
      {"a move elsewhere joins the armies around an eye space", &JOINEDARMIES, 6, 8, WHITE},
      {"a stone beside a diagonal point joins a string and is taken back", &SIDESTONE, 0, 6, WHITE, true},
      {"a move away from captured stones changes their saving candidates", &SIDECAPTURE, 15, 0, WHITE},
      {"a capturable string between two groups is joined to safety and taken back", &CAPTURABLEBETWEEN, 7, 8, WHITE,
       true},
      {"a move far away joins the armies of a gap beside an eye space", &FARJOIN, 12, 7, BLACK},
      {"a stone taken back two rows from an empty point moves the distance back across a bound", &NEARWHITE, 4, 12,
       WHITE, true},
      {"a move far from a link across a gap joins the string beside the gap", &EDGEGAP, 5, 5,
       WHITE},
      {"a stone far along the row of a gap eye's outer point", &FARRAY, 13, 10, WHITE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setup(*c.rows);
    play(c.x, c.y, c.colour);
    if (c.takenback) {
      ASSERT_EQ(takebacklast(RULESJAPANESE), 0);
      evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    }
    const TableSnapshot incremental = judgement();
    evaluate::evaluateposition(evaluate::EVALFULL);
    EXPECT_EQ(comparesnapshots(incremental, judgement()), "") << asciiboard::diagram();
  }
}

// The army figures and eye records: they name armies, records and links by
// their stones and points, so positions reached in different ways compare.
TableSnapshot figures() {
  TableSnapshot s = takesnapshot();
  std::vector<TableSnapshot::Entry> kept;
  for (TableSnapshot::Entry& e : s.entries)
    if (e.name == "eyerecords" || e.name == "pointeyes" || e.name == "armyeyefigures" ||
        e.name == "armylifefigures" || e.name == "armyrunfigures")
      kept.push_back(std::move(e));
  s.entries = std::move(kept);
  return s;
}

// The diagram's stones placed in the given order, then a full pass.
void setupinorder(const Rows& rows, std::vector<asciiboard::Stone> stones) {
  initgame(static_cast<int>(rows.size()), 325, 1, 1000);
  for (const asciiboard::Stone& s : stones) ASSERT_EQ(placestone(pointat(s.x, s.y), s.colour, 1), PLACED);
  kopoint = NOSQUARE;
  evaluate::evaluateposition(evaluate::EVALFULL);
}

// A loose middle game: the black group on the left has several links of
// equal worth to its friends, whose link numbers follow the order in which
// the stones were played.
const Rows LOOSELINKS = {". O . O X . . . . . . . . . . . . . .",
                         ". . O O X . . . . . . . . . . . . . .",
                         ". O . X O X . . X . X X . . . . X X .",
                         ". X X . . X . . . . . . . X . X O . .",
                         ". . . X . . . . X O . X . . . . O . .",
                         ". . . . . . X . . . O . . . . O . . X",
                         ". . X . X . . . . . . . X . . . . . .",
                         ". . . . . O . . O . O . . X . . O . .",
                         ". X . . O X X X . . . O O . . . . . .",
                         ". . . O X O O . X . O . . . O . O . .",
                         ". X . X X O . . . . . . . . . . . . .",
                         ". . . X O . . . X O . . O . O . . . .",
                         "X X . . O . . X . . . . O . . . . . .",
                         "X O O . . . . . . O . . . X . O . . .",
                         "O . . . . O . X . . . O . . . . . . .",
                         ". . O O . . X . O O . . . X . O . . .",
                         ". O . O . . . . X . . X . . X X O . .",
                         ". . O X O . X . . X . . . . . . O . .",
                         ". . . X . . . . . . . . . O . . . . ."};

// A small board after a fight: the point on the lower edge between the two
// white strings touches White alone, and its recorded owner is whichever
// of them last took it (the order of placing, and of setting statuses,
// decides). Black's look-ahead at the point left of the middle counts the
// white string of five above that point as captured, so its split of the
// lower left space asks whether the point's owner still lives.
const Rows TWOOWNERS = {". . . . . . . . .", ". . . X O O X . .", ". . X X X O X X X",
                        ". . . . O X O O O", ". . X O O X O . O", ". X . X O X X O .",
                        ". . X O O O X O O", ". . X X O X X X X", ". . . . . O . . ."};

TEST_F(ChangeReach, APositionIsJudgedAlikeWhateverOrderItsStonesWerePlayedIn) {
  const struct {
    const char* what;
    const Rows* rows;
  } cases[] = {
      {"links of equal worth", &LOOSELINKS},
      {"an empty point beside two strings of one colour", &TWOOWNERS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<asciiboard::Stone> stones = asciiboard::parse(*c.rows);
    setupinorder(*c.rows, stones);
    const TableSnapshot rowwise = figures();
    std::vector<asciiboard::Stone> reversed(stones.rbegin(), stones.rend());
    setupinorder(*c.rows, reversed);
    EXPECT_EQ(comparesnapshots(rowwise, figures()), "") << "stones played bottom row first";
    std::vector<asciiboard::Stone> bycolumn = stones;
    std::stable_sort(bycolumn.begin(), bycolumn.end(),
                     [](const asciiboard::Stone& a, const asciiboard::Stone& b) { return a.x < b.x; });
    setupinorder(*c.rows, bycolumn);
    EXPECT_EQ(comparesnapshots(rowwise, figures()), "") << "stones played column by column";
  }
}

}  // namespace
