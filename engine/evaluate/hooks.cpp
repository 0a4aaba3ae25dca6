// The link hooks of a game move and a take back. The board calls them in a
// fixed order while it places, captures, merges, restores and takes back
// stones; each keeps the ray records and the links' point sets exact for
// the stones on the board at that moment, point by point.
#include "engine/evaluate/links.h"

namespace evaluate {

using namespace board;

namespace {

// The origin of a change reaches the edge stage from line 5 in.
void widenorigin(int p) {
  if (isboardpoint(p) && pointline[p] <= 5) widenchanged(p, 0);
}

void widenwalked(int p) {
  if (isboardpoint(p) && pointline[p] <= 4) widenchanged(p, 0);
}

// An empty point next to a stone: the only kind that can hold points of
// kinds A to C.
bool qualifies(int d) { return edgemark[d] != MARKSTONE && edgemark[d] != MARKFREE; }

// The groups on p's neighbours (or, with diagonals, its diagonal
// neighbours) in class order, leaving out empty points and skip; a group on
// two points comes twice.
int collectgroups(int p, int skip, bool diagonals, int out[4]) {
  // out needs room for four entries: a point has at most four neighbours or diagonals and each
  // adds at most one entry, so count ends between 0 and 4.
  int count = 0;
  const auto take = [&](int q) {
    const int g = pointgroup[q];
    if (g != NOGROUP && g != skip) out[count++] = g;
  };
  if (diagonals) fordiagonals(p, take);
  else forneighbours(p, take);
  return count;
}

// Every unordered pair i < j of same-coloured entries gets a link point of this kind at q. Three
// groups, for example, are tried as (0,1), (0,2) and (1,2), and a group of the other colour pairs
// with nobody.
void linkpairs(int kind, const int* groups, int count, int q) {
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (groupcolor[groups[i]] == groupcolor[groups[j]]) addlinkpoint(kind, groups[i], groups[j], q);
}

// Removes q from the link's diagonal points and deletes the link once linkempty reports nothing
// left in it.
void dropdiagonal(int q, int link) {
  takelinkpoint(link, KINDD, q);
  if (linkempty(link)) deletelink(link);
}

}  // namespace

// Does nothing unless p holds a stone. Along each of the four rays from p it makes p the nearest
// stone that every walked point sees on the side facing p, replacing the stone recorded there
// before.
void addstonelinks(int p) {
  if (!hasstone(p)) return;
  widenorigin(p);
  const int gp = pointgroup[p];
  for (int dir = 0; dir < 4; ++dir) {
    // b indexes the opposite direction, so the record written at d says what d sees when looking
    // back toward p: dir 0 pairs with 3, dir 1 with 2.
    const int b = 3 - dir;
    walkfrom(p, dir, [&](int j, int d) {
      if (qualifies(d)) {
        // s is the stone d saw on that side before p was placed, and k is its step count. Since p
        // now stands nearer, s's link point of that kind at d is undone before p's group is linked
        // at step j. Steps are compared directly with kind numbers, so only steps equal to KINDA
        // through KINDC make link points.
        const int s = raystone[d][b];
        const int k = raystep[d][b];
        const int gs = hasstone(s) ? pointgroup[s] : NOGROUP;
        for (int kind = KINDA; kind <= KINDC; ++kind) {
          if (gs != NOGROUP && k == kind) unlinkgroupsat(kind, d, s, NOSQUARE, gs);
          if (j == kind) linkgroupsat(kind, d, gp, NOSQUARE);
        }
      }
      // The ray records are rewritten on every walked point, qualifying or not, so later walks
      // read p as the nearest stone on that side.
      raystone[d][b] = static_cast<uint16_t>(p);
      raystep[d][b] = static_cast<uint8_t>(j);
      // Only points without a group go to the edge stage here; the lambda always returns true, so
      // how far the walk goes is left to walkfrom.
      if (pointgroup[d] == NOGROUP) widenwalked(d);
      return true;
    });
  }
}

// p must still hold its stone, because its group and its back records are read here. With c equal
// to NOCOLOUR, the link points of p's group at each walked point are undone; with any other c,
// only the ray records are cleared.
void removestonelinks(int p, int c) {
  if (!hasstone(p)) return;
  widenorigin(p);
  const int gp = pointgroup[p];
  for (int dir = 0; dir < 4; ++dir) {
    const int b = 3 - dir;
    walkfrom(p, dir, [&](int j, int d) {
      if (c == NOCOLOUR && j >= 1 && qualifies(d)) unlinkgroupsat(j, d, p, NOSQUARE, gp);
      // Clearing the record makes d see nothing on p's side until the second loop writes in the
      // stone behind p, if there is one.
      raystone[d][b] = NOSQUARE;
      raystep[d][b] = 0;
      if (pointgroup[d] == NOGROUP) widenwalked(d);
      return true;
    });
  }
  // The stones behind p now see through it.
  for (int dir = 0; dir < 4; ++dir) {
    const int back = 3 - dir;
    const int s = raystone[p][back];
    // A stone behind p is skipped when there is no point one step past p in that direction, since
    // its ray has nowhere further to go.
    if (!hasstone(s) || stepby(p, DIRX[dir], DIRY[dir]) == NOSQUARE) continue;
    const int gs = pointgroup[s];
    // The ray continues from the step it had reached at p. A stone two steps behind p (raystep 2)
    // gives k = 3 at the first point past p; k then becomes 4 and the walk stops after that one
    // point. A stone three steps behind p gives k = 4 and is skipped.
    int k = raystep[p][back] + 1;
    if (k > 3) continue;
    walkfrom(p, dir, [&](int, int d) {
      // Groups of colour c get only their ray records rewritten here, not link points.
      if (qualifies(d) && groupcolor[gs] != c) linkgroupsat(k, d, gs, p);
      raystone[d][back] = static_cast<uint16_t>(s);
      raystep[d][back] = static_cast<uint8_t>(k);
      ++k;
      return k <= 3;
    });
  }
}

// Called when p stops being empty. p leaves the liberty point set of each link that lists it, and
// then the point sets of kinds A to D. Entries at or above LINKS, and points the sorted delete
// does not find, are skipped, so no count drops twice.
void filledpointlinks(int p) {
  if (!isboardpoint(p)) return;
  for (uint16_t n = liblinks[p]; n != ENDLIST; n = listnext[n]) {
    const int l = listvalue[n];
    if (l >= LINKS || !deletesorted(p, linkpoints[l][KINDLIB])) continue;
    // A link whose liberty count falls to zero is deleted only if linkempty also holds; a link
    // that falls to a single liberty point is marked changed.
    const int count = --linkpointcount[l][KINDLIB];
    if (count == 0 && linkempty(l)) deletelink(l);
    else if (count == 1) marklinkchanged(l);
  }
  for (int kind = KINDA; kind <= KINDD; ++kind)
    for (uint16_t n = linkpointlists[kind][p]; n != ENDLIST; n = listnext[n]) {
      const int l = listvalue[n];
      if (l >= LINKS || !deletesorted(p, linkpoints[l][kind])) continue;
      --linkpointcount[l][kind];
      if (linkempty(l)) deletelink(l);
    }
  // A neighbour left with one empty neighbour is no diagonal point now.
  forneighbours(p, [&](int q) {
    // Filling p can leave an empty neighbour q with just one empty neighbour. Its diagonal links
    // are taken from a copy of dpointlinks[q], which is freed afterwards.
    if (pointgroup[q] != NOGROUP || emptynbrs[q] != 1) return;
    uint16_t copy = ENDLIST;
    copylist(dpointlinks[q], copy);
    for (uint16_t n = copy; n != ENDLIST; n = listnext[n])
      if (listvalue[n] < LINKS) dropdiagonal(q, listvalue[n]);
    freelist(copy);
  });
  // Finally p's own link lists for all five kind indices are released.
  for (int kind = 0; kind < 5; ++kind) freelist(linkpointlists[kind][p]);
}

// Called when p becomes empty; g is kept out of every pairing. Groups of one colour beside p are
// liberty-linked at p. Then each stone seen along a ray from p within three steps is linked at p
// with the neighbouring groups of its colour, its step serving as the kind.
void freedpointlinks(int p, int g) {
  if (!isempty(p)) return;
  int around[4];
  const int count = collectgroups(p, g, false, around);
  linkpairs(KINDLIB, around, count, p);
  for (int dir = 0; dir < 4; ++dir) {
    const int s = raystone[p][dir];
    const int k = raystep[p][dir];
    if (k < 1 || k > 3 || !hasstone(s)) continue;
    const int gs = pointgroup[s];
    for (int i = 0; i < count; ++i)
      if (groupcolor[around[i]] == groupcolor[gs]) addlinkpoint(k, around[i], gs, p);
  }
  int diagonal[4];
  // p counts as a diagonal point only with two or more empty neighbours; in that case the
  // same-coloured groups diagonal to it are paired.
  if (emptynbrs[p] >= 2) linkpairs(KINDD, diagonal, collectgroups(p, g, true, diagonal), p);
  // p's emptiness adds to each empty neighbour's empty count, so each such q that now has two or
  // more is rechecked for diagonal pairs as well.
  forneighbours(p, [&](int q) {
    if (pointgroup[q] != NOGROUP || emptynbrs[q] < 2) return;
    int others[4];
    linkpairs(KINDD, others, collectgroups(q, g, true, others), q);
  });
}

// Handles stone p of group g; it does nothing for an empty p or an out-of-range g. Each empty
// neighbour q of p gets the ray and liberty link points that g can now have there, and the
// diagonal links are added last.
void neighbourlinks(int p, int g) {
  if (!hasstone(p) || g >= NOGROUP) return;
  const int c = groupcolor[g];
  forneighbours(p, [&](int q) {
    if (pointgroup[q] != NOGROUP) return;
    for (int dir = 0; dir < 4; ++dir) {
      const int s = raystone[q][dir];
      const int k = raystep[q][dir];
      // A stone of g's colour within three steps along a ray from q links with g at q, with its
      // step as the kind.
      if (k >= 1 && k <= 3 && stoneof(s, c)) addlinkpoint(k, g, pointgroup[s], q);
    }
    // When another stone of g already touches q, g's liberty links at q already exist, so only the
    // ray links above are added.
    bool already = false;
    forneighbours(q, [&](int r) { already = already || (r != p && pointgroup[r] == g); });
    if (already) return;
    int seen[4];
    int count = 0;
    // Each distinct same-coloured group beside q is liberty-linked with g once; seen drops a group
    // that touches q on two sides. g itself never turns up here, because the check above has
    // already returned if another stone of g touched q.
    forneighbours(q, [&](int r) {
      const int h = pointgroup[r];
      if (r == p || h == NOGROUP || groupcolor[h] != c) return;
      for (int i = 0; i < count; ++i)
        if (seen[i] == h) return;
      seen[count++] = h;
      addlinkpoint(KINDLIB, h, g, q);
    });
  });
  adddiagonallinks(p);
}

// Every empty diagonal point q of p with two or more empty neighbours pairs g with each other
// group of g's colour that is diagonal to q; p is itself diagonal to q and is excluded by h != g.
void adddiagonallinks(int p) {
  if (!hasstone(p)) return;
  const int g = pointgroup[p];
  fordiagonals(p, [&](int q) {
    if (pointgroup[q] != NOGROUP || emptynbrs[q] < 2) return;
    fordiagonals(q, [&](int r) {
      const int h = pointgroup[r];
      if (h != NOGROUP && h != g && groupcolor[h] == groupcolor[g]) addlinkpoint(KINDD, h, g, q);
    });
  });
}

// Each empty diagonal point q with two or more empty neighbours that no other stone of g touches
// diagonally is taken out of the diagonal points of g's links. Links left empty are deleted and
// the rest are marked changed.
void dropdiagonallinks(int p, int g) {
  if (!isboardpoint(p) || g >= NOGROUP) return;
  fordiagonals(p, [&](int q) {
    if (pointgroup[q] != NOGROUP || emptynbrs[q] < 2) return;
    bool other = false;
    fordiagonals(q, [&](int r) { other = other || (r != p && pointgroup[r] == g); });
    if (other) return;
    uint16_t copy = ENDLIST;
    copylist(dpointlinks[q], copy);
    for (uint16_t n = copy; n != ENDLIST; n = listnext[n]) {
      const int l = listvalue[n];
      if (l >= LINKS || (linkfirst[l] != g && linksecond[l] != g)) continue;
      takelinkpoint(l, KINDD, q);
      if (linkempty(l)) deletelink(l);
      else marklinkchanged(l);
    }
    freelist(copy);
  });
}

// Undoes neighbourlinks for p leaving group g. Each empty neighbour q that no other stone of g
// touches loses g's liberty link points, and for kinds A to C the ray links between g and the
// same-coloured stones seen from q.
void emptypointlinks(int p, int g) {
  if (!isboardpoint(p) || g >= NOGROUP) return;
  const int c = groupcolor[g];
  forneighbours(p, [&](int q) {
    if (pointgroup[q] != NOGROUP) return;
    bool still = false;
    forneighbours(q, [&](int r) { still = still || (r != p && pointgroup[r] == g); });
    if (still) return;
    if (liblinks[q] != ENDLIST) droplinklib(g, q);
    for (int kind = KINDA; kind <= KINDC; ++kind) {
      int done[4];
      int count = 0;
      for (int dir = 0; dir < 4; ++dir) {
        const int s = raystone[q][dir];
        if (raystep[q][dir] != kind || !stoneof(s, c)) continue;
        const int gs = pointgroup[s];
        bool repeat = false;
        // Two rays from q can reach stones of the same group; done makes each group release its
        // point only once per kind.
        for (int i = 0; i < count; ++i) repeat = repeat || done[i] == gs;
        if (repeat) continue;
        done[count++] = gs;
        releaselinkpoint(kind, g, gs, q);
      }
    }
  });
  // The diagonal points g may have lost along with p are handled last.
  dropdiagonallinks(p, g);
}

// Swaps gold for gnew in the ray link points of p's stone. Each ray is walked only across points
// without a group, and the walk stops at the first point that holds one.
void raylinks(int gnew, int gold, int p) {
  if (!isboardpoint(p) || gnew >= NOGROUP || gold >= NOGROUP) return;
  for (int dir = 0; dir < 4; ++dir) {
    walkfrom(p, dir, [&](int j, int d) {
      if (pointgroup[d] != NOGROUP) return false;
      if (j >= 1 && qualifies(d)) {
        unlinkgroupsat(j, d, p, NOSQUARE, gold);
        linkgroupsat(j, d, gnew, NOSQUARE);
      }
      return true;
    });
  }
}

namespace {

// Holds a snapshot of a group's link list for movelinks, which edits the group link lists while it
// goes through them; at most LINKS entries are taken.
uint16_t movebuffer[LINKS];

}  // namespace

// Folds the links of group gone into group keep, and ignores equal or out-of-range groups. A link
// of gone to some h vanishes when h is keep or when keep already has a link with h; otherwise it
// is relabelled to run from keep.
void movelinks(int gone, int keep) {
  if (gone >= NOGROUP || keep >= NOGROUP || gone == keep) return;
  int count = 0;
  for (uint16_t n = grouplinks[gone]; n != ENDLIST && count < LINKS; n = listnext[n]) movebuffer[count++] = listvalue[n];
  for (int i = 0; i < count; ++i) {
    const int l = movebuffer[i];
    if (l >= LINKS) continue;
    const int h = linkfirst[l] == gone ? linksecond[l] : linkfirst[l];
    // into is LINKS when h is keep, so the link between the two merging groups is dropped and its
    // points are carried nowhere.
    const int into = h == keep ? LINKS : findlink(keep, h);
    if (h == keep) {
      deletesorted(l, grouplinks[keep]);
    } else if (into < LINKS) {
      // When the vanishing link's state is above 5 and the surviving link's state is not, the
      // anchor points of gone and h that lie on the board are put into splitpoints.
      if (linkstate[l] > 5 && linkstate[into] <= 5) {
        if (anchorpoint(gone) < boardpoints) insertsorted(anchorpoint(gone), splitpoints);
        if (anchorpoint(h) < boardpoints) insertsorted(anchorpoint(h), splitpoints);
      }
      deletesorted(l, grouplinks[h]);
    } else {
      if (linkfirst[l] == gone) linkfirst[l] = static_cast<uint16_t>(keep);
      else linksecond[l] = static_cast<uint16_t>(keep);
      insertsorted(l, grouplinks[keep]);
      continue;
    }
    // The link disappears; its points go to the surviving link, if any.
    cleardependencies(LINKITEM + l);
    for (int kind = 0; kind < 5; ++kind) {
      for (uint16_t n = linkpoints[l][kind]; n != ENDLIST; n = listnext[n]) {
        const int q = listvalue[n];
        deletesorted(l, linkpointlists[kind][q]);
        if (into < LINKS) {
          // insertsorted returns 1 only for a newly added point, so a point that both links held
          // is counted once in the survivor.
          if (insertsorted(q, linkpoints[into][kind]) == 1) ++linkpointcount[into][kind];
          insertsorted(into, linkpointlists[kind][q]);
        }
      }
      freelist(linkpoints[l][kind]);
      linkpointcount[l][kind] = 0;
    }
    // The slot goes back to the free pool only after its point lists are freed and its counts are
    // zeroed.
    pushvalue(l, linkfree);
  }
  freelist(grouplinks[gone]);
}

}  // namespace evaluate
