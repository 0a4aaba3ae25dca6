/*
 * Implements the list-pool operations over the shared node arrays. Taking a node removes it from
 * the front of the free list and freeing pushes it back, and both keep listfreecount exact.
 * Operations that may need several nodes check the free count before changing anything, so a
 * refusal leaves the lists as they were. The sorted operations need ascending lists and rely on
 * the sentinel's high value to end their walks.
 */
#include "engine/board/listpool.h"

namespace board {

listnode listnodes[LISTPOOL];
uint16_t listfree = ENDLIST;
int listfreecount = 0;
int listshortfalls = 0;

void initlistpool() {
  // Chains the usable nodes in order, so the first takes hand out 0, 1, 2 and so on.
  for (int i = 0; i < LISTUSABLE; ++i) {
    listnext[i] = static_cast<uint16_t>(i + 1);
    listvalue[i] = 0;
  }
  listnext[ENDLIST] = ENDLIST;
  listvalue[ENDLIST] = SENTINELVALUE;
  // Nodes past the sentinel are never put on the free list.
  for (int i = ENDLIST + 1; i < LISTPOOL; ++i) {
    listnext[i] = ENDLIST;
    listvalue[i] = 0;
  }
  listfree = 0;
  listfreecount = LISTUSABLE;
  listshortfalls = 0;
}

namespace {

// Refuses an operation that needs more nodes than are free; counts it.
bool reserve(int nodes) {
  if (listfreecount >= nodes) return true;
  ++listshortfalls;
  return false;
}

// reserve(listlength(list)) without the walk while at least half the pool
// is free: a list holds only nodes in use, so it is no longer than that.
bool reservefor(uint16_t list) { return 2 * listfreecount >= LISTUSABLE || reserve(listlength(list)); }

// Builds a fresh list of the source's values (masked) in order; the caller
// has checked that the nodes are there. The last node used ends the new
// list; the free list stays whole.
void copyvalues(uint16_t source, uint16_t& target, uint16_t mask) {
  // An empty source or a refusal leaves target untouched.
  if (source == ENDLIST) return;
  if (!reservefor(source)) return;
  uint16_t head = listfree;
  uint16_t node = head;
  uint16_t last = ENDLIST;
  int count = 0;
  // Fills free nodes in place while walking source, then cuts the free list after the last node
  // filled, so no node is unlinked one at a time.
  for (uint16_t s = source; s != ENDLIST; s = listnext[s]) {
    listvalue[node] = static_cast<uint16_t>(listvalue[s] & mask);
    last = node;
    node = listnext[node];
    ++count;
  }
  listfree = node;
  listfreecount -= count;
  // Any list that target held before is overwritten, not freed.
  listnext[last] = ENDLIST;
  target = head;
}

}  // namespace

// A mask of 0xFFFF keeps every value whole.
void copylist(uint16_t source, uint16_t& target) { copyvalues(source, target, 0xFFFF); }

void copylistmasked(uint16_t source, uint16_t& target) { copyvalues(source, target, LOW14); }

// Answers POPEMPTY on an empty list; otherwise the node goes back to the pool.
uint16_t poplist(uint16_t& list) {
  if (list == ENDLIST) return POPEMPTY;
  uint16_t node = list;
  uint16_t value = listvalue[node];
  list = listnext[node];
  givenode(node);
  return value;
}

// Works on unsorted lists by comparing every pair.
int listsshare(uint16_t a, uint16_t b) {
  for (; a != ENDLIST; a = listnext[a])
    for (uint16_t n = b; n != ENDLIST; n = listnext[n])
      if (listvalue[a] == listvalue[n]) return 1;
  return 0;
}

// Both lists must be ascending. It is a merge walk, so {2, 5, 9} and {5, 9, 11} give 2.
int countcommon(uint16_t a, uint16_t b) {
  int count = 0;
  while (a != ENDLIST && b != ENDLIST) {
    if (listvalue[a] == listvalue[b]) {
      ++count;
      a = listnext[a];
      b = listnext[b];
    } else if (listvalue[a] < listvalue[b]) {
      a = listnext[a];
    } else {
      b = listnext[b];
    }
  }
  return count;
}

// Same walk on the low 14 bits; the lists must be ascending in those bits.
int countcommonmasked(uint16_t a, uint16_t b) {
  int count = 0;
  while (a != ENDLIST && b != ENDLIST) {
    const int va = listvalue[a] & LOW14, vb = listvalue[b] & LOW14;
    if (va == vb) {
      ++count;
      a = listnext[a];
      b = listnext[b];
    } else if (va < vb) {
      a = listnext[a];
    } else {
      b = listnext[b];
    }
  }
  return count;
}

// Keeps the first node of each value and gives later equal nodes back. It works on unsorted lists,
// and the head is never removed.
uint16_t removedups(uint16_t head) {
  for (uint16_t n = head; n != ENDLIST; n = listnext[n]) {
    uint16_t* link = &listnext[n];
    while (*link != ENDLIST) {
      if (listvalue[*link] == listvalue[n]) {
        uint16_t dup = *link;
        *link = listnext[dup];
        givenode(dup);
      } else {
        link = &listnext[*link];
      }
    }
  }
  return head;
}

// Puts each source node after one target node, starting after target position n: target a, b, c
// with n 0 and source s, t gives a, s, b, t, c.
void interleavelist(uint16_t& source, uint16_t& target, int n) {
  if (source == ENDLIST) return;
  if (target == ENDLIST) {
    target = source;
    source = ENDLIST;
    return;
  }
  const int length = listlength(target);
  // n is clamped to 0..length-1, so n 5 on three nodes starts after c and gives a, b, c, s, t.
  int position = n < length - 1 ? n : length - 1;
  if (position < 0) position = 0;
  uint16_t after = target;
  for (int i = 0; i < position; ++i) after = listnext[after];
  uint16_t s = source;
  source = ENDLIST;
  while (s != ENDLIST) {
    uint16_t nexts = listnext[s];
    listnext[s] = listnext[after];
    listnext[after] = s;
    if (listnext[s] == ENDLIST) {
      // The target is used up: the rest of the source follows in order.
      listnext[s] = nexts;
      return;
    }
    after = listnext[s];  // skip one target node before the next insertion
    s = nexts;
  }
}

// Moves nodes without taking any; source becomes empty.
void prependlist(uint16_t& source, uint16_t& target) {
  if (source == ENDLIST) return;
  uint16_t last = source;
  while (listnext[last] != ENDLIST) last = listnext[last];
  listnext[last] = target;
  target = source;
  source = ENDLIST;
}

void appendlist(uint16_t& source, uint16_t& target) {
  if (source == ENDLIST) return;
  uint16_t* link = &target;
  while (*link != ENDLIST) link = &listnext[*link];
  *link = source;
  source = ENDLIST;
}

// Both lists must be ascending. Because source values rise, link only moves forward, so one pass
// suffices. Returns the number added, or LISTFULL before any change.
int mergelist(uint16_t source, uint16_t& target) {
  if (source == ENDLIST) return 0;
  if (!reservefor(source)) return LISTFULL;
  int added = 0;
  uint16_t* link = &target;
  for (uint16_t s = source; s != ENDLIST; s = listnext[s]) {
    const uint16_t v = listvalue[s];
    while (listvalue[*link] < v) link = &listnext[*link];
    // The ENDLIST test keeps the sentinel from counting as a match.
    if (*link != ENDLIST && listvalue[*link] == v) continue;
    // Cannot run short: the nodes of source are all in use, so the reserve check guarantees at
    // least as many free nodes as source has.
    uint16_t node = takenode();
    listvalue[node] = v;
    listnext[node] = *link;
    *link = node;
    link = &listnext[node];
    ++added;
  }
  return added;
}

// Counts each common value, whether it was inserted or already in target. On LISTFULL, the values
// inserted so far stay.
int addcommon(uint16_t a, uint16_t b, uint16_t& target) {
  int count = 0;
  while (a != ENDLIST && b != ENDLIST) {
    if (listvalue[a] == listvalue[b]) {
      ++count;
      if (insertsorted(listvalue[a], target) == LISTFULL) return LISTFULL;
      a = listnext[a];
      b = listnext[b];
    } else if (listvalue[a] < listvalue[b]) {
      a = listnext[a];
    } else {
      b = listnext[b];
    }
  }
  return count;
}

// Walks to the end before taking a node, so a refusal leaves the list as it was.
int appendvalue(int value, uint16_t& list) {
  uint16_t* link = &list;
  while (*link != ENDLIST) link = &listnext[*link];
  uint16_t node = takenode();
  if (node == ENDLIST) return LISTFULL;
  listvalue[node] = static_cast<uint16_t>(value);
  listnext[node] = ENDLIST;
  *link = node;
  return 1;
}

// Removes every match, but answers only 1 or 0.
int deletemasked(int value, uint16_t& list, int mask) {
  int deleted = 0;
  uint16_t* link = &list;
  while (*link != ENDLIST) {
    if ((listvalue[*link] & mask) == value) {
      uint16_t node = *link;
      *link = listnext[node];
      givenode(node);
      deleted = 1;
    } else {
      link = &listnext[*link];
    }
  }
  return deleted;
}

// The list must not be empty; freelist checks this. Counts the nodes, then splices the whole chain
// onto the free list at once.
void freelistnodes(uint16_t& list) {
  int count = 1;
  uint16_t last = list;
  while (listnext[last] != ENDLIST) {
    last = listnext[last];
    ++count;
  }
  listnext[last] = listfree;
  listfree = list;
  listfreecount += count;
  list = ENDLIST;
}

int listlength(uint16_t list) {
  int count = 0;
  for (; list != ENDLIST; list = listnext[list]) ++count;
  return count;
}

// Counts the values of b that are not in a; both lists must be ascending. a only moves forward and
// the sentinel stops it: a {1, 4} and b {1, 2, 4, 7} give 2.
int countmissing(uint16_t a, uint16_t b) {
  int missing = 0;
  for (; b != ENDLIST; b = listnext[b]) {
    const uint16_t y = listvalue[b];
    while (listvalue[a] < y) a = listnext[a];
    if (a == ENDLIST || listvalue[a] != y) ++missing;
  }
  return missing;
}

// Linear search; no order is needed.
int inlist(int value, uint16_t list) {
  for (; list != ENDLIST; list = listnext[list])
    if (listvalue[list] == value) return 1;
  return 0;
}

int inlistmasked(int value, uint16_t list, int mask) {
  for (; list != ENDLIST; list = listnext[list])
    if ((listvalue[list] & mask) == value) return 1;
  return 0;
}

// Reverses the links in place, taking no nodes.
void invertlist(uint16_t& list) {
  uint16_t reversed = ENDLIST;
  while (list != ENDLIST) {
    uint16_t node = list;
    list = listnext[node];
    listnext[node] = reversed;
    reversed = node;
  }
  list = reversed;
}

}  // namespace board
