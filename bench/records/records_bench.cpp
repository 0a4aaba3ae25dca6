// Reading game records from memory into game trees.
//
// ReadCorpus reads every SGF file of the shared corpus (already in memory)
// into a fresh game tree per file and reports the throughput in bytes per
// second (MB/s in the output); ReadCorpusWithTrees also counts making and
// freeing the trees. ScanCorpus measures the scanner alone, and
// WriteCorpus the SGF writer.
//
// For comparison, bench/records/sabaki_throughput.js measures the npm
// package @sabaki/sgf on the same files.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/safefile.h"
#include "records/filedispatch.h"
#include "records/gametree.h"
#include "records/sgf.h"
#include "records/sgfparse.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string>& corpus() {
  static const std::vector<std::string> files = [] {
    std::vector<fs::path> paths;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(BROVAN_SHARED_DATA_DIR) / "sgf")) {
      if (e.is_regular_file() && e.path().extension() == ".sgf") paths.push_back(e.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> v;
    for (const fs::path& p : paths) {
      std::string bytes;
      platform::readwholefile(p, bytes);
      v.push_back(std::move(bytes));
    }
    return v;
  }();
  return files;
}

int64_t corpusbytes() {
  int64_t n = 0;
  for (const std::string& f : corpus()) n += static_cast<int64_t>(f.size());
  return n;
}

// Fresh trees for every file; made and freed outside the timed part, which
// is the reading of the texts into them.
void ReadCorpus(benchmark::State& state) {
  const auto& files = corpus();
  std::vector<std::unique_ptr<records::gametree>> trees(files.size());
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& t : trees) t = std::make_unique<records::gametree>(19, records::RULESJAPANESE, true, 0);
    state.ResumeTiming();
    for (size_t i = 0; i < files.size(); ++i) {
      benchmark::DoNotOptimize(
          records::readrecordtext(*trees[i], files[i], "corpus.sgf", 1, records::PROBLEMNONE));
    }
  }
  state.SetBytesProcessed(state.iterations() * corpusbytes());
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(ReadCorpus)->Unit(benchmark::kMillisecond);

void ReadCorpusWithTrees(benchmark::State& state) {
  const auto& files = corpus();
  for (auto _ : state) {
    for (const std::string& f : files) {
      auto tree = std::make_unique<records::gametree>(19, records::RULESJAPANESE, true, 0);
      benchmark::DoNotOptimize(records::readrecordtext(*tree, f, "corpus.sgf", 1, records::PROBLEMNONE));
    }
  }
  state.SetBytesProcessed(state.iterations() * corpusbytes());
}
BENCHMARK(ReadCorpusWithTrees)->Unit(benchmark::kMillisecond);

void ScanCorpus(benchmark::State& state) {
  records::sgfgame game;
  for (auto _ : state) {
    for (const std::string& f : corpus()) benchmark::DoNotOptimize(records::scansgfgame(f, 1, game));
  }
  state.SetBytesProcessed(state.iterations() * corpusbytes());
}
BENCHMARK(ScanCorpus)->Unit(benchmark::kMillisecond);

void WriteCorpus(benchmark::State& state) {
  std::vector<std::unique_ptr<records::gametree>> trees;
  for (const std::string& f : corpus()) {
    trees.push_back(std::make_unique<records::gametree>(19, records::RULESJAPANESE, true, 0));
    records::readrecordtext(*trees.back(), f, "corpus.sgf", 1, records::PROBLEMNONE);
  }
  int64_t written = 0;
  std::string out;
  for (auto _ : state) {
    for (const auto& t : trees) {
      out.clear();
      records::writesgf(*t, out);
      written += static_cast<int64_t>(out.size());
    }
  }
  state.SetBytesProcessed(written);
}
BENCHMARK(WriteCorpus)->Unit(benchmark::kMillisecond);

}  // namespace
