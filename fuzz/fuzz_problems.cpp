// Fuzz target of problem files (".prb") as the problem-set code takes
// them: any bytes split into problems, counted and read without a crash, a
// hang or a sanitizer report; a problem that reads is written and read back
// the same, and a change to one problem of a file keeps every other problem
// exactly as it was.

#include <string>
#include <vector>

#include "fuzzinput.h"
#include "gamewindow/problemsets.h"
#include "records/filedispatch.h"
#include "records/gametree.h"
#include "records/sgfcompare.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzinput::check;
  const std::string_view text = fuzzinput::astext(data, size);
  const int flag = records::problemflagof(text);
  gamewindow::countproblemlines(text);
  gamewindow::levelfromname(text.substr(0, 64));
  const std::vector<std::string> games = gamewindow::problemgames(text);

  // The first few problems read through the record readers, and what they
  // read is written and read back the same.
  const int readable = flag == records::PROBLEMISHI ? 3 : static_cast<int>(std::min<size_t>(games.size(), 3));
  for (int n = 1; n <= readable; ++n) {
    records::gametree first(19, records::RULESJAPANESE, true, 0);
    if (!records::readrecordtext(first, text, "fuzz.prb", n, flag)) continue;
    std::string written;
    if (!records::recordtext(first, "fuzz.sgf", written)) continue;
    records::gametree second(19, records::RULESJAPANESE, true, 0);
    check(records::readrecordtext(second, written, "fuzz.sgf", 1, records::PROBLEMNONE), "written problem refused",
          written);
    const std::string difference = records::comparerecords(first, second);
    check(difference.empty(), "problem round trip differs", difference + "\n" + written);
  }

  // Changes to a file: the other problems stay byte for byte.
  if (flag == records::PROBLEMISHI || games.empty()) return 0;
  const std::filesystem::path path = fuzzinput::scratch("problems") / "fuzz.prb";
  fuzzinput::writebytes(path, text);
  check(gamewindow::problemsinfile(path) == static_cast<int>(games.size()), "problem count differs");
  std::string error;
  const int last = static_cast<int>(games.size());
  check(gamewindow::rewriteproblemfile(path, last, games.back(), &error), "rewrite refused", error);
  const std::vector<std::string> after = gamewindow::problemgames(fuzzinput::readbytes(path));
  check(after == games, "rewriting a problem changed the file's problems", fuzzinput::readbytes(path));
  if (games.size() > 1) {
    check(gamewindow::deleteproblemfromfile(path, 1, &error), "delete refused", error);
    const std::vector<std::string> left = gamewindow::problemgames(fuzzinput::readbytes(path));
    check(left == std::vector<std::string>(games.begin() + 1, games.end()), "deleting a problem changed the others",
          fuzzinput::readbytes(path));
  }
  return 0;
}
