// The life-and-death search's tree: nodes of the fixed pool of
// movechoice.h (searchnode, searchfree), linked by first child and next
// sibling, with no parent links. Trees of finished searches stay in the
// pool while the search cache (searchcache.h) names them.
//
// A node's value holds a result code (bits 0-3) and a confidence 0..100
// (bits 4-11) that belong to the side that played the node's move. Node
// NOSEARCHNODE (9999) is "none": it is never handed out, and the counts and
// freeing treat it as an empty chain.
//
// Engine thread only. No allocation: every operation walks 16-bit links.
#pragma once

#include <cstdint>
#include <string>

#include "engine/movechoice/movechoice.h"

namespace movechoice {

// Search answers, ordered: higher is better for the side it belongs to.
inline constexpr int RESULTFAILURE = 0, RESULTLIKELYFAILURE = 1, RESULTUNKNOWN = 2, RESULTKO = 3,
                     RESULTLIKELYSUCCESS = 4, RESULTSUCCESS = 5;
extern const int flipresult[6];
extern const char* const resulttexts[6];
extern const char* const finaltexts[6];

inline int nodecode(uint16_t node) { return searchnode[node].value & 0xF; }
inline int nodeconfidence(uint16_t node) { return (searchnode[node].value >> 4) & 0xFF; }
inline void setnoderesult(uint16_t node, int code, int confidence) {
  searchnode[node].value = static_cast<uint16_t>(((confidence & 0xFF) << 4) | (code & 0xF));
}
// Turns a node's result to the other side's view.
inline void flipnoderesult(uint16_t node) {
  setnoderesult(node, flipresult[nodecode(node) % 6], 100 - nodeconfidence(node));
}

// A fresh node off the free list, or NOSEARCHNODE when the pool is empty.
uint16_t newsearchnode(int move, int confidence, int code);
// A new unknown child appended to the parent's children (it inherits the
// parent's ko colour); NOSEARCHNODE when the pool is empty.
uint16_t addsearchchild(uint16_t parent, int point, int confidence);
// Frees the node with its subtree and every node after it in its sibling
// chain (set the sibling to NOSEARCHNODE first to free one node alone).
void freesearchtree(uint16_t node);
void freesearchchildren(uint16_t node);
// Unlinks one child and frees it with its subtree; nothing when the child
// is not the parent's.
void removesearchchild(uint16_t parent, uint16_t child);
// The child with the highest code, then the highest confidence, then the
// earliest; NOSEARCHNODE for none.
uint16_t bestsearchchild(uint16_t node);
// Nodes in the sibling chain from node, each with all its descendants; the
// second counts only evaluated nodes (the positions a search looked at).
int countsearchnodes(uint16_t node);
int countevaluatednodes(uint16_t node);
// Relinks the children in order of falling confidence (all of them,
// however many).
void sortsearchchildren(uint16_t node);
// -50..50 from the node's result for the fight values; an unknown result
// gives fallback as it is. Negated when askerview is 0.
int searchnodeworth(uint16_t node, int fallback, int askerview);
// The one-line summary of a finished search at its root.
std::string searchsummary(uint16_t root);

}  // namespace movechoice
