/*
 * Checks the engine's board tables against what the board itself implies, and records them so two
 * moments can be compared. checkinvariants and checkedgemarks rebuild neighbour tallies,
 * liberties, enemies and edge marks from pointgroup and compare them with the stored tables.
 * compareboard flood-fills a plain colour board and compares its strings with the groups.
 * takesnapshot flattens every table into named int64 vectors, with -1 closing each list, and
 * comparesnapshots reports the first differing index per name. Every report goes through Faults,
 * which keeps the first MAXFAULTS lines and keeps counting after that.
 */
#include "engine/board/verify.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/board/edgemarks.h"
#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/tables.h"

namespace board {

namespace {

// Only this many fault lines are kept as text; the count keeps rising past it so that full() can
// tell the scanning loops to stop early.
constexpr int MAXFAULTS = 8;

// count rises before anything is formatted, so the ninth and later faults are counted but dropped,
// and full() turns true only once a fault has been dropped; snprintf cuts each line to 199
// characters.
struct Faults {
  std::string text;
  int count = 0;
  template <typename... A>
  void add(const char* format, A... args) {
    if (++count > MAXFAULTS) return;
    char line[200];
    std::snprintf(line, sizeof line, format, args...);
    text += line;
    text += '\n';
  }
  bool full() const { return count > MAXFAULTS; }
};

// The values of a list, or an empty result with a fault when the list is
// longer than the pool (a cycle).
std::vector<int> values(uint16_t head, Faults& faults, const char* what, int index) {
  std::vector<int> out;
  for (uint16_t n = head; n != ENDLIST; n = listnext[n]) {
    // A node index at or past LISTUSABLE is outside the pool; a list of more than LISTUSABLE
    // values must revisit a node. Either way the empty result also makes the caller's comparison
    // fail, unless the list should have been empty.
    if (n >= LISTUSABLE || static_cast<int>(out.size()) > LISTUSABLE) {
      faults.add("%s[%d]: broken list", what, index);
      return {};
    }
    out.push_back(listvalue[n]);
  }
  return out;
}

// Strict: equal neighbours fail, so a repeat counts as out of order; empty and one-value vectors
// pass.
bool ascending(const std::vector<int>& v) {
  for (size_t i = 1; i < v.size(); ++i)
    if (v[i - 1] >= v[i]) return false;
  return true;
}

}  // namespace

std::string checkinvariants() {
  Faults faults;
  const int points = boardpoints;

  // Sentinels.
  if (listnext[ENDLIST] != ENDLIST || listvalue[ENDLIST] != SENTINELVALUE) faults.add("list sentinel overwritten");
  if (pointgroup[NOSQUARE] != NOGROUP || pointgroup[PASS] != NOGROUP) faults.add("sentinel points hold a group");
  if (groupcolor[NOGROUP] != NOCOLOUR || groupsize[NOGROUP] != 0 || grouplibs[NOGROUP] != ENDLIST ||
      enemygroups[NOGROUP] != ENDLIST || libcount[NOGROUP] != 0 || groupfirst[NOGROUP] != -1)
    faults.add("the NOGROUP row is not neutral");
  // The NOGROUP row must stay beyond every group number in use, or a new group would take the
  // sentinel row.
  if (groupcount >= NOGROUP) faults.add("groupcount %d reaches the sentinel row", groupcount);

  // The free list: its length is listfreecount.
  {
    int length = 0;
    for (uint16_t n = listfree; n != ENDLIST; n = listnext[n]) {
      // Same two guards as values(): an out-of-pool index or more nodes than the pool holds stops
      // the walk, and the partial length then also fails the count check below.
      if (n >= LISTUSABLE || ++length > LISTUSABLE) {
        faults.add("free list broken");
        break;
      }
    }
    if (length != listfreecount) faults.add("free list holds %d nodes, listfreecount says %d", length, listfreecount);
  }

  // 1 and 2: points and their neighbours.
  std::set<int> live;
  // live gathers only the groups numbered below groupcount that are found on points; the group
  // checks below visit just these, once each, in ascending order.
  for (int p = 0; p < points && !faults.full(); ++p) {
    const int g = pointgroup[p];
    if (g != NOGROUP) {
      if (g >= groupcount) faults.add("point %d holds group %d beyond groupcount %d", p, g, groupcount);
      else live.insert(g);
    }
    int empty = 0, colour[2] = {0, 0};
    std::vector<int> expect;
    forneighbours(p, [&](int q) {
      const int h = pointgroup[q];
      if (h == NOGROUP) {
        ++empty;
        expect.push_back(q);
      } else if (groupcolor[h] < 2) {
        ++colour[groupcolor[h]];
      }
    });
    // Sorted because the stored neighbour list must be ascending; a list with the right points in
    // another order is also reported.
    std::sort(expect.begin(), expect.end());
    if (emptynbrs[p] != empty) faults.add("emptynbrs[%d] is %d, board says %d", p, emptynbrs[p], empty);
    for (int c = 0; c < 2; ++c)
      if (colornbrs[p * 2 + c] != colour[c]) faults.add("colornbrs[%d*2+%d] is %d, board says %d", p, c, colornbrs[p * 2 + c], colour[c]);
    if (values(emptynbrlist[p], faults, "emptynbrlist", p) != expect) faults.add("emptynbrlist[%d] wrong", p);
  }

  // 3, 4 and 5: groups on the board.
  std::vector<int> pointsof(GROUPSLOTS, 0);
  // One pass counts the points of each group; the bound keeps the index inside the vector.
  for (int p = 0; p < points; ++p)
    if (pointgroup[p] < GROUPSLOTS) ++pointsof[pointgroup[p]];
  for (int g : live) {
    if (faults.full()) break;
    const int c = groupcolor[g];
    if (c > 1) {
      faults.add("group %d on the board has colour %d", g, c);
      continue;
    }
    int stones = 0;
    std::set<int> libs, enemies;
    // The stone chain runs by move number, from groupfirst through nextstone, and ends at a
    // negative value; movesquare turns each move into its point.
    for (int s = groupfirst[g]; s >= 0; s = nextstone[s]) {
      if (++stones > NOSQUARE) {
        faults.add("group %d: stone chain loops", g);
        break;
      }
      const int t = movesquare[s];
      if (t < 0 || t >= points || pointgroup[t] != g) {
        faults.add("group %d: chain stone %d at %d not on the group", g, s, t);
        break;
      }
      forneighbours(t, [&](int q) {
        const int h = pointgroup[q];
        // Sets drop repeats, so a liberty touched by two stones counts once, and they iterate in
        // ascending order to match the sorted stored lists.
        if (h == NOGROUP) libs.insert(q);
        else if (groupcolor[h] != c) enemies.insert(h);
      });
    }
    if (stones != groupsize[g]) faults.add("group %d: chain holds %d stones, groupsize %d", g, stones, groupsize[g]);
    const int onboard = pointsof[g];
    if (onboard != stones) faults.add("group %d: %d points, chain %d", g, onboard, stones);
    const std::vector<int> listed = values(grouplibs[g], faults, "grouplibs", g);
    if (listed != std::vector<int>(libs.begin(), libs.end()))
      faults.add("group %d: grouplibs differ from the board (%d listed, %d real)", g, static_cast<int>(listed.size()), static_cast<int>(libs.size()));
    // Compared with the stored list rather than the real liberties, so libcount and grouplibs are
    // each held to their own rule.
    if (libcount[g] != listed.size()) faults.add("group %d: libcount %d, list %d", g, libcount[g], static_cast<int>(listed.size()));
    // libgroups is indexed point*2+colour; every real liberty of g must list g under g's own
    // colour.
    for (int l : libs)
      if (!inlist(g, libgroups[l * 2 + c])) faults.add("group %d missing from libgroups[%d*2+%d]", g, l, c);
    const std::vector<int> foes = values(enemygroups[g], faults, "enemygroups", g);
    if (foes != std::vector<int>(enemies.begin(), enemies.end())) faults.add("group %d: enemygroups differ from the board", g);
    if (!ascending(foes)) faults.add("group %d: enemygroups not ascending", g);
  }
  // libgroups holds nothing but live groups with that liberty, ascending.
  for (int p = 0; p < points && !faults.full(); ++p) {
    for (int c = 0; c < 2; ++c) {
      const std::vector<int> groups = values(libgroups[p * 2 + c], faults, "libgroups", p * 2 + c);
      // is_sorted lets equal neighbours pass; repeats are caught one by one below.
      if (!std::is_sorted(groups.begin(), groups.end())) faults.add("libgroups[%d*2+%d] not ascending", p, c);
      std::set<int> seen;
      for (int g : groups) {
        if (!seen.insert(g).second) faults.add("libgroups[%d*2+%d] repeats group %d", p, c, g);
        else if (!live.count(g) || groupcolor[g] != c || !insorted(p, grouplibs[g]))
          faults.add("libgroups[%d*2+%d] holds group %d, which has no such liberty", p, c, g);
      }
    }
  }
  // kopoint is either NOSQUARE or an empty point on the board.
  if (kopoint != NOSQUARE && (kopoint >= points || pointgroup[kopoint] != NOGROUP))
    faults.add("kopoint %d is not an empty point", kopoint);
  return faults.text;
}

// Rebuilds each empty point's mark from its definition; touch holds one bit per colour of the
// stones beside a point.
std::string checkedgemarks() {
  Faults faults;
  const int points = boardpoints;
  // Which colours touch each empty point: bit 0 black, bit 1 white.
  std::vector<int> touch(points, 0);
  for (int p = 0; p < points; ++p)
    if (pointgroup[p] == NOGROUP)
      forneighbours(p, [&](int q) {
        if (pointgroup[q] != NOGROUP) touch[p] |= 1 << groupcolor[pointgroup[q]];
      });
  for (int p = 0; p < points && !faults.full(); ++p) {
    const int g = pointgroup[p];
    if (g != NOGROUP) {
      if (edgemark[p] != MARKSTONE || edgeowner[p] != g) faults.add("stone %d: mark %d owner %d", p, edgemark[p], edgeowner[p]);
      continue;
    }
    if (touch[p] == 0) {
      if (edgemark[p] != MARKFREE || edgeowner[p] != NOGROUP) faults.add("free point %d: mark %d owner %d", p, edgemark[p], edgeowner[p]);
      continue;
    }
    if (touch[p] == 3) {
      if (edgemark[p] != MARKDISPUTED) faults.add("disputed point %d: mark %d", p, edgemark[p]);
      continue;
    }
    const int colour = touch[p] == 1 ? 0 : 1;
    // Example: a point with pointline 1, one stone neighbour and one empty neighbour touched only
    // by the same colour scores 2+2+1=5.
    int mark = pointline[p] == 0 ? 4 : pointline[p] == 1 ? 2 : 0;
    forneighbours(p, [&](int q) {
      // Only one colour touches p here, so every stone neighbour is of that colour.
      if (pointgroup[q] != NOGROUP) mark += 2;
      else if (touch[q] == (1 << colour)) mark += 1;
    });
    const int owner = edgeowner[p];
    // The owner only has to be a group of that colour; adjacency is not required.
    if (edgemark[p] != mark || owner == NOGROUP || groupcolor[owner] != colour)
      faults.add("owned point %d: mark %d (definition %d), owner %d", p, edgemark[p], mark, owner);
  }
  return faults.text;
}

// -1 for an empty point, else the colour of the group on it.
std::vector<int> boardcolours() {
  std::vector<int> colours(boardpoints, -1);
  for (int p = 0; p < boardpoints; ++p)
    if (pointgroup[p] != NOGROUP) colours[p] = groupcolor[pointgroup[p]];
  return colours;
}

std::string compareboard(const std::vector<int>& colours) {
  Faults faults;
  const int points = boardpoints;
  // Points are matched by index, so a board of another size is not compared at all.
  if (static_cast<int>(colours.size()) != points) {
    faults.add("plain board has %d points, engine %d", static_cast<int>(colours.size()), points);
    return faults.text;
  }
  std::vector<int> seen(points, 0);
  for (int p = 0; p < points && !faults.full(); ++p) {
    const int expected = colours[p];
    const int g = pointgroup[p];
    const int actual = g == NOGROUP ? -1 : groupcolor[g];
    // On a colour mismatch the string is not filled from here; it may still be filled from another
    // of its points.
    if (expected != actual) {
      faults.add("point %d (%d,%d): plain board %d, engine %d", p, pointx[p], pointy[p], expected, actual);
      continue;
    }
    // Empty points and points already reached by an earlier fill are skipped, so each string is
    // filled once, from its lowest-numbered point.
    if (expected < 0 || seen[p]) continue;
    // Flood fill the string through p on the plain board.
    std::vector<int> stack{p}, stones;
    std::set<int> libs;
    seen[p] = 1;
    while (!stack.empty()) {
      const int t = stack.back();
      stack.pop_back();
      stones.push_back(t);
      const int x = pointx[t], y = pointy[t];
      const int around[4] = {pointat(x + 1, y), pointat(x - 1, y), pointat(x, y + 1), pointat(x, y - 1)};
      for (int q : around) {
        // Off-board neighbours come back as NOSQUARE and are skipped.
        if (q == NOSQUARE) continue;
        // A set, so a shared liberty counts once: two adjacent stones away from the edge have 6
        // liberties, not 8.
        if (colours[q] < 0) libs.insert(q);
        else if (colours[q] == expected && !seen[q]) {
          seen[q] = 1;
          stack.push_back(q);
        }
      }
    }
    // A string split over engine groups shows here; an engine group larger than the string shows
    // in the groupsize check.
    for (int t : stones)
      if (pointgroup[t] != g) faults.add("point %d: plain string of %d is split in the engine", t, p);
    if (groupsize[g] != stones.size()) faults.add("group %d at %d: groupsize %d, string %d", g, p, groupsize[g], static_cast<int>(stones.size()));
    if (libcount[g] != libs.size()) faults.add("group %d at %d: libcount %d, string %d liberties", g, p, libcount[g], static_cast<int>(libs.size()));
    std::vector<int> listed;
    // The walk stops after 401 values so that a looping list cannot hang the check.
    for (uint16_t n = grouplibs[g]; n != ENDLIST && listed.size() <= 400; n = listnext[n]) listed.push_back(listvalue[n]);
    if (listed != std::vector<int>(libs.begin(), libs.end())) faults.add("group %d at %d: liberty list differs from the string", g, p);
  }
  return faults.text;
}

void TableSnapshot::add(const std::string& name, std::vector<int64_t> values) { entries.push_back({name, std::move(values)}); }

// The -1 keeps neighbouring lists apart: [3,5],[7] gives 3,5,-1,7,-1, unlike [3],[5,7] which gives
// 3,-1,5,7,-1. guard ends a looping list after LISTUSABLE values.
void TableSnapshot::addlist(std::vector<int64_t>& out, uint16_t head) {
  int guard = 0;
  for (uint16_t n = head; n != ENDLIST && guard++ < LISTUSABLE; n = listnext[n]) out.push_back(listvalue[n]);
  out.push_back(-1);
}

// Only the values appended for this list are sorted; what out already held stays in place.
void TableSnapshot::addset(std::vector<int64_t>& out, uint16_t head) {
  const size_t start = out.size();
  int guard = 0;
  for (uint16_t n = head; n != ENDLIST && guard++ < LISTUSABLE; n = listnext[n]) out.push_back(listvalue[n]);
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
  out.push_back(-1);
}

namespace {

// A function-local static is built on first call, so a part can register from another file before
// this file's other statics are set up.
std::vector<SnapshotPart>& parts() {
  static std::vector<SnapshotPart> registered;
  return registered;
}

// Both members start as nullptr, so items and links are recorded by their numbers.
SnapshotNames names;

template <typename T>
std::vector<int64_t> range(const T* table, int count) {
  return std::vector<int64_t>(table, table + count);
}

}  // namespace

void addsnapshotpart(SnapshotPart part) {
  // Registering the same function twice adds nothing; parts run in the order they were registered.
  if (std::find(parts().begin(), parts().end(), part) == parts().end()) parts().push_back(part);
}

void setsnapshotnames(const SnapshotNames& given) { names = given; }

// Entries are compared by position, so the order of the add calls below must stay the same between
// snapshots.
TableSnapshot takesnapshot() {
  TableSnapshot s;
  const int points = boardpoints;
  const int moves = movecount;
  s.add("scalars", {boardsize, boardpoints, movecount, kopoint, groupcount, readhash[0], readhash[1], prisoners[0],
                    prisoners[1], passscore, stonevaluetotal});
  s.add("pointgroup", range(pointgroup, points));
  s.add("edgemark", range(edgemark, points));
  std::vector<int64_t> owners;
  for (int p = 0; p < points; ++p)
    owners.push_back(pointgroup[p] != NOGROUP       ? edgeowner[p]
                     : edgeowner[p] == NOGROUP      ? -1
                     : edgemark[p] == MARKDISPUTED  ? -2
                                                    : 1000 + groupcolor[edgeowner[p]]);
  s.add("edgeowner", std::move(owners));
  std::vector<int64_t> codes;
  for (int p = 0; p < points; ++p) codes.insert(codes.end(), {edgeshape[p], edgecount[p], edgecolour[p]});
  s.add("edgecodes", std::move(codes));
  s.add("emptynbrs", range(emptynbrs, points));
  s.add("colornbrs", range(colornbrs, points * 2));
  std::vector<int64_t> lists;
  for (int p = 0; p < points; ++p) s.addlist(lists, emptynbrlist[p]);
  s.add("emptynbrlist", std::move(lists));
  lists = {};
  // Taken as sets: only membership is compared here, while checkinvariants holds their order.
  for (int i = 0; i < points * 2; ++i) s.addset(lists, libgroups[i]);
  s.add("libgroups", std::move(lists));
  // Reading items of links stand for the pair of groups the link joins:
  // link numbers depend on history.
  auto itemkey = [](int item) -> int64_t { return names.readitem ? names.readitem(item) : item; };
  lists = {};
  for (int p = 0; p < points; ++p) {
    std::vector<int64_t> items;
    // Keys are sorted after mapping, because itemkey can reorder items that were ascending by
    // number.
    for (uint16_t n = readpoints[p]; n != ENDLIST; n = listnext[n]) items.push_back(itemkey(listvalue[n]));
    std::sort(items.begin(), items.end());
    lists.insert(lists.end(), items.begin(), items.end());
    lists.push_back(-1);
  }
  s.add("readpoints", std::move(lists));
  lists = {};
  std::vector<std::vector<int64_t>> linkdeps;
  for (int i = 0; i < READITEMS; ++i) {
    // Items from GROUPSLOTS up are kept only when they have dependencies, and whole records are
    // sorted below, so their numbering does not change the result; lower items are appended in
    // index order, empty lists included.
    if (i >= GROUPSLOTS) {  // a link (2000..3999) or an eye record (4000..4499)
      if (readdeps[i] == ENDLIST) continue;
      std::vector<int64_t> record{itemkey(i)};
      s.addlist(record, readdeps[i]);
      linkdeps.push_back(std::move(record));
      continue;
    }
    s.addlist(lists, readdeps[i]);
  }
  std::sort(linkdeps.begin(), linkdeps.end());
  for (const auto& record : linkdeps) lists.insert(lists.end(), record.begin(), record.end());
  s.add("readdeps", std::move(lists));

  s.add("movesquare", range(movesquare, moves));
  s.add("movecolor", range(movecolor, moves));
  s.add("savedko", range(savedko, moves));
  s.add("nextstone", range(nextstone, moves));
  lists = {};
  for (int n = 0; n < moves; ++n) {
    s.addlist(lists, movemerged[n]);
    s.addlist(lists, movecaptured[n]);
    s.addlist(lists, movelibs[n]);
    s.addlist(lists, moveenemies[n]);
  }
  s.add("movelists", std::move(lists));
  std::vector<int64_t> hashes;
  // Records 0 through movecount, one more than the moves, capped by HASHRECORDS.
  for (int n = 0; n <= moves && n < HASHRECORDS; ++n) hashes.insert(hashes.end(), movehash[n], movehash[n] + HASHSLOTS);
  s.add("movehash", std::move(hashes));

  // Group rows in use and the sentinel row.
  std::vector<int> rows;
  for (int g = 0; g < groupcount; ++g) rows.push_back(g);
  rows.push_back(NOGROUP);
  std::vector<int64_t> fields, armies;
  lists = {};
  for (int g : rows) {
    fields.insert(fields.end(), {groupinuse[g], groupcolor[g], groupsize[g], groupfirst[g], libcount[g], tactstatus[g],
                                 attackpoint[g], defendpoint[g], groupstatus[g] & STATUSMASK, groupvalue[g]});
    armies.insert(armies.end(), {grouparmy[g], deadowner[g]});
    s.addlist(lists, grouplibs[g]);
    s.addlist(lists, enemygroups[g]);
    // A group's links by the groups at their other ends: link numbers
    // depend on history.
    std::vector<int64_t> partners;
    for (uint16_t n = grouplinks[g]; n != ENDLIST; n = listnext[n]) {
      const int l = listvalue[n];
      // Each link is named by the group at its other end, then sorted, so link numbers do not
      // matter.
      partners.push_back(names.linkpartner ? names.linkpartner(l, g) : l);
    }
    std::sort(partners.begin(), partners.end());
    lists.insert(lists.end(), partners.begin(), partners.end());
    lists.push_back(-1);
  }
  s.add("grouprows", std::move(fields));
  s.add("grouparmies", std::move(armies));
  s.add("grouplists", std::move(lists));

  // Nodes not held by the live tables: the free list and the stale lists of
  // move numbers at and above movecount, which the next use frees.
  int64_t spare = listfreecount;
  // Lists stored at move numbers at or above movecount count as spare nodes, together with the
  // free list.
  for (int n = moves; n < MOVELIST; ++n)
    spare += listlength(movemerged[n]) + listlength(movecaptured[n]) + listlength(movelibs[n]) + listlength(moveenemies[n]);
  s.worknodes += listlength(splitpoints);
  // Parts run before the pool total so that the work nodes they add are included in it.
  for (SnapshotPart part : parts()) part(s);
  s.add("pool", {spare + s.worknodes});
  return s;
}

std::string comparesnapshots(const TableSnapshot& before, const TableSnapshot& after, const std::vector<std::string>& skip) {
  Faults faults;
  // Entries are paired by position, so different counts end the comparison at once.
  if (before.entries.size() != after.entries.size()) {
    faults.add("snapshots hold %d and %d tables", static_cast<int>(before.entries.size()), static_cast<int>(after.entries.size()));
    return faults.text;
  }
  for (size_t i = 0; i < before.entries.size(); ++i) {
    const auto& a = before.entries[i];
    const auto& b = after.entries[i];
    // Whole vectors are compared first; the scan below runs only for a difference that is not
    // skipped.
    if (a.values == b.values || std::find(skip.begin(), skip.end(), a.name) != skip.end()) continue;
    size_t at = 0;
    while (at < a.values.size() && at < b.values.size() && a.values[at] == b.values[at]) ++at;
    // -2 stands for a value past the end of the shorter vector.
    faults.add("%s differs at value %d (%lld before, %lld after; %d and %d values)", a.name.c_str(), static_cast<int>(at),
               at < a.values.size() ? static_cast<long long>(a.values[at]) : -2LL,
               at < b.values.size() ? static_cast<long long>(b.values[at]) : -2LL, static_cast<int>(a.values.size()),
               static_cast<int>(b.values.size()));
  }
  return faults.text;
}

std::vector<bool> ownerorderedpoints() {
  std::vector<bool> out(static_cast<size_t>(boardpoints), false);
  // Marks p and the points of its row and column within three steps that lie on the board.
  auto mark = [&](int p) {
    for (int d = -3; d <= 3; ++d)
      for (const int q : {steppoint(p, d, 0), steppoint(p, 0, d)})
        if (q != NOSQUARE) out[static_cast<size_t>(q)] = true;
  };
  for (int p = 0; p < boardpoints; ++p) {
    if (pointgroup[p] != NOGROUP || pointline[p] > 4) continue;
    // A point between stones of both colours is owned by whichever group
    // last took it, of either colour: the codes that read its owner's
    // colour follow that order.
    if (colornbrs[p * 2] != 0 && colornbrs[p * 2 + 1] != 0) {
      mark(p);
      continue;
    }
    for (int c = 0; c < 2; ++c) {
      // Only a point touched by colour c alone.
      if (colornbrs[p * 2 + c] == 0 || colornbrs[p * 2 + 1 - c] != 0) continue;
      int capturable = 0, other = 0;
      for (uint16_t n = libgroups[p * 2 + c]; n != ENDLIST; n = listnext[n])
        ++(tactstatus[listvalue[n]] == 2 ? capturable : other);
      // The owner may also be a group that took the point earlier and has
      // left it since.
      const int owner = edgeowner[p];
      if (owner < NOGROUP && groupinuse[owner]) ++(tactstatus[owner] == 2 ? capturable : other);
      // The point is marked only when the groups disagree, some capturable and some not.
      if (capturable == 0 || other == 0) continue;
      mark(p);
    }
  }
  // The corner fill gives the points nearest a corner the codes of their
  // neighbours there.
  for (const int k : {0, boardsize - 1, boardpoints - boardsize, boardpoints - 1}) {
    // Steps point from the corner into the board along each axis.
    const int dx = pointx[k] == 0 ? 1 : -1, dy = pointy[k] == 0 ? 1 : -1;
    bool any = false;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) any = any || out[static_cast<size_t>(steppoint(k, i * dx, j * dy))];
    if (any)
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[static_cast<size_t>(steppoint(k, i * dx, j * dy))] = true;
  }
  return out;
}

}  // namespace board
