// The game record of a game window: a tree of movenodes with the record's
// properties in its movetree base.
//
// Cursors into the tree: the current node, the end node (where the moves of
// a live game against a remote opponent are recorded) and the remembered
// positions of pushposition. Every operation that deletes nodes first moves
// each cursor that would point into what it deletes to the surviving
// parent, so no cursor ever holds a freed node; when the current node itself
// goes, the board steps back with it (without telling the engine).
//
// User-interface thread only.
#pragma once

#include <vector>

#include "records/movenode.h"
#include "records/movetree.h"

namespace records {

class gametree : public movetree {
 public:
  gametree(int boardsize, int rules, bool showchildren, int handicap);
  ~gametree() override;

  movenode *root() const { return root_; }
  movenode *current() const { return current_; }
  movenode *endnode() const { return end_; }
  // Makes a node of this tree current without touching the board.
  void setcurrent(movenode *node) { current_ = node; }
  static movenode *fromhandle(nodehandle handle) { return reinterpret_cast<movenode *>(handle); }
  static nodehandle handleof(const movenode *node) { return reinterpret_cast<nodehandle>(node); }

  // openrecord (records/filedispatch.cpp).
  bool readfile(const std::string &path, int index, bool problem) override;
  bool atrecordend() const override { return current_ == end_; }
  void dropendmove() override;
  void writekept(std::string &out) const override;
  void setplayer(int colour) override { current_->player = colour; }
  int nodeplayer() const override { return current_->player; }
  int variationlevel() const override { return current_->variationlevel; }
  const std::vector<markrecord> *currentmarks() const override { return &current_->marks; }
  packedmove currentmove() const override { return current_->move; }
  packedmove movechild(int x, int y, int newx, int newy) override;
  nodehandle currentnode() const override { return handleof(current_); }
  packedmove nextmove() const override;
  bool atroot() const override { return current_ == root_; }
  bool atend() const override { return !current_->haschildren(); }
  bool islastchild() const override;
  bool isfirstchild() const override;
  bool firstchildis(packedmove move) const override;
  bool haschild(packedmove move) const override;
  std::string getcomment() const override { return current_->comment; }
  bool hasnote() const override;
  void setcomment(std::string_view text) override { current_->comment = std::string(text); }
  void addtocomment(std::string_view text) override;
  void addtoendcomment(std::string_view text) override;
  void showcomment(std::string &comment, std::string &status) const override;
  int nodenumber() const override { return current_->number; }
  void togglesetup(int x, int y) override;
  void addblacksetup(const stonelist &list) override;
  void addwhitesetup(const stonelist &list) override;
  void addemptysetup(const stonelist &list) override;
  bool iscorrect() const override { return current_->correct; }
  bool anycorrect() const override;
  void setcorrect(bool flag) override { current_->correct = flag; }
  const stonelist &blacksetup() const override { return current_->blacksetup; }
  const stonelist &rootblacksetup() const override { return root_->blacksetup; }
  const stonelist &whitesetup() const override { return current_->whitesetup; }
  const stonelist &emptysetup() const override { return current_->emptysetup; }
  void addmark(packedmove point, int kind, std::string_view text) override;
  void marknumbers(int first) override;
  int markkindat(packedmove point) const override;
  std::string marktextat(int x, int y) const override;
  void removemark(packedmove point) override;
  void clearmarks() override { current_->marks.clear(); }
  int timeleft(int colour) const override;
  void settimeleft(int colour, int seconds) override;
  void pushposition() override { positions_.push_back(current_); }
  void popposition() override;
  void toparent() override { current_ = current_->parent; }
  void recordmove(packedmove move) override;
  void insertnode(packedmove move) override;
  void promote() override;
  void removechild(packedmove move) override;
  void deletechildren() override;
  void setvalue(int value) override { current_->value = value; }
  void toroot() override { current_ = root_; }
  void tofirstchild() override { current_ = current_->firstchild; }
  void tonextsibling() override { current_ = current_->nextsibling; }
  bool tonode(nodehandle node) override;
  bool followmove(packedmove move) override;
  void addchild(packedmove move, int number) override;
  void setnesting(int depth) override { current_->nesting = depth; }
  int nesting() const override { return current_->nesting; }

 private:
  // Moves every cursor inside the subtrees of doomed (or at doomed itself
  // when whole is false) to survivor.
  void rescuecursors(const std::vector<movenode *> &doomed, bool whole, movenode *survivor);
  // Deletes a node and everything below it.
  static void deletesubtree(movenode *node);
  // Each node below node gets its parent's number plus 1.
  static void renumberbelow(movenode *node);
  // Removes child from parent's children, its own children taking its place.
  void unlinkchild(movenode *parent, movenode *child);

  movenode *root_;
  movenode *current_;
  movenode *end_;
  std::vector<movenode *> positions_;
};

}  // namespace records
