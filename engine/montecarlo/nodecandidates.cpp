// A new node's candidate moves with their prior RAVE counts, and the
// classic engine's evaluation of a position turned into priors.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/evaluate/gamemove.h"
#include "engine/board/tables.h"
#include "engine/evaluate/takeback.h"
#include "engine/evaluate/evaluate.h"
#include "engine/montecarlo/tree.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/strategy.h"

namespace montecarlo {

namespace {

// Bonuses indexed by Manhattan distance 1..4 from the last move and from the one before; distance
// 0 adds nothing.
constexpr float lastweight[5] = {0, 0.09f, 0.07f, 0.05f, 0.03f};
constexpr float beforeweight[5] = {0, 0.05f, 0.04f, 0.03f, 0};

int manhattan(int p, int q) { return std::abs(cellrow[p] - cellrow[q]) + std::abs(cellcolumn[p] - cellcolumn[q]); }

// Candidates past MAXCANDS are dropped silently; the live and exported RAVE counts start equal.
void addcandidate(treenode& n, int point, int visits, int wins, int prior) {
  const int k = n.candcount;
  if (k >= MAXCANDS) return;
  n.candpoint[k] = static_cast<uint16_t>(point);
  n.ravevisits[k] = n.exportedravevisits[k] = static_cast<uint16_t>(visits);
  n.ravewins[k] = n.exportedravewins[k] = static_cast<uint16_t>(wins);
  n.prior[k] = static_cast<uint8_t>(prior);
  n.candcount = static_cast<uint16_t>(k + 1);
}

// The point moved to by history entry k, 0 for a pass or no entry.
int movedat(const playoutboard& b, int k) { return k >= 0 && k < b.movecount ? movepoint(b.moves[k]) : -1; }

bool thirdorfourth(int line) { return line == 3 || line == 4; }

// The classic engine's point of a padded point; a pass is PASS.
int classicpoint(int p, int size) { return p == 0 ? board::PASS : (p / 20 - 1) * size + (p % 20 - 1); }

}  // namespace

// On 9x9 the empty board offers only the centre, and the reply to a centre opening offers two
// points. Otherwise each empty point that passes the filters gets a prior in 0.1..0.9, stored as
// wins out of 100 RAVE visits. One child is then expanded.
void nodecandidates(playoutboard& b, treenode& n, int rules) {
  const int size = b.size;
  const int area = size * size;
  const int moves = b.movecount;
  if (size == 9 && moves == 0) {
    addcandidate(n, padded(4, 4), 100, 50, 50);
    addtreechild(n, 0);
    return;
  }
  if (size == 9 && moves == 1 && movedat(b, 0) == padded(4, 4)) {
    addcandidate(n, padded(4, 2), 100, 50, 50);
    addcandidate(n, padded(3, 2), 100, 50, 50);
    addtreechild(n, 0);
    addtreechild(n, 1);
    return;
  }
  const int side = b.tomove;
  float tactical[CELLS] = {};
  candidatelist rules1;
  rulecandidates(b, rules1, 1);
  for (int i = 0; i < rules1.count; ++i) {
    const int p = rules1.points[i];
    // Rule weights are scaled, so weight 30 gives 0.2; a point proposed twice keeps its larger
    // value.
    if (p > 0 && p < CELLS) tactical[p] = std::max(tactical[p], rules1.weights[i] * (1.0f / 300.0f) + 0.1f);
  }
  const int last = movedat(b, moves - 1);
  const int before = movedat(b, moves - 2);
  // Pass starts out allowed once moves exceed a quarter of the area.
  bool passflag = moves * 4 > area;
  for (int i = 0; i < b.emptytotal; ++i) {
    const int p = b.emptylist[i];
    // A point with no empty neighbour is skipped when pointclass reports a nonzero class for it.
    if (b.emptycount[p] == 0 && pointclass(b, p, side) != 0) continue;
    // Self-atari points are skipped unless nakadepoint names the point itself.
    if (b.emptycount[p] <= 1 && b.nbrcount[p][side] > 0 && isselfatari(b, p, side) && nakadepoint(b, p, side) != p)
      continue;
    // Any kept point with an empty neighbour, after a non-pass last move, withdraws the pass.
    if (b.emptycount[p] > 0 && moves > 1 && last > 0) passflag = false;
    const int line = edgeline[p];
    const bool centre = cellcolumn[p] == 4 && cellrow[p] == 4;
    if (!thirdorfourth(line) && !centre && b.code3x3[p - 20] == 0 && b.code3x3[p - 1] == 0 &&
        b.code3x3[p + 1] == 0 && b.code3x3[p + 20] == 0) {
      int sum = 0;
      for (int step : {-20, -1, 1, 20}) {
        const int q = p + step;
        if (b.colour[q] == OFFBOARD || edgeline[q] == 0) continue;
        const int r = q + step;
        if (r >= 0 && r < CELLS && b.colour[r] != OFFBOARD) sum += b.code3x3[r];
      }
      if (sum == 0) continue;
    }
    // Example: last move at distance 1 (+0.09), the move before at distance 3 (+0.03), a pattern
    // of weight 1 or more (+0.05, and +0.05 more since dl is at most 2) gives 0.72 and a prior of
    // 72.
    float f = 0.5f;
    const int dl = last > 0 ? manhattan(p, last) : 99;
    const int db = before > 0 ? manhattan(p, before) : 99;
    if (dl <= 4) f += lastweight[dl];
    if (db <= 4) f += beforeweight[db];
    if (patternweight(b, p, side) >= 1.0f && (b.emptycount[p] >= 2 || !isselfatari(b, p, side))) {
      f += 0.05f;
      if (dl <= 2 || db <= 2) f += 0.05f;
    }
    if (b.code3x3[p] == 0) {
      const int c = cellcolumn[p], r = cellrow[p];
      if (c == 2 || c == 3 || c == size - 3 || c == size - 4) f += 0.03f;
      if (r == 2 || r == 3 || r == size - 3 || r == size - 4) f += 0.03f;
    }
    f += tactical[p];
    f = std::clamp(f, 0.1f, 0.9f);
    const int prior = static_cast<int>(f * 100.0f + 0.5f);
    addcandidate(n, p, 100, prior, prior);
  }
  const bool lastpass = moves > 1 && last == 0;
  // Under Japanese rules pass is also offered past a third of the area or after a pass.
  if (passflag || (rules == MCJAPANESE && (3 * moves > area || lastpass))) addcandidate(n, 0, 100, 50, 50);
  const int j = nextcandidate(n);
  if (j != NOCAND) addtreechild(n, j);
}

// Plays this node's moves beyond the classic board's history as trial moves and runs the classic
// evaluation. It stores the score, the candidate result and each candidate's urgency in a shared
// record, then takes back every trial move.
void enginepriors(const playoutboard& b, treenode& n, int handicap, int rules) {
  // Asked once: a node the classic engine cannot judge is not asked again.
  n.enginetried = 1;
  auto skip = [] { sharedskips.fetch_add(1, std::memory_order_relaxed); };
  // Each refusal counts in sharedskips.
  if (!classicgame || board::boardsize != b.size || sharedfree.load(std::memory_order_relaxed) == 0) return skip();
  // The classic board holds the start of this node's game; the rest is
  // played on it as trial moves.
  const int size = b.size;
  const int known = board::movecount;
  if (known < 0 || known > b.movecount) return skip();
  // The classic board's moves must be a prefix of this node's moves, by point and colour.
  for (int i = 0; i < known; ++i)
    if (board::movesquare[i] != classicpoint(movepoint(b.moves[i]), size) ||
        board::movecolor[i] != (b.moves[i] & 1))
      return skip();
  int played = 0;
  // Undoes exactly the trial moves played, so every exit after the trials leaves the classic board
  // as it was.
  auto takeback = [&played, rules] {
    for (; played > 0; --played) {
      int point = board::NOSQUARE;
      board::takebacktrial(rules, &point);
    }
  };
  for (int i = known; i < b.movecount; ++i) {
    if (board::playtrial(classicpoint(movepoint(b.moves[i]), size), b.moves[i] & 1, rules) != board::MOVEPLAYED) {
      takeback();
      return skip();
    }
    ++played;
  }
  sharedposition* s = allocshared();
  if (s == nullptr) {
    takeback();
    return skip();
  }
  s->hash = boardhash(b);
  s->tomove = b.tomove;
  s->ko = static_cast<int16_t>(b.kopoint);
  attachshared(n, s);
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  evaluate::setscorebias();
  // The score is taken relative to the bias, with komi scaled by 50.
  const int score = movechoice::setstrategy(b.tomove, handicap, rules, b.komi * 50) - evaluate::scorebias;
  const int candresult = movechoice::candidatemoves(score, b.tomove, handicap, rules, 0);
  takeback();
  s->score = static_cast<int16_t>(std::clamp(score, -32767, 32767));
  s->candresult = static_cast<int16_t>(std::clamp(candresult, -32767, 32767));
  // The book flag is set if any point has an opening-corner, joseki-finish or first-move reason.
  int book = 0;
  for (int p = 0; p < board::boardpoints && book == 0; ++p)
    if (movechoice::hasreason(p, movechoice::OPENCORNER) || movechoice::hasreason(p, movechoice::JOSEKIFINISH) ||
        movechoice::hasreason(p, movechoice::FIRSTMOVE))
      book = 1;
  s->bookflag = static_cast<int16_t>(book);
  std::fill(std::begin(s->urgency), std::end(s->urgency), int16_t{0});
  std::fill(std::begin(s->bonus), std::end(s->bonus), 0.0f);
  int positives = 0;
  for (int k = 0; k < n.candcount; ++k) {
    const int p = n.candpoint[k];
    const int e = classicpoint(p, size);
    int u = static_cast<int16_t>(movechoice::reasontotals[0][e]);
    // In a book position, non-book points get urgency 0 (pass excepted).
    if (book && e != board::PASS && !movechoice::hasreason(e, movechoice::OPENCORNER) &&
        !movechoice::hasreason(e, movechoice::JOSEKIFINISH) && !movechoice::hasreason(e, movechoice::FIRSTMOVE))
      u = 0;
    s->urgency[p] = static_cast<int16_t>(u);
    // Example: u = 750 gives 0.02*750/1500 = 0.01; u of 0 or less gives -0.01.
    s->bonus[p] = u > 0 ? 0.02f * static_cast<float>(u) / static_cast<float>(u + 750) : -0.01f;
    if (u > 0) ++positives;
  }
  s->positives = static_cast<int16_t>(positives);
  entershared(s);
}

// Folds the shared classic evaluation into the RAVE counts by adding 2000 virtual visits per
// candidate. It can also collapse the node to a proven pass, or strip non-book moves.
void nodepriors(const playoutboard& b, treenode& n, int rules, int initial) {
  const sharedposition* r = n.shared;
  if (r == nullptr) return;
  // The node's own board says how long the game is and what came last.
  const int moves = b.movecount;
  const int last = movedat(b, moves - 1);
  auto onlypass = [&n](float mean) {
    n.candcount = 0;
    n.childcount = 0;
    addcandidate(n, 0, 100, 50, 50);
    addtreechild(n, 0);
    // A judgement of the classic engine's score, not a proof by search.
    setproven(n.children[0], mean, proofof(mean));
  };
  // The pass-only case needs no classic candidates, a positive score, more than 20 moves, a
  // last-move pass and rules other than 4. Example: score 2500 gives a mean of 0.95.
  if (r->candresult == 0 && r->score > 0 && moves > 20 && last == 0 && rules != 4) {
    onlypass(std::min(0.9f + r->score * 0.00002f, 1.0f));
    return;
  }
  if (r->positives == 0 && moves > 20) {
    // A score of 1 or more maps into 0.9..1.0; otherwise into 0.001..0.1.
    onlypass(r->score >= 1 ? std::min(r->score * 0.00002f + 0.9f, 1.0f)
                           : std::clamp(r->score * 0.00002f + 0.1f, 0.001f, 0.1f));
    return;
  }
  if (r->bookflag) {
    // Walks backwards, so the last candidate moved into slot k has already been checked. Expanded
    // children are marked illegal instead of removed.
    for (int k = n.candcount - 1; k >= 0; --k) {
      const int p = n.candpoint[k];
      if (p == 0 || r->urgency[p] >= 1) continue;
      if (k < n.childcount) {
        setproven(n.children[k], 0, PROVENILLEGAL);
      } else {
        copycandidate(n, k, n.candcount - 1);
        --n.candcount;
      }
    }
  }
  const int ownbefore = movedat(b, moves - 2);
  for (int k = 0; k < n.candcount; ++k) {
    const int rv = n.ravevisits[k], rw = n.ravewins[k];
    // Example: rv 100, rw 60, rate 0.6, u 1000 gives f = 0.8, rv2 = 2100 and wins = 1680.
    const int rv2 = std::min(rv + 2000, 65535);
    const float rate = rv > 0 ? static_cast<float>(rw) / static_cast<float>(rv) : 0.5f;
    const int p = n.candpoint[k];
    float f;
    const int u = p == 0 ? 0 : r->urgency[p];
    bool raisedpass = false;
    if (p == 0) {
      // "Nothing left to fill" counts as the game's end only past its
      // middle, as in the classic choice's own pass rule: before that the
      // classic engine's empty list says more about its judgement than
      // about the game.
      raisedpass = (r->candresult == 0 && moves > b.size * b.size / 2) || ownbefore == 0;
      f = raisedpass ? std::min(rate + 0.2f, 0.99f) : std::max(rate - 0.2f, 0.0f);
    } else if (u < 1) {
      f = std::max(rate - 0.2f, 0.0f);
    } else {
      f = std::clamp(u * 0.0002f + rate, 0.0f, 0.95f);
    }
    n.ravevisits[k] = static_cast<uint16_t>(rv2);
    n.exportedravevisits[k] = static_cast<uint16_t>(std::min(n.exportedravevisits[k] + 2000, 65535));
    // Wins never fall below the existing rw.
    const int wins = std::max(static_cast<int>(static_cast<uint16_t>(static_cast<int>(rv2 * f))), rw);
    // Exported wins gain the same increase as the live wins.
    n.exportedravewins[k] = static_cast<uint16_t>(std::min(n.exportedravewins[k] + (wins - rw), 65535));
    n.ravewins[k] = static_cast<uint16_t>(wins);
    if (k < n.childcount) {
      if (p == 0) n.children[k].rave = f;
      else if (u >= 1) n.children[k].rave = static_cast<float>(wins) / static_cast<float>(rv2);
    } else if (p == 0 && raisedpass && n.childcount < MAXCHILDREN) {
      // A raised pass with no child yet gets one.
      addtreechild(n, k);
    }
  }
  // Book positions, or an initial call, expand one more candidate when room remains.
  if ((r->bookflag || initial == 1) && n.childcount < n.candcount && n.childcount < MAXCHILDREN) {
    const int j = nextcandidate(n);
    if (j != NOCAND) addtreechild(n, j);
  }
}

}  // namespace montecarlo
