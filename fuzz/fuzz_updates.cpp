// Fuzz target of the online-update answers: the version file and the
// problem index from the update server (the problem files it names are
// read by the problem-set code, fuzz_problems). Whatever the server sends,
// every name taken from the index is a plain ".prb" name that stays in the
// problems folder, and the version verdict is one of the three.

#include <string>

#include "app/updates.h"
#include "fuzzinput.h"
#include "platform/safefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using fuzzinput::check;
  const std::string_view text = fuzzinput::astext(data, size);
  const app::versionanswer answer = app::readversionfile(text);
  check(answer.kind == app::versionanswer::unreadable || answer.kind == app::versionanswer::latest ||
            answer.kind == app::versionanswer::offer,
        "bad version verdict");
  check(answer.kind != app::versionanswer::unreadable || answer.changes.empty(), "changes from an unreadable file");
  const auto pieces = fuzzinput::pieces(text, 2);
  app::readversionfile(pieces[0], pieces.back());

  const app::problemindex index = app::readproblemindex(text);
  for (const std::string& name : index.files) {
    check(!name.empty() && platform::plainfilename(name) == name, "index name is not a plain name", name);
    check(name.find('/') == std::string::npos && name != "." && name != "..", "index name leaves the folder", name);
    check(name.size() > 4, "index name without a stem", name);
  }
  check(index.isindex || (index.files.empty() && index.skipped.empty()), "names taken from an error page");
  return 0;
}
