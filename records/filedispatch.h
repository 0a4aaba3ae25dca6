// Opening and saving game records by the file name's extension.
//
// ".go" files (and ".prb" problem sets whose first line is "EVENT") are
// Ishi records, every other file is read as SGF; ".sgf" saves as SGF,
// ".go" as Ishi, ".prb" is refused (problem sets are rewritten game by
// game), any other extension goes to the tree's own savefile. Every save
// goes through platform::writefilesafely, so a failed save leaves the old
// file as it was. Failures are shown through the tree's showmessage with
// the program's texts and answer false.
//
// User-interface thread (the tree's thread).
#pragma once

#include <string>
#include <string_view>

#include "records/gametree.h"

namespace records {

// Problem flag of openrecord: 0 a game record, 1 a problem set in Ishi
// form, 2 a problem set in SGF.
inline constexpr int PROBLEMNONE = 0;
inline constexpr int PROBLEMISHI = 1;
inline constexpr int PROBLEMSGF = 2;

// Reads game `index` (from 1) of the file into `tree`, a fresh record.
bool openrecord(gametree& tree, const std::string& path, int index, int problem);

// The same from a text already in memory; `path` gives the extension and
// the name in messages.
bool readrecordtext(gametree& tree, std::string_view text, std::string_view path, int index, int problem);

// Saves the record by the extension of path.
bool saverecord(movetree& tree, const std::string& path);

// The text saverecord would write for a record ("" and false for an
// extension that has no writer here).
bool recordtext(const gametree& tree, std::string_view path, std::string& out);

// The problem flag for a ".prb" text: PROBLEMISHI when its first line is
// "EVENT" (any case), else PROBLEMSGF.
int problemflagof(std::string_view text);

}  // namespace records
