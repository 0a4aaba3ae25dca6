// The joseki library seen as a move tree: an array of joseki nodes that the
// joseki library document and the joseki tutor walk through the movetree
// interface, as they walk a game record.
//
// This class holds the node array, the cursor operations (tests and moves
// of the cursor, the move of a node, the position stack, the random choice
// of a continuation) and the editing operations of the joseki library
// editor: adding a continuation (counted, so the most played comes first),
// swapping two continuations, lettering them with their type letters.
//
// Files (jostreefile.cpp, jostreepack.cpp): the library text (a header kept
// verbatim, then one line per node with its sibling, first child, point
// byte, flags and comment) and the compact form the engine walks
// (josekicompact.h), built by makexymap and packjoseki. Reading fills a
// fresh table and keeps it only when the whole file is good; writing goes
// through the safe file writer, text first, and writes no compact form
// that fails the stream check.
//
// Several parents may share one child list (a library text can say so);
// operations that move the first child of a list update every parent.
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

#include "records/josekicompact.h"
#include "records/movetree.h"

namespace records {

// One library node, 20 bytes:
//   word 0: the offset of the node's encoding while the compact form is
//           built (0 not yet encoded)
//   word 1: bits 0-23 the first child's index, bits 24-27 the column + 1,
//           bits 28-31 the row + 1 (1..15)
//   word 2: bits 0-23 the next sibling's index, bits 24-31 the flags:
//           bits 0-3 the node type, 0x10 Black, 0x20 the same side moves
//           again after this node, 0x40 the corner's mirror is undecided
//           again after this node
//   word 3: bits 16-31 how often addchild met the move here
//   word 4: kept 0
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
  int flags() const { return static_cast<int>(words[2] >> 24); }
  void setflags(int flags) { words[2] = (words[2] & 0xFFFFFFu) | (static_cast<uint32_t>(flags & 0x7F) << 24); }
  int type() const { return flags() & 15; }
  bool moverflip() const { return (flags() & 0x20) != 0; }
  bool mirrorreset() const { return (flags() & 0x40) != 0; }
  // (column + 1) << 4 | (row + 1), as the library text and the stream
  // carry a point.
  int pointbyte() const { return static_cast<int>(((words[1] >> 24) & 0xF) << 4 | (words[1] >> 28)); }
  uint32_t packoffset() const { return words[0]; }
  void setpackoffset(uint32_t offset) { words[0] = offset; }
  int movecount() const { return static_cast<int>(words[3] >> 16); }
  void setmovecount(int count) { words[3] = static_cast<uint32_t>(count & 0xFFFF) << 16; }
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
  // The cursor's path; lines are far shorter than any record's moves.
  static constexpr int PATHSIZE = 2000;
  static constexpr int COMMENTSIZE = 20000;
  static constexpr int HEADERSIZE = 30000;
  static constexpr int LINESIZE = 200;  // a text line, newline included, is shorter
  // Type letters by node type; type 15 has none.
  static constexpr const char* TYPELETTERS = "JUBCJJSFTIKJKPJ";

  jostree();
  ~jostree() override = default;

  // ---- The node array ------------------------------------------------------
  int nextjos() const { return nextjos_; }
  int nodecount() const { return nextjos_; }
  // Room for the tests of a full table; never above CAPACITY.
  void setcapacity(int capacity) { capacity_ = capacity < 2 ? 2 : capacity > CAPACITY ? CAPACITY : capacity; }
  int pathdepth() const { return pathdepth_; }
  int current() const { return current_; }
  // The comment kept for node index ("" when none) and the header lines.
  std::string nodecomment(int index) const;
  const std::string& headertext() const { return header_; }

  // ---- Files -----------------------------------------------------------------
  // Reads a library text into a fresh table; kept only when the whole file
  // is good. False with the reason in the message (and the line) otherwise,
  // the tree as it was.
  bool readjoseki(const std::string& path);
  bool readjosekitext(std::string_view text, std::string& error);
  // The library text of the tree.
  std::string josekitext() const;
  // Writes the library text to path, then the compact form to compactpath
  // (nothing when that is empty). False when the text could not be
  // written; true with a message when only the compact form failed.
  bool writejoseki(const std::string& path, const std::string& compactpath);
  // Builds the compact form: the point map and the stream. False with the
  // reason when the tree cannot be encoded (a loop, too many bytes) or the
  // stream fails its check.
  bool buildcompact(josekicompact& out, std::string& error);
  // Where savefile puts the compact form ("" none; the default is
  // "joseki.c" beside the library text).
  void setcompactpath(std::string path) { compactpath_ = std::move(path); usecompactpath_ = true; }
  josekinode& node(int index) { return nodes_[static_cast<size_t>(index)]; }
  const josekinode& node(int index) const { return nodes_[static_cast<size_t>(index)]; }
  // Links a new node with the move as the last child of parent; the new
  // index, or 0 when the array is full or parent is not in use.
  int appendnode(int parent, packedmove move);
  // The child of parent with the move, appended (type 0, no comment) when
  // there is none; 0 when the table is full or the move does not fit.
  int findorappend(int parent, packedmove move);
  // Replaces the kept comment of a node; false when the comment store is
  // full or the text holds a line break.
  bool setnodecomment(int index, std::string_view text);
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
  std::string getcomment() const override;
  bool hasnote() const override { return true; }
  void setcomment(std::string_view) override {}
  void addtocomment(std::string_view) override {}
  void showcomment(std::string& comment, std::string&) const override { comment = getcomment(); }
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
  // addchild's answer: false when the table is full or the move cannot be
  // stored (a pass, a column or row of 15 or more).
  bool addchildcounted(packedmove move);
  void swapchildren(packedmove a, packedmove b) override;
  void lettervariations() override;
  bool playmove(packedmove move, bool tell) override;
  void takebackmove(packedmove move, bool tell, const stonelist& taken) override;
  bool readfile(const std::string& path, int index, bool problem) override;
  bool savefile(const std::string& path) override;

 private:
  // The first child's index, 0 for none (reported when out of range).
  int checkedchild(int index) const;
  int checkedsibling(int index) const;
  // Makes every node whose first child is oldfirst point at newfirst.
  void replacefirstchild(int oldfirst, int newfirst);
  void pushpath();
  std::vector<int> comments_;      // per node: offset in commentstore_, 0 none
  std::string commentstore_;       // NUL-ended comments; offset 0 unused
  std::string header_;
  std::string compactpath_;
  bool usecompactpath_ = false;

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
