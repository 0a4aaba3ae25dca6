// The phrase grammar: named phrases and sentence patterns that give each
// sentence its kind, recording chosen readings and phrase marks.
#include "chatresponder/knowledge.h"

namespace chatresponder {

// A number outside the phrase list's range is reported and gives an empty name.
std::string chatknowledge::getphrase(int index) {
  if (index < 0 || index > wordlist::maxwords) {
    diagnostic("getphrase error " + std::to_string(index) + "\n");
    return {};
  }
  return phrasenames_.getword(index);
}

bool chatknowledge::readingmatch(const sentence& s, int position, const std::string& name,
                                 int& which) const {
  for (int r = 0; r < s.nreadings[position]; ++r) {
    const reading& rd = s.readings[position][r];
    if (speechis(rd.speech, name) || formis(rd.form, name) || rd.root == name) {
      which = r;
      return true;
    }
  }
  return false;
}

// Returns the position just after element matched at position, or 0 for no match. A phrase name
// tries its .phrase lines in order, matching their items one after another by recursion and
// marking covered words at this level with the phrase number; the first fully matching line wins.
// Any other element matches a reading's speech, form or root, or the word itself, and records the
// chosen reading.
int chatknowledge::elementmatch(sentence& s, const std::string& element, int position, int level) {
  if (position < 0 || position >= s.count) return 0;
  int phrase = 0;
  if (phrasefirst_ >= 0 && phrasenames_.findword(element, phrase)) {
    int stopped = position;
    for (int l = phrasefirst_; l <= phraselast_; ++l) {
      const dataline& line = phraselines_[l];
      if (line.words.empty() || line.words[0] != element) continue;
      int n = position;
      bool all = true;
      for (size_t k = 1; k < line.words.size(); ++k) {
        int end = elementmatch(s, line.words[k], n, level + 1);
        if (end == 0) {
          all = false;
          break;
        }
        // Deeper levels still match but leave no marks.
        if (level < sentence::levels && end > n) {
          for (int w = n; w < end; ++w) s.marks[w][level] = phrase;
        }
        n = end;
      }
      stopped = n;
      if (all) return n;
    }
    // When every line has failed, marks from this level down are cleared up to where the last line
    // tried got.
    for (int w = position; w <= stopped && w < s.count; ++w) {
      for (int lv = level; lv < sentence::levels; ++lv) s.marks[w][lv] = 0;
    }
    return 0;
  }
  int which = 0;
  if (readingmatch(s, position, element, which)) {
    s.chosen[position] = s.readings[position][which];
    return position + 1;
  }
  if (s.words[position] == element) {
    s.chosen[position] = s.nreadings[position] > 0 ? s.readings[position][0] : reading{};
    return position + 1;
  }
  if (level < sentence::levels) s.marks[position][level] = 0;
  return 0;
}

int chatknowledge::findelement(sentence& s, const std::string& element, int start, int limit) {
  for (int p = start; p < limit && p < s.count; ++p) {
    int end = elementmatch(s, element, p, 0);
    if (end != 0) return end;
  }
  return 0;
}

// Walks a .sent line's items with i as the next unmatched word. .neg fails the pattern if the next
// item occurs anywhere from i on; .next makes the next item begin exactly at i; .* takes one word
// that is neither end-of-sentence nor punctuation; .end fails if more than one word remains or the
// last word is end-of-sentence; any other item is searched forward and i moves past it.
bool chatknowledge::patternmatch(sentence& s, int line) {
  const dataline& pattern = phraselines_[line];
  int i = 0;
  bool neg = false;
  bool next = false;
  bool matched = true;
  auto isclass = [&](int position, const char* name) {
    return position < s.count && speechis(s.chosen[position].speech, name);
  };
  for (size_t k = 1; k < pattern.words.size() && matched; ++k) {
    const std::string& item = pattern.words[k];
    if (item == ".neg") {
      neg = true;
    } else if (item == ".next") {
      next = true;
    } else if (item == ".end") {
      if (i < s.count - 1 || (s.count > 0 && isclass(s.count - 1, ".eos"))) matched = false;
    } else if (item == ".*") {
      if (i >= s.count || isclass(i, ".eos") || isclass(i, ".punct")) {
        matched = false;
      } else {
        ++i;
        neg = next = false;
      }
    } else if (neg) {
      neg = false;
      if (findelement(s, item, i, s.count) != 0) matched = false;
    } else {
      int end = findelement(s, item, i, next ? i + 1 : s.count);
      next = false;
      if (end == 0) matched = false;
      else i = end;
    }
  }
  // A failed pattern clears all top-level marks.
  if (!matched) {
    for (int w = 0; w < sentence::maxwords; ++w) s.marks[w][0] = 0;
  }
  return matched;
}

// Sets the sentence kind: .lresp sentences stay as they are, the default is .sresp, and the first
// .sent line named key (any line when key is "*") whose pattern matches gives its name. Words
// whose first reading is end-of-sentence are then marked 1 at the top level and chosen as .eos.
void chatknowledge::sentmatch(sentence& s, const std::string& key, bool debug) {
  if (!parseloaded_ || s.kind == ".lresp") return;
  s.kind = ".sresp";
  if (sentfirst_ >= 0) {
    for (int l = sentfirst_; l <= sentlast_; ++l) {
      const dataline& line = phraselines_[l];
      if (line.comment() || line.keyword != ".sent" || line.words.empty()) continue;
      if (key != "*" && line.words[0] != key) continue;
      if (patternmatch(s, l)) {
        s.kind = line.words[0];
        if (debug) {
          std::string text = "Sentence match: " + line.keyword + " ";
          for (const std::string& w : line.words) text += w + " ";
          diagnostic(text + "\n");
        }
        break;
      }
    }
  }
  int eos = -1;
  if (!speechlist_.findword(".eos", eos)) eos = -1;
  for (int i = 0; i < s.count; ++i) {
    if (s.nreadings[i] > 0 && speechis(s.readings[i][0].speech, ".eos")) {
      s.marks[i][0] = 1;
      if (eos >= 0) s.chosen[i].speech = eos;
    }
  }
  if (debug) diagnostic(dumpsentence(s));
}

}  // namespace chatresponder
