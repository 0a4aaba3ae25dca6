// Compiling the database: the hash chains, the file's layout and size, the
// round trip through the decompiler, and the shipped "patterns.dat".
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "editors/patterndb/patterndb.h"
#include "platform/safefile.h"
#include "scratchfolder.h"

namespace {

using namespace patterndb;
using knowledge::PATTERNFILES;

// Returns one empty text per pattern file with only the given file filled, the shape the readers
// take.
std::vector<std::string> texts(int file, const std::string& text) {
  std::vector<std::string> t(PATTERNFILES);
  t[file] = text;
  return t;
}

// Reads the texts into db and compiles them into bytes.
void compile(const std::vector<std::string>& t, database& db, std::string& bytes) {
  // ASSERT_ macros inside a void helper return only from the helper, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well; the first reader error, if any, is shown.
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(t, db, errors)) << (errors.empty() ? "" : errors.front());
  std::string error;
  ASSERT_TRUE(compilepatterns(db, bytes, error)) << error;
}

// Counts the entries of chain k by following next links from table[k] until NOENTRY; a key with no
// entries gives 0.
int chainlength(const knowledge::patterndata& d, const uint16_t* table, int k) {
  int n = 0;
  for (uint16_t e = table[k]; e != knowledge::NOENTRY; e = d.hash[e].next) ++n;
  return n;
}

TEST(Chains, AnythingKeyCellsGoIntoAllChainsAndStoneCellsIntoChainZero) {
  std::vector<std::string> t(PATTERNFILES);
  t[3] = "xxx all free\nxxx\nxxX\nAN\n11B5.\n";
  t[7] = "xBB stones in every key cell\nBBB\nBBB\nEE\n11W5.\n";
  t[9] = "xxx obvious\nxxx\nxxX\nAN\n11B5.\n";
  t[10] = "xxx one point\nxxx\nxxX\nAN\n11B5.\n";
  database db;
  std::string bytes;
  ASSERT_NO_FATAL_FAILURE(compile(t, db, bytes));
  // Pattern 0 has only free key cells, so it enters each of the 256 chains of hstarta; pattern 1
  // has stones in every key cell, which gives one key and one entry: 256 + 1 = 257.
  EXPECT_EQ(db.data.hash.size(), 257u);
  for (int k = 0; k < 256; ++k) {
    EXPECT_EQ(chainlength(db.data, db.data.hstarta, k), 1);
    // Pattern 1's key cells all hold stones, so it lands in chain 0 of hstarte and nowhere else,
    // and no pattern reaches hstartc.
    EXPECT_EQ(chainlength(db.data, db.data.hstarte, k), k == 0 ? 1 : 0);
    EXPECT_EQ(chainlength(db.data, db.data.hstartc, k), 0);
  }
  // Only patterns 0 and 1 (files 3 and 7) are in any chain.
  for (const knowledge::phash& h : db.data.hash) EXPECT_LT(h.pattern, 2);
}

TEST(Chains, MustBeEmptyAndStoneCellsFixTheirKeyBits) {
  database db;
  std::string bytes;
  // Key bit 7 is cell (0,1): "e" there fixes it at 1, "B" at (1,0) (bit 1) at 0.
  ASSERT_NO_FATAL_FAILURE(compile(texts(3, "xBx\nexX\nAN\n11W5.\n"), db, bytes));
  // Two of the eight key bits are fixed and the other six are free, so the pattern enters 2^6 = 64
  // chains.
  EXPECT_EQ(db.data.hash.size(), 64u);
  // For example, k = 0x80 holds the entry while 0x82 and 0x7F do not.
  for (int k = 0; k < 256; ++k)
    EXPECT_EQ(chainlength(db.data, db.data.hstarta, k), (k & 0x80) && !(k & 0x02) ? 1 : 0) << k;
}

TEST(Compiled, SizeFollowsTheCountsAndTheRoundTripIsByteIdentical) {
  std::vector<std::string> t(PATTERNFILES);
  t[1] = "xBW hane cut\nBWX\nAC21G1,31G2,\n13B5;22W3.23B2.\n";
  t[3] = "eBx\neWX\nAN\n11B0:13B5.\n";
  t[7] = "Exx\nBWx\nEE12T,\n21W7.\n";
  t[9] = "xxxx\nxxxx\nxxxx\nxxxB\nAN\n33W4.\n";
  t[10] = "xxxx\nxxxx\nxxxx\nxxxE\nAN\n44B1.\n";
  database db;
  std::string bytes, error;
  ASSERT_NO_FATAL_FAILURE(compile(t, db, bytes));
  // The size depends only on the pattern, move and hash entry counts; the next check spells it out
  // as 1542 bytes, 44 per pattern, 2 per move, 4 per hash entry, then 132 more.
  EXPECT_EQ(static_cast<long long>(bytes.size()),
            knowledge::patternfilesize(db.npatterns(), db.nmoves(), static_cast<long long>(db.data.hash.size())));
  EXPECT_EQ(static_cast<long long>(bytes.size()),
            1542 + 44LL * db.npatterns() + 2LL * db.nmoves() + 4LL * db.data.hash.size() + 132);
  database back;
  ASSERT_TRUE(decompilepatterns(bytes, back, error)) << error;
  std::vector<std::string> written(PATTERNFILES);
  for (int f = 0; f < PATTERNFILES; ++f) written[f] = patternfiletext(back, f);
  database again;
  std::string twice;
  ASSERT_NO_FATAL_FAILURE(compile(written, again, twice));
  EXPECT_EQ(twice, bytes);
  // Two compiles in a row give the same bytes.
  std::string third;
  ASSERT_TRUE(compilepatterns(db, third, error));
  EXPECT_EQ(third, bytes);
}

TEST(Compiled, ThePatternFileRecordsCountPatternsSeparatorsAndMoves) {
  database db;
  std::vector<std::string> errors;
  ASSERT_TRUE(readpatterntexts(texts(5, "xBx\nAK21G1,\n11W5;12B3.22B2.\nxWx\nAK21G1,\n11B5.\n"), db, errors)) << (errors.empty() ? "" : errors.front());
  // The record for file 5 after reading two patterns, the second's moves following the first's.
  const knowledge::pfile& f = db.data.files[5];
  EXPECT_EQ(f.count, 2);
  // Separators count the move punctuation: ';' and two '.' in the first tree and one '.' in the
  // second make 4.
  EXPECT_EQ(f.separators, 4);
  // The estimate traced: 2 patterns times 117 plus 4 separators times 5 gives 254.
  EXPECT_EQ(f.estimate, 2 * 117 + 4 * 5);
  EXPECT_EQ(f.first, 0);
  // first and end bound the file's patterns as a half-open range, here indices 0 and 1.
  EXPECT_EQ(f.end, 2);
  EXPECT_EQ(f.moves, 4);
}

#ifndef BROVAN_BINARY_DIR
// Without the build directory defined, the tool is looked for under the working directory.
#define BROVAN_BINARY_DIR "."
#endif

TEST(Tool, AnErrorWritesNothingAndTheOldFileStays) {
  scratchfolder folder("patcompile");
  std::vector<std::string> t(PATTERNFILES);
  t[3] = "xBx\nAN\n11B5.\n";
  for (int f = 0; f < PATTERNFILES; ++f)
    ASSERT_TRUE(platform::writefilesafely(folder.path() / knowledge::patternfilenames[f], t[f]));
  const std::string tool = std::string(BROVAN_BINARY_DIR) + "/tools/patterncompile/patterncompile";
  const std::string dat = (folder.path() / "patterns.dat").string();
  // The tool compiles the texts in the folder into patterns.dat there; its output is discarded
  // through a POSIX shell redirection.
  ASSERT_EQ(std::system((tool + " " + folder.path().string() + " > /dev/null 2>&1").c_str()), 0);
  std::string good;
  ASSERT_TRUE(platform::readwholefile(dat, good));
  // A cut header with only G1, which the reader refuses, makes the second run fail.
  ASSERT_TRUE(platform::writefilesafely(folder.path() / "cut.pat", "xBx\nAC21G1,\n11B5.\n"));
  const int status = std::system((tool + " " + folder.path().string() + " > /dev/null 2>&1").c_str());
  // WEXITSTATUS takes the exit code out of the status that std::system returns on POSIX.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::string after;
  ASSERT_TRUE(platform::readwholefile(dat, after));
  // The failed run leaves the patterns.dat of the first run byte for byte.
  EXPECT_EQ(after, good);
}

TEST(Shipped, PatternsDatIsAFreshCompileOfTheTextFiles) {
  database db;
  std::vector<std::string> errors;
  // BROVAN_DATA_DIR is the data folder set at build time; its text files are read and compiled
  // here just as the tool would.
  ASSERT_TRUE(readpatternfiles(BROVAN_DATA_DIR, db, errors)) << (errors.empty() ? "" : errors.front());
  std::string bytes, error;
  ASSERT_TRUE(compilepatterns(db, bytes, error)) << error;
  std::string shipped;
  ASSERT_TRUE(platform::readwholefile(std::string(BROVAN_DATA_DIR) + "/patterns.dat", shipped));
  EXPECT_TRUE(bytes == shipped) << "data/patterns.dat is not the compile of data/*.pat: run patterncompile data";
}

}  // namespace
