// josekicompile: the joseki library's tool.
//
//   josekicompile LIBRARY.jlb OUT.c
//       compiles the library text into the compact form the engine loads
//       (checked before it is written; nothing is written on a fault)
//   josekicompile --check LIBRARY.jlb COMPACT.c
//       exit 0 when COMPACT.c equals a fresh compile of LIBRARY.jlb
//   josekicompile --merge LIBRARY.jlb LINES.sgf
//       adds the variations of an SGF file (moves in the top-left corner,
//       black first) as lines; a comment "<X> name" gives the node type by
//       its letter (J U B C S F T I K P; X is B, the mistake the tutor marks
//       with a cross) and keeps the name as the node's
//       comment; existing nodes keep their type and comment
//   josekicompile --mine LIBRARY.jlb FOLDER THRESHOLD [MAXLENGTH]
//       adds the corner sequences that THRESHOLD or more games of the SGF
//       files under FOLDER play (see mine below)
//   josekicompile --frequency LIBRARY.jlb FOLDER BELOW
//       lists the library's nodes that fewer than BELOW games of FOLDER
//       play (the line to the node, as top-left SGF points), for review
//   josekicompile --stats LIBRARY.jlb
//       node count and compact size
//   josekicompile --inbook LIBRARY.jlb FOLDER GAMES
//       follows the corner sequences (as mined) of the first GAMES games of
//       FOLDER (in file order) in the library; last line "corners C, in
//       book for 4 or more moves B"
//   josekicompile --review LIBRARY.jlb FOLDER THRESHOLD
//       keeps the hand-written nodes (the ranges of the header's line
//       "Hand-written nodes: A-B, C-D.") and every mined node that passes
//       the mined-move rule (minedrule below) with THRESHOLD games of
//       FOLDER; prints each rejected node with its reason, renumbers the
//       library and writes the header's ranges anew
//
// Every file is written through the safe file writer. The last line of
// output is a line of counts a script can read.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/safefile.h"
#include "records/jostree.h"
#include "records/sgfparse.h"
#include "tools/common/recordfiles.h"

namespace {

namespace fs = std::filesystem;
using records::jostree;
using records::packedmove;

int fail(const std::string& text) {
  std::fprintf(stderr, "josekicompile: %s\n", text.c_str());
  return 1;
}

bool readlibrary(jostree& tree, const std::string& path) {
  std::string text, error;
  if (!platform::readwholefile(path, text, &error)) {
    std::fprintf(stderr, "josekicompile: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  if (!tree.readjosekitext(text, error)) {
    std::fprintf(stderr, "josekicompile: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

bool compile(jostree& tree, std::string& out) {
  records::josekicompact compact;
  std::string error;
  if (!tree.buildcompact(compact, error)) {
    std::fprintf(stderr, "josekicompile: %s\n", error.c_str());
    return false;
  }
  out = records::formatjosekic(compact);
  std::printf("nodes %d compact %zu bytes\n", tree.nodecount(), compact.stream.size());
  return true;
}

bool writelibrary(jostree& tree, const std::string& path) {
  std::string error;
  if (!platform::writefilesafely(path, tree.josekitext(), &error)) {
    std::fprintf(stderr, "josekicompile: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

int typeofletter(char c) {
  switch (c) {
    case 'J': return 0;
    case 'U': return 1;
    case 'B':
    case 'X': return 2;  // a mistake kept with its refutation; the tutor marks it with a cross
    case 'C': return 3;
    case 'S': return 6;
    case 'F': return 7;
    case 'T': return 8;
    case 'I': return 9;
    case 'K': return 10;
    case 'P': return 13;
    default: return -1;
  }
}

// ---- merging an SGF file's variations ----

int merge(jostree& tree, const std::string& sgfpath) {
  std::string text, error;
  if (!platform::readwholefile(sgfpath, text, &error)) return fail(sgfpath + ": " + error);
  records::sgfgame game;
  if (records::scansgfgame(text, 1, game) != records::sgfscanresult::found) return fail(sgfpath + ": no SGF game");
  std::vector<int> josnode(game.nodes.size(), 0);
  int added = 0, named = 0;
  const int before = tree.nodecount();
  for (size_t n = 0; n < game.nodes.size(); ++n) {
    const records::sgfnode& node = game.nodes[n];
    int here = node.parent < 0 ? 0 : josnode[static_cast<size_t>(node.parent)];
    std::string comment;
    bool moved = false;
    for (uint32_t i = 0; i < node.propertycount; ++i) {
      const records::sgfproperty& p = game.properties[node.firstproperty + i];
      if (p.id == "C" && p.valuecount > 0) comment = std::string(game.value(p, 0));
      if ((p.id == "B" || p.id == "W") && p.valuecount > 0) {
        const std::string_view v = game.value(p, 0);
        if (v.size() != 2) return fail(sgfpath + ": a pass or bad move in a line");
        const int x = v[0] - 'a', y = v[1] - 'a';
        if (x < 0 || y < 0 || x >= 15 || y >= 15) return fail(sgfpath + ": a move outside the corner's 15 lines");
        const int colour = p.id == "B" ? records::BLACK : records::WHITE;
        if (here == 0 && colour != records::BLACK) return fail(sgfpath + ": a line that white begins");
        const int previous = tree.nodecount();
        here = tree.findorappend(here, packedmove::point(x, y, colour));
        if (here == 0) return fail("the library is full");
        moved = true;
        if (tree.nodecount() > previous) ++added;
      }
    }
    josnode[n] = here;
    if (!moved || comment.empty()) continue;
    // "<X> name": the type and the name, for a node the merge made.
    std::string name = comment;
    int type = -1;
    if (name.size() >= 3 && name[0] == '<' && name[2] == '>') {
      type = typeofletter(name[1]);
      if (type < 0) return fail(sgfpath + ": unknown type tag in \"" + comment + "\"");
      name = name.substr(3);
    }
    while (!name.empty() && (name.front() == ' ' || name.front() == '\n')) name.erase(name.begin());
    for (char& c : name)
      if (c == '\n' || c == '\r') c = ' ';
    if (name.size() > 150) return fail(sgfpath + ": comment over 150 characters: " + name.substr(0, 40));
    if (here >= before) {
      if (type >= 0) tree.node(here).setflags((tree.node(here).flags() & ~15) | type);
      if (!name.empty()) {
        if (!tree.setnodecomment(here, name)) return fail("comment store full");
        ++named;
      }
    }
  }
  std::printf("merged %s: %d new nodes, %d named\n", sgfpath.c_str(), added, named);
  return 0;
}

// ---- mining professional games ----
//
// For each 19x19 game without setup stones, each corner's sequence is the
// game's moves in that corner's region (1-based corner coordinates i, j at
// most 11 and i + j at most 15), in order, seen from the top-left corner,
// reflected so that the first move off the diagonal has its column below
// its row, and with the colours exchanged when white began. It stops at
// the first tenuki (two moves in a row by one side: the other side played
// elsewhere), at a move in contact with (next to) a stone that is not the
// corner's own, at a pass, and at MAXLENGTH moves.

struct trie {
  int count = 0;
  std::map<int, std::unique_ptr<trie>> children;  // key: colour * 256 + point byte
};

void cornersequences(const std::vector<std::pair<int, int>>& moves, std::vector<std::vector<int>>& out, int maxlength) {
  constexpr int S = 19;
  for (int k = 0; k < 4; ++k) {
    std::vector<int> sequence;
    std::vector<int> mine;  // points of this corner's sequence
    bool open = true;
    int lastcolour = -1;
    std::vector<int> board(S * S, -1);
    for (const auto& [point, colour] : moves) {
      if (point < 0) {  // a pass ends every open sequence
        open = false;
        break;
      }
      const int x = point % S, y = point / S;
      const int i = (k & 1) ? S - x : x + 1;
      const int j = (k & 2) ? S - y : y + 1;
      const bool inside = i <= 11 && j <= 11 && i + j <= 15;
      if (inside && open) {
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= S || ny >= S || std::abs(dx) + std::abs(dy) > 1) continue;
            const int q = ny * S + nx;
            if (board[q] >= 0 && std::find(mine.begin(), mine.end(), q) == mine.end()) near = true;
          }
        if (near || colour == lastcolour || board[point] >= 0 || static_cast<int>(sequence.size()) >= maxlength) {
          open = false;
        } else {
          sequence.push_back(colour * 256 + (i << 4 | j));
          mine.push_back(point);
          lastcolour = colour;
        }
      }
      board[point] = colour;  // captures are ignored: lines stop long before
    }
    // A sequence that begins on the side, not in the corner, is no corner
    // opening.
    if (sequence.empty() || ((sequence[0] >> 4) & 15) > 6 || (sequence[0] & 15) > 6) continue;
    // Reflect: the first off-diagonal move gets column < row.
    bool transpose = false;
    for (int m : sequence) {
      const int c = (m >> 4) & 15, r = m & 15;
      if (c != r) {
        transpose = c > r;
        break;
      }
    }
    const int swapcolours = (sequence[0] >> 8) == 1;
    for (int& m : sequence) {
      int colour = m >> 8, c = (m >> 4) & 15, r = m & 15;
      if (transpose) std::swap(c, r);
      if (swapcolours) colour = 1 - colour;
      m = colour * 256 + (c << 4 | r);
    }
    out.push_back(std::move(sequence));
  }
}

bool readgame(const std::string& text, std::vector<std::pair<int, int>>& moves) {
  records::sgfgame game;
  if (records::scansgfgame(text, 1, game) != records::sgfscanresult::found) return false;
  int size = 19;
  for (int node = 0; node >= 0;) {
    const records::sgfnode& n = game.nodes[static_cast<size_t>(node)];
    for (uint32_t i = 0; i < n.propertycount; ++i) {
      const records::sgfproperty& p = game.properties[n.firstproperty + i];
      if (p.id == "SZ" && p.valuecount > 0) size = std::atoi(std::string(game.value(p, 0)).c_str());
      if (p.id == "AB" || p.id == "AW") return false;
      if ((p.id == "B" || p.id == "W") && p.valuecount > 0) {
        const std::string_view v = game.value(p, 0);
        int point = -1;
        if (v.size() == 2 && v != "tt") {
          const int x = v[0] - 'a', y = v[1] - 'a';
          if (x < 0 || y < 0 || x >= 19 || y >= 19) return false;
          point = y * 19 + x;
        }
        moves.push_back({point, p.id == "B" ? 0 : 1});
      }
    }
    int child = -1;
    for (size_t k = static_cast<size_t>(node) + 1; k < game.nodes.size(); ++k)
      if (game.nodes[k].parent == node) {
        child = static_cast<int>(k);
        break;
      }
    node = child;
  }
  return size == 19 && !moves.empty();
}

void addfrequent(jostree& tree, int parent, const trie& t, int threshold, int& added) {
  std::vector<std::pair<int, const trie*>> order;
  for (const auto& [key, child] : t.children)
    if (child->count >= threshold) order.push_back({key, child.get()});
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second->count > b.second->count; });
  for (const auto& [key, child] : order) {
    const int colour = key >> 8, c = (key >> 4) & 15, r = key & 15;
    const int before = tree.nodecount();
    const int node = tree.findorappend(parent, packedmove::point(c - 1, r - 1, colour));
    if (node == 0) return;
    if (tree.nodecount() > before) ++added;
    addfrequent(tree, node, *child, threshold, added);
  }
}

void buildtrie(const std::string& folder, int maxlength, trie& root, int& games, int& sequences) {
  games = sequences = 0;
  for (const fs::path& file : tools::sgffilesunder(folder)) {
    std::string text;
    if (!platform::readwholefile(file, text)) continue;
    std::vector<std::pair<int, int>> moves;
    if (!readgame(text, moves)) continue;
    ++games;
    std::vector<std::vector<int>> found;
    cornersequences(moves, found, maxlength);
    for (const auto& sequence : found) {
      ++sequences;
      trie* at = &root;
      for (int m : sequence) {
        auto& child = at->children[m];
        if (!child) child = std::make_unique<trie>();
        at = child.get();
        ++at->count;
      }
    }
  }
}

int mine(jostree& tree, const std::string& folder, int threshold, int maxlength) {
  trie root;
  int games = 0, sequences = 0;
  buildtrie(folder, maxlength, root, games, sequences);
  int added = 0;
  addfrequent(tree, 0, root, threshold, added);
  std::printf("games %d sequences %d threshold %d added %d\n", games, sequences, threshold, added);
  return 0;
}

// Prints the professional corner sequences played THRESHOLD times or more
// as an indented tree (top-left SGF points, counts), most played first.
void printtrie(const trie& t, int threshold, int depth) {
  std::vector<std::pair<int, const trie*>> order;
  for (const auto& [key, child] : t.children)
    if (child->count >= threshold) order.push_back({key, child.get()});
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second->count > b.second->count; });
  for (const auto& [key, child] : order) {
    const int c = (key >> 4) & 15, r = key & 15;
    std::printf("%*s%c%c%c %d\n", depth * 2, "", (key >> 8) ? 'W' : 'B', 'a' + c - 1, 'a' + r - 1, child->count);
    printtrie(*child, threshold, depth + 1);
  }
}

// How many professional games play the line to each node of the library;
// prints the lines of nodes played fewer than `below` times.
int frequency(jostree& tree, const std::string& folder, int below) {
  trie root;
  int games = 0, sequences = 0;
  buildtrie(folder, 30, root, games, sequences);
  struct item {
    int node;
    const trie* at;
    std::string path;
  };
  std::vector<item> stack{{0, &root, ""}};
  int nodes = 0, rare = 0;
  while (!stack.empty()) {
    const item it = stack.back();
    stack.pop_back();
    for (int c = tree.node(it.node).firstchild(); c != 0; c = tree.node(c).nextsibling()) {
      const records::josekinode& n = tree.node(c);
      const int key = (n.isblack() ? 0 : 256) + n.pointbyte();
      const trie* next = nullptr;
      if (it.at != nullptr) {
        const auto found = it.at->children.find(key);
        if (found != it.at->children.end()) next = found->second.get();
      }
      std::string path = it.path + (n.isblack() ? " B" : " W") + static_cast<char>('a' + n.column()) +
                         static_cast<char>('a' + n.row());
      const int count = next ? next->count : 0;
      ++nodes;
      if (count < below) {
        ++rare;
        std::printf("%6d %5d %s  %s\n", c, count, path.c_str(), tree.nodecomment(c).c_str());
      }
      stack.push_back({c, next, path});
    }
  }
  std::printf("games %d nodes %d played fewer than %d times %d\n", games, nodes, below, rare);
  return 0;
}

// How many corners of the first `limit` games follow the library for 4
// or more moves.
int inbook(const jostree& tree, const std::string& folder, int limit) {
  int games = 0, corners = 0, deep = 0;
  for (const fs::path& file : tools::sgffilesunder(folder)) {
    if (games >= limit) break;
    std::string text;
    if (!platform::readwholefile(file, text)) continue;
    std::vector<std::pair<int, int>> moves;
    if (!readgame(text, moves)) continue;
    ++games;
    std::vector<std::vector<int>> found;
    cornersequences(moves, found, 30);
    corners += 4;
    for (const auto& sequence : found) {
      int at = 0, depth = 0;
      for (int m : sequence) {
        int next = 0;
        for (int c = tree.node(at).firstchild(); c != 0 && next == 0; c = tree.node(c).nextsibling())
          if ((tree.node(c).isblack() ? 0 : 256) + tree.node(c).pointbyte() == m) next = c;
        if (next == 0) break;
        at = next;
        ++depth;
      }
      if (depth >= 4) ++deep;
    }
  }
  std::printf("games %d corners %d, in book for 4 or more moves %d\n", games, corners, deep);
  return 0;
}

// ---- reviewing mined nodes ----
//
// A mined move stays only when it is a local corner move: within the
// corner's 10x10 quadrant, within a Manhattan distance of MINEDNEAR of a
// stone already played in its line (the first move of a line within the
// corner's 5x5), played by THRESHOLD or more games of the folder along
// the same line, and not a continuation under a bad move (a hand line's
// mistake keeps its own refutation alone).

constexpr int QUADRANT = 10;
constexpr int MINEDNEAR = 4;
constexpr int TYPEBAD = 2;

// The hand-written ranges of the header's "Hand-written nodes:" line.
bool handranges(const std::string& header, std::vector<std::pair<int, int>>& ranges) {
  const std::string key = "Hand-written nodes:";
  const size_t at = header.find(key);
  if (at == std::string::npos) return false;
  size_t i = at + key.size();
  while (i < header.size() && header[i] != '.') {
    char* end = nullptr;
    const long a = std::strtol(header.c_str() + i, &end, 10);
    if (end == header.c_str() + i) {
      ++i;
      continue;
    }
    i = static_cast<size_t>(end - header.c_str());
    long b = a;
    if (i < header.size() && header[i] == '-') {
      b = std::strtol(header.c_str() + i + 1, &end, 10);
      i = static_cast<size_t>(end - header.c_str());
    }
    ranges.push_back({static_cast<int>(a), static_cast<int>(b)});
  }
  return !ranges.empty();
}

bool inranges(const std::vector<std::pair<int, int>>& ranges, int n) {
  for (const auto& [a, b] : ranges)
    if (n >= a && n <= b) return true;
  return false;
}

// Why a mined node fails the rule, or "" when it passes. line: the
// (column, row) points of the moves before it, 1-based.
std::string minedrule(const records::josekinode& n, const std::vector<std::pair<int, int>>& line, int count,
                      int threshold, bool underbad) {
  const int c = n.column() + 1, r = n.row() + 1;
  if (c > QUADRANT || r > QUADRANT) return "outside the quadrant";
  if (line.empty()) {
    if (c > 5 || r > 5) return "a first move outside the corner";
  } else {
    bool near = false;
    for (const auto& [pc, pr] : line) near = near || std::abs(pc - c) + std::abs(pr - r) <= MINEDNEAR;
    if (!near) return "far from the stones of its line";
  }
  if (count < threshold) return "played in " + std::to_string(count) + " games";
  if (underbad) return "under a mistake's refutation";
  return "";
}

int review(jostree& tree, const std::string& libraryheader, const std::string& folder, int threshold,
           std::string& text) {
  std::vector<std::pair<int, int>> ranges;
  if (!handranges(libraryheader, ranges)) return fail("the header has no \"Hand-written nodes:\" line");
  trie root;
  int games = 0, sequences = 0;
  buildtrie(folder, 30, root, games, sequences);
  const int total = tree.nodecount();
  std::vector<char> keep(static_cast<size_t>(total), 0);
  keep[0] = 1;
  int rejected = 0, kept = 0;
  // Walks the tree; a rejected node takes its subtree with it (no hand
  // line continues a mined move).
  struct walker {
    jostree& tree;
    const std::vector<std::pair<int, int>>& ranges;
    int threshold;
    std::vector<char>& keep;
    int& rejected;
    int& kept;
    void visit(int node, const trie* at, std::vector<std::pair<int, int>>& line, bool underbad, std::string path) {
      for (int c = tree.node(node).firstchild(); c != 0; c = tree.node(c).nextsibling()) {
        const records::josekinode& n = tree.node(c);
        const int key = (n.isblack() ? 0 : 256) + n.pointbyte();
        const trie* next = nullptr;
        if (at != nullptr) {
          const auto found = at->children.find(key);
          if (found != at->children.end()) next = found->second.get();
        }
        const std::string here = path + (n.isblack() ? " B" : " W") + static_cast<char>('a' + n.column()) +
                                 static_cast<char>('a' + n.row());
        const bool hand = inranges(ranges, c);
        // An answer to a lone corner stone stays in the corner's quadrant,
        // hand-written or not; the line below it goes with it.
        const bool lonestone = line.size() == 1 && (n.column() + 1 > QUADRANT || n.row() + 1 > QUADRANT);
        const std::string why = lonestone ? "an answer to a lone corner stone outside the quadrant"
                                : hand    ? ""
                                          : minedrule(n, line, next ? next->count : 0, threshold, underbad);
        if (why.empty()) {
          line.push_back({n.column() + 1, n.row() + 1});
          visit(c, next, line, underbad || (hand && n.type() == TYPEBAD), here);
          line.pop_back();
          keep[static_cast<size_t>(c)] = 1;
          ++kept;
        } else {
          ++rejected;
          std::printf("rejected %6d %s%s: %s\n", c, here.c_str(), hand ? " (hand)" : "", why.c_str());
        }
      }
    }
  };
  std::vector<std::pair<int, int>> line;
  walker{tree, ranges, threshold, keep, rejected, kept}.visit(0, &root, line, false, "");
  // Renumber in the old order, so the hand ranges stay ranges.
  std::vector<int> renumber(static_cast<size_t>(total), 0);
  int next = 0;
  for (int i = 0; i < total; ++i)
    if (keep[static_cast<size_t>(i)]) renumber[static_cast<size_t>(i)] = next++;
  auto keptfrom = [&](int i) {
    while (i != 0 && !keep[static_cast<size_t>(i)]) i = tree.node(i).nextsibling();
    return i == 0 ? 0 : renumber[static_cast<size_t>(i)];
  };
  std::string rangetext = "Hand-written nodes: ";
  for (size_t r = 0; r < ranges.size(); ++r) {
    int a = ranges[r].first, b = ranges[r].second;
    while (a <= b && !keep[static_cast<size_t>(a)]) ++a;
    while (b >= a && !keep[static_cast<size_t>(b)]) --b;
    if (a > b) continue;
    if (rangetext.back() != ' ') rangetext += ", ";
    rangetext += std::to_string(renumber[static_cast<size_t>(a)]) + "-" + std::to_string(renumber[static_cast<size_t>(b)]);
  }
  rangetext += ".";
  std::string header = libraryheader;
  const size_t at = header.find("Hand-written nodes:");
  header.replace(at, header.find('.', at) + 1 - at, rangetext);
  text = header + "struct jos_struct jlib[NUMJOSEKIS] = {\n";
  char buffer[64];
  for (int i = 0; i < total; ++i) {
    if (!keep[static_cast<size_t>(i)]) continue;
    const records::josekinode& n = tree.node(i);
    std::snprintf(buffer, sizeof buffer, "%d,%d,%x,%x,", i == 0 ? 0 : keptfrom(n.nextsibling()),
                  keptfrom(n.firstchild()), n.pointbyte(), n.flags());
    text += buffer;
    text += tree.nodecomment(i);
    text += '\n';
  }
  text += "};\n";
  std::printf("games %d threshold %d nodes %d kept %d rejected %d\n", games, threshold, total, next, rejected);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--stats") {
    jostree tree;
    std::string out;
    if (!readlibrary(tree, args[1]) || !compile(tree, out)) return 1;
    return 0;
  }
  if (args.size() == 3 && args[0] == "--check") {
    jostree tree;
    std::string fresh, shipped, error;
    if (!readlibrary(tree, args[1]) || !compile(tree, fresh)) return 1;
    if (!platform::readwholefile(args[2], shipped, &error)) return fail(args[2] + ": " + error);
    if (fresh != shipped) return fail(args[2] + " differs from a fresh compile of " + args[1]);
    return 0;
  }
  if (args.size() == 3 && args[0] == "--merge") {
    jostree tree;
    if (!readlibrary(tree, args[1])) return 1;
    if (merge(tree, args[2]) != 0) return 1;
    std::string out;
    if (!compile(tree, out)) return 1;  // a library that cannot compile is not written
    return writelibrary(tree, args[1]) ? 0 : 1;
  }
  if ((args.size() == 4 || args.size() == 5) && args[0] == "--mine") {
    jostree tree;
    if (!readlibrary(tree, args[1])) return 1;
    const int threshold = std::atoi(args[3].c_str());
    const int maxlength = args.size() == 5 ? std::atoi(args[4].c_str()) : 30;
    if (threshold < 2 || maxlength < 1) return fail("threshold of 2 or more and a length of 1 or more");
    if (mine(tree, args[2], threshold, maxlength) != 0) return 1;
    std::string out;
    if (!compile(tree, out)) return 1;
    return writelibrary(tree, args[1]) ? 0 : 1;
  }
  if (args.size() == 4 && args[0] == "--inbook") {
    jostree tree;
    if (!readlibrary(tree, args[1])) return 1;
    return inbook(tree, args[2], std::atoi(args[3].c_str()));
  }
  if (args.size() == 4 && args[0] == "--review") {
    jostree tree;
    if (!readlibrary(tree, args[1])) return 1;
    std::string text;
    if (review(tree, tree.headertext(), args[2], std::atoi(args[3].c_str()), text) != 0) return 1;
    jostree fresh;
    std::string error, out;
    if (!fresh.readjosekitext(text, error)) return fail("the reviewed library does not read back: " + error);
    if (!compile(fresh, out)) return 1;
    return writelibrary(fresh, args[1]) ? 0 : 1;
  }
  if (args.size() == 3 && args[0] == "--top") {
    trie root;
    int games = 0, sequences = 0;
    buildtrie(args[1], 30, root, games, sequences);
    printtrie(root, std::atoi(args[2].c_str()), 0);
    return 0;
  }
  if (args.size() == 4 && args[0] == "--frequency") {
    jostree tree;
    if (!readlibrary(tree, args[1])) return 1;
    return frequency(tree, args[2], std::atoi(args[3].c_str()));
  }
  if (args.size() == 2 && args[0][0] != '-') {
    jostree tree;
    std::string out, error;
    if (!readlibrary(tree, args[0]) || !compile(tree, out)) return 1;
    if (!platform::writefilesafely(args[1], out, &error)) return fail(args[1] + ": " + error);
    return 0;
  }
  std::fprintf(stderr,
               "usage: josekicompile LIBRARY.jlb OUT.c | --check LIBRARY.jlb COMPACT.c | --merge LIBRARY.jlb "
               "LINES.sgf | --mine LIBRARY.jlb FOLDER THRESHOLD [MAXLENGTH] | --stats LIBRARY.jlb\n");
  return 2;
}
