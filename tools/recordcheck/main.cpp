// recordcheck: reads game records, writes each back in its own format,
// reads that again and compares the two trees node by node.
//
//   recordcheck [--out DIR] [--out-format sgf|go] FILE-OR-FOLDER...
//   recordcheck --read-only [--repeat K] FILE-OR-FOLDER...
//
// One line per file that is refused (with the program's message) or whose
// round trip differs, then "N files: R round-trips identical, D differ, F
// refused". With --out the written files are kept under DIR with the same
// relative paths. With --out-format the records are written (and read back)
// in that format instead of their own, and kept files get its extension.
// With --read-only every file is only read, from memory, K
// times, and the last line is "read N files, B bytes, K times in T s: X MB/s",
// T being processor time.
// The exit status is 0 when every file read and round-tripped identically.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/safefile.h"
#include "records/filedispatch.h"
#include "records/gametree.h"
#include "records/sgfcompare.h"

namespace fs = std::filesystem;

namespace {

struct inputfile {
  fs::path path;      // as found
  fs::path relative;  // below the folder given on the command line
  std::string bytes;
};

bool isrecord(const fs::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".sgf" || ext == ".go" || ext == ".prb" || ext == ".mgt";
}

std::unique_ptr<records::gametree> newtree(std::string& message) {
  auto tree = std::make_unique<records::gametree>(19, records::RULESJAPANESE, true, 0);
  tree->setmessagehandler([&message](const std::string& text) {
    if (message.empty()) message = text;
  });
  return tree;
}

int usage() {
  std::fprintf(stderr,
               "usage: recordcheck [--out DIR] [--out-format sgf|go] FILE-OR-FOLDER...\n"
               "       recordcheck --read-only [--repeat K] FILE-OR-FOLDER...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path outdir;
  std::string outformat;
  bool readonly = false;
  int repeat = 1;
  std::vector<fs::path> roots;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      outdir = argv[++i];
    } else if (a == "--out-format" && i + 1 < argc) {
      outformat = argv[++i];
      if (outformat != "sgf" && outformat != "go") return usage();
    } else if (a == "--read-only") {
      readonly = true;
    } else if (a == "--repeat" && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else {
      roots.emplace_back(a);
    }
  }
  if (roots.empty()) return usage();

  std::vector<inputfile> files;
  for (const fs::path& root : roots) {
    std::error_code ec;
    if (fs::is_directory(root, ec)) {
      std::vector<fs::path> found;
      for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
        if (entry.is_regular_file() && isrecord(entry.path())) found.push_back(entry.path());
      }
      std::sort(found.begin(), found.end());
      for (const fs::path& p : found) files.push_back({p, fs::relative(p, root), {}});
    } else {
      files.push_back({root, root.filename(), {}});
    }
  }

  int refused = 0;
  int identical = 0;
  int differ = 0;
  size_t bytes = 0;
  for (inputfile& f : files) {
    std::string error;
    if (!platform::readwholefile(f.path, f.bytes, &error)) {
      std::printf("%s: refused: %s\n", f.path.c_str(), error.c_str());
      ++refused;
      f.bytes.clear();
    }
    bytes += f.bytes.size();
  }

  if (readonly) {
    // Processor time of this process: on a busy machine the wall clock
    // counts other programs too.
    const std::clock_t start = std::clock();
    for (int k = 0; k < repeat; ++k) {
      for (const inputfile& f : files) {
        std::string message;
        auto tree = newtree(message);
        records::readrecordtext(*tree, f.bytes, f.path.string(), 1, 0);
      }
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const double mb = static_cast<double>(bytes) * repeat / 1e6;
    std::printf("read %zu files, %zu bytes, %d times in %.3f s: %.1f MB/s\n", files.size(), bytes, repeat,
                seconds, seconds > 0 ? mb / seconds : 0.0);
    return 0;
  }

  for (const inputfile& f : files) {
    if (f.bytes.empty() && !fs::exists(f.path)) continue;
    std::string message;
    auto first = newtree(message);
    const std::string name = f.path.string();
    if (!records::readrecordtext(*first, f.bytes, name, 1, 0)) {
      std::printf("%s: refused: %s\n", name.c_str(), message.c_str());
      ++refused;
      continue;
    }
    std::string written;
    std::string writtenname = outformat.empty() ? name : "record." + outformat;
    if (!records::recordtext(*first, writtenname, written)) {
      // No writer for this extension: keep the record as SGF.
      writtenname = "record.sgf";
      records::recordtext(*first, writtenname, written);
    }
    if (!outdir.empty()) {
      fs::path target = outdir / f.relative;
      if (!outformat.empty()) target.replace_extension("." + outformat);
      std::error_code ec;
      fs::create_directories(target.parent_path(), ec);
      std::string error;
      if (!platform::writefilesafely(target, written, &error)) {
        std::printf("%s: not kept: %s\n", name.c_str(), error.c_str());
      }
    }
    std::string message2;
    auto second = newtree(message2);
    if (!records::readrecordtext(*second, written, writtenname, 1, 0)) {
      std::printf("%s: differs: the written record is refused: %s\n", name.c_str(), message2.c_str());
      ++differ;
      continue;
    }
    const std::string difference = records::comparerecords(*first, *second);
    if (!difference.empty()) {
      std::printf("%s: differs: %s\n", name.c_str(), difference.c_str());
      ++differ;
      continue;
    }
    ++identical;
  }
  std::printf("%zu files: %d round-trips identical, %d differ, %d refused\n", files.size(), identical, differ,
              refused);
  return differ == 0 && refused == 0 ? 0 : 1;
}
