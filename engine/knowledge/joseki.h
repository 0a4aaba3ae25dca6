// The joseki library in the engine: the compact stream, its walks, the
// corners that follow it as the game goes, and what the move choice and the
// joseki tutor ask of it.
//
// Which file holds what:
//   josekistream.cpp    loading and validating the stream; the node walks
//   josekicorners.cpp   corner state and history, following moves, the
//                       tutor's queries (isjosekimove, onejosekimove, ...)
//   josekireasons.cpp   book move reasons and the joseki vetoes
//
// The stream (see records/josekicompact.h for its layout) is loaded whole
// from "joseki.c" in the program folder and validated before use; a stream
// that fails the check is refused and then no corner follows anything. A
// validated stream can be walked without bounds checks going wrong: every
// first child, sibling and jump lies on a node inside it.
//
// Corner k: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right. A tree
// point is (column, row), 1-based from the corner's edges. A corner's
// orientation is 0 undecided (the mirror about the diagonal is not yet
// fixed: both readings of a tree point count), 1 transposed, 2 not.
//
// Engine thread only, or a Monte Carlo worker holding the classic-engine
// lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace knowledge {

// ---- the stream ----
// Why the last load gave no library ("" when it loaded).
extern std::string josekiloaderror;
// Loads programfolder() + "joseki.c"; on any fault the engine text names the
// file and the reason and the library is empty. True when loaded.
bool loadjoseki(const std::string& path);
// Uses a stream and point map (62 bytes); false, with the library left
// empty, when the stream fails the check.
bool setjosekistream(const std::vector<uint8_t>& stream, const uint8_t* xymap, std::string* error = nullptr);
int josekilength();
const uint8_t* josekibytes();

// Node offsets: a node may start with the colour-change marker; the walks
// answer offsets of node starts, 0 for none.
int josekifirstchild(int offset);
int josekinextsibling(int offset);
// The offset of the node's code byte (past a marker).
int josekicodebyte(int offset);
bool josekimarked(int offset);
// The node's column and row; (0, 0) for a bare marker.
void decodenodepoint(int offset, int& column, int& row);
int josekiattribute(int offset);  // 0 when none
int josekinodetype(int offset);

// ---- corners ----
struct cornerstate {
  int node;         // stream offset of the current node's code byte; 0 root
  int orientation;  // 0 undecided, 1 transposed, 2 not transposed
  int firstmover;   // colour of the first stone in the region; 2 none
  int offbook;      // followed while at most 3
  int regionstones;
  int8_t nearcolumn;
  int8_t nearrow;
  int flaga, flagb;  // set by the candidate step
};
inline constexpr int CORNERHISTORY = 2101;  // one per move number 0..2100
extern cornerstate corners[4];

bool incorner(int point, int corner, int widening);
// The board point of a tree point in a corner: first reading (transposed
// unless the orientation is 2) or the second one; NOSQUARE off the board.
int treepoint(int column, int row, int corner, bool transposed);
int josekinodecolour(int corner);
void advancecorner(int point, int colour, int corner);
int isjosekimove(int colour, int point, int corner);
int onejosekimove(int corner, int colour, int n);
// buffer: one byte per point, at least 363 bytes.
int josekicontinuations(int corner, int colour, uint8_t* buffer);
int cornerstatevalue(int corner);
int firstcontinuation(int corner, int colour);
int nextcontinuation(int corner, int point, int colour);

// ---- move reasons and vetoes ----
void josekimoves(int colour);
void josekicandidates(int corner, int urgency, int colour);
void josekireason(int node, int point, int offbook, int urgency, int corner, int colour);
int groupinjosekicorner(int group);
int pointinjosekicorner(int point);

}  // namespace knowledge
