// patterncompile: compiles the pattern text files into "patterns.dat", and
// back.
//
//   patterncompile [FOLDER [OUTPUT]]
//       reads the eleven .pat files of FOLDER (default: the current folder)
//       and writes OUTPUT (default FOLDER/patterns.dat). On any error every
//       error is printed as "file:line: reason", nothing is written (an old
//       OUTPUT stays byte for byte) and the exit status is 1.
//   patterncompile --decompile PATTERNS.DAT FOLDER
//       writes the eleven .pat files of a compiled file into FOLDER.
//   patterncompile --rewrite FOLDER
//       reads the text files and writes them back in their written form.
//
// The last line says what was done. Exit status 0 on success, 1 on a
// failure, 2 for bad arguments.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "editors/patterndb/patterndb.h"
#include "platform/safefile.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: patterncompile [FOLDER [OUTPUT]]\n"
               "       patterncompile --decompile PATTERNS.DAT FOLDER\n"
               "       patterncompile --rewrite FOLDER\n");
  return 2;
}

int failed(const std::vector<std::string>& errors) {
  for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  std::fprintf(stderr, "%zu errors, nothing written\n", errors.size());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--decompile") {
    if (args.size() != 3) return usage();
    std::string bytes, error;
    if (!platform::readwholefile(args[1], bytes, &error)) return failed({args[1] + ": " + error});
    patterndb::database db;
    if (!patterndb::decompilepatterns(bytes, db, error)) return failed({args[1] + ": " + error});
    std::vector<std::string> errors;
    std::filesystem::create_directories(args[2]);
    if (!patterndb::writepatternfiles(args[2], db, errors)) return failed(errors);
    std::printf("decompiled %d patterns, %d moves into %s\n", db.npatterns(), db.nmoves(), args[2].c_str());
    return 0;
  }
  if (!args.empty() && args[0] == "--rewrite") {
    if (args.size() != 2) return usage();
    patterndb::database db;
    std::vector<std::string> errors;
    if (!patterndb::readpatternfiles(args[1], db, errors)) return failed(errors);
    if (!patterndb::writepatternfiles(args[1], db, errors)) return failed(errors);
    std::printf("rewrote %d patterns\n", db.npatterns());
    return 0;
  }
  if (args.size() > 2 || (!args.empty() && args[0].rfind("--", 0) == 0)) return usage();
  const std::filesystem::path folder = args.empty() ? "." : args[0];
  const std::filesystem::path output = args.size() > 1 ? std::filesystem::path(args[1]) : folder / "patterns.dat";
  patterndb::database db;
  std::vector<std::string> errors;
  if (!patterndb::readpatternfiles(folder, db, errors)) return failed(errors);
  std::string bytes, error;
  if (!patterndb::compilepatterns(db, bytes, error)) return failed({error});
  if (!platform::writefilesafely(output, bytes, &error)) return failed({output.string() + ": " + error});
  std::printf("compiled %d patterns, %d moves, %d hash entries into %s (%zu bytes)\n", db.npatterns(), db.nmoves(),
              static_cast<int>(db.data.hash.size()), output.string().c_str(), bytes.size());
  return 0;
}
