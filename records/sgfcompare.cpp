/*
 * Compares two game records for round-trip checks and reports the first difference as one line.
 * Game-level fields are checked first. Then both node trees are walked with the same depth-first
 * step, node by node, until one side runs out. The walk treats children as a ring: a node whose
 * next sibling is its parent's first child is the last child. Marks are compared as sorted sets
 * and kept properties in their order.
 */
#include "records/sgfcompare.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace records {

namespace {

std::string listtext(const stonelist& list) {
  std::string s;
  for (packedmove m : list) s += sgfpoint(m) + std::to_string(m.colour()) + " ";
  return s;
}

// Sorted so that the same marks added in a different order compare equal; duplicates stay and
// count.
std::vector<std::tuple<int, int, int, std::string>> markset(const movenode* node) {
  std::vector<std::tuple<int, int, int, std::string>> v;
  for (const markrecord& m : node->marks) v.emplace_back(m.point.x(), m.point.y(), m.kind, m.text);
  std::sort(v.begin(), v.end());
  return v;
}

// The next node in depth-first order, children in sibling order; null after the last.
const movenode* nextnode(const movenode* node) {
  // Take root R with children A and B, where A has child C: the walk gives R, A, C, B, then null
  // once B's next sibling wraps back to A and the climb reaches R.
  if (node->haschildren()) return node->firstchild;
  while (!node->isroot()) {
    const movenode* parent = node->parent;
    if (node->nextsibling != parent->firstchild) return node->nextsibling;
    node = parent;
  }
  return nullptr;
}

std::string comparenodes(const movenode* a, const movenode* b) {
  // Fields are checked in this fixed order, so only the first differing one is reported.
  if (a->move.value != b->move.value) return "move " + sgfpoint(a->move) + " vs " + sgfpoint(b->move);
  if (a->number != b->number) return "number " + std::to_string(a->number) + " vs " + std::to_string(b->number);
  if (a->player != b->player) return "player to move";
  if (a->blacksetup != b->blacksetup) return "black setup " + listtext(a->blacksetup) + "vs " + listtext(b->blacksetup);
  if (a->whitesetup != b->whitesetup) return "white setup " + listtext(a->whitesetup) + "vs " + listtext(b->whitesetup);
  if (a->emptysetup != b->emptysetup) return "empty setup " + listtext(a->emptysetup) + "vs " + listtext(b->emptysetup);
  if (a->comment != b->comment) return "comment \"" + a->comment + "\" vs \"" + b->comment + "\"";
  if (a->name != b->name) return "name";
  if (a->timeleft[0] != b->timeleft[0] || a->timeleft[1] != b->timeleft[1]) return "time left";
  if (a->correct != b->correct) return "correct flag";
  if (a->value != b->value) return "value";
  if (markset(a) != markset(b)) return "marks";
  if (a->kept.size() != b->kept.size()) return "kept property count";
  for (size_t i = 0; i < a->kept.size(); ++i) {
    const keptproperty& ka = a->kept[i];
    const keptproperty& kb = b->kept[i];
    if (ka.name != kb.name || ka.identifier != kb.identifier || ka.values != kb.values) {
      return "kept property " + ka.name;
    }
  }
  // Both walks take the same steps, so matching child presence and last-sibling flags at every
  // node make the two trees the same shape.
  if (a->haschildren() != b->haschildren()) return "children";
  if (a->isroot() != b->isroot()) return "root";
  if (!a->isroot()) {
    const bool lasta = a->nextsibling == a->parent->firstchild;
    const bool lastb = b->nextsibling == b->parent->firstchild;
    if (lasta != lastb) return "siblings";
  }
  return {};
}

}  // namespace

int countnodes(const gametree& tree) {
  int n = 0;
  // Counts with the same walk that the comparison uses.
  for (const movenode* node = tree.root(); node; node = nextnode(node)) ++n;
  return n;
}

std::string comparerecords(const gametree& a, const gametree& b) {
  if (a.boardsize() != b.boardsize()) return "board size";
  if (a.handicap != b.handicap) return "handicap";
  if (a.rules != b.rules) return "rules";
  if (a.komi != b.komi) return "komi";
  if (a.blackrank != b.blackrank || a.whiterank != b.whiterank) {
    return "ranks " + std::to_string(a.blackrank) + "/" + std::to_string(a.whiterank) + " vs " +
           std::to_string(b.blackrank) + "/" + std::to_string(b.whiterank);
  }
  if (a.rnflag != b.rnflag) return "RN flag";
  if (a.showchildren() != b.showchildren() || a.showsiblings() != b.showsiblings()) return "markup mode";
  for (int i = 0; i < GAMEPROPERTYCOUNT; ++i) {
    if (a.properties.at(i) != b.properties.at(i)) {
      return std::string("property ") + gamepropertynames[i].sgfid + " \"" + a.properties.at(i) + "\" vs \"" +
             b.properties.at(i) + "\"";
    }
  }
  const movenode* na = a.root();
  const movenode* nb = b.root();
  int index = 0;
  while (na && nb) {
    const std::string d = comparenodes(na, nb);
    if (!d.empty()) return "node " + std::to_string(index) + ": " + d;
    na = nextnode(na);
    nb = nextnode(nb);
    ++index;
  }
  // The walks ran out at different nodes, so one record has more nodes after an otherwise equal
  // run.
  if (na || nb) return "node count";
  return {};
}

}  // namespace records
