// The life-and-death search's node pool and tree operations.
//
// The walks over a tree keep their own stack of node numbers instead of
// recursing: a search line can be deep and a node can have many siblings,
// and the pool bounds the stack (each node is pushed at most once).
#include "engine/movechoice/searchtree.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/board/tables.h"

namespace movechoice {

// Maps each code to the other side's view: success and failure swap, likely success and likely
// failure swap, and unknown and ko stay. finaltexts merges each likely result with the sure one.
const int flipresult[6] = {5, 4, 2, 3, 1, 0};
const char* const resulttexts[6] = {"Failure", "Likely Failure", "Unknown", "Ko", "Likely Success", "Success"};
const char* const finaltexts[6] = {"Failure", "Failure", "Unclear", "Ko", "Success", "Success"};

// Because the nil node is the last array slot, searchnode[NOSEARCHNODE] is a real record that can
// be read, and the free list of real nodes ends exactly at it.
static_assert(SEARCHNODES - 1 == NOSEARCHNODE, "the nil node is the pool's last record");

namespace {

constexpr SearchNode freshnode{NOSEARCHNODE, NOSEARCHNODE, -1, 0, 0, 0, 0, 0, 0, 2};

bool isnode(uint16_t node) { return node < NOSEARCHNODE; }

// Calls f(node) for every node of the chain from start and all their
// descendants; a damaged tree cannot make it loop past the pool's size.
template <typename F>
void walkchain(uint16_t start, F&& f) {
  // The static thread_local stack avoids any allocation per walk. The sibling is pushed before the
  // child, so a node's subtree is visited before its later siblings. Both links are read before f
  // runs, so f may overwrite them, as freesearchtree does. steps caps the walk at the pool size.
  static thread_local std::array<uint16_t, SEARCHNODES> stack;
  int depth = 0, steps = 0;
  if (isnode(start)) stack[depth++] = start;
  while (depth > 0 && steps++ < SEARCHNODES) {
    const uint16_t node = stack[--depth];
    const uint16_t sibling = searchnode[node].sibling, child = searchnode[node].child;
    if (isnode(sibling) && depth < SEARCHNODES) stack[depth++] = sibling;
    if (isnode(child) && depth < SEARCHNODES) stack[depth++] = child;
    f(node);
  }
}

}  // namespace

void initsearchpool() {
  // Chains nodes 0 to SEARCHNODES-2 through their sibling links; the last node's sibling is i+1,
  // which is NOSEARCHNODE and ends the list.
  for (int i = 0; i < SEARCHNODES - 1; ++i) {
    searchnode[i] = freshnode;
    searchnode[i].sibling = static_cast<uint16_t>(i + 1);
  }
  searchnode[NOSEARCHNODE] = freshnode;
  searchfree = 0;
}

uint16_t newsearchnode(int move, int confidence, int code) {
  const uint16_t node = searchfree;
  if (!isnode(node)) return NOSEARCHNODE;
  // Pops the head of the free list. The confidence is clamped before it is packed, so 130 becomes
  // 100, and estimate and promise start equal to it.
  searchfree = searchnode[node].sibling;
  SearchNode& n = searchnode[node];
  n = freshnode;
  n.move = static_cast<int16_t>(move);
  const int c = std::clamp(confidence, 0, 100);
  setnoderesult(node, code, c);
  n.estimate = n.promise = static_cast<uint8_t>(c);
  return node;
}

uint16_t addsearchchild(uint16_t parent, int point, int confidence) {
  if (!isnode(parent)) return NOSEARCHNODE;
  const uint16_t child = newsearchnode(point, confidence, RESULTUNKNOWN);
  if (!isnode(child)) return NOSEARCHNODE;
  searchnode[child].kocolour = searchnode[parent].kocolour;
  // Appends at the end, so children keep the order they were added in; the cost grows with the
  // number of children.
  uint16_t* link = &searchnode[parent].child;
  while (isnode(*link)) link = &searchnode[*link].sibling;
  *link = child;
  return child;
}

void freesearchtree(uint16_t node) {
  // Each visited node is pushed onto the head of the free list. This is only sound because
  // walkchain has already read the node's links.
  walkchain(node, [](uint16_t n) {
    searchnode[n].child = NOSEARCHNODE;
    searchnode[n].sibling = searchfree;
    searchfree = n;
  });
}

void freesearchchildren(uint16_t node) {
  if (!isnode(node)) return;
  freesearchtree(searchnode[node].child);
  searchnode[node].child = NOSEARCHNODE;
}

void removesearchchild(uint16_t parent, uint16_t child) {
  if (!isnode(parent) || !isnode(child)) return;
  for (uint16_t* link = &searchnode[parent].child; isnode(*link); link = &searchnode[*link].sibling) {
    if (*link != child) continue;
    *link = searchnode[child].sibling;
    // The sibling is cut first, so only this child's subtree is freed and not the children after
    // it.
    searchnode[child].sibling = NOSEARCHNODE;
    freesearchtree(child);
    return;
  }
}

uint16_t bestsearchchild(uint16_t node) {
  if (!isnode(node)) return NOSEARCHNODE;
  uint16_t best = NOSEARCHNODE;
  for (uint16_t c = searchnode[node].child; isnode(c); c = searchnode[c].sibling) {
    // Comparisons are strict, so ties keep the earliest child.
    if (!isnode(best) || nodecode(c) > nodecode(best) ||
        (nodecode(c) == nodecode(best) && nodeconfidence(c) > nodeconfidence(best)))
      best = c;
  }
  return best;
}

int countsearchnodes(uint16_t node) {
  int count = 0;
  walkchain(node, [&](uint16_t) { ++count; });
  return count;
}

int countevaluatednodes(uint16_t node) {
  int count = 0;
  walkchain(node, [&](uint16_t n) { count += searchnode[n].evaluated ? 1 : 0; });
  return count;
}

void sortsearchchildren(uint16_t node) {
  if (!isnode(node)) return;
  static thread_local std::array<uint16_t, SEARCHNODES> children;
  int count = 0;
  for (uint16_t c = searchnode[node].child; isnode(c) && count < SEARCHNODES; c = searchnode[c].sibling)
    children[count++] = c;
  if (count < 2) return;
  // stable_sort keeps the current order among children with equal confidence.
  std::stable_sort(children.begin(), children.begin() + count,
                   [](uint16_t a, uint16_t b) { return nodeconfidence(a) > nodeconfidence(b); });
  searchnode[node].child = children[0];
  for (int i = 0; i + 1 < count; ++i) searchnode[children[i]].sibling = children[i + 1];
  searchnode[children[count - 1]].sibling = NOSEARCHNODE;
}

// Worked values: success at confidence 100 gives 75 - 25 = 50, and at 0 gives -25; failure at 100
// gives 0, and at 0 gives -50; ko at 50 gives 33 - 33 = 0. Integer division truncates. An unknown
// result returns fallback without negation.
int searchnodeworth(uint16_t node, int fallback, int askerview) {
  if (!isnode(node)) return fallback;
  const int c = nodeconfidence(node);
  int worth;
  switch (nodecode(node)) {
    case RESULTFAILURE:
    case RESULTLIKELYFAILURE: worth = c / 2 - 50; break;
    case RESULTKO: worth = 66 * c / 100 - 33; break;
    case RESULTLIKELYSUCCESS: worth = 95 * c / 100 - 50; break;
    case RESULTSUCCESS: worth = 75 * c / 100 - 25; break;
    default: return fallback;
  }
  return askerview ? worth : -worth;
}

std::string searchsummary(uint16_t root) {
  if (!isnode(root)) return {};
  // Taking the code modulo 6 keeps the table index in range. The positions counted are the root's
  // children and their descendants, not the root itself. Codes above unknown (ko and both
  // successes) print the plain line. snprintf truncates at 160 characters.
  const int code = nodecode(root) % 6;
  const int positions = countevaluatednodes(searchnode[root].child);
  char text[160];
  if (code > RESULTUNKNOWN)
    std::snprintf(text, sizeof text, "%s: %d%% confidence.  Looked at %d positions.\n", resulttexts[code],
                  nodeconfidence(root), positions);
  else
    std::snprintf(text, sizeof text, "Can't find a solution. %s: %d%% confidence.  Looked at %d positions.\n",
                  resulttexts[code], nodeconfidence(root), positions);
  return text;
}

}  // namespace movechoice
