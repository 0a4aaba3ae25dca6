// The joseki library seen as a move tree: an array of joseki nodes that the
// joseki library document and the joseki tutor walk through the movetree
// interface, as they walk a game record.
//
// This class holds the node array and the cursor operations (tests and
// moves of the cursor, the move of a node, the position stack, the random
// choice of a continuation). The library's text and compact files and its
// editing operations (reading, saving, adding, removing, swapping,
// lettering, comments) belong to the joseki library editor, which builds on
// this class; until then they do nothing here, except appendnode and
// addchild, which link a new node (what a loader needs).
//
// Node links are indices into the array; 0 in a child or sibling field
// means none (node 0 is the root, never anyone's child or sibling). The
// cursor is the current index with the path of its ancestors, its parent
// on top. Indices read from the array are checked against nextjos before
// they are followed; a bad one is reported and treated as "none".
//
// User-interface thread only (the pseudo-random generator of
// suggestedmove is that thread's).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "records/movetree.h"

namespace records {

// One library node, 20 bytes. The words this class reads:
//   word 1: bits 0-23 the first child's index, bits 24-27 the column + 1,
//           bits 28-31 the row + 1 (1..15)
//   word 2: bits 0-23 the next sibling's index, bit 28 set for Black
// Words 0, 3 and 4 belong to the library editor.
struct josekinode {
  uint32_t words[5] = {0, 0, 0, 0, 0};

  int firstchild() const { return static_cast<int>(words[1] & 0xFFFFFF); }
  int nextsibling() const { return static_cast<int>(words[2] & 0xFFFFFF); }
  int column() const { return static_cast<int>((words[1] >> 24) & 0xF) - 1; }
  int row() const { return static_cast<int>((words[1] >> 28) & 0xF) - 1; }
  bool isblack() const { return (words[2] >> 28) & 1; }
  void setfirstchild(int index) { words[1] = (words[1] & ~0xFFFFFFu) | (static_cast<uint32_t>(index) & 0xFFFFFF); }
  void setnextsibling(int index) { words[2] = (words[2] & ~0xFFFFFFu) | (static_cast<uint32_t>(index) & 0xFFFFFF); }
  // Column and row 0..14; a point outside is stored as (0, 0).
  void setpoint(int column, int row);
  void setblack(bool black) { words[2] = black ? (words[2] | (1u << 28)) : (words[2] & ~(1u << 28)); }
  // The node's move: kind point, black when the colour bit is set.
  packedmove move() const { return packedmove::point(column(), row(), isblack() ? BLACK : WHITE); }
};
static_assert(sizeof(josekinode) == 20);

class jostree : public movetree {
 public:
  // Enough for the largest library the editor writes; every index fits the
  // 24-bit link fields.
  static constexpr int CAPACITY = 100000;
  static constexpr int STACKSIZE = 10;

  jostree();
  ~jostree() override = default;

  // ---- The node array ------------------------------------------------------
  int nextjos() const { return nextjos_; }
  josekinode& node(int index) { return nodes_[static_cast<size_t>(index)]; }
  const josekinode& node(int index) const { return nodes_[static_cast<size_t>(index)]; }
  // Links a new node with the move as the last child of parent; the new
  // index, or 0 when the array is full or parent is not in use.
  int appendnode(int parent, packedmove move);
  // The pseudo-random numbers (0..32767) of suggestedmove; the standard
  // generator by default.
  void setrandom(std::function<int()> random) { random_ = std::move(random); }
  // Moves to the next sibling when there is one; answers its index, 0 when
  // the current node was the last child (the cursor then stays).
  int stepnextsibling();

  // ---- movetree operations -------------------------------------------------
  int addtype() const override { return addtype_; }
  void setaddtype(int type) override { addtype_ = type; }
  packedmove suggestedmove() override;
  int colourtomove() override { return colourtomove_; }
  void setcolourtomove(int colour) { colourtomove_ = colour; }
  packedmove currentmove() const override { return node(current_).move(); }
  packedmove movechild(int, int, int, int) override { return packedmove(EMPTYMOVE); }
  nodehandle currentnode() const override { return static_cast<nodehandle>(current_); }
  packedmove nextmove() const override;
  bool atroot() const override { return current_ == 0; }
  bool atend() const override;
  bool islastchild() const override;
  bool isfirstchild() const override;
  bool firstchildis(packedmove move) const override;
  bool haschild(packedmove move) const override;
  std::string getcomment() const override { return {}; }
  bool hasnote() const override { return true; }
  void setcomment(std::string_view) override {}
  void addtocomment(std::string_view) override {}
  void showcomment(std::string& comment, std::string&) const override { comment.clear(); }
  int nodenumber() const override { return pathdepth_; }
  const stonelist& blacksetup() const override { return nosetup_; }
  const stonelist& whitesetup() const override { return nosetup_; }
  const stonelist& emptysetup() const override { return nosetup_; }
  void pushposition() override;
  void popposition() override;
  void toparent() override;
  void removechild(packedmove) override {}
  void toroot() override;
  void tofirstchild() override;
  void tonextsibling() override { stepnextsibling(); }
  bool tonode(nodehandle node) override;
  bool followmove(packedmove move) override;
  void addchild(packedmove move, int number) override;

 private:
  // The first child's index, 0 for none (reported when out of range).
  int checkedchild(int index) const;
  int checkedsibling(int index) const;

  int addtype_ = 0;
  int colourtomove_ = 0;
  // The position stack keeps each remembered node with its whole path, so a
  // popposition is right even after the cursor went up and down elsewhere.
  int stackindex_[STACKSIZE] = {};
  std::vector<int> stackpath_[STACKSIZE];
  int stackcount_ = 0;
  std::unique_ptr<josekinode[]> nodes_;
  int nextjos_ = 1;
  std::vector<int> path_;  // ancestors of the current node, its parent last
  int current_ = 0;
  int pathdepth_ = 0;
  int capacity_ = CAPACITY;
  std::function<int()> random_;
  static const stonelist nosetup_;
};

}  // namespace records
