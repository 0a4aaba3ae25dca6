// The responder's shared knowledge: dictionary, phrase grammar, response
// table and facts, read from the data files once and kept for the run.
//
// Files and folders:
//   - the shipped dict.txt, parse.txt, resps.txt and facts.txt are read
//     from the host's program data folder;
//   - then the user's learned additions, dict.txt and facts.txt in the
//     per-user data folder, are read on top of them when they exist;
//   - learned words and facts are written only to the per-user folder,
//     every write through platform::writefilesafely. Nothing here depends
//     on the current folder.
//
// Data files are plain text, one entry a line of at most 298 characters.
// A line that begins with a space or is empty is skipped, a line that
// begins with "*" is a comment, and the first word of any other line is
// its keyword. A broken line (too long, unknown keyword, too many words)
// is refused with a diagnostic naming the file and line; the rest of the
// file is still read.
//
// The tables have the fixed capacities below; a full table refuses more
// entries with its message rather than overwriting what it holds.
//
// User-interface thread only; one chatknowledge is shared by all the
// conversation windows of a run (sharedknowledge()), tests make their own.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chatresponder/responderhost.h"
#include "chatresponder/sentence.h"
#include "chatresponder/wordlist.h"

namespace chatresponder {

// The longest data line the reader accepts, without its newline.
inline constexpr int maxdataline = 298;

// One stored line of a data file: keyword and the words after it.
struct dataline {
  std::string keyword;
  std::vector<std::string> words;
  int classnum = 0;  // dictionary ".pos" lines: position in the class list
  bool comment() const { return !keyword.empty() && keyword[0] == '*'; }
};

struct fact {
  std::string key;  // who stated it
  int count = 0;
  int shippedcount = 0;  // the part of count that came from the shipped file
  std::vector<std::string> words;
  std::vector<reading> chosen;
  std::vector<std::array<int, 3>> marks;
};

class chatknowledge {
 public:
  // Capacities. 10000 dictionary lines and 9999 overflow nodes hold a
  // full everyday vocabulary with every learned word of a long run; 1000
  // grammar lines and 1500 response lines are several times what the
  // shipped files use; 29999 facts outlast years of conversations.
  static constexpr int maxdictlines = 10000;
  static constexpr int maxdictfields = 19;
  static constexpr int overflownodes = 10000;  // nodes 1..9999
  static constexpr int maxphraselines = 1000;
  static constexpr int maxphrasewords = 29;
  static constexpr int maxresponselines = 1500;
  static constexpr int maxresponsewords = 29;
  static constexpr int maxfacts = 29999;
  static constexpr int maxfactwords = 18;
  // Expansion passes over one reply before it is declared a loop; the
  // shipped replies need fewer than ten.
  static constexpr int maxexpansions = 64;

  chatknowledge();

  // The host gives folders, messages and diagnostics; it must outlive
  // this object or be replaced before the next call.
  void sethost(responderhost* host) { host_ = host; }
  responderhost* host() const { return host_; }

  // Loads every table not loaded yet, in the order grammar, responses,
  // dictionary, facts. A missing shipped file shows its message each time.
  void loadall();
  void readparse();
  void readresps();
  void readdict();
  void readfacts();

  bool dictloaded() const { return dictloaded_; }
  bool parseloaded() const { return parseloaded_; }
  bool respsloaded() const { return respsloaded_; }
  bool factsloaded() const { return factsloaded_; }

  // Seeds the generator behind random choices (0..32767 draws).
  void seedrandom(unsigned seed) { rng_.seed(seed); }
  int randomdraw();

  // ---- dictionary
  int lookupword(const std::string& word, int max, std::array<reading, 10>& out);
  bool appendword(const std::string& word, const std::string& classname);
  bool isabbrev(std::string_view token) const;
  bool insubst(const std::string& word, wordlist& out) const;
  int speechof(const std::string& classname);
  std::string speechname(int speech) const { return speechlist_.getword(speech); }
  std::string formname(int form) const { return formnames_.getword(form); }
  bool speechis(int speech, std::string_view name) const;
  bool formis(int form, std::string_view name) const;
  int dictwords() const { return dictwords_; }
  int dictlines() const { return static_cast<int>(dictlines_.size()); }
  // Suffix rules for forms written "*".
  static std::string makeform(const std::string& base, int classnum, int position);

  // ---- sentences
  void splitwords(sentence& s, const std::string& text) const;
  sentence makesentence(const std::string& from, const std::string& to,
                        const std::string& text) const;
  void analyseline(sentence& s, bool insubs);
  void lookupall(sentence& s);
  bool nextsentence(const sentence& line, int& position, sentence& out) const;
  std::string dumpsentence(const sentence& s) const;

  // ---- grammar
  void sentmatch(sentence& s, const std::string& key, bool debug);
  bool patternmatch(sentence& s, int line);
  int findelement(sentence& s, const std::string& element, int start, int limit);
  int elementmatch(sentence& s, const std::string& element, int position, int level);
  bool readingmatch(const sentence& s, int position, const std::string& name, int& which) const;
  std::string getphrase(int index);
  int phrasecount() const { return phrasenames_.size(); }

  // ---- responses (the per-conversation state a caller passes in)
  struct respondcontext {
    bool busy = false;
    std::string opponent;
    std::string ownname;
    bool debug = false;
    bool learning = false;     // may .addfact and .addword act?
    int* learnsleft = nullptr;  // learned items still allowed, when bounded
  };
  bool respond(sentence& s, sentence& o, const respondcontext& ctx, int start, int count);
  int respelement(const sentence& s, const std::string& e, int position, int count, bool next,
                  int& began);
  int responsecount() const { return static_cast<int>(resplines_.size()); }

  // ---- substitutions
  void buildreply(const sentence& s, sentence& o, const std::vector<std::string>& words,
                  const std::string& opponent, const std::string& ownname, bool debug);
  bool substitute(const sentence& s, sentence& o, const std::string& opponent,
                  const std::string& ownname, bool debug);
  // Expands until nothing is left, at most maxexpansions passes; a reply
  // that still expands then is reported once per run.
  void expandall(const sentence& s, sentence& o, const std::string& opponent,
                 const std::string& ownname, bool debug);

  // ---- facts
  bool addfact(const sentence& s, int count, bool shipped = false);
  bool savefacts();
  bool factmatch(int f, const sentence& pattern) const;
  int samefact(const sentence& s) const;  // -1 when none
  bool isfactname(const std::string& word) const;
  bool getfact(const sentence& pattern, sentence& target);
  void facttosentence(int f, sentence& target) const;
  int factcount() const { return static_cast<int>(facts_.size()); }
  const fact& factat(int f) const { return facts_[f]; }
  int lastfact() const { return lastfact_; }

  // Diagnostics go to the host (standard output without one).
  void diagnostic(const std::string& text) const;

 private:
  struct indexslot {
    int line = -1;   // the single line, when chain is 0
    int chain = 0;   // head node of an overflow chain
  };
  struct overflownode {
    int line = -1;
    int next = 0;
  };
  struct sourceline {
    int number;  // 1-based, in its file
    std::string text;
  };

  // Reads a data file into lines, refusing over-long ones. False when the
  // file cannot be opened.
  bool readdatafile(const std::filesystem::path& path, std::vector<sourceline>& lines,
                    const char* name);
  static bool splitdataline(const std::string& text, std::string& keyword,
                            std::vector<std::string>& words);
  void showmessage(const std::string& text) const;

  void adddictline(const std::string& text, const std::string& where);
  void enterform(const std::string& form, int line);
  struct found {
    reading r;
    int line;
  };
  int lookup(const std::string& word, int max, std::vector<found>& out);

  void wordsubst(const sentence& s, sentence& o, int i, const std::string& opponent,
                 const std::string& ownname);
  void factsubst(const sentence& s, sentence& o, int i, const std::string& opponent,
                 const std::string& ownname, bool debug);
  bool factelement(const sentence& s, const dataline& line, int& j, const std::string& opponent,
                   const std::string& ownname, bool debug);
  void factline(const std::string& text, bool shipped);
  void readfactsfile();

  responderhost* host_ = nullptr;
  std::minstd_rand rng_{1};

  // dictionary
  std::vector<dataline> dictlines_;
  wordlist classlist_, speechlist_, formnames_;
  int abbrfirst_ = -1, abbrlast_ = -1, insubfirst_ = -1, insublast_ = -1;
  std::vector<indexslot> index_;
  std::vector<overflownode> nodes_;
  int nextnode_ = 1;
  int dictwords_ = 0;
  bool dictfullreported_ = false;
  bool overflowreported_ = false;
  bool dictloaded_ = false;

  // grammar
  std::vector<dataline> phraselines_;
  wordlist phrasenames_;
  int phrasefirst_ = -1, phraselast_ = -1, sentfirst_ = -1, sentlast_ = -1;
  bool parseloaded_ = false;

  // responses
  std::vector<dataline> resplines_;
  int outsubfirst_ = -1, outsublast_ = -1;
  bool respsloaded_ = false;
  std::set<std::string> loopsreported_;

  // facts
  std::vector<fact> facts_;
  std::unordered_map<std::string, int> factnames_;
  int lastfact_ = -1;
  bool factsloaded_ = false;
};

// The one knowledge store of the desktop program.
chatknowledge& sharedknowledge();

}  // namespace chatresponder
