// Node-by-node comparison of two game records, for round-trip checks.
//
// Compares the board size, handicap, rules, komi, ranks, RN flag, markup
// mode and the 22 game properties, then every node in depth-first order,
// children in sibling order: move, number, player to move, setup lists (in
// order), comment, name, times, correct flag, value, marks (as a set of
// point, kind and text) and kept properties (in order).
#pragma once

#include <string>

#include "records/gametree.h"

namespace records {

// Empty when the records are the same; otherwise a one-line description of
// the first difference found.
std::string comparerecords(const gametree& a, const gametree& b);

// The number of nodes of the record, the root included.
int countnodes(const gametree& tree);

}  // namespace records
