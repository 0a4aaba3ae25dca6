// Fuzz target of the learning databases. The input describes the files of
// one database (its number from the first byte), with the 1 MB tables
// given sparsely so that short inputs reach the records:
//   piece 1  the pattern file: 20 header bytes (the hash size is always
//            the right one; the counts are kept small), then entries of
//            the bucket table (3 bytes of index, 4 of value, up to 64),
//            then the position and move records;
//   piece 2  the game file: duplicate-table entries as above, then the
//            stored games;
//   piece 3  the learning log.
// Whatever loads must answer the queries, save, load again and save to the
// same bytes; the log keeps its old text and gains the new line.

#include <algorithm>
#include <array>
#include <string>

#include "engine/board/board.h"
#include "engine/board/enginetext.h"
#include "engine/entry/enginesetup.h"
#include "engine/knowledge/learn.h"
#include "fuzzinput.h"

namespace {

using fuzzinput::check;
namespace fs = std::filesystem;

const char* const gamefiles[knowledge::LEARNDATABASES] = {"gamedb.dat", "gamedb9.dat", "gamedblocal.dat"};
const char* const patternfiles[knowledge::LEARNDATABASES] = {"learn.dat", "learn9.dat", "learnlocal.dat"};

uint32_t word(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(at + i < bytes.size() ? static_cast<uint8_t>(bytes[at + i]) : 0) << (8 * i);
  return v;
}

void putword(std::string& bytes, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

// A table of LEARNHASHSIZE words, zero but for the entries at the start of
// `in`; the entries are taken off `in`.
std::string sparsetable(std::string_view& in) {
  std::string table(static_cast<size_t>(knowledge::GAMEFILEHEAD), '\0');
  const size_t count = in.empty() ? 0 : std::min<size_t>(static_cast<uint8_t>(in[0]) % 65, (in.size() - 1) / 7);
  in.remove_prefix(in.empty() ? 0 : 1);
  for (size_t i = 0; i < count; ++i) {
    const uint32_t index = (word(in, 0) & 0xFFFFFF) % knowledge::LEARNHASHSIZE;
    putword(table, 4 * index, word(in, 3));
    in.remove_prefix(7);
  }
  return table;
}

std::string patternfile(std::string_view in) {
  std::string out(static_cast<size_t>(knowledge::PATTERNHEAD), '\0');
  const uint32_t games = word(in, 8) % 8, positions = 1 + word(in, 12) % 64, moves = 1 + word(in, 16) % 256;
  putword(out, 0, word(in, 0));
  putword(out, 4, knowledge::LEARNHASHSIZE);
  putword(out, 8, games);
  putword(out, 12, positions);
  putword(out, 16, moves);
  in.remove_prefix(std::min<size_t>(in.size(), knowledge::PATTERNHEAD));
  out += sparsetable(in);
  std::string records(in.substr(0, positions * knowledge::POSITIONBYTES + moves * knowledge::MOVEBYTES));
  // A last byte of 0xFF asks for the records as they are (maybe short).
  const bool exact = !in.empty() && static_cast<uint8_t>(in.back()) == 0xFF;
  if (!exact) records.resize(positions * knowledge::POSITIONBYTES + moves * knowledge::MOVEBYTES, '\0');
  return out + records;
}

std::string gamefile(std::string_view in) {
  std::string out = sparsetable(in);
  return out + std::string(in.substr(0, 8 * knowledge::STOREDGAMEBYTES));
}

// The queries of the engine on both board sizes.
void askqueries() {
  for (const int size : {19, 9}) {
    board::initgame(size, 0, 1, 1000);
    std::array<knowledge::seenmove, knowledge::MAXSEEN> seen{};
    int strength = 0, results[3] = {}, gamenumber = 0;
    for (int colour = 0; colour < 2; ++colour) {
      const int n = knowledge::movesseen(colour, seen.data(), &strength, results, &gamenumber);
      check(n >= 0 && n <= knowledge::MAXSEEN, "movesseen answered a bad count");
      knowledge::learnrecord record;
      knowledge::gameofposition(colour, record);
      char labels[363] = {};
      knowledge::marklearnedmoves(colour, labels);
    }
  }
}

std::string filesof(const fs::path& folder, int d) {
  return fuzzinput::readbytes(folder / gamefiles[d]) + "|" + fuzzinput::readbytes(folder / patternfiles[d]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int d = data[0] % knowledge::LEARNDATABASES;
  const auto pieces = fuzzinput::pieces(fuzzinput::astext(data + 1, size - 1), 3);
  const fs::path& folder = fuzzinput::scratch("learning");
  fuzzinput::writebytes(folder / patternfiles[d], patternfile(pieces[0]));
  if (pieces.size() > 1) fuzzinput::writebytes(folder / gamefiles[d], gamefile(pieces[1]));
  const std::string log = pieces.size() > 2 ? std::string(pieces[2]) : std::string();
  if (pieces.size() > 2) fuzzinput::writebytes(folder / "learnlog.txt", log);

  const std::string folderslash = folder.string() + "/";
  const bool loaded = knowledge::loadlearn(folderslash);
  board::takeenginetext();
  if (!loaded) return 0;
  const int games = knowledge::learngamecount(d);
  for (int n = 0; n < games; ++n) {
    knowledge::learnrecord record;
    if (knowledge::readstoredgamefrom(d, n, record)) {
      check(record.entrycount >= 0 && record.entrycount <= knowledge::STOREDMOVES, "stored game with a bad count");
    }
  }
  knowledge::learnstatsrecord();
  askqueries();
  knowledge::learnlog("fuzz line\n");
  check(knowledge::savelearn(), "a loaded database cannot be saved", board::takeenginetext());
  const std::string first = filesof(folder, d);
  if (pieces.size() > 2) check(fuzzinput::readbytes(folder / "learnlog.txt") == log + "fuzz line\n", "log lost text");
  check(knowledge::loadlearn(folderslash), "a saved database is refused", board::takeenginetext());
  check(knowledge::learngamecount(d) == games, "saved games differ in number");
  check(knowledge::savelearn(), "a reloaded database cannot be saved", board::takeenginetext());
  check(filesof(folder, d) == first, "save, load and save again changed the files");
  knowledge::freelearn();
  board::takeenginetext();
  return 0;
}
