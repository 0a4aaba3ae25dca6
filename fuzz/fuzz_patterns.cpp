// Fuzz target of the pattern library's files. The first byte picks the
// form:
//   even  the eleven ".pat" texts (pieces of the input in file order): a
//         set that reads without an error is written, and the written
//         texts read without an error to the same patterns, moves and
//         comments; the compiled form of it decodes to the same patterns;
//   odd   "patterns.dat": bytes that decode are encoded to bytes that
//         decode the same, and their patterns written as text read back.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "editors/patterndb/patterndb.h"
#include "fuzzinput.h"

namespace {

using fuzzinput::check;

// A pattern's move tree as its moves' bytes, "" when it has none that close.
std::string movetree(const knowledge::patterndata& d, const knowledge::newpattern& p) {
  const int length = knowledge::movetreelength(d.moves, p.firstmove);
  std::string tree;
  for (int i = 0; i < length; ++i) {
    tree += static_cast<char>(d.moves[p.firstmove + i].cell);
    tree += static_cast<char>(d.moves[p.firstmove + i].flags);
  }
  return tree;
}

// "" when a and b hold the same patterns, moves and files; else where
// they first differ. By trees, each pattern's move tree is compared by
// its moves, not by where it stands in the move table: the text holds
// each pattern's tree under it, so a compiled table whose trees overlap,
// or that holds moves no pattern reaches, comes back from the text with
// the same trees in another table.
std::string patterndifference(const knowledge::patterndata& a, const knowledge::patterndata& b, bool bytrees = false) {
  if (a.patterns.size() != b.patterns.size())
    return "pattern count " + std::to_string(a.patterns.size()) + " / " + std::to_string(b.patterns.size());
  if (!bytrees && a.moves.size() != b.moves.size())
    return "move count " + std::to_string(a.moves.size()) + " / " + std::to_string(b.moves.size());
  for (size_t i = 0; i < a.patterns.size(); ++i) {
    knowledge::newpattern p = a.patterns[i], q = b.patterns[i];
    if (bytrees) {
      if (movetree(a, p) != movetree(b, q)) return "pattern " + std::to_string(i) + ": moves";
      p.firstmove = q.firstmove = 0;
    }
    if (std::memcmp(&p, &q, sizeof p) == 0) continue;
    std::string field = "cells";
    if (std::memcmp(p.attrcell, q.attrcell, sizeof p.attrcell) != 0 ||
        std::memcmp(p.attrcode, q.attrcode, sizeof p.attrcode) != 0)
      field = "attributes";
    else if (p.firstmove != q.firstmove)
      field = "first move";
    else if (p.classbyte != q.classbyte)
      field = "class byte";
    else if (p.size != q.size)
      field = "size";
    std::string bytes;
    char hex[24];
    for (int k = 0; k < 8; ++k) {
      std::snprintf(hex, sizeof hex, " %02x%02x/%02x%02x", p.attrcell[k], p.attrcode[k], q.attrcell[k], q.attrcode[k]);
      bytes += hex;
    }
    return "pattern " + std::to_string(i) + ": " + field + (field == "attributes" ? bytes : "");
  }
  for (size_t i = 0; !bytrees && i < a.moves.size(); ++i) {
    if (a.moves[i].cell != b.moves[i].cell || a.moves[i].flags != b.moves[i].flags)
      return "move " + std::to_string(i);
  }
  for (int f = 0; f < knowledge::PATTERNFILES; ++f) {
    if (a.files[f].first != b.files[f].first || a.files[f].end != b.files[f].end)
      return "file " + std::to_string(f);
  }
  return "";
}

bool samepatterns(const knowledge::patterndata& a, const knowledge::patterndata& b) {
  return patterndifference(a, b).empty();
}

std::string joinerrors(const std::vector<std::string>& errors) {
  std::string out;
  for (const std::string& e : errors) out += e + "\n";
  return out;
}

// Writes every file of db and reads the texts back; they must read cleanly
// to the same tables.
void roundtriptext(const patterndb::database& db, bool withcomments, bool bytrees) {
  std::vector<std::string> texts(knowledge::PATTERNFILES);
  std::string all;
  for (int f = 0; f < knowledge::PATTERNFILES; ++f) {
    texts[f] = patterndb::patternfiletext(db, f);
    all += texts[f] + "----\n";
  }
  patterndb::database back;
  std::vector<std::string> errors;
  check(patterndb::readpatterntexts(texts, back, errors), "written pattern files refused", joinerrors(errors) + all);
  const std::string difference = patterndifference(db.data, back.data, bytrees);
  check(difference.empty(), "pattern text round trip differs", difference + "\n" + all);
  if (!withcomments) return;
  for (int p = 0; p < db.npatterns(); ++p) {
    check(db.comments[static_cast<size_t>(p)] == back.comments[static_cast<size_t>(p)],
          "pattern comment round trip differs", all);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view body = fuzzinput::astext(data + 1, size - 1);
  std::string error;
  if ((data[0] & 1) == 0) {
    const std::vector<std::string_view> pieces = fuzzinput::pieces(body, knowledge::PATTERNFILES);
    std::vector<std::string> texts(knowledge::PATTERNFILES);
    for (size_t f = 0; f < pieces.size(); ++f) texts[f] = std::string(pieces[f]);
    patterndb::database db;
    std::vector<std::string> errors;
    if (!patterndb::readpatterntexts(texts, db, errors)) return 0;
    check(patterndb::unfitpatterns(db).empty(), "patterns read without an error are unfit");
    roundtriptext(db, true, false);
    std::string bytes;
    if (!patterndb::compilepatterns(db, bytes, error)) return 0;
    knowledge::patterndata decoded;
    check(knowledge::decodepatterns(bytes, decoded, error), "compiled patterns refused", error);
    check(samepatterns(db.data, decoded), "compiled patterns differ");
    return 0;
  }
  knowledge::patterndata decoded;
  if (!knowledge::decodepatterns(body, decoded, error)) return 0;
  const std::string again = knowledge::encodepatterns(decoded);
  knowledge::patterndata redecoded;
  check(knowledge::decodepatterns(again, redecoded, error), "re-encoded patterns refused", error);
  check(samepatterns(decoded, redecoded) && knowledge::encodepatterns(redecoded) == again,
        "patterns.dat round trip differs");
  patterndb::database db;
  check(patterndb::decompilepatterns(std::string(body), db, error), "decompile refused what decodes", error);
  if (patterndb::unfitpatterns(db).empty()) roundtriptext(db, false, true);
  return 0;
}
