// The pattern database as its editor and compiler see it: the eleven
// ".pat" text files read into one table, edited, written back and
// compiled into "patterns.dat".
//
// Every reader error is reported as "file:line: reason" and nothing the
// reader made is used while there is any: the compiler writes nothing then.
// Writing checks every pattern first and writes nothing while one is unfit.
// Files are written through platform::writefilesafely.
//
// Not thread-safe: one database belongs to one caller.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/knowledge/patterntables.h"

namespace patterndb {

using knowledge::newpattern;
using knowledge::pmove;

struct database {
  knowledge::patterndata data;      // patterns, moves, hash chains, files
  std::vector<std::string> comments;  // one per place of the pattern table
  int maxpatterns = 0;
  int maxmoves = 0;
  int maxhash = 0;
  bool modified = false;

  int npatterns() const { return static_cast<int>(data.patterns.size()); }
  int nmoves() const { return static_cast<int>(data.moves.size()); }
};

// Reads one file's text as file `file` of the database (appended after the
// patterns already there). Errors go to errors as "name:line: reason".
void readpatterntext(database& db, int file, const std::string& name, const std::string& text,
                     std::vector<std::string>& errors);
// Scans and reads all eleven files of folder; a missing "local.pat" (the
// locally learned patterns) reads as empty. false when another file is
// missing or any error was found (errors says which).
bool readpatternfiles(const std::filesystem::path& folder, database& db, std::vector<std::string>& errors);
// Reads the eleven texts given in file order (for tests and tools).
bool readpatterntexts(const std::vector<std::string>& texts, database& db, std::vector<std::string>& errors);

// The text of one file and of one pattern, as written back.
std::string patternfiletext(const database& db, int file);
std::string patterntext(const database& db, int pattern);
// The header line of a pattern, with its line end.
std::string patternheader(const database& db, int pattern);
std::string patternheader(const newpattern& q);

// Reads a header line (without its line end) into q's class and
// attributes; q's cells decide whether an attribute's point may be empty.
// The cut and G1 checks apply to files 0-8 only. q is unchanged and false
// is returned (errors says why) when the line is unfit.
bool readpatternheader(const std::string& header, int file, newpattern& q, std::vector<std::string>& errors);
// Patterns that cannot be written (no moves, an unclosed tree), named.
std::vector<std::string> unfitpatterns(const database& db);
// Writes the eleven files into folder, each old file kept under its BAK
// name. Nothing is written while a pattern is unfit. Clears modified only
// when every file was written.
bool writepatternfiles(const std::filesystem::path& folder, database& db, std::vector<std::string>& errors);

// ---- compiling ----
// Rebuilds the hash chains of the patterns of files 0-8. false (with a
// message) when more entries are needed than a 16-bit count holds.
bool makehashchains(database& db, std::string& error);
// The bytes of "patterns.dat" for the database (chains rebuilt first).
bool compilepatterns(database& db, std::string& bytes, std::string& error);
// A database from the bytes of "patterns.dat" (no comments).
bool decompilepatterns(const std::string& bytes, database& db, std::string& error);

// ---- editing (each sets modified); false with a message when refused ----
bool insertpattern(database& db, int p, int file, std::string& error);
bool deletepattern(database& db, int p, int file, std::string& error);
bool copypattern(database& db, int p, int file, std::string& error);
bool movepattern(database& db, int from, int file, int to, std::string& error);
bool storepattern(database& db, const newpattern& record, int p, const std::vector<pmove>& moves,
                  std::string& error);

}  // namespace patterndb
