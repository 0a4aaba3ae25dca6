// Inside the learning databases: the in-memory form that learnfiles.cpp
// loads and saves and learnpositions.cpp learns into and asks. Included
// only by the learn*.cpp files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/knowledge/learn.h"

namespace knowledge::learndata {

struct database {
  std::vector<uint32_t> duplicates;        // LEARNHASHSIZE signatures
  std::vector<uint32_t> buckets;           // LEARNHASHSIZE heads
  std::vector<positionrecord> positions;   // record 0 unused
  std::vector<moverecord> moves;           // record 0 unused
  uint32_t carried = 0;                    // header word 0, kept from load to save
  uint32_t games = 0;                      // stored games, saved and pending
  uint32_t savedgames = 0;                 // games the game file on disk holds
  std::vector<storedgame> pending;         // games appended since the last save
  std::filesystem::path gamefile;
  std::filesystem::path patternfile;
};

extern database databases[LEARNDATABASES];
extern bool loaded;
extern std::string pendinglog;
extern std::filesystem::path logpath;

// A new zeroed record at the end of its array; 0 when the array cannot
// grow (the databases are then unavailable).
uint32_t newposition(database& db);
uint32_t newmove(database& db);

// Gives up the databases after a failed growth: nothing is loaded any more.
void droplearn();

}  // namespace knowledge::learndata
