// The response table: which reply, fact or word a sentence of a kind gets.
#include "chatresponder/knowledge.h"

namespace chatresponder {

namespace {

// These words end a line's pattern; everything after the first of them is the action's arguments.
bool isaction(const std::string& w) { return w == ".resp" || w == ".addfact" || w == ".addword"; }

}  // namespace

// Returns one past the matched words, or 0 when nothing matches, with began set to the first
// matched word. It tries, in order: the literal word, a run of words marked with a phrase of that
// name, and then a reading match.
int chatknowledge::respelement(const sentence& s, const std::string& e, int position, int count,
                               bool next, int& began) {
  // With .next, only the current position may match. Without it, the search runs up to count, e.g.
  // position 2 and count 5 try 2, 3 and 4.
  const int last = next ? position + 1 : count;
  for (int p = position; p < last && p < s.count; ++p) {
    if (s.words[p] == e) {
      began = p;
      return p + 1;
    }
  }
  int phrase = 0;
  // Phrase number 0 is never searched for. A phrase match takes in the whole run of words carrying
  // the same mark.
  if (phrasenames_.findword(e, phrase) && phrase != 0) {
    for (int p = position; p < last && p < s.count; ++p) {
      if (s.marks[p][0] == phrase) {
        int end = p + 1;
        while (end < s.count && s.marks[end][0] == phrase) ++end;
        began = p;
        return end;
      }
    }
  }
  for (int p = position; p < last && p < s.count; ++p) {
    int which = 0;
    if (readingmatch(s, p, e, which)) {
      began = p;
      return p + 1;
    }
  }
  return 0;
}

bool chatknowledge::factelement(const sentence& s, const dataline& line, int& j,
                                const std::string& opponent, const std::string& ownname,
                                bool debug) {
  // Pattern words run from after ".fact" to the next ".fact" or action.
  sentence pattern;
  pattern.from = s.from;
  // The pattern starts after the ".fact" word at j. k stops at the next ".fact" or action, or at
  // the end of the line.
  int k = j + 1;
  std::string text;
  for (; k < static_cast<int>(line.words.size()); ++k) {
    const std::string& w = line.words[k];
    if (w == ".fact" || isaction(w)) break;
    pattern.insertword(pattern.count, w);
    text += w + " ";
  }
  if (debug) diagnostic("looking for fact: " + text + "\n");
  if (pattern.count == 0) return false;
  // Substitutions such as names are expanded, and a final "." is added before comparing with the
  // stored facts.
  expandall(s, pattern, opponent, ownname, debug);
  pattern.insertword(pattern.count, ".");
  // j is moved only for a non-empty pattern; an empty one fails the line anyway.
  j = k;
  if (samefact(pattern) >= 0) return true;
  if (debug) {
    std::string words;
    for (int i = 0; i < pattern.count; ++i) words += pattern.words[i] + " ";
    diagnostic("didn't find fact: " + words + "\n");
  }
  return false;
}

bool chatknowledge::respond(sentence& s, sentence& o, const respondcontext& ctx, int start,
                            int count) {
  bool replied = false;
  bool factadded = false;
  auto isclass = [&](int position, const char* name) {
    return position >= 0 && position < s.count && speechis(s.chosen[position].speech, name);
  };
  // Every line whose keyword equals the sentence's kind is tried, and bindings restart for each
  // line. Pattern items are read until the first action word, and ok going false stops the line.
  for (size_t r = 0; r < resplines_.size(); ++r) {
    const dataline& line = resplines_[r];
    if (line.comment() || line.keyword != s.kind) continue;
    s.nbindings = 0;
    int p = start;
    bool neg = false;
    bool next = false;
    bool ok = true;
    int j = 0;
    const int n = static_cast<int>(line.words.size());
    while (ok && j < n && !isaction(line.words[j])) {
      const std::string& item = line.words[j];
      if (item == ".neg") {
        neg = true;
      } else if (item == ".next") {
        next = true;
      } else if (item == ".busy" || item == ".shout") {
        const bool flag = item == ".busy" ? ctx.busy : s.shout;
        // The flag must be set, or must be clear after .neg; .neg and .next affect only the item
        // that follows them.
        if (neg ? flag : !flag) ok = false;
        neg = next = false;
      } else if (item == ".end") {
        // .end needs the match to have reached the last word, and that word must be of class .eos.
        if (p < count - 1 || !isclass(p, ".eos")) ok = false;
      } else if (item == ".fact") {
        if (!factelement(s, line, j, ctx.opponent, ctx.ownname, ctx.debug)) ok = false;
        // Skipping ++j leaves the word that ended the fact pattern to the loop condition, so an
        // action stops the loop and a second .fact is read next.
        continue;  // j now stands at the word that ended the pattern
      } else if (item == ".*" || item == ".*p") {
        if (p >= s.count || isclass(p, ".eos") || isclass(p, ".punct")) {
          ok = false;
        } else {
          s.addbinding(p);
          const int mark = s.marks[p][0];
          ++p;
          // .*p binds one word and then skips the rest of that word's phrase run.
          if (item == ".*p") {
            while (p < s.count && s.marks[p][0] == mark) ++p;
          }
          neg = next = false;
        }
      } else {
        int began = 0;
        const int end = respelement(s, item, p, count, next, began);
        if (neg) {
          neg = next = false;
          // With .neg, any match fails the line, and the position does not move.
          if (end != 0) ok = false;
        } else if (end == 0) {
          ok = false;
        } else {
          s.addbinding(began);
          p = end;
          next = false;
        }
      }
      ++j;
    }
    if (!ok) continue;
    if (ctx.debug && s.kind != ".lresp") {
      std::string text = "found keyword match: " + line.keyword + ":";
      for (const std::string& w : line.words) text += " " + w;
      text += "\n            tags : ";
      for (int b = 0; b < s.nbindings; ++b) text += " " + s.words[s.bindings[b]];
      diagnostic(text + "\n");
    }
    // A matching line with no action only gives its debug output.
    if (j >= n) continue;
    const std::string& action = line.words[j];
    const std::vector<std::string> rest(line.words.begin() + j + 1, line.words.end());
    if (action == ".resp") {
      // Only the first matching .resp builds the reply, but later lines may still add facts or
      // words.
      if (!replied) {
        buildreply(s, o, rest, ctx.opponent, ctx.ownname, ctx.debug);
        replied = true;
      }
    } else if (action == ".addfact") {
      // At most one fact per call. It is learned only when learning is allowed and a bounded
      // budget is not used up; a null budget means no bound.
      if (factadded || !ctx.learning || (ctx.learnsleft && *ctx.learnsleft <= 0)) continue;
      sentence f;
      f.from = s.from;
      buildreply(s, f, rest, ctx.opponent, ctx.ownname, ctx.debug);
      // The built fact is analysed and matched as a .factresp sentence before it is stored.
      analyseline(f, true);
      sentmatch(f, ".factresp", false);
      if (ctx.debug) diagnostic("adding new fact: \n" + dumpsentence(f));
      factadded = true;
      if (addfact(f, 1)) {
        if (ctx.learnsleft) --*ctx.learnsleft;
        savefacts();
      }
    } else if (action == ".addword") {
      if (rest.size() < 2 || !ctx.learning || (ctx.learnsleft && *ctx.learnsleft <= 0)) continue;
      std::string word = rest[0];
      // "$N" names the Nth binding by a single digit: "$1" learns the word bound second,
      // s.words[s.bindings[1]].
      if (word.size() >= 2 && word[0] == '$') {
        const int b = word[1] - '0';
        if (b < 0 || b >= s.nbindings) {
          diagnostic("No binding " + word + " for a word to learn\n");
          continue;
        }
        word = s.words[s.bindings[b]];
      }
      if (ctx.debug) diagnostic("Adding new word " + word + " " + rest[1] + "\n");
      // The budget drops only when the word was really appended.
      if (appendword(word, rest[1]) && ctx.learnsleft) --*ctx.learnsleft;
    }
  }
  return replied;
}

}  // namespace chatresponder
