// The fact store: what the responder knows and learns, with who said it
// and how often.
#include <cctype>
#include <cstdlib>

#include "chatresponder/knowledge.h"
#include "platform/safefile.h"

namespace chatresponder {

namespace {

// Written as the key of a fact whose speaker has no name (a local
// conversation), so the line is read back.
constexpr const char* unnamedkey = "someone";

}  // namespace

bool chatknowledge::isfactname(const std::string& word) const {
  return factnames_.count(word) != 0;
}

void chatknowledge::factline(const std::string& text, bool shipped) {
  if (text.empty() || text[0] == ' ' || text[0] == '\n' || text[0] == '*') return;
  size_t i = text.find_first_of(" \t");
  const std::string key = text.substr(0, i);
  int count = 1;
  std::string rest;
  if (i != std::string::npos) {
    ++i;
    if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      count = 0;
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        if (count < 100000000) count = count * 10 + (text[i] - '0');
        ++i;
      }
      while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    }
    rest = text.substr(i);
  }
  if (static_cast<int>(facts_.size()) % 10 == 0) diagnostic(".");
  sentence s = makesentence(key, ".whocares", rest);
  analyseline(s, false);
  sentmatch(s, ".factresp", false);
  if (s.kind == ".factresp") {
    addfact(s, count, shipped);
  } else {
    diagnostic("unrecognized fact in facts.txt deleted.\n" + dumpsentence(s));
  }
}

bool chatknowledge::addfact(const sentence& s, int count, bool shipped) {
  if (s.kind != ".factresp") {
    diagnostic("Error - addfact, not a fact!\n" + dumpsentence(s));
    return false;
  }
  const int same = samefact(s);
  if (same >= 0) {
    facts_[same].count += count;
    if (shipped) facts_[same].shippedcount += count;
    return true;
  }
  if (static_cast<int>(facts_.size()) >= maxfacts) {
    diagnostic("TOO MANY FACTS!\n");
    return false;
  }
  if (s.count > maxfactwords) {
    diagnostic("Fact too long\n");
    return false;
  }
  // The facts file holds a fact as its words split at blanks, and reading a
  // line splits it again: a word that splitting would cut or join ("*" opens
  // a word only from the fourth on) or a line past the reader's length would
  // come back as another fact, so such a fact is not taken.
  std::string line;
  for (int i = 0; i < s.count; ++i) line += (i ? " " : "") + s.words[i];
  sentence again;
  splitwords(again, line);
  bool readsback = again.count == s.count;
  for (int i = 0; readsback && i < s.count; ++i) readsback = again.words[i] == s.words[i];
  if (!readsback) {
    diagnostic("Fact would not read back as it stands\n");
    return false;
  }
  fact f;
  f.key = s.from;
  f.count = count;
  f.shippedcount = shipped ? count : 0;
  for (int i = 0; i < s.count; ++i) {
    f.words.push_back(s.words[i]);
    f.chosen.push_back(s.chosen[i]);
    f.marks.push_back({s.marks[i][0], s.marks[i][1], s.marks[i][2]});
  }
  if (!f.words.empty()) ++factnames_[f.words[0]];
  facts_.push_back(std::move(f));
  return true;
}

bool chatknowledge::factmatch(int index, const sentence& pattern) const {
  const fact& f = facts_[index];
  const int n = static_cast<int>(f.words.size());
  int place = 0;
  int taken = -1;
  for (int k = 0; k < pattern.count; ++k) {
    if (place >= n) return false;
    const std::string& w = pattern.words[k];
    if (!w.empty() && w[0] == '*') {
      if (!f.words[place].empty() && f.words[place][0] == '.') return false;
      if (w.size() > 1 && w[1] == 'p') {
        const int mark = f.marks[place][0];
        taken = place++;
        while (place < n && place < 20 && f.marks[place][0] == mark) taken = place++;
      } else {
        taken = place++;
      }
    } else {
      if (w != f.words[place] && w != f.chosen[place].root) return false;
      taken = place++;
    }
  }
  return taken >= 0 && !f.words[taken].empty() && f.words[taken][0] == '.';
}

int chatknowledge::samefact(const sentence& s) const {
  for (int f = 0; f < static_cast<int>(facts_.size()); ++f) {
    if (factmatch(f, s)) return f;
  }
  return -1;
}

void chatknowledge::facttosentence(int index, sentence& target) const {
  const fact& f = facts_[index];
  for (int i = 0; i < static_cast<int>(f.words.size()); ++i) {
    target.insertword(i, f.words[i]);
    target.chosen[i] = f.chosen[i];
    target.marks[i] = {f.marks[i][0], f.marks[i][1], f.marks[i][2], 0, 0};
  }
}

bool chatknowledge::getfact(const sentence& pattern, sentence& target) {
  target.reset();
  int chosen = -1;
  int best = -1;
  for (int f = 0; f < static_cast<int>(facts_.size()); ++f) {
    if (!factmatch(f, pattern)) continue;
    const int draw = randomdraw();
    if (draw > best) {
      best = draw;
      chosen = f;
    }
  }
  if (chosen < 0) return false;
  lastfact_ = chosen;
  facttosentence(chosen, target);
  return true;
}

bool chatknowledge::savefacts() {
  if (!factsloaded_) return false;
  const std::filesystem::path user = host_ ? host_->userdatafolder() : std::filesystem::path();
  if (user.empty()) {
    diagnostic("Can't open factstmp.txt: no per-user data folder\n");
    return false;
  }
  // Only what was learned goes to the user's file: the shipped facts are
  // read from the program's folder every run, and a count beyond the
  // shipped one is kept as the learned part.
  std::string bytes;
  for (const fact& f : facts_) {
    const int learned = f.count - f.shippedcount;
    if (learned <= 0) continue;
    bytes += (f.key.empty() ? std::string(unnamedkey) : f.key) + " " + std::to_string(learned);
    for (const std::string& w : f.words) bytes += " " + w;
    bytes += "\n";
  }
  std::error_code ec;
  std::filesystem::create_directories(user, ec);
  const std::filesystem::path temp = user / "factstmp.txt";
  const std::filesystem::path current = user / "facts.txt";
  const std::filesystem::path old = user / "factsold.txt";
  std::string error;
  if (!platform::writefilesafely(temp, bytes, &error)) {
    diagnostic("Can't open factstmp.txt: " + error + "\n");
    return false;
  }
  // Keep the previous copy, then move the complete new one into place.
  std::string previous;
  if (std::filesystem::exists(current, ec)) {
    if (!platform::readwholefile(current, previous, &error) ||
        !platform::writefilesafely(old, previous, &error)) {
      diagnostic("Can't keep factsold.txt: " + error + "\n");
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, current, ec);
  if (ec) {
    diagnostic("Can't replace facts.txt: " + ec.message() + "\n");
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace chatresponder
