// The joseki library's text form: reading into a fresh table, writing back.
#include <cstdio>
#include <filesystem>

#include "platform/safefile.h"
#include "records/jostree.h"

namespace records {

namespace {

// The header ends at exactly this line; josekitext writes it again after the header.
constexpr std::string_view ARRAYLINE = "struct jos_struct jlib[NUMJOSEKIS] = {";

// Reads a number in the given base up to the next comma; false when the
// field is empty, holds another character or has no comma after it.
bool readfield(std::string_view line, size_t& at, int base, long& value) {
  // Hex digits may be either case, at most eight digits per field; e.g. "1a," in base 16 gives 26
  // and leaves at past the comma, while base 10 refuses the 'a'.
  value = 0;
  size_t digits = 0;
  while (at < line.size() && line[at] != ',') {
    const char c = line[at];
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0 || d >= base || digits >= 8) return false;
    value = value * base + d;
    ++digits;
    ++at;
  }
  // A field reaching the end of the line fails, so each node line needs four commas.
  if (digits == 0 || at >= line.size()) return false;
  ++at;  // the comma
  return true;
}

std::string atline(int number, const char* what) {
  char text[160];
  std::snprintf(text, sizeof text, "Line %d: %s", number, what);
  return text;
}

}  // namespace

// Header lines are kept up to the array line, then each line is one node until a line starting
// with '}'. Links and loops are checked on the fresh tables, and only then is the tree replaced.
bool jostree::readjosekitext(std::string_view text, std::string& error) {
  // Everything goes into fresh tables; the tree changes only at the end.
  std::string header;
  std::vector<josekinode> nodes;
  std::vector<int> comments;
  std::vector<int> linenumbers;  // the text line of each node
  std::string store(1, '\0');
  bool inheader = true;
  int linenumber = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    const bool newline = end != std::string_view::npos;
    if (!newline) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = newline ? end + 1 : end;
    ++linenumber;
    // The limit counts the line's newline with it.
    if (line.size() + 1 >= static_cast<size_t>(LINESIZE)) {
      error = atline(linenumber, "line of 200 characters or more");
      return false;
    }
    if (inheader) {
      // A file saved with carriage returns still has its array line.
      if (line == ARRAYLINE || (line.size() == ARRAYLINE.size() + 1 && line.back() == '\r' && line.substr(0, ARRAYLINE.size()) == ARRAYLINE)) {
        inheader = false;
        continue;
      }
      header.append(line);
      header.push_back('\n');
      if (header.size() > static_cast<size_t>(HEADERSIZE)) {
        error = atline(linenumber, "header longer than 30000 characters");
        return false;
      }
      continue;
    }
    if (!line.empty() && line[0] == '}') break;
    // The count stays below CAPACITY, the length of nodes_.
    if (nodes.size() + 1 >= static_cast<size_t>(CAPACITY)) {
      error = atline(linenumber, "Too many josekis!");
      return false;
    }
    long sibling, child, point, flags;
    size_t field = 0;
    if (!readfield(line, field, 10, sibling) || !readfield(line, field, 10, child) ||
        !readfield(line, field, 16, point) || !readfield(line, field, 16, flags)) {
      error = atline(linenumber, "node line without four numbers");
      return false;
    }
    // setflags keeps seven bits, so higher flags are refused.
    if (point > 0xFF || flags > 0x7F) {
      error = atline(linenumber, "point byte or flags out of range");
      return false;
    }
    const bool root = nodes.empty();
    // Only the root may carry a zero nibble; e.g. 0x34 is column 2, row 3.
    if (!root && ((point >> 4) == 0 || (point & 15) == 0)) {
      error = atline(linenumber, "point byte names no point");
      return false;
    }
    josekinode n;
    // The high nibble (column + 1) goes to bits 24-27 and the low nibble (row + 1) to bits 28-31,
    // as pointbyte reads them back.
    n.words[1] = static_cast<uint32_t>(child & 0xFFFFFF) | (static_cast<uint32_t>(point & 15) << 28) |
                 (static_cast<uint32_t>(point >> 4) << 24);
    n.words[2] = static_cast<uint32_t>(sibling & 0xFFFFFF) | (static_cast<uint32_t>(flags) << 24);
    nodes.push_back(n);
    linenumbers.push_back(linenumber);
    while (field < line.size() && (line[field] == ' ' || line[field] == '\t')) ++field;
    std::string_view comment = line.substr(field);
    // The comment store ends each comment at a zero byte: a comment keeps
    // what comes before one, and the carriage returns that end its line go.
    comment = comment.substr(0, comment.find('\0'));
    while (!comment.empty() && comment.back() == '\r') comment.remove_suffix(1);
    if (comment.empty()) {
      comments.push_back(0);
    } else {
      if (store.size() + comment.size() + 1 > static_cast<size_t>(COMMENTSIZE)) {
        error = atline(linenumber, "out of space for comments");
        return false;
      }
      comments.push_back(static_cast<int>(store.size()));
      store.append(comment);
      store.push_back('\0');
    }
  }
  if (inheader) {
    error = "Found end of file while looking for header.";
    return false;
  }
  if (nodes.empty()) {
    error = "The library has no root node";
    return false;
  }
  const int count = static_cast<int>(nodes.size());
  // Links inside the table, and no node its own ancestor or sibling: a walk
  // over the child and sibling links meets no node that is still open.
  for (int i = 0; i < count; ++i) {
    if (nodes[static_cast<size_t>(i)].firstchild() >= count || nodes[static_cast<size_t>(i)].nextsibling() >= count) {
      error = atline(linenumbers[static_cast<size_t>(i)], "index at or past the node count");
      return false;
    }
  }
  // A depth-first walk marks a node open while it is on the stack; reaching an open node again is
  // a loop, while reaching a done node is allowed, as when parents share a list.
  std::vector<uint8_t> state(static_cast<size_t>(count), 0);  // 0 new, 1 open, 2 done
  std::vector<std::pair<int, int>> stack;                        // node, links taken
  for (int start = 0; start < count; ++start) {
    if (state[static_cast<size_t>(start)] != 0) continue;
    stack.push_back({start, 0});
    state[static_cast<size_t>(start)] = 1;
    while (!stack.empty()) {
      auto& [index, taken] = stack.back();
      const josekinode& n = nodes[static_cast<size_t>(index)];
      int next = 0;
      if (taken == 0) next = n.firstchild();
      else if (taken == 1) next = n.nextsibling();
      else {
        state[static_cast<size_t>(index)] = 2;
        stack.pop_back();
        continue;
      }
      // taken is raised before any push_back, which may reallocate the stack and invalidate index
      // and taken.
      ++taken;
      if (next == 0) continue;
      if (state[static_cast<size_t>(next)] == 1) {
        error = atline(linenumbers[static_cast<size_t>(next)], "node is its own ancestor or sibling");
        return false;
      }
      if (state[static_cast<size_t>(next)] == 0) {
        state[static_cast<size_t>(next)] = 1;
        stack.push_back({next, 0});
      }
    }
  }
  // Only the first count nodes are copied; nextjos_ keeps any later old entries out of use.
  for (int i = 0; i < count; ++i) nodes_[static_cast<size_t>(i)] = nodes[static_cast<size_t>(i)];
  nextjos_ = count;
  comments_ = std::move(comments);
  commentstore_ = std::move(store);
  header_ = std::move(header);
  addtype_ = 0;
  toroot();
  // Saved positions hold indices of the old table, so the stack is emptied.
  stackcount_ = 0;
  return true;
}

bool jostree::readjoseki(const std::string& path) {
  std::string bytes, reason;
  // The reason from the reader is not shown; the message is fixed.
  if (!platform::readwholefile(path, bytes, &reason)) {
    showmessage("can't open file\n");
    return false;
  }
  if (!readjosekitext(bytes, reason)) {
    showmessage(reason);
    return false;
  }
  setshowchildren(true);
  setshowsiblings(false);
  board.clearlabels();
  // The labels of the root's children are drawn for the new library.
  lettervariations();
  return true;
}

std::string jostree::josekitext() const {
  std::string out = header_;
  out.append(ARRAYLINE);
  out.push_back('\n');
  char line[64];
  for (int i = 0; i < nextjos_; ++i) {
    const josekinode& n = node(i);
    // The fields come in the order readjosekitext reads them: sibling and child in decimal, point
    // byte and flags in hex, each followed by a comma, then the comment.
    std::snprintf(line, sizeof line, "%d,%d,%x,%x,", n.nextsibling(), n.firstchild(), n.pointbyte(), n.flags());
    out.append(line);
    out.append(nodecomment(i));
    out.push_back('\n');
  }
  out.append("};\n");
  return out;
}

bool jostree::writejoseki(const std::string& path, const std::string& compactpath) {
  std::string reason;
  if (!platform::writefilesafely(path, josekitext(), &reason)) {
    showmessage("Can't open " + path);
    return false;
  }
  // The text is written first; a failed compact form leaves the answer true.
  if (compactpath.empty()) return true;
  josekicompact compact;
  if (!buildcompact(compact, reason)) {
    showmessage("The library was saved, but not its compact form: " + reason);
    return true;
  }
  if (!platform::writefilesafely(compactpath, formatjosekic(compact), &reason)) {
    showmessage("The library was saved, but not its compact form: Can't open " + compactpath);
  }
  return true;
}

bool jostree::readfile(const std::string& path, int, bool) { return readjoseki(path); }

bool jostree::savefile(const std::string& path) {
  std::string compact = compactpath_;
  // Without setcompactpath the compact form goes to "joseki.c" beside the library text.
  if (!usecompactpath_) compact = (std::filesystem::path(path).parent_path() / "joseki.c").string();
  return writejoseki(path, compact);
}

}  // namespace records
