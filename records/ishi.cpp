#include "records/ishi.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "records/recordtexts.h"
#include "records/sgfcharset.h"

namespace records {

namespace {

bool isdigit10(char c) { return c >= '0' && c <= '9'; }
bool isletter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isblank2(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (isblank2(s.front()) || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (isblank2(s.back()) || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// A byte inside a UTF-8 character of several bytes, after its first.
bool continuationbyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The value after a keyword: the text from the character after the
// keyword and one separating character (a whole UTF-8 character).
std::string_view valueafter(std::string_view line, size_t keyword) {
  size_t from = keyword + 1;
  while (from < line.size() && continuationbyte(line[from])) ++from;
  return from < line.size() ? line.substr(from) : std::string_view();
}

// Lines of the text, one at a time; a line ends at a line feed, its
// carriage return dropped.
class linereader {
 public:
  explicit linereader(std::string_view text) : text_(text) {}
  bool next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos_ = end + 1;
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// The root comment lines the writer adds for properties the header lines
// do not hold; the reader takes them back.
struct rootline {
  const char* label;
  const char* id;
};
constexpr rootline rootlines[] = {
    {"Game Name: ", "GN"},  {"Copyright: ", "CP"},  {"Black Rank: ", "BR"},
    {"White Rank: ", "WR"}, {"Round: ", "RO"},      {"White Team: ", "WT"},
    {"Black Team: ", "BT"}, {"Opening: ", "ON"},    {"Overtime: ", "OT"},
};

// The openings of a root comment line that the reader takes as a header
// fact (besides the root lines above), and of any comment line that it
// takes as the result. The writer cuts a comment line that begins so.
constexpr std::string_view rootfacts[] = {
    "white:", "white's", "black:",  "black's",     "event:",      "time limit:", "time limits:",
    "time:",  "source:", "analysis:", "commentary:", "recorder:", "recorded by", "date:",
    "played on", "place:", "location:", "rules:", "komi:",
};

bool startsrootline(std::string_view body) {
  for (const rootline& r : rootlines) {
    const std::string_view label = r.label;
    if (body.substr(0, label.size()) == label) return true;
  }
  return false;
}

bool claimedanywhere(std::string_view line) { return isprefix(trimmed(line), "result"); }

bool claimedatroot(std::string_view line) {
  const std::string_view body = trimmed(line);
  if (startsrootline(body)) return true;
  for (const std::string_view fact : rootfacts) {
    if (isprefix(body, fact)) return true;
  }
  return claimedanywhere(line);
}

// A rank property's text also sets the rank it names.
void rankofproperty(movetree& tree, bool black, std::string_view value) {
  if (const auto rank = rankofvalue(black, value, tree.boardsize())) (black ? tree.blackrank : tree.whiterank) = *rank;
}

class ishireader {
 public:
  // The text is read as the SGF reader reads a file without a character
  // set: zero bytes dropped, and a text that is not valid UTF-8 taken as
  // Latin-1. What is read here and saved as SGF then reads back the same.
  ishireader(gametree& tree, std::string_view text, int problem)
      : tree_(tree), lines_(asutf8(text, kept_)), problem_(problem) {}
  bool read(int index);

 private:
  int keyword(std::string_view line, bool wanted);
  int comsection(bool wanted);
  void commentline(std::string line);
  int readmovelist(std::string_view line);
  void ishimark(std::string_view text);
  void ishiunmark(std::string_view text);
  void markrange(std::string_view word, int kind, std::string_view text, bool remove);
  int size() const { return tree_.boardsize(); }

  static std::string_view asutf8(std::string_view text, std::string& kept) {
    const bool zeros = text.find('\0') != std::string_view::npos;
    const bool utf8 = isvalidutf8(text);
    if (!zeros && utf8) return text;
    kept.assign(text);
    std::erase(kept, '\0');
    if (!utf8) kept = latin1toutf8(kept);
    return kept;
  }

  gametree& tree_;
  std::string kept_;  // the text as read, when it had to be changed
  linereader lines_;
  int problem_;
};

void clearnode(movenode* node) {
  node->player = NOCOLOUR;
  node->whitesetup.clear();
  node->blacksetup.clear();
  node->emptysetup.clear();
  node->comment.clear();
  node->name.clear();
  node->timeleft[0] = node->timeleft[1] = -1;
  node->number = 0;
  node->correct = false;
  node->value = NOVALUE;
  node->marks.clear();
  node->kept.clear();
}

bool ishireader::read(int index) {
  if (index < 1) index = 1;
  tree_.toroot();
  tree_.deletechildren();
  clearnode(tree_.root());
  tree_.resultmarker = NORESULT;
  tree_.handicap = 0;
  int count = 0;
  bool found = false;
  std::string_view raw;
  while (lines_.next(raw)) {
    size_t start = 0;
    while (start < raw.size() && (isdigit10(raw[start]) || isblank2(raw[start]))) ++start;
    const std::string_view line = raw.substr(start);
    if (isprefix(line, "event")) {
      if (found) break;
      ++count;
      found = count == index;
    }
    const int r = keyword(line, found);
    if (found && r == 2) {
      tree_.showmessage("readishi bad input: " + std::string(line));
      tree_.toroot();
      return false;
    }
  }
  tree_.toroot();
  return found;
}

void ishireader::commentline(std::string line) {
  if (tree_.atroot()) {
    // The writer's own property lines are taken as written, before the
    // comment marks are drawn: a property may hold a backslash.
    const std::string_view body = trimmed(line);
    for (const rootline& r : rootlines) {
      const std::string_view label = r.label;
      if (body.substr(0, label.size()) != label) continue;
      const std::string value(trimmed(body.substr(label.size())));
      tree_.setproperty(r.id, value);
      const bool black = std::string_view(r.id) == "BR", white = std::string_view(r.id) == "WR";
      if (black || white) rankofproperty(tree_, black, value);
      return;  // the writer's own line, not part of the comment
    }
  }
  // The four comment marks.
  static constexpr std::pair<char, const char*> marks[] = {{'t', "/\\"}, {'s', "[]"}, {'d', "<>"}, {'c', "_/"}};
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] != '\\') continue;
    for (const auto& [letter, shape] : marks) {
      if (line[i + 1] == letter) {
        line.replace(i, 2, shape);
        ++i;
        break;
      }
    }
  }
  const std::string_view body = trimmed(line);
  if (tree_.atroot()) {
    const auto fact = [&](std::string_view key) { return isprefix(body, key); };
    const auto after = [&](size_t n) { return std::string(trimmed(body.substr(n))); };
    const auto empty = [&](const char* name) { return tree_.getproperty(name).size() <= 1; };
    if ((fact("white:") || fact("white's")) && tree_.getproperty("WR").empty()) parserank(tree_, body, true);
    if ((fact("black:") || fact("black's")) && tree_.getproperty("BR").empty()) parserank(tree_, body, true);
    if (fact("event:") && empty("event")) tree_.setproperty("event", after(6));
    if (fact("white:") && empty("white")) tree_.setproperty("white", after(6));
    if (fact("black:") && empty("black")) tree_.setproperty("black", after(6));
    if (empty("timelimit")) {
      if (fact("time limit:")) tree_.setproperty("timelimit", after(11));
      else if (fact("time limits:")) tree_.setproperty("timelimit", after(12));
      else if (fact("time:")) tree_.setproperty("timelimit", after(5));
    }
    if (fact("source:") && empty("source")) tree_.setproperty("source", after(7));
    if (empty("analysis")) {
      if (fact("analysis:")) tree_.setproperty("analysis", after(9));
      else if (fact("commentary:")) tree_.setproperty("analysis", after(11));
    }
    if (empty("recorder")) {
      if (fact("recorder:")) tree_.setproperty("recorder", after(9));
      else if (fact("recorded by")) tree_.setproperty("recorder", after(11));
    }
    if (empty("date")) {
      if (fact("date:")) tree_.setproperty("date", after(5));
      else if (fact("played on")) tree_.setproperty("date", after(9));
    }
    if (empty("place")) {
      if (fact("place:")) tree_.setproperty("place", after(6));
      else if (fact("location:")) tree_.setproperty("place", after(9));
    }
    if (fact("rules:") && empty("rules")) {
      tree_.setproperty("rules", after(6));
      setrules(tree_, after(6));
    }
    if (fact("komi:")) parsekomi(tree_, after(5));
  }
  // Only an explicit result line sets the result: comment lines that
  // merely begin with a colour or a number ("Black wins the semeai") do not.
  if (isprefix(body, "result")) parseresult(tree_, body);
  // Wrapped lines are joined back into paragraphs.
  size_t first = 0;
  while (first < line.size() && isblank2(line[first])) ++first;
  std::string text = line.substr(first);
  if (line.size() < 95) {
    if (text.empty()) {
      tree_.addtocomment("\n\n");
      return;
    }
    if (text.back() == '.') {
      text += "  ";
    } else if (text.back() == '-') {
      text.pop_back();
    } else if (text.back() != ' ') {
      text += ' ';
    }
  }
  tree_.addtocomment(text);
}

int ishireader::comsection(bool wanted) {
  std::string_view line;
  std::string word;
  while (lines_.next(line)) {
    nextword(line, word, true);
    if (word == "endcom") return 0;
    // A carriage return inside a line ends a word as a blank does (the
    // test above read "ENDCO\rM" as the word ENDCO): kept as a blank, the
    // comment holds what was read, never an ENDCOM the writer would put at
    // the start of a line.
    std::string text(line);
    std::replace(text.begin(), text.end(), '\r', ' ');
    if (wanted) commentline(std::move(text));
  }
  if (wanted) tree_.showmessage("Unexpected end of file while looking for ENDCOM");
  return 2;
}

int ishireader::readmovelist(std::string_view line) {
  std::string word;
  int colour = BLACK;
  std::string_view rest = nextword(line, word, true);  // the keyword
  while (true) {
    rest = nextword(rest, word, true);
    if (word.empty()) return 0;
    if (word == "b") {
      colour = BLACK;
    } else if (word == "w") {
      colour = WHITE;
    } else {
      const packedmove m = parsemove(size(), colour, word);
      if (m.isnone()) return 2;
      if (!m.ispoint()) continue;
      const stonelist one{m};
      if (colour == BLACK) {
        tree_.addblacksetup(one);
      } else {
        tree_.addwhitesetup(one);
      }
    }
  }
}

// "#N" or "#N-M" (word without its "#"): marks or unmarks the moves of
// those numbers on the line back from the current node.
void ishireader::markrange(std::string_view word, int kind, std::string_view text, bool remove) {
  const int first = wholenumber(word);
  const size_t dash = word.find('-');
  int last = dash == std::string_view::npos ? first : wholenumber(word.substr(dash + 1));
  if (last - first > 1000) last = first + 1000;
  for (int n = first; n <= last; ++n) {
    const packedmove m = tree_.movenumbered(n);
    if (!m.ispoint()) continue;
    if (remove) {
      tree_.removemark(m);
    } else {
      tree_.addmark(m, kind, text);
    }
  }
}

void ishireader::ishimark(std::string_view text) {
  std::string word;
  while (true) {
    text = nextword(text, word, false);
    if (word.empty()) return;
    std::string low = word;
    for (char& c : low) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (low == "all") {
      tree_.pushposition();
      std::vector<packedmove> moves;
      while (!tree_.atroot()) {
        moves.push_back(tree_.currentmove());
        if (tree_.nodenumber() == 1) break;
        tree_.toparent();
      }
      tree_.popposition();
      for (packedmove m : moves) {
        if (m.ispoint()) tree_.addmark(m, MARKMOVENUMBER, "");
      }
      continue;
    }
    const bool noat = word.size() < 3 || word[2] != '@';
    if (word.size() >= 2 && word[0] == '#' && isdigit10(word[1]) && noat) {
      markrange(std::string_view(word).substr(1), MARKMOVENUMBER, "", false);
      continue;
    }
    if (word.size() >= 2 && isletter(word[0]) && isdigit10(word[1]) && noat) {
      tree_.addmark(parsemove(size(), NOCOLOUR, word), MARKMOVENUMBER, "");
      continue;
    }
    size_t at;
    if (word.size() >= 2 && word[1] == '@') {
      at = 1;
    } else if (word.size() >= 3 && word[2] == '@') {
      at = 2;
    } else {
      continue;
    }
    const std::string_view label = std::string_view(word).substr(0, at);
    const std::string_view target = std::string_view(word).substr(at + 1);
    int kind = MARKTEXTLABEL;
    std::string_view labeltext = label;
    if (label.size() == 2 && label[0] == '\\') {
      labeltext = {};
      switch (label[1]) {
        case 's': kind = MARKSQUARE; break;
        case 't': kind = MARKTRIANGLE; break;
        case 'c': kind = MARKCHECK; break;
        case 'd': kind = MARKDIAMOND; break;
        // Territory: our own additions to the format's marks.
        case 'w': kind = MARKWHITETERRITORY; break;
        case 'b': kind = MARKBLACKTERRITORY; break;
        default: continue;
      }
    }
    if (!target.empty() && target[0] == '#') {
      markrange(target.substr(1), kind, labeltext, false);
    } else {
      tree_.addmark(parsemove(size(), NOCOLOUR, target), kind, labeltext);
    }
  }
}

void ishireader::ishiunmark(std::string_view text) {
  std::string word;
  while (true) {
    text = nextword(text, word, true);
    if (word.empty()) return;
    if (word == "all") {
      std::vector<packedmove> moves;
      tree_.pushposition();
      while (true) {
        moves.push_back(tree_.currentmove());
        if (tree_.atroot()) break;
        tree_.toparent();
      }
      tree_.popposition();
      for (packedmove m : moves) {
        if (m.ispoint()) tree_.removemark(m);
      }
    } else if (word[0] == '#') {
      markrange(std::string_view(word).substr(1), MARKNONE, "", true);
    } else {
      tree_.removemark(parsemove(size(), NOCOLOUR, word));
    }
  }
}

int ishireader::keyword(std::string_view line, bool wanted) {
  const size_t cut = line.find_first_of("\r\n");
  if (cut != std::string_view::npos) line = line.substr(0, cut);
  if (line.empty()) return 0;
  if (isprefix(line, "com")) return comsection(wanted);
  if (!wanted) return 0;
  if (isprefix(line, "event")) {
    tree_.setproperty("event", valueafter(line, 5));
    return 0;
  }
  if (isprefix(line, "mark")) {
    ishimark(valueafter(line, 4));
    return 0;
  }
  if (isprefix(line, "unmark")) {
    ishiunmark(valueafter(line, 6));
    return 0;
  }
  if (isprefix(line, "user")) {
    std::string_view l;
    std::string word;
    while (lines_.next(l)) {
      nextword(l, word, true);
      if (word == "enduser") return 0;
      if (word == "correct") tree_.setcorrect(true);
    }
    return 2;
  }
  if (isprefix(line, "setup")) return readmovelist(line);
  if (isprefix(line, "black ") || isprefix(line, "white ")) {
    tree_.setproperty(isprefix(line, "black") ? "black" : "white", valueafter(line, 5));
    parserank(tree_, line, true);
    return 0;
  }
  if (isprefix(line, "w ") || isprefix(line, "b ")) {
    const packedmove m = parsemove(size(), isprefix(line, "w") ? WHITE : BLACK, line.substr(1));
    if (m.isnone()) return 2;
    tree_.addchild(m, wholenumber(line.substr(1)));
    return 3;
  }
  if (isprefix(line, "diagram")) {
    tree_.addchild(packedmove(EMPTYMOVE), 0);
    return 0;
  }
  // A line a keyword below takes is not also a property line: "result
  // W+R" keeps the result that parseresult made of it.
  bool taken = true;
  if (isprefix(line, "var")) {
    if (tree_.atroot()) return 2;
    movenode* node = tree_.current();
    if (problem_ && node->move.ispass()) {
      // A pass before a variation of a problem: its note belongs to the
      // position before it.
      node->parent->comment = node->comment;
      for (const markrecord& m : node->marks) node->parent->marks.push_back(m);
    }
    tree_.toparent();
  } else if (isprefix(line, "endvar")) {
    while (!tree_.atroot() && tree_.isfirstchild()) tree_.toparent();
    if (!tree_.atroot()) {
      tree_.toparent();
      tree_.tofirstchild();
    }
  } else if (isprefix(line, "boardsize")) {
    const int n = wholenumber(valueafter(line, 9));
    if (n < 2 || n > MAXBOARDSIZE) {
      tree_.showmessage("Board size not supported (2 to 19): " + std::string(line));
      return 2;
    }
    // Points already read were read on the old size: the size can change
    // only before the first stone, mark or move.
    const movenode* root = tree_.root();
    if (n != tree_.boardsize()) {
      if (root->haschildren() || !root->blacksetup.empty() || !root->whitesetup.empty() || !root->marks.empty()) {
        return 2;
      }
      tree_.setboardsize(n);
      // A rating-style rank text ("1500") names a rank by the board size,
      // and the writer gives the text after the size: a text read before
      // the size changed names its rank anew.
      for (const bool black : {true, false}) rankofproperty(tree_, black, tree_.getproperty(black ? "BR" : "WR"));
    }
  } else if (isprefix(line, "handicap")) {
    const int h = wholenumber(valueafter(line, 8));
    tree_.handicap = h < 0 ? 0 : h > 361 ? 361 : h;
    return 0;
  } else if (isprefix(line, "komi")) {
    parsekomi(tree_, valueafter(line, 4));
    return 0;
  } else if (isprefix(line, "result")) {
    parseresult(tree_, line);
    if (tree_.getproperty("result").empty()) tree_.setproperty("result", trimmed(valueafter(line, 6)));
  } else {
    taken = false;
    static constexpr const char* keys[] = {"timelimit", "source", "analysis", "recorder", "date", "place", "rules"};
    for (const char* key : keys) {
      const std::string_view k = key;
      if (isprefix(line, k)) {
        tree_.setproperty(k, valueafter(line, k.size()));
        if (k == "rules") setrules(tree_, valueafter(line, k.size()));
        taken = true;
        break;
      }
    }
  }
  const size_t blank = line.find(' ');
  if (!taken && blank != std::string_view::npos) {
    // A property line ("GN Spring match", "BR 3d"): its value without the
    // blanks around it, as the writer's root lines give it back. A rank,
    // komi or rules text also sets the value it names, as the header
    // lines do, so that text and value never disagree.
    const std::string_view name = line.substr(0, blank);
    const std::string_view value = trimmed(line.substr(blank));
    if (name == "KM") {
      parsekomi(tree_, value);
    } else if (tree_.setproperty(name, value)) {
      if (name == "BR" || name == "WR") rankofproperty(tree_, name == "BR", value);
      if (name == "RU") setrules(tree_, value);
    }
  }
  return 0;
}

// ---- Writer -------------------------------------------------------------
//
// What the Ishi format cannot hold, and so does not come back from a .go
// file the program wrote:
// - empty-point setup entries (SGF AE), the player to move (PL), times left
//   (BL, WL), node names (N), node values (V) and unknown SGF properties;
// - node numbers of nodes without a move (a DIAGRAM node reads back as
//   number 0);
// - circles, crosses and selected points come back as the text labels
//   "O", "X" and "s", plain labels as text labels; a label text is written
//   only when it is one or two characters without blanks that the reader
//   takes whole (not a second character "@", not a backslash and a letter);
// - comments are rewrapped: line breaks inside a paragraph and runs of
//   blanks are not kept (a line whose first word is ENDCOM is written
//   behind the tabs that keep it from ending the comment, see writetext);
//   the backslash sequences \t, \s, \d and \c of a
//   comment become the drawn marks /\, [], <> and _/;
// - the game comment (GC) is written into the root comment and reads back
//   as part of it; the show-children or show-siblings mode;
// - line breaks inside the header properties (each is written on one line,
//   its line breaks as blanks).
// Territory marks are written as \w@ and \b@, which this reader reads.

class ishiwriter {
 public:
  ishiwriter(const gametree& tree, std::string& out) : tree_(tree), out_(out) {}
  void header();

 private:
  // How one player's name and rank are written so that the record's rank
  // and rank text come back as they are. The reader takes a rank from a
  // name line ("WHITE Kim 3 dan", which also sets the rank text), from a
  // rank line of the root comment and from a rank property line ("WR 3d"),
  // in that order, and at the end fills in a missing rank from the other.
  struct rankplan {
    bool namebyproperty = false;  // "PW name": the name line would give a rank the record lacks
    bool rankline = false;        // "White Rank: " and linetext in the root comment
    std::string linetext;
    bool propertyline = false;    // "WR " and the rank text after the root comment
  };
  rankplan planrank(bool black) const;
  rankplan plans_[2];  // black, white

  void writeishi(const movenode* start, int depth, bool variation);
  void writebody(const movenode* node, int depth);
  // Lines are indented by their variation depth, up to a limit that keeps
  // records of deeply nested variations from growing without bound.
  static int shown(int depth) { return depth < 16 ? depth : 16; }
  void indent(int depth) { out_.append(static_cast<size_t>(shown(depth)) * 2, ' '); }
  void setuplines(const char* prefix, const stonelist& list, int depth);

  const gametree& tree_;
  std::string& out_;
};

// A property written on one line: its line breaks become blanks, so that
// no part of it can be read as a line of its own.
std::string oneline(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

ishiwriter::rankplan ishiwriter::planrank(bool black) const {
  rankplan plan;
  const int n = tree_.boardsize();
  const std::string name = oneline(tree_.getproperty(black ? "black" : "white"));
  const std::string text = oneline(tree_.getproperty(black ? "BR" : "WR"));
  const int rank = black ? tree_.blackrank : tree_.whiterank;
  const bool namegives = !name.empty() && rankfromtext((black ? "BLACK " : "WHITE ") + name, n).has_value();
  if (rank == NORANK) {
    plan.namebyproperty = namegives;
    plan.rankline = !text.empty();
    plan.linetext = text;
    return plan;
  }
  if (!text.empty() && rankofvalue(black, text, n) == rank) {
    plan.rankline = true;
    plan.linetext = text;
    return plan;
  }
  // A rank without a text that the reader fills in from the other's:
  // nothing to write. The other's text, written, brings its rank back.
  const int other = black ? tree_.whiterank : tree_.blackrank;
  const bool othertext = !tree_.getproperty(black ? "WR" : "BR").empty();
  if (text.empty() && !namegives && othertext && other != NORANK &&
      derivedrank(black, other, tree_.handicap) == rank) {
    return plan;
  }
  plan.rankline = true;
  plan.linetext = rankname(rank);
  plan.propertyline = true;
  return plan;
}

void ishiwriter::header() {
  const auto line = [&](const char* keyword, const char* property) {
    const std::string value = oneline(tree_.getproperty(property));
    if (value.empty()) return;
    out_ += keyword;
    out_ += value;
    out_ += '\n';
  };
  plans_[0] = planrank(true);
  plans_[1] = planrank(false);
  const std::string event = oneline(tree_.getproperty("event"));
  out_ += event.empty() ? "EVENT\n" : "EVENT " + event + "\n";
  line(plans_[1].namebyproperty ? "PW " : "WHITE ", "white");
  line(plans_[0].namebyproperty ? "PB " : "BLACK ", "black");
  line("RESULT ", "result");
  // The reader makes a result of a RESULT line it understands ("white
  // wins" is W+R); a text that would come back other than it is follows
  // as the property line, which is taken as it stands.
  const std::string result = oneline(tree_.getproperty("result"));
  if (const auto read = resultfromtext("RESULT " + result); !result.empty() && read && *read != result) {
    out_ += "RE " + result + "\n";
  }
  out_ += "BOARDSIZE " + std::to_string(tree_.boardsize()) + "\n";
  if (tree_.handicap) out_ += "HANDICAP " + std::to_string(tree_.handicap) + "\n";
  line("DATE ", "date");
  line("PLACE ", "place");
  line("KOMI ", "komi");
  line("TIMELIMIT ", "timelimit");
  line("RULES ", "rules");
  line("SOURCE ", "source");
  line("ANALYSIS ", "analysis");
  line("RECORDER ", "recorder");
  writeishi(tree_.root(), 0, false);
}

void ishiwriter::setuplines(const char* prefix, const stonelist& list, int depth) {
  for (size_t i = 0; i < list.size(); i += 15) {
    indent(depth);
    out_ += prefix;
    for (size_t k = i; k < list.size() && k < i + 15; ++k) out_ += movetext(list[k], tree_.boardsize()) + " ";
    out_ += '\n';
  }
}

void ishiwriter::writebody(const movenode* node, int depth) {
  const int n = tree_.boardsize();
  if (node->move.isnone()) {
    if (!node->isroot()) {
      indent(depth);
      out_ += "DIAGRAM\n";
    }
  } else {
    indent(depth);
    out_ += node->move.colour() == WHITE ? "W " : "B ";
    out_ += std::to_string(node->number) + " " + movetext(node->move, n) + "\n";
  }
  setuplines("SETUP W ", node->whitesetup, depth);
  setuplines("SETUP B ", node->blacksetup, depth);
  int onthisline = 0;
  // The reader puts each mark it reads in front of the node's marks: the
  // last one first keeps their order.
  for (auto it = node->marks.rbegin(); it != node->marks.rend(); ++it) {
    const markrecord& m = *it;
    std::string token;
    const std::string point = movetext(m.point, n);
    switch (m.kind) {
      case MARKMOVENUMBER: token = point; break;
      case MARKPLAINLABEL:
      case MARKTEXTLABEL:
        // The reader ends a word at a blank, takes "@" after one or two
        // characters as the end of the label, and a backslash and a letter
        // as a drawn mark: any other label of one or two characters reads
        // back as it is ("@" too).
        if (m.text.empty() || m.text.size() > 2 || m.text.find_first_of(" \t\r\n") != std::string::npos ||
            (m.text.size() == 2 && (m.text[1] == '@' || m.text[0] == '\\'))) {
          continue;
        }
        token = m.text + "@" + point;
        break;
      case MARKTRIANGLE: token = "\\t@" + point; break;
      case MARKSQUARE: token = "\\s@" + point; break;
      case MARKCHECK: token = "\\c@" + point; break;
      case MARKDIAMOND: token = "\\d@" + point; break;
      case MARKCIRCLE: token = "O@" + point; break;
      case MARKCROSS: token = "X@" + point; break;
      case MARKSELECTED: token = "s@" + point; break;
      case MARKWHITETERRITORY: token = "\\w@" + point; break;
      case MARKBLACKTERRITORY: token = "\\b@" + point; break;
      default: continue;
    }
    if (onthisline == 0) {
      indent(depth);
      out_ += "MARK";
    }
    out_ += ' ' + token;
    if (++onthisline == 10) {
      out_ += '\n';
      onthisline = 0;
    }
  }
  if (onthisline) out_ += '\n';
  if (!node->comment.empty() || node->isroot()) {
    indent(depth);
    out_ += "COM\n";
    const claimedline claimed = node->isroot() ? claimedatroot : claimedanywhere;
    writetext(out_, node->comment, shown(depth), true, claimed);
    if (node->isroot()) {
      const std::string gc = tree_.getproperty("GC");
      if (!gc.empty()) writetext(out_, gc, shown(depth), true, claimed);
      for (const rootline& r : rootlines) {
        const std::string_view id = r.id;
        if (id == "BR" || id == "WR") {
          const rankplan& plan = plans_[id == "BR" ? 0 : 1];
          if (plan.rankline) out_ += std::string(r.label) + plan.linetext + "\n";
          continue;
        }
        const std::string value = oneline(tree_.getproperty(r.id));
        if (!value.empty()) out_ += std::string(r.label) + value + "\n";
      }
    }
    indent(depth);
    out_ += "ENDCOM\n";
  }
  if (node->isroot()) {
    for (int c = 0; c < 2; ++c) {
      if (plans_[c].propertyline) out_ += (c == 0 ? "BR " : "WR ") + oneline(tree_.getproperty(c == 0 ? "BR" : "WR")) + "\n";
    }
  }
  if (node->correct) {
    indent(depth);
    out_ += "USER\n";
    indent(depth);
    out_ += "CORRECT\n";
    indent(depth);
    out_ += "ENDUSER\n";
  }
}

// Depth-first with an explicit stack, so that a record of deeply nested
// variations cannot exhaust the call stack.
void ishiwriter::writeishi(const movenode* start, int depth, bool variation) {
  struct frame {
    const movenode* node;
    int depth;
    bool flag;             // a variation's own node: its siblings are not its to write
    bool isvariation;      // the frame writes a VAR block and ends it with ENDVAR
    bool bodydone;
    const movenode* sibling;  // the next sibling to write as a variation
  };
  std::vector<frame> stack;
  stack.push_back({start, depth, variation, false, false, nullptr});
  while (!stack.empty()) {
    frame& f = stack.back();
    if (!f.bodydone) {
      writebody(f.node, f.depth);
      f.bodydone = true;
      // The root has no siblings.
      f.sibling = (!f.flag && !f.node->isroot()) ? f.node->nextsibling : nullptr;
    }
    if (f.sibling && f.sibling != f.node->parent->firstchild) {
      const movenode* s = f.sibling;
      f.sibling = s->nextsibling;
      const int d = f.depth + 1;
      indent(d);
      out_ += "VAR\n";
      stack.push_back({s, d, true, true, false, nullptr});  // f is not used after this
      continue;
    }
    if (f.node->haschildren()) {
      f.node = f.node->firstchild;
      f.flag = false;
      f.bodydone = false;
      continue;
    }
    const bool endvar = f.isvariation;
    const int d = f.depth;
    stack.pop_back();
    if (endvar) {
      indent(d);
      out_ += "ENDVAR\n";
    }
  }
}

}  // namespace

std::string_view nextword(std::string_view text, std::string& word, bool lower) {
  word.clear();
  size_t i = 0;
  size_t taken = 0;
  while (i < text.size() && isblank2(text[i])) {
    if (text[i] == '\t') ++taken;
    ++i;
  }
  // A character of several bytes counts once and is taken whole: a word
  // cut inside one would leave pieces of it in the word and in the rest.
  while (i < text.size() && !isblank2(text[i]) && text[i] != '\r' && text[i] != '\n' &&
         (taken < 19 || continuationbyte(text[i]))) {
    char c = text[i++];
    if (lower && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    word += c;
    if (!continuationbyte(c)) ++taken;
  }
  return text.substr(i);
}

bool readishi(gametree& tree, std::string_view text, int index, int problem) {
  return ishireader(tree, text, problem).read(index);
}

void writeishiheader(const gametree& tree, std::string& out) { ishiwriter(tree, out).header(); }

}  // namespace records
