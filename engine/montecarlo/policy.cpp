// The playout policy: how each move of a playout is chosen, when the
// playout ends and how its final position is scored.
#include <algorithm>

#include "engine/montecarlo/localrules.h"
#include "engine/montecarlo/placestone.h"
#include "engine/montecarlo/playout.h"

namespace montecarlo {

namespace {

constexpr float lastfactor[13] = {1, 1, 4, 3, 1.9f, 1.8f, 1.35f, 1.15f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
constexpr float beforefactor[13] = {1, 1, 2.6f, 2.1f, 1.9f, 1.8f, 1.4f, 1.2f, 1.0f, 0.9f, 0.8f, 0.8f, 0.8f};

inline float lineweight(int p) { return celllineweight[p]; }

// A distance factor by row and column difference: the factor of the
// capped distance, looked up once instead of three times a weight. The
// table is flat, (dy + 18) * 37 + dx + 18, so that with each board point's
// key row * 37 + column the index of two points is one difference.
struct factorbyoffset {
  float f[37 * 37];
  constexpr explicit factorbyoffset(const float (&byd)[13]) : f{} {
    for (int dy = -18; dy <= 18; ++dy)
      for (int dx = -18; dx <= 18; ++dx) {
        const int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
        const int d = ax + ay + (ax > ay ? ax : ay);
        f[(dy + 18) * 37 + dx + 18] = byd[d < 12 ? d : 12];
      }
  }
  // p and q are board points.
  float operator()(int p, int q) const;
};
struct pointkeys {
  int16_t k[CELLS];
  constexpr pointkeys() : k{} {
    for (int i = 0; i < CELLS; ++i) k[i] = static_cast<int16_t>((i / 20 - 1) * 37 + i % 20 - 1);
  }
};
constexpr pointkeys pointkey;
inline float factorbyoffset::operator()(int p, int q) const { return f[pointkey.k[p] - pointkey.k[q] + 18 * 37 + 18]; }
constexpr factorbyoffset lastnear(lastfactor);
constexpr factorbyoffset beforenear(beforefactor);


// A draw of x in [0, total) in steps of 1/1024.
float drawbelow(playoutboard& b, float total) {
  const uint32_t range = static_cast<uint32_t>(total * 1024.0f);
  return static_cast<float>(playoutrandom(b, std::max<uint32_t>(range, 1))) / 1024.0f;
}

// Records a pass of s inside randommove.
void recordpass(playoutboard& b, int s) {
  const int n = b.movecount;
  b.moves[n] = static_cast<int16_t>(s);
  b.rule[n] = RULEPASS;
  ++b.passes[s];
  b.kopoint = 0;
  b.tomove = static_cast<uint8_t>(1 - s);
  b.movecount = static_cast<uint16_t>(n + 1);
}

// What randommove does with the point p for the side to move s: 0 refuses
// it, anything else is the point to play, with its rule code in code.
int examine(playoutboard& b, int p, int s, uint8_t& code) {
  const int o = 1 - s;
  code = RULERANDOM;
  if (b.emptycount[p] == 0) {
    const int cls = pointclass(b, p, s);
    if (cls == 1 && b.nbrcount[p][s] == 0) {
      const int q = falsifyeye(b, p);
      if (q != 0 && playable(b, q, s)) {
        code = RULEFALSIFYEYE;
        return q;
      }
      return 0;
    }
    if (cls == 3) {
      const int q = improveeye(b, p);
      if (q != 0 && playable(b, q, s)) {
        code = RULEIMPROVEEYE;
        return q;
      }
      return 0;
    }
    if (cls != 0) return 0;
  }
  // Empty areas are left to the third and fourth lines.
  // (One test of all four codes: the diagonal cells of a board point exist.)
  if ((b.code3x3[p - 21] | b.code3x3[p - 19] | b.code3x3[p + 19] | b.code3x3[p + 21]) == 0 &&
      static_cast<unsigned>(edgeline[p] - 3) > 1u)
    return 0;
  if (b.emptycount[p] <= 1 && isselfatari(b, p, s)) {
    bool lonecapture = b.emptycount[p] == 0 && b.nbrcount[p][s] == 0;
    int singles = 0;
    for (int i = 0; i < b.nbrcount[p][o] && lonecapture; ++i) {
      const int e = b.nbrgroups[p][o][i];
      if (b.libs[e] != 1) continue;
      if (b.stones[e] > 1) lonecapture = false;
      else ++singles;
    }
    if (!lonecapture || singles != 1) {
      const int r = nakadepoint(b, p, s);
      if (r == 0) {
        if (b.nbrcount[p][s] == 0) return 0;
        const int q = selfatarimove(b, p);
        if (q == 0 || !playable(b, q, s)) return 0;
        code = RULESELFATARIMOVE;
        return q;
      }
      if (r != p) {
        if (!playable(b, r, s)) return 0;
        code = RULESELFATARIMOVE;
        return r;
      }
      bool short2 = false;
      for (int i = 0; i < b.nbrcount[p][o]; ++i) short2 = short2 || b.libs[b.nbrgroups[p][o][i]] <= 2;
      if (short2) {
        code = RULENAKADESELFATARI;
        return p;
      }
      if (playoutrandom(b, 100) <= 50) {
        code = RULENAKADESELFATARI;
      } else {
        if (b.nbrcount[p][s] == 0 && b.emptycount[p] == 1) {
          const int q = firstempty(b, p);
          if ((b.emptycount[q] >= 2 || (b.nbrcount[q][s] > 0 && b.libs[b.nbrgroups[q][s][0]] > 1)) && playable(b, q, s)) {
            code = RULESELFATARIMOVE;
            return q;
          }
        }
        return 0;
      }
    }
  }
  if (b.emptycount[p] == 0 && b.nbrcount[p][0] == 1 && b.nbrcount[p][1] == 1) {
    const int g = b.nbrgroups[p][o][0];
    if ((b.stones[g] == 3 || b.stones[g] == 4) && b.libs[g] == 2 && nakadepoint(b, p, o) != p) {
      const int own = b.nbrgroups[p][s][0];
      bool accept = b.libs[own] > 8;
      if (!accept) {
        int libs[8];
        const int n = groupliberties(b, own, libs);
        for (int i = 0; i < n && !accept; ++i)
          accept = b.emptycount[libs[i]] == 0 && b.nbrcount[libs[i]][s] == 1;
      }
      if (accept) return p;
      if (playoutrandom(b, 100) < 90) return 0;
    }
  }
  if (b.nbrcount[p][o] > 0 || b.emptycount[p] != 1) return p;
  const int q = firstempty(b, p);
  if ((b.nbrcount[q][s] == 0 && b.nbrcount[q][o] > 0) || isrealeye(b, p) == 0) return p;
  if (b.nbrcount[q][s] > 0 || (b.emptycount[q] >= 2 && b.nbrcount[q][o] == 0)) return q;
  return 0;
}

}  // namespace

namespace {

// moveweightfrom's body, inline in the random move's pick of three.
[[gnu::always_inline]] inline float weightfrom(const playoutboard& b, int p, float pattern) {
  const int s = b.tomove, o = 1 - s;
  float w = pattern;
  if ((b.emptycount[p] == 0) & ((b.nbrcount[p][0] == 0) | (b.nbrcount[p][1] == 0))) {
    bool lone = false, two = false, spoilt = false;
    int lonegroup = 0;
    // The outcome does not depend on the order the neighbours are seen in.
    for (int m = (b.stonemask[p] | b.stonemask[p] >> 4) & 15; m != 0; m &= m - 1) {
      const int g = b.group[p + diroffset[m & -m]];
      if (b.libs[g] == 1) {
        if (b.stones[g] > 1 || (lone && g != lonegroup)) {
          spoilt = true;
          break;
        }
        lone = true;
        lonegroup = g;
      } else if (b.libs[g] == 2) {
        two = true;
      }
    }
    if (!spoilt && lone) w *= two ? 6.0f : 3.0f;
  }
  w *= lineweight(p);
  const int n = b.movecount;
  const int last = movepoint(b.moves[n - 1]), before = movepoint(b.moves[n - 2]);
  w *= last == 0 ? lastfactor[12] : lastnear(p, last);
  w *= before == 0 ? beforefactor[12] : beforenear(p, before);
  if (b.nbrcount[p][s] == 1 && b.emptycount[p] == 0 && b.nbrcount[p][o] > 0) {
    const int own = b.nbrgroups[p][s][0];
    bool weaker = false;
    for (int i = 0; i < b.nbrcount[p][o]; ++i) weaker = weaker || b.libs[b.nbrgroups[p][o][i]] < b.libs[own];
    if (b.stones[own] > 3 && !weaker) w *= 0.2f;
  }
  return w;
}

[[gnu::always_inline]] inline float weightof(const playoutboard& b, int p) {
  if (b.movecount < 2) return 1.0f;
  return weightfrom(b, p, patternweight(b, p, b.tomove));
}

}  // namespace

float moveweight(const playoutboard& b, int p) { return weightof(b, p); }

float moveweightfrom(const playoutboard& b, int p, float pattern) { return weightfrom(b, p, pattern); }

namespace {

// The points randommove has refused for the side to move on the board as
// it stands, when the refusal drew no random number: examining one again
// would refuse it again without a draw, so it is passed over at once. One
// move's three draws share it; a pass (the other side to move) clears it.
// A point is refused while its mark equals the stamp, so clearing is one
// increment: a playout clears it at most once a move and once a pass,
// far below the stamp's range, and a new set starts from zeroed marks.
struct refusedpoints {
  uint16_t stamp = 0;
  uint16_t mark[CELLS] = {};
  void clear() { ++stamp; }
  bool has(int p) const { return mark[p] == stamp; }
  void add(int p) { mark[p] = stamp; }
};

int randommove(playoutboard& b, refusedpoints& refused) {
  uint8_t code = RULERANDOM;
  int total = b.emptytotal;
  if (total <= 0) {
    b.territory[0] = b.territory[1] = b.territory[2] = 0;
    return 0;
  }
  int k = static_cast<int>(playoutrandom(b, static_cast<uint32_t>(total)));
  int start = k, step = 1, tries = 0, wraps = 0;
  bool scanning = false;
  for (;;) {
    const int s = b.tomove;
    const int p = b.emptylist[k];
    if (!refused.has(p)) {
      const uint64_t state = b.rng;
      const int chosen = examine(b, p, s, code);
      if (chosen != 0) {
        b.rule[b.movecount] = code;
        return chosen;
      }
      if (b.rng == state) refused.add(p);
    }
    if (!scanning && tries < 3) {
      ++tries;
      k = static_cast<int>(playoutrandom(b, static_cast<uint32_t>(total)));
      continue;
    }
    if (!scanning) {
      // The scan starts at this point, so one round sees every point.
      scanning = true;
      start = k;
      if (b.rng & 1) step = -1;
    }
    k += step;
    if (k < 0) k = total - 1;
    if (k >= total) k = 0;
    if (k != start) continue;
    if (++wraps == 1 && b.movecount < MAXMOVES - 1) {
      recordpass(b, s);
      refused.clear();
      code = RULERANDOM;
      tries = 0;
      scanning = false;
      continue;
    }
    // Neither side has a point: every empty point is the territory of the
    // side whose groups alone touch it, or neutral.
    countterritory(b);
    return 0;
  }
}

}  // namespace

int randommove(playoutboard& b) {
  refusedpoints refused;
  refused.clear();
  return randommove(b, refused);
}

namespace {

// Inline in the playout's loop (one call a move; the call cost more than
// the copy of its code, measured on the playout benchmark).
[[gnu::always_inline]] inline int playoutmove(playoutboard& b, refusedpoints& refused) {
  const int s = b.tomove;
  candidatelist c;
  const int n = proposing::localrules(b, c, 0);
  if (n == 1) {
    if (playable(b, c.points[0], s)) {
      b.rule[b.movecount] = c.codes[0];
      return c.points[0];
    }
    c.count = 0;
  }
  for (int i = 0; i < c.count; ++i) c.weights[i] *= lineweight(c.points[i]);
  while (c.count > 0) {
    float total = 0;
    for (int i = 0; i < c.count; ++i) total += c.weights[i];
    const float x = drawbelow(b, total);
    int pick = c.count - 1;
    float run = 0;
    for (int i = 0; i < c.count; ++i) {
      run += c.weights[i];
      if (run > x) {
        pick = i;
        break;
      }
    }
    const int p = c.points[pick];
    if (playable(b, p, s)) {
      b.rule[b.movecount] = c.codes[pick];
      return p;
    }
    --c.count;
    c.points[pick] = c.points[c.count];
    c.weights[pick] = c.weights[c.count];
    c.codes[pick] = c.codes[c.count];
  }
  // Three random points; a draw that had to pass first leaves the side to
  // move changed, and the points drawn before it were for the other side.
  int points[3];
  uint8_t codes[3];
  float weights[3];
  float sum = 0;
  int k = 0, side = b.tomove;
  refused.clear();
  for (int i = 0; i < 3; ++i) {
    const int p = randommove(b, refused);
    if (p == 0) return 0;
    if (b.tomove != side) {
      side = b.tomove;
      k = 0;
      sum = 0;
    }
    points[k] = p;
    codes[k] = b.rule[b.movecount];
    // (p is an empty point.)
    weights[k] = b.movecount < 2 ? 1.0f : weightfrom(b, p, emptypatternweight(b, p, b.tomove));
    sum += weights[k];
    ++k;
  }
  const float x = drawbelow(b, sum);
  int pick = k - 1;
  float run = 0;
  for (int i = 0; i < k; ++i) {
    run += weights[i];
    if (run > x) {
      pick = i;
      break;
    }
  }
  b.rule[b.movecount] = codes[pick];
  return points[pick];
}

}  // namespace

int playoutmove(playoutboard& b) {
  refusedpoints refused;
  return playoutmove(b, refused);
}

void countterritory(playoutboard& b) {
  b.territory[0] = b.territory[1] = b.territory[2] = 0;
  for (int i = 0; i < b.emptytotal; ++i) {
    const int p = b.emptylist[i];
    const bool black = b.nbrcount[p][0] > 0, white = b.nbrcount[p][1] > 0;
    ++b.territory[black && !white ? 0 : white && !black ? 1 : 2];
  }
}

int playoutscore(const playoutboard& b, int rules, int handicap) {
  int h = handicap;
  if (h > 0 && rules != MCCHINESE) --h;
  int d = b.colourstones[1] - b.colourstones[0] + b.territory[1] - b.territory[0] + b.komi;
  if (rules == MCJAPANESE) d += b.passes[1] - b.passes[0];
  if (rules != MCGOE) d += h;
  return d;
}

int playout(playoutboard& b, int rules, int handicap) {
  const int area = b.size * b.size;
  const int lead = area / 3;
  const int start = b.movecount;
  refusedpoints refused;
  for (;;) {
    // Room for a pass and a move: a full history ends the playout as its
    // move limit does.
    if (b.movecount >= MAXMOVES - 1) {
      countterritory(b);
      break;
    }
    const int m = playoutmove(b, refused);
    if (m == 0) break;
    placing::placestone(b, m, b.tomove, true);
    if (b.movecount - start >= 2 * area) {
      countterritory(b);
      break;
    }
    int black = b.colourstones[0], white = b.colourstones[1];
    if (rules == MCJAPANESE) {
      black += b.passes[0];
      white += b.passes[1];
    }
    if (black > white + lead) return 0;
    if (white > black + lead) return 1;
  }
  return playoutscore(b, rules, handicap) >= 0 ? 1 : 0;
}

}  // namespace montecarlo
