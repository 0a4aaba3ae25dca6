// Small data sets for the responder's tests, written into a fresh program
// data folder; a file left as nullopt is missing.
#pragma once

#include <optional>
#include <string>

#include "testhost.h"

namespace chatresponder::testing {

// The classes every fixture needs: unknown words, sentence ends,
// punctuation, and the classes the lookup names.
inline const char* basedict =
    ".pos .none um\n"
    ".pos .eos .\n"
    ".pos .eos ?\n"
    ".pos .eos !\n"
    ".pos .punct ,\n"
    ".pos .adverb very\n"
    ".pos .vnoun opponent\n"
    ".pos .pnoun brovan\n";

struct datafiles {
  std::optional<std::string> dict = std::string(basedict);
  std::optional<std::string> parse = std::string("* no patterns\n");
  std::optional<std::string> resps = std::string("* no responses\n");
  std::optional<std::string> facts = std::string("");
};

inline std::filesystem::path writefixture(const datafiles& files) {
  auto folder = freshfolder("program");
  if (files.dict) writetext(folder / "dict.txt", *files.dict);
  if (files.parse) writetext(folder / "parse.txt", *files.parse);
  if (files.resps) writetext(folder / "resps.txt", *files.resps);
  if (files.facts) writetext(folder / "facts.txt", *files.facts);
  return folder;
}

// A program folder that removes itself.
struct fixturefolder {
  explicit fixturefolder(const datafiles& files) : path(writefixture(files)) {}
  ~fixturefolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

}  // namespace chatresponder::testing

#include <tuple>
#include <vector>

#include "chatresponder/knowledge.h"

namespace chatresponder::testing {

// Knowledge loaded from a fixture, with the host that saw its messages.
struct loadedknowledge {
  explicit loadedknowledge(const datafiles& files) : folder(files), host(folder.path) {
    knowledge.sethost(&host);
    knowledge.loadall();
  }
  fixturefolder folder;
  testhost host;
  chatknowledge knowledge;
};

using readingtuple = std::tuple<std::string, std::string, int>;  // root, class, form

inline std::vector<readingtuple> readingsof(chatknowledge& k, const std::string& word, int max = 10) {
  std::array<reading, 10> found;
  int n = k.lookupword(word, max, found);
  std::vector<readingtuple> out;
  for (int i = 0; i < n; ++i) out.emplace_back(found[i].root, k.speechname(found[i].speech), found[i].form);
  return out;
}

// The words of a sentence, for comparisons.
inline std::vector<std::string> wordsof(const sentence& s) {
  return std::vector<std::string>(s.words.begin(), s.words.begin() + s.count);
}

}  // namespace chatresponder::testing
