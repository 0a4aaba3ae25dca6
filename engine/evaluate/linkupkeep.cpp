// The point-set primitives of the link records: adding and dropping one
// point of one kind, creating and deleting links. The hooks of a game move
// (hooks.cpp) are built from these.
#include <algorithm>
#include <vector>

#include "engine/board/verify.h"
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

uint16_t* const linkpointlists[5] = {liblinks, apointlinks, bpointlinks, cpointlinks, dpointlinks};

int findlink(int g1, int g2) {
  if (g1 >= NOGROUP || g2 >= NOGROUP) return LINKS;
  for (uint16_t n = grouplinks[g1]; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    if (l < LINKS && (linkfirst[l] == g2 || linksecond[l] == g2)) return l;
  }
  return LINKS;
}

bool linkempty(int link) {
  for (int k = 0; k < 5; ++k)
    if (linkpointcount[link][k] != 0) return false;
  return true;
}

void marklinkchanged(int link) { insertsorted(link, linkchanged); }

bool takelinkpoint(int link, int kind, int q) {
  if (!isboardpoint(q)) return false;
  deletesorted(link, linkpointlists[kind][q]);
  if (!deletesorted(q, linkpoints[link][kind])) return false;
  --linkpointcount[link][kind];
  return true;
}

void addlinkpoint(int kind, int g1, int g2, int q) {
  if (g1 == g2 || g1 >= NOGROUP || g2 >= NOGROUP || !isboardpoint(q)) return;
  const int found = findlink(g1, g2);
  if (found < LINKS) {
    if (insertsorted(q, linkpoints[found][kind]) == 1) {
      const int count = ++linkpointcount[found][kind];
      if (kind == KINDLIB ? count < 3 : count > 1) marklinkchanged(found);
    }
    insertsorted(found, linkpointlists[kind][q]);
    return;
  }
  // No free number: nothing is recorded. The game-move limits refuse the
  // next move long before this happens in play.
  if (linkfree == ENDLIST) return;
  const int l = poplist(linkfree);
  if (l >= LINKS) return;
  marklinkchanged(l);
  insertsorted(q, linkpoints[l][kind]);
  linkpointcount[l][kind] = 1;
  insertsorted(l, linkpointlists[kind][q]);
  insertsorted(l, grouplinks[g1]);
  insertsorted(l, grouplinks[g2]);
  linkfirst[l] = static_cast<uint16_t>(g1);
  linksecond[l] = static_cast<uint16_t>(g2);
  linkstate[l] = grouparmy[g1] == grouparmy[g2] ? 6 : 0;
}

void deletelink(int link) {
  const int f = linkfirst[link], s = linksecond[link];
  if (f < NOGROUP) deletesorted(link, grouplinks[f]);
  if (s < NOGROUP) deletesorted(link, grouplinks[s]);
  pushvalue(link, linkfree);
  cleardependencies(LINKITEM + link);
  if (linkstate[link] > 5) {
    // The army may fall apart without this link: the split stage looks.
    if (f < NOGROUP && anchorpoint(f) < boardpoints) insertsorted(anchorpoint(f), splitpoints);
    if (s < NOGROUP && anchorpoint(s) < boardpoints) insertsorted(anchorpoint(s), splitpoints);
  }
}

void droplinklib(int g, int q) {
  uint16_t copy = ENDLIST;
  copylist(liblinks[q], copy);
  for (uint16_t n = copy; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    if (l >= LINKS || (linkfirst[l] != g && linksecond[l] != g)) continue;
    takelinkpoint(l, KINDLIB, q);
    if (linkempty(l)) deletelink(l);
    else if (linkpointcount[l][KINDLIB] == 1) marklinkchanged(l);
  }
  freelist(copy);
}

namespace {

// Steps 3 to 5 of dropping a point of kind k from the link of a and b.
void droppoint(int kind, int a, int b, int d) {
  const int l = findlink(a, b);
  if (l >= LINKS) return;
  takelinkpoint(l, kind, d);
  if (linkempty(l)) deletelink(l);
  else if (linkpointcount[l][kind] < 3) marklinkchanged(l);
}

bool touchesgroup(int d, int g) {
  bool touches = false;
  forneighbours(d, [&](int r) { touches = touches || pointgroup[r] == g; });
  return touches;
}

}  // namespace

void droplinkpoint(int kind, int h, int g, int s, int d) {
  if (h == g || !isboardpoint(d)) return;
  // Another stone still justifies d at this distance.
  for (int dir = 0; dir < 4; ++dir) {
    const int t = raystone[d][dir];
    if (t == s || raystep[d][dir] != kind || !hasstone(t)) continue;
    const int owner = pointgroup[t];
    if (owner == g || (owner == h && touchesgroup(d, g))) return;
  }
  droppoint(kind, h, g, d);
}

void releaselinkpoint(int kind, int g1, int g2, int q) {
  if (g1 == g2 || !isboardpoint(q)) return;
  if (touchesgroup(q, g2))
    for (int dir = 0; dir < 4; ++dir) {
      const int t = raystone[q][dir];
      if (raystep[q][dir] == kind && hasstone(t) && pointgroup[t] == g1) return;
    }
  droppoint(kind, g1, g2, q);
}

void linkgroupsat(int kind, int d, int g, int skip) {
  if (!isboardpoint(d) || g >= NOGROUP) return;
  forneighbours(d, [&](int r) {
    if (r == skip) return;
    const int h = pointgroup[r];
    if (h != NOGROUP && h != g && groupcolor[h] == groupcolor[g]) addlinkpoint(kind, g, h, d);
  });
}

void unlinkgroupsat(int kind, int d, int s, int skip, int g) {
  if (!isboardpoint(d) || g >= NOGROUP) return;
  int groups[4];
  int count = 0;
  forneighbours(d, [&](int r) {
    if (r == skip) return;
    const int h = pointgroup[r];
    if (h == NOGROUP || groupcolor[h] != groupcolor[g]) return;
    for (int i = 0; i < count; ++i)
      if (groups[i] == h) return;
    groups[count++] = h;
  });
  for (int i = 0; i < count; ++i) droplinkpoint(kind, groups[i], g, s, d);
}

// The links by the pairs of groups they join, the per-point link lists by
// those pairs, and the ray records: what a take back must restore. Link
// numbers, free slots and strengths (judged again by the next pass) are
// left out.
void snapshotlinks(board::TableSnapshot& s) {
  using namespace board;
  auto pairkey = [](int l) -> int64_t {
    const int a = linkfirst[l], b = linksecond[l];
    return a < b ? int64_t(a) * GROUPSLOTS + b : int64_t(b) * GROUPSLOTS + a;
  };
  std::vector<std::vector<int64_t>> records;
  for (int l = 0; l < LINKS; ++l) {
    if (linkempty(l)) continue;
    std::vector<int64_t> r{pairkey(l)};
    for (int k = 0; k < 5; ++k) {
      r.push_back(linkpointcount[l][k]);
      TableSnapshot::addlist(r, linkpoints[l][k]);
    }
    records.push_back(std::move(r));
  }
  std::sort(records.begin(), records.end());
  std::vector<int64_t> flat;
  for (const auto& r : records) flat.insert(flat.end(), r.begin(), r.end());
  s.add("links", std::move(flat));
  std::vector<int64_t> lists;
  for (int k = 0; k < 5; ++k)
    for (int p = 0; p < boardpoints; ++p) {
      std::vector<int64_t> pairs;
      for (uint16_t n = linkpointlists[k][p]; n != ENDLIST; n = listnext[n])
        pairs.push_back(listvalue[n] < LINKS ? pairkey(listvalue[n]) : -2);
      std::sort(pairs.begin(), pairs.end());
      lists.insert(lists.end(), pairs.begin(), pairs.end());
      lists.push_back(-1);
    }
  s.add("pointlinks", std::move(lists));
  std::vector<int64_t> rays;
  for (int p = 0; p < boardpoints; ++p)
    for (int d = 0; d < 4; ++d) {
      rays.push_back(raystone[p][d]);
      rays.push_back(raystep[p][d]);
    }
  s.add("rays", std::move(rays));
}

}  // namespace evaluate
