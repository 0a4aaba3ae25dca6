// The main line of an SGF record as a list of moves, for the tools that
// replay records through the engine and for the replay tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/board/board.h"
#include "records/sgfparse.h"

namespace tools {

struct mainline {
  int size = 19;
  int handicap = 0;     // HA
  double komi = 0;      // KM
  std::string result;   // RE
  std::vector<std::pair<int, int>> moves;  // point (or board::PASS), colour; setup stones first
};

inline int sgfpoint(std::string_view v, int size) {
  if (v.size() < 2) return board::PASS;
  const int x = v[0] - 'a', y = v[1] - 'a';
  if (x < 0 || y < 0 || x >= size || y >= size) return board::PASS;
  return y * size + x;
}

// Reads the main line of a record file (the first child at every node);
// false, leaving r as it was, when the file holds no game.
inline bool readmainline(const std::filesystem::path& path, mainline& r) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string data = text.str();
  records::sgfgame game;
  if (records::scansgfgame(data, 1, game) != records::sgfscanresult::found) return false;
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
      for (uint32_t v = 0; v < p.valuecount; ++v) r.moves.push_back({sgfpoint(game.value(p, v), r.size), colour});
    }
    int child = -1;
    for (int k = node + 1; k < static_cast<int>(game.nodes.size()); ++k)
      if (game.nodes[k].parent == node) {
        child = k;
        break;
      }
    node = child;
  }
  return true;
}

}  // namespace tools
