#include "records/sgfparse.h"

#include <climits>
#include <cstring>

namespace records {

namespace {

inline bool isspace4(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
inline bool iscapital(char c) { return c >= 'A' && c <= 'Z'; }
inline bool isdigit10(char c) { return c >= '0' && c <= '9'; }
inline bool isletter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Point-valued properties whose values lose their blanks and line ends.
inline bool dropsblanks(std::string_view id) {
  if (id.size() == 1) return id[0] == 'B' || id[0] == 'W';
  return id.size() == 2 && id[0] == 'A' && (id[1] == 'B' || id[1] == 'W' || id[1] == 'E');
}

// Passes over a bracketed value whose "[" is at text[i - 1]; honours escapes.
// Returns the index just after the closing "]", or npos at the end of text.
size_t skipvalue(std::string_view text, size_t i) {
  const size_t n = text.size();
  while (i < n) {
    const char c = text[i];
    if (c == '\\') {
      i += 2;
      continue;
    }
    if (c == ']') return i + 1;
    ++i;
  }
  return std::string_view::npos;
}

class scanner {
 public:
  scanner(std::string_view text, sgfgame* game) : t_(text), g_(game) {}

  // Looks for the game with that 1-based index; with game null, only counts.
  sgfscanresult run(int index, int* counted);

 private:
  bool findgamestart(size_t& i, bool& startsatproperty);
  bool skipgame(size_t& i);
  sgfscanresult readgame(size_t i, bool startsatproperty);
  std::string_view intern(std::string_view s, size_t start, bool contiguous);
  size_t readvalue(size_t i, std::string_view id);

  std::string_view t_;
  sgfgame* g_;
  std::string id_, written_;
  size_t writtenstart_ = 0;
  bool contiguous_ = true;
  bool badname_ = false;  // the identifier being read holds a byte that is not a letter
};

// Step after a "(": decides whether a game begins there. On return true,
// i is at the ";" or at the "[" of the first property.
bool scanner::findgamestart(size_t& i, bool& startsatproperty) {
  const size_t n = t_.size();
  id_.clear();
  written_.clear();
  contiguous_ = true;
  startsatproperty = false;
  while (i < n) {
    const char c = t_[i];
    if (c == 0 || isspace4(c)) {
      if (!written_.empty() && c != 0) contiguous_ = false;
      ++i;
      continue;
    }
    if (c == ';' && written_.empty()) return true;
    if (c == '[' && !id_.empty() && id_.size() <= 2) {
      startsatproperty = true;
      return true;
    }
    if (!isletter(c) && !isdigit10(c)) return false;
    if (written_.empty()) writtenstart_ = i;
    written_ += c;
    if (iscapital(c) || isdigit10(c)) id_ += c;
    if (id_.size() > 3 || (written_.size() > 3 && id_.empty())) return false;
    ++i;
  }
  return false;
}

// Passes over a game from just after its "(" to just after its closing ")".
bool scanner::skipgame(size_t& i) {
  const size_t n = t_.size();
  int depth = 1;
  while (i < n) {
    const char c = t_[i++];
    if (c == '[') {
      i = skipvalue(t_, i);
      if (i == std::string_view::npos) return false;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) return true;
    }
  }
  return false;
}

std::string_view scanner::intern(std::string_view s, size_t start, bool contiguous) {
  if (contiguous && start + s.size() <= t_.size() && t_.substr(start, s.size()) == s) {
    return t_.substr(start, s.size());
  }
  g_->arena.emplace_back(s);
  return g_->arena.back();
}

// Reads one value from just after its "[". Returns the index after the "]",
// or npos when the text ends inside the value.
size_t scanner::readvalue(size_t i, std::string_view id) {
  const size_t n = t_.size();
  const bool dropblanks = dropsblanks(id);
  // Fast path: a value without escapes, zero bytes or (for points) blanks.
  size_t j = i;
  bool plain = true;
  while (j < n) {
    const char c = t_[j];
    if (c == ']') break;
    if (c == '\\' || c == 0 || (dropblanks && isspace4(c))) {
      plain = false;
      break;
    }
    ++j;
  }
  if (plain) {
    if (j >= n) return std::string_view::npos;
    g_->values.push_back(t_.substr(i, j - i));
    return j + 1;
  }
  std::string v(t_.substr(i, j - i));
  bool escape = false;
  for (; j < n; ++j) {
    const char c = t_[j];
    if (c == 0) continue;
    if (escape) {
      if (c == '\n') {
        escape = false;
      } else if (c == '\r') {
        // dropped, and the escape stays in force for a following line feed
      } else {
        escape = false;
        if (!(dropblanks && isspace4(c))) v += c;
      }
      continue;
    }
    if (c == '\\') {
      escape = true;
      continue;
    }
    if (c == ']') break;
    if (dropblanks && isspace4(c)) continue;
    v += c;
  }
  if (j >= n) return std::string_view::npos;
  g_->arena.push_back(std::move(v));
  g_->values.push_back(g_->arena.back());
  return j + 1;
}

sgfscanresult scanner::readgame(size_t i, bool startsatproperty) {
  sgfgame& g = *g_;
  const size_t n = t_.size();
  int depth = 1;
  int current = 0;
  g.nodes.push_back(sgfnode{-1, 1, 0, 0});
  enum { between, aftervalue } state = between;
  badname_ = false;
  if (startsatproperty) {
    // The first property came before any ";": it belongs to the first node.
    state = between;
    for (char c : id_) badname_ = badname_ || !iscapital(c);
  } else {
    ++i;  // the ";"
    id_.clear();
    written_.clear();
    contiguous_ = true;
  }
  sgfproperty* prop = nullptr;
  bool skipping = false;  // the values being read belong to a malformed property
  while (i < n) {
    const char c = t_[i];
    if (c == 0) {
      ++i;
      continue;
    }
    if (c == '[') {
      if (state == between && badname_) {
        // An identifier holding anything but letters: the property and all
        // its values are passed over.
        skipping = true;
        prop = nullptr;
        ++g.malformedproperties;
      } else if (state == between || (prop == nullptr && !skipping)) {
        sgfproperty p;
        p.id = intern(id_, writtenstart_, contiguous_ && id_ == written_);
        p.written = (id_ == written_) ? p.id : intern(written_, writtenstart_, contiguous_);
        p.firstvalue = static_cast<uint32_t>(g.values.size());
        g.properties.push_back(p);
        g.nodes[current].propertycount++;
        prop = &g.properties.back();
      }
      // A skipped value is still read as a value is, so that escapes end
      // it at the same "]".
      const size_t next = readvalue(i + 1, skipping ? std::string_view() : prop->id);
      if (next == std::string_view::npos) break;
      if (skipping) {
        g.values.pop_back();
      } else {
        prop->valuecount++;
      }
      i = next;
      state = aftervalue;
      continue;
    }
    if (isspace4(c)) {
      if (!written_.empty()) contiguous_ = false;
      ++i;
      continue;
    }
    if (state == aftervalue) {
      // Any other character begins the next identifier.
      id_.clear();
      written_.clear();
      contiguous_ = true;
      badname_ = false;
      prop = nullptr;
      skipping = false;
      state = between;
    }
    ++i;
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) {
        const sgfnode& last = g.nodes[current];
        g.trailingemptynode = current != 0 && last.propertycount == 0 &&
                              current + 1 == static_cast<int>(g.nodes.size());
        return sgfscanresult::found;
      }
      while (current != 0 && g.nodes[current].nesting != depth) current = g.nodes[current].parent;
    } else if (c == ';') {
      sgfnode node;
      node.parent = current;
      node.nesting = depth;
      node.firstproperty = static_cast<uint32_t>(g.properties.size());
      g.nodes.push_back(node);
      current = static_cast<int>(g.nodes.size()) - 1;
      id_.clear();
      written_.clear();
      contiguous_ = true;
      badname_ = false;
    } else if (isletter(c)) {
      // Identifiers are capital letters; the lower-case letters of old
      // long names ("AddBlack") are kept only in the written form.
      if (written_.empty()) {
        writtenstart_ = i - 1;
        contiguous_ = true;
      }
      written_ += c;
      if (iscapital(c)) id_ += c;
    } else {
      // Any other byte ends the identifier: what follows up to the end of
      // the property's values is a malformed property.
      badname_ = true;
    }
  }
  // End of text: a game still open only at its top level counts as read.
  return depth == 1 ? sgfscanresult::found : sgfscanresult::unexpectedend;
}

sgfscanresult scanner::run(int index, int* counted) {
  if (index < 1) index = 1;
  const size_t n = t_.size();
  size_t i = 0;
  int count = 0;
  while (true) {
    while (i < n && t_[i] != '(') ++i;
    if (i >= n) {
      if (counted) *counted = count;
      return sgfscanresult::notfound;
    }
    ++i;
    bool atproperty = false;
    if (!findgamestart(i, atproperty)) continue;  // not a game: look for the next "("
    ++count;
    if (count < index || g_ == nullptr) {
      if (atproperty) {
        i = skipvalue(t_, i + 1);
        if (i == std::string_view::npos) {
          if (counted) *counted = count;
          return sgfscanresult::unexpectedend;
        }
      }
      if (!skipgame(i)) {
        if (counted) *counted = count;
        return sgfscanresult::unexpectedend;
      }
      continue;
    }
    if (counted) *counted = count;
    return readgame(i, atproperty);
  }
}

}  // namespace

void sgfgame::clear() {
  nodes.clear();
  properties.clear();
  values.clear();
  arena.clear();
  trailingemptynode = false;
  malformedproperties = 0;
}

sgfscanresult scansgfgame(std::string_view text, int index, sgfgame& game) {
  game.clear();
  scanner s(text, &game);
  return s.run(index, nullptr);
}

int countsgfgames(std::string_view text) {
  scanner s(text, nullptr);
  int count = 0;
  s.run(INT_MAX, &count);
  return count;
}

bool copysgfgame(std::string_view text, size_t& pos, std::string* output) {
  const size_t n = text.size();
  size_t i = pos;
  while (i < n && text[i] != '(') ++i;
  if (i >= n) {
    pos = n;
    return false;
  }
  const size_t start = i++;
  int depth = 1;
  while (i < n) {
    const char c = text[i++];
    if (c == '[') {
      i = skipvalue(text, i);
      if (i == std::string_view::npos) break;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      if (output) {
        output->append(text.substr(start, i - start));
        output->push_back('\n');
      }
      pos = i;
      return true;
    }
  }
  pos = n;
  return false;
}

}  // namespace records
