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
#include <string>
#include <vector>

#include "engine/montecarlo/montecarlo.h"
#include "records/goboard.h"
#include "engine/evaluate/recordmoves.h"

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
  const evaltest::Record read = evaltest::readrecordfile(path);
  Record r{path.lexically_relative(corpus()).string(), read.size, read.handicap, read.komi, read.result, {}};
  r.moves.reserve(read.moves.size());
  for (const auto& [point, colour] : read.moves)
    r.moves.push_back({point == board::PASS ? -1 : point / read.size * 32 + point % read.size, colour});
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
