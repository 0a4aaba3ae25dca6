// Fight moves between armies: the candidate sources of a capturing race,
// the choice among them, the tactical kill list and killsem.
#include "engine/movechoice/racefights.h"

#include <algorithm>

#include "engine/board/edgemarks.h"
#include "engine/board/geometry.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/tables.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/armyfights.h"
#include "engine/evaluate/eyepotentialpoints.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/evaluate/racemeasures.h"

namespace movechoice {

using namespace board;

// Shared by every source below: fightmoves empties it, the candidate functions append point and
// score pairs, and the selection loop retires each entry it uses by setting its score to NOSCORE.
fightcandidates candidatetable;
// The points fightmoves picked and their table scores, in order of picking. Each pick retires a
// table entry, so chosencount never exceeds the table's count and stays within FIGHTCANDIDATES.
// After killsem these hold only its last fightmoves call.
int chosencount = 0;
int chosenscores[FIGHTCANDIDATES];
int chosenpoints[FIGHTCANDIDATES];

namespace {

// Marks a table entry as used or shadowed; the selection loop only considers scores above it.
constexpr int NOSCORE = -32767;
// How far below the best score seen a later move may fall, by level.
constexpr int levelwindow[7] = {8, 8, 16, 32, 100, 100, 100};

// A valid army index whose group list is not empty.
bool isarmy(int a) { return a >= 0 && a < NOARMY && evaluate::armygroups[a] != ENDLIST; }
bool ispoint(int p) { return p >= 0 && p < boardpoints; }
// The masked status code of a group, 0 for an index outside the group range.
int code(int g) { return g >= 0 && g < NOGROUP ? (groupstatus[g] & STATUSMASK) : 0; }
int first(int a) { return a >= 0 && a < NOARMY ? evaluate::firstgroup(a) : NOGROUP; }
// These four index the figure tables without a range check, so callers pass a valid army.
int size(int a) { return evaluate::armystones[a]; }
int libs(int a) { return evaluate::armylibcount[a]; }
int escape(int a) { return evaluate::runvalue[a]; }
int eyetotal(int a) { return evaluate::eyespace[a]; }
bool islib(int a, int p) { return isarmy(a) && insorted(p, evaluate::armylibs[a]) != 0; }
// The number of common liberties of the two armies' lists, 0 when either index is not an army.
int shared(int a, int b) {
  if (!isarmy(a) || !isarmy(b)) return 0;
  return countcommon(evaluate::armylibs[a], evaluate::armylibs[b]);
}
void neighboursof(int a) {
  // Builds the neighbour list only when it is still empty, so repeated calls reuse it.
  if (evaluate::armynbrs[a] == ENDLIST) evaluate::armyneighbours(a);
}
// Empty neighbours of p that are not liberties of army a.
int openbeside(int p, int a) {
  int n = 0;
  for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q]) n += islib(a, listvalue[q]) ? 0 : 1;
  return n;
}

// The race figures p, q, r of army x against y.
struct race {
  int p, q, r;
};
race racefigures(int x, int y) {
  // semeailiberties fills seven figures; only the first three are kept.
  int seven[7] = {};
  semeailiberties(x, y, seven);
  return {seven[0], seven[1], seven[2]};
}

// ---- the candidate table ----
void addcandidate(int point, int score) {
  fightcandidates& t = candidatetable;
  // A full table drops the new candidate silently. Duplicates are allowed here; the selection loop
  // discards the other entries of a point once that point is picked.
  if (t.count >= FIGHTCANDIDATES) return;
  t.point[t.count] = point;
  t.score[t.count] = score;
  ++t.count;
}
// Only the liberty-class source adds to a candidate already listed.
void raisecandidate(int point, int score) {
  fightcandidates& t = candidatetable;
  // Linear search; the score is added to the first entry for the point, so a point reached from
  // several run classes accumulates weight.
  for (int i = 0; i < t.count; ++i)
    if (t.point[i] == point) {
      t.score[i] += score;
      return;
    }
  addcandidate(point, score);
}

// The eye score of point p of record rec of army r in a fight with army o
// (o may be NOARMY when r's eyes are spoiled by a side without an army).
int eyescore(int r, int o, int rec, int p, bool spoiling, int sh) {
  const int kind = evaluate::potkind[rec];
  int v;
  // The base value v is the army's best or second eye-making value when p is that move, else the
  // mean of the record's two values (8 and 4 give 6). Edge records then count four times.
  if (p == evaluate::bestmakemove[r]) v = evaluate::makevalue[r];
  else if (p == evaluate::secondmove[r]) v = evaluate::secondvalue[r];
  else v = (evaluate::potfirst[rec] + evaluate::potsecond[rec]) / 2;
  if (kind == evaluate::POTEDGE) v *= 4;
  int s = 0;
  if (kind == evaluate::POTLINK) {
    const int link = evaluate::potwhat[rec];
    int other = NOARMY;
    const int lv = linkracevalue(r, link, other);
    s = 8 * lv;
    // When making eyes, an opponent whose liberties plus the link value exceed ours plus shared
    // plus 3 leaves the link worth just 1.
    if (!spoiling && isarmy(o) && libs(o) + lv > sh + libs(r) + 3) s = 1;
    if (link < evaluate::LINKS) {
      if (evaluate::linkstate[link] == 0) s = std::min(s, 8);
      else if (evaluate::linkstate[link] == 1) s /= 2;
    }
  } else if (kind == evaluate::POTCAPTURE || kind == evaluate::POTATTACK) {
    const int subject = evaluate::potwhat[rec];
    // Touching the opponent itself returns at once (4 for an attack, 8 for a capture) and skips
    // the eye and liberty terms below.
    if (subject == o) return kind == evaluate::POTATTACK ? 4 : 8;
    if (isarmy(subject)) {
      // Worth of taking a third army: its stones, plus each other neighbour's liberties not shared
      // with r, plus their run values, all times 8.
      int count = size(subject), run = 0;
      neighboursof(subject);
      for (uint16_t n = evaluate::armynbrs[subject]; n != ENDLIST; n = listnext[n]) {
        const int m = listvalue[n];
        if (m == r || !isarmy(m)) continue;
        count += libs(m) - shared(m, r);
        run += escape(m);
      }
      s = 8 * count + 8 * run;
    }
  }
  const int e = eyetotal(r);
  int side = NOCOLOUR;
  // With e=4 and v=6 the sum is 10, at least 8 with e≤7, so sh*8 is added. With e=9 and v=3 the
  // sum is 12: it is below 16 but e>7 and 12≥11, so v*8=24 is added. Only sums of 16 or more
  // failing lastlibertytest get the flat 96.
  if (v + e < 16 || lastlibertytest(p, side)) {
    if (e <= 7 && v + e >= 8) s += sh * 8;
    else if (v + e < 11) s += v * sh;
    else s += v * 8;
  } else {
    s += 96;
  }
  // Each empty neighbour of p that is not already a liberty adds 8. When spoiling, a liberty of
  // the opponent is scored the same way less 8.
  if (islib(r, p)) s += 8 * openbeside(p, r);
  if (spoiling && islib(o, p)) s += 8 * openbeside(p, o) - 8;
  if (kind == evaluate::POTATTACK) s /= 2;
  return s;
}

// Spoiling candidates of b in a fight with a.
void spoilcandidates(int b, int a, int base, int sh) {
  for (uint16_t n = evaluate::armypotentials[b]; n != ENDLIST; n = listnext[n]) {
    const int rec = listvalue[n];
    if (rec <= 0 || rec >= evaluate::POTRECORDS) continue;
    const int kind = evaluate::potkind[rec];
    // Records with no second value are skipped unless they are capture, attack or link records.
    if (evaluate::potsecond[rec] == 0 && kind != evaluate::POTCAPTURE && kind != evaluate::POTATTACK &&
        kind != evaluate::POTLINK)
      continue;
    uint16_t points = killeyepoints(b, rec);
    int j = 0;
    for (uint16_t m = points; m != ENDLIST; m = listnext[m]) {
      const int p = listvalue[m];
      if (!ispoint(p)) continue;
      const int e = eyescore(b, a, rec, p, true, sh);
      // Later points of one record are divided by their rank, so e=24 gives 24, 12, 8.
      if (e > 0) addcandidate(p, base + e / ++j);
    }
    freelist(points);
  }
}

// Eye-making candidates of a in a fight with b.
void makecandidates(int a, int b, int base, int sh) {
  for (uint16_t n = evaluate::armypotentials[a]; n != ENDLIST; n = listnext[n]) {
    const int rec = listvalue[n];
    // Unlike spoiling, records with no second value are always skipped, and points are not divided
    // by rank.
    if (rec <= 0 || rec >= evaluate::POTRECORDS || evaluate::potsecond[rec] == 0) continue;
    uint16_t points = makeeyepoints(a, rec);
    for (uint16_t m = points; m != ENDLIST; m = listnext[m]) {
      const int p = listvalue[m];
      if (!ispoint(p)) continue;
      const int e = eyescore(a, b, rec, p, false, sh);
      if (e > 0) addcandidate(p, base + e);
    }
    freelist(points);
  }
}

// Liberty-class candidates of b: its liberties by how open they are.
void classcandidates(int b, int base) {
  for (int m = 0; m < evaluate::RUNCLASSES; ++m)
    for (uint16_t n = evaluate::armyrunpoints[b][m]; n != ENDLIST; n = listnext[n]) {
      uint16_t moves = evaluate::armypointmoves(b, listvalue[n]);
      for (uint16_t k = moves; k != ENDLIST; k = listnext[k])
        if (ispoint(listvalue[k])) raisecandidate(listvalue[k], base + 8 * racelibweight[m]);
      freelist(moves);
    }
}

// Liberty candidates of a (NOARMY: the other colour of b) against b.
void libertycandidates(int a, int b, int base) {
  // b's colour is taken from its first group; ca is the attacker's colour even when a is NOARMY.
  const int cb = groupcolor[first(b)];
  const int ca = 1 - cb;
  for (uint16_t n = evaluate::armylibs[b]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (!ispoint(p)) continue;
    if (islib(a, p)) {
      int s;
      if (code(first(b)) == 4) {
        // colornbrs holds two counts per point, indexed p*2+colour.
        s = base + 8 + colornbrs[p * 2 + ca];
      } else {
        // With 3 empty neighbours, one of them new to b, the score is 27-16-8 = base+3.
        s = base + 9 * emptynbrs[p] - 8 * (emptynbrs[p] - openbeside(p, b)) - 8;
      }
      // When a has two liberties and p has no empty neighbour, the entry is a PASS at 8 rather
      // than p.
      if (libs(a) == 2 && emptynbrs[p] == 0) addcandidate(PASS, 8);
      else addcandidate(p, s);
      continue;
    }
    int s = base + 8 * extralibs(b, p) + 8;
    bool beside = false;
    forneighbours(p, [&](int r) {
      const int g = pointgroup[r];
      if (g != NOGROUP && groupcolor[g] == ca && code(g) != evaluate::CODECAPTURED) beside = true;
    });
    if (beside) s += 4;
    addcandidate(p, s);
    const int mark = edgemark[p];
    bool exposed = false;
    for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q]) {
      const int r = listvalue[q];
      exposed = exposed || colornbrs[r * 2 + ca] > 0 || pointline[r] <= 1;
    }
    // Unless the edge mark is disputed, this extends to open points: it applies when the mark
    // exceeds 2, or when no empty neighbour touches ca stones or has pointline at most 1. Fully
    // empty neighbours r are added at base+mark+32, less 8 per side already a liberty of b.
    if ((mark > 2 || !exposed) && mark != MARKDISPUTED) {
      for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q]) {
        const int r = listvalue[q];
        if (emptynbrs[r] != 4) continue;
        addcandidate(r, base + mark - 8 * (emptynbrs[r] - openbeside(r, b)) + 32);
      }
    }
  }
}

// linkcandidates and racecandidates call each other. Recursion stops because racecandidates always
// passes followup false.
void racecandidates(int a, int b, int base, int sh, int rb, int qb);

// Link candidates of x against y: joining friendly armies that bring
// liberties and eyes; with followup also the races against x's other
// weak neighbours that such a join would start.
void linkcandidates(int x, int y, bool followup, int qy, int ry) {
  for (uint16_t n = evaluate::armypotentials[x]; n != ENDLIST; n = listnext[n]) {
    const int rec = listvalue[n];
    if (rec <= 0 || rec >= evaluate::POTRECORDS || evaluate::potkind[rec] != evaluate::POTLINK) continue;
    const int link = evaluate::potwhat[rec];
    if (link >= evaluate::LINKS) continue;
    const int g1 = evaluate::linkfirst[link], g2 = evaluate::linksecond[link];
    if (g1 >= NOGROUP || g2 >= NOGROUP) continue;
    const int z = grouparmy[g1] == x ? grouparmy[g2] : grouparmy[g1];
    if (!isarmy(z) || z == x) continue;
    // Starts from the linked army's liberties that are not shared with x, less 8. When the join
    // first reaches eight eye space, 8 more is added per liberty in the merged list that is also
    // y's liberty.
    int base = 8 * (libs(z) - shared(z, x)) - 8;
    if (eyetotal(x) < 8 && eyetotal(x) + eyetotal(z) >= 8) {
      int common = 0;
      uint16_t both = ENDLIST;
      mergelist(evaluate::armylibs[x], both);
      mergelist(evaluate::armylibs[z], both);
      for (uint16_t m = both; m != ENDLIST; m = listnext[m]) common += islib(y, listvalue[m]) ? 1 : 0;
      freelist(both);
      base += 8 * common;
    }
    base += 4 * escape(z);
    if (evaluate::linkstate[link] == 0) base = std::min(base, 8);
    else if (evaluate::linkstate[link] == 1) base /= 2;
    uint16_t moves = makeeyepoints(x, rec);
    for (uint16_t m = moves; m != ENDLIST; m = listnext[m]) {
      const int p = listvalue[m];
      if (!ispoint(p)) continue;
      int open = 0;
      for (uint16_t q = emptynbrlist[p]; q != ENDLIST; q = listnext[q])
        open += islib(x, listvalue[q]) || islib(z, listvalue[q]) ? 0 : 1;
      // Each eye point scores 8 more per empty neighbour that is a liberty of neither army, less
      // 8.
      addcandidate(p, base + 8 * open - 8);
    }
    freelist(moves);
  }
  for (uint16_t n = evaluate::armylibs[x]; n != ENDLIST; n = listnext[n]) {
    const int p = listvalue[n];
    if (!ispoint(p) || emptynbrs[p] <= 1) continue;
    const int s = 8 * (openbeside(p, x) - 1);
    // Only liberties with at least two open sides beyond x's own liberties are added.
    if (s > 0) addcandidate(p, s);
  }
  // The follow-up races run only when y's q and r figures differ by at most 3.
  if (!followup || qy - ry > 3) return;
  neighboursof(x);
  for (uint16_t n = evaluate::armynbrs[x]; n != ENDLIST; n = listnext[n]) {
    const int w = listvalue[n];
    if (w == y || !isarmy(w)) continue;
    const int sw = code(first(w));
    if (sw != 13 && sw != 17) continue;
    const race rw = racefigures(w, x);
    // A neighbour whose q and r both trail y's starts its own race, based on how far its q falls
    // short (qy=5, rw.q=3 gives 16).
    if (rw.q < qy && rw.r < ry) racecandidates(x, w, 8 * (qy - rw.q), shared(w, x), rw.r, rw.q);
  }
}

void racecandidates(int a, int b, int base, int sh, int rb, int qb) {
  // In close races, when a's first group has tactical status 0, b's other neighbours with code
  // above 7 and run value below 6 add link candidates against b.
  if (qb - rb < 5 && isarmy(a) && tactstatus[first(a)] == 0) {
    neighboursof(b);
    for (uint16_t n = evaluate::armynbrs[b]; n != ENDLIST; n = listnext[n]) {
      const int m = listvalue[n];
      if (m == a || !isarmy(m) || code(first(m)) <= 7 || escape(m) >= 6) continue;
      linkcandidates(m, b, false, 0, 0);
    }
  }
  // Spoiling is skipped when a is an army with a single liberty.
  if (!isarmy(a) || libs(a) > 1) spoilcandidates(b, a, base, sh);
  libertycandidates(a, b, base);
  classcandidates(b, base);
}

}  // namespace

uint16_t tacticalkillmoves(int g) {
  uint16_t out = ENDLIST;
  if (g < 0 || g >= NOGROUP || !groupinuse[g] || !isarmy(grouparmy[g])) return out;
  uint16_t moves = ENDLIST;
  // Reads at twice the level's attack depth, after which removedups drops repeated points.
  armyattackmoves(grouparmy[g], moves, 2 * attackreads[tablelevel()]);
  removedups(moves);
  const int s = tactstatus[g] == 1 ? 33 : 0;
  int k = 0;
  for (uint16_t n = moves; n != ENDLIST; n = listnext[n], ++k) {
    const int p = listvalue[n];
    if (!ispoint(p)) continue;
    int side = NOCOLOUR;
    // A last-liberty move scores 33 on the ko point, else 16. Other moves take their list
    // position: with tactical status 1 the third move (k=2) scores 37, capped at 50. k also counts
    // skipped points.
    const int f = lastlibertytest(p, side) ? (p == kopoint ? 33 : 16) : std::min(s + 2 * k, 50);
    addfightmove(out, p, f);
  }
  freelist(moves);
  return out;
}

uint16_t fightmoves(int g1, int g2) {
  uint16_t result = ENDLIST;
  // The table and the chosen list are cleared on entry, so early returns leave them empty, and
  // again after the kill moves.
  candidatetable.count = 0;
  chosencount = 0;
  if (g2 < 0 || g2 >= NOGROUP || !groupinuse[g2]) return result;
  const int b = grouparmy[g2];
  const bool own = g1 >= 0 && g1 < NOGROUP && groupinuse[g1] && isarmy(grouparmy[g1]);
  const int a = own ? grouparmy[g1] : NOARMY;
  if (!isarmy(b) || a == b) return result;
  if (tactstatus[g2] != 0) result = tacticalkillmoves(g2);
  candidatetable.count = 0;
  chosencount = 0;
  // Without an army of g1 the attacker's figures default to 20 and the shared count to 3.
  race ra{20, 20, 20};
  int sh = 3;
  if (own) {
    ra = racefigures(a, b);
    sh = shared(a, b);
  }
  race rb = racefigures(b, a);
  if (eyetotal(b) < 8) {
    rb.p -= sh;
    rb.q -= sh;
    rb.r -= sh;
  }
  if (own && eyetotal(a) < 8) {
    ra.p -= sh;
    ra.q -= sh;
    ra.r -= sh;
  }
  // b's figures are floored after the subtraction (q at 2, p and r at 1), keeping the divisor
  // 8*rb.q positive below.
  rb.q = std::max(rb.q, 2);
  rb.p = std::max(rb.p, 1);
  rb.r = std::max(rb.r, 1);
  const int d = rb.q - ra.p + 1;
  if (!(own && tactstatus[g1] == 2 && libcount[g2] > 2 && rb.p > ra.q + 2)) racecandidates(a, b, 0, sh, rb.r, rb.q);
  // t is never positive, so -t is a non-negative base: ra.r=3 and rb.r=6 give base 6.
  const int t = std::min((ra.r - rb.r) * 8 / 4, 0);
  if (own) {
    if (d > -2 && ra.r < rb.q + 3) makecandidates(a, b, -t, sh);
    if (d > 0 && escape(a) <= 3) linkcandidates(a, b, true, rb.q, rb.r);
  }
  fightcandidates& table = candidatetable;
  if (table.count == 0) return mergebest(result);
  const int window = levelwindow[tablelevel()];
  int penalty = 0, best = NOSCORE;
  // Picks in falling score. Since penalty grows by 3 per pick, the window test can stop the loop
  // only from the sixth pick on, and only for a score more than the level's window below the best.
  while (true) {
    int pick = -1;
    for (int i = 0; i < table.count; ++i)
      if (table.score[i] > NOSCORE && (pick < 0 || table.score[i] > table.score[pick])) pick = i;
    if (pick < 0) break;
    const int h = table.score[pick];
    best = std::max(best, h);
    if (h < best - window && penalty > 12) break;
    const int point = table.point[pick];
    for (int i = 0; i < table.count; ++i)
      if (i != pick && table.point[i] == point) table.score[i] = NOSCORE;
    int f;
    if (!own) {
      const int whole = 8 * rb.q;
      // With rb.q=4 the whole is 32, and h=16 gives 16*50/32 = 25, clamped to 1..49.
      f = std::clamp(std::max(whole - h, 8) * 50 / whole, 1, 49);
    } else {
      const int c = semeaichance(a, b, h, 0);
      // Each pick adds 3 to later values, and a larger semeaichance lowers it, capped at 50.
      f = std::min(penalty - 4 * c / 10 + 40, 50);
    }
    addfightmove(result, point, f);
    chosenpoints[chosencount] = point;
    chosenscores[chosencount] = h;
    ++chosencount;
    penalty += 3;
    table.score[pick] = NOSCORE;
    // Stops after seven picks once a value reaches 50, or after taking a candidate whose score is
    // 0 or less.
    if (chosencount >= 7 && f >= 50) break;
    if (h <= 0) break;
  }
  return mergebest(result);
}

uint16_t killsem(int g) {
  uint16_t result = ENDLIST;
  if (g < 0 || g >= NOGROUP || !groupinuse[g] || !isarmy(grouparmy[g])) return result;
  uint16_t weak = weakneighbours(grouparmy[g]);
  // Without weak neighbours the group is scored as if no army of its own opposed it.
  if (weak == ENDLIST) return fightmoves(NOGROUP, g);
  for (uint16_t n = weak; n != ENDLIST; n = listnext[n]) {
    // Each weak neighbour entry is passed as the attacking group. Every call resets the shared
    // candidate table, and its list is merged and moved into result before the next.
    uint16_t l = fightmoves(listvalue[n], g);
    mergechance(l);
    movefightmoves(l, result);
  }
  freelist(weak);
  return mergeworst(result);
}

}  // namespace movechoice
