// Checking the engine tables: the invariant checker, the comparison of the
// board with a plain colour board, and snapshots of the tables that tests,
// tools and debug guards compare before and after a play and take back.
//
// Contract: every function here only reads the engine tables and answers an
// empty text when all is well, or a text naming the first faults found
// (a few lines). They may run at any point between complete moves (not in
// the middle of one). Engine thread only. They allocate, so they stay off
// hot paths.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace board {

// Invariants of the board, group and neighbour tables, the sentinels and the
// list pool's free count.
std::string checkinvariants();

// The edge marks and point owners against their definition: a stone has
// mark 0 and its group as owner; an empty point next to no stone 99 and no
// owner; next to stones of both colours 1; next to stones of one colour 2 per
// wall or stone side plus 1 per neighbour owned by the same colour, with an
// owner of that colour. Only game moves keep the marks: reading moves and
// setupdiagram do not.
std::string checkedgemarks();

// Compares the engine board with a plain board: colours[p] is 0 black,
// 1 white or -1 empty for every point 0..boardpoints-1. Strings, their
// stones and liberties are rebuilt by flood fill and compared with the
// groups, libcount and grouplibs.
std::string compareboard(const std::vector<int>& colours);

// The colours of the engine board as compareboard takes them.
std::vector<int> boardcolours();

// A copy of the live engine tables: every table of the board as far as it
// describes the position (the points of the board, the move list below
// movecount, the group rows in use and the sentinel row, the reading
// records) and the list pool's free count, list contents compared by value.
// Work marks that a take back does not restore (changedpoints, splitpoints,
// playcount, the changed status bit, the stale lists of move numbers above
// movecount) are left out, and the owner of an owned empty point is compared
// by its colour, of a disputed point not at all (which group names it
// depends on history).
struct TableSnapshot {
  struct Entry {
    std::string name;
    std::vector<int64_t> values;
  };
  std::vector<Entry> entries;
  // Pool nodes held by work-mark lists (split points, link changes, ...),
  // which a take back adds to rather than restores; parts add theirs.
  int64_t worknodes = 0;

  void add(const std::string& name, std::vector<int64_t> values);
  // A list kept in order (sorted or ordered by its owner).
  static void addlist(std::vector<int64_t>& out, uint16_t head);
  // A list whose order carries no meaning: compared as a sorted copy.
  static void addset(std::vector<int64_t>& out, uint16_t head);
};

// Other engine folders add their own tables to every snapshot.
using SnapshotPart = void (*)(TableSnapshot&);
void addsnapshotpart(SnapshotPart part);

// How a snapshot names the reading items and group links that stand for
// the evaluation's link and eye records, whose numbers depend on history.
// The evaluation fills these in with its snapshot parts; until then an
// item and a link are named by their numbers.
struct SnapshotNames {
  int64_t (*readitem)(int item) = nullptr;       // a reading item's lasting key
  int64_t (*linkpartner)(int link, int g) = nullptr;  // the group at a link's other end
};
void setsnapshotnames(const SnapshotNames& names);

TableSnapshot takesnapshot();

// Empty when equal, else the names and first differing indexes. Entries
// named in skip are not compared (e.g. "armies" and "grouparmies" after a
// take back of a merge, whose army partition the next evaluation splits).
std::string comparesnapshots(const TableSnapshot& before, const TableSnapshot& after,
                             const std::vector<std::string>& skip = {});

// The edge codes that follow the order in which groups took a point as its
// owner. The owner recorded for an empty point (edgeowner) is whichever
// group of the owning colour last took it: the tactical and army stages
// hand the liberties of every group whose status they set to that group,
// in the order they set them, so it depends on which groups a pass looked
// at and in what order (and the edge stage, which runs before the army
// stage, reads the owners the last pass left). The edge code of a point
// that touches one colour reads its owner's tactical state (no threat
// along the edge is counted beside an owner the opponent captures by
// moving first); where the groups of that colour around the point, or the
// recorded owner, disagree on it, the code follows the order of those
// stages. A point between stones of both colours is owned by one of the
// groups beside it, of either colour, as the order of placing and of those
// stages left it; the scans read the owner's colour there. The codes the
// scans derive from such a point (the points of its lines within three
// steps, and the corner's nine points when one of them is such a point)
// are marked; a comparison of the same position reached two ways leaves
// them out when either position marks them.
std::vector<bool> ownerorderedpoints();

// A scoped check that the engine tables come back: takes a snapshot when
// made; differences() compares the tables now with it. Tests wrap a reading
// or a trial move in one:  RestoreCheck check; ...; EXPECT_EQ(check.differences(), "").
class RestoreCheck {
 public:
  RestoreCheck() : before_(takesnapshot()) {}
  std::string differences(const std::vector<std::string>& skip = {}) const {
    return comparesnapshots(before_, takesnapshot(), skip);
  }

 private:
  TableSnapshot before_;
};

}  // namespace board
