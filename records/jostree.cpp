/*
 * Runs the cursor and editing operations of the joseki tree over the flat node array. Every walk
 * starts with checkedchild and goes on with checkedsibling; both report a link at or past nextjos_
 * and answer 0, so a bad link ends the walk. The cursor is current_ plus path_ cut to pathdepth_:
 * pushpath records the node before each descent, toparent pops it, and pushposition and
 * popposition save and restore the pair. addchildcounted keeps a child list ordered by movecount,
 * and a first child that changes in an existing list goes through replacefirstchild so every
 * parent sharing the list follows.
 */
#include "records/jostree.h"

#include <cstdio>
#include <cstdlib>

namespace records {

const stonelist jostree::nosetup_;

void josekinode::setpoint(int column, int row) {
  // Either coordinate outside 0..14 sends both to 0, so the stored nibbles are always 1..15; e.g.
  // (3, 20) is stored as (0, 0).
  if (column < 0 || column > 14 || row < 0 || row > 14) column = row = 0;
  words[1] = (words[1] & 0xFFFFFFu) | (static_cast<uint32_t>(column + 1) << 24) |
             (static_cast<uint32_t>(row + 1) << 28);
}

jostree::jostree()
    : movetree(MAXBOARDSIZE, RULESJAPANESE, true, 0),
      nodes_(std::make_unique<josekinode[]>(CAPACITY)),
      random_([] { return std::rand() & 0x7FFF; }) {
  // Offset 0 of the comment store holds a lone NUL and comments_[0] is 0, so offset 0 always means
  // "no comment".
  node(0).setpoint(0, 0);
  comments_.assign(1, 0);
  commentstore_.assign(1, '\0');
}

std::string jostree::nodecomment(int index) const {
  // The comment runs from its offset to the NUL appended after it when it was stored.
  if (index < 0 || static_cast<size_t>(index) >= comments_.size() || comments_[static_cast<size_t>(index)] == 0) return {};
  return std::string(commentstore_.c_str() + comments_[static_cast<size_t>(index)]);
}

std::string jostree::getcomment() const {
  char text[32];
  std::snprintf(text, sizeof text, "Index=%d", current_);
  return text;
}

// Every node in use is scanned because several parents may share one child list; clearing
// packoffset marks each changed parent as not yet encoded.
void jostree::replacefirstchild(int oldfirst, int newfirst) {
  for (int i = 0; i < nextjos_; ++i) {
    if (node(i).firstchild() == oldfirst) {
      node(i).setfirstchild(newfirst);
      node(i).setpackoffset(0);
    }
  }
}

void jostree::pushpath() {
  // Entries past pathdepth_ are dropped first, so after the push path_ holds exactly the ancestors
  // of the new depth.
  path_.resize(static_cast<size_t>(pathdepth_));
  path_.push_back(current_);
  ++pathdepth_;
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
  // 0 is the failure answer; no real child has that index, since the root is never a child.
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

int jostree::findorappend(int parent, packedmove move) {
  // The point nibbles hold only 0..14; an existing child with the same move is answered without
  // appending.
  if (parent < 0 || parent >= nextjos_ || !move.ispoint() || move.x() >= 15 || move.y() >= 15) return 0;
  int passed = 0;
  // passed ends the walk after capacity_ steps should the sibling links loop.
  for (int child = checkedchild(parent); child != 0 && ++passed <= capacity_; child = checkedsibling(child))
    if (samemove(node(child).move(), move)) return child;
  // One slot is kept spare, the same limit addchildcounted uses.
  if (nextjos_ >= capacity_ - 1) return 0;
  const int index = appendnode(parent, move);
  if (index != 0) {
    // setflags rewrites the whole flag byte: type 0 with only the Black bit.
    node(index).setflags(move.colour() == BLACK ? 0x10 : 0);
    if (comments_.size() <= static_cast<size_t>(index)) comments_.resize(static_cast<size_t>(index) + 1, 0);
    comments_[static_cast<size_t>(index)] = 0;
  }
  return index;
}

bool jostree::setnodecomment(int index, std::string_view text) {
  // A line break would split the node's line in the library text, so such text is refused.
  if (index < 0 || index >= nextjos_ || text.find('\n') != std::string_view::npos) return false;
  if (comments_.size() <= static_cast<size_t>(index)) comments_.resize(static_cast<size_t>(index) + 1, 0);
  if (text.empty()) {
    comments_[static_cast<size_t>(index)] = 0;
    return true;
  }
  // The earlier text of the node is not reclaimed, so every replacement counts toward COMMENTSIZE.
  if (commentstore_.size() + text.size() + 1 > static_cast<size_t>(COMMENTSIZE)) return false;
  comments_[static_cast<size_t>(index)] = static_cast<int>(commentstore_.size());
  commentstore_.append(text);
  commentstore_.push_back('\0');
  return true;
}

packedmove jostree::nextmove() const {
  const int child = node(current_).firstchild();
  // With no child in range the root's move is answered.
  return child > 0 && child < nextjos_ ? node(child).move() : node(0).move();
}

bool jostree::atend() const { return checkedchild(current_) == 0; }

bool jostree::islastchild() const {
  // A sibling link out of range is reported and counted as the last, so sibling stepping stops
  // there.
  if (node(current_).nextsibling() >= nextjos_) {
    checkedsibling(current_);
    return true;
  }
  return current_ == 0 || node(current_).nextsibling() == 0;
}

bool jostree::isfirstchild() const {
  if (current_ == 0 || pathdepth_ == 0) return true;
  // The parent is on top of path_; the root or an empty path counts as a first child.
  return node(path_[static_cast<size_t>(pathdepth_ - 1)]).firstchild() == current_;
}

bool jostree::firstchildis(packedmove move) const {
  // A pass always counts as present, here and in haschild.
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

// Each step moves to the next sibling when random_ gives 16000 or less, about 16001 in 32768, so
// the first child, the most played under addchildcounted's order, is chosen about 0.51 of the
// time. The cursor goes back to the parent before answering.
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
  // Only the live part of path_ is kept, so popposition can restore pathdepth_ from its size.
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
  // At PATHSIZE the cursor stays where it is.
  if (child == 0 || pathdepth_ >= PATHSIZE) return;
  pushpath();
  current_ = child;
}

int jostree::stepnextsibling() {
  // The root has no siblings, so it is never stepped from.
  const int sibling = current_ == 0 ? 0 : checkedsibling(current_);
  if (sibling != 0) current_ = sibling;
  return sibling;
}

// Only a direct child of the current node can be reached; tofirstchild does the path push, then
// current_ is set to the wanted child.
bool jostree::tonode(nodehandle handle) {
  const int wanted = static_cast<int>(handle);
  if (pathdepth_ >= PATHSIZE) return false;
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
  if (move.ispass()) return true;
  int passed = 0;
  for (int child = checkedchild(current_); child != 0; child = checkedsibling(child)) {
    if (samemove(node(child).move(), move)) {
      if (pathdepth_ >= PATHSIZE) break;
      pushpath();
      current_ = child;
      // A type set with setaddtype applies only to the next addition, so following a move clears
      // it.
      addtype_ = 0;
      return true;
    }
    // 1001 is a fixed loop guard here, independent of capacity_; both failures end in the "Can't
    // find move" message.
    if (++passed > 1001) {
      showmessage("Loop in children");
      break;
    }
  }
  showmessage("Can't find move in library");
  return false;
}

void jostree::addchild(packedmove move, int) { addchildcounted(move); }

// A move met again gets its count raised; when that count now beats its predecessor it is unlinked
// and reinserted, ahead of the first child if it beats that one too, else after the last child
// whose count is at least its own. E.g. counts 5,3,3 with the third becoming 4: unlinked, 4 does
// not beat 5, the scan stops after the first (next count 3 < 4), giving 5,4,3.
bool jostree::addchildcounted(packedmove move) {
  if (nextjos_ >= capacity_ - 1 || !move.ispoint() || move.x() >= 15 || move.y() >= 15) return false;
  // The node keeps a single colour bit, so only Black and White are stored.
  if (move.colour() != BLACK && move.colour() != WHITE) return false;
  if (pathdepth_ >= PATHSIZE) return false;
  const int parent = current_;
  int first = checkedchild(parent);
  int last = 0;
  int previous = 0;
  int passed = 0;
  for (int child = first; child != 0; previous = child, child = checkedsibling(child)) {
    if (++passed > capacity_) return false;  // a damaged list; nothing changes
    last = child;
    if (!samemove(node(child).move(), move)) continue;
    pushpath();
    josekinode& found = node(child);
    const int count = found.movecount() + 1;
    found.setmovecount(count);
    if (previous != 0 && count > node(previous).movecount()) {
      node(previous).setnextsibling(found.nextsibling());
      if (count > node(first).movecount()) {
        found.setnextsibling(first);
        // A new first child, set in every parent sharing the list.
        replacefirstchild(first, child);
      } else {
        int after = first;
        while (node(after).nextsibling() != 0 && node(node(after).nextsibling()).movecount() >= count)
          after = node(after).nextsibling();
        found.setnextsibling(node(after).nextsibling());
        node(after).setnextsibling(child);
      }
    }
    current_ = child;
    return true;
  }
  // A new move goes last with count 1; the pending type fills the low four flag bits and is then
  // cleared.
  pushpath();
  const int index = nextjos_++;
  josekinode& n = node(index);
  n = josekinode();
  n.setpoint(move.x(), move.y());
  n.setflags((move.colour() == BLACK ? 0x10 : 0) | (addtype_ & 15));
  n.setmovecount(1);
  if (comments_.size() <= static_cast<size_t>(index)) comments_.resize(static_cast<size_t>(index) + 1, 0);
  comments_[static_cast<size_t>(index)] = 0;
  if (first == 0) {
    node(parent).setfirstchild(index);
    // packoffset is cleared because the parent's encoding changes with a first child.
    node(parent).setpackoffset(0);
  } else {
    node(last).setnextsibling(index);
  }
  current_ = index;
  addtype_ = 0;
  return true;
}

// When the first child is one of the pair, the other must be the second child and the two trade
// places, every sharing parent updated; otherwise both are sought among the later children and
// relinked through their predecessors.
void jostree::swapchildren(packedmove a, packedmove b) {
  if (samemove(a, b)) {
    showmessage("Can't swap with itself");
    return;
  }
  const int first = checkedchild(current_);
  if (first == 0) {
    showmessage("Can't find one of the moves");
    return;
  }
  const packedmove firstmove = node(first).move();
  if (samemove(firstmove, a) || samemove(firstmove, b)) {
    const packedmove other = samemove(firstmove, a) ? b : a;
    const int second = checkedsibling(first);
    if (second == 0 || !samemove(node(second).move(), other)) {
      showmessage("Can't find one of the moves");
      return;
    }
    node(first).setnextsibling(node(second).nextsibling());
    node(second).setnextsibling(first);
    replacefirstchild(first, second);
    return;
  }
  int na = 0, pa = 0, nb = 0, pb = 0, passed = 0;
  for (int previous = first, child = checkedsibling(first); child != 0; previous = child, child = checkedsibling(child)) {
    if (++passed > capacity_) break;
    if (na == 0 && samemove(node(child).move(), a)) na = child, pa = previous;
    else if (nb == 0 && samemove(node(child).move(), b)) nb = child, pb = previous;
  }
  if (na == 0 || nb == 0) {
    showmessage("Can't find one of the moves");
    return;
  }
  // Adjacent nodes need their own relinking, since one's sibling link points at the other; the
  // general case swaps the predecessors' links and the two next links.
  if (node(na).nextsibling() == nb) {
    node(pa).setnextsibling(nb);
    node(na).setnextsibling(node(nb).nextsibling());
    node(nb).setnextsibling(na);
  } else if (node(nb).nextsibling() == na) {
    node(pb).setnextsibling(na);
    node(nb).setnextsibling(node(na).nextsibling());
    node(na).setnextsibling(nb);
  } else {
    node(pa).setnextsibling(nb);
    node(pb).setnextsibling(na);
    const int after = node(na).nextsibling();
    node(na).setnextsibling(node(nb).nextsibling());
    node(nb).setnextsibling(after);
  }
}

// Only children of the side to move are labelled, but the running number advances for every child,
// so labels can skip numbers; after 9 it goes on with a. Type 15 gets an empty label.
void jostree::lettervariations() {
  char running = '1';
  int passed = 0;
  for (int child = checkedchild(current_); child != 0 && passed <= capacity_; child = checkedsibling(child), ++passed) {
    const josekinode& n = node(child);
    const packedmove move = n.move();
    if (move.ispoint() && move.colour() == colourtomove_) {
      char label[3] = {0, 0, 0};
      if (n.type() != 15) {
        label[0] = TYPELETTERS[n.type()];
        label[1] = running;
      }
      board.setlabel(move.x(), move.y(), std::string_view(label));
    }
    running = running == '9' ? 'a' : static_cast<char>(running + 1);
  }
}

bool jostree::playmove(packedmove move, bool tell) {
  if (!movetree::playmove(move, tell)) return false;
  // The side to move flips only when the base class accepted the move.
  colourtomove_ = 1 - colourtomove_;
  return true;
}

void jostree::takebackmove(packedmove move, bool tell, const stonelist& taken) {
  if (!move.isnone()) movetree::takebackmove(move, tell, taken);
  // The side to move becomes the colour of the move taken back.
  if (move.colour() == BLACK || move.colour() == WHITE) colourtomove_ = move.colour();
}

}  // namespace records
