#include "records/recordtexts.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "records/ishi.h"

namespace records {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool isdigit10(char c) { return c >= '0' && c <= '9'; }
bool isws(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string lowered(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = lower(c);
  return r;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isws(s.front())) s.remove_prefix(1);
  while (!s.empty() && isws(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

int wholenumber(std::string_view v) {
  size_t i = 0;
  while (i < v.size() && isws(v[i])) ++i;
  bool negative = false;
  if (i < v.size() && (v[i] == '-' || v[i] == '+')) negative = v[i++] == '-';
  long n = 0;
  for (; i < v.size() && isdigit10(v[i]); ++i) {
    if (n < 100000000) n = n * 10 + (v[i] - '0');
  }
  return static_cast<int>(negative ? -n : n);
}

bool isprefix(std::string_view text, std::string_view keyword) {
  if (keyword.size() > text.size()) return false;
  for (size_t i = 0; i < keyword.size(); ++i) {
    if (lower(text[i]) != keyword[i]) return false;
  }
  return true;
}

int komifromtext(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  long whole = 0;
  while (i < text.size() && isdigit10(text[i])) {
    if (whole < 100000) whole = whole * 10 + (text[i] - '0');
    ++i;
  }
  int komi = static_cast<int>(whole) * 50;
  const std::string_view rest = text.substr(i);
  const bool half = rest.substr(0, 2) == ".5" || rest.substr(0, 3) == " 1/";
  if (half) komi += 25;
  return negative ? -komi : komi;
}

int resultmargin(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isws(text[i])) ++i;
  double v = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  while (i < text.size() && isdigit10(text[i])) {
    if (v < 1e6) v = v * 10 + (text[i] - '0');
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && isdigit10(text[i]); ++i, scale /= 10) v += (text[i] - '0') * scale;
  }
  if (negative) v = -v;
  double m = 2 * v;
  if (text.find(" 1/2") != std::string_view::npos) m += 1;
  if (m > 125) m = 125;
  return static_cast<int>(m);
}

std::optional<std::string> resultfromtext(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string_view rest = text;
  if (isprefix(rest, "result: ")) {
    rest.remove_prefix(8);
  } else if (isprefix(rest, "result ")) {
    rest.remove_prefix(7);
  }
  const std::string display(trimmed(rest));
  std::string test = lowered(trimmed(rest));
  if (!test.empty() && test[0] != 'b' && test[0] != 'w' && test[0] != 'j' && test[0] != 'd') {
    const size_t dot = test.find('.');
    if (dot != std::string::npos) test = std::string(trimmed(std::string_view(test).substr(dot + 1)));
  }
  const auto has = [&](std::string_view phrase) { return test.find(phrase) != std::string::npos; };
  const auto margin = [&](std::string_view phrase) {
    const int m = resultmargin(std::string_view(test).substr(test.find(phrase) + phrase.size()));
    std::string r = std::to_string(m / 2);
    if (m % 2) r += ".5";
    return r;
  };
  for (std::string_view p : {"white resigns", "black wins by resignation"}) {
    if (has(p)) return std::string("B+R");
  }
  for (std::string_view p : {"b+r", "b+time", "b+t", "b+f"}) {
    if (has(p)) return display;
  }
  for (std::string_view p : {"black resigns", "white wins by resignation"}) {
    if (has(p)) return std::string("W+R");
  }
  for (std::string_view p : {"w+r", "w+time", "w+t", "w+", "b+"}) {
    if (has(p)) return display;
  }
  for (std::string_view p : {"white wins by", "black loses by"}) {
    if (has(p)) return "W+" + margin(p);
  }
  for (std::string_view p : {"black wins by", "white loses by"}) {
    if (has(p)) return "B+" + margin(p);
  }
  for (std::string_view p : {"white wins", "black loses"}) {
    if (has(p)) return std::string("W+R");
  }
  for (std::string_view p : {"black wins", "white loses"}) {
    if (has(p)) return std::string("B+R");
  }
  for (std::string_view p : {"draw", "jigo", "tie"}) {
    if (has(p)) return std::string("Draw");
  }
  return std::nullopt;
}

std::optional<rankreading> rankfromtext(std::string_view text, int boardsize) {
  rankreading r;
  if (isprefix(text, "black")) {
    r.colour = 0;
  } else if (isprefix(text, "white")) {
    r.colour = 1;
  } else {
    return std::nullopt;
  }
  const auto firstdigit = std::find_if(text.begin(), text.end(), isdigit10);
  if (firstdigit != text.end()) {
    size_t i = static_cast<size_t>(firstdigit - text.begin());
    long n = 0;
    while (i < text.size() && isdigit10(text[i])) {
      if (n < 100000000) n = n * 10 + (text[i] - '0');
      ++i;
    }
    while (i < text.size() && (isdigit10(text[i]) || text[i] == ' ' || text[i] == '-')) ++i;
    const char c = i < text.size() ? text[i] : '\0';
    long rank;
    if (c == 'k' || c == 'K') {
      rank = -n;
    } else if (c == 'd' || c == 'D') {
      if (isdigit10(text[i - 1])) {
        rank = n;
      } else {
        bool amateur = false;
        for (size_t k = i; k + 1 < text.size(); ++k) {
          if (text[k] == ' ' && text[k + 1] == 'a') amateur = true;
        }
        rank = amateur ? n : n + 10;
      }
    } else if (c == 'p' || c == 'P') {
      rank = n + 10;
    } else if (n >= 300) {
      rank = boardsize == 9 ? n / 75 - 29 : n / 125 - 21;
    } else if (c == '*') {
      rank = n / 100 - 25;
    } else if (n > 10) {
      return std::nullopt;
    } else {
      rank = n;
    }
    if (rank == 20) rank = 19;
    r.rank = static_cast<int>(std::clamp(rank, -10000L, 10000L));
    return r;
  }
  const std::string low = lowered(text);
  const std::string_view tail = low.size() > 9 ? std::string_view(low).substr(9) : std::string_view();
  if (tail.find("mcm") != std::string_view::npos) {
    r.rank = 7;
    return r;
  }
  for (std::string_view title : {"meijin", "honinbo", "kisei", "tengen", "gosei", "judan", "oza"}) {
    if (tail.find(title) != std::string_view::npos) {
      r.rank = 19;
      return r;
    }
  }
  if (low.find("rank is nr") != std::string::npos) {
    r.rank = 6;
    return r;
  }
  return std::nullopt;
}

std::string rankname(int rank) {
  if (rank < 0) return std::to_string(-rank) + " kyu";
  if (rank <= 10) return std::to_string(rank) + " dan";
  return std::to_string(rank - 10) + " dan pro";
}

std::optional<int> rankfromname(std::string_view text) {
  size_t i = 0;
  int n = 0;
  while (i < text.size() && isdigit10(text[i]) && n < 10000) n = n * 10 + (text[i++] - '0');
  if (i == 0) return std::nullopt;
  const std::string_view rest = text.substr(i);
  if (rest == " kyu" && n > 0) return -n;
  if (rest == " dan" && n <= 10) return n;
  if (rest == " dan pro") return n + 10;
  return std::nullopt;
}

std::optional<int> rankofvalue(bool black, std::string_view value, int boardsize) {
  if (const auto rank = rankfromname(value)) return rank;
  if (const auto r = rankfromtext((black ? "black " : "white ") + std::string(value), boardsize)) return r->rank;
  return std::nullopt;
}

int rulesfromtext(std::string_view text) {
  const std::string low = lowered(text);
  static constexpr std::array<std::pair<std::string_view, int>, 7> names{{
      {"japanese", 0}, {"goe", 3}, {"chinese", 2}, {"aga", 1}, {"american", 1}, {"tt--", 4}, {"cgos", 4}}};
  for (const auto& [name, code] : names) {
    if (low.find(name) != std::string::npos) return code;
  }
  return 0;
}

void appendescaped(std::string& out, std::string_view text) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' || text[i] == ']') {
      out.append(text.substr(start, i - start));
      out += '\\';
      start = i;
    }
  }
  out.append(text.substr(start));
}

namespace {

// True when text's first word is ENDCOM in any case, read as the .go
// reader reads a comment line.
bool startsendcom(std::string_view text) {
  std::string word;
  nextword(text, word, true);
  return word == "endcom";
}

}  // namespace

// The .go reader takes a line's first word from its first 19 columns, a
// tab counting as one, and drops the leading blanks of a comment line. A
// comment line whose first word is ENDCOM goes behind this many tabs: they
// leave no room to read the word whole, so the line stays in the comment
// and reads back as it stands.
constexpr size_t endcomtabs = 14;

void writetext(std::string& out, std::string_view text, int indent, bool plain, claimedline claimed) {
  const size_t n = text.size();
  const size_t outstart = out.size();
  size_t pos = 0;
  const auto tabsbefore = [&](std::string_view line) { return plain && startsendcom(line) ? endcomtabs : 0; };
  bool open = false;  // a written line of text waits for its line end
  const auto putline = [&](std::string_view line) {
    if (line.empty()) return;
    open = true;
    if (plain) {
      out.append(static_cast<size_t>(indent) * 2, ' ');
      // A line the reader would take as a fact goes out as its first
      // letter and a hyphen, then the rest on the next line (again when
      // the rest is claimed too). The leading blanks go with the letter:
      // the reader drops them either way.
      // A backslash before t, s, d or c would be read as a drawn mark: the
      // line is cut between the two the same way.
      while (true) {
        size_t piece = std::string_view::npos;
        if (claimed && line.size() > 1 && claimed(line)) {
          const size_t first = line.find_first_not_of(" \t");
          if (first != std::string_view::npos && first + 1 < line.size()) piece = first + 1;
        }
        for (size_t i = 0; piece == std::string_view::npos && i + 1 < line.size(); ++i) {
          const char c = line[i + 1];
          if (line[i] == '\\' && (c == 't' || c == 's' || c == 'd' || c == 'c')) piece = i + 1;
        }
        if (piece == std::string_view::npos) break;
        // The piece may end its line in three ways the reader undoes: with
        // a hyphen, when the line with the hyphen is shorter than 95
        // characters; plainly, when the line is 95 characters or more
        // (joined with nothing between) or ends in a blank (nothing is
        // added after a blank). The next line may not begin with a blank or
        // a tab, which the reader drops. The longest piece up to the cut
        // that can end one of these ways goes first; the rest is cut again.
        const size_t lead = line.find_first_not_of(" \t");
        enum class ending { none, plain, hyphen };
        const auto endingat = [&](size_t q) {
          if (lead == std::string_view::npos || q <= lead || q >= line.size()) return ending::none;
          if (line[q] == ' ' || line[q] == '\t') return ending::none;
          const size_t width = static_cast<size_t>(indent) * 2 + tabsbefore(line.substr(0, q)) + q;
          if (width >= 95 || line[q - 1] == ' ') return ending::plain;
          return width + 1 < 95 ? ending::hyphen : ending::none;
        };
        ending how = ending::none;
        for (size_t q = piece; how == ending::none && q > 0; --q) {
          how = endingat(q);
          if (how != ending::none) piece = q;
        }
        if (how == ending::none) {
          // Nowhere to cut without losing blanks (a run of tabs filling a
          // line): the line is cut at its room and the run is lost.
          const size_t used = static_cast<size_t>(indent) * 2 + endcomtabs;
          piece = std::min(piece, used < 80 ? 93 - used : size_t{13});
          how = ending::hyphen;
        }
        out.append(tabsbefore(line.substr(0, piece)), '\t');
        out.append(line.substr(0, piece));
        out += how == ending::hyphen ? "-\n" : "\n";
        out.append(static_cast<size_t>(indent) * 2, ' ');
        line.remove_prefix(piece);
      }
      out.append(tabsbefore(line), '\t');
      out.append(line);
      // The .go reader joins a line ending in "-" to the next without the
      // hyphen; a blank after it keeps the hyphen.
      if (line.back() == '-') out += ' ';
    } else {
      appendescaped(out, line);
    }
  };
  while (pos < n) {
    size_t end = pos;
    while (end < n && text[end] != '\r' && text[end] != '\n') ++end;
    size_t cut = std::string_view::npos;
    if (pos + 60 < end) {
      size_t blank = text.substr(0, end).find(' ', pos + 60);
      // A .go comment ends at a line whose first word is ENDCOM: never
      // start a wrapped line with that word, keep it on the line before;
      // nor with a tab, which the reader drops with the leading blanks.
      const auto unusable = [&](size_t b) {
        const size_t next = text.find_first_not_of(' ', b);
        return startsendcom(text.substr(b, end - b)) || (next < end && text[next] == '\t');
      };
      while (plain && blank != std::string_view::npos && unusable(blank)) {
        blank = text.substr(0, end).find(' ', text.find_first_not_of(' ', blank));
      }
      // Blanks that end the line are kept on it: a cut there would add a
      // line break of its own before the paragraph's.
      const size_t next = blank == std::string_view::npos ? end : text.find_first_not_of(' ', blank);
      if (blank != std::string_view::npos && next < end) cut = blank;
    }
    // The cut is made at the start of its run of blanks.
    while (cut != std::string_view::npos && cut > pos + 1 && text[cut - 1] == ' ') --cut;
    if (cut != std::string_view::npos) {
      size_t after = cut;
      while (after < end && text[after] == ' ') ++after;
      // The .go reader joins a line to the next with two blanks after a
      // full stop and one after anything else but a blank, and with none
      // after a line of 95 characters or more: when that is not the run of
      // blanks at the cut, the line carries the run itself.
      const std::string_view before = text.substr(pos, cut - pos);
      const size_t joining = before.back() == '.' ? 2 : 1;
      const bool keepblanks = plain && (static_cast<size_t>(indent) * 2 + tabsbefore(before) + before.size() >= 95 ||
                                        after - cut != joining || before.back() == '-');
      putline(text.substr(pos, (keepblanks ? after : cut) - pos));
      if (plain) {
        out += '\n';
        open = false;
      } else {
        out.append(text.substr(cut, after - cut));
        out += "\\\n";
      }
      pos = after;
      continue;
    }
    putline(text.substr(pos, end - pos));
    if (!plain) {
      if (end < n && text[end] == '\n') out += '\n';
      pos = end < n ? end + 1 : n;
      continue;
    }
    // The .go reader makes each empty line a paragraph break of two line
    // ends: a run of line ends is written as the end of the line before
    // (if any) and one empty line for each two.
    size_t breaks = 0;
    while (end < n && (text[end] == '\r' || text[end] == '\n')) breaks += text[end++] == '\n';
    const size_t lines = breaks / 2 + (open && breaks > 0 ? 1 : 0);
    out.append(lines, '\n');
    if (lines > 0) open = false;
    pos = end;
  }
  if (plain && out.size() > outstart && out.back() != '\n') out += '\n';
}

}  // namespace records

namespace records {

void parsekomi(movetree& tree, std::string_view text) { tree.setrecordkomi(komifromtext(text)); }

void parseresult(movetree& tree, std::string_view text) {
  if (tree.resultmarker != NORESULT || text.empty()) return;
  if (auto result = resultfromtext(text)) {
    tree.setproperty("result", *result);
    tree.resultmarker = 0;
  }
}

void parserank(movetree& tree, std::string_view text, bool rewrite) {
  const auto r = rankfromtext(text, tree.boardsize());
  if (!r) return;
  (r->colour == 0 ? tree.blackrank : tree.whiterank) = r->rank;
  if (rewrite) tree.setproperty(r->colour == 0 ? "BR" : "WR", rankname(r->rank));
}

int derivedrank(bool black, int otherrank, int handicap) {
  if (black) {
    int g = otherrank - handicap;
    if (g < 1 && otherrank >= 1) --g;
    return g < -30 ? -30 : g;
  }
  int g = otherrank + handicap;
  if (g >= 0 && otherrank < 0) ++g;
  return g > 7 ? 7 : g;
}

void setrules(movetree& tree, std::string_view text) { tree.rules = rulesfromtext(text); }

}  // namespace records
