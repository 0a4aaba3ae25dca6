// Small helpers of the learning database tests: records made from move
// lists, file bytes, and a loaded scratch database.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/knowledge/knowledge.h"
#include "platform/safefile.h"

namespace learntesting {

// A record of moves (x, y) alternating from black, on a board of size.
inline knowledge::learnrecord game(int size, const std::vector<std::array<int, 2>>& moves, const char* file,
                                   int black = 15, int white = 15, int winner = 0) {
  knowledge::learnrecord r;
  r.gamesize = static_cast<int8_t>(size);
  r.blackrank = static_cast<int8_t>(black);
  r.whiterank = static_cast<int8_t>(white);
  r.winner = static_cast<uint8_t>(winner);
  knowledge::setlearntext(r.gamefile, file);
  knowledge::setlearntext(r.blackname, "Black player");
  knowledge::setlearntext(r.whitename, "White player");
  knowledge::setlearntext(r.eventname, "Test cup");
  for (const auto& m : moves) {
    r.entrypoints[r.entrycount] = static_cast<uint16_t>(m[1] * size + m[0]);
    r.entrycolours[r.entrycount] = static_cast<uint16_t>(r.entrycount % 2);
    ++r.entrycount;
  }
  return r;
}

inline std::string bytesof(const std::filesystem::path& path) {
  std::string bytes;
  platform::readwholefile(path, bytes);
  return bytes;
}

inline uint32_t wordat(const std::string& bytes, std::size_t offset) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline std::string withslash(const std::filesystem::path& folder) { return folder.string() + "/"; }

// The moves seen for the colour as (point, count) pairs.
inline std::vector<std::pair<int, int>> seen(int colour) {
  knowledge::seenmove entries[knowledge::MAXSEEN];
  const int n = knowledge::movesseen(colour, entries, nullptr, nullptr, nullptr);
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < n; ++i) out.emplace_back(entries[i].point, entries[i].count);
  return out;
}

// Plays the first `count` moves of a record on a fresh engine board.
inline void replay(const knowledge::learnrecord& r, int count) {
  board::initgame(r.gamesize, 0, 1, 1000);
  for (int i = 0; i < count && i < r.entrycount; ++i)
    ASSERT_EQ(board::placestone(r.entrypoints[i], r.entrycolours[i], 0), board::PLACED) << i;
}

}  // namespace learntesting
