// The list pool: every variable-length set of the classic engine is a
// singly linked list of 16-bit values in this one pool of nodes.
//
// Contract: a list is named by its head, a node number held in a table
// field; ENDLIST is the empty list. Nodes are taken from and given back to
// the front of one free list, whose length listfreecount always holds
// exactly. Node ENDLIST is the sentinel: its next is ENDLIST and its value
// 0xFFFF lies above every stored value, so sorted walks stop without an end
// test. Engine thread only (or a Monte Carlo worker holding the
// classic-engine lock).
//
// Exhaustion: every operation that needs a node checks the free list first.
// When it is empty the operation leaves its list as it was (never links the
// sentinel), adds one to listshortfalls and answers LISTFULL where it has a
// result. Callers that may run near exhaustion compare results with 1
// (insertsorted answers 1 only when a node was really added) or test
// listhasroom() before a step that must not fail half way.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/board/tables.h"

namespace board {

inline constexpr int LISTPOOL = 65504;       // nodes 0..65498 usable, 65499 sentinel, 4 spare
inline constexpr int LISTUSABLE = 65499;
inline constexpr uint16_t SENTINELVALUE = 0xFFFF;
inline constexpr uint16_t POPEMPTY = 0xF000; // poplist of an empty list: never an index
inline constexpr int LISTFULL = -1;          // result of an operation that found no free node
inline constexpr uint16_t LOW14 = 0x3FFF;

// A node's next and value sit side by side, so that a walk touches one
// cache line per node; listnext[n] and listvalue[n] name the two halves.
struct listnode {
  uint16_t next;
  uint16_t value;
};
extern listnode listnodes[LISTPOOL];
struct listnextfield {
  uint16_t& operator[](std::size_t n) const { return listnodes[n].next; }
};
struct listvaluefield {
  uint16_t& operator[](std::size_t n) const { return listnodes[n].value; }
};
inline constexpr listnextfield listnext{};
inline constexpr listvaluefield listvalue{};
extern uint16_t listfree;
extern int listfreecount;
extern int listshortfalls;                   // operations refused for want of a node

static_assert(ENDLIST < LISTPOOL);

// Rebuilds the pool: every usable node free, in order, node 0 first.
void initlistpool();

inline bool listhasroom(int nodes) { return listfreecount >= nodes; }

// Takes a node from the free list, or answers ENDLIST (and counts a
// shortfall) when there is none.
inline uint16_t takenode() {
  uint16_t node = listfree;
  if (node == ENDLIST) {
    ++listshortfalls;
    return ENDLIST;
  }
  listfree = listnext[node];
  --listfreecount;
  return node;
}

inline void givenode(uint16_t node) {
  listnext[node] = listfree;
  listfree = node;
  ++listfreecount;
}

// Pushes a value at the front; 1, or LISTFULL.
inline int pushvalue(int value, uint16_t& list) {
  uint16_t node = takenode();
  if (node == ENDLIST) return LISTFULL;
  listvalue[node] = static_cast<uint16_t>(value);
  listnext[node] = list;
  list = node;
  return 1;
}

// Sorted insertion: 1 inserted, 0 already present, LISTFULL no node.
inline int insertsorted(int value, uint16_t& list) {
  const uint16_t v = static_cast<uint16_t>(value);
  uint16_t* link = &list;
  while (listvalue[*link] < v) link = &listnext[*link];
  if (listvalue[*link] == v && *link != ENDLIST) return 0;
  uint16_t node = takenode();
  if (node == ENDLIST) return LISTFULL;
  listvalue[node] = v;
  listnext[node] = *link;
  *link = node;
  return 1;
}

// Sorted deletion: 1 found and freed, 0 absent.
inline int deletesorted(int value, uint16_t& list) {
  const uint16_t v = static_cast<uint16_t>(value);
  uint16_t* link = &list;
  while (listvalue[*link] < v) link = &listnext[*link];
  if (*link == ENDLIST || listvalue[*link] != v) return 0;
  uint16_t node = *link;
  *link = listnext[node];
  givenode(node);
  return 1;
}

// Membership in a sorted list.
inline int insorted(int value, uint16_t list) {
  const uint16_t v = static_cast<uint16_t>(value);
  while (listvalue[list] < v) list = listnext[list];
  return list != ENDLIST && listvalue[list] == v ? 1 : 0;
}

// Deletes the first node holding the value: 1 found, 0 absent.
inline int deletevalue(int value, uint16_t& list) {
  const uint16_t v = static_cast<uint16_t>(value);
  for (uint16_t* link = &list; *link != ENDLIST; link = &listnext[*link]) {
    if (listvalue[*link] == v) {
      uint16_t node = *link;
      *link = listnext[node];
      givenode(node);
      return 1;
    }
  }
  return 0;
}

void copylist(uint16_t source, uint16_t& target);
void copylistmasked(uint16_t source, uint16_t& target);
uint16_t poplist(uint16_t& list);
int listsshare(uint16_t a, uint16_t b);
int countcommon(uint16_t a, uint16_t b);
int countcommonmasked(uint16_t a, uint16_t b);
uint16_t removedups(uint16_t head);
void interleavelist(uint16_t& source, uint16_t& target, int n);
void prependlist(uint16_t& source, uint16_t& target);
void appendlist(uint16_t& source, uint16_t& target);
int mergelist(uint16_t source, uint16_t& target);
int addcommon(uint16_t a, uint16_t b, uint16_t& target);
int appendvalue(int value, uint16_t& list);
int deletemasked(int value, uint16_t& list, int mask);
// Gives every node of a list back to the pool; the list becomes empty.
void freelistnodes(uint16_t& list);
inline void freelist(uint16_t& list) {
  if (list != ENDLIST) freelistnodes(list);
}
// Calls f(value) for each value of a list in order, then gives the whole
// list back as freelist does; the walk finds the last node, so freeing needs
// no second walk. f must not change this list (it may change others).
template <typename F>
inline void drainlist(uint16_t& list, F&& f) {
  if (list == ENDLIST) return;
  int count = 0;
  uint16_t last = list;
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) {
    f(static_cast<int>(listvalue[n]));
    last = n;
    ++count;
  }
  listnext[last] = listfree;
  listfree = list;
  listfreecount += count;
  list = ENDLIST;
}
int listlength(uint16_t list);
int countmissing(uint16_t a, uint16_t b);
int inlist(int value, uint16_t list);
int inlistmasked(int value, uint16_t list, int mask);
void invertlist(uint16_t& list);

}  // namespace board
