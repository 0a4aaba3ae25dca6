// Reading and writing the ".pat" text files.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "editors/patterndb/patterndb.h"
#include "platform/safefile.h"

namespace patterndb {

using namespace knowledge;

namespace {

// Checked in read: a 79-character line with a line end after it is 80 and is reported.
constexpr int LINELIMIT = 79;   // characters of a line, its line end included
// Indexed by kind: N..A are kinds 0..8, '.' fills kinds 9..19, which have no letter, and a..z are
// kinds 20..45, 46 entries in all.
constexpr const char* KINDLETTERS = "NCSKIERPA...........abcdefghijklmnopqrstuvwxyz";

// One line of a text, with its trailing '\r' removed.
struct textline {
  std::string text;   // without its line end
  bool ended;         // a line end followed it
};

// Splits at '\n' and drops one '\r' before it. A final line end makes no extra empty line, and
// empty text gives no lines. Example: "a\r\n\nb" gives "a" (ended), "" (ended), "b" (not ended).
std::vector<textline> splitlines(const std::string& text) {
  std::vector<textline> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    const bool ended = end != std::string::npos;
    if (!ended) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back({line, ended});
    start = ended ? end + 1 : end;
  }
  return lines;
}

// Pattern rows may begin with 'E', the empty anchor. So an 'E' line is a header only when it is
// just "E" or its second character is no cell letter: "EN" is a header, "Eex" is a row.
bool isheader(const std::string& line) {
  if (line.empty()) return false;
  if (line[0] == 'A' || line[0] == 'C') return true;
  return line[0] == 'E' && (line.size() < 2 || std::strchr("exwbWB", line[1]) == nullptr);
}

bool ismoveline(const std::string& line) { return !line.empty() && line[0] >= '0' && line[0] <= '9'; }

// The c != 0 test is needed because strchr finds the string's terminator for '\0'. N gives 0, A
// gives 8, 'a' gives 20 and 'z' gives 45.
int kindofletter(char c) {
  const char* at = std::strchr("NCSKIERPA", c);
  if (c != 0 && at != nullptr) return static_cast<int>(at - "NCSKIERPA");
  if (c >= 'a' && c <= 'z') return 20 + (c - 'a');
  return -1;
}

// The three constraint bits of a cell letter: not-white, not-black, not-empty.
bool cellbits(char c, int& bits) {
  // Bits 4, 2 and 1 are not-white, not-black and not-empty. 'B' is 5 (a black stone), 'e' is 6
  // (empty), 'S' is 1 (any stone), and 'x' is 0 (anything).
  switch (c) {
    case 'x': case 'X': case 'O': bits = 0; return true;
    case 'e': case 'E': bits = 6; return true;
    case 'b': bits = 4; return true;
    case 'w': bits = 2; return true;
    case 'B': bits = 5; return true;
    case 'W': bits = 3; return true;
    case 'S': case 's': bits = 1; return true;
    default: return false;
  }
}

// Column c is bit 0x80 >> c of row r in each of the three masks. The result uses cellbits' layout,
// so a cell read as 'B' gives 5 back.
int cellof(const newpattern& q, int c, int r) {
  const uint8_t bit = static_cast<uint8_t>(0x80 >> c);
  return ((q.notwhite[r] & bit) ? 4 : 0) | ((q.notblack[r] & bit) ? 2 : 0) | ((q.notempty[r] & bit) ? 1 : 0);
}

// Reads one file's text into the database, appending its patterns after those already there. Each
// problem goes into errors as "name:line: reason".
class reader {
 public:
  reader(database& db, int file, const std::string& name, std::vector<std::string>& errors)
      : db_(db), file_(file), name_(name), errors_(errors) {}

  // A first pass over all lines sets the file's statistics and reports long lines, which are still
  // read. Example for the estimate: 3 headers and 40 separators give 3*117 + 40*5 = 551. A second
  // pass then reads the patterns one by one.
  void read(const std::string& text) {
    lines_ = splitlines(text);
    pfile& f = db_.data.files[file_];
    // The file's range starts empty at the current pattern count. Files are read in order, so each
    // range begins where the previous one ended.
    f.first = f.end = static_cast<uint16_t>(db_.npatterns());
    f.moves = 0;
    int headers = 0, separators = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
      const std::string& line = lines_[i].text;
      if (static_cast<int>(line.size()) + (lines_[i].ended ? 1 : 0) > LINELIMIT)
        error(static_cast<int>(i) + 1, "line longer than 79 characters");
      if (isheader(line)) ++headers;
      if (ismoveline(line))
        separators += static_cast<int>(std::count_if(line.begin(), line.end(), [](char c) {
          return c == ',' || c == ';' || c == '.' || c == ':';
        }));
    }
    f.count = static_cast<uint16_t>(headers);
    f.separators = static_cast<uint16_t>(separators);
    f.estimate = static_cast<uint16_t>(headers * 117 + separators * 5);
    at_ = 0;
    while (true) {
      while (at_ < lines_.size() && lines_[at_].text.empty()) ++at_;
      if (at_ >= lines_.size()) break;
      if (db_.npatterns() >= db_.maxpatterns) {
        error(line(), "Out of room for patterns!");
        break;
      }
      // False only when the text can go no further; a bad pattern is skipped and reading goes on.
      if (!readpattern()) break;
    }
    f.end = static_cast<uint16_t>(db_.npatterns());
  }

  // Reads one header line into q's class and attributes (its cells stay).
  bool header(const std::string& text, newpattern& q) {
    // Parses a single header line on its own, with no rows or moves.
    if (!isheader(text)) {
      error(1, "Bad type format: " + text);
      return false;
    }
    // The reader is used only for this call, so its lines can be replaced by the one header line
    // that readheader reads at at_ 0.
    lines_ = {textline{text, false}};
    at_ = 0;
    // Works on a copy so that q is left as it was on failure. The attribute list is cleared so the
    // header's list replaces it. The cell masks are kept because readheader checks attributes
    // against notempty.
    newpattern r = q;
    std::memset(r.attrcell, 0xFF, 8);
    std::memset(r.attrcode, 0, 8);
    if (!readheader(r)) return false;
    q = r;
    return true;
  }

 private:
  database& db_;
  int file_;
  std::string name_;
  std::vector<std::string>& errors_;
  std::vector<textline> lines_;
  // Index of the current line. line() gives it 1-based for messages.
  size_t at_ = 0;

  int line() const { return static_cast<int>(at_) + 1; }

  // Every message names the file and line, for example "pro.pat:12: Too many lines in pattern".
  void error(int line, const std::string& reason) {
    errors_.push_back(name_ + ":" + std::to_string(line) + ": " + reason);
  }

  // Reads the pattern starting at line at_; false when the file cannot go on.
  bool readpattern() {
    // q{} zeroes the cell masks; the attribute cells are set to 0xFF to mark the list empty.
    newpattern q{};
    std::memset(q.attrcell, 0xFF, 8);
    q.firstmove = NOENTRY;
    std::string comment;
    int rows = 0, anchorc = -1, anchorr = -1;
    // The pattern's position within its file, used only in messages.
    const int patternindex = db_.npatterns() - db_.data.files[file_].first;
    bool bad = false;
    // Rows continue until a header, a blank line or the end of the text.
    while (at_ < lines_.size() && !isheader(lines_[at_].text)) {
      const std::string& text = lines_[at_].text;
      if (text.empty()) break;
      // A ninth or later row is reported and skipped, and the pattern is dropped after its header
      // and moves are read.
      if (rows == 8) {
        error(line(), "Too many lines in pattern");
        bad = true;
        ++at_;
        continue;
      }
      size_t c = 0;
      // The cells end at the first space; on the first row the rest of the line is the comment.
      for (; c < text.size() && text[c] != ' '; ++c) {
        int bits;
        if (c == 8) {
          error(line(), "Too many chars :" + text + ":");
          bad = true;
          break;
        }
        // A bad letter is reported, but its column still counts, so later cells keep their
        // columns.
        if (!cellbits(text[c], bits)) {
          error(line(), std::string("Bad pattern format: ") + text[c]);
          bad = true;
          continue;
        }
        const uint8_t bit = static_cast<uint8_t>(0x80 >> c);
        if (bits & 4) q.notwhite[rows] |= bit;
        if (bits & 2) q.notblack[rows] |= bit;
        if (bits & 1) q.notempty[rows] |= bit;
        // An X or E marks the anchor; if more than one appears, the last wins.
        if (text[c] == 'X' || text[c] == 'E') {
          anchorc = static_cast<int>(c);
          anchorr = rows;
        }
      }
      // c + 1 skips the space. Example: "xxB pro shape" gives the comment "pro shape".
      if (rows == 0 && c < text.size()) comment = text.substr(std::min(c + 1, text.size()));
      ++rows;
      ++at_;
    }
    // When the pattern ends without a header line, reading goes on from the blank line, which the
    // read loop skips. At the end of the text it stops.
    if (at_ >= lines_.size() || !isheader(lines_[at_].text)) {
      error(line(), "Unexpected end of pattern " + std::to_string(patternindex) + ": no header line");
      // Go on after the blank line, if any.
      return at_ < lines_.size();
    }
    // With no marked anchor, the anchor takes the last column and the last row holding any nonzero
    // cell, each found separately. Cells at (2,0) and (0,3) give anchor (2,3). A pattern of only
    // 'x' cells gives (0,0).
    if (anchorc < 0) {
      anchorc = anchorr = 0;
      for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
          if (cellof(q, c, r) != 0) {
            anchorc = std::max(anchorc, c);
            anchorr = std::max(anchorr, r);
          }
    }
    // Anchor (2,3) gives 0x34. The writer reads this back through width() - 1 and height() - 1.
    q.size = static_cast<uint8_t>(((anchorc + 1) << 4) | (anchorr + 1));
    if (!readheader(q)) bad = true;
    // Steps past the header line to the moves.
    ++at_;
    std::vector<pmove> moves;
    if (!readmoves(q, anchorc, anchorr, patternindex, moves)) bad = true;
    // A bad pattern is dropped, but its moves have been consumed, so reading goes on at the next
    // pattern.
    if (bad) return true;
    if (db_.nmoves() + static_cast<int>(moves.size()) > db_.maxmoves) {
      error(line(), "out of space for moves");
      return true;
    }
    // The pattern's moves are appended as one contiguous block that starts at firstmove.
    q.firstmove = static_cast<uint16_t>(db_.nmoves());
    db_.data.moves.insert(db_.data.moves.end(), moves.begin(), moves.end());
    db_.data.files[file_].moves = static_cast<uint16_t>(db_.data.files[file_].moves + moves.size());
    const size_t index = db_.data.patterns.size();
    db_.data.patterns.push_back(q);
    // Pads the comment table when the pattern table has grown past it.
    if (db_.comments.size() <= index) db_.comments.resize(index + 1);
    db_.comments[index] = comment;
    return true;
  }

  // The header holds a place letter, a kind letter, an optional comma, then up to eight attributes
  // separated by commas, ending at a space or the line's end. An attribute is a column digit, a
  // row digit and a code.
  bool readheader(newpattern& q) {
    const std::string& h = lines_[at_].text;
    const int at = line();
    const char place = h[0];
    q.classbyte = place == 'A' ? CLASSANYWHERE : place == 'E' ? CLASSEDGE : CLASSCORNER;
    const int kind = h.size() > 1 ? kindofletter(h[1]) : -1;
    if (kind < 0) {
      error(at, "Bad type format: " + h);
      return false;
    }
    q.classbyte = static_cast<uint8_t>(q.classbyte | kind);
    size_t pos = 2;
    // Allows "EN,23T" as well as "EN23T".
    if (pos < h.size() && h[pos] == ',') ++pos;
    int count = 0;
    bool g1 = false, g2 = false, ok = true;
    const auto at_char = [&](size_t i) { return i < h.size() ? h[i] : '\0'; };
    while (pos < h.size() && h[pos] != ' ' && pos < 80) {
      if (count == 8) {
        error(at, "Too many attributes");
        return false;
      }
      const char c = at_char(pos), r = at_char(pos + 1);
      if (c < '1' || c > '8' || r < '1' || r > '8') {
        error(at, std::string("Bad attribute: ") + (c ? c : ' '));
        return false;
      }
      pos += 2;
      int code = -1;
      const char k = at_char(pos);
      // T gives 1, N gives 2, S gives 8, G1 gives 3 and G2 gives 4. H1 gives 5, H2 gives 6, and H
      // with any other digit gives 7.
      if (k == 'T') code = 1, ++pos;
      else if (k == 'N') code = 2, ++pos;
      else if (k == 'S') code = 8, ++pos;
      else if (k == 'G' && at_char(pos + 1) == '1') code = 3, pos += 2;
      else if (k == 'G' && at_char(pos + 1) == '2') code = 4, pos += 2;
      else if (k == 'H' && at_char(pos + 1) >= '0' && at_char(pos + 1) <= '9') {
        code = at_char(pos + 1) == '1' ? 5 : at_char(pos + 1) == '2' ? 6 : 7;
        pos += 2;
      } else if (k == '<' || k == '=' || k == '>') {
        const char what = at_char(pos + 1);
        if (what != 'A' && what != 'L') {
          error(at, std::string("Bad attribute: ") + (what ? what : ' ') + " after " + k);
          return false;
        }
        pos += 2;
        int value = -1;
        const char v = at_char(pos);
        if (what == 'A' && v && std::strchr("TAUWD", v)) {
          value = 27 + static_cast<int>(std::strchr("TAUWD", v) - "TAUWD");
          ++pos;
        } else if (v >= '0' && v <= '9') {
          value = 0;
          while (at_char(pos) >= '0' && at_char(pos) <= '9' && value < 1000) value = value * 10 + (h[pos++] - '0');
          if (what == 'A' && value > 26) {
            error(at, "Bad attribute value " + std::to_string(value) + ": numbers after A stop at 26");
            return false;
          }
          if (value > 31) {
            error(at, "Bad attribute value " + std::to_string(value) + ": values stop at 31");
            return false;
          }
        } else {
          error(at, "Bad attribute format: no value");
          return false;
        }
        const int op = what == 'A' ? (k == '>' ? 0x20 : k == '<' ? 0x40 : 0x60) : (k == '>' ? 0x80 : k == '<' ? 0xA0 : 0xC0);
        code = op + value;
      } else {
        error(at, std::string("Bad attribute format: ") + (k ? k : ' '));
        return false;
      }
      // Each attribute must be followed by a comma, a space or the line's end.
      const char after = at_char(pos);
      if (after != ',' && after != '\0' && after != ' ') {
        error(at, std::string("Bad attribute format: ") + after);
        return false;
      }
      if (after == ',') ++pos;
      // g2 before g1 is reported, but parsing goes on so later errors also show.
      if (code == 4 && !g1) {
        error(at, "Must specify g1 before g2");
        ok = false;
      }
      if (code == 3) g1 = true;
      if (code == 4) g2 = true;
      const int col = c - '1', row = r - '1';
      // An attribute must stand on a cell marked not-empty. In files from OBVIOUSFILE on, code 6
      // (H2) may test a point that may be empty.
      const bool mayempty = !(q.notempty[row] & (0x80 >> col));
      if (mayempty && !(file_ >= OBVIOUSFILE && code == 6)) {
        error(at, "Attribute could be empty: x " + std::to_string(col) + ", y " + std::to_string(row));
        ok = false;
      }
      q.attrcell[count] = static_cast<uint8_t>((col << 4) | row);
      q.attrcode[count] = static_cast<uint8_t>(code);
      ++count;
    }
    if (file_ < OBVIOUSFILE) {
      if (kind == KINDC && !(g1 && g2)) {
        error(at, "Must specify g1 and g2 for cut");
        ok = false;
      } else if (kind >= KINDS && kind <= KINDI && !g1) {
        error(at, "Must specify g1");
        ok = false;
      }
    }
    return ok;
  }

  // A move is five characters: column, row, B or W, a hex value and punctuation. count is the
  // number of open branches. It starts at 1; ';' opens a sibling (+1), '.' ends a leaf (-1), ':'
  // does both (net 0), and ',' continues the line. Example: "44B5;45W3.46W2." goes 1, 2, 1, 0,
  // which closes the tree.
  bool readmoves(const newpattern& /*q*/, int anchorc, int anchorr, int patternindex, std::vector<pmove>& moves) {
    int count = 1;
    bool ok = true;
    // Stops at the first line not starting with a digit, or after the line on which the tree
    // closed.
    while (count > 0 && at_ < lines_.size() && ismoveline(lines_[at_].text)) {
      const std::string& text = lines_[at_].text;
      size_t pos = 0;
      while (pos < text.size() && text[pos] != ' ') {
        if (count == 0) {
          error(line(), "moves after the end of the move tree");
          ok = false;
          break;
        }
        if (pos + 5 > text.size()) {
          error(line(), "bad move punctuation: the move is cut short");
          ok = false;
          break;
        }
        const char c = text[pos], r = text[pos + 1], side = text[pos + 2], value = text[pos + 3], punct = text[pos + 4];
        const int col = c - '1', row = r - '1';
        // Column and row run 1..8. In files before OBVIOUSFILE, a move lies at most one point
        // beyond the anchor's column or row.
        if (col < 0 || col > 7 || row < 0 || row > 7 ||
            (file_ < OBVIOUSFILE && (col > anchorc + 1 || row > anchorr + 1))) {
          error(line(), std::string("Bad move X or Y: ") + c + r);
          ok = false;
        }
        if (side != 'B' && side != 'W') {
          error(line(), std::string("Bad move B or W: ") + side);
          ok = false;
        }
        int v = -1;
        if (value >= '0' && value <= '9') v = value - '0';
        else if (value >= 'a' && value <= 'f') v = value - 'a' + 10;
        else if (value >= 'A' && value <= 'F') v = value - 'A' + 10;
        if (v < 0) {
          error(line(), std::string("bad move value: ") + value);
          ok = false;
        }
        // The side bit is joined to the value 0..15; a bad value leaves the low bits 0.
        uint8_t flags = static_cast<uint8_t>((side == 'W' ? MOVESIDE : 0) | (v < 0 ? 0 : v));
        if (punct == ';') flags |= MOVESIBLING, ++count;
        else if (punct == '.') flags |= MOVELEAF, --count;
        else if (punct == ':') flags |= MOVESIBLING | MOVELEAF;
        else if (punct != ',') {
          error(line(), std::string("bad move punctuation: ") + punct);
          ok = false;
        }
        // Bad coordinates are stored as cell 0; ok is already false, so the pattern is dropped.
        moves.push_back({static_cast<uint8_t>(col < 0 || col > 7 || row < 0 || row > 7 ? 0 : (col << 4) | row), flags});
        pos += 5;
      }
      ++at_;
    }
    if (moves.empty()) {
      error(line(), "No moves! pattern " + std::to_string(patternindex));
      return false;
    }
    // A nonzero count means a branch was left open.
    if (count != 0) {
      error(line(), "bad move tree at pattern " + std::to_string(patternindex));
      return false;
    }
    return ok;
  }
};

}  // namespace

void readpatterntext(database& db, int file, const std::string& name, const std::string& text,
                     std::vector<std::string>& errors) {
  reader(db, file, name, errors).read(text);
}

// Uses a scratch database so that nothing is added to a real one. The file number decides which
// checks apply, as in readheader.
bool readpatternheader(const std::string& header, int file, newpattern& q, std::vector<std::string>& errors) {
  database scratch;
  return reader(scratch, file, "header", errors).header(header, q);
}

namespace {

// Sizes the tables from the scanned counts, as the read of all files needs.
bool sizetables(database& db, const std::vector<std::string>& texts, std::vector<std::string>& errors) {
  // Counts the headers and separators of all texts together. The pattern capacity is that count +
  // 300 and the move capacity separators + 5000, each capped at MAXCOUNT. Example: 1200 headers
  // give maxpatterns 1500.
  int patterns = 0, separators = 0;
  for (const std::string& text : texts)
    for (const textline& l : splitlines(text)) {
      if (isheader(l.text)) ++patterns;
      if (ismoveline(l.text))
        separators += static_cast<int>(std::count_if(l.text.begin(), l.text.end(), [](char c) {
          return c == ',' || c == ';' || c == '.' || c == ':';
        }));
    }
  // Resets the whole database before the files are read.
  db = database{};
  db.maxpatterns = std::min(patterns + 300, MAXCOUNT);
  db.maxmoves = std::min(separators + 5000, MAXCOUNT);
  db.maxhash = MAXCOUNT;
  if (patterns >= MAXCOUNT || separators >= MAXCOUNT) {
    errors.push_back("too many patterns or moves for 16-bit counts");
    return false;
  }
  // The comment table starts at the full pattern capacity.
  db.comments.assign(static_cast<size_t>(db.maxpatterns), std::string());
  return true;
}

}  // namespace

// Succeeds only when this call added no error; errors already in the list before the call do not
// count.
bool readpatterntexts(const std::vector<std::string>& texts, database& db, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  if (texts.size() != PATTERNFILES) {
    errors.push_back("eleven pattern files are needed");
    return false;
  }
  if (!sizetables(db, texts, errors)) return false;
  // Files are read in index order, so their pattern ranges follow one another.
  for (int f = 0; f < PATTERNFILES; ++f) readpatterntext(db, f, patternfilenames[f], texts[f], errors);
  db.comments.resize(std::max<size_t>(db.comments.size(), db.data.patterns.size()));
  // A freshly read database has no unsaved edits.
  db.modified = false;
  return errors.size() == before;
}

// Reads every file into memory first. When any file other than file 0 cannot be read, nothing is
// parsed.
bool readpatternfiles(const std::filesystem::path& folder, database& db, std::vector<std::string>& errors) {
  std::vector<std::string> texts(PATTERNFILES);
  bool missing = false;
  for (int f = 0; f < PATTERNFILES; ++f) {
    std::string error;
    // The locally learned patterns (file 0) start as no file at all: the
    // program ships none, and the file appears once some are saved.
    std::error_code code;
    // An absent file 0 is read as empty text, so its range holds no patterns. An error while
    // checking for it also counts as absent.
    if (f == 0 && !std::filesystem::exists(folder / patternfilenames[f], code)) continue;
    if (!platform::readwholefile(folder / patternfilenames[f], texts[f], &error)) {
      errors.push_back(std::string(patternfilenames[f]) + ":0: can't open: " + error);
      missing = true;
    }
  }
  if (missing) return false;
  return readpatterntexts(texts, db, errors);
}

std::string patternheader(const database& db, int pattern) { return patternheader(db.data.patterns[pattern]); }

// Writes the place letter, then the kind letter ('.' for kind 46 or more), then each attribute up
// to the first 0xFF cell, each followed by a comma. Codes are rewritten as readheader parses them:
// 0x59 becomes "<A25" and 6 becomes "H2". Plain codes over 8, and codes with all three operator
// bits set, become "H3".
std::string patternheader(const newpattern& q) {
  std::string h;
  h += q.place() == CLASSEDGE ? 'E' : q.place() == CLASSCORNER ? 'C' : 'A';
  h += q.kind() < 46 ? KINDLETTERS[q.kind()] : '.';
  for (int i = 0; i < 8 && q.attrcell[i] != 0xFF; ++i) {
    h += static_cast<char>('1' + (q.attrcell[i] >> 4));
    h += static_cast<char>('1' + (q.attrcell[i] & 15));
    const int code = q.attrcode[i], n = code & 31, op = code & 0xE0;
    if (op == 0) {
      static const char* const names[9] = {"", "T", "N", "G1", "G2", "H1", "H2", "H3", "S"};
      h += n <= 8 ? names[n] : "H3";
    } else if (op == 0xE0) {
      h += "H3";
    } else {
      h += op == 0x20 || op == 0x80 ? '>' : op == 0x40 || op == 0xA0 ? '<' : '=';
      h += op <= 0x60 ? 'A' : 'L';
      // Only A comparisons use letters for values 27..31.
      if (op <= 0x60 && n >= 27) h += "TAUWD"[n - 27];
      else h += std::to_string(n);
    }
    h += ',';
  }
  return h + "\n";
}

namespace {

const std::string& commentof(const database& db, int pattern) {
  // A pattern beyond the comment table reads as having an empty comment.
  static const std::string none;
  return static_cast<size_t>(pattern) < db.comments.size() ? db.comments[pattern] : none;
}

// The cells written in the first row, which carries the comment: every row
// is written to the pattern's width, but a first row that would then pass
// the line limit stops after its last cell that says something (a cell
// left out reads back as "x"), and at least one cell is written.
int firstrowcells(const newpattern& q, const std::string& comment) {
  // The full width is the anchor's column or the last column holding a nonzero cell, whichever is
  // larger. Example with 8 cells: a comment of 69 characters gives 8 + 1 + 69 + 1 = 79, which
  // fits; a comment of 72 gives 82, so the row is cut.
  const int ac = q.width() - 1, ar = q.height() - 1;
  int lastc = ac;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (cellof(q, c, r) != 0) lastc = std::max(lastc, c);
  if (lastc + 1 + 1 + static_cast<int>(comment.size()) + 1 <= LINELIMIT) return lastc + 1;
  int cells = 1;
  for (int c = 0; c <= lastc; ++c)
    if (cellof(q, c, 0) != 0 || (ar == 0 && c == ac)) cells = c + 1;
  return cells;
}

}  // namespace

// Writes the rows down to the anchor's row or the last row holding a nonzero cell, each row as
// wide as the widest cell. The comment follows the first row after a space. Then come the header
// and the move tree, ten moves to a line, in the forms that the reader parses.
std::string patterntext(const database& db, int pattern) {
  const newpattern& q = db.data.patterns[pattern];
  const int ac = q.width() - 1, ar = q.height() - 1;
  int lastc = ac, lastr = ar;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (cellof(q, c, r) != 0) {
        lastc = std::max(lastc, c);
        lastr = std::max(lastr, r);
      }
  const std::string& comment = commentof(db, pattern);
  std::string out;
  for (int r = 0; r <= lastr; ++r) {
    const int cells = r == 0 ? firstrowcells(q, comment) : lastc + 1;
    for (int c = 0; c < cells; ++c) {
      const int bits = cellof(q, c, r);
      const bool anchor = c == ac && r == ar;
      // Indexed by the three bits: 5 gives 'B', 6 gives 'e' and 3 gives 'W'.
      static const char letters[8] = {'x', 's', 'w', 'W', 'b', 'B', 'e', 'O'};
      char letter = letters[bits];
      // Only an anchor with no constraints or an empty anchor can be marked. Any other anchor
      // depends on the reader's fallback to the last column and row.
      if (anchor && bits == 0) letter = 'X';
      if (anchor && bits == 6) letter = 'E';
      out += letter;
    }
    if (r == 0) {
      out += ' ';
      out += comment;
    }
    out += '\n';
  }
  out += patternheader(db, pattern);
  const int length = movetreelength(db.data.moves, q.firstmove);
  for (int i = 0; i < length; ++i) {
    const pmove& m = db.data.moves[q.firstmove + i];
    char move[6];
    const bool sibling = m.flags & MOVESIBLING, leaf = m.flags & MOVELEAF;
    // Column + 1, row + 1, side, the category in hex, and the punctuation that readmoves turns
    // back into the same sibling and leaf flags. Five characters and the terminator fill the
    // buffer.
    std::snprintf(move, sizeof move, "%c%c%c%x%c", '1' + (m.cell >> 4), '1' + (m.cell & 15),
                  m.side() ? 'W' : 'B', m.category(), sibling && leaf ? ':' : sibling ? ';' : leaf ? '.' : ',');
    out += move;
    // Breaks the line after every tenth move, which makes 50 characters, and after the last move.
    if ((i + 1) % 10 == 0 || i + 1 == length) out += '\n';
  }
  return out;
}

std::string patternfiletext(const database& db, int file) {
  std::string out;
  const pfile& f = db.data.files[file];
  // A file's text is its patterns in range order, each ending with its move lines.
  for (int p = f.first; p < f.end; ++p) out += patterntext(db, p);
  return out;
}

namespace {

// Why a pattern's comment cannot be written so that it reads back ("" when
// it can): it is the rest of the first row's line, so it holds no line
// break and fits the line beside the row's cells.
std::string unfitcomment(const database& db, int pattern) {
  const std::string& comment = commentof(db, pattern);
  // splitlines would drop a trailing '\r', so such a comment would read back changed.
  if (comment.find_first_of("\n") != std::string::npos || (!comment.empty() && comment.back() == '\r'))
    return " has a line break in its comment";
  // Uses the cells firstrowcells would write, so the test matches the written line: the cells, a
  // space, the comment and the line end.
  const int cells = firstrowcells(db.data.patterns[pattern], comment);
  if (cells + 1 + static_cast<int>(comment.size()) + 1 > LINELIMIT)
    return " has a comment longer than " + std::to_string(LINELIMIT - 3) + " characters";
  return "";
}

// Why a pattern's cells, anchor or moves cannot be written so that they read back
// ("" when they can): a move's column and row are one digit each, 1 to 8, and in the
// shape files no move lies more than one point beyond the anchor's column
// or row.
std::string unfitmoves(const database& db, int file, int pattern) {
  const newpattern& q = db.data.patterns[pattern];
  const int ac = q.width() - 1, ar = q.height() - 1;
  // A cell that may be neither a stone nor empty has no letter of its own:
  // the writer's "O" reads back as "x".
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if (cellof(q, c, r) == 7) return " has a cell that no letter names";
  // The anchor is marked X or E; on any other cell the reader takes the
  // last column and row that say something.
  const int anchorbits = cellof(q, ac, ar);
  // Checked only when the anchor is neither x nor e.
  if (anchorbits != 0 && anchorbits != 6) {
    int lastc = 0, lastr = 0;
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        if (cellof(q, c, r) != 0) lastc = std::max(lastc, c), lastr = std::max(lastr, r);
    if (lastc != ac || lastr != ar) return " has its anchor on a cell the text cannot mark";
  }
  const int length = movetreelength(db.data.moves, q.firstmove);
  for (int i = 0; i < length; ++i) {
    // The reader allows only digits 1..8, so cells are checked against 0..7.
    const int cell = db.data.moves[q.firstmove + i].cell;
    const int col = cell >> 4, row = cell & 15;
    if (col > 7 || row > 7) return " has a move off its eight by eight cells";
    if (file < OBVIOUSFILE && (col > ac + 1 || row > ar + 1))
      return " has a move more than one point beyond its anchor";
  }
  // The attributes as the reader checks them: each on a point that holds a
  // stone (the obvious files may test an empty point for code 6), g1 before
  // g2, and the groups a kind needs.
  bool g1 = false, g2 = false;
  // The loop stops at the first 0xFF cell, as the header writer does.
  for (int a = 0; a < 8 && q.attrcell[a] != 0xFF; ++a) {
    const int col = q.attrcell[a] >> 4, row = q.attrcell[a] & 15, code = q.attrcode[a];
    if (col > 7 || row > 7) return " has an attribute off its eight by eight cells";
    const bool mayempty = !(q.notempty[row] & (0x80 >> col));
    if (mayempty && !(file >= OBVIOUSFILE && code == 6)) return " has an attribute on a point that may be empty";
    if (code == 4 && !g1) return " names its second group before its first";
    if (code == 3) g1 = true;
    if (code == 4) g2 = true;
  }
  if (file < OBVIOUSFILE) {
    if (q.kind() == KINDC && !(g1 && g2)) return " is a cut without both groups";
    if (q.kind() >= KINDS && q.kind() <= KINDI && !g1) return " does not name its group";
  }
  return "";
}

}  // namespace

// Reports at most one reason per pattern, checked in order. A missing tree and an unclosed tree
// come first, so unfitmoves only sees a firstmove inside the table and a tree that closes.
std::vector<std::string> unfitpatterns(const database& db) {
  std::vector<std::string> unfit;
  for (int f = 0; f < PATTERNFILES; ++f)
    for (int p = db.data.files[f].first; p < db.data.files[f].end; ++p) {
      const newpattern& q = db.data.patterns[p];
      if (q.firstmove == NOENTRY || q.firstmove >= db.data.moves.size())
        unfit.push_back(std::string(patternfilenames[f]) + ": pattern " + std::to_string(p) + " has no moves");
      else if (movetreelength(db.data.moves, q.firstmove) < 0)
        unfit.push_back(std::string(patternfilenames[f]) + ": pattern " + std::to_string(p) +
                        " has an unclosed move tree");
      else if (const std::string why = unfitmoves(db, f, p); !why.empty())
        unfit.push_back(std::string(patternfilenames[f]) + ": pattern " + std::to_string(p) + why);
      else if (const std::string why = unfitcomment(db, p); !why.empty())
        unfit.push_back(std::string(patternfilenames[f]) + ": pattern " + std::to_string(p) + why);
    }
  return unfit;
}

// Nothing is written unless every pattern can be read back. Then, for each file, any existing file
// is first copied to a backup; if that fails, the file is left unwritten and the other files are
// still written.
bool writepatternfiles(const std::filesystem::path& folder, database& db, std::vector<std::string>& errors) {
  const std::vector<std::string> unfit = unfitpatterns(db);
  if (!unfit.empty()) {
    for (const std::string& u : unfit) errors.push_back(u + ": nothing was written");
    return false;
  }
  bool all = true;
  for (int f = 0; f < PATTERNFILES; ++f) {
    const std::string name = patternfilenames[f];
    std::string backup = name;
    // The first "pat" in the name becomes "BAK", so "x.pat" gives "x.BAK".
    backup.replace(backup.find("pat"), 3, "BAK");
    const std::filesystem::path target = folder / name;
    std::string old, error;
    std::error_code exists;
    if (std::filesystem::exists(target, exists)) {
      if (!platform::readwholefile(target, old, &error) ||
          !platform::writefilesafely(folder / backup, old, &error)) {
        errors.push_back(name + ": can't keep the backup: " + error);
        all = false;
        continue;
      }
    }
    if (!platform::writefilesafely(target, patternfiletext(db, f), &error)) {
      errors.push_back(name + ": " + error);
      all = false;
    }
  }
  // The edits count as saved only when every file and backup was written.
  if (all) db.modified = false;
  return all;
}

}  // namespace patterndb
