#include "editors/patterndb/patternmine.h"

#include <algorithm>
#include <cstdio>

#include "engine/knowledge/patternmatch.h"
#include "records/gametree.h"
#include "records/sgf.h"

namespace patterndb {

namespace {

// A plain board that plays moves with captures.
struct plainboard {
  int size;
  std::vector<int> colour;  // -1 empty
  explicit plainboard(int s) : size(s), colour(s * s, -1) {}

  void removeifdead(int p) {
    std::vector<int> stones{p}, seen(colour.size(), 0);
    seen[p] = 1;
    for (size_t i = 0; i < stones.size(); ++i) {
      const int q = stones[i], x = q % size, y = q / size;
      const int nbrs[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& n : nbrs) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= size || n[1] >= size) continue;
        const int r = n[1] * size + n[0];
        if (colour[r] < 0) return;
        if (colour[r] == colour[p] && !seen[r]) {
          seen[r] = 1;
          stones.push_back(r);
        }
      }
    }
    for (int q : stones) colour[q] = -1;
  }

  void play(int p, int c) {
    if (p < 0 || p >= size * size) return;
    colour[p] = c;
    const int x = p % size, y = p / size;
    const int nbrs[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
    for (const auto& n : nbrs) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= size || n[1] >= size) continue;
      const int r = n[1] * size + n[0];
      if (colour[r] == 1 - c) removeifdead(r);
    }
    removeifdead(p);
  }
};

// The cell (column, row) of a shape's key (place letter, then the block's
// rows): 'e' empty, 'B' or 'W' a stone, 'o' off the board, '?' outside the
// block and unseen. Edge shapes have the board's edge left of column 0,
// corner shapes also above row 0.
char keycell(const std::string& key, int block, int c, int r) {
  if (c >= 0 && r >= 0 && c < block && r < block) {
    const char ch = key[1 + static_cast<size_t>(r * block + c)];
    return ch == '.' ? 'e' : ch;
  }
  if (c < 0 && key[0] != 'A') return 'o';
  if (r < 0 && key[0] == 'C') return 'o';
  return '?';
}

// True when the black string at (c, r) of the key has no liberty but
// `except` and the block shows all of it (it reaches no unseen cell).
bool capturedat(const std::string& key, int block, int c, int r, int except) {
  std::vector<int> stack{(c << 4) | r}, seen{(c << 4) | r};
  while (!stack.empty()) {
    const int at = stack.back();
    stack.pop_back();
    const int x = at >> 4, y = at & 15;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      const char ch = keycell(key, block, nx, ny);
      if (ch == '?') return false;
      if (ch != 'e' && ch != 'W') continue;  // off the board, or a stone of the replier
      const int cell = (nx << 4) | ny;
      if (ch == 'e' && cell != except) return false;
      if (ch == 'W' && std::find(seen.begin(), seen.end(), cell) == seen.end()) {
        seen.push_back(cell);
        stack.push_back(cell);
      }
    }
  }
  return true;
}

}  // namespace

bool unsurestone(const std::string& key, int block, int cell) {
  const int c = cell >> 4, r = cell & 15;
  int room = 0;  // neighbours that may be empty
  bool captures = false;
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    const char ch = keycell(key, block, c + dx, r + dy);
    if (ch == 'B') return false;  // it joins a string of its own
    if (ch == 'e' || ch == '?') ++room;
    if (ch == 'W' && capturedat(key, block, c + dx, r + dy, cell)) captures = true;
  }
  return room <= 1 && !captures;
}

std::vector<int> endangeredstrings(const std::string& key, int block, int cell) {
  const int c = cell >> 4, r = cell & 15;
  std::vector<int> found, seen;
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    const char ch = keycell(key, block, c + dx, r + dy);
    if (ch == 'W' && capturedat(key, block, c + dx, r + dy, cell)) return {};
  }
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    const int nx = c + dx, ny = r + dy;
    if (keycell(key, block, nx, ny) != 'B') continue;
    const int first = (nx << 4) | ny;
    if (std::find(seen.begin(), seen.end(), first) != seen.end()) continue;  // a string already counted
    // The string's stones and its liberties inside the block (the reply's
    // point among them).
    std::vector<int> stones{first}, liberties;
    seen.push_back(first);
    for (size_t i = 0; i < stones.size(); ++i) {
      const int x = stones[i] >> 4, y = stones[i] & 15;
      for (const auto& [ex, ey] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int sx = x + ex, sy = y + ey;
        const char next = keycell(key, block, sx, sy);
        const int at = (sx << 4) | sy;
        if (next == 'e' && std::find(liberties.begin(), liberties.end(), at) == liberties.end()) liberties.push_back(at);
        if (next == 'B' && std::find(seen.begin(), seen.end(), at) == seen.end()) {
          seen.push_back(at);
          stones.push_back(at);
        }
      }
    }
    if (liberties.size() <= 2) found.push_back(*std::min_element(stones.begin(), stones.end()));
  }
  std::sort(found.begin(), found.end());
  return found;
}

minedgame readminedgame(const std::string& sgf) {
  minedgame out;
  records::gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.setmessagehandler([](const std::string&) {});
  if (!records::readsgf(tree, sgf, 1, "")) {
    out.size = 0;  // not a game: the miner and the scorer skip it
    return out;
  }
  out.size = tree.boardsize();
  const auto add = [&](records::packedmove m, int kind) {
    if (m.isnone()) return;
    out.moves.push_back({m.ispass() ? -1 : m.y() * out.size + m.x(), kind});
  };
  for (const records::movenode* n = tree.root();; n = n->firstchild) {
    for (records::packedmove m : n->blacksetup) add(m, 2);
    for (records::packedmove m : n->whitesetup) add(m, 3);
    add(n->move, n->move.colour());
    if (!n->haschildren()) break;
  }
  return out;
}

void shapeminer::addgame(const minedgame& game) {
  if (game.size != 19) return;
  const int S = 19;
  const int BLOCK = block_, half = block_ / 2;
  ++games;
  plainboard board(S);
  for (size_t k = 0; k < game.moves.size(); ++k) {
    const auto [point, kind] = game.moves[k];
    const int colour = kind & 1;
    board.play(point, colour);
    if (kind >= 2 || point < 0) continue;  // setup stones and passes have no answer
    if (k + 1 >= game.moves.size()) break;
    const auto [reply, replykind] = game.moves[k + 1];
    if (replykind != 1 - colour || reply < 0) continue;
    ++moves;
    const int x = point % S, y = point / S;
    // The block is centred on the move unless that would leave the board;
    // then it starts at the board's side. Where it touches no edge the shape
    // is open, one edge an edge shape, two a corner shape, so that a shape
    // only ever stands where its cells show all the edge the game had.
    const auto start = [&](int v) { return std::clamp(v - half, 0, S - BLOCK); };
    const auto touches = [&](int v) { return (start(v) == 0 ? 1 : 0) + (start(v) == S - BLOCK ? 1 : 0); };
    const int edges = touches(x) + touches(y);
    const char place = edges == 0 ? 'A' : edges == 1 ? 'E' : 'C';
    std::string best;
    int bestreply = -1;
    for (int t = 0; t < 8; ++t) {
      int o, r;
      knowledge::orientedxy(x, y, t, S, o, r);
      const int o0 = start(o), r0 = start(r);
      // Edge shapes are drawn with their edge on the left, corner shapes
      // with their corner at the top left.
      if (place == 'E' && o0 != 0) continue;
      if (place == 'C' && (o0 != 0 || r0 != 0)) continue;
      // The reply must lie in the block; replier's stones are drawn black.
      int rx, ry, ro, rr;
      rx = reply % S;
      ry = reply / S;
      knowledge::orientedxy(rx, ry, t, S, ro, rr);
      if (ro < o0 || ro >= o0 + BLOCK || rr < r0 || rr >= r0 + BLOCK) continue;
      std::string key(BLOCK * BLOCK, '.');
      for (int j = 0; j < BLOCK; ++j)
        for (int i = 0; i < BLOCK; ++i) {
          int bx, by;
          knowledge::boardxy(o0 + i, r0 + j, t, S, bx, by);
          const int c = board.colour[by * S + bx];
          key[j * BLOCK + i] = c < 0 ? '.' : c == 1 - colour ? 'B' : 'W';
        }
      const int cell = ((ro - o0) << 4) | (rr - r0);
      if (bestreply < 0 || key < best || (key == best && cell < bestreply)) {
        best = key;
        bestreply = cell;
      }
    }
    if (bestreply < 0) continue;
    // The same cells at another place are another shape.
    shapecount& s = counts_[place + best];
    s.place = place;
    ++s.total;
    ++s.replies[bestreply];
  }
}

std::string shapeminer::text(const minesettings& settings) {
  const int BLOCK = block_;
  struct candidate {
    const std::string* key;
    const shapecount* count;
  };
  std::vector<candidate> frequent;
  for (const auto& [key, count] : counts_) {
    if (count.total < settings.minimumshape) continue;
    // A shape of fewer than two stones says too little.
    if (std::count_if(key.begin() + 1, key.end(), [](char c) { return c != '.'; }) < 2) continue;
    frequent.push_back({&key, &count});
  }
  std::stable_sort(frequent.begin(), frequent.end(),
                   [](const candidate& a, const candidate& b) { return a.count->total > b.count->total; });
  std::string out;
  written = 0;
  patterns = 0;
  for (const candidate& c : frequent) {
    if (written >= settings.maximumshapes) break;
    std::vector<std::pair<long long, int>> replies;
    for (const auto& [cell, times] : c.count->replies)
      if (times >= settings.minimumreply && times * 100 >= settings.minimumshare * c.count->total &&
          !unsurestone(*c.key, BLOCK, cell))
        replies.push_back({times, cell});
    if (replies.empty()) continue;
    std::sort(replies.rbegin(), replies.rend());
    // Replies that extend or join stones in danger are written as a pattern
    // of their own that asks those stones to be not captured even moving
    // first (status below 25), so the shape never runs out stones the reader
    // already finds lost; the other replies keep the shape unconditioned.
    std::map<std::vector<int>, std::vector<std::pair<long long, int>>> groups;
    for (const auto& reply : replies) groups[endangeredstrings(*c.key, BLOCK, reply.second)].push_back(reply);
    for (const auto& [conditions, group] : groups) {
      const long long top = group.front().first;
      char comment[80];
      std::snprintf(comment, sizeof comment, "pro %s shape seen %lld times, reply %d,%d played %lld%%",
                    c.count->place == 'A' ? "open" : c.count->place == 'E' ? "edge" : "corner", c.count->total,
                    (group.front().second >> 4) + 1, (group.front().second & 15) + 1, top * 100 / c.count->total);
      for (int j = 0; j < BLOCK; ++j) {
        for (int i = 0; i < BLOCK; ++i) {
          const char ch = (*c.key)[1 + j * BLOCK + i];
          out += ch == '.' ? 'e' : ch;
        }
        if (j == 0) out += std::string(" ") + comment;
        out += '\n';
      }
      out += c.count->place;
      out += 'N';
      for (const int stone : conditions) {
        out += static_cast<char>('1' + (stone >> 4));
        out += static_cast<char>('1' + (stone & 15));
        out += "<A25,";
      }
      out += '\n';
      for (size_t k = 0; k < group.size(); ++k) {
        const int share = static_cast<int>(group[k].first * 100 / c.count->total);
        // By default a reply most professionals choose is worth 15 points,
        // one chosen a third of the time 10, a less common one 8; the
        // settings may value them lower, so that on a small board, where
        // shapes of the big board's openings mislead, the engine's own
        // reasons outweigh them.
        const int category = settings.categories[share >= 50 ? 0 : share >= 30 ? 1 : 2] & 15;
        char move[16];
        std::snprintf(move, sizeof move, "%d%dB%x%c", (group[k].second >> 4) + 1, (group[k].second & 15) + 1,
                      category, k + 1 < group.size() ? ':' : '.');
        out += move;
      }
      out += '\n';
      ++patterns;
    }
    ++written;
  }
  return out;
}

}  // namespace patterndb
