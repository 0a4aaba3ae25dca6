// Fuzz target of the chat responder. The first byte picks what comes from
// the input:
//   even  its data files: up to four pieces replace dict.txt, parse.txt,
//         resps.txt and facts.txt of the shipped set, and a few plain lines
//         are answered with what loads;
//   odd   the lines of another user, answered one by one with the shipped
//         files and learning on; the facts learned are saved, and a fresh
//         load of the files reads the same facts back.
// Nothing may crash, hang or grow without bound.

#include <memory>
#include <string>

#include "chatresponder/knowledge.h"
#include "chatresponder/responder.h"
#include "fuzzinput.h"

namespace {

using fuzzinput::check;
namespace fs = std::filesystem;

class host : public chatresponder::responderhost {
 public:
  host(fs::path program, fs::path user) : program_(std::move(program)), user_(std::move(user)) {}
  void showmessage(const std::string&) override {}
  fs::path programdatafolder() const override { return program_; }
  fs::path userdatafolder() const override { return user_; }
  void diagnostic(const std::string&) override {}
  double nowseconds() const override { return now += 60.0; }

 private:
  fs::path program_, user_;
  mutable double now = 1000.0;
};

const char* const datafiles[4] = {"dict.txt", "parse.txt", "resps.txt", "facts.txt"};

std::string shipped(int file) { return fuzzinput::readbytes(fs::path(BROVAN_DATA_DIR) / datafiles[file]); }

void answer(chatresponder::responder& talk, std::string_view line) {
  std::string reply;
  if (talk.chatreply(std::string(line), reply)) check(reply.size() < 100000, "a reply without bound");
}

std::string factsof(const chatresponder::chatknowledge& k) {
  std::string out;
  for (int f = 0; f < k.factcount(); ++f) {
    const chatresponder::fact& one = k.factat(f);
    out += one.key + " " + std::to_string(one.count) + ":";
    for (const std::string& w : one.words) out += " " + w;
    out += "\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fs::path& folder = fuzzinput::scratch("chat");
  const fs::path program = folder / "program", user = folder / "user";
  fs::create_directories(program);
  fs::create_directories(user);
  const std::string_view body = fuzzinput::astext(data + 1, size - 1);
  const bool files = (data[0] & 1) == 0;
  const auto pieces = fuzzinput::pieces(body, 4);
  for (int f = 0; f < 4; ++f) {
    fuzzinput::writebytes(program / datafiles[f], files && static_cast<size_t>(f) < pieces.size() ? std::string(pieces[f]) : shipped(f));
  }
  host h(program, user);
  chatresponder::chatknowledge knowledge;
  knowledge.sethost(&h);
  knowledge.seedrandom(1);
  knowledge.loadall();
  chatresponder::responder talk(h, knowledge);
  talk.setnames("visitor");
  talk.setlocal(true);
  if (files) {
    for (const char* line : {"hello brovan", "what is a ko?", "you are a good player.", "my name is sam. i like go!"})
      answer(talk, line);
    return 0;
  }
  size_t start = 0;
  int lines = 0;
  while (start < body.size() && lines < 20) {
    size_t end = body.find('\n', start);
    if (end == std::string_view::npos) end = body.size();
    answer(talk, body.substr(start, end - start));
    start = end + 1;
    ++lines;
  }
  if (!knowledge.savefacts()) return 0;
  chatresponder::chatknowledge again;
  again.sethost(&h);
  again.loadall();
  check(factsof(again) == factsof(knowledge), "learned facts read back differently",
        factsof(knowledge) + "----\n" + factsof(again));
  return 0;
}
