// Character sets of SGF files.
//
// The program keeps all text as UTF-8. An SGF file names its character
// set in the root property CA; the reader decodes the whole file from that
// set before reading it, and a file without CA whose bytes are not valid
// UTF-8 is taken as Latin-1 (the default of the SGF standard). The writer
// always writes UTF-8 and says so with one CA[UTF-8].
//
// Thread-safe: no shared state (each call opens its own iconv handle).
#pragma once

#include <string>
#include <string_view>

namespace records {

bool isvalidutf8(std::string_view text);

// Each byte taken as a Latin-1 character.
std::string latin1toutf8(std::string_view text);

// Decodes `text` from the character set named by an SGF CA value into UTF-8.
// Names are matched as iconv knows them, after the usual spelling variants
// ("ISO8859_1", "iso-8859-1", "UTF8"). Bytes that are not valid in the set
// become U+FFFD. Returns false, leaving `out` alone, when the set is unknown.
bool decodetoutf8(std::string_view text, std::string_view charset, std::string& out);

// True when the CA value names UTF-8 or plain ASCII (text that needs no decoding).
bool isutf8charset(std::string_view charset);

}  // namespace records
