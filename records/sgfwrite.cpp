// The SGF writer: FF[4], UTF-8, every text value escaped.

#include <string>

#include "records/recordtexts.h"
#include "records/sgf.h"

namespace records {

namespace {

constexpr const char* programversion = "12.024 font test";

// Writer groups in the order they are written, with their identifiers.
struct markgroup {
  int group;
  const char* id;
};
constexpr markgroup markgroups[] = {{3, "LB"}, {4, "TR"}, {5, "SQ"}, {6, "CR"},
                                    {9, "MA"}, {10, "SL"}, {12, "TB"}, {11, "TW"}};

// Kinds that come back from their FF[4] property as another kind.
bool needskindnote(int kind) {
  return kind == MARKMOVENUMBER || kind == MARKPLAINLABEL || kind == MARKCHECK || kind == MARKDIAMOND;
}

class sgfwriter {
 public:
  sgfwriter(const gametree& tree, std::string& out) : tree_(tree), out_(out) {}
  void write();

 private:
  void writeheader();
  void writenode(const movenode* node);
  void writesetup(const char* id, const stonelist& list);
  void writemarks(const movenode* node);
  // The number of the last move played at (x, y) on the line from the
  // root to node; 0 when none.
  static int movenumberat(const movenode* node, int x, int y);

  const gametree& tree_;
  std::string& out_;
  int running_ = 1;
  const movenode* previous_ = nullptr;
};

void sgfwriter::writeheader() {
  out_ += "\nGM[1]FF[4]VW[]CA[UTF-8]AP[Brovan:";
  out_ += programversion;
  out_ += "]\nSZ[" + std::to_string(tree_.boardsize()) + "]";
  out_ += "\nHA[" + std::to_string(tree_.handicap) + "]";
  out_ += "\nST[";
  out_ += tree_.showchildren() ? '0' : tree_.showsiblings() ? '1' : '2';
  out_ += ']';
  for (int i = 0; i < GAMEPROPERTYCOUNT; ++i) {
    const std::string& text = tree_.properties.at(i);
    if (text.empty()) continue;
    out_ += '\n';
    out_ += gamepropertynames[i].sgfid;
    out_ += '[';
    appendescaped(out_, text);
    out_ += ']';
  }
  if (tree_.rnflag) out_ += "\nRN[1]";
  out_ += '\n';
}

void sgfwriter::writesetup(const char* id, const stonelist& list) {
  if (list.empty()) return;
  out_ += '\n';
  out_ += id;
  int count = 0;
  for (packedmove m : list) {
    out_ += '[';
    out_ += sgfpoint(m);
    out_ += ']';
    if (++count % 15 == 0) out_ += '\n';
  }
}

int sgfwriter::movenumberat(const movenode* node, int x, int y) {
  for (const movenode* n = node;; n = n->parent) {
    if (n->move.ispoint() && n->move.x() == x && n->move.y() == y) return n->number;
    if (n->isroot()) return 0;
  }
}

void sgfwriter::writemarks(const movenode* node) {
  for (const markgroup& g : markgroups) {
    bool any = false;
    for (const markrecord& m : node->marks) {
      if (markkindof(m.kind).sgfgroup != g.group || m.kind == MARKNONE) continue;
      if (!any) out_ += g.id;
      any = true;
      out_ += '[';
      out_ += sgfpoint(m.point);
      switch (m.kind) {
        case MARKMOVENUMBER:
          out_ += ':' + std::to_string(movenumberat(node, m.point.x(), m.point.y()) % 100);
          break;
        case MARKPLAINLABEL:
        case MARKTEXTLABEL:
          out_ += ':';
          appendescaped(out_, m.text);
          break;
        case MARKCHECK:
          out_ += ":chk";
          break;
        default:
          break;
      }
      out_ += ']';
    }
    if (any) out_ += '\n';
  }
  bool any = false;
  for (const markrecord& m : node->marks) {
    if (!needskindnote(m.kind)) continue;
    if (!any) out_ += SGFMARKKINDS;
    any = true;
    out_ += '[' + sgfpoint(m.point) + ':' + std::to_string(m.kind) + ']';
  }
  if (any) out_ += '\n';
}

void sgfwriter::writenode(const movenode* node) {
  const size_t start = out_.size();
  out_ += ';';
  // The reader numbers nodes by a running count; MN says where a node's
  // number differs from what the reader would give it.
  int expected = 0;
  if (!node->isroot()) {
    if (node->parent != previous_) running_ = node->parent->number + 1;
    expected = running_;
  }
  previous_ = node;
  if (node->isroot()) writeheader();
  if (node->number != expected) {
    out_ += "MN[" + std::to_string(node->number) + "]";
    running_ = node->number;
  }
  if (!node->isroot() && !node->move.isnone()) {
    out_ += node->move.colour() == WHITE ? "W[" : "B[";
    out_ += sgfpoint(node->move);
    out_ += ']';
    ++running_;
    if (node->timeleft[BLACK] != -1) out_ += "BL[" + std::to_string(node->timeleft[BLACK]) + "]";
    if (node->timeleft[WHITE] != -1) out_ += "WL[" + std::to_string(node->timeleft[WHITE]) + "]";
  } else {
    // Times on a node without a move are kept too.
    if (node->timeleft[BLACK] != -1) out_ += "BL[" + std::to_string(node->timeleft[BLACK]) + "]";
    if (node->timeleft[WHITE] != -1) out_ += "WL[" + std::to_string(node->timeleft[WHITE]) + "]";
  }
  // Empty points first: read after AB or AW, an AE entry would cancel a
  // stone of the same point, while the node may hold both.
  writesetup("AE", node->emptysetup);
  writesetup("AB", node->blacksetup);
  writesetup("AW", node->whitesetup);
  if (!node->comment.empty()) {
    out_ += "\nC[";
    writetext(out_, node->comment, 0, false);
    out_ += "]\n";
  }
  if (!node->name.empty()) {
    out_ += "N[";
    appendescaped(out_, node->name);
    out_ += ']';
  }
  if (node->player == WHITE) out_ += "\nPL[W]";
  if (node->player == BLACK) out_ += "\nPL[B]";
  if (node->correct) out_ += "\nTE[2]";
  if (node->value != NOVALUE) out_ += "V[" + std::to_string(node->value / -50) + "]";
  writemarks(node);
  for (const keptproperty& k : node->kept) {
    out_ += k.name;
    for (const std::string& v : k.values) {
      out_ += '[';
      appendescaped(out_, v);
      out_ += ']';
    }
  }
  // A bare last node is written as a variation of its own, so that the
  // reader does not take it for a trailing empty node and drop it.
  if (out_.size() == start + 1 && !node->haschildren() && !node->isroot() && node->nextsibling == node) {
    out_.replace(start, 1, "(;)");
  }
}

void sgfwriter::write() {
  const movenode* root = tree_.root();
  const movenode* node = root;
  int counter = 0;
  out_ += '(';
  while (true) {
    const bool alone = node->isroot() || (node->parent->firstchild == node && node->nextsibling == node);
    if (!alone) {
      out_ += "\n(";
      counter = 1;
    } else if (++counter % 5 == 0) {
      out_ += '\n';
    }
    writenode(node);
    if (node->haschildren()) {
      node = node->firstchild;
      continue;
    }
    while (true) {
      if (node->isroot()) {
        out_ += ")\n";
        return;
      }
      const movenode* parent = node->parent;
      const bool last = node->nextsibling == parent->firstchild;
      const bool first = parent->firstchild == node;
      if (last) {
        if (!first) out_ += ')';
        node = parent;
        continue;
      }
      out_ += ')';
      node = node->nextsibling;
      break;
    }
  }
}

}  // namespace

void writesgf(const gametree& tree, std::string& out) { sgfwriter(tree, out).write(); }

std::string writesgfproblem(movetree& tree) {
  std::string out = "(;";
  // The header of a record: reuse the writer on an empty game's root.
  gametree header(tree.boardsize(), tree.rules, tree.showchildren(), tree.handicap);
  header.properties = tree.properties;
  header.rnflag = tree.rnflag;
  std::string whole;
  writesgf(header, whole);
  // whole is "(;" header ")\n": keep the header only.
  out += whole.substr(2, whole.size() - 4);
  const int n = tree.boardsize();
  for (int colour : {WHITE, BLACK}) {
    std::string list;
    for (int x = 0; x < n; ++x) {
      for (int y = 0; y < n; ++y) {
        if (tree.board.stoneat(x, y) == colour) list += '[' + sgfpoint(packedmove::point(x, y, colour)) + ']';
      }
    }
    if (!list.empty()) out += (colour == WHITE ? "AW" : "AB") + list + "\n";
  }
  if (tree.colourtomove() == WHITE) out += "PL[W]\n";
  out += "\n)";
  return out;
}

}  // namespace records
