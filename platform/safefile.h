// Safe saving and outside file names.
//
// Every file the program writes (records, problem files, settings,
// learning databases, pattern and joseki files, facts) goes through
// writefilesafely: the bytes go to a temporary file beside the target,
// are flushed to disk, and only then is the temporary renamed over the
// target. A failed save leaves the old file exactly as it was.
//
// Thread-safe: no shared state. Never throws.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` to `target` through a temporary file in the same folder.
// Returns true on success. On failure returns false, leaves any existing
// target untouched, removes the temporary file and, when `error` is not
// null, stores a one-line reason there.
bool writefilesafely(const std::filesystem::path& target, std::string_view bytes,
                     std::string* error = nullptr);

// Reads a whole file. Returns false (with a reason) when it cannot.
bool readwholefile(const std::filesystem::path& source, std::string& bytes,
                   std::string* error = nullptr);

// Reduces a file name that came from outside (a server, a download, a
// record) to a plain name: the last path component, without separators,
// "." or "..", control characters or leading dots. Returns an empty
// string when nothing usable is left.
std::string plainfilename(std::string_view name);

}  // namespace platform
