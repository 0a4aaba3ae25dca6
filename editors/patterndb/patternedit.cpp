// Editing operations on the pattern table.
#include <algorithm>

#include "editors/patterndb/patterndb.h"

namespace patterndb {

using namespace knowledge;

namespace {

// True when p is a pattern of the file, meaning first <= p < end. With endtoo, p may also equal
// end, the slot just past the file's last pattern, so an insert can append to the file. A file
// index outside 0..PATTERNFILES-1 gives false.
bool inside(const database& db, int p, int file, bool endtoo) {
  if (file < 0 || file >= PATTERNFILES) return false;
  const pfile& f = db.data.files[file];
  return p >= f.first && (p < f.end || (endtoo && p == f.end));
}

// Files are consecutive ranges of the one pattern vector. So after an insert or delete in one
// file, its end moves by `by`, and both bounds of every later file move too. Example: file 2 spans
// [10,15) and file 3 spans [15,20); grow(db, 2, 1) gives [10,16) and [16,21).
void grow(database& db, int file, int by) {
  db.data.files[file].end = static_cast<uint16_t>(db.data.files[file].end + by);
  for (int f = file + 1; f < PATTERNFILES; ++f) {
    db.data.files[f].first = static_cast<uint16_t>(db.data.files[f].first + by);
    db.data.files[f].end = static_cast<uint16_t>(db.data.files[f].end + by);
  }
}

// The pattern is already inserted, so the comment table is first padded to the pattern count to
// make index p valid. After the insert, the table is set to the larger of maxpatterns and the
// pattern count, so comment i stays with pattern i.
void placecomment(database& db, int p, const std::string& comment) {
  db.comments.resize(std::max<size_t>(db.comments.size(), db.data.patterns.size()));
  db.comments.insert(db.comments.begin() + p, comment);
  db.comments.resize(std::max<size_t>(static_cast<size_t>(db.maxpatterns), db.data.patterns.size()));
}

}  // namespace

bool insertpattern(database& db, int p, int file, std::string& error) {
  // p may equal the file's end, which appends the new pattern to the file.
  if (!inside(db, p, file, true)) {
    error = "Selected pattern not in specified file";
    return false;
  }
  // One slot is always kept spare. With maxpatterns 300, the insert fails once 299 patterns exist.
  if (db.npatterns() >= db.maxpatterns - 1) {
    error = "No room for more patterns";
    return false;
  }
  newpattern q{};
  // An attribute cell of 0xFF ends the attribute list (the header writer stops there), so the new
  // pattern has no attributes and no moves.
  std::fill(std::begin(q.attrcell), std::end(q.attrcell), 0xFF);
  std::fill(std::begin(q.attrcode), std::end(q.attrcode), 1);
  q.firstmove = NOENTRY;
  // Packs (anchor column + 1) << 4 | (anchor row + 1), as the reader builds it, so the anchor is
  // cell (0, 0).
  q.size = 0x11;
  db.data.patterns.insert(db.data.patterns.begin() + p, q);
  placecomment(db, p, "New pattern");
  grow(db, file, 1);
  db.modified = true;
  return true;
}

bool deletepattern(database& db, int p, int file, std::string& error) {
  // Only an existing pattern of the file can be deleted; its entries in the move table stay where
  // they are.
  if (!inside(db, p, file, false)) {
    error = "Selected pattern not in specified file";
    return false;
  }
  db.data.patterns.erase(db.data.patterns.begin() + p);
  if (static_cast<size_t>(p) < db.comments.size()) db.comments.erase(db.comments.begin() + p);
  grow(db, file, -1);
  db.modified = true;
  return true;
}

// The copy is inserted at p, so the original moves to p + 1. The copy gets its own copy of the
// move tree at the end of the move table, so the two patterns share no move entries.
bool copypattern(database& db, int p, int file, std::string& error) {
  if (!inside(db, p, file, false)) {
    error = "Selected pattern not in specified file";
    return false;
  }
  if (db.npatterns() >= db.maxpatterns - 1) {
    error = "No room for more patterns";
    return false;
  }
  newpattern q = db.data.patterns[p];
  // A negative length, meaning an unclosed tree, counts as 0. With length 0 the copy keeps the
  // original's firstmove.
  const int length = q.firstmove == NOENTRY ? 0 : std::max(0, movetreelength(db.data.moves, q.firstmove));
  if (db.nmoves() + length > db.maxmoves) {
    error = "No more room for moves";
    return false;
  }
  if (length > 0) {
    const int start = db.nmoves();
    for (int i = 0; i < length; ++i) db.data.moves.push_back(db.data.moves[q.firstmove + i]);
    q.firstmove = static_cast<uint16_t>(start);
  }
  // Read before the insert shifts the comments.
  const std::string comment = static_cast<size_t>(p) < db.comments.size() ? db.comments[p] : std::string();
  db.data.patterns.insert(db.data.patterns.begin() + p, q);
  placecomment(db, p, comment);
  grow(db, file, 1);
  db.modified = true;
  return true;
}

bool movepattern(database& db, int from, int file, int to, std::string& error) {
  // Both indices must lie in the same file, so no file bounds change. Example: from 2, to 5 puts
  // the pattern at 5 and shifts the patterns that were at 3..5 down one.
  if (!inside(db, from, file, false) || !inside(db, to, file, false)) {
    error = "Selected pattern not in specified file";
    return false;
  }
  if (from == to) return true;
  const newpattern q = db.data.patterns[from];
  // Pads the comments so that index `from` exists even when the table is shorter than the pattern
  // table.
  db.comments.resize(std::max<size_t>(db.comments.size(), db.data.patterns.size()));
  const std::string comment = db.comments[from];
  db.data.patterns.erase(db.data.patterns.begin() + from);
  db.comments.erase(db.comments.begin() + from);
  db.data.patterns.insert(db.data.patterns.begin() + to, q);
  db.comments.insert(db.comments.begin() + to, comment);
  db.modified = true;
  return true;
}

// Replaces pattern p with `record` and `moves`. The firstmove of `record` is ignored. When the old
// tree is the last block of the move table, its space is reused; otherwise the old moves stay and
// the new ones are appended. Example: 100 moves with the old tree at 90 and length 10 gives top
// 90. Twelve new moves then make the table 102 long, with firstmove 90.
bool storepattern(database& db, const newpattern& record, int p, const std::vector<pmove>& moves,
                  std::string& error) {
  if (p < 0 || p >= db.npatterns()) {
    error = "No such pattern";
    return false;
  }
  newpattern q = record;
  const newpattern& old = db.data.patterns[p];
  int top = db.nmoves();
  if (old.firstmove != NOENTRY) {
    const int length = movetreelength(db.data.moves, old.firstmove);
    if (length > 0 && old.firstmove + length == top) top = old.firstmove;
  }
  if (top + static_cast<int>(moves.size()) > db.maxmoves) {
    error = "No more room for moves";
    return false;
  }
  // Drops the old tree's entries only when they ended the table; otherwise the size stays the
  // same.
  db.data.moves.resize(static_cast<size_t>(top));
  q.firstmove = moves.empty() ? NOENTRY : static_cast<uint16_t>(top);
  db.data.moves.insert(db.data.moves.end(), moves.begin(), moves.end());
  db.data.patterns[p] = q;
  db.modified = true;
  return true;
}

}  // namespace patterndb
