// Expanding the substitution words of replies, facts to learn and fact
// patterns: binding references, fixed names, ".fact" lookups and the
// random alternatives of ".outsub" lines.
#include <cctype>
#include <ctime>

#include "chatresponder/knowledge.h"

namespace chatresponder {

namespace {

// A lone "." or "$" is at most one character, so it stays literal text.
bool issubstitution(const std::string& w) {
  return w.size() >= 2 && (w[0] == '.' || w[0] == '$');
}

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void chatknowledge::buildreply(const sentence& s, sentence& o, const std::vector<std::string>& words,
                               const std::string& opponent, const std::string& ownname,
                               bool debug) {
  // Words past the sentence's capacity are refused by insertword and dropped.
  for (const std::string& w : words) o.insertword(o.count, w);
  expandall(s, o, opponent, ownname, debug);
}

void chatknowledge::expandall(const sentence& s, sentence& o, const std::string& opponent,
                              const std::string& ownname, bool debug) {
  // Each pass expands only the first substitution word, so an expansion that yields further
  // substitution words is handled by later passes.
  for (int pass = 0; pass < maxexpansions; ++pass) {
    if (!substitute(s, o, opponent, ownname, debug)) return;
  }
  // Still expanding: a substitution that names itself. Report it once and
  // leave its remaining words inert.
  std::string names;
  for (int i = 0; i < o.count; ++i) {
    if (issubstitution(o.words[i])) {
      if (names.find(o.words[i]) == std::string::npos) names += " " + o.words[i];
      // Changing the first character to '*' makes issubstitution false, so the word stays as plain
      // text.
      o.words[i][0] = '*';
    }
  }
  // The set is keyed on the whole name list, so the same loop is reported once per chatknowledge.
  if (loopsreported_.insert(names).second) {
    diagnostic("Reply substitution does not end; stopped expanding:" + names + "\n");
  }
}

bool chatknowledge::substitute(const sentence& s, sentence& o, const std::string& opponent,
                               const std::string& ownname, bool debug) {
  for (int i = 0; i < o.count; ++i) {
    if (!issubstitution(o.words[i])) continue;
    if (o.words[i] == ".fact") factsubst(s, o, i, opponent, ownname, debug);
    else wordsubst(s, o, i, opponent, ownname);
    return true;
  }
  return false;
}

void chatknowledge::wordsubst(const sentence& s, sentence& o, int i, const std::string& opponent,
                              const std::string& ownname) {
  std::string w = o.words[i];
  if (w[0] == '$') {
    const bool digit = w.size() >= 2 && std::isdigit(static_cast<unsigned char>(w[1]));
    const int n = digit ? w[1] - '0' : -1;
    // Only "$n" or "$np" with a single digit below nbindings is a binding. Example: with one
    // binding, "$1" and "$12" are both removed.
    if (!digit || n >= s.nbindings || (w.size() > 2 && !(w.size() == 3 && w[2] == 'p'))) {
      // Not a binding of this sentence: it has nothing to stand for.
      o.removewords(i, i);
      return;
    }
    const int b = s.bindings[n];
    o.removewords(i, i);
    // "$np" copies the bound word and every following word that shares its level-0 mark. Example:
    // bindings[0] 4 and marks 2,2,2,3 from word 4 on copy words 4 to 6 into o at i, i+1 and i+2.
    if (w.size() == 3) {
      const int mark = s.marks[b][0];
      int at = i;
      for (int k = b; k < s.count && s.marks[k][0] == mark; ++k) copywords(s, k, k, o, at++);
    } else {
      copywords(s, b, b, o, i);
    }
    if (i >= o.count) return;
    // The copied word is checked against the named substitutions below, so a binding that holds
    // ".me" expands in this same call.
    w = o.words[i];
  }
  if (w == ".null") {
    o.removewords(i, i);
  } else if (w == ".lastfact") {
    if (lastfact_ < 0 || lastfact_ >= static_cast<int>(facts_.size())) {
      // An empty word stays in place when no fact has been learned.
      o.setword(i, "");
      return;
    }
    const fact& f = facts_[lastfact_];
    o.setword(i, f.words[0]);
    for (size_t k = 1; k < f.words.size(); ++k) o.insertword(i + static_cast<int>(k), f.words[k]);
  } else if (w == ".rank") {
    o.setword(i, "15 kyu");
  } else if (w == ".from") {
    o.setword(i, s.from);
  } else if (w == ".opponent") {
    o.setword(i, opponent);
  } else if (w == ".color") {
    o.setword(i, "unknown");
  } else if (w == ".me") {
    o.setword(i, lowered(ownname));
  } else if (w == ".myname") {
    o.setword(i, ownname);
  } else if (w == ".time") {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", local.tm_hour, local.tm_min);
    o.setword(i, buffer);
  } else if (w.size() >= 2 && w[0] == '.') {
    // The draw with the highest value wins among the ".outsub" lines whose first word is this
    // name. Because the test is strict, a tie keeps the earlier line.
    int chosen = -1;
    int best = -1;
    if (outsubfirst_ >= 0) {
      for (int l = outsubfirst_; l <= outsublast_; ++l) {
        const dataline& line = resplines_[l];
        if (line.comment() || line.keyword != ".outsub" || line.words.empty() || line.words[0] != w)
          continue;
        const int draw = randomdraw();
        if (draw > best) {
          best = draw;
          chosen = l;
        }
      }
    }
    if (chosen < 0 || resplines_[chosen].words.size() < 2) {
      // An unknown name is made inert rather than removed, so it still shows in the reply.
      if (chosen < 0) {
        o.words[i][0] = '*';
      } else {
        o.removewords(i, i);  // an alternative with no words says nothing
      }
      return;
    }
    const dataline& line = resplines_[chosen];
    o.setword(i, line.words[1]);
    // The alternative's words after its name go in at i+1 onward, after the first replaced the
    // substitution word.
    for (size_t k = 2; k < line.words.size(); ++k) o.insertword(i + static_cast<int>(k) - 1, line.words[k]);
  }
}

void chatknowledge::factsubst(const sentence& s, sentence& o, int i, const std::string& opponent,
                              const std::string& ownname, bool debug) {
  sentence pattern;
  pattern.from = s.from;
  int end = i + 1;
  // The pattern is the words between ".fact" and ".ef", without either marker.
  for (; end < o.count && o.words[end] != ".ef"; ++end) pattern.insertword(pattern.count, o.words[end]);

  // The pattern's own substitutions are expanded first, with the same bindings. The closing "." is
  // added only after that.
  expandall(s, pattern, opponent, ownname, debug);
  pattern.insertword(pattern.count, ".");
  sentence f;
  const bool found = getfact(pattern, f);
  if (debug) {
    auto word = [](const sentence& x, int n) { return n < x.count ? x.words[n] : std::string(); };
    std::string text = "getfact words " + std::to_string(pattern.count) + ":";
    // The diagnostic shows the first five words of the pattern and the fact, and the fact's first
    // five level-0 marks (0 past its end).
    for (int n = 0; n < 5; ++n) text.append(" ").append(word(pattern, n));
    text += ", found (" + std::to_string(found ? 1 : 0) + ")";
    for (int n = 0; n < 5; ++n) text.append(" ").append(word(f, n));
    text += ", phrase";
    for (int n = 0; n < 5; ++n) text.append(" ").append(std::to_string(n < f.count ? f.marks[n][0] : 0));
    diagnostic(text + "\n");
  }
  // This removes ".fact" through ".ef", or through the last word when no ".ef" follows.
  o.removewords(i, end < o.count ? end : o.count - 1);
  if (!found) {
    o.insertword(i, "*FACT LOOKUP ERROR*");
    return;
  }
  // The reply takes the fact's words that stand where the pattern has
  // wildcards. The pattern's words were expanded, so walk the expanded
  // ones (without the added ".").
  int place = 0;
  int at = i;
  const int walked = pattern.count - 1;

  // Each pattern word steps one fact word, except "*p", which takes the whole run of fact words
  // sharing a level-0 mark. Example: pattern "*p likes" with fact "the dog likes" marked 1,1,2
  // copies "the dog" and leaves place at 2.
  for (int n = 0; n < walked && place < f.count; ++n) {
    const std::string& w = pattern.words[n];
    if (!w.empty() && w[0] == '*') {
      if (w.size() > 1 && w[1] == 'p') {
        const int mark = f.marks[place][0];
        do {
          copywords(f, place, place, o, at++);
          ++place;
        } while (place < f.count && f.marks[place][0] == mark);
      } else {
        copywords(f, place, place, o, at++);
        ++place;
      }
    } else {
      // A literal pattern word matched a fact word, so that word is skipped and not copied.
      ++place;
    }
  }
}

}  // namespace chatresponder
