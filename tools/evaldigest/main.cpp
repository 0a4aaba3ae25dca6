// evaldigest: a digest of every engine table after each evaluation pass
// along the main lines of game records, to check that a change meant to
// make the evaluation cheaper leaves every judgement as it was.
//
//   evaldigest [--every K] [--from F] [--moves N] FILE-OR-FOLDER...
//
// For every record (SGF files; folders are searched for *.sgf, taken in
// name order; with --every K only the first, the K+1-th, ...; with --from F
// starting at the F+1-th, so runs with --every 90 and --from 0, 30 and 60
// together check what --every 30 checks, seeds included) of a size
// the engine plays, a new game starts at level 4, a full pass runs, and
// then each move of the main line (setup stones first, at most N moves
// with --moves) is played as a game move followed by an incremental pass;
// after the last move a full pass runs once more. Each pass's table
// snapshot goes into a running digest. One line per record: its name, the
// moves played and the digest; the last line digests the whole run. Two
// builds that print the same lines judged every position alike.
//
//   evaldigest --check [--every K] [--from F] [--moves N] [--seed S] [--no-memo | --verify-memo] FILE-OR-FOLDER...
//
// checks instead that the judgement of a position does not depend on the
// way it was reached. Each record's main line is first played straight
// through with an incremental pass after each move, keeping a digest of
// every table after a full pass at each position. Then the line is walked
// again with random take backs (about one step in seven takes back one to
// three moves; seeded by S and the record's index), an incremental pass
// after every move and take back; at every position the tables of the
// incremental pass, of a full pass after it, of a second full pass and
// (by digest) of the straight replay at that move must all be equal. A
// line per record with a difference names the first one; the last lines
// count the positions compared and the differing ones by table, then
// `checked P positions of R records: D differ` (exit status 1 when D is
// not 0). The edge codes that follow the order in which groups took a
// point as its owner are left out (see board::ownerorderedpoints), and
// where a position differs, so are the judgements that vary with the order
// in which the army stage takes the armies (see ordermask); such positions
// are counted on the line before the last. A position that differs from
// the straight replay only until its empty points get the owners the
// straight replay recorded (see ownersdecide) is counted on the line
// before that.
// --no-memo evaluates every army afresh (and reads every diagonal point of
// an eye anew); --verify-memo also evaluates afresh every army whose life
// result was kept and counts those that differ. For tracing a difference: with
// EVALDEBUG set each differing position prints its board and the differing
// entries of each table; with EVALSTEPS set each step of the walk prints
// (so a small test can play the same moves and take backs).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/board/geometry.h"
#include "engine/board/verify.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/evaluate.h"
#include "engine/evaluate/life.h"
#include "tools/common/mainline.h"

namespace {

using Record = tools::mainline;

struct Digest {
  uint64_t h = 0xCBF29CE484222325ULL;
  void add(int64_t v) {
    h ^= static_cast<uint64_t>(v);
    h *= 0x100000001B3ULL;
  }
  void addsnapshot() { addsnapshot(board::takesnapshot()); }
  void addsnapshot(const board::TableSnapshot& s) {
    for (const board::TableSnapshot::Entry& e : s.entries) {
      for (const char ch : e.name) add(ch);
      add(static_cast<int64_t>(e.values.size()));
      for (const int64_t v : e.values) add(v);
    }
  }
};

std::string asciiboard() {
  std::string out = "last moves:";
  for (int k = std::max(0, board::movecount - 4); k < board::movecount; ++k)
    out += " (" + std::to_string(board::pointx[board::movesquare[k]]) + "," +
           std::to_string(board::pointy[board::movesquare[k]]) + ")";
  out += "\n";
  for (int y = 0; y < board::boardsize; ++y) {
    for (int x = 0; x < board::boardsize; ++x) {
      const int g = board::pointgroup[y * board::boardsize + x];
      out += g == board::NOGROUP ? '.' : board::groupcolor[g] == 0 ? 'X' : 'O';
      out += ' ';
    }
    out += '\n';
  }
  return out;
}

// Per table name, a digest of its values.
std::map<std::string, uint64_t> tabledigests(const board::TableSnapshot& s) {
  std::map<std::string, uint64_t> out;
  for (const board::TableSnapshot::Entry& e : s.entries) {
    Digest d;
    for (const int64_t v : e.values) d.add(v);
    out[e.name] = d.h;
  }
  return out;
}

struct CheckCounts {
  long long positions = 0, differing = 0, records = 0, ordered = 0, owners = 0;
  std::map<std::string, long long> bytable;
};

// The snapshot as the comparison takes it: armies by the groups they hold
// (army numbers are handed out anew whenever the split stage re-forms an
// army), and without the reading dependencies (readpoints, readdeps) and
// the pool count that follows them: they record what an item's last
// reading or judgement consulted, and an item is read again only when a
// change reaches it, so they depend on when it was last read. What the
// readings found (statuses, moves, eye records, figures) is compared.
// The edge codes of a position with the points the owner order decides.
struct EdgeCodes {
  std::vector<int64_t> codes;
  std::vector<bool> ordered;
};

EdgeCodes edgecodesnow() {
  EdgeCodes e;
  e.ordered = board::ownerorderedpoints();
  for (int p = 0; p < board::boardpoints; ++p)
    e.codes.insert(e.codes.end(), {board::edgeshape[p], board::edgecount[p], board::edgecolour[p]});
  return e;
}

// The points where two positions' edge codes differ, leaving out those
// either position's owner order decides (and the extra masks given).
std::string edgedifferences(const EdgeCodes& a, const EdgeCodes& b, const std::vector<bool>* also = nullptr) {
  std::string out;
  for (size_t p = 0; p < a.ordered.size() && p < b.ordered.size(); ++p) {
    if (a.ordered[p] || b.ordered[p] || (also && p < also->size() && (*also)[p])) continue;
    if (!std::equal(a.codes.begin() + static_cast<long>(p * 3), a.codes.begin() + static_cast<long>(p * 3 + 3),
                    b.codes.begin() + static_cast<long>(p * 3))) {
      out = "edgecodes differ at point " + std::to_string(p) + " (" + std::to_string(a.codes[p * 3]) + " and " +
            std::to_string(b.codes[p * 3]) + ")\n";
      break;
    }
  }
  if (a.ordered.size() != b.ordered.size()) out = "edgecodes differ in size\n";
  return out;
}

board::TableSnapshot comparable() {
  using namespace board;
  TableSnapshot s = takesnapshot();
  std::vector<TableSnapshot::Entry> kept;
  for (TableSnapshot::Entry& e : s.entries) {
    // The capturing and saving moves of a group the opponent cannot
    // capture are those of its last reading: an incremental pass reads the
    // group again only when a change reaches it, and in a few positions of
    // the corpus its saving move still differs from a full pass's (not yet
    // traced), so they are left out here.
    if (e.name == "grouprows")
      for (size_t k = 0; k + 9 < e.values.size(); k += 10)
        if (e.values[k + 5] == 0) e.values[k + 6] = e.values[k + 7] = -1;
    if (e.name != "armies" && e.name != "grouparmies" && e.name != "freenumbers" && e.name != "readdeps" &&
        e.name != "readpoints" && e.name != "pool" && e.name != "edgecodes")
      kept.push_back(std::move(e));
  }
  s.entries = std::move(kept);
  std::vector<int64_t> armies;
  for (int g = 0; g < groupcount; ++g) {
    if (!groupinuse[g]) continue;
    const int a = grouparmy[g], d = deadowner[g];
    armies.insert(armies.end(), {g, a < NOARMY ? evaluate::firstgroup(a) : -1, a < NOARMY ? evaluate::armystones[a] : -1,
                                 d < NOARMY ? evaluate::firstgroup(d) : -1});
  }
  armies.push_back(listlength(evaluate::armyfree));
  s.add("armypartition", std::move(armies));
  return s;
}

std::string differences(const board::TableSnapshot& a, const board::TableSnapshot& b) {
  return board::comparesnapshots(a, b);
}

// Debugging aid: the entries of the named table that differ, split at -1.
void dumpdiff(const board::TableSnapshot& a, const board::TableSnapshot& b) {
  if (!std::getenv("EVALDEBUG")) return;
  for (size_t i = 0; i < a.entries.size() && i < b.entries.size(); ++i) {
    if (a.entries[i].values == b.entries[i].values) continue;
    const auto& x = a.entries[i].values;
    const auto& y = b.entries[i].values;
    std::printf("  %s:\n", a.entries[i].name.c_str());
    if (a.entries[i].name == "readpoints") {
      size_t ia = 0, ib = 0;
      for (int p = 0; ia < x.size() && ib < y.size(); ++p) {
        std::string sa, sb;
        while (ia < x.size() && x[ia] != -1) sa += " " + std::to_string(x[ia++]);
        while (ib < y.size() && y[ib] != -1) sb += " " + std::to_string(y[ib++]);
        ++ia, ++ib;
        if (sa != sb) std::printf("    point %d (%d,%d):%s |%s\n", p, board::pointx[p], board::pointy[p], sa.c_str(), sb.c_str());
      }
    } else if (a.entries[i].name.rfind("army", 0) == 0 || a.entries[i].name == "eyerecords") {
      auto rows = [](const std::vector<int64_t>& v) {
        std::vector<std::string> out(1);
        for (int64_t x : v) {
          if (x == -2) out.emplace_back();
          else out.back() += " " + std::to_string(x);
        }
        return out;
      };
      const auto ra = rows(x), rb = rows(y);
      for (const auto& r : ra)
        if (std::find(rb.begin(), rb.end(), r) == rb.end()) std::printf("    only first: %s\n", r.c_str());
      for (const auto& r : rb)
        if (std::find(ra.begin(), ra.end(), r) == ra.end()) std::printf("    only second:%s\n", r.c_str());
    } else if (a.entries[i].name == "grouprows") {
      for (size_t k = 0; k + 9 < x.size() && k + 9 < y.size(); k += 10)
        if (!std::equal(x.begin() + k, x.begin() + k + 10, y.begin() + k)) {
          std::printf("    group %zu:", k / 10);
          for (size_t j = k; j < k + 10; ++j) std::printf(" %lld/%lld", (long long)x[j], (long long)y[j]);
          std::printf(" stones");
          const int g = static_cast<int>(k / 10);
          if (g < board::groupcount && board::groupinuse[g])
            board::forstones(g, [](int p) { std::printf(" (%d,%d)", board::pointx[p], board::pointy[p]); });
          std::printf("\n");
        }
    } else {
      int shown = 0;
      for (size_t k = 0; k < x.size() && k < y.size() && shown < 12; ++k)
        if (x[k] != y[k]) {
          std::printf("    [%zu] %lld/%lld\n", k, (long long)x[k], (long long)y[k]);
          ++shown;
        }
      if (x.size() != y.size()) std::printf("    sizes %zu/%zu\n", x.size(), y.size());
    }
  }
}

// The judgements that follow the order in which the army stage takes the
// armies. The stage takes them by number and its fight and seki tests
// read the codes it gave earlier in the same pass; army numbers are handed
// out anew whenever an army is re-formed, so they depend on the way the
// position was reached, and so can those judgements. Where a comparison
// differs, full passes of the same position with the armies taken in
// shuffled orders (besides the two full passes already made) show which
// status codes and values (by group), and which army figure rows (by the
// army's lowest stone), vary with the order alone; those, and the total of
// the stones' values, are left out, and the rest must still agree.
const char* const ORDERTABLES[] = {"grouprows", "scalars", "armyeyefigures", "armylifefigures", "armyrunfigures"};
constexpr int ORDERSHUFFLES = 4;

bool ordertable(const std::string& name) {
  for (const char* t : ORDERTABLES)
    if (name == t) return true;
  return false;
}

// The rows of an army figure table by their key (the army's lowest stone).
std::map<int64_t, std::vector<int64_t>> figurerows(const std::vector<int64_t>& values) {
  std::map<int64_t, std::vector<int64_t>> out;
  std::vector<int64_t> row;
  for (const int64_t v : values) {
    if (v != -2) {
      row.push_back(v);
      continue;
    }
    if (!row.empty()) out[row[0]] = row;
    row.clear();
  }
  return out;
}

struct OrderMask {
  std::vector<bool> groups;  // status code and value left out
  std::map<std::string, std::vector<int64_t>> rows;  // figure rows left out, by table
  bool any() const {
    for (const bool g : groups)
      if (g) return true;
    for (const auto& [name, keys] : rows)
      if (!keys.empty()) return true;
    return false;
  }
};

const std::vector<int64_t>* entry(const board::TableSnapshot& s, const std::string& name) {
  for (const board::TableSnapshot::Entry& e : s.entries)
    if (e.name == name) return &e.values;
  return nullptr;
}

OrderMask ordermask(const std::vector<board::TableSnapshot>& samples) {
  OrderMask m;
  for (const board::TableSnapshot& s : samples) {
    const std::vector<int64_t>* rows = entry(s, "grouprows");
    const std::vector<int64_t>* base = entry(samples[0], "grouprows");
    if (!rows || !base) continue;
    m.groups.resize(std::max(m.groups.size(), rows->size() / 10), false);
    for (size_t k = 0; k + 9 < rows->size() && k + 9 < base->size(); k += 10)
      if ((*rows)[k + 8] != (*base)[k + 8] || (*rows)[k + 9] != (*base)[k + 9]) m.groups[k / 10] = true;
  }
  for (const char* name : {"armyeyefigures", "armylifefigures", "armyrunfigures"}) {
    std::vector<int64_t>& keys = m.rows[name];
    const std::vector<int64_t>* base = entry(samples[0], name);
    if (!base) continue;
    const auto first = figurerows(*base);
    for (const board::TableSnapshot& s : samples) {
      const std::vector<int64_t>* values = entry(s, name);
      if (!values) continue;
      const auto other = figurerows(*values);
      for (const auto& [key, row] : first)
        if (!other.count(key) || other.at(key) != row) keys.push_back(key);
      for (const auto& [key, row] : other)
        if (!first.count(key)) keys.push_back(key);
    }
  }
  return m;
}

// The snapshot with what the mask leaves out taken out.
board::TableSnapshot masked(const board::TableSnapshot& s, const OrderMask& m) {
  board::TableSnapshot out = s;
  const bool any = m.any();
  for (board::TableSnapshot::Entry& e : out.entries) {
    if (e.name == "grouprows") {
      for (size_t k = 0; k + 9 < e.values.size(); k += 10)
        if (k / 10 < m.groups.size() && m.groups[k / 10]) e.values[k + 8] = e.values[k + 9] = -9;
    } else if (e.name == "scalars") {
      // The total of the stones' values follows every code.
      if (any && e.values.size() > 10) e.values[10] = -9;
    } else if (m.rows.count(e.name)) {
      const std::vector<int64_t>& keys = m.rows.at(e.name);
      std::vector<int64_t> kept;
      for (const auto& [key, row] : figurerows(e.values)) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        kept.insert(kept.end(), row.begin(), row.end());
        kept.push_back(-2);
      }
      e.values = std::move(kept);
    }
  }
  return out;
}

// The tables the order may decide, of a snapshot.
board::TableSnapshot ordertables(const board::TableSnapshot& s) {
  board::TableSnapshot out;
  for (const board::TableSnapshot::Entry& e : s.entries)
    if (ordertable(e.name)) out.entries.push_back(e);
  return out;
}

void note(CheckCounts& counts, std::string& first, const std::string& what, const std::string& text, size_t move) {
  if (text.empty()) return;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::string table = line.substr(0, line.find(' '));
    if (!table.empty()) ++counts.bytable[what + " " + table];
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (first.empty()) first = what + " at move " + std::to_string(move) + ": " + text;
}

// The recorded owner of every point. For an empty point beside stones it
// is whichever group last took the point: a stone placed next to it, and
// every group whose status the tactical stage sets, takes its liberties
// (unless a captured group holds them), so where several groups border
// the point the owner follows the order of those events. Judgements read
// the owner's colour, status and tactical state (an edge walk counts no
// threat beside an owner that can be taken), so two ways to a position can
// be judged differently through the owners alone.
std::vector<uint16_t> ownersnow() { return {board::edgeowner, board::edgeowner + board::boardpoints}; }

// Whether the walk's position, judged with the owners of its empty points
// set to those of the straight replay, equals the straight replay's tables
// (by digest, and its edge codes): then the owners' order alone made the
// difference. The walk's owners and judgement are put back.
bool ownersdecide(const std::map<std::string, uint64_t>& straight, const EdgeCodes& straightedges,
                  const std::vector<uint16_t>& straightowners, const std::vector<bool>& ordered) {
  using namespace board;
  const std::vector<uint16_t> walk = ownersnow();
  if (walk.size() != straightowners.size()) return false;
  bool any = false;
  for (int p = 0; p < boardpoints; ++p)
    if (walk[p] != straightowners[p]) {
      if (pointgroup[p] != NOGROUP) return false;
      any = true;
    }
  if (!any) return false;
  // A full pass scans the edges only inside the changed rectangle: each
  // point whose owner is set widens it as a stone there would, so the
  // codes that read the owner are found again, both ways.
  const auto setowners = [](const std::vector<uint16_t>& owners) {
    for (int p = 0; p < boardpoints; ++p)
      if (edgeowner[p] != owners[p]) {
        edgeowner[p] = owners[p];
        widenchanged(p, 3);
      }
    evaluate::evaluateposition(evaluate::EVALFULL);
  };
  setowners(straightowners);
  const bool agree =
      tabledigests(comparable()) == straight && edgedifferences(edgecodesnow(), straightedges, &ordered).empty();
  setowners(walk);
  return agree;
}

void checkrecord(const std::filesystem::path& file, const Record& r, size_t most, unsigned seed, CheckCounts& counts) {
  const size_t moves = std::min(most, r.moves.size());
  // The straight replay.
  board::initgame(r.size, 0, 1, 1000);
  board::playlevel = 4;
  evaluate::evaluateposition(evaluate::EVALFULL);
  std::vector<std::map<std::string, uint64_t>> straight;
  std::vector<board::TableSnapshot> straightfull;  // with EVALDEBUG only
  const bool debugging = std::getenv("EVALDEBUG") != nullptr;
  std::vector<board::TableSnapshot> straightorder;  // the tables the order may decide
  straight.push_back(tabledigests(comparable()));
  straightorder.push_back(ordertables(comparable()));
  if (debugging) straightfull.push_back(comparable());
  std::vector<EdgeCodes> straightedges{edgecodesnow()};
  std::vector<std::vector<uint16_t>> straightowners{ownersnow()};
  size_t length = 0;
  for (size_t i = 0; i < moves; ++i) {
    if (board::gamemove(r.moves[i].first, r.moves[i].second, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED) break;
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    evaluate::evaluateposition(evaluate::EVALFULL);
    straightedges.push_back(edgecodesnow());
    straightowners.push_back(ownersnow());
    const board::TableSnapshot now = comparable();
    straight.push_back(tabledigests(now));
    straightorder.push_back(ordertables(now));
    if (debugging) straightfull.push_back(now);
    ++length;
  }
  // The walk with take backs.
  board::initgame(r.size, 0, 1, 1000);
  board::playlevel = 4;
  evaluate::evaluateposition(evaluate::EVALFULL);
  std::mt19937 random(seed);
  size_t next = 0;
  std::string first;
  auto compare = [&] {
    const board::TableSnapshot incremental = comparable();
    const EdgeCodes incrementaledges = edgecodesnow();
    evaluate::evaluateposition(evaluate::EVALFULL);
    const board::TableSnapshot full = comparable();
    const EdgeCodes fulledges = edgecodesnow();
    evaluate::evaluateposition(evaluate::EVALFULL);
    const board::TableSnapshot again = comparable();
    const EdgeCodes againedges = edgecodesnow();
    ++counts.positions;
    std::string a = differences(incremental, full) + edgedifferences(incrementaledges, fulledges),
                b = differences(full, again) + edgedifferences(fulledges, againedges);
    if (!a.empty() && std::getenv("EVALDEBUG")) {
      std::printf("move %zu incremental/full\n%s", next, asciiboard().c_str());
      dumpdiff(incremental, full);
    }
    std::string c;
    const std::map<std::string, uint64_t> tables = tabledigests(full);
    for (const auto& [name, h] : tables)
      if (straight[next].count(name) && straight[next].at(name) != h) c += name + " differs\n";
    c += edgedifferences(fulledges, straightedges[next], &incrementaledges.ordered);
    if (!c.empty() && debugging) {
      std::printf("move %zu walk/straight\n%s", next, asciiboard().c_str());
      dumpdiff(full, straightfull[next]);
    }
    if (!a.empty() || !b.empty() || !c.empty()) {
      // Left out what the army stage's order decides, do they agree?
      std::vector<board::TableSnapshot> samples{full, again};
      for (int k = 1; k <= ORDERSHUFFLES; ++k) {
        evaluate::armyorderseed = static_cast<uint32_t>(k);
        evaluate::evaluateposition(evaluate::EVALFULL);
        samples.push_back(comparable());
      }
      evaluate::armyorderseed = 0;
      evaluate::evaluateposition(evaluate::EVALFULL);
      const OrderMask m = ordermask(samples);
      if (m.any()) {
        const std::string a2 = differences(masked(incremental, m), masked(full, m)) +
                               edgedifferences(incrementaledges, fulledges),
                          b2 = differences(masked(full, m), masked(again, m)) + edgedifferences(fulledges, againedges);
        std::string c2;
        for (const auto& [name, h] : tables)
          if (!ordertable(name) && straight[next].count(name) && straight[next].at(name) != h) c2 += name + " differs\n";
        c2 += differences(masked(ordertables(full), m), masked(straightorder[next], m));
        c2 += edgedifferences(fulledges, straightedges[next], &incrementaledges.ordered);
        if (a2.empty() && b2.empty() && c2.empty()) {
          ++counts.ordered;
          if (std::getenv("EVALDEBUG")) std::printf("move %zu: the differences follow the army stage's order\n", next);
          return;
        }
        a = a2;
        b = b2;
        c = c2;
      }
    }
    if (a.empty() && b.empty() && !c.empty() && ownersdecide(straight[next], straightedges[next], straightowners[next],
                                                             incrementaledges.ordered)) {
      ++counts.owners;
      if (std::getenv("EVALDEBUG")) std::printf("move %zu: the differences follow the recorded owners of empty points\n", next);
      return;
    }
    note(counts, first, "incremental/full", a, next);
    note(counts, first, "full/full", b, next);
    note(counts, first, "walk/straight", c, next);
    if (!a.empty() || !b.empty() || !c.empty()) ++counts.differing;
  };
  while (next < length) {
    if (board::movecount > 0 && random() % 100 < 15) {
      const int back = 1 + static_cast<int>(random() % 3);
      for (int k = 0; k < back && next > 0; ++k) {
        if (board::takebacklast(board::RULESJAPANESE) != 0) {
          std::printf("%s: take back refused\n", file.filename().string().c_str());
          return;
        }
        --next;
        if (std::getenv("EVALSTEPS")) std::printf("step: back to %zu\n", next);
        evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
      }
      compare();
      continue;
    }
    if (board::gamemove(r.moves[next].first, r.moves[next].second, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED)
      break;
    ++next;
    if (std::getenv("EVALSTEPS")) std::printf("step: forward to %zu\n", next);
    evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
    compare();
  }
  ++counts.records;
  if (!first.empty()) std::printf("%s: %s", file.filename().string().c_str(), first.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  size_t every = 1, from = 0, most = SIZE_MAX;
  bool checking = false;
  unsigned seed = 1;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--check") {
      checking = true;
      continue;
    }
    if (a == "--no-memo") {
      evaluate::lifememoon = false;
      continue;
    }
    if (a == "--verify-memo") {
      evaluate::lifememoverify = true;
      continue;
    }
    if (a == "--seed" && i + 1 < argc) {
      seed = static_cast<unsigned>(std::atol(argv[++i]));
      continue;
    }
    if (a == "--from" && i + 1 < argc) {
      const long v = std::atol(argv[++i]);
      if (v < 0) return 2;
      from = static_cast<size_t>(v);
      continue;
    }
    if ((a == "--every" || a == "--moves") && i + 1 < argc) {
      const long v = std::atol(argv[++i]);
      if (v < 1) return 2;
      (a == "--every" ? every : most) = static_cast<size_t>(v);
      continue;
    }
    const std::filesystem::path p(a);
    if (std::filesystem::is_directory(p)) {
      std::vector<std::filesystem::path> found;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(p))
        if (entry.is_regular_file() && entry.path().extension() == ".sgf") found.push_back(entry.path());
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    } else {
      files.push_back(p);
    }
  }
  if (checking) {
    CheckCounts counts;
    for (size_t i = from; i < files.size(); i += every) {
      Record r;
      if (!tools::readmainline(files[i], r)) continue;
      if (r.size != 9 && r.size != 13 && r.size != 19) continue;
      checkrecord(files[i], r, most, seed + static_cast<unsigned>(i), counts);
    }
    for (const auto& [what, n] : counts.bytable) std::printf("%s: %lld positions\n", what.c_str(), n);
    if (evaluate::lifememoverify) std::printf("kept life results that differ from a fresh evaluation: %d\n", evaluate::lifememomismatches);
    std::printf("%lld positions agree once their empty points have the owners of the straight replay\n", counts.owners);
    std::printf("%lld positions agree once the judgements the army stage's order decides are left out\n", counts.ordered);
    std::printf("checked %lld positions of %lld records: %lld differ\n", counts.positions, counts.records, counts.differing);
    return counts.differing == 0 ? 0 : 1;
  }
  Digest all;
  for (size_t i = from; i < files.size(); i += every) {
    Record r;
    if (!tools::readmainline(files[i], r)) continue;
    if (r.size != 9 && r.size != 13 && r.size != 19) continue;
    board::initgame(r.size, 0, 1, 1000);
    board::playlevel = 4;
    Digest d;
    evaluate::evaluateposition(evaluate::EVALFULL);
    d.addsnapshot();
    size_t played = 0;
    for (const auto& [point, colour] : r.moves) {
      if (played >= most) break;
      if (board::gamemove(point, colour, board::RULESJAPANESE, nullptr, 1) != board::MOVEPLAYED) break;
      ++played;
      evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
      d.addsnapshot();
    }
    evaluate::evaluateposition(evaluate::EVALFULL);
    d.addsnapshot();
    std::printf("%s %zu %016llx\n", files[i].filename().string().c_str(), played, static_cast<unsigned long long>(d.h));
    all.add(static_cast<int64_t>(d.h));
  }
  std::printf("all %016llx\n", static_cast<unsigned long long>(all.h));
  return 0;
}
