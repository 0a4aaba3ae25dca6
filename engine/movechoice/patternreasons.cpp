/*
 * Turns the live pattern matches into move reasons, suggestion lists and re-checked reasons, and
 * finds the obvious answers around one point. patternmoves walks every point's match list, asks
 * patternattributes for the armies and points each match names, and hands the match to
 * patternreasons. patternreasons checks the block's size and, via minedplaceholds, where it sits,
 * then sends each move of the right side to the rule for the pattern's kind; cutreasons and
 * surroundreasons carry the larger rules. matchpatterns uses only the obvious-answer file and
 * keeps its results in the shared answerpoints array, which it resets on every call.
 */
#include "engine/movechoice/patternreasons.h"

#include <algorithm>
#include <cstdlib>

#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/patternmatch.h"

namespace knowledge {

using namespace board;
using evaluate::armygroups;

// Kept in descending key order by insertanswer; filled only during matchpatterns, which empties it
// first.
answerpoint answerpoints[ANSWERS];
int answercount = 0;

namespace {

// NOGROUP for an army out of range or one whose group list is empty.
int firstgroup(int army) {
  if (army < 0 || army >= NOARMY || armygroups[army] == ENDLIST) return NOGROUP;
  return listvalue[armygroups[army]];
}

// Only the low five bits of the status word are the status; the upper bits are masked off.
int status(int g) { return groupstatus[g] & 31; }
int groupat(int p) { return p >= 0 && p < POINTTABLE ? pointgroup[p] : NOGROUP; }
int armyat(int p) { return grouparmy[groupat(p)]; }

// 1 when point is one of the army's eye-making points. Only kind 4
// potentials count; until the potential records carry their kind, every
// record of the army is asked.
bool iseyemakingpoint(int point, int army) {
  if (army < 0 || army >= NOARMY) return false;
  // Each list from makeeyepoints is freed before the next record or the return, so a found point
  // leaves no pool nodes behind.
  for (uint16_t n = evaluate::armypotentials[army]; n != ENDLIST; n = listnext[n]) {
    const int record = listvalue[n];
    uint16_t list = movechoice::makeeyepoints(army, record);
    bool found = false;
    for (uint16_t k = list; k != ENDLIST; k = listnext[k])
      if (listvalue[k] == point) found = true;
    freelist(list);
    if (found) return true;
  }
  return false;
}

// The file of shapes mined from professional games ("pro.pat").
constexpr int GAMESFILE = 8;

// A table value of 0 rules the move out with -1000; categories from 10 up get 300 more, and lower
// categories are flattened to 100 below level 2. Example: table value 3 gives 150, or 450 for
// category 12, or 100 for category 5 at level 1.
int movevalue(int category) {
  int v = 50 * patternmovevalue[category];
  if (v == 0) return -1000;
  if (category >= 10) v += 300;
  else if (playlevel < 2) v = 100;
  return v;
}

// s is 0 when the moves being valued are colour's own as drawn; cuts and connections are then
// valued from the two armies' fight, otherwise from what is gained against them.
void cutreasons(int record, int D, int v, int s, int a1, int a2, int p1, int p2, int p3, int colour, int margin) {
  if (a1 >= NOARMY || a2 >= NOARMY || a1 == a2) return;
  const int g1 = firstgroup(a1), g2 = firstgroup(a2);
  if (s == 0) {
    if (tactstatus[g1] == 2 || tactstatus[g2] == 2 || status(g1) == 25 || status(g2) == 25) return;
    int w = v, b = 0;
    if (v > 0) {
      w = movechoice::fightstatusvalue(a1, a2);
      // A fight worth more than the pattern adds the pattern's value; one worth less is doubled.
      // Example: v 200 and fight 300 give 500; fight 100 gives 200.
      w = w > v ? w + v : 2 * w;
      if (p1 != NOSQUARE && p2 != NOSQUARE) b = movechoice::fightvalue(armyat(p1), armyat(p2));
      w += b;
      if (movechoice::fightcandidate(a1, 1 - groupcolor[g1], 0)) w += movechoice::armyurgency(a1, margin);
      if (movechoice::fightcandidate(a2, 1 - groupcolor[g2], 0)) w += movechoice::armyurgency(a2, margin);
    }
    // b, the fight between the armies at p1 and p2, is passed on its own as the reason's last
    // value.
    movechoice::addmovereason(movechoice::PATTERNCUT, D, w, record, b);
    return;
  }
  int w = v;
  if (v >= 0) {
    w = movechoice::fightvalue(a1, a2);
    const auto strongside = [](int weak, int strong) {
      const int army = grouparmy[strong];
      return status(weak) <= 7 && status(strong) >= 17 && army < NOARMY &&
             evaluate::armylibcount[army] + evaluate::armystones[army] > 3;
    };
    // Adds 300 when one group has status 7 or less while the other has 17 or more and more than 3
    // liberties and stones together.
    if (strongside(g1, g2) || strongside(g2, g1)) w += 300;
    // The capture reasons are skipped when D is an eye-making point of either army.
    if (!iseyemakingpoint(D, a1) && !iseyemakingpoint(D, a2)) {
      const auto threat = [&](int g, int other, int otherarmy) {
        if (tactstatus[g] != 0) return;
        if (status(other) <= 7 || evaluate::eyespacenow[otherarmy] >= 8 || evaluate::runvalue[otherarmy] >= 9)
          if (movechoice::killvalue[g] > 0)
            movechoice::addmovereason(movechoice::PATTERNCAPTURE, D, movechoice::killvalue[g], anchorpoint(g), 0);
      };
      threat(g1, g2, a2);
      threat(g2, g1, a1);
    }
  }
  (void)colour;
  // With a third point the move also counts as a connection, worth the save value of the group
  // there; without one, only a nonzero gain gives a reason, 50 below w + v.
  if (p3 != NOSQUARE) {
    w += movechoice::savevalue[groupat(p3)];
    movechoice::addmovereason(movechoice::PATTERNCONNECT, D, v + w, record, 0);
  } else if (w != 0) {
    movechoice::addmovereason(movechoice::PATTERNCUTGAIN, D, w + v - 50, record, 0);
  }
}

void surroundreasons(int record, int D, int v, int s, int a1, int p1, int p2) {
  // Nothing below level 2.
  if (playlevel < 2) return;
  const int g1 = firstgroup(a1);
  const bool given1 = p1 != NOSQUARE, given2 = p2 != NOSQUARE;
  if (s == 0) {
    if (playlevel >= 3 && ((given1 && status(groupat(p1)) >= 19) || (given2 && status(groupat(p2)) >= 19))) return;
    if (status(g1) == 25) return;
    int w = v;
    if (v >= 0) {
      // An army of NOARMY or more reads the NOARMY entry of runvalue.
      const int e = evaluate::runvalue[a1 < NOARMY ? a1 : NOARMY];
      int y = 0;
      if (e < 16 && status(g1) != 12 && status(g1) >= 2) {
        y = movechoice::savevalue[g1];
        // A group that runs fairly well keeps less of its save value: e of 9 keeps all of it, 12
        // keeps 4/7, 16 or more nothing. A status of 15 or less with e under 4 keeps e quarters.
        if (e >= 9) y = (16 - e) * y / 7;
        else if (status(g1) <= 15 && e < 4) y = e * y / 4;
      }
      w = v + y;
      if (status(g1) >= 19 && playlevel >= 3) w /= 4;
      if (tactstatus[g1] != 0 && playlevel >= 3) w /= 4;
    }
    if (enginemode == 1) w /= 4;
    // On the first two lines, when a second point is given, the move is worth nothing, but the
    // reason is still added.
    if (pointline[D] <= 2 && given2) w = 0;
    movechoice::addmovereason(movechoice::PATTERNCLASS2, D, w, record, 0);
    return;
  }
  if (status(g1) == 25 || (given1 && status(groupat(p1)) == 25) || (given2 && status(groupat(p2)) == 25)) return;
  int x = 0, w = v;
  if (v >= 0) {
    if (enginemode == 1) w = v / 3;
    if (given1 && status(groupat(p1)) >= 19 && (!given2 || status(groupat(p2)) >= 19)) w /= 2;
    if (pointline[D] >= 3 || !given2) w += movechoice::killvalue[g1];
    // Half the fight between the armies at p1 and p2, only when those are different armies; it
    // becomes a separate shape reason below.
    if (given1 && given2 && armyat(p1) != armyat(p2)) x = movechoice::fightstatusvalue(armyat(p1), armyat(p2)) / 2;
    const int s1 = status(g1);
    if (s1 == 1 || s1 == 9 || s1 == 12 || s1 == 13) w /= 2;
  }
  if (pointline[D] <= 2 && given2) w = 0;
  movechoice::addmovereason(movechoice::PATTERNCLASS2ARMY, D, w, record, 0);
  if (x > 0) movechoice::addmovereason(movechoice::PATTERNSHAPEARMY, D, x, D, 0);
}

// Inserts (point, key) keeping the array in descending key order; when
// full, the smallest key gives way to a larger one.
void insertanswer(int point, int key) {
  int at = 0;
  while (at < answercount && answerpoints[at].key >= key) ++at;
  // A full array whose keys are all at least key takes nothing.
  if (at >= ANSWERS) return;
  // When full, the last and smallest entry is dropped to make room.
  if (answercount == ANSWERS) --answercount;
  for (int i = answercount; i > at; --i) answerpoints[i] = answerpoints[i - 1];
  answerpoints[at] = {point, key};
  ++answercount;
}

// Compacts in place, keeping the order of the remaining entries.
void removeanswers(int point) {
  int kept = 0;
  for (int i = 0; i < answercount; ++i)
    if (answerpoints[i].point != point) answerpoints[kept++] = answerpoints[i];
  answercount = kept;
}

}  // namespace

bool minedplaceholds(int record) {
  const int p = matchpattern[record];
  // Shapes from other files are not tied to a place.
  if (patterns.fileof(p) != GAMESFILE) return true;
  const newpattern& q = patterns.patterns[p];
  const int anchor = matchanchor[record], t = matchorient[record];
  const int a = patternpoint(anchor, t, 0);
  // The far corner of the block: column width-1 in the upper four bits and row height-1 in the
  // lower four.
  const int b = patternpoint(anchor, t, ((q.width() - 1) << 4) | (q.height() - 1));
  if (a == NOSQUARE || b == NOSQUARE) return false;
  const int S1 = boardsize - 1;
  const int x1 = std::min(pointx[a], pointx[b]), x2 = std::max(pointx[a], pointx[b]);
  const int y1 = std::min(pointy[a], pointy[b]), y2 = std::max(pointy[a], pointy[b]);
  // Counts the board edges the block reaches. Example on 19x19: a block from (0,0) to (4,3)
  // reaches the left and top edges, 2, which only a corner shape accepts.
  const int edges = (x1 == 0) + (x2 == S1) + (y1 == 0) + (y2 == S1);
  const int place = q.place();
  return edges == (place == CLASSCORNER ? 2 : place == CLASSEDGE ? 1 : 0);
}

void patternreasons(int record, int a1, int a2, int p1, int p2, int p3, int colour, int margin) {
  const newpattern& q = patterns.patterns[matchpattern[record]];
  // On boards above 9, a side longer than the level plus 3 rules the match out; level 2 allows up
  // to 5.
  if (boardsize > 9 && (q.width() > playlevel + 3 || q.height() > playlevel + 3)) return;
  if (!minedplaceholds(record)) return;
  const int kind = q.kind();
  if (kind > KINDE) return;
  const int s = colour ^ matchreversed[record];
  // top is true while the match is still at its first move, before any of its moves has been
  // played.
  const bool top = matchcursor[record] == q.firstmove;
  const int anchor = matchanchor[record], t = matchorient[record];
  const int g1 = firstgroup(a1);
  int previous = 0;   // the value the last reason of this record was given
  for (int i = matchcursor[record]; i >= 0; i = nextsibling(patterns.moves, i)) {
    const pmove& m = patterns.moves[i];
    if (m.side() != s) continue;
    const int v = movevalue(m.category());
    const int D = patternpoint(anchor, t, m.cell);
    // Only moves to empty points count.
    if (D == NOSQUARE || pointgroup[D] != NOGROUP) continue;
    switch (kind) {
      case KINDN:
        if (enginemode != 1) movechoice::addmovereason(movechoice::PATTERNCLASS0, D, v, record, v / 2);
        break;
      case KINDC:
        if (top) cutreasons(record, D, v, s, a1, a2, p1, p2, p3, colour, margin);
        else movechoice::addmovereason(s == 0 ? movechoice::PATTERNOWN : movechoice::PATTERNOPPONENT, D, v, record, 0);
        break;
      case KINDS:
        surroundreasons(record, D, v, s, a1, p1, p2);
        break;
      case KINDK:
        if (top && s == 0) {
          movechoice::addmovereason(movechoice::PATTERNCLASS3, D, v, record, 0);
        } else if (top) {
          // The defender's move is worth saving g1 only while g1 is not
          // settled (status above 7). A settled army (status 7 or less:
          // alive, or as good as alive) needs no eye from the shape: the
          // move takes the value the record's previous reason of this call
          // was given, 0 when there was none, so a vital point inside an
          // army that lives anyway is no 15-point move.
          const int w = v < 0 ? v : status(g1) > 7 ? movechoice::killvalue[g1] + v : previous;
          movechoice::addmovereason(movechoice::PATTERNCLASS3ARMY, D, w, record, 0);
          previous = w;
          continue;
        } else if (playlevel >= 3) {
          movechoice::addmovereason(movechoice::PATTERNOPPONENT, D, v, record, 0);
        }
        break;
      case KINDI:
        if (top) {
          if (enginemode == 1) break;
          int w = v;
          const int territory = std::abs(evaluate::pointterritory[D]);
          // Points already largely settled as territory lose value: 50 halves v, 65 makes it 0,
          // and more makes it negative.
          if (territory > 35) w = (65 - territory) * v / 30;
          movechoice::addmovereason(s == 0 ? movechoice::PATTERNCLASS4 : movechoice::PATTERNCLASS4ARMY, D, w, record, w / 2);
        } else if (playlevel >= 3 && boardsize >= 9) {
          movechoice::addmovereason(movechoice::PATTERNCLASS4OWN, D, v, record, v / 2);
        }
        break;
      default:
        movechoice::addmovereason(movechoice::PATTERNCLASS5, D, v, record, v / 2 + 50);
        break;
    }
    // Every branch but the defender's vital point, which stores its own w and continues, records v
    // here for the next move.
    previous = v;
  }
}

void patternmoves(int colour, int margin) {
  if (patterncount() == 0) return;
  for (int p = 0; p < boardpoints; ++p)
    for (uint16_t n = matchlists[p]; n != ENDLIST; n = listnext[n]) {
      const int r = listvalue[n];
      int a1, a2, p1, p2, p3;
      const int pass = patternattributes(matchpattern[r], matchorient[r], p, a1, a2, p1, p2, p3, NOGROUP);
      // A match that has already advanced past its first move is used at level 2 and above even
      // when its attributes fail.
      const bool advanced = matchcursor[r] != patterns.patterns[matchpattern[r]].firstmove;
      if (pass || (advanced && playlevel >= 2)) patternreasons(r, a1, a2, p1, p2, p3, colour, margin);
    }
}

uint16_t patternsuggestions(int kind, int colour, int side) {
  uint16_t result = ENDLIST;
  if (patterncount() == 0) return result;
  for (int p = 0; p < boardpoints; ++p)
    for (uint16_t n = matchlists[p]; n != ENDLIST; n = listnext[n]) {
      const int r = listvalue[n];
      const newpattern& q = patterns.patterns[matchpattern[r]];
      if (q.kind() != kind) continue;
      int a1, a2, p1, p2, p3;
      const int pass = patternattributes(matchpattern[r], matchorient[r], p, a1, a2, p1, p2, p3, NOGROUP);
      if (!pass && matchcursor[r] == q.firstmove) continue;
      if (!minedplaceholds(r)) continue;  // as the move choice takes it
      const bool drawn = matchreversed[r] == 0;
      // An unreversed match offers its drawn side's moves to colour only when colour is that side;
      // a reversed one only when it is not.
      if (!((drawn && colour == side) || (!drawn && colour != side))) continue;
      const int g1 = firstgroup(a1), g2 = firstgroup(a2);
      // Applies the same filters as cutreasons and surroundreasons so that only moves the move
      // choice would value are suggested.
      if (kind == KINDC && (a1 >= NOARMY || a2 >= NOARMY || a1 == a2 || (status(g1) <= 1 && status(g2) <= 1)))
        continue;
      if (kind == KINDS) {
        if (status(g1) == 25) continue;
        if (colour == matchreversed[r] &&
            ((p1 != NOSQUARE && status(groupat(p1)) >= 19) || (p2 != NOSQUARE && status(groupat(p2)) >= 19)))
          continue;
      }
      for (int i = matchcursor[r]; i >= 0; i = nextsibling(patterns.moves, i)) {
        const pmove& m = patterns.moves[i];
        // Moves whose table value is 0 are never suggested.
        if (m.side() != side || patternmovevalue[m.category()] == 0) continue;
        const int D = patternpoint(p, matchorient[r], m.cell);
        if (D != NOSQUARE) insertsorted(D, result);
      }
    }
  return result;
}

int recheckpatternreason(movechoice::reasonrecord& reason, int n, int colour) {
  int A = NOSQUARE, B = NOSQUARE;
  if (reason.pattern < patterns.patterns.size()) {
    const newpattern& q = patterns.patterns[reason.pattern];
    // At most 8 attribute cells; 0xFF ends the list early. Codes 3 and 4 give the two points A and
    // B that the checks below use.
    for (int i = 0; i < 8 && q.attrcell[i] != 0xFF; ++i) {
      const int code = q.attrcode[i];
      const int point = patternpoint(reason.anchor, reason.orientation, q.attrcell[i]);
      if (code == 3) A = point;
      else if (code == 4) B = point;

    }
  }
  const int ga = groupat(A), gb = groupat(B);
  // A move number outside 0..MOVELIST gives no group at the move.
  const int gq = n >= 0 && n < MOVELIST ? groupat(movesquare[n]) : NOGROUP;
  const bool q = gq != NOGROUP;
  // Kinds not listed in the switch keep the flag they had.
  int valid = reason.held;
  switch (reason.kind) {
    case 168: valid = q && status(gq) <= 7; break;
    case 177: case 180: case 196: valid = 1; break;
    case 178: case 197: {
      valid = grouparmy[ga] != grouparmy[gb] && q && tactstatus[gq] != 2 && status(gq) <= 18;
      const int army = grouparmy[ga], other = grouparmy[gb];
      if (valid && army < NOARMY && other < NOARMY)
        for (uint16_t k = armygroups[army]; k != ENDLIST && valid; k = listnext[k])
          for (uint16_t e = enemygroups[listvalue[k]]; e != ENDLIST; e = listnext[e]) {
            const int enemy = listvalue[e];
            if (tactstatus[enemy] == 2 && countcommon(enemygroups[enemy], armygroups[other]) != 0) {
              valid = 0;
              break;
            }
          }
      break;
    }
    case 179: case 204: valid = ga != NOGROUP && grouparmy[ga] == grouparmy[gb] && status(ga) <= 13; break;
    case 181: valid = q && status(gq) < 19 && tactstatus[gq] == 0; break;
    case 182: {
      const int s = status(ga);
      valid = ga != NOGROUP && (s <= 7 || s == 8 || s == 9 || s == 11 || s == 13) && q && tactstatus[gq] == 0 &&
              grouparmy[gq] == grouparmy[ga];
      break;
    }
    case 183: valid = status(ga) > 15; break;
    case 184: valid = status(ga) < 8; break;
    case 185: {
      const int s = status(gq);
      const int army = grouparmy[gq];
      valid = q && ((s <= 17 && groupsize[gq] == 1) ||
                    (s == 18 && army < NOARMY && evaluate::eyespacenow[army] >= 8) ||
                    (s <= 16 && movecolor[n] != colour) || s <= 11);
      break;
    }
    case 186: valid = q && status(gq) < 19; break;
    default: break;
  }
  reason.held = static_cast<uint8_t>(valid ? 1 : 0);
  // A reason with a negative value is always reported as holding, whatever its flag.
  return reason.value < 0 ? 1 : reason.held;
}

uint16_t matchpatterns(int p, int drawn, int colour) {
  answercount = 0;
  const pfile& file = patterns.files[OBVIOUSFILE];
  if (patterncount() == 0 || p < 0 || p >= boardpoints || file.first >= file.end) return ENDLIST;
  // The side whose moves are taken: colour as drawn, or its opponent when colours are reversed.
  const int side = drawn ? colour : 1 - colour;
  for (int t = 0; t < 8; ++t) {
    int o, r, ax, ay;
    orientedxy(pointx[p], pointy[p], t, o, r);
    // The block's origin is 3 columns and 3 rows before p in the oriented frame; neighbourmasks
    // must be set for this origin before cellsmatch is called.
    boardxy(o - 3, r - 3, t, ax, ay);
    neighbourmasks(o - 3, r - 3, t);
    int nx, ny;
    // The point one column further along the oriented frame, used to confirm an edge shape's
    // distance from the edge.
    boardxy(o + 1, r, t, nx, ny);
    const bool inner = nx >= 0 && ny >= 0 && nx < boardsize && ny < boardsize;
    const int innerline = inner ? pointline[ny * boardsize + nx] : -1;
    for (int pat = file.first; pat < file.end; ++pat) {
      const newpattern& q = patterns.patterns[pat];
      if (!cellsmatch(pat, !drawn)) continue;
      // A corner pattern at a point never matches.
      if (q.place() == CLASSCORNER) continue;
      if (q.place() == CLASSEDGE) {
        // Edge shapes need their width plus p's line to be 5, and the inner neighbour's line plus
        // the width to be 6, when that neighbour is on the board.
        if (pointline[p] + q.width() != 5) continue;
        if (inner && innerline + q.width() != 6) continue;
      }
      int a1, a2, p1, p2, p3;
      if (!attributesat(pat, t, ax, ay, a1, a2, p1, p2, p3, NOGROUP)) continue;
      for (int i = q.firstmove; i >= 0; i = nextsibling(patterns.moves, i)) {
        const pmove& m = patterns.moves[i];
        if (m.side() != side) continue;
        const int point = cellpoint(ax, ay, t, m.cell);
        if (point == NOSQUARE) continue;
        // A category-0 move removes every answer already found at the point; a later pattern or
        // orientation can add it again.
        if (m.category() == 0) removeanswers(point);
        else insertanswer(point, 8 * pat - m.category());
      }
    }
  }
  uint16_t list = ENDLIST;
  // Pushed in the array's descending key order.
  for (int i = 0; i < answercount; ++i) pushvalue(answerpoints[i].point, list);
  return list;
}

}  // namespace knowledge
