// One node of a game record: its move, setup stones, comment, marks, times
// and the SGF properties kept unread, linked into the tree.
//
// Links: parent (the root is its own parent), first child (the node itself
// when it has none) and next sibling. The children of a node form a ring:
// each child's next sibling is the following child, the last child's is the
// first child, a lone child is its own next sibling, and so is the root.
// Nodes belong to their gametree, which alone links, unlinks and deletes
// them.
#pragma once

#include <string>
#include <vector>

#include "records/goboard.h"
#include "records/markrecord.h"
#include "records/packedmove.h"

namespace records {

inline constexpr uint16_t ROOTMOVE = 0x1800;  // kind none, colour white
inline constexpr int NOVALUE = -32767;

class movenode {
 public:
  packedmove move;
  int player = NOCOLOUR;  // player to move (SGF PL); NOCOLOUR when not given
  stonelist whitesetup;   // AW
  stonelist blacksetup;   // AB
  stonelist emptysetup;   // AE, colour field NOCOLOUR
  std::string comment;    // line breaks are CR LF
  std::string name;       // SGF N
  int timeleft[2] = {-1, -1};  // seconds left for black and white; -1 not given
  int number = 0;              // shown as the move number; the root has 0
  int variationlevel = 1;      // 1 on the main line
  int nesting = 1;             // parenthesis depth of the SGF text that held it
  bool correct = false;        // a correct answer of a problem
  int value = NOVALUE;         // SGF V
  std::vector<markrecord> marks;  // entry 0 is the head
  std::vector<keptproperty> kept;
  movenode *parent;
  movenode *firstchild;
  movenode *nextsibling;

  // A root: no move, its own parent, child and sibling.
  movenode();
  // A child of parent, joining its children last (append) or first.
  movenode(packedmove move, movenode *parent, int number, int variationlevel, bool append);
  movenode(const movenode &) = delete;
  movenode &operator=(const movenode &) = delete;

  bool isroot() const { return parent == this; }
  bool haschildren() const { return firstchild != this; }
  // The last child in the ring; nullptr when there is none.
  movenode *lastchild() const;
  // The child before this one in its parent's ring (itself when alone).
  movenode *previoussibling() const;
  int childcount() const;
};

}  // namespace records
