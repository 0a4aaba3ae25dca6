/*
 * Reads the message file into memory as line pieces, records where each page's lines start, and
 * serves texts by page and line through a small round-robin cache. Every entry point takes the one
 * mutex of the shared MessageFile, which openmessages fills and closemessages empties. getstring
 * tests the open flag before the cache, so entries left from an earlier file are not served.
 * formatmessage fills in the texts that are used as formats.
 */
#include "engine/board/messages.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "engine/board/enginetext.h"

namespace board {

namespace {

constexpr size_t PIECE = 199;  // characters per line piece

struct CacheEntry {
  std::string text;
  int page = 0;
  int line = 0;
  bool valid = false;
};

struct MessageFile {
  std::mutex lock;
  bool open = false;
  std::vector<std::string> pieces;  // the file after the first header, in pieces
  int pagestart[MAXPAGES] = {};     // index of each page's line 0 in pieces
  int maxpage = -1;
  CacheEntry cache[MESSAGECACHE];
  // The next slot to overwrite once every slot is valid.
  int cursor = 0;
};

// Built on first use; C++ makes that initialisation thread-safe.
MessageFile& messages() {
  static MessageFile file;
  return file;
}

// Splits a file into the pieces a 200-character line buffer reads: each ends
// at a line break (kept) or after 199 characters.
std::vector<std::string> splitpieces(const std::string& content) {
  // Each piece counts as one line: a 450-character line and its break become pieces of 199, 199
  // and 53 characters.
  std::vector<std::string> pieces;
  size_t at = 0;
  while (at < content.size()) {
    size_t end = content.find('\n', at);
    end = end == std::string::npos ? content.size() : end + 1;
    if (end - at > PIECE) end = at + PIECE;
    pieces.push_back(content.substr(at, end - at));
    at = end;
  }
  return pieces;
}

// Only a backslash followed by n is replaced; any other backslash stays.
std::string converted(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Fills the first free slot. Once all 300 slots hold entries, it overwrites the slot at cursor:
// from 0, the next text lands in slot 0 and cursor moves to 1.
void addcached(MessageFile& file, int page, int line, const std::string& text) {
  CacheEntry* slot = nullptr;
  for (CacheEntry& entry : file.cache)
    if (!entry.valid) {
      slot = &entry;
      break;
    }
  if (slot == nullptr) {
    slot = &file.cache[file.cursor];
    file.cursor = (file.cursor + 1) % MESSAGECACHE;
  }
  *slot = CacheEntry{text, page, line, true};
}

}  // namespace

void openmessages(const std::string& folder) {
  MessageFile& file = messages();
  std::lock_guard<std::mutex> guard(file.lock);
  // Cleared before the file is tried, so a failed open leaves no index.
  file.open = false;
  file.pieces.clear();
  file.maxpage = -1;
  for (CacheEntry& entry : file.cache) entry.valid = false;
  file.cursor = 0;
  std::ifstream in(folder + "parlo.txt", std::ios::binary);
  if (!in) {
    addenginetext("Can't find file PARLO.TXT.  There will be no messages!\n");
    return;
  }
  std::stringstream content;
  content << in.rdbuf();
  std::vector<std::string> pieces = splitpieces(content.str());
  int pages = 0;
  for (size_t i = 0; i < pieces.size() && pages < MAXPAGES; ++i) {
    // ".end" is tested first because it also starts with '.'. Indexing also stops after 40 pages.
    if (pieces[i].rfind(".end", 0) == 0) break;
    if (!pieces[i].empty() && pieces[i][0] == '.') file.pagestart[pages++] = static_cast<int>(i + 1);
  }
  file.pieces = std::move(pieces);
  // -1 when no header was found.
  file.maxpage = pages - 1;
  file.open = true;
}

void closemessages() {
  MessageFile& file = messages();
  std::lock_guard<std::mutex> guard(file.lock);
  file.open = false;
  file.pieces.clear();
  file.maxpage = -1;
}

int messagemaxpage() {
  MessageFile& file = messages();
  std::lock_guard<std::mutex> guard(file.lock);
  return file.maxpage;
}

std::string getstring(int page, int line) {
  MessageFile& file = messages();
  std::lock_guard<std::mutex> guard(file.lock);
  char text[96];
  if (page > file.maxpage || !file.open) {
    std::snprintf(text, sizeof text, "Page %d higher than maxpage:%d", page, file.maxpage);
    return text;
  }
  if (page < 0) {
    std::snprintf(text, sizeof text, "Page %d lower than 0", page);
    return text;
  }
  for (const CacheEntry& entry : file.cache)
    if (entry.valid && entry.page == page && entry.line == line) return entry.text;
  // long long keeps pagestart plus a large line number from overflowing int.
  const long long index = static_cast<long long>(file.pagestart[page]) + line;
  if (line < 0 || index >= static_cast<long long>(file.pieces.size())) {
    std::snprintf(text, sizeof text, "end of file %d %d", page, line);
    return text;
  }
  const std::string& read = file.pieces[static_cast<size_t>(index)];
  // This prefix appears only in the error texts below.
  std::snprintf(text, sizeof text, "p%d,n%d ", page, line);
  const size_t open = read.find('"');
  // Errors return the raw piece, the location and the reason, and are not cached.
  if (open == std::string::npos) return read + text + "Bad getstring call - no first quote";
  const size_t close = read.find('"', open + 1);
  if (close == std::string::npos) return read + text + "Bad getstring call - no second quote";
  const std::string found = converted(std::string_view(read).substr(open + 1, close - open - 1));
  // Only texts found between quotes enter the cache.
  addcached(file, page, line, found);
  return found;
}

// Example: "%d stones %s" with 3 and "taken" gives "3 stones taken". A "%s" that meets a number is
// copied as it stands, and the number stays next in line.
std::string formatmessage(std::string_view format, std::initializer_list<MessageArg> args) {
  std::string out;
  auto next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    // Once the arguments run out, every '%' is copied as it stands.
    if (format[i] == '%' && i + 1 < format.size() && next != args.end()) {
      const char kind = format[i + 1];
      if (kind == 'd' && std::holds_alternative<long long>(*next)) {
        out += std::to_string(std::get<long long>(*next++));
        ++i;
        continue;
      }
      if (kind == 's' && std::holds_alternative<std::string>(*next)) {
        out += std::get<std::string>(*next++);
        ++i;
        continue;
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace board
