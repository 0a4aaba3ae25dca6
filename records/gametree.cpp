/*
 * Edits and walks a tree of movenodes in which each node's children form a circular list: it
 * starts at firstchild and links through nextsibling, and a childless node has firstchild pointing
 * to itself. The tree owns every node below root_. current_ is the node the board shows, end_ is
 * the node recordmove extends, and positions_ is a stack of saved nodes that popposition returns
 * to. Every removal calls rescuecursors first, so that none of these cursors is left pointing at a
 * deleted node.
 */
#include "records/gametree.h"

#include <algorithm>

namespace records {

namespace {

bool listhaspoint(const stonelist &list, int x, int y) {
  return std::any_of(list.begin(), list.end(), [x, y](packedmove e) { return e.x() == x && e.y() == y; });
}

// Removes only the first entry at that point.
void erasepoint(stonelist &list, int x, int y) {
  auto found = std::find_if(list.begin(), list.end(), [x, y](packedmove e) { return e.x() == x && e.y() == y; });
  if (found != list.end())
    list.erase(found);
}

// SGF values escape ']' and '\'.
std::string escapedvalue(const std::string &value) {
  // Example: a]b\c becomes a\]b\\c.
  std::string out;
  for (char c : value) {
    if (c == ']' || c == '\\')
      out += '\\';
    out += c;
  }
  return out;
}

// Goes once around the sibling ring, from firstchild until it comes back, so the first child comes
// first.
std::vector<movenode *> childrenof(const movenode *node) {
  std::vector<movenode *> children;
  if (!node->haschildren())
    return children;
  movenode *child = node->firstchild;
  do {
    children.push_back(child);
    child = child->nextsibling;
  } while (child != node->firstchild);
  return children;
}

}  // namespace

gametree::gametree(int boardsize, int rulescode, bool showchildrenflag, int handicapstones)
    : movetree(boardsize, rulescode, showchildrenflag, handicapstones),
      root_(new movenode()),
      current_(root_),
      end_(root_) {}

gametree::~gametree() { deletesubtree(root_); }

// Uses an explicit stack instead of recursion, and queues each node's children before deleting it,
// so a long game does not deepen the call stack.
void gametree::deletesubtree(movenode *node) {
  std::vector<movenode *> pending{node};
  while (!pending.empty()) {
    movenode *next = pending.back();
    pending.pop_back();
    for (movenode *child : childrenof(next))
      pending.push_back(child);
    delete next;
  }
}

// Each descendant gets its parent's number plus one; the number of `node` itself is not changed.
void gametree::renumberbelow(movenode *node) {
  std::vector<movenode *> pending{node};
  while (!pending.empty()) {
    movenode *next = pending.back();
    pending.pop_back();
    for (movenode *child : childrenof(next)) {
      child->number = next->number + 1;
      pending.push_back(child);
    }
  }
}

// With `whole`, a cursor anywhere below a doomed node is also moved, found by walking up its
// parents. Without it, only cursors on the listed nodes move. Every doomed cursor goes to
// `survivor`.
void gametree::rescuecursors(const std::vector<movenode *> &doomed, bool whole, movenode *survivor) {
  auto isdoomed = [&](movenode *cursor) {
    for (;;) {
      if (std::find(doomed.begin(), doomed.end(), cursor) != doomed.end())
        return true;
      if (!whole || cursor->isroot())
        return false;
      cursor = cursor->parent;
    }
  };
  if (isdoomed(current_))
    current_ = survivor;
  if (isdoomed(end_))
    end_ = survivor;
  for (movenode *&position : positions_)
    if (isdoomed(position))
      position = survivor;
}

// The child's own children take its place in the sibling ring. For example, parent children A, B,
// C, with B having B1 and B2, become A, B1, B2, C. A lone childless child leaves the parent with
// firstchild pointing to itself.
void gametree::unlinkchild(movenode *parent, movenode *child) {
  rescuecursors({child}, false, parent);
  std::vector<movenode *> kids = childrenof(child);
  bool wasfirst = parent->firstchild == child;
  if (child->nextsibling == child) {
    parent->firstchild = kids.empty() ? parent : kids.front();
  } else {
    movenode *previous = child->previoussibling();
    if (kids.empty()) {
      previous->nextsibling = child->nextsibling;
      if (wasfirst)
        parent->firstchild = child->nextsibling;
    } else {
      previous->nextsibling = kids.front();
      kids.back()->nextsibling = child->nextsibling;
      if (wasfirst)
        parent->firstchild = kids.front();
    }
  }
  // The lifted children take the removed node's move number, so every line below them moves up by
  // one.
  for (movenode *kid : kids) {
    kid->parent = parent;
    kid->number = child->number;
    renumberbelow(kid);
  }
  // When the first child changed, the new main line below it takes the parent's variation level.
  if (wasfirst && parent->haschildren())
    for (movenode *node = parent->firstchild;; node = node->firstchild) {
      node->variationlevel = parent->variationlevel;
      if (!node->haschildren())
        break;
    }
  // Made childless before deletion, since its former children now hang under `parent`.
  child->firstchild = child;
  delete child;
}

void gametree::dropendmove() {
  // Does nothing at the root.
  if (end_ == root_)
    return;
  movenode *old = end_;
  end_ = old->parent;
  // The board shows the path to the current node. When that path runs
  // through the node that goes, step back above it so the board and the
  // cursor stay in step.
  auto onpath = [this, old]() {
    for (movenode *node = current_; !node->isroot(); node = node->parent)
      if (node == old)
        return true;
    return false;
  };
  if (onpath()) {
    // Steps back until current_ is no longer at or below the dropped node, then clears and redraws
    // the labels for the position reached.
    while (onpath())
      stepback(false, false);
    board.clearlabels();
    lettervariations();
  }
  unlinkchild(end_, old);
}

void gametree::removechild(packedmove move) {
  // Removes only the first child that matches; nothing happens when none does.
  for (movenode *child : childrenof(current_)) {
    if (samemove(child->move, move)) {
      unlinkchild(current_, child);
      return;
    }
  }
}

void gametree::deletechildren() {
  std::vector<movenode *> children = childrenof(current_);
  // Passes `whole` because cursors anywhere below the children are lost too. current_ is made
  // childless before the subtrees are freed.
  rescuecursors(children, true, current_);
  current_->firstchild = current_;
  for (movenode *child : children)
    deletesubtree(child);
}

void gametree::writekept(std::string &out) const {
  // Writes the current node's kept properties in SGF form: the name, then each value in brackets,
  // escaped.
  for (const keptproperty &property : current_->kept) {
    out += property.name;
    for (const std::string &value : property.values)
      out += "[" + escapedvalue(value) + "]";
  }
}

// Compares only point moves. Returns the moved child's new move, or a default packedmove when no
// child is at (x, y).
packedmove gametree::movechild(int x, int y, int newx, int newy) {
  for (movenode *child : childrenof(current_)) {
    if (child->move.ispoint() && child->move.x() == x && child->move.y() == y) {
      child->move.setxy(newx, newy);
      return child->move;
    }
  }
  return packedmove();
}

// At the end of a line it gives the current move itself.
packedmove gametree::nextmove() const { return atend() ? current_->move : current_->firstchild->move; }

// The root counts as both the last and the first child. A node is last when its next sibling wraps
// round to the first child.
bool gametree::islastchild() const {
  return current_->isroot() || current_->nextsibling == current_->parent->firstchild;
}

bool gametree::isfirstchild() const { return current_->isroot() || current_->parent->firstchild == current_; }

bool gametree::firstchildis(packedmove move) const {
  return current_->haschildren() && samemove(current_->firstchild->move, move);
}

bool gametree::haschild(packedmove move) const {
  for (movenode *child : childrenof(current_))
    if (samemove(child->move, move))
      return true;
  return false;
}

// True when the node has a comment or has siblings.
bool gametree::hasnote() const { return !current_->comment.empty() || current_->nextsibling != current_; }

namespace {

// Turns line ends into CRLF: "a\nb" and "a\r\nb" both become "a\r\nb", and a lone CR is dropped.
void appendcomment(std::string &comment, std::string_view text) {
  for (char c : text) {
    if (c == '\r')
      continue;
    if (c == '\n')
      comment += "\r\n";
    else
      comment += c;
  }
}

}  // namespace

void gametree::addtocomment(std::string_view text) { appendcomment(current_->comment, text); }

void gametree::addtoendcomment(std::string_view text) { appendcomment(end_->comment, text); }

// `status` is appended to, never cleared. FG and CA are skipped, values are shown unescaped, and
// the trailing notice appears only when at least one property was shown.
void gametree::showcomment(std::string &comment, std::string &status) const {
  comment = current_->comment;
  bool any = false;
  for (const keptproperty &property : current_->kept) {
    if (property.identifier == "FG" || property.identifier == "CA")
      continue;
    status += property.name;
    for (const std::string &value : property.values)
      status += "[" + value + "]";
    any = true;
  }
  if (any)
    status += " : Unrecognized properties preserved and ignored.  ";
}

// Cycles a point through empty, black, white and back to empty. A point holding a stone that does
// not come from this node's setup is left alone.
void gametree::togglesetup(int x, int y) {
  if (!board.onboard(x, y))
    return;
  movenode *node = current_;
  bool black = listhaspoint(node->blacksetup, x, y);
  bool white = listhaspoint(node->whitesetup, x, y);
  if (!black && !white && board.stoneat(x, y) != NOCOLOUR)
    return;
  // At the root the board is changed directly. A black-to-white change is recorded only when
  // boardplace accepts the white stone.
  if (node->isroot()) {
    // The root's setup lies on the cleared board outside the plays.
    if (black) {
      erasepoint(node->blacksetup, x, y);
      board.boardremove(packedmove::point(x, y, BLACK));
      if (board.boardplace(packedmove::point(x, y, WHITE)))
        node->whitesetup.push_back(packedmove::point(x, y, WHITE));
    } else if (white) {
      erasepoint(node->whitesetup, x, y);
      board.boardremove(packedmove::point(x, y, WHITE));
    } else if (board.boardplace(packedmove::point(x, y, BLACK))) {
      node->blacksetup.push_back(packedmove::point(x, y, BLACK));
    }
    return;
  }
  // Below the root the setup entries are plays of their own: take them back,
  // change the lists, and play them again, so the board and its undo
  // records stay in step.
  if (!black && !white && depth >= MAXPLAYDEPTH)
    return;
  takebacknodesetup(false);
  if (black) {
    erasepoint(node->blacksetup, x, y);
    node->whitesetup.push_back(packedmove::point(x, y, WHITE));
  } else if (white) {
    erasepoint(node->whitesetup, x, y);
  } else {
    // An empty-setup entry at the point is dropped before the black one is added.
    erasepoint(node->emptysetup, x, y);
    node->blacksetup.push_back(packedmove::point(x, y, BLACK));
  }
  playnodesetup(false);
}

// Appends without checking for duplicates.
void gametree::addblacksetup(const stonelist &list) {
  current_->blacksetup.insert(current_->blacksetup.end(), list.begin(), list.end());
}

void gametree::addwhitesetup(const stonelist &list) {
  current_->whitesetup.insert(current_->whitesetup.end(), list.begin(), list.end());
}

// An empty entry cancels a black or white setup entry at the same point instead of being stored.
// Otherwise it is stored with NOCOLOUR.
void gametree::addemptysetup(const stonelist &list) {
  movenode *node = current_;
  for (packedmove entry : list) {
    if (listhaspoint(node->blacksetup, entry.x(), entry.y())) {
      erasepoint(node->blacksetup, entry.x(), entry.y());
    } else if (listhaspoint(node->whitesetup, entry.x(), entry.y())) {
      erasepoint(node->whitesetup, entry.x(), entry.y());
    } else {
      entry.setcolour(NOCOLOUR);
      node->emptysetup.push_back(entry);
    }
  }
}

// Tells whether any child of the parent, the current node included, is marked correct. At the root
// it is false.
bool gametree::anycorrect() const {
  if (current_->isroot())
    return false;
  for (movenode *child : childrenof(current_->parent))
    if (child->correct)
      return true;
  return false;
}

// MARKNONE removes the mark and a non-point is ignored. A mark already at the point is changed in
// place, and a new mark goes to the front with its colour stripped.
void gametree::addmark(packedmove point, int kind, std::string_view text) {
  if (kind == MARKNONE) {
    removemark(point);
    return;
  }
  if (!point.ispoint())
    return;
  for (markrecord &mark : current_->marks) {
    if (mark.point.samepoint(point)) {
      mark.kind = kind;
      mark.text = std::string(text);
      return;
    }
  }
  current_->marks.insert(current_->marks.begin(),
                         markrecord{packedmove::point(point.x(), point.y(), NOCOLOUR), kind, std::string(text)});
}

// Collects the moves numbered first or above, from current_ up to move 1 or the root, then marks
// them oldest first. For example, with current at 5 and first 3, moves 5, 4, 3 are collected and
// marked 3, 4, 5.
void gametree::marknumbers(int first) {
  std::vector<packedmove> moves;
  for (movenode *node = current_;; node = node->parent) {
    if (node->number >= first)
      moves.push_back(node->move);
    if (node->number == 1 || node->isroot())
      break;
  }
  for (auto move = moves.rbegin(); move != moves.rend(); ++move)
    addmark(*move, MARKMOVENUMBER, "");
}

int gametree::markkindat(packedmove point) const {
  // The first mark at the point decides.
  for (const markrecord &mark : current_->marks)
    if (mark.point.samepoint(point))
      return mark.kind;
  return MARKNONE;
}

std::string gametree::marktextat(int x, int y) const {
  for (const markrecord &mark : current_->marks)
    if (mark.point.x() == x && mark.point.y() == y)
      return mark.text;
  return {};
}

void gametree::removemark(packedmove point) {
  auto &marks = current_->marks;
  auto found = std::find_if(marks.begin(), marks.end(), [point](const markrecord &m) { return m.point.samepoint(point); });
  if (found != marks.end())
    marks.erase(found);
}

// Any colour other than black or white gives -1.
int gametree::timeleft(int colour) const { return (colour == BLACK || colour == WHITE) ? current_->timeleft[colour] : -1; }

void gametree::settimeleft(int colour, int seconds) {
  if (colour == BLACK || colour == WHITE)
    current_->timeleft[colour] = seconds;
}

void gametree::popposition() {
  // An empty stack leaves current_ where it is.
  if (positions_.empty())
    return;
  current_ = positions_.back();
  positions_.pop_back();
}

void gametree::recordmove(packedmove move) {
  // Follows a matching child, so replaying a recorded move adds no duplicate. Otherwise a new node
  // numbered end_ + 1 is made at end_'s variation level.
  for (movenode *child : childrenof(end_)) {
    if (samemove(child->move, move)) {
      end_ = child;
      return;
    }
  }
  end_ = new movenode(move, end_, end_->number + 1, end_->variationlevel, false);
}

void gametree::insertnode(packedmove move) {
  movenode *node = current_;
  // The former children are detached first, then hung under the new node. Their numbers shift down
  // by one through renumberbelow.
  movenode *formerfirst = node->haschildren() ? node->firstchild : nullptr;
  node->firstchild = node;
  movenode *inserted = new movenode(move, node, node->number + 1, node->variationlevel, true);
  if (formerfirst) {
    inserted->firstchild = formerfirst;
    for (movenode *child : childrenof(inserted))
      child->parent = inserted;
  }
  renumberbelow(inserted);
}

void gametree::promote() {
  if (isfirstchild())
    return;
  movenode *parent = current_->parent;
  // Moving firstchild only rotates the ring's start, so the cyclic order stays: A, B, C with C
  // promoted becomes C, A, B. The promoted main line takes the parent's level.
  parent->firstchild = current_;
  for (movenode *node = current_;; node = node->firstchild) {
    node->variationlevel = parent->variationlevel;
    if (!node->haschildren())
      break;
  }
}

bool gametree::tonode(nodehandle node) {
  for (movenode *child : childrenof(current_)) {
    if (handleof(child) == node) {
      current_ = child;
      return true;
    }
  }
  // current_ is unchanged when `node` is not a child.
  showmessage("Internal error: can't send moves to computer");
  return false;
}

bool gametree::followmove(packedmove move) {
  for (movenode *child : childrenof(current_)) {
    if (samemove(child->move, move)) {
      current_ = child;
      return true;
    }
  }
  return false;
}

void gametree::addchild(packedmove move, int number) {
  // A node that already has children starts a variation one level deeper; a first child keeps its
  // parent's level. The caller supplies the move number.
  int level = current_->haschildren() ? current_->variationlevel + 1 : current_->variationlevel;
  current_ = new movenode(move, current_, number, level, true);
}

}  // namespace records
