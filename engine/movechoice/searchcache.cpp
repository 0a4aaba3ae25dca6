// The search cache: representative groups, signatures, lookup and store,
// and the questions other code asks of cached trees.
#include "engine/movechoice/searchcache.h"

#include <algorithm>

#include "engine/board/listpool.h"
#include "engine/board/tables.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/searchtree.h"

namespace movechoice {

using namespace board;

namespace {

bool isnode(uint16_t node) { return node < NOSEARCHNODE; }
// A group number counts only while its slot is in use and has a first stone; armyof gives NOARMY
// for any other number, and statuscode gives 0 for a number outside the table, so the callers
// below need no range checks of their own.
bool usedgroup(int g) { return g >= 0 && g < NOGROUP && groupinuse[g] && groupfirst[g] >= 0; }
int armyof(int g) { return usedgroup(g) ? grouparmy[g] : NOARMY; }
int statuscode(int g) { return g >= 0 && g < NOGROUP ? (groupstatus[g] & STATUSMASK) : 0; }

// The key of a measure plus its offset. The measures are unbounded (a big
// army, a long escape), so the index is clamped into the key table.
uint32_t key(int index, int colour) { return hashkeys[std::clamp(index, 0, 361)][colour]; }

// The tree goes back to the node pool only when givetree is set and cacheinuse is true
// (clearsearchcache sets it). The entry is then reset to the empty record either way.
void emptyentry(SearchCacheEntry& entry, bool givetree) {
  if (givetree && cacheinuse) freesearchtree(entry.root);
  entry = SearchCacheEntry{NOGROUP, NOGROUP, NOSEARCHNODE, 0, 0, 0, 0, 0};
}

}  // namespace

// Each listed group is re-resolved through the stone on its anchor point, so the group standing
// there now is the one compared and returned. The comparisons are strict, so ties keep the earlier
// group: for sizes 5 (3 liberties), 5 (4 liberties) and 7, the 7 wins; without it, the second 5
// wins.
int biggestgroup(uint16_t groups) {
  int best = NOGROUP;
  for (uint16_t n = groups; n != ENDLIST; n = listnext[n]) {
    const int listed = listvalue[n];
    if (listed < 0 || listed >= NOGROUP || groupfirst[listed] < 0) continue;
    const int p = anchorpoint(listed);
    if (p < 0 || p >= boardpoints) continue;
    const int g = pointgroup[p];
    if (!usedgroup(g)) continue;
    if (best == NOGROUP || groupsize[g] > groupsize[best] ||
        (groupsize[g] == groupsize[best] && libcount[g] > libcount[best]))
      best = g;
  }
  return best;
}

int representativegroup(int g) {
  const int a = armyof(g);
  return a < NOARMY ? biggestgroup(evaluate::armygroups[a]) : NOGROUP;
}

// XORs nine hash keys, one per measure. The offsets and the two key columns keep most measures on
// rows of their own, and key clamps every row into 0..361; for example, armystones 10 reads
// key(40, 0). A group with no army gives 0.
uint32_t armysignature(int g) {
  const int a = armyof(g);
  if (a >= NOARMY) return 0;
  using namespace evaluate;
  return key(makevalue[a] + 90, 1) ^ key(linkrun[a] + 60, 1) ^ key(runvalue[a] + 30, 1) ^ key(aftervalue[a] + 120, 0) ^
         key(eyespace[a] + 60, 0) ^ key(armystones[a] + 30, 0) ^ key(statuscode(g), 0) ^ key(armylibcount[a], 1) ^
         key(armylibcount[a] + 90, 0);
}

uint32_t surroundsignature(int g) {
  const int a = armyof(g);
  if (a >= NOARMY) return 0;
  using namespace evaluate;
  // An empty neighbour list is built on demand before it is read, so the signature reflects the
  // current neighbours.
  if (armynbrs[a] == ENDLIST) armyneighbours(a);
  uint32_t signature = 0;
  // Neighbours with 20 or more liberties are left out, so only weaker surroundings change the
  // signature. A neighbour's run value enters only when its status code is above 3. XOR makes the
  // order of the list irrelevant.
  for (uint16_t n = armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    const int other = listvalue[n];
    if (other < 0 || other >= NOARMY || armylibcount[other] >= 20) continue;
    const int s = statuscode(firstgroup(other));
    signature ^= key(armystones[other] + 150, 1) ^ key(s + 200, 0) ^ key(armylibcount[other] + 150, 0);
    if (s > 3) signature ^= key(runvalue[other] + 200, 1);
  }
  return signature;
}

bool lookupsearch(int g, int question, int colour, uint16_t& root) {
  // Reset first, so every false return leaves root as NOSEARCHNODE.
  root = NOSEARCHNODE;
  const int r = representativegroup(g);
  if (r == NOGROUP) return false;
  const uint32_t army = armysignature(r), surround = surroundsignature(r);
  for (const SearchCacheEntry& entry : searchcache) {
    if (entry.group != r || entry.question != question || entry.colour != colour || !isnode(entry.root)) continue;
    if (entry.armysignature != army || entry.surroundsignature != surround) continue;
    // If any child's move now holds a stone, the tree no longer fits the board, and the whole
    // lookup fails at once rather than trying a later entry.
    for (uint16_t c = searchnode[entry.root].child; isnode(c); c = searchnode[c].sibling) {
      const int p = searchnode[c].move;
      if (p >= 0 && p < boardpoints && pointgroup[p] != NOGROUP) return false;
    }
    root = entry.root;
    return true;
  }
  return false;
}

// The slot is matched on group and question only, not colour, so storing with the other colour
// replaces that tree. Among full slots, the lowest storedmove wins, and ties go to the first slot.
// Storing the root a slot already holds skips emptyentry, so that tree is not freed. followfrom
// starts at movecount for followedsearchresult.
void storesearch(int g, int question, int colour, uint16_t root) {
  if (!isnode(root)) return;
  SearchCacheEntry* slot = nullptr;
  for (SearchCacheEntry& entry : searchcache)
    if (entry.group == g && entry.question == question) {
      slot = &entry;
      break;
    }
  if (!slot)
    for (SearchCacheEntry& entry : searchcache)
      if (!isnode(entry.root)) {
        slot = &entry;
        break;
      }
  if (!slot) {
    slot = &searchcache[0];
    for (SearchCacheEntry& entry : searchcache)
      if (entry.storedmove < slot->storedmove) slot = &entry;
  }
  if (slot->root != root) emptyentry(*slot, true);
  slot->group = static_cast<uint16_t>(g);
  slot->question = static_cast<uint16_t>(question);
  slot->armysignature = armysignature(g);
  slot->surroundsignature = surroundsignature(g);
  slot->colour = static_cast<uint8_t>(colour);
  slot->root = root;
  slot->storedmove = slot->followfrom = movecount;
}

// Trees are freed only if cacheinuse was already true; the flag is set afterwards, so every later
// empty returns its tree.
void clearsearchcache() {
  for (SearchCacheEntry& entry : searchcache) emptyentry(entry, true);
  cacheinuse = true;
}

void forgetsearches(int g) {
  // Matches the stored group number exactly, so other groups of the same army keep their entries;
  // NOGROUP empties nothing.
  for (SearchCacheEntry& entry : searchcache)
    if (entry.group == g && g != NOGROUP) emptyentry(entry, true);
}

uint16_t cachedsearchmoves(int army, int colour) {
  uint16_t out = ENDLIST;
  const int first = evaluate::firstgroup(army);
  if (first == NOGROUP) return out;
  // A life question when the army belongs to the colour moving first, a kill question otherwise.
  const int question = groupcolor[first] == colour ? LIVEQUESTION : KILLQUESTION;
  uint16_t root;
  if (!lookupsearch(first, question, colour, root)) return out;
  // Only children whose move is a board point are listed; a pass child is ignored.
  auto listed = [](uint16_t c) { return searchnode[c].move >= 0 && searchnode[c].move < NOSQUARE; };
  int wanted = RESULTSUCCESS;
  bool any = false;
  for (uint16_t c = searchnode[root].child; isnode(c); c = searchnode[c].sibling)
    any = any || (listed(c) && nodecode(c) == RESULTSUCCESS);
  if (!any) wanted = RESULTLIKELYSUCCESS;
  uint16_t best = NOSEARCHNODE;
  for (uint16_t c = searchnode[root].child; isnode(c); c = searchnode[c].sibling)
    if (listed(c) && nodecode(c) == wanted && (!isnode(best) || searchnode[c].value > searchnode[best].value)) best = c;
  if (!isnode(best)) return out;
  for (uint16_t c = searchnode[root].child; isnode(c); c = searchnode[c].sibling)
    if (c != best && listed(c) && nodecode(c) == wanted && searchnode[c].move != searchnode[best].move)
      insertsorted(searchnode[c].move, out);
  // The best is pushed last so it lands at the front. For children A (code 5, confidence 80), B
  // (code 4) and C (code 5, confidence 90), the list is C, A.
  pushvalue(searchnode[best].move, out);
  return out;
}

// The first entry that answers wins. An entry counts when its stored group still stands in the
// army of g's representative and at least one move has been played since it was stored.
int followedsearchresult(int g, int live) {
  const int r = representativegroup(g);
  if (r == NOGROUP) return RESULTUNKNOWN;
  const int army = grouparmy[r];
  for (const SearchCacheEntry& entry : searchcache) {
    if (entry.group == NOGROUP || !isnode(entry.root)) continue;
    // The stored group's slot may have been freed or reused since.
    if (!usedgroup(entry.group)) continue;
    const int p = anchorpoint(entry.group);
    if (p < 0 || p >= boardpoints || armyof(pointgroup[p]) != army) continue;
    if (entry.followfrom >= movecount || entry.followfrom < 0) continue;
    uint16_t node = entry.root;
    // Walks down the children that match each game move from followfrom on. A move the tree lacks
    // drops the entry. For an entry stored at move 40 with the game now at move 43, three moves
    // are matched, an odd count, which only a life question with live 1 answers.
    for (int m = entry.followfrom; m < movecount && isnode(node); ++m) {
      uint16_t next = NOSEARCHNODE;
      for (uint16_t c = searchnode[node].child; isnode(c); c = searchnode[c].sibling)
        if (searchnode[c].move == movesquare[m]) {
          next = c;
          break;
        }
      node = next;
    }
    if (!isnode(node)) continue;
    const int played = movecount - entry.followfrom;
    if (played % 2 == 1 && live == 1 && entry.question == LIVEQUESTION) return nodecode(node);
    if (played % 2 == 0 && live == 0 && entry.question == KILLQUESTION) return nodecode(node);
  }
  return RESULTUNKNOWN;
}

}  // namespace movechoice
