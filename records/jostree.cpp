#include "records/jostree.h"

#include <cstdio>
#include <cstdlib>

namespace records {

const stonelist jostree::nosetup_;

void josekinode::setpoint(int column, int row) {
  if (column < 0 || column > 14 || row < 0 || row > 14) column = row = 0;
  words[1] = (words[1] & 0xFFFFFFu) | (static_cast<uint32_t>(column + 1) << 24) |
             (static_cast<uint32_t>(row + 1) << 28);
}

jostree::jostree()
    : movetree(MAXBOARDSIZE, RULESJAPANESE, true, 0),
      nodes_(std::make_unique<josekinode[]>(CAPACITY)),
      random_([] { return std::rand() & 0x7FFF; }) {
  node(0).setpoint(0, 0);
}

int jostree::checkedchild(int index) const {
  const int child = node(index).firstchild();
  if (child >= nextjos_) {
    // A message is the only way the tree reports a broken library.
    const_cast<jostree*>(this)->showmessage("Child out of range in joseki library");
    return 0;
  }
  return child;
}

int jostree::checkedsibling(int index) const {
  const int sibling = node(index).nextsibling();
  if (sibling >= nextjos_) {
    char text[96];
    std::snprintf(text, sizeof text, "Sibling %d bigger than nextjos %d", sibling, nextjos_);
    const_cast<jostree*>(this)->showmessage(text);
    return 0;
  }
  return sibling;
}

int jostree::appendnode(int parent, packedmove move) {
  if (nextjos_ >= capacity_ || parent < 0 || parent >= nextjos_) return 0;
  const int index = nextjos_++;
  josekinode& n = node(index);
  n = josekinode();
  n.setpoint(move.x(), move.y());
  n.setblack(move.colour() == BLACK);
  const int first = node(parent).firstchild();
  if (first == 0) {
    node(parent).setfirstchild(index);
  } else {
    int last = first;
    // The chain is ours and acyclic; the bound only guards a damaged array.
    for (int guard = 0; node(last).nextsibling() != 0 && guard < capacity_; ++guard) last = node(last).nextsibling();
    node(last).setnextsibling(index);
  }
  return index;
}

packedmove jostree::nextmove() const {
  const int child = node(current_).firstchild();
  return child > 0 && child < nextjos_ ? node(child).move() : node(0).move();
}

bool jostree::atend() const { return checkedchild(current_) == 0; }

bool jostree::islastchild() const {
  if (node(current_).nextsibling() >= nextjos_) {
    checkedsibling(current_);
    return true;
  }
  return current_ == 0 || node(current_).nextsibling() == 0;
}

bool jostree::isfirstchild() const {
  if (current_ == 0 || pathdepth_ == 0) return true;
  return node(path_[static_cast<size_t>(pathdepth_ - 1)]).firstchild() == current_;
}

bool jostree::firstchildis(packedmove move) const {
  if (move.ispass()) return true;
  const int child = checkedchild(current_);
  return child != 0 && samemove(node(child).move(), move);
}

bool jostree::haschild(packedmove move) const {
  if (move.ispass()) return true;
  for (int child = checkedchild(current_), guard = 0; child != 0 && guard < capacity_;
       child = checkedsibling(child), ++guard) {
    if (samemove(node(child).move(), move)) return true;
  }
  return false;
}

packedmove jostree::suggestedmove() {
  if (atend()) return packedmove(EMPTYMOVE);
  tofirstchild();
  packedmove answer = currentmove();
  while (random_() <= 16000 && !islastchild()) {
    stepnextsibling();
    answer = currentmove();
  }
  toparent();
  return answer;
}

void jostree::pushposition() {
  if (stackcount_ >= STACKSIZE) return;  // deeper nesting is not made by any caller
  stackindex_[stackcount_] = current_;
  stackpath_[stackcount_].assign(path_.begin(), path_.begin() + pathdepth_);
  ++stackcount_;
}

void jostree::popposition() {
  if (stackcount_ == 0) return;
  --stackcount_;
  current_ = stackindex_[stackcount_];
  path_ = stackpath_[stackcount_];
  pathdepth_ = static_cast<int>(path_.size());
}

void jostree::toparent() {
  if (current_ == 0 || pathdepth_ == 0) return;
  current_ = path_[static_cast<size_t>(--pathdepth_)];
  path_.resize(static_cast<size_t>(pathdepth_));
}

void jostree::toroot() {
  current_ = 0;
  pathdepth_ = 0;
  path_.clear();
}

void jostree::tofirstchild() {
  const int child = checkedchild(current_);
  if (child == 0) return;
  path_.resize(static_cast<size_t>(pathdepth_));
  path_.push_back(current_);
  ++pathdepth_;
  current_ = child;
}

int jostree::stepnextsibling() {
  const int sibling = current_ == 0 ? 0 : checkedsibling(current_);
  if (sibling != 0) current_ = sibling;
  return sibling;
}

bool jostree::tonode(nodehandle handle) {
  const int wanted = static_cast<int>(handle);
  for (int child = checkedchild(current_), guard = 0; child != 0 && guard < capacity_;
       child = checkedsibling(child), ++guard) {
    if (child == wanted) {
      tofirstchild();
      current_ = child;
      return true;
    }
  }
  return false;
}

bool jostree::followmove(packedmove move) {
  for (int child = checkedchild(current_), guard = 0; child != 0 && guard < capacity_;
       child = checkedsibling(child), ++guard) {
    if (samemove(node(child).move(), move)) return tonode(static_cast<nodehandle>(child));
  }
  return false;
}

void jostree::addchild(packedmove move, int) {
  const int index = appendnode(current_, move);
  if (index != 0) tonode(static_cast<nodehandle>(index));
}

}  // namespace records
