/*
 * Turns one game record into a learning record and walks folders for game files. learngamefile
 * reads a file into a gametree and hands it to makelearnrecord. makelearnrecord applies its
 * filters in order: ranks, length, root move, first move, then setup count. It returns the first
 * failing outcome with its status line, or a filled record. folderwalk keeps a stack of
 * name-sorted listings, one per folder level; next pops finished levels and pushes each subfolder
 * as it meets it.
 */
#include "editors/gameimport.h"

#include <algorithm>
#include <cctype>
#include <new>

#include "records/filedispatch.h"
#include "records/recordtexts.h"

namespace editors {

namespace {

// Both values lie just past the point numbers of a 19-line board (0 to 360), so they never clash
// with a point.
constexpr int NOPOINT = 361;
constexpr int PASSENTRY = 362;

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The entry of a move: its point (361 none, 362 a pass) and colour.
void addentry(knowledge::learnrecord& r, records::packedmove move, int size) {
  int point = NOPOINT;
  if (move.ispass()) {
    point = PASSENTRY;
  } else if (move.ispoint() && move.x() < size && move.y() < size) {
    // Example: size 19 with x 3 and y 15 gives 288. A point off the board, or a move that is
    // neither point nor pass, stays 361.
    point = move.y() * size + move.x();
  }
  // The callers check entrycount against LEARNENTRIES before calling, because this does not.
  r.entrypoints[r.entrycount] = static_cast<uint16_t>(point);
  // Colours above 2 are stored as 2.
  r.entrycolours[r.entrycount] = static_cast<uint16_t>(std::min(move.colour(), 2));
  ++r.entrycount;
}

}  // namespace

const char* outcomename(importoutcome outcome) {
  switch (outcome) {
    case importoutcome::learnrecord: return "sent";
    case importoutcome::badfile: return "bad file";
    case importoutcome::noranks: return "ranks below 2 dan";
    case importoutcome::shortgame: return "short";
    case importoutcome::moveinroot: return "move in root";
    case importoutcome::passfirst: return "pass first";
    case importoutcome::setupstones: return "too many setup stones";
  }
  return "";
}

int resultwinner(std::string_view result) {
  const std::string text = lower(result);
  if (text.empty()) return 3;
  // Examples: "B+R" gives 0, "W+3.5" gives 1, "0" or any text holding "jigo" or "draw" gives 2,
  // and "Void" gives 3.
  if (text[0] == '0' || text.find("jigo") != std::string::npos || text.find("draw") != std::string::npos) return 2;
  if (text.size() < 2 || text[1] != '+') return 3;
  if (text[0] == 'b') return 0;
  if (text[0] == 'w') return 1;
  return 3;
}

bool parsedate(std::string_view text, int& year, int& month, int& day) {
  year = month = day = 0;
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    if (!digits(text.substr(0, 4)) || !digits(text.substr(5, 2)) || !digits(text.substr(8, 2))) return false;
    year = records::wholenumber(text.substr(0, 4));
    month = records::wholenumber(text.substr(5, 2));
    day = records::wholenumber(text.substr(8, 2));
    return true;
  }
  // Six characters at least makes text[2] readable for the slash test.
  if (text.size() < 6) return false;
  const std::size_t slash = text[1] == '/' ? 1 : text[2] == '/' ? 2 : std::string_view::npos;
  if (slash == std::string_view::npos) return false;
  const std::size_t second = text.find('/', slash + 1);
  // The day between the slashes must be one or two digits.
  if (second == std::string_view::npos || second - slash - 1 < 1 || second - slash - 1 > 2) return false;
  const std::string_view m = text.substr(0, slash), d = text.substr(slash + 1, second - slash - 1),
                         y = text.substr(second + 1);
  if (!digits(m) || !digits(d) || !digits(y) || (y.size() != 4 && y.size() != 2)) return false;
  month = records::wholenumber(m);
  day = records::wholenumber(d);
  // A two-digit year counts from 1900: "5/12/04" gives 1904. No field is set until every check has
  // passed.
  year = records::wholenumber(y) + (y.size() == 2 ? 1900 : 0);
  return true;
}

bool isgamefilename(std::string_view name) {
  for (const char* ext : {".sgf", ".go", ".mgt", ".SGF", ".GO", ".MGT"})
    if (name.find(ext) != std::string_view::npos) return true;
  return false;
}

importresult makelearnrecord(records::gametree& tree, const std::string& path) {
  importresult result;
  int black = tree.blackrank, white = tree.whiterank;
  // A rank of -30 is read as "no strength found". It is reported here, but a path holding "PRO"
  // gives the missing rank 10.
  if (black == -30 || white == -30) result.status += "Can't find player strength: " + path + "\r\n";
  if (path.find("PRO") != std::string::npos) {
    if (black == -30) black = 10;
    if (white == -30) white = 10;
  }
  // noranks adds no status line, so such games pass silently.
  if (black < 2 || white < 2) {
    result.outcome = importoutcome::noranks;
    return result;
  }
  const int size = tree.boardsize();
  // Example: on 19 lines, 361/5 is 72, so a game of 71 moves or fewer is short.
  if (tree.countmoves() < size * size / 5) {
    result.outcome = importoutcome::shortgame;
    result.status += "Short game ignored: " + path + "\r\n";
    return result;
  }
  tree.toroot();
  if (tree.currentmove().ispoint()) {
    result.outcome = importoutcome::moveinroot;
    result.status += "Game with move in root node ignored: " + path + "\r\n";
    return result;
  }
  tree.tofirstchild();
  const records::packedmove first = tree.currentmove();
  // The first child was only looked at; the tree goes back to the root before any further step.
  tree.toroot();
  if (!first.ispoint()) {
    result.outcome = importoutcome::passfirst;
    result.status += "Empty or Pass first move ignored: " + path + "\r\n";
    return result;
  }

  if (tree.rootblacksetup().size() + tree.whitesetup().size() > 255) {
    result.outcome = importoutcome::setupstones;
    result.status += "Too many setup stones, game ignored: " + path + "\r\n";
    return result;
  }
  // A failed allocation is reported as badfile with no status line.
  std::unique_ptr<knowledge::learnrecord> r(new (std::nothrow) knowledge::learnrecord);
  if (!r) {
    result.outcome = importoutcome::badfile;
    return result;
  }
  r->gamesize = static_cast<int8_t>(size);
  // Setup stones count within the entries' bound like the moves.
  for (int colour = 0; colour < 2; ++colour) {
    const records::stonelist& stones = colour == 0 ? tree.rootblacksetup() : tree.whitesetup();
    for (records::packedmove stone : stones) {
      // Black's stones go in first, then white's. The check on 255 was made above, so only the
      // entry bound can cut the list.
      if (r->entrycount >= knowledge::LEARNENTRIES || r->setupcount == 255) break;
      stone.setcolour(colour);
      stone.setkind(records::MOVEPOINT);
      addentry(*r, stone, size);
      ++r->setupcount;
    }
  }
  knowledge::setlearntext(r->blackname, tree.getproperty("black"));
  knowledge::setlearntext(r->whitename, tree.getproperty("white"));
  knowledge::setlearntext(r->eventname, tree.getproperty("event"));
  std::string name = std::filesystem::path(path).filename().string();
  // Keeps the last LEARNTEXT-1 characters, so the end of the name, with its extension, survives.
  if (name.size() > knowledge::LEARNTEXT - 1) name = name.substr(name.size() - (knowledge::LEARNTEXT - 1));
  knowledge::setlearntext(r->gamefile, name);
  r->winner = static_cast<uint8_t>(resultwinner(tree.getproperty("result")));
  r->blackrank = static_cast<int8_t>(std::clamp(black, -128, 127));
  r->whiterank = static_cast<int8_t>(std::clamp(white, -128, 127));
  int year = 0, month = 0, day = 0;
  // Only a date that reads is written into the record.
  if (parsedate(tree.getproperty("date"), year, month, day)) {
    r->gameyear = static_cast<uint16_t>(std::clamp(year, 0, 65535));
    r->gamemonth = static_cast<uint8_t>(std::clamp(month, 0, 255));
    r->gameday = static_cast<uint8_t>(std::clamp(day, 0, 255));
  }
  // The loop follows first children only, the main line, to its end or to the entry bound. Setup
  // stones share that bound, so they leave fewer entries for moves.
  while (!tree.atend() && r->entrycount < knowledge::LEARNENTRIES) {
    tree.tofirstchild();
    addentry(*r, tree.currentmove(), size);
  }
  // The tree is left at its root for the caller.
  tree.toroot();
  result.outcome = importoutcome::learnrecord;
  result.record = std::move(r);
  return result;
}

importresult learngamefile(const std::string& path, int boardsize) {
  records::gametree tree(boardsize, 0, true, 0);
  // Reader messages are discarded; a failed read yields the single "Bad file format" line instead.
  tree.setmessagehandler([](const std::string&) {});
  if (!records::openrecord(tree, path, 1, records::PROBLEMNONE)) {
    importresult result;
    result.outcome = importoutcome::badfile;
    result.status = "Bad file format: " + path + "\r\n";
    return result;
  }
  return makelearnrecord(tree, path);
}

bool folderwalk::open(const std::filesystem::path& folder) {
  level l;
  l.folder = folder;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return false;
  // An error partway through ends the listing but keeps the entries already read.
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    l.entries.push_back(*it);
  }
  // Sorting by name makes the walk order independent of the order the file system lists entries
  // in.
  std::sort(l.entries.begin(), l.entries.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  levels_.push_back(std::move(l));
  return true;
}

bool folderwalk::start(const std::filesystem::path& folder) {
  // Any earlier walk is dropped.
  levels_.clear();
  return open(folder);
}

std::filesystem::path folderwalk::next(std::string& status) {
  while (!levels_.empty()) {
    level& l = levels_.back();
    // A finished level is popped, and the walk resumes in its parent where that parent left off.
    if (l.at >= l.entries.size()) {
      levels_.pop_back();
      continue;
    }
    const std::filesystem::directory_entry entry = l.entries[l.at++];
    const std::string name = entry.path().filename().string();
    std::error_code ec;
    if (entry.is_directory(ec)) {
      // Hidden folders are skipped, and no level is pushed past LEVELS. l is not used after open,
      // since open's push_back may move levels_.
      if (!name.empty() && name[0] != '.' && levels_.size() < static_cast<std::size_t>(LEVELS)) {
        const std::filesystem::path sub = l.folder / name;
        status += "New subdirectory:" + sub.string() + "\r\n";
        open(sub);
      }
      continue;
    }
    // Entries that are neither folders nor game files are passed over.
    if (isgamefilename(name)) return l.folder / name;
  }
  return {};
}

}  // namespace editors
