/*
 * Saves by writing to a randomly named temporary file in the target's folder, syncing it and
 * renaming it over the target. It also reads whole files through stdio and strips names that come
 * from outside down to a plain file name. Every failure path reports through seterror, which does
 * nothing when the error pointer is null.
 */
#include "platform/safefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <random>
#include <unistd.h>

namespace platform {

namespace {

void seterror(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// Gives the target's file name plus ".tmp" and eight hex digits, such as "game.sgf.tmp0000abcd".
// Each thread has its own generator, seeded once from random_device, so threads share no state.
std::string temporaryname(const std::filesystem::path& target) {
  static thread_local std::mt19937 gen{std::random_device{}()};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(gen()));
  return target.filename().string() + suffix;
}

}  // namespace

bool writefilesafely(const std::filesystem::path& target, std::string_view bytes,
                     std::string* error) {
  if (target.empty() || !target.has_filename()) {
    seterror(error, "No file name to save to");
    return false;
  }
  std::filesystem::path folder = target.parent_path();
  // A bare file name has an empty parent. Using "." keeps the temporary file in the same folder as
  // the target, so the rename stays within one folder.
  if (folder.empty()) folder = ".";
  const std::filesystem::path temp = folder / temporaryname(target);

  // O_EXCL makes the open fail rather than reuse an existing file that has the same random name.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    seterror(error, "Can't create " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  // Keep the permissions of a file we replace (a user-only file stays so).
  std::error_code ec;
  // When the target does not exist yet, the temporary file keeps 0644 as reduced by the umask.
  auto oldstatus = std::filesystem::status(target, ec);
  if (!ec && std::filesystem::is_regular_file(oldstatus)) {
    ::fchmod(fd, static_cast<mode_t>(oldstatus.permissions()) & 07777);
  }

  const char* p = bytes.data();
  size_t left = bytes.size();
  // A write may take fewer bytes than asked, so the loop resumes at p. EINTR retries. An empty
  // `bytes` skips the loop and saves an empty file.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      int saved = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      seterror(error, "Can't write " + target.string() + ": " + std::strerror(saved));
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data is synced before the rename, so the new name never points at unflushed data. A
  // failing close counts as a failed save too.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    seterror(error, "Can't write " + target.string() + ": " + std::strerror(saved));
    return false;
  }
  // The old target is replaced only here. On failure the temporary file is removed and the target
  // keeps its old content.
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    seterror(error, "Can't replace " + target.string() + ": " + std::strerror(saved));
    return false;
  }
  return true;
}

bool readwholefile(const std::filesystem::path& source, std::string& bytes,
                   std::string* error) {
  // Cleared first, so after a read error `bytes` holds only the part read before it.
  bytes.clear();
  std::FILE* f = std::fopen(source.c_str(), "rb");
  if (!f) {
    seterror(error, "Can't open " + source.string() + ": " + std::strerror(errno));
    return false;
  }
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) seterror(error, "Can't read " + source.string());
  return ok;
}

// Example: "../dir\\..evil:name.sgf" keeps "..evil:name.sgf" after the last separator, drops the
// colon, then loses its leading dots to give "evilname.sgf". A name made only of dots gives "".
std::string plainfilename(std::string_view name) {
  size_t cut = name.find_last_of("/\\");
  if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
  std::string out;
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 32 || c == 127 || c == ':') continue;
    out += c;
  }
  size_t start = out.find_first_not_of('.');
  if (start == std::string::npos) return {};
  return out.substr(start);
}

}  // namespace platform
