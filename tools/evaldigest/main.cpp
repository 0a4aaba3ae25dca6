// evaldigest: a digest of every engine table after each evaluation pass
// along the main lines of game records, to check that a change meant to
// make the evaluation cheaper leaves every judgement as it was.
//
//   evaldigest [--every K] [--moves N] FILE-OR-FOLDER...
//
// For every record (SGF files; folders are searched for *.sgf, taken in
// name order; with --every K only the first, the K+1-th, ...) of a size
// the engine plays, a new game starts at level 4, a full pass runs, and
// then each move of the main line (setup stones first, at most N moves
// with --moves) is played as a game move followed by an incremental pass;
// after the last move a full pass runs once more. Each pass's table
// snapshot goes into a running digest. One line per record: its name, the
// moves played and the digest; the last line digests the whole run. Two
// builds that print the same lines judged every position alike.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"
#include "tools/common/mainline.h"

namespace {

using Record = tools::mainline;

struct Digest {
  uint64_t h = 0xCBF29CE484222325ULL;
  void add(int64_t v) {
    h ^= static_cast<uint64_t>(v);
    h *= 0x100000001B3ULL;
  }
  void addsnapshot() {
    const board::TableSnapshot s = board::takesnapshot();
    for (const board::TableSnapshot::Entry& e : s.entries) {
      for (const char ch : e.name) add(ch);
      add(static_cast<int64_t>(e.values.size()));
      for (const int64_t v : e.values) add(v);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  size_t every = 1, most = SIZE_MAX;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--every" || a == "--moves") && i + 1 < argc) {
      const long v = std::atol(argv[++i]);
      if (v < 1) return 2;
      (a == "--every" ? every : most) = static_cast<size_t>(v);
      continue;
    }
    const std::filesystem::path p(a);
    if (std::filesystem::is_directory(p)) {
      std::vector<std::filesystem::path> found;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(p))
        if (entry.is_regular_file() && entry.path().extension() == ".sgf") found.push_back(entry.path());
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    } else {
      files.push_back(p);
    }
  }
  Digest all;
  for (size_t i = 0; i < files.size(); i += every) {
    Record r;
    if (!tools::readmainline(files[i], r)) continue;
    if (r.size != 9 && r.size != 13 && r.size != 19) continue;
    board::initgame(r.size, 0, 1, 1000);
    board::playlevel = 4;
    Digest d;
    evaluate::evaluateposition(evaluate::EVALFULL);
    d.addsnapshot();
    size_t played = 0;
    for (const auto& [point, colour] : r.moves) {
      if (played >= most) break;
      if (board::gamemove(point, colour, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED) break;
      ++played;
      evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
      d.addsnapshot();
    }
    evaluate::evaluateposition(evaluate::EVALFULL);
    d.addsnapshot();
    std::printf("%s %zu %016llx\n", files[i].filename().string().c_str(), played, static_cast<unsigned long long>(d.h));
    all.add(static_cast<int64_t>(d.h));
  }
  std::printf("all %016llx\n", static_cast<unsigned long long>(all.h));
  return 0;
}
