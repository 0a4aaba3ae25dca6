// Table snapshots of a settled position, for tests that play game moves and
// take them back. A full evaluation pass runs first, so every evaluation
// table is what the position alone gives (an incremental pass leaves the
// saving moves of groups it had no reason to look at from earlier
// positions; the evaluation tests compare incremental and full passes).
// The armies are compared by the groups they hold, not by their numbers,
// which the split stage hands out anew whenever it re-forms an army.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/board/board.h"
#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"

namespace settled {

struct Snapshot {
  board::TableSnapshot tables;
  std::vector<int> armies;
  std::vector<int> rows;
  std::vector<int> judgements;
  // The points whose edge codes follow the order in which groups took
  // them as owner (board::ownerorderedpoints).
  std::vector<bool> ownerordered;
};

// The group rows with the capturing and saving moves of the groups the
// opponent can capture (a safe group's are left over from its last
// reading, cleared or not by the pass that found it safe) and with only
// the captured code of the status: the army stage's codes and values are
// compared apart (see judgements), where the armies and their eye records
// agree.
inline std::vector<int> grouprows() {
  using namespace board;
  std::vector<int> out;
  for (int g = 0; g <= groupcount && g < GROUPSLOTS; ++g) {
    const int r = g == groupcount ? NOGROUP : g;
    out.insert(out.end(), {groupinuse[r], groupcolor[r], groupsize[r], groupfirst[r], libcount[r], tactstatus[r],
                           tactstatus[r] != 0 ? attackpoint[r] : -1, tactstatus[r] != 0 ? defendpoint[r] : -1,
                           (groupstatus[r] & STATUSMASK) == 25});
  }
  return out;
}

// Per group in use: the lowest group of its army, the army's stones, and
// the lowest group of the army holding it as dead (-1 for none); then the
// number of free army numbers.
inline std::vector<int> armypartition() {
  using namespace board;
  std::vector<int> out;
  for (int g = 0; g < groupcount; ++g) {
    if (!groupinuse[g]) continue;
    const int a = grouparmy[g];
    out.push_back(g);
    out.push_back(a < NOARMY ? evaluate::firstgroup(a) : -1);
    out.push_back(a < NOARMY ? evaluate::armystones[a] : -1);
    out.push_back(deadowner[g] < NOARMY ? evaluate::firstgroup(deadowner[g]) : -1);
  }
  out.push_back(listlength(evaluate::armyfree));
  return out;
}

// Per group in use: its status code and value, then the total of the
// stones' values.
inline std::vector<int> judgements() {
  using namespace board;
  std::vector<int> out;
  for (int g = 0; g < groupcount; ++g)
    if (groupinuse[g]) out.insert(out.end(), {g, groupstatus[g] & STATUSMASK, groupvalue[g]});
  out.push_back(stonevaluetotal);
  return out;
}

// The running total of the stones' values against the sum over the groups.
inline std::string stonevaluefault() {
  using namespace board;
  int sum = 0;
  for (int g = 0; g < groupcount; ++g)
    if (groupinuse[g]) sum += groupsize[g] * coloursign[groupcolor[g]] * groupvalue[g];
  if (sum == stonevaluetotal) return "";
  return "stone value total " + std::to_string(stonevaluetotal) + ", sum over the groups " + std::to_string(sum) + "\n";
}

inline Snapshot take() {
  evaluate::evaluateposition(evaluate::EVALFULL);
  board::TableSnapshot tables = board::takesnapshot();
  // The total of the stones' values is compared with the judgements below;
  // here it stands as its agreement with the group values.
  for (auto& entry : tables.entries)
    if (entry.name == "scalars") entry.values.back() = stonevaluefault().empty() ? 0 : 1;
  return {std::move(tables), armypartition(), grouprows(), judgements(), board::ownerorderedpoints()};
}

namespace detail {

// The values of the snapshot's table of that name (none when it has none).
inline std::vector<int64_t> tablevalues(const Snapshot& x, const char* name) {
  for (const auto& entry : x.tables.entries)
    if (entry.name == name) return entry.values;
  return {};
}

// The edge codes (three values a point) of the points neither snapshot
// marks as decided by the owner order.
inline std::vector<int64_t> unorderedcodes(const Snapshot& x, const Snapshot& other) {
  const std::vector<int64_t> codes = tablevalues(x, "edgecodes");
  std::vector<int64_t> out;
  for (size_t p = 0; p < x.ownerordered.size() && p < other.ownerordered.size() && p * 3 + 3 <= codes.size(); ++p)
    if (!x.ownerordered[p] && !other.ownerordered[p])
      out.insert(out.end(), codes.begin() + static_cast<long>(p * 3), codes.begin() + static_cast<long>(p * 3 + 3));
  return out;
}

// The reading records (per point, the items whose last reading consulted
// it) less the eye records that read a point either snapshot marks as
// decided by the owner order, in either snapshot: an eye record's
// gathering walks along the edge from such a point or stops there, as its
// owner can be captured or not, and reads other points as it does. (The
// snapshot names an eye record 20000000 + its first point.)
inline std::vector<int64_t> unorderedreads(const Snapshot& x, const Snapshot& other) {
  auto isrecord = [](int64_t v) { return v >= 20000000 && v < 30000000; };
  std::vector<int64_t> readers;
  for (const Snapshot* s : {&x, &other}) {
    size_t p = 0;
    for (const int64_t v : tablevalues(*s, "readpoints")) {
      if (v == -1) {
        ++p;
        continue;
      }
      if (isrecord(v) && p < x.ownerordered.size() && p < other.ownerordered.size() &&
          (x.ownerordered[p] || other.ownerordered[p]))
        readers.push_back(v);
    }
  }
  std::vector<int64_t> out;
  for (const int64_t v : tablevalues(x, "readpoints"))
    if (!isrecord(v) || std::find(readers.begin(), readers.end(), v) == readers.end()) out.push_back(v);
  return out;
}

inline std::string compare(const Snapshot& before, const Snapshot& after, std::vector<std::string> skip) {
  // readdeps is compared through its sorted mirror readpoints: the order in
  // which a reading meets its points follows the reading's path. The armies
  // are compared by the groups they hold (below), not by their numbers.
  skip.insert(skip.end(), {"grouparmies", "freenumbers", "armies", "grouprows", "readdeps"});
  std::string out = board::comparesnapshots(before.tables, after.tables, skip);
  if (before.armies != after.armies) out += "the armies hold other groups\n";
  if (before.rows != after.rows) out += "group rows differ\n";
  if (before.judgements != after.judgements) out += "the judgements differ\n";
  return out;
}

}  // namespace detail

// Every table alike: the same position reached two ways gives the same
// evaluation.
inline std::string compare(const Snapshot& before, const Snapshot& after) { return detail::compare(before, after, {}); }

// Whether two snapshots of one position differ, in the edge codes or the
// eye records' reading records, only where the owner order decides in
// either (the edge stage and the eye records' gathering read the owners
// the last pass's stages left, in their order): compare the rest with
// compareleavingowners.
inline bool ownerorderdecides(const Snapshot& before, const Snapshot& after) {
  using detail::tablevalues;
  if (tablevalues(before, "edgecodes") == tablevalues(after, "edgecodes") &&
      tablevalues(before, "readpoints") == tablevalues(after, "readpoints"))
    return false;
  return detail::unorderedcodes(before, after) == detail::unorderedcodes(after, before) &&
         detail::unorderedreads(before, after) == detail::unorderedreads(after, before);
}

// Every table alike but for what follows the owner order: the edge codes
// of the points it decides, the reading records of the eye records that
// read such a point, and the list pool's count, which holds those records.
inline std::string compareleavingowners(const Snapshot& before, const Snapshot& after) {
  std::string out = detail::compare(before, after, {"edgecodes", "readpoints", "pool"});
  if (detail::unorderedcodes(before, after) != detail::unorderedcodes(after, before)) out += "edge codes differ\n";
  if (detail::unorderedreads(before, after) != detail::unorderedreads(after, before)) out += "reading records differ\n";
  return out;
}

}  // namespace settled
