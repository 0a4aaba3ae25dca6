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
#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"
#include "records/sgfparse.h"

namespace {

struct Record {
  int size = 19;
  std::vector<std::pair<int, int>> moves;  // point (or board::PASS), colour; setup stones first
};

int sgfpoint(std::string_view v, int size) {
  if (v.size() < 2) return board::PASS;
  const int x = v[0] - 'a', y = v[1] - 'a';
  if (x < 0 || y < 0 || x >= size || y >= size) return board::PASS;
  return y * size + x;
}

bool readrecord(const std::filesystem::path& path, Record& r) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string data = text.str();
  records::sgfgame game;
  if (records::scansgfgame(data, 1, game) != records::sgfscanresult::found) return false;
  for (int node = 0; node >= 0;) {
    const records::sgfnode& n = game.nodes[node];
    for (uint32_t i = 0; i < n.propertycount; ++i) {
      const records::sgfproperty& p = game.properties[n.firstproperty + i];
      if (p.id == "SZ") r.size = std::atoi(std::string(game.value(p, 0)).c_str());
      const int colour = p.id == "B" || p.id == "AB" ? 0 : p.id == "W" || p.id == "AW" ? 1 : -1;
      if (colour < 0) continue;
      for (uint32_t v = 0; v < p.valuecount; ++v) r.moves.push_back({sgfpoint(game.value(p, v), r.size), colour});
    }
    int child = -1;
    for (int k = node + 1; k < static_cast<int>(game.nodes.size()); ++k)
      if (game.nodes[k].parent == node) {
        child = k;
        break;
      }
    node = child;
  }
  return true;
}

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
    if (!readrecord(files[i], r)) continue;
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
