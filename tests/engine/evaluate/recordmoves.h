// The main line of a record as a list of moves, for the replay tests of
// the evaluation and the pattern matcher, and a walk along it with random
// take backs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "records/sgfparse.h"
#include "tools/common/mainline.h"

namespace evaltest {

using Record = tools::mainline;
using tools::sgfpoint;

// The main line of a record file: the first child at every node.
inline Record readrecordfile(const std::filesystem::path& path) {
  Record r;
  tools::readmainline(path, r);
  return r;
}

// The main line of a record of ../shared/data/sgf.
inline Record readrecord(const std::string& name) {
  return readrecordfile(std::filesystem::path(BROVAN_SHARED_DATA_DIR) / "sgf" / name);
}

// The first `most` records of the shared corpus, in file-name order, that
// keep(record) accepts.
template <typename Keep>
std::vector<Record> corpusrecords(size_t most, Keep keep) {
  std::vector<std::string> names;
  const std::filesystem::path folder = std::filesystem::path(BROVAN_SHARED_DATA_DIR) / "sgf";
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".sgf") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::vector<Record> out;
  for (const std::string& name : names) {
    if (out.size() >= most) break;
    Record r = readrecord(name);
    if (keep(r)) out.push_back(std::move(r));
  }
  return out;
}

// A record followed with random take backs, the way the replay tests
// stress incremental upkeep: about one step in seven takes back one to
// three moves, every other step plays the record's next move (Japanese
// rules).
class RandomReplay {
 public:
  RandomReplay(const Record& r, unsigned seed) : random(seed), record_(r) {}

  std::mt19937 random;  // also for the caller's own choices along the walk
  size_t next = 0;      // index of the record's next move
  bool played = false;  // the last step played a move (else it took back)

  // One step; aftertakeback() runs after each single take back. False once
  // the record is done, its next move is refused (the record goes where
  // this engine does not), or a fatal test failure happened.
  template <typename F>
  bool step(F aftertakeback) {
    if (next >= record_.moves.size()) return false;
    played = !(board::movecount > 0 && random() % 100 < 15);
    if (played) {
      const auto [point, colour] = record_.moves[next];
      if (board::gamemove(point, colour, board::RULESJAPANESE, nullptr, 0) != board::MOVEPLAYED) return false;
      ++next;
      return true;
    }
    const int back = 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < back && board::movecount > 0; ++k) {
      [&] { ASSERT_EQ(board::takebacklast(board::RULESJAPANESE), 0) << "take back before move " << next; }();
      if (::testing::Test::HasFatalFailure()) return false;
      --next;
      aftertakeback();
      if (::testing::Test::HasFatalFailure()) return false;
    }
    return true;
  }
  bool step() {
    return step([] {});
  }

 private:
  const Record& record_;
};

}  // namespace evaltest
