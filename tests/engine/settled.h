// Table snapshots of a settled position, for tests that play game moves and
// take them back. A full evaluation pass runs first, so every evaluation
// table is what the position alone gives (an incremental pass leaves the
// saving moves of groups it had no reason to look at from earlier
// positions; the evaluation tests compare incremental and full passes).
// The armies are compared by the groups they hold, not by their numbers,
// which the split stage hands out anew whenever it re-forms an army.
#pragma once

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
  return {std::move(tables), armypartition(), grouprows(), judgements()};
}

// withpartition false leaves out which groups share an army: the capture
// stage joins the safe groups around a captured group at once, and a take
// back does not always split them again, so over random games the army
// membership depends on the way the position was reached (and with it the
// number of free army numbers, which the pool count includes).
inline std::string compare(const Snapshot& before, const Snapshot& after, bool withpartition = true) {
  // readdeps is compared through its sorted mirror readpoints: the order in
  // which a reading meets its points follows the reading's path.
  std::vector<std::string> skip = {"grouparmies", "freenumbers", "armies", "grouprows", "readdeps"};
  if (!withpartition) {
    // The run and life figures follow the armies and their eye records.
    skip.push_back("armyrunfigures");
    skip.push_back("armylifefigures");
    // Over random games a take back can also leave a group's reading
    // records wider or narrower than a fresh reading would make them.
    skip.push_back("pool");
    skip.push_back("readpoints");
    // The edge codes read the armies (is a link between two armies, are two
    // groups one army), so they follow the partition.
    skip.push_back("edgecodes");
    // So do the eye spaces (does a point belong to the space of this army)
    // and with them the eye records.
    skip.push_back("eyerecords");
    skip.push_back("pointeyes");
    // And the armies' eye figures, gathered from them.
    skip.push_back("armyeyefigures");
  }
  std::string out = board::comparesnapshots(before.tables, after.tables, skip);
  if (withpartition && before.armies != after.armies) out += "the armies hold other groups\n";
  if (before.rows != after.rows) out += "group rows differ\n";
  // Every army is judged afresh on every pass: the same groups in the same
  // armies with the same eye records get the same codes and values. (The
  // eye records can still follow the way the position was reached: their
  // readings at the vital points meet the reader's earlier work.)
  auto eyes = [](const Snapshot& x) {
    std::vector<std::vector<int64_t>> out;
    for (const auto& entry : x.tables.entries)
      if (entry.name == "eyerecords" || entry.name == "pointeyes") out.push_back(entry.values);
    return out;
  };
  if (before.armies == after.armies && eyes(before) == eyes(after) && before.judgements != after.judgements)
    out += "the judgements differ\n";
  return out;
}

}  // namespace settled
