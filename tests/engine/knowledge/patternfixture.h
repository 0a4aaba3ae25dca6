// Shared set-up of the pattern tests: pattern files given as text,
// compiled and installed in the engine, and the records read back.
#pragma once

#include "engine/evaluate/recordmoves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "editors/patterndb/patterndb.h"
#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/gamemove.h"
#include "engine/board/levels.h"
#include "engine/evaluate/takeback.h"
#include "engine/knowledge/patternmatch.h"
#include "records/sgfparse.h"

namespace patterntest {

using namespace board;

inline constexpr int BLACK = 0, WHITE = 1;

// Compiles the eleven file texts (files not given are empty) and installs
// them; fails the test on a reader error.
inline knowledge::patterndata compiletexts(const std::vector<std::pair<int, std::string>>& files) {
  std::vector<std::string> texts(knowledge::PATTERNFILES);
  for (const auto& [f, t] : files) texts[f] = t;
  patterndb::database db;
  std::vector<std::string> errors;
  EXPECT_TRUE(patterndb::readpatterntexts(texts, db, errors)) << (errors.empty() ? "" : errors.front());
  std::string bytes, error;
  EXPECT_TRUE(patterndb::compilepatterns(db, bytes, error)) << error;
  knowledge::patterndata data;
  EXPECT_TRUE(knowledge::decodepatterns(bytes, data, error)) << error;
  return data;
}

inline void install(const std::vector<std::pair<int, std::string>>& files) {
  knowledge::setpatterns(compiletexts(files));
}

// The shipped database, compiled from data/*.pat.
inline knowledge::patterndata shippeddata() {
  patterndb::database db;
  std::vector<std::string> errors;
  EXPECT_TRUE(patterndb::readpatternfiles(BROVAN_DATA_DIR, db, errors)) << (errors.empty() ? "" : errors.front());
  std::string bytes, error;
  EXPECT_TRUE(patterndb::compilepatterns(db, bytes, error)) << error;
  knowledge::patterndata data;
  EXPECT_TRUE(knowledge::decodepatterns(bytes, data, error)) << error;
  return data;
}

struct Match {
  int anchor, orientation, pattern, reversed, cursor;
  bool operator<(const Match& o) const {
    return std::tie(anchor, orientation, pattern, reversed, cursor) <
           std::tie(o.anchor, o.orientation, o.pattern, o.reversed, o.cursor);
  }
  bool operator==(const Match& o) const {
    return std::tie(anchor, orientation, pattern, reversed, cursor) ==
           std::tie(o.anchor, o.orientation, o.pattern, o.reversed, o.cursor);
  }
};

// Every live record, in list order per anchor.
inline std::vector<Match> liverecords() {
  std::vector<Match> out;
  for (int p = 0; p < boardpoints; ++p)
    for (uint16_t n = knowledge::matchlists[p]; n != ENDLIST; n = listnext[n]) {
      const int r = listvalue[n];
      out.push_back({knowledge::matchanchor[r], knowledge::matchorient[r], knowledge::matchpattern[r],
                     knowledge::matchreversed[r], knowledge::matchcursor[r]});
    }
  return out;
}

// The records with their numbers, list order and the free list.
inline std::vector<int> recordstate() {
  std::vector<int> out;
  for (int p = 0; p < boardpoints; ++p)
    for (uint16_t n = knowledge::matchlists[p]; n != ENDLIST; n = listnext[n]) {
      const int r = listvalue[n];
      out.insert(out.end(), {p, r, knowledge::matchorient[r], knowledge::matchreversed[r], knowledge::matchpattern[r],
                             knowledge::matchcursor[r], knowledge::matchmade[r]});
    }
  out.push_back(-1);
  for (uint16_t n = knowledge::matchfree; n != ENDLIST; n = listnext[n]) out.push_back(listvalue[n]);
  return out;
}

inline int recordcount() { return static_cast<int>(liverecords().size()); }

using evaltest::Record;
using evaltest::sgfpoint;

// The main line of a record of the shared test games.
inline Record readrecord(const std::filesystem::path& path) { return evaltest::readrecordfile(path); }

}  // namespace patterntest
