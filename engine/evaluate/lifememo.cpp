// The memo of the costly part of an army's classification: its eye
// potentials (weak neighbours, links, the edge, liberties, the vital-point
// look-ahead) and its life evaluation. Most armies stand as they stood
// after a move elsewhere on the board, so each army keeps what it found
// together with a key of everything that work reads, and a later pass that
// finds the same key makes the same records and stores the same results
// instead of playing the look-ahead again.
//
// The key is the content, not a change flag: the army's figures and lists,
// its groups and those of its neighbour armies with their tactical states
// and codes, its links and every link of the armies they reach (a
// partner's gain through a third army), the eye records of both, and
// every point within three steps of its stones, liberties and eye records
// (stone, edge marks and shapes, the rays, the eye record and links there,
// the distances to the nearest stones of either colour and whose they are,
// the groups and records met). Numbers of armies, groups and links go into
// the key too, so whatever a potential names means the same when it is
// made again; eye records count by content only, as the eye stage numbers
// a record anew whenever it looks at it again. The look-ahead's splits
// flood eye spaces beyond the army's records, and its readings play beyond
// them: the points they reached when the result was found, those whose
// distances the eye code read and those the edge probe's walks read (a
// walk along an empty edge runs to the first stone, however far), join
// the zone of the key (with their neighbours), so a change there, however
// far from the army, is seen. A full pass empties the memo.
#include <algorithm>
#include <bit>
#include <vector>

#include "engine/board/board.h"
#include "engine/board/edgemarks.h"
#include "engine/board/levels.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/life.h"
#include "engine/evaluate/links.h"
#include "engine/board/stampset.h"

namespace evaluate {

using namespace board;

bool lifememoon = true;
bool lifememoverify = false;
bool lifememotracking = false;
uint64_t lifememotrackedruns = 0;
int lifememohits = 0;
int lifememomisses = 0;
int lifememomismatches = 0;

namespace {

// Three steps around the points an army's potentials start from: the
// edge-gap walk from a liberty to the edge and the rays it reads, the
// look-ahead's splits of the records beside its vital points.
constexpr int ZONESTEPS = 3;
// The eye code compares distances to stones with thresholds up to 10;
// larger distances read alike.
constexpr int DISTANCEKEY = 10;

struct keyhash {
  uint64_t h = 0x243F6A8885A308D3ULL;
  // The eye records met, by content and in any order: the eye stage
  // numbers a record anew whenever it looks at it again.
  uint64_t records = 0;
  void add(int64_t v) {
    h ^= static_cast<uint64_t>(v) + 0x9E3779B97F4A7C15ULL;
    h *= 0x100000001B3ULL;
    h ^= h >> 29;
  }
  void addlist(uint16_t list) {
    int n = 0;
    for (uint16_t k = list; k != ENDLIST; k = listnext[k], ++n) add(listvalue[k]);
    add(-1 - n);
  }
};

struct potential {
  uint16_t what;
  uint8_t kind, first, second;
};

struct memoentry {
  bool valid = false;
  uint64_t key = 0;
  uint64_t own = 0;                   // the first part of the key
  uint64_t marks[2] = {};             // the key's state at its mark (see restofkey)
  std::vector<uint16_t> reach;        // points the look-ahead reached
  std::vector<potential> potentials;  // in the order they were made
  int best = 0;
  liferesults life;
};

memoentry memo[NOARMY];

bool isarmy(int a) { return a >= 0 && a < NOARMY; }
bool isrecord(int r) { return r > 0 && r < EYERECORDS; }

StampSet<GROUPSLOTS> seengroups;
StampSet<EYERECORDS> seenrecords;
StampSet<LINKS> seenlinks;
StampSet<NOARMY> seenarmies;
// The points the look-ahead reached while an army is evaluated afresh.
StampSet<POINTTABLE> reached;
std::vector<uint16_t> reachlist;

// Several small fields go into one word of the key: each field below keeps
// the bits its table's type holds, so two different states never pack
// alike.
uint64_t field(int64_t v, int shift) { return static_cast<uint64_t>(v & 0xFFFF) << shift; }

void addgroup(keyhash& k, int g) {
  if (g < 0 || g >= NOGROUP || !seengroups.add(g)) return;
  if (!groupinuse[g]) {
    k.add(static_cast<int64_t>(field(g, 0)));
    return;
  }
  k.add(static_cast<int64_t>(field(g, 0) | 1ULL << 16 | field(anchorpoint(g), 17) | field(groupcolor[g] & 3, 33) |
                             field(groupsize[g], 35)));
  k.add(static_cast<int64_t>(field(libcount[g], 0) | field(tactstatus[g] & 0xFF, 16) | field(attackpoint[g], 24) |
                             field(defendpoint[g], 40) | field(groupstatus[g] & STATUSMASK, 56)));
  k.add(grouparmy[g]);
}

void addrecord(keyhash& k, int r) {
  if (!isrecord(r) || !seenrecords.add(r)) return;
  keyhash c;
  c.add(eyetype[r]);
  c.add(eyeside[r]);
  c.add(eyemin[r]);
  c.add(eyemax[r]);
  c.add(eyesure[r]);
  c.add(eyehold[r]);
  c.add(eyeko[r]);
  c.addlist(eyepoints[r]);
  c.addlist(eyevital[r]);
  k.records += c.h;
}

// The records of a list by content, with their count.
void addrecords(keyhash& k, uint16_t list) {
  k.add(listlength(list));
  for (uint16_t n = list; n != ENDLIST; n = listnext[n]) addrecord(k, listvalue[n]);
}

// An army's own figures as the classification found them, its groups and
// its eye records.
void addarmy(keyhash& k, int b) {
  k.add(b);
  if (!isarmy(b)) return;
  k.add(armystones[b]);
  k.add(armylibcount[b]);
  k.add(eyespace[b]);
  k.add(eyespacenow[b]);
  k.add(eyeholdsum[b]);
  k.add(eyecount[b]);
  k.add(fighteyesfirst[b]);
  k.addlist(armygroups[b]);
  k.addlist(armydeadgroups[b]);
  k.addlist(armynbrs[b]);
  for (uint16_t n = armygroups[b]; n != ENDLIST; n = listnext[n]) addgroup(k, listvalue[n]);
  for (uint16_t n = armydeadgroups[b]; n != ENDLIST; n = listnext[n]) addgroup(k, listvalue[n]);
  addrecords(k, armyeyes[b]);
}

void addlink(keyhash& k, int l) {
  if (l < 0 || l >= LINKS || !seenlinks.add(l)) return;
  k.add(l);
  k.add(linkstate[l]);
  k.add(linktype[l]);
  k.add(linkfirst[l]);
  k.add(linksecond[l]);
  k.add(linkgroup[l]);
  for (int kind = 0; kind < 5; ++kind) {
    k.add(linkpointcount[l][kind]);
    k.addlist(linkpoints[l][kind]);
  }
  for (const int g : {static_cast<int>(linkfirst[l]), static_cast<int>(linksecond[l])}) {
    addgroup(k, g);
    if (g < NOGROUP && isarmy(grouparmy[g])) {
      const int b = grouparmy[g];
      k.add(b);
      k.add(eyespacenow[b]);
      k.add(eyeholdsum[b]);
      addrecords(k, armyeyes[b]);
    }
  }
}

// The zone as a set of points, one bit per point in point order: it
// grows by whole steps (every point next to the zone joins it), which
// shifts of the words do at once for all its points.
constexpr int ZONEWORDS = (POINTTABLE + 63) / 64;
static_assert(MAXSIZE < 64, "a step north or south shifts the words by less than one word");
struct ZoneBits {
  uint64_t w[ZONEWORDS] = {};
  void add(int p) {
    if (p >= 0 && p < boardpoints) w[p >> 6] |= uint64_t{1} << (p & 63);
  }
};

// The masks of the board size the zone steps were made for: the board's
// points, and the points not in the first or last column (a step east or
// west lands there only by wrapping round to the next row).
struct ZoneMasks {
  int size = 0;
  uint64_t board[ZONEWORDS] = {}, notfirst[ZONEWORDS] = {}, notlast[ZONEWORDS] = {};
};
ZoneMasks zonemasks;

const ZoneMasks& masksforsize() {
  ZoneMasks& m = zonemasks;
  if (m.size == boardsize) return m;
  m = ZoneMasks{};
  m.size = boardsize;
  for (int p = 0; p < boardpoints; ++p) {
    const uint64_t bit = uint64_t{1} << (p & 63);
    m.board[p >> 6] |= bit;
    if (pointx[p] != 0) m.notfirst[p >> 6] |= bit;
    if (pointx[p] != boardsize - 1) m.notlast[p >> 6] |= bit;
  }
  return m;
}

// z and every point next to one of its points.
ZoneBits stepout(const ZoneBits& z, const ZoneMasks& m) {
  const int n = boardsize;
  ZoneBits out;
  for (int i = 0; i < ZONEWORDS; ++i) {
    const uint64_t lower = i > 0 ? z.w[i - 1] : 0, upper = i + 1 < ZONEWORDS ? z.w[i + 1] : 0;
    const uint64_t east = z.w[i] << 1 | lower >> 63;          // p + 1
    const uint64_t west = z.w[i] >> 1 | upper << 63;          // p - 1
    const uint64_t south = z.w[i] << n | lower >> (64 - n);   // p + size
    const uint64_t north = z.w[i] >> n | upper << (64 - n);   // p - size
    out.w[i] = (z.w[i] | (east & m.notfirst[i]) | (west & m.notlast[i]) | south | north) & m.board[i];
  }
  return out;
}

// The points of the zone in point order.
uint16_t zonepoints[POINTTABLE];

void seedrecords(ZoneBits& z, int b) {
  for (uint16_t n = armyeyes[b]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (!isrecord(r)) continue;
    for (uint16_t m = eyepoints[r]; m != ENDLIST; m = listnext[m]) z.add(listvalue[m]);
    for (uint16_t m = eyevital[r]; m != ENDLIST; m = listnext[m]) z.add(listvalue[m] & LOW14);
  }
}

// The first part of the key: the settings and the army's own figures,
// groups, records, liberties and vital points. Most kept results that no
// longer hold differ here already, and it costs a small part of the key.
uint64_t ownkey = 0;
keyhash ownpart(int a) {
  seengroups.clear();
  seenrecords.clear();
  seenlinks.clear();
  keyhash k;
  k.add(playlevel);
  k.add(enginemode);
  k.add(kopoint);
  k.add(boardsize);
  k.add(potcount >= POTRECORDS);
  addarmy(k, a);
  k.addlist(armylibs[a]);
  k.addlist(armyvitals[a]);
  ownkey = k.h ^ (k.records * 0x9E3779B97F4A7C15ULL);
  return k;
}

// The rest of the key, continued from its first part k (as ownpart left
// it, with the sets of what it met). The state of the key after the
// neighbours and links goes into marks; with expect given, a key whose
// state there differs from expect is known to differ and the zone is not
// keyed (the answer is then 0 with mismatch set): after a move many keys
// that no longer match differ there already, and the zone is the costly
// part.
uint64_t restofkey(keyhash k, int a, const std::vector<uint16_t>& reach, uint64_t marks[2],
                   const uint64_t* expect = nullptr, bool* mismatch = nullptr) {
  for (uint16_t n = armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    const int b = listvalue[n];
    addarmy(k, b);
    if (!isarmy(b)) continue;
    // The armies beside a neighbour: what capturing it would join (their
    // eye records count by their values).
    for (uint16_t m = armynbrs[b]; m != ENDLIST; m = listnext[m]) {
      const int c = listvalue[m];
      k.add(c);
      if (!isarmy(c)) continue;
      k.add(eyespacenow[c]);
      k.add(eyeholdsum[c]);
      addrecords(k, armyeyes[c]);
    }
  }
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n])
    for (uint16_t l = grouplinks[listvalue[n]]; l != ENDLIST; l = listnext[l]) addlink(k, listvalue[l]);
  // The link potentials weigh what a partner army gains through its own
  // links (a third army's eyes, a cut between them): every link of every
  // army linked to this one.
  seenarmies.clear();
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n])
    for (uint16_t l = grouplinks[listvalue[n]]; l != ENDLIST; l = listnext[l]) {
      const int link = listvalue[l];
      if (link >= LINKS) continue;
      for (const int g : {static_cast<int>(linkfirst[link]), static_cast<int>(linksecond[link])}) {
        const int b = g < NOGROUP ? grouparmy[g] : NOARMY;
        if (!isarmy(b) || b == a || !seenarmies.add(b)) continue;
        for (uint16_t m = armygroups[b]; m != ENDLIST; m = listnext[m])
          for (uint16_t j = grouplinks[listvalue[m]]; j != ENDLIST; j = listnext[j]) addlink(k, listvalue[j]);
      }
    }

  marks[0] = k.h;
  marks[1] = k.records;
  if (expect != nullptr && (expect[0] != marks[0] || expect[1] != marks[1])) {
    if (mismatch != nullptr) *mismatch = true;
    return 0;
  }

  // The zone: stones, liberties and records of the army, the records of
  // its neighbours, and three steps around them.
  const ZoneMasks& masks = masksforsize();
  ZoneBits zone;
  for (uint16_t n = armygroups[a]; n != ENDLIST; n = listnext[n]) forstones(listvalue[n], [&](int p) { zone.add(p); });
  for (uint16_t n = armylibs[a]; n != ENDLIST; n = listnext[n]) zone.add(listvalue[n]);
  seedrecords(zone, a);
  for (uint16_t n = armynbrs[a]; n != ENDLIST; n = listnext[n])
    if (isarmy(listvalue[n])) seedrecords(zone, listvalue[n]);
  for (int step = 0; step < ZONESTEPS; ++step) zone = stepout(zone, masks);
  // The points the look-ahead reached last time, and their neighbours
  // (a flood reads them to decide where the space ends). They do not
  // spread the zone further.
  ZoneBits reachzone;
  for (const uint16_t p : reach) reachzone.add(p);
  reachzone = stepout(reachzone, masks);
  int count = 0;
  for (int word = 0; word < ZONEWORDS; ++word)
    for (uint64_t bits = zone.w[word] | reachzone.w[word]; bits != 0; bits &= bits - 1)
      zonepoints[count++] = static_cast<uint16_t>(word * 64 + std::countr_zero(bits));
  for (int i = 0; i < count; ++i) {
    const int p = zonepoints[i];
    const int g = pointgroup[p];
    // The eye code asks whether a stone of either colour stands within a
    // few steps (below 10): a stone far from the army changes that.
    const int distances = std::min<int>(distfield[p * 2], DISTANCEKEY) * (DISTANCEKEY + 1) +
                          std::min<int>(distfield[p * 2 + 1], DISTANCEKEY);
    k.add(static_cast<int64_t>(field(p, 0) | field(g == NOGROUP ? 2 : groupcolor[g] & 3, 16) | field(edgemark[p], 18) |
                               field(edgeshape[p], 26) | field(edgecount[p], 34) | field(edgecolour[p], 42) |
                               field(pointeye[p] != 0, 50) | field(distances, 51)));
    // And whose stone is nearest (an army, -1 for none, -2 for a point
    // that lost its stone), beside the owner of the point.
    uint64_t owners = field(edgeowner[p], 0);
    for (int c = 0; c < 2; ++c) {
      const int source = distsource[p * 2 + c];
      owners |= field((!isboardpoint(source) ? -1 : pointgroup[source] == NOGROUP ? -2 : grouparmy[pointgroup[source]]) + 2,
                      16 + 16 * c);
    }
    k.add(static_cast<int64_t>(owners));
    k.add(static_cast<int64_t>(field(raystone[p][0], 0) | field(raystone[p][1], 16) | field(raystone[p][2], 32) |
                               field(raystone[p][3], 48)));
    k.add(static_cast<int64_t>(field(raystep[p][0], 0) | field(raystep[p][1], 8) | field(raystep[p][2], 16) |
                               field(raystep[p][3], 24)));
    if (g != NOGROUP) addgroup(k, g);
    if (pointeye[p] != 0) addrecord(k, pointeye[p]);
    for (uint16_t n = vitaleyes[p]; n != ENDLIST; n = listnext[n]) addrecord(k, listvalue[n] & LOW14);
    for (uint16_t n = liblinks[p]; n != ENDLIST; n = listnext[n]) addlink(k, listvalue[n]);
  }
  k.add(static_cast<int64_t>(k.records));
  return k.h;
}

// A reading move of the look-ahead: its point joins the reach.
void tracereading(int p) {
  if (p >= 0 && p < boardpoints && reached.add(p)) reachlist.push_back(static_cast<uint16_t>(p));
}

uint64_t lifekey(int a, const std::vector<uint16_t>& reach, uint64_t marks[2]) {
  return restofkey(ownpart(a), a, reach, marks);
}

void makepotentials(int a) {
  weakneighbourpotential(a);
  linkpotential(a);
  edgeextensions(a);
  libertypotential(a);
  const int before = playcount;
  vitalpotentials(a);
  lookaheadwork += playcount - before;
}

}  // namespace

void clearlifememo() {
  for (memoentry& m : memo) m.valid = false;
}

void notelookaheadreach(uint16_t points) {
  if (!lifememotracking) return;
  for (uint16_t n = points; n != ENDLIST; n = listnext[n])
    if (listvalue[n] < boardpoints && reached.add(listvalue[n])) reachlist.push_back(listvalue[n]);
}

void notedistanceread(int p) {
  if (lifememotracking && p >= 0 && p < boardpoints && reached.add(p)) reachlist.push_back(static_cast<uint16_t>(p));
}

int potentialsandlife(int a, liferesults& life) {
  if (!isarmy(a)) return 0;
  if (!lifememoon) {
    makepotentials(a);
    return evaluatelife(a, life);
  }
  memoentry& m = memo[a];
  // The whole key only when its first part still matches; it goes on
  // from that part.
  bool hit = false;
  if (m.valid) {
    const keyhash own = ownpart(a);
    if (ownkey == m.own) {
      uint64_t marks[2];
      bool mismatch = false;
      const uint64_t key = restofkey(own, a, m.reach, marks, m.marks, &mismatch);
      hit = !mismatch && key == m.key && potcount + static_cast<int>(m.potentials.size()) < POTRECORDS;
    }
  }
  if (hit) {
    ++lifememohits;
    if (lifememoverify) {
      const int first = potcount;
      liferesults fresh;
      makepotentials(a);
      const int best = evaluatelife(a, fresh);
      bool same = best == m.best && potcount - first == static_cast<int>(m.potentials.size()) &&
                  fresh.bestmaketotal == m.life.bestmaketotal && fresh.aftervalue == m.life.aftervalue;
      for (int r = first; same && r < potcount; ++r) {
        const potential& p = m.potentials[r - first];
        same = p.what == potwhat[r] && p.kind == potkind[r] && p.first == potfirst[r] && p.second == potsecond[r];
      }
      if (!same) ++lifememomismatches;
      while (potcount > first) {
        poplist(armypotentials[a]);
        --potcount;
      }
    }
    for (const potential& p : m.potentials) makepotential(a, p.what, p.first, p.second, p.kind);
    life = m.life;
    return m.best;
  }
  ++lifememomisses;
  const int first = potcount;
  const int made = listlength(armypotentials[a]);
  reached.clear();
  reachlist.clear();
  lifememotracking = true;
  ++lifememotrackedruns;
  readtrace = tracereading;
  makepotentials(a);
  const int best = evaluatelife(a, life);
  readtrace = nullptr;
  lifememotracking = false;
  m.valid = false;
  // Only records of this army, made in one run, can be made again.
  if (potcount - first != listlength(armypotentials[a]) - made) return best;
  m.potentials.clear();
  for (int r = first; r < potcount; ++r)
    m.potentials.push_back({potwhat[r], potkind[r], potfirst[r], potsecond[r]});
  m.life = life;
  m.best = best;
  m.reach = reachlist;
  // Keyed on the position as the work found it: the records it made do
  // not count toward the pool's end.
  const int after = potcount;
  potcount = first;
  m.key = lifekey(a, m.reach, m.marks);
  m.own = ownkey;
  potcount = after;
  m.valid = true;
  return best;
}

}  // namespace evaluate
