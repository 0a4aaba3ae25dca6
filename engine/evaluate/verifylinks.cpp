// The link records and ray records against their definition, computed
// plainly from the stones on the board: every walk, every pair of groups
// and every point set rebuilt from scratch and compared by group pair (link
// numbers carry no meaning).
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "engine/board/edgemarks.h"
#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/verify.h"
#include "engine/evaluate/evaluate.h"

namespace board {

namespace {

using Pair = std::pair<int, int>;
using Sets = std::array<std::set<int>, 5>;

// Direction dir and direction 3 - dir are opposite (0 up, 3 down, 1 left, 2 right), which lets a
// ray be filed at the point it reaches under the direction that leads back to its stone.
constexpr int STEPX[4] = {0, -1, 1, 0};
constexpr int STEPY[4] = {-1, 0, 0, 1};

// Orders the two groups so that a pair gives one key whichever group comes first.
Pair pairof(int a, int b) { return a < b ? Pair(a, b) : Pair(b, a); }

// Only the first eight faults are written, each cut to what fits in 220 characters, but count goes
// on rising past eight.
struct Report {
  std::string text;
  int count = 0;
  template <typename... A>
  void add(const char* format, A... args) {
    if (++count > 8) return;
    char line[220];
    std::snprintf(line, sizeof line, format, args...);
    text += line;
    text += '\n';
  }
};

// Walks a pool list from its head; the guard stops after LISTUSABLE entries, so a list that loops
// back on itself still ends.
std::vector<int> listof(uint16_t head) {
  std::vector<int> out;
  int guard = 0;
  for (uint16_t n = head; n != ENDLIST && guard++ < LISTUSABLE; n = listnext[n]) out.push_back(listvalue[n]);
  return out;
}

// stoneat tests onboard before indexing, so it takes any coordinates; lineat does not, so it is
// only called on points already known to be on the board.
bool stoneat(int x, int y) { return onboard(x, y) && pointgroup[y * boardsize + x] != NOGROUP; }
int lineat(int x, int y) { return pointline[y * boardsize + x]; }

}  // namespace

// Returns an empty string when every record matches its definition, else at most eight lines
// naming the differences.
std::string checklinks() {
  using namespace evaluate;
  Report report;
  const int points = boardpoints;
  const int size = boardsize;

  // Rays: from every stone, in every direction, at most four points, ending
  // after a stone, a corner, or the edge line entered from off it.
  std::vector<int> ray(points * 4, NOSQUARE), step(points * 4, 0);
  for (int p = 0; p < points; ++p) {
    if (pointgroup[p] == NOGROUP) continue;
    for (int dir = 0; dir < 4; ++dir) {
      int px = pointx[p], py = pointy[p];
      for (int j = 0; j < 4; ++j) {
        const int x = px + STEPX[dir], y = py + STEPY[dir];
        if (!onboard(x, y)) break;
        const int d = y * size + x;
        // When two stones reach a point from the same side, the later write wins; p rises, so the
        // stone with the larger point number is kept.
        ray[d * 4 + 3 - dir] = p;
        step[d * 4 + 3 - dir] = j;
        if (stoneat(x, y) || lineat(x, y) == 0 || (lineat(x, y) == 1 && lineat(px, py) > 1)) break;
        px = x;
        py = y;
      }
    }
  }
  for (int p = 0; p < points; ++p)
    for (int dir = 0; dir < 4; ++dir)
      if (raystone[p][dir] != ray[p * 4 + dir] || raystep[p][dir] != step[p * 4 + dir])
        report.add("ray at %d direction %d: %d step %d, definition %d step %d", p, dir, raystone[p][dir], raystep[p][dir],
                   ray[p * 4 + dir], step[p * 4 + dir]);

  // The point sets by definition.
  std::map<Pair, Sets> want;
  // For each empty point, set 0 takes points beside two groups of one colour. Sets 1 to 3 take
  // points k steps along a ray whose stone's group shares a colour with a neighbouring group. Set
  // 4 takes points with two or more empty neighbours that lie diagonal to two groups of one
  // colour.
  for (int p = 0; p < points; ++p) {
    if (pointgroup[p] != NOGROUP) continue;
    std::vector<int> around;
    int empties = 0;
    // A group that touches the point on two sides is listed once.
    forneighbours(p, [&](int q) {
      if (pointgroup[q] == NOGROUP) ++empties;
      else if (std::find(around.begin(), around.end(), pointgroup[q]) == around.end()) around.push_back(pointgroup[q]);
    });
    for (size_t i = 0; i < around.size(); ++i)
      for (size_t j = i + 1; j < around.size(); ++j)
        if (groupcolor[around[i]] == groupcolor[around[j]]) want[pairof(around[i], around[j])][0].insert(p);
    for (int dir = 0; dir < 4; ++dir) {
      const int s = ray[p * 4 + dir], k = step[p * 4 + dir];
      // Step 0 means the ray's stone is adjacent, and that case is already in set 0.
      if (s == NOSQUARE || k < 1 || k > 3) continue;
      const int gs = pointgroup[s];
      for (int h : around)
        if (h != gs && groupcolor[h] == groupcolor[gs]) want[pairof(h, gs)][k].insert(p);
    }
    if (empties >= 2) {
      std::vector<int> diagonal;
      fordiagonals(p, [&](int q) {
        const int g = pointgroup[q];
        if (g != NOGROUP && std::find(diagonal.begin(), diagonal.end(), g) == diagonal.end()) diagonal.push_back(g);
      });
      for (size_t i = 0; i < diagonal.size(); ++i)
        for (size_t j = i + 1; j < diagonal.size(); ++j)
          if (groupcolor[diagonal[i]] == groupcolor[diagonal[j]]) want[pairof(diagonal[i], diagonal[j])][4].insert(p);
    }
  }

  // The links held, by pair.
  std::set<int> freelinks;
  // A link number listed twice on the free list, or one past LINKS, is reported.
  for (int l : listof(linkfree)) {
    if (l >= LINKS || !freelinks.insert(l).second) report.add("free link list holds %d twice or out of range", l);
  }
  std::map<Pair, int> held;
  for (int l = 0; l < LINKS; ++l) {
    bool any = false;
    for (int k = 0; k < 5; ++k) {
      const std::vector<int> set = listof(linkpoints[l][k]);
      if (static_cast<int>(set.size()) != linkpointcount[l][k]) report.add("link %d set %d: count %d, %d points", l, k, linkpointcount[l][k], static_cast<int>(set.size()));
      if (!std::is_sorted(set.begin(), set.end())) report.add("link %d set %d not sorted", l, k);
      any = any || !set.empty();
    }
    if (!any) {
      if (!freelinks.count(l)) report.add("empty link %d is not free", l);
      continue;
    }
    if (freelinks.count(l)) report.add("link %d with points is on the free list", l);
    const int f = linkfirst[l], s = linksecond[l];
    // A link must join two different groups in use of one colour; otherwise its point sets are not
    // compared.
    if (f >= NOGROUP || s >= NOGROUP || f == s || !groupinuse[f] || !groupinuse[s] || groupcolor[f] != groupcolor[s]) {
      report.add("link %d joins groups %d and %d", l, f, s);
      continue;
    }
    const Pair key = pairof(f, s);
    if (!held.emplace(key, l).second) report.add("groups %d and %d have two links", f, s);
    const auto found = want.find(key);
    for (int k = 0; k < 5; ++k) {
      const std::vector<int> set = listof(linkpoints[l][k]);
      const std::set<int> have(set.begin(), set.end());
      // A pair that has no defined points should hold five empty sets.
      const std::set<int> should = found == want.end() ? std::set<int>() : found->second[k];
      if (have != should) {
        // Only the last extra point and the last missing point in order are named; -1 stands for
        // none.
        int extra = -1, missing = -1;
        for (int p : have)
          if (!should.count(p)) extra = p;
        for (int p : should)
          if (!have.count(p)) missing = p;
        report.add("link %d of groups %d,%d set %d: extra point %d, missing point %d", l, f, s, k, extra, missing);
      }
      // Each point of set k must list the link back in the k-th per-point list, in the same order
      // as the lists array below.
      for (int p : set)
        if (p >= points || !insorted(l, (k == 0   ? liblinks
                                          : k == 1 ? apointlinks
                                          : k == 2 ? bpointlinks
                                          : k == 3 ? cpointlinks
                                                   : dpointlinks)[p]))
          report.add("point %d of link %d set %d does not list the link", p, l, k);
    }
    if (!insorted(l, grouplinks[f]) || !insorted(l, grouplinks[s])) report.add("link %d missing from its groups' lists", l);
  }
  // In the other direction, every defined pair with any point must hold a link.
  for (const auto& [key, sets] : want) {
    bool any = false;
    for (const auto& set : sets) any = any || !set.empty();
    if (any && !held.count(key)) report.add("groups %d and %d should be linked", key.first, key.second);
  }

  // The per-point and per-group lists hold nothing else.
  uint16_t* const lists[5] = {liblinks, apointlinks, bpointlinks, cpointlinks, dpointlinks};
  for (int k = 0; k < 5; ++k)
    for (int p = 0; p < POINTTABLE; ++p)
      for (int l : listof(lists[k][p]))
        if (l >= LINKS || !insorted(p, linkpoints[l][k])) report.add("point %d set %d lists link %d without the point", p, k, l);
  // A group's list may name only live links that have that group as one of their two ends.
  for (int g = 0; g < GROUPSLOTS; ++g)
    for (int l : listof(grouplinks[g]))
      if (l >= LINKS || (linkfirst[l] != g && linksecond[l] != g) || freelinks.count(l))
        report.add("group %d lists link %d, which is not its own", g, l);
  return report.text;
}

}  // namespace board
