// Helpers of the record-format tests: read a record from a text, collect
// the messages it shows, write it back.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "records/filedispatch.h"
#include "records/gametree.h"
#include "records/sgf.h"

namespace records::testing {

struct readresult {
  std::unique_ptr<gametree> tree;
  std::vector<std::string> messages;
  bool ok = false;
};

// Reads game `index` of a record text as openrecord would read a file of
// that name.
inline readresult readtext(std::string_view text, std::string_view name = "test.sgf", int index = 1,
                           int problem = PROBLEMNONE) {
  readresult r;
  r.tree = std::make_unique<gametree>(19, RULESJAPANESE, true, 0);
  auto* messages = &r.messages;
  r.tree->setmessagehandler([messages](const std::string& m) { messages->push_back(m); });
  r.ok = readrecordtext(*r.tree, text, name, index, problem);
  return r;
}

inline std::string sgftext(const gametree& tree) {
  std::string out;
  writesgf(tree, out);
  return out;
}

// The moves of the main line as SGF letters with their colours ("B:pd W:dp").
inline std::string mainline(gametree& tree) {
  std::string s;
  tree.toroot();
  while (!tree.atend()) {
    tree.tofirstchild();
    const packedmove m = tree.currentmove();
    if (m.isnone()) continue;
    if (!s.empty()) s += ' ';
    s += m.colour() == WHITE ? "W:" : "B:";
    s += sgfpoint(m);
  }
  tree.toroot();
  return s;
}

}  // namespace records::testing
