#include "engine/board/reading.h"

#include "engine/board/geometry.h"
#include "engine/board/listpool.h"
#include "engine/board/upkeep.h"

namespace board {

namespace {

// A few distinct values gathered from the neighbours of one point.
struct Few {
  int value[4];
  int count = 0;
  void add(int v) { value[count++] = v; }
  void addunique(int v) {
    for (int i = 0; i < count; ++i)
      if (value[i] == v) return;
    add(v);
  }
};

// An upper bound of the pool nodes one reading move at p takes, counted
// without walking any list: the stone's own lists, 12 per captured stone
// (its point in the neighbours' empty lists and liberty lists) and, for a
// merge, copies of the friends' liberties and enemies.
int nodesneeded(int p, int c) {
  int need = 40;
  int friends = 0, friendneed = 0;
  forneighbours(p, [&](int q) {
    const int g = pointgroup[q];
    if (g == NOGROUP) return;
    if (groupcolor[g] == c) {
      ++friends;
      friendneed += 2 * libcount[g] + 4 * groupsize[g] + 4;
    } else if (libcount[g] == 1) {
      need += 12 * groupsize[g];
    }
  });
  if (friends > 1) need += friendneed;
  return need;
}

// Twice the most nodesneeded can answer: each of the four neighbours adds
// at most 12 nodes per stone of the board (2 * libcount + 4 * groupsize + 4
// stays below that, with libcount and groupsize at most boardpoints).
int mostnodesneeded() { return 2 * (40 + 4 * 12 * boardpoints); }

void removegroup(int k) {
  const int a = groupcolor[k];
  drainlist(enemygroups[k], [&](int e) { deletesorted(k, enemygroups[e]); });
  for (int s = groupfirst[k]; s >= 0; s = nextstone[s]) {
    const int t = movesquare[s];
    readhash[a] ^= hashkeys[t][a];
    pointgroup[t] = NOGROUP;
    emptiedpoint(t, k, a);
  }
}

void restoregroup(int k) {
  const int a = groupcolor[k];
  for (int s = groupfirst[k]; s >= 0; s = nextstone[s]) {
    const int t = movesquare[s];
    pointgroup[t] = static_cast<uint16_t>(k);
    readhash[a] ^= hashkeys[t][a];
    filledpoint(t, k);
  }
}

// deletesorted(f, list) and then insertsorted(G, list), for f below G, in
// one walk: the node that held f holds G when G is not in the list yet.
void replacesorted(int f, int G, uint16_t& list) {
  const uint16_t vf = static_cast<uint16_t>(f), vg = static_cast<uint16_t>(G);
  uint16_t* link = &list;
  while (listvalue[*link] < vf) link = &listnext[*link];
  uint16_t node = ENDLIST;
  if (*link != ENDLIST && listvalue[*link] == vf) {
    node = *link;
    *link = listnext[node];
  }
  while (listvalue[*link] < vg) link = &listnext[*link];
  if (*link != ENDLIST && listvalue[*link] == vg) {
    if (node != ENDLIST) givenode(node);
    return;
  }
  if (node == ENDLIST && (node = takenode()) == ENDLIST) return;
  listvalue[node] = vg;
  listnext[node] = *link;
  *link = node;
}

int mergegroups(const Few& friends, int n) {
  const int G = groupcount++;
  groupsize[G] = 0;
  tactstatus[G] = 0;
  attackpoint[G] = defendpoint[G] = NOSQUARE;
  groupstatus[G] = 1;
  const int c = groupcolor[friends.value[0]];
  for (int i = friends.count - 1; i >= 0; --i) {
    const int f = friends.value[i];
    groupsize[G] = static_cast<uint16_t>(groupsize[G] + groupsize[f]);
    pushvalue(f, movemerged[n]);
    // G takes f's place next to f's enemies and at f's liberties (the
    // liberties of G are those of its parts until the stone's own are added).
    for (uint16_t e = enemygroups[f]; e != ENDLIST; e = listnext[e]) replacesorted(f, G, enemygroups[listvalue[e]]);
    for (uint16_t l = grouplibs[f]; l != ENDLIST; l = listnext[l]) replacesorted(f, G, libgroups[listvalue[l] * 2 + c]);
  }
  const int first = friends.value[0];
  groupcolor[G] = static_cast<uint8_t>(c);
  // The joined group stands for the army of its first part: the slot's
  // old army number is left over from whatever group used it last.
  grouparmy[G] = grouparmy[first];
  copylist(grouplibs[first], grouplibs[G]);
  libcount[G] = libcount[first];
  copylist(enemygroups[first], enemygroups[G]);
  groupfirst[G] = groupfirst[first];
  int last = groupfirst[first];
  for (;;) {
    pointgroup[movesquare[last]] = static_cast<uint16_t>(G);
    if (nextstone[last] < 0) break;
    last = nextstone[last];
  }
  for (int i = 1; i < friends.count; ++i) {
    const int f = friends.value[i];
    libcount[G] = static_cast<uint16_t>(libcount[G] + mergelist(grouplibs[f], grouplibs[G]));
    mergelist(enemygroups[f], enemygroups[G]);
    nextstone[last] = groupfirst[f];
    for (last = groupfirst[f];; last = nextstone[last]) {
      pointgroup[movesquare[last]] = static_cast<uint16_t>(G);
      if (nextstone[last] < 0) break;
    }
  }
  return G;
}

int unmergegroups(uint16_t merged, int G) {
  const int c = groupcolor[G];
  drainlist(grouplibs[G], [&](int l) { deletesorted(G, libgroups[l * 2 + c]); });
  drainlist(enemygroups[G], [&](int e) { deletesorted(G, enemygroups[e]); });
  --groupcount;
  uint16_t node = merged;
  int current = listvalue[node];
  addlibgroups(current);
  node = listnext[node];
  int previous = -1;
  for (int s = nextstone[groupfirst[G]]; s >= 0; s = nextstone[s]) {
    if (node != ENDLIST && s == groupfirst[listvalue[node]]) {
      nextstone[previous] = -1;
      current = listvalue[node];
      addlibgroups(current);
      node = listnext[node];
    }
    pointgroup[movesquare[s]] = static_cast<uint16_t>(current);
    previous = s;
  }
  for (node = merged; node != ENDLIST; node = listnext[node]) {
    const int m = listvalue[node];
    for (uint16_t e = enemygroups[m]; e != ENDLIST; e = listnext[e]) insertsorted(m, enemygroups[listvalue[e]]);
  }
  return listvalue[merged];
}

}  // namespace

void addlibgroups(int g) {
  const int c = groupcolor[g];
  for (uint16_t l = grouplibs[g]; l != ENDLIST; l = listnext[l]) insertsorted(g, libgroups[listvalue[l] * 2 + c]);
}

uint64_t readchanges = 0;
uint64_t readposition = 0;

namespace {

// The last reading position number handed out, and the number each
// reading move found (move numbers stop short of MOVELIST).
uint64_t readpositions = 0;
uint64_t positionbefore[MOVELIST];

}  // namespace

void (*readtrace)(int point) = nullptr;

int quickplay(int n) {
  ++playcount;
  ++readchanges;
  if (n >= 0 && n < MOVELIST) positionbefore[n] = readposition;
  readposition = ++readpositions;
  if (readtrace != nullptr) readtrace(movesquare[n]);
  freelist(movemerged[n]);
  freelist(movecaptured[n]);
  moverefused[n] = 0;
  savedko[n] = kopoint;
  kopoint = NOSQUARE;
  const int p = movesquare[n];
  if (p == PASS) return 1;
  const int c = movecolor[n];
  // Refuse before touching the board when the pool could not hold the move
  // and its take back, or no group slot is left for a new group. A pool
  // with room for the largest count nodesneeded can give is not asked.
  const bool room = listhasroom(mostnodesneeded()) || listhasroom(2 * nodesneeded(p, c));
  if (!room || groupcount >= NOGROUP) {
    if (!room) ++listshortfalls;
    moverefused[n] = 1;
    return 0;
  }
  readhash[c] ^= hashkeys[p][c];
  Few libs, friends, enemies;
  forneighbours(p, [&](int q) {
    --emptynbrs[q];
    ++colornbrs[q * 2 + c];
    deletesorted(p, emptynbrlist[q]);
    const int g = pointgroup[q];
    if (g == NOGROUP) {
      libs.add(q);
    } else if (groupcolor[g] == c) {
      friends.addunique(g);
    } else if (deletesorted(p, grouplibs[g])) {
      deletesorted(g, libgroups[p * 2 + 1 - c]);
      if (--libcount[g] == 0) {
        libs.add(q);
        pushvalue(g, movecaptured[n]);
        removegroup(g);
      } else {
        enemies.add(g);
      }
    }
  });

  int G;
  if (friends.count == 0) {
    G = groupcount++;
    pointgroup[p] = static_cast<uint16_t>(G);
    groupsize[G] = 1;
    groupcolor[G] = static_cast<uint8_t>(c);
    libcount[G] = static_cast<uint16_t>(libs.count);
    groupstatus[G] = 1;
    tactstatus[G] = 0;
    attackpoint[G] = defendpoint[G] = NOSQUARE;
    // A stone of a reading belongs to no army.
    grouparmy[G] = NOARMY;
    for (int i = 0; i < enemies.count; ++i) {
      insertsorted(enemies.value[i], enemygroups[G]);
      insertsorted(G, enemygroups[enemies.value[i]]);
    }
    for (int i = 0; i < libs.count; ++i)
      if (insertsorted(libs.value[i], grouplibs[G]) == 1) insertsorted(G, libgroups[libs.value[i] * 2 + c]);
    nextstone[n] = -1;
    groupfirst[G] = static_cast<int16_t>(n);
    if (libs.count == 1) {
      const uint16_t captured = movecaptured[n];
      const bool kocapture = captured != ENDLIST && listnext[captured] == ENDLIST && groupsize[listvalue[captured]] == 1;
      if (kocapture) {
        tactstatus[G] = 1;
        kopoint = static_cast<uint16_t>(libs.value[0]);
      } else {
        tactstatus[G] = 2;
      }
      attackpoint[G] = defendpoint[G] = static_cast<uint16_t>(libs.value[0]);
    }
  } else {
    if (friends.count == 1) {
      G = friends.value[0];
      for (int i = 0; i < enemies.count; ++i) {
        const int e = enemies.value[i];
        if (insertsorted(e, enemygroups[G]) == 1) {
          insertsorted(G, enemygroups[e]);
          pushvalue(e, moveenemies[n]);
        }
      }
      for (int i = 0; i < libs.count; ++i) {
        const int l = libs.value[i];
        if (insertsorted(l, grouplibs[G]) == 1) {
          ++libcount[G];
          insertsorted(G, libgroups[l * 2 + c]);
          pushvalue(l, movelibs[n]);
        }
      }
    } else {
      G = mergegroups(friends, n);
      for (int i = 0; i < enemies.count; ++i) {
        const int e = enemies.value[i];
        if (insertsorted(e, enemygroups[G]) == 1) insertsorted(G, enemygroups[e]);
      }
      for (int i = 0; i < libs.count; ++i) {
        const int l = libs.value[i];
        if (insertsorted(l, grouplibs[G]) == 1) {
          ++libcount[G];
          insertsorted(G, libgroups[l * 2 + c]);
        }
      }
    }
    pointgroup[p] = static_cast<uint16_t>(G);
    --libcount[G];
    ++groupsize[G];
    nextstone[n] = groupfirst[G];
    groupfirst[G] = static_cast<int16_t>(n);
    deletesorted(p, grouplibs[G]);
    deletesorted(G, libgroups[p * 2 + c]);
  }
  if (libcount[G] == 0) return 0;
  if (groupcount >= READGROUPLIMIT) return 0;
  if (n >= READMOVELIMIT) return 0;
  return 1;
}

void quickundo(int n) {
  ++readchanges;
  if (n >= 0 && n < MOVELIST) readposition = positionbefore[n];
  kopoint = savedko[n];
  const int p = movesquare[n];
  if (p == PASS) return;
  if (moverefused[n]) {
    moverefused[n] = 0;
    return;
  }
  int G = pointgroup[p];
  const int c = groupcolor[G];
  readhash[c] ^= hashkeys[p][c];
  pointgroup[p] = NOGROUP;
  const bool merged = movemerged[n] != ENDLIST;
  if (merged) G = unmergegroups(movemerged[n], G);
  for (uint16_t k = movecaptured[n]; k != ENDLIST; k = listnext[k]) restoregroup(listvalue[k]);
  if (!merged) {
    if (--groupsize[G] == 0) {
      --groupcount;
      drainlist(grouplibs[G], [&](int l) { deletesorted(G, libgroups[l * 2 + c]); });
      libcount[G] = 0;
      drainlist(enemygroups[G], [&](int e) { deletesorted(G, enemygroups[e]); });
    } else {
      groupfirst[G] = nextstone[groupfirst[G]];
      drainlist(movelibs[n], [&](int l) {
        deletesorted(l, grouplibs[G]);
        deletesorted(G, libgroups[l * 2 + c]);
        --libcount[G];
      });
      drainlist(moveenemies[n], [&](int e) {
        deletesorted(e, enemygroups[G]);
        deletesorted(G, enemygroups[e]);
      });
    }
  }
  auto giveback = [&](int q) {
    ++emptynbrs[q];
    --colornbrs[q * 2 + c];
    insertsorted(p, emptynbrlist[q]);
    const int h = pointgroup[q];
    const bool gains = merged ? groupcolor[h] == 1 - c : h != NOGROUP;
    if (gains && insertsorted(p, grouplibs[h]) == 1) {
      ++libcount[h];
      insertsorted(h, libgroups[p * 2 + groupcolor[h]]);
    }
  };
  // The neighbours in the order the take back has always used: off the
  // edge lines right, left, down, up; on them the class order.
  int around[4];
  int count = 0;
  if (pointline[p] > 1) {
    around[0] = p + 1;
    around[1] = p - 1;
    around[2] = p + boardsize;
    around[3] = p - boardsize;
    count = 4;
  } else {
    forneighbours(p, [&](int q) { around[count++] = q; });
  }
  for (int i = 0; i < count; ++i) giveback(around[i]);
}

uint32_t notedstamp[POINTTABLE];
uint32_t notedround = 1;
int noteditem = NOGROUP;

void newnoteround() {
  if (++notedround == 0) {
    for (uint32_t& s : notedstamp) s = 0;
    notedround = 1;
  }
}

void notereadpointfully(int p, int item) {
  if (item == NOGROUP || item < 0 || item >= READITEMS || p < 0 || p >= boardpoints) return;
  if (item != noteditem) {
    noteditem = item;
    newnoteround();
  } else if (notedstamp[p] == notedround) {
    return;
  }
  const int r = insertsorted(item, readpoints[p]);
  if (r == 1 && pushvalue(p, readdeps[item]) != 1) {
    // No node for the item's own list: take the entry back, so that
    // clearing the item's dependencies leaves no stray entry behind.
    deletesorted(item, readpoints[p]);
    return;
  }
  if (r >= 0) notedstamp[p] = notedround;
}

void addreadpoint(int p, int item) {
  if (item == NOGROUP || item < 0 || item >= READITEMS || p < 0 || p >= boardpoints) return;
  notereadpoint(p, item);
  forneighbours(p, [&](int q) {
    if (pointgroup[q] != NOGROUP) notereadpoint(anchorpoint(pointgroup[q]), item);
  });
}

void addreadmove(int n, int item) {
  if (n < 0 || n >= MOVELIST || movesquare[n] == PASS || item == NOGROUP) return;
  addreadpoint(movesquare[n], item);
}

}  // namespace board
