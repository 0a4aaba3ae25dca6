// What the engine does with the life-and-death search (lifesearch.h)
// beyond the search itself: the computer's move in problem mode, the
// Solve request with its solution tree, one question answered for the
// problem tools, and the move reasons the candidate proposers take from a
// cached search tree.
//
// Engine thread only; not inside a reading. Every operation leaves the
// board as it found it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/board/enginelink.h"

namespace movechoice {

// Positions the problem solver's searches looked at (until the root's
// best child last changed), summed over every search since start; never
// reset.
extern int solverpositions;
// Evaluation passes run inside problemmove, summed over every call since
// start; never reset. problemmove zeroes the engine's own pass counter
// before each search (the defence proposers read it as this search's
// work), so the passes of a whole move are counted here.
extern int solverpasses;

// One weak army of the problem solver's table.
struct weakgroup {
  int group = 0;
  int value = 0;
  int remembered[2] = {0, 0};
};
// The table: one entry at most per army, filled by listweakgroups.
extern std::vector<weakgroup> weakgroups;

// The computer's move in problem mode. Without marked stones: the best
// first move of a search against the most valuable weak army, trying the
// armies in falling value until a search reaches Ko or better. With
// marked stones (the points of the problem's marked stones, engine
// points; empty points are ignored) the problem names its target: the
// marked group is searched, for life when it is colour's, else for a
// kill, and an enemy string that the capture reading takes is captured
// (marked capture problems ask for the string, not the army). Only a move
// the board accepts is answered (else the next child of the root, else
// PASS); a marked problem never answers PASS while the board accepts a
// move next to its target. PASS when there is nothing to do.
int problemmove(int colour, const std::vector<int>& marked = {});
// Fills the weak-group table for colour; answers the number of entries.
int listweakgroups(int colour);
int weakgroupvalue(int army, int g, int colour);
int armysizevalue(int army);

// The Solve request: a long search (5000 positions, depth 20, level at
// most 6) of the group at the point, for life when it is colour's, else
// for a kill; then its solution tree as one post. "No stone at point
// selected\n" in the engine text for an empty point.
void solvegroup(int point, int colour, int level);
// The search tree under node as a solution for colour moving first: the
// summary of the whole search (searchsummary) and the evaluated moves in
// tree order, each level in falling confidence, with their comments.
// Sorts the children of every node it walks.
std::vector<board::solutionmove> solutiontree(uint16_t node, int colour, std::string& summary);
// Posts the solution tree of node as one result (postkind::solutiontree).
void printsolution(uint16_t node, int colour);

// One life-and-death question for the problem tools: the group at point,
// for life when it is colour's, else for a kill, with colour moving first,
// searched afresh with the budget and depth limit at the level.
struct problemanswer {
  int code = 0;        // result code for colour (0..5); 0 also for an empty point
  int confidence = 0;  // percent, for colour
  int positions = 0;   // positions evaluated
  int best = 362;      // best first move (engine point, 362 a pass)
  std::vector<int> working;  // first moves with code 4 or 5, falling confidence
  bool asked = false;  // false when the point had no stone
};
problemanswer solveproblem(int point, int colour, int budget, int depthlimit, int level);

// The capture reading of the problem tools and of problem mode: whether
// colour, moving first, captures the string at point outright (its owner
// holds the ko rights), read by the tactical reader at its strongest level
// up to CAPTUREESCAPE liberties. Code 5 with the reader's first move and
// (when allmoves) every capturing first move, else code 0; positions are
// the reading's nodes. The game's own readings stop at three liberties,
// which leaves most nets and many ladders of capture problems unread.
inline constexpr int CAPTUREESCAPE = 5;
problemanswer capturestring(int point, int colour, bool allmoves);

// Reasons from a cached life search of group g (root in the asker's view)
// and from a cached kill search; 1 when a positive reason of the strong
// kinds was added.
int lifesearchreasons(int g, uint16_t root);
int killsearchreasons(int g, uint16_t root);

}  // namespace movechoice
