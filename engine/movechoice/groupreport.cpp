// The status report of a group: its judgement in words from page 25 of the
// message file, its army lettered by status code, its sure eyes, key
// points and the neighbours that decide its fate marked on the board.
#include <string>

#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/board/levels.h"
#include "engine/board/listpool.h"
#include "engine/board/messages.h"
#include "engine/evaluate/evaluate.h"
#include "engine/movechoice/armyfights.h"
#include "engine/movechoice/reports.h"

namespace movechoice {

using namespace board;

namespace {

int codeof(int g) { return groupstatus[g] & STATUSMASK; }

bool boardpoint(int p) { return p >= 0 && p < boardpoints; }

void append(int line) { addenginetext(getstring(REPORTPAGE, line)); }

// A judgement line whose one "%s" names the eye mark.
void appendeyes(int line) {
  addenginetext(formatmessage(getstring(REPORTPAGE, line), {getstring(REPORTPAGE, EYEMARKLINE)}));
}

// Labels every stone of every group of army a "A".
void markarmy(int a) {
  if (a < 0 || a >= NOARMY) return;
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n]) setgrouplabel(listvalue[n], "A");
}

// The army's sure eyes (eye value 8 or more), each point labelled with the
// eye mark; answers how many.
int markeyes(int a) {
  const std::string mark = getstring(REPORTPAGE, EYEMARKLINE);
  int count = 0;
  for (uint16_t n = evaluate::armyeyes[a]; n != ENDLIST; n = listnext[n]) {
    const int r = listvalue[n];
    if (r <= 0 || r >= evaluate::EYERECORDS || evaluate::eyesure[r] < 8) continue;
    ++count;
    for (uint16_t e = evaluate::eyepoints[r]; e != ENDLIST; e = listnext[e])
      if (boardpoint(listvalue[e])) setpointlabel(listvalue[e], mark);
  }
  return count;
}

// The first key point of the army's life (where it makes its best eye),
// labelled "1"; 1 when there is one.
int markkeypoint(int a) {
  const int p = evaluate::bestmakemove[a];
  if (!boardpoint(p)) return 0;
  setpointlabel(p, "1");
  return 1;
}

// The second key point, labelled "2" unless it is the first or merely the
// point that saves the group from capture.
void marksecondpoint(int g, int a) {
  const int q = evaluate::secondmove[a];
  if (!boardpoint(q) || q == evaluate::bestmakemove[a]) return;
  if (q == defendpoint[g] && tactstatus[g] != 0) return;
  setpointlabel(q, "2");
}

// The weak enemy armies next to a marked "A"; 1 when there was any.
int markweakneighbours(int a) {
  uint16_t weak = weakneighbours(a);
  for (uint16_t n = weak; n != ENDLIST; n = listnext[n]) markarmy(grouparmy[listvalue[n]]);
  const int any = weak != ENDLIST ? 1 : 0;
  freelist(weak);
  return any;
}

// The neighbouring armies of a (built when the list is empty) whose first
// group has the code; all of them marked, or only the first.
int markneighbours(int a, int code, bool firstonly) {
  if (evaluate::armynbrs[a] == ENDLIST) evaluate::armyneighbours(a);
  int marked = 0;
  for (uint16_t n = evaluate::armynbrs[a]; n != ENDLIST; n = listnext[n]) {
    const int b = listvalue[n];
    const int first = evaluate::firstgroup(b);
    if (first == NOGROUP || codeof(first) != code) continue;
    markarmy(b);
    ++marked;
    if (firstonly) break;
  }
  return marked;
}

// The first non-empty liberty class of the army, -1 when none.
int firstlibertyclass(int a) {
  for (int c = 0; c < evaluate::RUNCLASSES; ++c)
    if (evaluate::armyrunpoints[a][c] != ENDLIST) return c;
  return -1;
}

}  // namespace

void groupreport(int p) {
  const int g = p >= 0 && p < boardpoints ? pointgroup[p] : NOGROUP;
  if (g == NOGROUP) {
    addenginetext("Not a group!\n");
    return;
  }
  if (!groupinuse[g]) {
    addenginetext("Group not active!");
    return;
  }
  if (playlevel != 4) {
    playlevel = 4;
    buildlevels();
    evaluate::evaluateposition(evaluate::EVALFULL);
  }
  evaluate::setscorebias();
  statusreport(g);
}

void statusreport(int g) {
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  const int a = grouparmy[g];
  if (a >= NOARMY) {
    append(UNJUDGEDLINE);
    return;
  }
  const std::string letters = getstring(REPORTPAGE, STATUSLETTERLINE);
  for (uint16_t n = evaluate::armygroups[a]; n != ENDLIST; n = listnext[n]) {
    const int h = listvalue[n];
    setgrouplabel(h, std::string(1, linechar(letters, codeof(h))));
  }
  const int baseeyes = evaluate::eyecount[a];
  const int escape = evaluate::runvalue[a];
  switch (codeof(g)) {
    case 1: {
      append(0);
      const int e = markeyes(a);
      if (e >= 2) {
        appendeyes(1);
      } else if (e == 1 && baseeyes >= 16) {
        appendeyes(2);
      } else if (e == 1) {
        appendeyes(markkeypoint(a) ? 3 : 4);
      } else {
        append(5);
      }
      break;
    }
    case 2: {
      const int e = markeyes(a);
      if (e == 1 && baseeyes >= 16) appendeyes(48);
      else append(e == 0 ? 49 : 50);
      break;
    }
    case 3: {
      const int e = markeyes(a);
      markkeypoint(a);
      marksecondpoint(g, a);
      if (e == 1) appendeyes(46);
      else append(47);
      break;
    }
    case 4:
      append(markneighbours(a, 4, true) ? 44 : 45);
      break;
    case 5:
      append(markneighbours(a, 20, false) ? 42 : 43);
      break;
    case 6: {
      const int e = markeyes(a);
      markkeypoint(a);
      append(39);
      if (e == 1) appendeyes(40);
      else append(41);
      break;
    }
    case 7: {
      const int e = markeyes(a);
      append(37);
      if (e == 1) appendeyes(38);
      break;
    }
    case 8:
      markkeypoint(a);
      append(34);
      append(evaluate::libertyeyepotential(a) < 2 ? 36 : 35);
      break;
    case 9:
      if (markweakneighbours(a)) {
        append(30);
        append(31);
        if (escape >= 3) append(32);
      } else {
        append(33);
      }
      break;
    case 10:
      append(29);
      break;
    case 11:
      append(evaluate::weakcount[a] > 0 ? 27 : 28);
      break;
    case 12:
      markkeypoint(a);
      append(26);
      break;
    case 13:
      if (markweakneighbours(a)) {
        append(20);
        append(escape > 1 ? 22 : 21);
      } else {
        append(23);
        append(escape > 1 ? 25 : 24);
      }
      break;
    case 14:
      append(19);
      break;
    case 15:
      append(18);
      break;
    case 16: {
      const int c = firstlibertyclass(a);
      append(c > 8 || c < 0 ? 17 : 16);
      break;
    }
    case 17:
      if (markweakneighbours(a)) {
        append(13);
        append(14);
      } else {
        append(15);
      }
      break;
    case 18:
      append(12);
      break;
    case 19:
      append(11);
      break;
    case 20:
      append(markneighbours(a, 5, false) ? 9 : 10);
      break;
    case 21:
      append(8);
      break;
    case 22:
      append(7);
      break;
    case 25:
      append(6);
      break;
    case 0:
    case evaluate::CODEPENDING:
    case 24:
      // Not judged yet: no judgement of life to give.
      append(UNJUDGEDLINE);
      break;
    default:
      append(50);
      break;
  }
}

}  // namespace movechoice
