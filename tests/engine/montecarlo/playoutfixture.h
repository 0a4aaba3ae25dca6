// Playout boards from diagrams, and the records of the shared corpus, for
// the playout tests.
//
// A diagram's rows use X (black), O (white), '.' or '+' (empty); row 0 is
// the top and the number of rows is the size. setup places the stones
// (black first, then white, each in reading order) without hashing, so a
// legal diagram needs no capture; then the side to move is set.
#pragma once


#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/montecarlo/montecarlo.h"
#include "records/goboard.h"
#include "records/sgfparse.h"

namespace mctest {

using namespace montecarlo;

inline void geometry(int size) {
  static bool built = false;
  if (!built) {
    initplayoutgeometry();
    built = true;
  }
  initedgetable(size);
}

inline void setup(playoutboard& b, const std::vector<std::string>& rows, int tomove = 0, uint64_t seed = 1) {
  const int size = static_cast<int>(rows.size());
  geometry(size);
  initplayoutboard(b, 0, size, seed);
  for (int colour : {0, 1})
    for (int y = 0; y < size; ++y) {
      int x = 0;
      for (char ch : rows[y]) {
        if (ch == ' ') continue;
        if ((ch == 'X' && colour == 0) || (ch == 'O' && colour == 1)) playoutplace(b, padded(x, y), colour, false);
        ++x;
      }
    }
  b.tomove = static_cast<uint8_t>(tomove);
  b.kopoint = 0;
}

// The point of column x, row y.
inline int at(int x, int y) { return padded(x, y); }

struct Record {
  std::string name;
  int size = 19;
  int handicap = 0;
  double komi = 0;
  std::string result;  // RE
  std::vector<std::pair<int, int>> moves;  // (x, y) packed as y * 32 + x, or -1 for a pass; colour
};

inline std::filesystem::path corpus() { return std::filesystem::path(BROVAN_SHARED_DATA_DIR) / "sgf"; }

// The main line of a record (first child at every node), setup stones
// first as moves of their colour.
inline Record readrecord(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string data = text.str();
  records::sgfgame game;
  Record r;
  r.name = path.lexically_relative(corpus()).string();
  if (records::scansgfgame(data, 1, game) != records::sgfscanresult::found) return r;
  for (int node = 0; node >= 0;) {
    const records::sgfnode& n = game.nodes[node];
    for (uint32_t i = 0; i < n.propertycount; ++i) {
      const records::sgfproperty& p = game.properties[n.firstproperty + i];
      if (p.id == "SZ") r.size = std::atoi(std::string(game.value(p, 0)).c_str());
      if (p.id == "HA") r.handicap = std::atoi(std::string(game.value(p, 0)).c_str());
      if (p.id == "KM") r.komi = std::atof(std::string(game.value(p, 0)).c_str());
      if (p.id == "RE") r.result = std::string(game.value(p, 0));
      const int colour = p.id == "B" || p.id == "AB" ? 0 : p.id == "W" || p.id == "AW" ? 1 : -1;
      if (colour < 0) continue;
      for (uint32_t v = 0; v < p.valuecount; ++v) {
        const std::string_view s = game.value(p, v);
        int point = -1;
        if (s.size() >= 2) {
          const int x = s[0] - 'a', y = s[1] - 'a';
          if (x >= 0 && y >= 0 && x < r.size && y < r.size) point = y * 32 + x;
        }
        r.moves.push_back({point, colour});
      }
    }
    int child = -1;
    for (int k = node + 1; k < static_cast<int>(game.nodes.size()); ++k)
      if (game.nodes[k].parent == node) {
        child = k;
        break;
      }
    node = child;
  }
  return r;
}

inline std::vector<std::filesystem::path> corpusfiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus()))
    if (entry.is_regular_file() && entry.path().extension() == ".sgf") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Plays a record's moves on a records board and a playout board side by
// side, up to limit moves or the first move the records board refuses
// (Japanese rules). Answers the moves played.
inline int replay(const Record& r, int limit, playoutboard& b, records::goboard& model, uint64_t seed = 7) {
  geometry(r.size);
  initplayoutboard(b, 0, r.size, seed);
  model.setsize(r.size);
  model.clearboard();
  records::packedmove ko = records::packedmove::none(0);
  int played = 0;
  for (const auto& [point, colour] : r.moves) {
    if (played >= limit || historyfull(b)) break;
    const records::packedmove m = point < 0 ? records::packedmove::pass(colour)
                                            : records::packedmove::point(point % 32, point / 32, colour);
    if (!model.islegal(m, records::RULESJAPANESE, ko)) break;
    records::stonelist taken;
    if (!model.boardplay(m, records::RULESJAPANESE, ko, taken)) break;
    playoutplay(b, point < 0 ? 0 : padded(point % 32, point / 32), colour);
    ++played;
  }
  return played;
}

}  // namespace mctest
