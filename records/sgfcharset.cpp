/*
 * Checks and converts text to UTF-8 for the SGF reader. isvalidutf8 accepts only shortest-form
 * sequences without surrogates. latin1toutf8 maps each byte to one code point. decodetoutf8 runs
 * iconv from a CA charset name, tried under several spellings. Each decode opens its own iconv
 * handle and closes it before returning, so calls share no state.
 */
#include "records/sgfcharset.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace records {

bool isvalidutf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    // ASCII runs, eight bytes at a time.
    while (i + 8 <= n) {
      uint64_t w;
      std::memcpy(&w, p + i, 8);
      // The mask holds the top bit of each of the eight bytes; any byte of 0x80 or above stops the
      // fast run and is checked byte by byte below.
      if (w & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i >= n) break;
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Overlong and out-of-range forms are refused: E0 80 80 decodes to 0 (under 0x800), ED A0 80
    // to 0xD800 (a surrogate), and F4 90 80 80 to 0x110000 (above 0x10FFFF).
    if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) {
      return false;
    }
    i += len;
  }
  return true;
}

std::string latin1toutf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      // Bytes 0x80..0xFF take two bytes each; for example, 0xE9 becomes C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

namespace {

// Drops blanks and upper-cases ASCII letters, so " utf-8" and "UTF-8" compare equal.
std::string upperplain(std::string_view s) {
  std::string r;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    r += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return r;
}

iconv_t openfrom(std::string_view charset) {
  std::vector<std::string> names;
  std::string name = upperplain(charset);
  names.push_back(name);
  std::string dashed = name;
  for (char& c : dashed) {
    if (c == '_') c = '-';
  }
  names.push_back(dashed);
  // For example, "iso8859_1" is tried as ISO8859_1, then ISO8859-1, then ISO-8859-1; the first
  // name iconv opens wins.
  if (dashed.rfind("ISO8859", 0) == 0) names.push_back("ISO-8859" + dashed.substr(7));
  for (const std::string& n : names) {
    if (n.empty()) continue;
    iconv_t cd = iconv_open("UTF-8", n.c_str());
    if (cd != reinterpret_cast<iconv_t>(-1)) return cd;
  }
  return reinterpret_cast<iconv_t>(-1);
}

}  // namespace

bool isutf8charset(std::string_view charset) {
  const std::string n = upperplain(charset);
  return n == "UTF-8" || n == "UTF8" || n == "ASCII" || n == "US-ASCII" || n == "ANSI_X3.4-1968";
}

bool decodetoutf8(std::string_view text, std::string_view charset, std::string& out) {
  iconv_t cd = openfrom(charset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string result;
  result.reserve(text.size() * 2 + 16);
  std::vector<char> buffer(4096);
  char* in = const_cast<char*>(text.data());
  size_t inleft = text.size();
  while (true) {
    char* o = buffer.data();
    size_t oleft = buffer.size();
    // With no input left (empty text), a null input pointer asks iconv only to write out its shift
    // state.
    const size_t r = iconv(cd, inleft ? &in : nullptr, &inleft, &o, &oleft);
    result.append(buffer.data(), buffer.size() - oleft);
    if (r != static_cast<size_t>(-1)) {
      if (inleft == 0) {
        // Flush any shift state.
        o = buffer.data();
        oleft = buffer.size();
        iconv(cd, nullptr, nullptr, &o, &oleft);
        result.append(buffer.data(), buffer.size() - oleft);
        break;
      }
      continue;
    }
    // E2BIG means the buffer filled; its contents are already appended, so the loop goes on with
    // an emptied buffer.
    if (errno == E2BIG) continue;
    // An invalid or cut-off sequence: one replacement character, go on after the byte.
    result += "\xEF\xBF\xBD";
    ++in;
    --inleft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (inleft == 0) break;
  }
  iconv_close(cd);
  out = std::move(result);
  return true;
}

}  // namespace records
