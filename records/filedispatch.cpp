/*
 * Picks a record reader or writer by the extension of the last path component. openrecord loads
 * the bytes with readwholefile and hands them to readrecordtext. That function resets the tree's
 * properties, dispatches to readishi or readsgf, and then fills in a default komi and a missing
 * rank. saverecord sends ".go" and ".sgf" through recordtext and writefilesafely, and every other
 * extension to the tree's savefile.
 */
#include "records/filedispatch.h"

#include <cerrno>
#include <cstdio>

#include "platform/safefile.h"
#include "records/ishi.h"
#include "records/recordtexts.h"
#include "records/sgf.h"

namespace records {

namespace {

// The extension from the last "." of the file name on; empty when none.
std::string_view extensionof(std::string_view path) {
  // Only '/' counts as a separator, so a dot in a folder name is ignored. For example, "a.b/game"
  // gives "" and "x/game.tar.sgf" gives ".sgf".
  const size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

// Fills in a missing rank from the other one and the handicap.
void derivemissingrank(movetree& tree) {
  // Acts only when exactly one rank is known. When both ranks are set, or both are missing, the
  // tree is left unchanged.
  if (tree.blackrank == NORANK && tree.whiterank != NORANK) {
    tree.blackrank = derivedrank(true, tree.whiterank, tree.handicap);
  } else if (tree.whiterank == NORANK && tree.blackrank != NORANK) {
    tree.whiterank = derivedrank(false, tree.blackrank, tree.handicap);
  }
}

}  // namespace

int problemflagof(std::string_view text) {
  // The first line runs up to the first CR or LF. An empty text gives an empty first line, and so
  // PROBLEMSGF.
  const size_t end = text.find_first_of("\r\n");
  const std::string_view first = text.substr(0, end);
  return first.size() == 5 && isprefix(first, "event") ? PROBLEMISHI : PROBLEMSGF;
}

bool readrecordtext(gametree& tree, std::string_view text, std::string_view path, int index, int problem) {
  const std::string_view ext = extensionof(path);
  if (ext.empty()) {
    tree.showmessage("No extension on file name!");
    return false;
  }
  // Resetting before reading keeps values from an earlier record from surviving. Komi and result
  // are set to their "none" values so that the check after reading can tell whether the file gave
  // a komi.
  tree.clearproperties();
  tree.komi = NOKOMI;
  tree.resultmarker = NORESULT;
  // A reader that fails without a message of its own gets one here.
  const std::string before = tree.lastmessage();
  bool ok;
  // ".go" is always read as Ishi, and ".prb" only when the flag says Ishi. Every other file,
  // including a ".prb" flagged SGF, goes to readsgf.
  if (isprefix(ext, ".go") || (isprefix(ext, ".prb") && problem == PROBLEMISHI)) {
    ok = readishi(tree, text, index, problem);
  } else {
    ok = readsgf(tree, text, index, path);
  }
  if (!ok && tree.lastmessage() == before) {
    // An index below 1 is reported as game 1.
    tree.showmessage("No game " + std::to_string(index < 1 ? 1 : index) + " could be read from " +
                     std::string(path));
  }
  // Runs even when the read failed, so the tree always ends with a komi.
  if (tree.komi == NOKOMI) tree.defaultkomi();
  derivemissingrank(tree);
  return ok;
}

bool openrecord(gametree& tree, const std::string& path, int index, int problem) {
  if (extensionof(path).empty()) {
    tree.showmessage("No extension on file name!");
    return false;
  }
  std::string bytes;
  // Cleared so that `cause` comes from readwholefile's failing call and not from an earlier one.
  errno = 0;
  if (!platform::readwholefile(path, bytes)) {
    const int cause = errno;
    char text[64];
    std::snprintf(text, sizeof text, "Can't open file (%d): , ", cause);
    tree.showmessage(text + path);
    return false;
  }
  return readrecordtext(tree, bytes, path, index, problem);
}

bool gametree::readfile(const std::string& path, int index, bool problem) {
  int flag = PROBLEMNONE;
  if (problem) {
    // A problem set in Ishi form says so on its first line.
    std::string bytes;
    // The result is ignored. An unreadable file leaves `bytes` empty and so gives PROBLEMSGF, and
    // openrecord then reports the open failure itself.
    platform::readwholefile(path, bytes);
    flag = problemflagof(bytes);
  }
  return openrecord(*this, path, index, flag);
}

// `out` is left untouched for any extension without a writer here.
bool recordtext(const gametree& tree, std::string_view path, std::string& out) {
  const std::string_view ext = extensionof(path);
  if (isprefix(ext, ".go")) {
    writeishiheader(tree, out);
    return true;
  }
  if (isprefix(ext, ".sgf")) {
    writesgf(tree, out);
    return true;
  }
  return false;
}

bool saverecord(movetree& tree, const std::string& path) {
  const std::string_view ext = extensionof(path);
  if (ext.empty()) {
    tree.showmessage("File name must have an extension");
    return false;
  }
  if (isprefix(ext, ".prb")) {
    tree.showmessage("Can't save problem file: " + path);
    return false;
  }
  // Only a gametree has text writers here. Another kind of movetree, or an extension with no
  // writer, falls back to the tree's own savefile.
  const auto* record = dynamic_cast<const gametree*>(&tree);
  std::string text;
  if (!record || !recordtext(*record, path, text)) return tree.savefile(path);
  std::string error;
  if (!platform::writefilesafely(path, text, &error)) {
    // The reason stored in `error` is not shown; the message names only the path.
    tree.showmessage("Can't open file for writing: " + path);
    return false;
  }
  return true;
}

}  // namespace records
