/*
 * Builds the child ring that movenode.h describes and answers questions about it; every walk goes
 * round the ring until it comes back to where it started.
 */
#include "records/movenode.h"

namespace records {

movenode::movenode() : move(ROOTMOVE), parent(this), firstchild(this), nextsibling(this) {}

movenode::movenode(packedmove m, movenode *p, int n, int level, bool append)
    : move(m), number(n), variationlevel(level), parent(p), firstchild(this), nextsibling(this) {
  if (!p->haschildren()) {
    p->firstchild = this;
    return;
  }
  // Example: children A, B (A to B to A) and a new C give B to C to A; append keeps A first (A, B,
  // C), otherwise C becomes first (C, A, B) with the same ring.
  movenode *last = p->lastchild();
  last->nextsibling = this;
  nextsibling = p->firstchild;
  if (!append)
    p->firstchild = this;
}

movenode *movenode::lastchild() const {
  if (!haschildren())
    return nullptr;
  movenode *child = firstchild;
  while (child->nextsibling != firstchild)
    child = child->nextsibling;
  return child;
}

movenode *movenode::previoussibling() const {
  const movenode *node = this;
  while (node->nextsibling != this)
    node = node->nextsibling;
  return const_cast<movenode *>(node);
}

int movenode::childcount() const {
  if (!haschildren())
    return 0;
  int count = 1;
  for (movenode *child = firstchild->nextsibling; child != firstchild; child = child->nextsibling)
    ++count;
  return count;
}

}  // namespace records
