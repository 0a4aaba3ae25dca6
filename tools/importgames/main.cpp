// importgames: learns game records into the learning databases of a folder,
// with the engine in this process, as the game window's import does.
//
//   importgames [--quiet] [--every K] [--limit N] DATAFOLDER FILE-OR-FOLDER...
//
// Each file is read and filtered as the import does (its status lines are
// printed), the engine replays and learns every game that passes, and at
// the end the databases are saved into DATAFOLDER (created when missing).
// Folders are walked depth first in name order, 20 levels deep. With
// --every K only every K-th game file found is read (the first, the K+1-th,
// ...); with --limit N the import stops after N games were learned. With
// --quiet only the counts are printed. Then one line per outcome of the
// files and the last line
//   games: L learned, R refused; positions P, moves M
// (P and M over the three databases, record 0 not counted). The exit status
// is 0 when the databases loaded and saved.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editors/gameimport.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/enginetext.h"
#include "engine/knowledge/learn.h"

namespace fs = std::filesystem;

namespace {

struct counts {
  long long files[editors::IMPORTOUTCOMES] = {};
  long long learned = 0, refused = 0;
};

void say(bool quiet, const std::string& text) {
  if (!quiet && !text.empty()) std::fputs(text.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  bool quiet = false;
  long long every = 1, limit = -1;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--quiet") {
      quiet = true;
    } else if (a == "--every" && i + 1 < argc) {
      every = std::max(1LL, std::atoll(argv[++i]));
    } else if (a == "--limit" && i + 1 < argc) {
      limit = std::atoll(argv[++i]);
    } else {
      args.push_back(a);
    }
  }
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: importgames [--quiet] [--every K] [--limit N] DATAFOLDER FILE-OR-FOLDER...\n");
    return 2;
  }
  const fs::path data = args[0];
  std::error_code ec;
  fs::create_directories(data, ec);
  std::string folder = data.string();
  if (folder.back() != '/') folder += '/';
  const int started = board::inittuvo(folder, 1024) & 0xFFFF;
  say(false, board::takeenginetext());
  if (started != board::ENGINEREADY || !knowledge::learnloaded()) {
    std::fprintf(stderr, "importgames: the learning databases in %s did not load\n", folder.c_str());
    return 1;
  }

  counts c;
  long long found = 0;
  auto importfile = [&](const std::string& path) {
    if (found++ % every != 0) return;
    editors::importresult r = editors::learngamefile(path, 19);
    say(quiet, r.status);
    ++c.files[static_cast<int>(r.outcome)];
    if (!r.record) return;
    if (knowledge::addgame(*r.record) == 1) {
      ++c.learned;
    } else {
      ++c.refused;
    }
    say(quiet, board::takeenginetext());
  };
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (limit >= 0 && c.learned >= limit) break;
    if (fs::is_directory(args[i], ec)) {
      editors::folderwalk walk;
      if (!walk.start(args[i])) {
        std::printf("Can't open directory: %s\n", args[i].c_str());
        continue;
      }
      std::string status;
      for (fs::path p = walk.next(status); !p.empty(); p = walk.next(status)) {
        say(quiet, status);
        status.clear();
        importfile(p.string());
        if (limit >= 0 && c.learned >= limit) break;
      }
    } else {
      importfile(args[i]);
    }
  }
  const bool saved = knowledge::savelearn();
  say(false, board::takeenginetext());
  long long positions = 0, moves = 0;
  for (int d = 0; d < knowledge::LEARNDATABASES; ++d) {
    positions += std::max(0, knowledge::learnpositioncount(d) - 1);
    moves += std::max(0, knowledge::learnmovecount(d) - 1);
  }
  for (int o = 0; o < editors::IMPORTOUTCOMES; ++o)
    std::printf("files %s: %lld\n", editors::outcomename(static_cast<editors::importoutcome>(o)), c.files[o]);
  knowledge::freelearn();
  std::printf("games: %lld learned, %lld refused; positions %lld, moves %lld\n", c.learned, c.refused, positions, moves);
  return saved ? 0 : 1;
}
