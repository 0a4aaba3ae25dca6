// Defence and attack of armies: the mover's armies that are not yet safe
// get shaping, eye-making, escaping and saving moves; the opponent's
// armies that can be attacked get killing, capturing and atari moves. The
// endgame filling of dead groups' liberties is here too.
//
// An army is handled by the reasons of a cached life-and-death search when
// one exists and is better than unknown, otherwise by rules chosen by the
// status code of its first group: settled (2..7), unsettled (8..15) and weak
// (16 and above). Every trial move is read by the reader and taken back.
#include <algorithm>

#include "engine/board/edgemarks.h"
#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/reader.h"
#include "engine/board/tables.h"
#include "engine/evaluate/armyfigures.h"
#include "engine/knowledge/joseki.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/candidatework.h"
#include "engine/evaluate/eyepotentialpoints.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/searchcache.h"
#include "engine/movechoice/searchtree.h"
#include "engine/evaluate/services.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/strategy.h"

namespace movechoice {

using namespace board;

namespace {

// What running out through a liberty of each class is worth.
constexpr int runoutvalue[evaluate::RUNCLASSES] = {150, 100, 100, 100, 50, 50, 50, 50, 50, 50, 50, 0, 0, 0};
// An army's escape must not exceed this for edge-kill reasons, by colour.
constexpr int escapelimit[2] = {16, 16};
// A weak army consults a cached search only while the evaluation passes
// are at most a quarter of this, by level.
constexpr int searchuselimit[7] = {1, 4, 8, 60, 5000, 10000, 10000};
// Read settings of the tactical saving test, by level.
constexpr int savebudget[7] = {2, 4, 8, 20, 50, 50, 50};
// Indexed by tablelevel() like savebudget; savebudget and savewidth go to tryread as its budget
// and width in savetactical.
constexpr int savewidth[7] = {1, 1, 2, 2, 3, 3, 3};

int firstof(int a) { return armyfirst(a); }

// The value of an eye-potential record for shaping and making eyes.
int recordvalue(int r) {
  // Records out of range are worth 0. Edge and liberty kinds use potentialeyes at potfirst clamped
  // to 40, and others average the two counts: 6 and 9 give 7.
  if (r <= 0 || r >= evaluate::POTRECORDS) return 0;
  const int kind = evaluate::potkind[r];
  if (kind == evaluate::POTEDGE || kind == evaluate::POTLIBERTY)
    return potentialeyes[std::min<int>(evaluate::potfirst[r], 40)];
  return (evaluate::potfirst[r] + evaluate::potsecond[r]) / 2;
}

// Each element is read from the pool before f runs, so f must leave the list it walks intact.
template <typename F>
void forlist(uint16_t head, F&& f) {
  for (uint16_t n = head; n != ENDLIST; n = listnext[n]) f(static_cast<int>(listvalue[n]));
}

// The armies next to army a, built when missing.
uint16_t neighboursof(int a) {
  if (evaluate::armynbrs[a] == ENDLIST) evaluate::armyneighbours(a);
  return evaluate::armynbrs[a];
}

bool searchbetterthanunknown(int g, int question, int colour, uint16_t& root) {
  // True only for a cached entry whose root is a valid node coded above RESULTUNKNOWN; root may be
  // written even when false.
  return lookupsearch(g, question, colour, root) && root < SEARCHNODES && root != NOSEARCHNODE && nodecode(root) > RESULTUNKNOWN;
}

// ---- run-out moves ----

void runoutat(int kind, int p, int value, int reference, uint16_t& seen) {
  if (!emptyat(p)) return;
  // Only RUNOUT reasons go through seen, so one run-out point is given once per rule.
  if (kind == RUNOUT && !addnew(p, seen)) return;
  addmovereason(kind, p, value, reference, 0);
}

// RUNOUTBEST at a point where the mover's influence is larger than at the
// liberty it runs from.
void runoutbest(int point, int from, int colour) {
  // A zero-valued marker, given only where the mover's influence grows over the liberty run from.
  if (emptyat(point) && influenceof(point, colour) > influenceof(from, colour))
    addmovereason(RUNOUTBEST, point, 0, NOSQUARE, 0);
}

void runoutclass(int a, int army, int p, int cls, int colour, uint16_t& seen) {
  const int ref = armyanchor(army);
  // Classes 7 and 8 give nothing. Classes 11 and 12, and 10 on a disputed point, put the reason on
  // the liberty itself.
  if (cls == 7 || cls == 8) return;
  if (cls == 11 || cls == 12 || (cls == 10 && edgemark[p] == MARKDISPUTED)) {
    runoutat(RUNOUT, p, a, ref, seen);
    return;
  }
  auto above = [&](int n) { return pointline[n] > 3 || pointline[n] > pointline[p]; };
  if (emptycount(p) == 3) {
    forneighbours(p, [&](int n) {
      if (!emptyat(n)) return;
      const int back = beyond(p, n);
      const bool open = emptycount(n) == 4 && above(n);
      if (open) {
        int k = 0, j = 0, m = NOSQUARE;
        forneighbours(n, [&](int q) {
          if (!emptyat(q)) return;
          if (emptycount(q) == 4) ++k;
          if (edgemark[q] >= 4 && edgemark[q] <= 8 && touching(q, colour) > 0) {
            ++j;
            m = q;
          }
        });
        // With one neighbour m of n that has edge mark 4..8 and touches the mover, the point
        // beyond(n, m) is taken if fully open, worth a + 100.
        if (j == 1 && pointline[n] > 1) {
          const int q = beyond(n, m);
          if (emptycount(q) == 4 && emptyat(q)) {
            runoutbest(q, p, colour);
            runoutat(RUNOUT, q, a + 100, ref, seen);
          }
        }
        // Fully open neighbours and no such mark make n itself the run point; a stone behind p
        // lifts its worth by 50.
        if (k > 0 && j == 0) {
          runoutbest(n, p, colour);
          runoutat(RUNOUT, n, groupon(back) != NOGROUP ? a + 50 : a, ref, seen);
        }
        // Small armies (under 3 stones) with a stone behind and three open neighbours of n also
        // try those neighbours, unless the point that combine gives for them is not empty or has
        // edge mark 1 or 2.
        if (groupon(back) != NOGROUP && k == 3 && evaluate::armystones[army] < 3) {
          forneighbours(n, [&](int w) {
            if (!emptyat(w) || emptycount(w) != 4) return;
            const int q = combine({{p, 2}, {w, 1}, {n, -2}});
            if (emptyat(q) && edgemark[q] != 1 && edgemark[q] != 2) runoutat(RUNOUT, w, a + 50, ref, seen);
          });
        }
      } else if (emptycount(n) == 3 && stonecolourat(back) == colour && touching(n, colour) == 1 && above(n)) {
        forneighbours(n, [&](int q) {
          if (emptyat(q) && emptycount(q) == 4) runoutat(RUNOUT, q, a, ref, seen);
        });
      }
    });
  }
  // From a liberty with edge mark 4 or more, a straight run away from an army stone through two
  // open points gives a + 150 at the further one.
  if (edgemark[p] >= 4) {
    forneighbours(p, [&](int s) {
      const int g = groupon(s);
      if (g == NOGROUP || armyof(g) != army) return;
      const int first = beyond(p, s);
      const int second = combine({{p, 3}, {s, -2}});
      if (emptyat(first) && emptyat(second) && emptycount(first) == 4 && emptycount(second) == 4)
        runoutat(RUNOUT, second, a + 150, ref, seen);
    });
  }
}

void runout(int army, int v, int colour, uint16_t& seen) {
  // Armies with escape above 15, or exactly 2 liberties, get no run-out moves.
  if (evaluate::runvalue[army] > 15 || evaluate::armylibcount[army] == 2) return;
  const int g = firstof(army);
  if (g == NOGROUP) return;
  int a = threatened(g) ? 0 : v;
  // Status 11 adds the kill value of every status-11 neighbour, so running also threatens them.
  if (statusof(g) == 11)
    forlist(neighboursof(army), [&](int b) {
      const int f = firstof(b);
      if (f != NOGROUP && statusof(f) == 11) a += killvalue[f];
    });
  // A lone stone with fewer than 4 liberties runs only for the class value.
  if (evaluate::armystones[army] == 1 && evaluate::armylibcount[army] < 4) a = 0;
  for (int i = 0; i < evaluate::RUNCLASSES; ++i) {
    uint16_t libs = ENDLIST;
    // Each class list is walked as a copy, freed after the class.
    copylist(evaluate::armyrunpoints[army][i], libs);
    forlist(libs, [&](int p) {
      if (emptyat(p)) runoutclass(a + runoutvalue[i], army, p, i, colour, seen);
    });
    freelist(libs);
  }
}

// ---- eyes along the edge ----

void eyeedge(int army, int v, int colour, uint16_t& seen) {
  const int ref = armyanchor(army);
  uint16_t looked = ENDLIST;
  forlist(evaluate::armylibs[army], [&](int l) {
    // Only liberties with exactly two empty neighbours and edge mark 4 or 5 are eye-edge sources.
    if (!emptyat(l) || emptycount(l) != 2 || (edgemark[l] != 4 && edgemark[l] != 5)) return;
    forneighbours(l, [&](int e) {
      if (!emptyat(e)) return;
      int value = 0;
      forneighbours(e, [&](int n) {
        if (n == l || !emptyat(n)) return;
        const int owner = edgeowner[n];
        // Empty neighbours of e score their edge mark when owned by a mover's group and squeezed
        // to two empties, or 5 on the first line below a second-line e with no enemy contact.
        if (emptycount(n) == 2 && edgemark[n] >= 2 && edgemark[n] <= 5 && owner < NOGROUP && groupcolor[owner] == colour)
          value += edgemark[n];
        else if (pointline[e] == 2 && pointline[n] == 1 && touching(n, 1 - colour) == 0)
          value += 5;
      });
      // An e in enemy contact needs a positive score. looked limits e to one reason per call, and
      // only the first rule to reach e through seen adds v.
      if (touching(e, 1 - colour) > 0 && value <= 0) return;
      if (!addnew(e, looked)) return;
      value *= 10;
      if (addnew(e, seen)) value += v;
      addmovereason(EYEEDGE, e, value, ref, 0);
    });
  });
  freelist(looked);
}

// ---- saving threatened strings ----

void savetactical(int army, int colour) {
  const int g = firstof(army);
  if (g == NOGROUP) return;
  const int ref = armyanchor(army);
  int v = savevalue[g];
  // A lone stone in atari on a liberty with edge mark 8 is valued at 35.
  if (evaluate::armystones[army] == 1 && libcount[g] == 1 && edgemark[listvalue[grouplibs[g]]] == 8) v = 35;
  const int n = weakneighbourworth(army);
  // Armies of at most 2 stones with two liberties and tactical status 1 get the quick answers and
  // skip the reading. These are their liberties, the free liberties' empty neighbours, the last
  // liberties of enemies in atari, and the attack points of enemies with status 2.
  if (evaluate::armystones[army] <= 2 && libcount[g] == 2 && tactstatus[g] == 1) {
    forlist(grouplibs[g], [&](int l) {
      addmovereason(SAVETACTICAL, l, v, ref, 0);
      if (touching(l, 1 - colour) > 0) return;
      forneighbours(l, [&](int q) {
        if (emptyat(q) && !insorted(q, grouplibs[g])) addmovereason(SAVETACTICAL, q, v, ref, 0);
      });
    });
    forlist(enemygroups[g], [&](int e) {
      if (e >= NOGROUP) return;
      if (libcount[e] == 1) {
        const int l = listvalue[grouplibs[e]];
        if (!insorted(l, grouplibs[g])) addmovereason(SAVETACTICAL, l, v, ref, 0);
      }
      if (tactstatus[e] == 2 && onpoint(attackpoint[e])) addmovereason(SAVETACTICAL, attackpoint[e], v, ref, 0);
    });
    return;
  }
  const int level = tablelevel();
  uint16_t points = ENDLIST;
  forlist(evaluate::armygroups[army], [&](int h) {
    if (h >= NOGROUP) return;
    uint16_t line = readlinedefend(h);
    const int anchor = anchorpoint(h);
    forlist(line, [&](int p) {
      if (p == defendpoint[h] || !emptyat(p) || shortoflibs(p, colour)) return;
      // A defend-line point is kept when tryread answers 0 for it. The known defend point is kept
      // without reading, and so are making moves worth more than 7.
      if (tryread(p, colour, anchor, 1 - colour, colour, 80, savebudget[level], savewidth[level], NOGROUP) == 0)
        insertsorted(p, points);
    });
    freelist(line);
    if (onpoint(defendpoint[h])) insertsorted(defendpoint[h], points);
  });
  if (evaluate::makevalue[army] > 7 && onpoint(evaluate::bestmakemove[army]))
    insertsorted(evaluate::bestmakemove[army], points);
  if (evaluate::secondvalue[army] > 7 && onpoint(evaluate::secondmove[army]))
    insertsorted(evaluate::secondmove[army], points);
  bool eyebonus = false;
  const int eye = evaluate::pointeye[anchorpoint(g)];
  // The eye bonus needs a sure eye at the first group's anchor and some neighbour army with code 8
  // or above.
  if (eye > 0 && eye < evaluate::EYERECORDS && evaluate::eyesure[eye] != 0)
    forlist(neighboursof(army), [&](int b) { eyebonus = eyebonus || statusof(firstof(b)) >= 8; });
  forlist(points, [&](int p) {
    addmovereason(SAVETACTICAL, p, v, ref, 0);
    // A worth from weakneighbourworth above three score biases earns 100 more.
    if (n != 0) addmovereason(SAVETACTICALBONUS, p, n + (n > 3 * evaluate::scorebias ? 100 : 0), anchorpoint(g), 0);
    if (eyebonus) addmovereason(SAVETACTICALEYE, p, 50, NOSQUARE, 0);
  });
  freelist(points);
}

// ---- the three defence rules ----

void defendsettled(int army, int colour, int score) {
  const int g = firstof(army);
  if (g == NOGROUP) return;
  const int ref = armyanchor(army);
  long long v = savevalue[g];
  const int last = movecount > 0 ? movesquare[movecount - 1] : NOSQUARE;
  const int lastarmy = armyof(groupon(last));
  // The +100 for being next to the last move's army is added before the score test.
  if (lastarmy < NOARMY && insorted(lastarmy, neighboursof(army))) v += 100;
  if (score < -20) return;
  // The value is scaled by (score + 2500) / 5000: score 0 keeps half, 1000 keeps 0.7, and from
  // 1500 up it is kept whole.
  if (score < 1500) v = static_cast<long long>((score + 2500) * v * 0.0002);
  int top = 4;
  forlist(evaluate::armypotentials[army], [&](int r) { top = std::max(top, recordvalue(r)); });
  uint16_t seen = ENDLIST;
  forlist(evaluate::armypotentials[army], [&](int r) {
    uint16_t points = makeeyepoints(army, r);
    // Each record's points share v by the record's value over the best record's, with both held at
    // 4 or more. For example, v 200, record 6 and best 12 give 100.
    const int value = static_cast<int>(v * std::max(recordvalue(r), 4) / top);
    forlist(points, [&](int p) {
      if (p == kopoint) return;
      addmovereason(SHAPEEYE, p, value, ref, 0);
      addnew(p, seen);
    });
    freelist(points);
  });
  // seen carries the shaping points into the edge and run-out rules, so those points do not get v
  // again.
  eyeedge(army, static_cast<int>(v), colour, seen);
  runout(army, static_cast<int>(v), colour, seen);
  freelist(seen);
}

void defendunsettled(int army, int colour) {
  const int g = firstof(army);
  if (g == NOGROUP) return;
  const int ref = armyanchor(army);
  // With a known defend point the tactical save comes first; an army with no life total stops
  // there.
  if (threatened(g) && onpoint(defendpoint[g])) {
    savetactical(army, colour);
    if (evaluate::lifetotal(army) == 0) return;
  }
  // A threatened first group makes every value below 0. e is half the save value plus 100, capped
  // at 300: save value 100 gives 150.
  const int w = threatened(g) ? 0 : savevalue[g];
  const int e = std::min(w / 2 + 100, 300);
  const int eyes = evaluate::eyespace[army];
  uint16_t seen = ENDLIST;
  const struct {
    int point, life, bonus;
  } makes[3] = {{evaluate::bestmakemove[army], evaluate::makevalue[army], 50},
                {evaluate::secondmove[army], evaluate::secondvalue[army], 25},
                {evaluate::aftermove[army], evaluate::aftervalue[army], 15}};
  for (const auto& m : makes)
    if (emptyat(m.point) && addnew(m.point, seen))
      addmovereason(MAKEEYE, m.point, std::min(eyes + m.life, 16) * (w / 4) / 4, ref, m.bonus);
  forlist(evaluate::armypotentials[army], [&](int r) {
    int f = recordvalue(r);
    if (evaluate::potkind[r] == evaluate::POTEDGE || evaluate::potkind[r] == evaluate::POTLIBERTY) f += 1;
    uint16_t points = makeeyepoints(army, r);
    forlist(points, [&](int p) {
      // Edge and liberty records gain 1, and the bonus is five times the record value.
      if (p != kopoint && addnew(p, seen)) addmovereason(MAKEEYE, p, std::min(f + eyes, 16) * (w / 4) / 4, ref, 5 * f);
    });
    freelist(points);
  });
  // Escape: an empty point beside the army's open liberties with an enemy
  // stone on its far side.
  const int libs = evaluate::armylibcount[army];
  uint16_t gathered = ENDLIST;
  forlist(evaluate::armylibs[army], [&](int l) {
    if (!emptyat(l) || touching(l, 1 - colour) > 0) return;
    // With 2 liberties or fewer, only liberties with at most one empty neighbour are run from.
    if (libs <= 2 && emptycount(l) >= 2) return;
    forneighbours(l, [&](int d) {
      if (emptyat(d)) insertsorted(d, gathered);
    });
  });
  forlist(gathered, [&](int d) {
    // A gathered point must touch exactly one enemy stone and have an empty, uncontacted neighbour
    // with an enemy stone beyond it.
    if (touching(d, 1 - colour) != 1 || emptycount(d) == 0) return;
    bool found = false;
    forneighbours(d, [&](int x) {
      if (found || !emptyat(x) || touching(x, 1 - colour) > 0) return;
      if (stonecolourat(beyond(d, x)) == 1 - colour) found = true;
    });
    if (found && !hasreason(d, ESCAPEPOINT)) {
      addmovereason(ESCAPEPOINT, d, e, ref, 0);
      addnew(d, seen);
    }
  });
  freelist(gathered);
  savebyattack(army, seen, w);
  eyeedge(army, 0, colour, seen);
  // Running is tried only while eye space plus making value stays under 16.
  if (eyes + evaluate::makevalue[army] < 16) runout(army, w, colour, seen);
  freelist(seen);
}

// ---- attack ----

void kothreateyes(int army) {
  const int g = firstof(army);
  forlist(evaluate::armyvitals[army], [&](int v) {
    // The low 14 bits of a vital entry hold the point; the bits above are not read here.
    const int p = v & 0x3FFF;
    if (emptyat(p)) addmovereason(KOTHREATEYE, p, killvalue[g] + 100, armyanchor(army), 0);
  });
}

void attackalive(int army, int colour) {
  const int g = firstof(army);
  const int k = killvalue[g];
  const int ref = armyanchor(army);
  uint16_t moves = groupkillmoves(g);
  forlist(moves, [&](int m) {
    const int p = fightpoint(m);
    if (!emptyat(p) || shortoflibs(p, 1 - colour)) return;
    // Kill moves are scaled by (50 − failure) / 50: failure 10 and kill value 200 give 160, with
    // bonus 420.
    const int gain = (50 - fightfailure(m)) * k / 50;
    if (gain > 0) addmovereason(KILLMOVE, p, gain, ref, 2 * gain + 100);
  });
  freelist(moves);
  const int escape = evaluate::runvalue[army];
  // Single-stone targets whose escape is nonzero and within the colour's limit get edge blocks.
  // The block lies past a liberty higher than the stone, on a free point touching the stone's
  // colour once and the attacker not at all.
  if (escape != 0 && escape <= escapelimit[groupcolor[g]] && evaluate::armystones[army] == 1) {
    const int s = anchorpoint(g);
    forlist(grouplibs[g], [&](int l) {
      if (pointline[l] <= pointline[s]) return;
      const int q = beyond(l, s);
      if (emptyat(q) && edgemark[q] == MARKFREE && touching(q, colour) == 0 && touching(q, groupcolor[g]) == 1)
        addmovereason(KILLEDGE, q, k, ref, 0);
    });
  }
}

void capturearmy(int army, int colour) {
  const int g = firstof(army);
  int b = 0;
  forlist(neighboursof(army), [&](int a) {
    const int s = statusof(firstof(a));
    if (firstof(a) != NOGROUP && s >= 8 && s <= 19) ++b;
  });
  const int n = weakneighbourworth(army);
  int k = killvalue[g];
  const int lastpoint = movecount > 0 ? movesquare[movecount - 1] : PASS;
  const bool lastinarmy = onpoint(lastpoint) && armyof(groupon(lastpoint)) == army;
  // Weak targets (20 and above) with no weak or fighting neighbour are captured only right after a
  // move into them, at scorestanding 2 or more.
  if (n == 0 && b == 0 && statusof(g) >= 20) {
    if (movecount == 0 || lastpoint == PASS || !lastinarmy || scorestanding < 2) return;
  }
  if (statusof(g) >= 19 && lastinarmy) k += 100;
  uint16_t targets = ENDLIST;
  // One liberty left and some neighbour to help or rescue: capture at the first group's last
  // liberty; otherwise every group's capture moves are merged.
  if (evaluate::armylibcount[army] == 1 && (b != 0 || n != 0)) {
    const int l = listvalue[grouplibs[g]];
    if (onpoint(l)) {
      addmovereason(CAPTURELAST, l, 0, NOSQUARE, 0);
      insertsorted(l, targets);
    }
  } else {
    forlist(evaluate::armygroups[army], [&](int h) {
      if (h >= NOGROUP) return;
      uint16_t moves = capturemoves(h);
      mergelist(moves, targets);
      freelist(moves);
    });
  }
  const int ref = armyanchor(army);
  forlist(targets, [&](int p) {
    addmovereason(CAPTUREARMY, p, k, ref, 0);
    if (n != 0) addmovereason(CAPTUREARMYBONUS, p, n, ref, 0);
    if (b != 0) addmovereason(CAPTURERESCUE, p, 50 * b, NOSQUARE, 0);
  });
  freelist(targets);
  (void)colour;
}

bool injosekicorner(int army) {
  bool inside = false;
  forlist(evaluate::armygroups[army], [&](int h) { inside = inside || (h < NOGROUP && knowledge::groupinjosekicorner(h)); });
  return inside;
}

}  // namespace

int shortoflibs(int point, int colour) {
  // Returns 1 when the point is empty with three empty neighbours and the first listed group of
  // the other colour on it has exactly 2 liberties and is not threatened. None of that group's
  // enemies may be in atari, and more than two must have 2 liberties. Small groups are passed at
  // play level 0 and below.
  if (!emptyat(point) || emptycount(point) != 3 || colour < 0 || colour > 1) return 0;
  const uint16_t head = libgroups[point * 2 + (1 - colour)];
  if (head == ENDLIST) return 0;
  const int g = listvalue[head];
  if (g >= NOGROUP || libcount[g] != 2 || threatened(g)) return 0;
  if (groupsize[g] <= 4 && playlevel <= 0) return 0;
  int twolibs = 0;
  for (uint16_t n = enemygroups[g]; n != ENDLIST; n = listnext[n]) {
    const int e = listvalue[n];
    if (e >= NOGROUP) continue;
    if (libcount[e] == 1) return 0;
    if (libcount[e] == 2) ++twolibs;
  }
  return twolibs > 2 ? 1 : 0;
}

void defendweak(int army, int colour) {
  const int g = firstof(army);
  if (g == NOGROUP) return;
  const int ref = armyanchor(army);
  // A cached search is used only from play level 3, for an army that can hardly run, while the
  // evaluation passes stay at a quarter of the level's limit: 15 at level 3.
  if (playlevel >= 3 && evaluate::runvalue[army] <= 1 && evaluate::evalpasses <= searchuselimit[tablelevel()] / 4) {
    const int big = biggestgroup(evaluate::armygroups[army]);
    uint16_t root = NOSEARCHNODE;
    if (big != NOGROUP && searchbetterthanunknown(big, LIVEQUESTION, groupcolor[big], root) &&
        cachedlifereasons(big, root))
      return;
  }
  if (threatened(g) && onpoint(defendpoint[g])) {
    savetactical(army, colour);
    if (evaluate::lifetotal(army) == 0) return;
  }
  // A threatened first group gets zero-valued run and life reasons after the tactical save.
  const int c = threatened(g) ? 0 : savevalue[g];
  uint16_t seen = ENDLIST;
  runout(army, c, colour, seen);
  freelist(seen);
  uint16_t groups = ENDLIST;
  insertsorted(g, groups);
  uint16_t moves = groupslifemoves(groups);
  freelist(groups);
  forlist(moves, [&](int m) {
    const int p = fightpoint(m);
    if (!emptyat(p)) return;
    const int f = fightfailure(m);
    // Life moves are scaled like kill moves, with bonus (50 − failure) × 4.
    addmovereason(SAVEWEAKARMY, p, (50 - f) * c / 50, ref, (50 - f) * 4);
  });
  freelist(moves);
}

void defendarmies(int score, int colour) {
  if (colour < 0 || colour > 1) return;
  uint16_t armies = ENDLIST;
  for (int g = 0; g < groupcount; ++g) {
    if (!groupinuse[g] || groupfirst[g] < 0 || groupcolor[g] != colour) continue;
    const int s = statusof(g);
    const int a = armyof(g);
    // Armies whose groups have code above 19 or code 1 are not defended; the sorted set gives each
    // army one pass.
    if (s > 19 || s == 1 || a >= NOARMY) continue;
    insertsorted(a, armies);
  }
  forlist(armies, [&](int a) {
    const int g = firstof(a);
    if (g == NOGROUP || injosekicorner(a)) return;
    uint16_t root = NOSEARCHNODE;
    const int s = statusof(g);
    if (searchbetterthanunknown(g, LIVEQUESTION, groupcolor[g], root)) {
      cachedlifereasons(g, root);
    } else if (s >= 8 && s <= 15) {
      defendunsettled(a, colour);
    } else if (s >= 16) {
      defendweak(a, colour);
    }
    // The settled rule runs even after cached reasons, except in engine mode 1.
    if (enginemode != 1 && s >= 2 && s <= 7) defendsettled(a, colour, score);
  });
  freelist(armies);
}

void attackarmies(int colour) {
  if (colour < 0 || colour > 1) return;
  const int opponent = 1 - colour;
  uint16_t targets = ENDLIST, met = ENDLIST;
  for (int g = 0; g < groupcount; ++g) {
    if (!groupinuse[g] || groupfirst[g] < 0 || groupcolor[g] != opponent) continue;
    const int s = statusof(g);
    const int a = armyof(g);
    if (s == 25 || a >= NOARMY) continue;
    // Status-2 opponents become targets without the two-liberty checks.
    if (tactstatus[g] == 2) {
      insertsorted(a, targets);
      continue;
    }
    if (libcount[g] == 2 && s <= 19) {
      forlist(grouplibs[g], [&](int l) {
        const int owner = edgeowner[l];
        // Liberties owned by a mover's group of code 25 are skipped. So are liberties of a code-4
        // group that are disputed and touch a mover's group with 2 liberties, and liberties with
        // at most one empty neighbour unless disputed.
        if (owner < NOGROUP && groupcolor[owner] == colour && statusof(owner) == 25) return;
        bool oneliberty = false;
        if (s == 4 && edgemark[l] == MARKDISPUTED)
          forneighbours(l, [&](int q) {
            const int h = groupon(q);
            oneliberty = oneliberty || (h != NOGROUP && groupcolor[h] == colour && libcount[h] == 2);
          });
        if (oneliberty) return;
        if (emptycount(l) <= 1 && edgemark[l] != MARKDISPUTED) return;
        // The first visit of a liberty gives a negative ATARIFILL (−60 when firm, else −10). Each
        // later visit, from another two-liberty group, gives DOUBLEATARI at 25 times the smallest
        // size plus liberties there: 3 + 2 gives 125.
        if (addnew(l, met)) {
          const bool firm = (s <= 7 && edgemark[l] != MARKDISPUTED) || s == 4;
          addmovereason(ATARIFILL, l, firm ? -60 : -10, NOSQUARE, 0);
        } else {
          int smallest = 1 << 20;
          forlist(libgroups[l * 2 + opponent], [&](int h) {
            if (h < NOGROUP) smallest = std::min(smallest, groupsize[h] + libcount[h]);
          });
          addmovereason(DOUBLEATARI, l, 25 * smallest, NOSQUARE, 0);
        }
      });
    }
    if (s <= 19 && s != 1) insertsorted(a, targets);
  }
  freelist(met);
  forlist(targets, [&](int a) {
    const int g = firstof(a);
    if (g == NOGROUP) return;
    uint16_t root = NOSEARCHNODE;
    // Targets go to cached kill reasons first, then capture when threatened, else to eye threats
    // in a ko and killing moves.
    if (searchbetterthanunknown(g, KILLQUESTION, colour, root)) {
      cachedkillreasons(g, root);
    } else if (threatened(g)) {
      capturearmy(a, colour);
    } else {
      if (kopoint != NOSQUARE && statusof(g) <= 7) kothreateyes(a);
      attackalive(a, colour);
    }
  });
  freelist(targets);
}

int deadliberties(int colour) {
  if (colour < 0 || colour > 1) return 0;
  const int opponent = 1 - colour;
  int added = 0;
  auto add = [&](int p) {
    if (!emptyat(p)) return;
    addmovereason(DEADLIBERTY, p, 0, NOSQUARE, 0);
    ++added;
  };
  for (int g = 0; g < groupcount; ++g) {
    // Opponent groups with code above 12 have their liberties filled.
    if (!groupinuse[g] || groupfirst[g] < 0 || groupcolor[g] != opponent || statusof(g) <= 12) continue;
    forlist(grouplibs[g], [&](int l) {
      add(l);
      if (libcount[g] < 2) return;
      // A liberty with one empty neighbour adds that neighbour when it is free of opponent stones.
      // A liberty with none adds the other liberties of opponent groups there that have 2
      // liberties or fewer.
      if (emptycount(l) == 1) {
        const int n = listvalue[emptynbrlist[l]];
        if (touching(n, opponent) == 0) add(n);
      } else if (emptycount(l) == 0) {
        forlist(libgroups[l * 2 + opponent], [&](int h) {
          if (h >= NOGROUP || libcount[h] > 2) return;
          forlist(grouplibs[h], [&](int q) {
            if (q != l) add(q);
          });
        });
      }
    });
  }
  // Counts each call of add, so a point reached twice counts twice.
  return added;
}

}  // namespace movechoice
