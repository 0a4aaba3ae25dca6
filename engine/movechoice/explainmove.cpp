// The explanations of moves: the reasons of the last move choice for a
// point, the three hints, and the expected sequence after a move.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/board/enginelink.h"
#include "engine/board/enginetext.h"
#include "engine/board/listpool.h"
#include "engine/board/messages.h"
#include "engine/movechoice/lookahead.h"
#include "engine/movechoice/movechoice.h"
#include "engine/movechoice/reasonkinds.h"
#include "engine/movechoice/reasons.h"
#include "engine/movechoice/reports.h"
#include "engine/movechoice/selectmove.h"

namespace movechoice {

using namespace board;

namespace {

// Kinds whose explanation names the group at the reason's reference.
constexpr uint16_t NAMEDGROUP = REASONATTACKS | REASONDEFENDS | REASONARMY | REASONSECONDCLASS | REASONNAMESGROUP;
// Kinds explained once per record rather than once per kind.
constexpr uint16_t EACHRECORD = REASONATTACKS | REASONDEFENDS;

void highlight(int p) {
  enginepost post;
  post.kind = postkind::highlight;
  post.number = p;
  enginereport(post);
}

bool boardpoint(int p) { return p >= 0 && p < boardpoints; }

}  // namespace

void explainmove(int p, bool marks, bool reset) {
  int candidates = 0;
  if (marks) {
    for (int q = 0; q < boardpoints; ++q) {
      if (searchedvalues[q] == SEARCHLIMIT) continue;
      highlight(q);
      ++candidates;
    }
  }
  if (reset) resetgroupletters();
  if (p == PASS) {
    addenginetext(getstring(REPORTPAGE, PASSREASONLINE) + "\n");
    return;
  }
  if (!boardpoint(p) || reasonheads[p] == ENDLIST) {
    addenginetext(getstring(REPORTPAGE, NOREASONLINE) + "\n");
  } else {
    // The store keeps a point's reasons newest first: explain them oldest
    // first, each record once.
    std::vector<int> records;
    for (uint16_t n = reasonheads[p]; n != ENDLIST; n = listnext[n]) records.push_back(listvalue[n]);
    std::reverse(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    std::vector<int> kindsseen;
    // Kinds explained once per record still say one line per group: two
    // records of one kind about one group read the same.
    std::vector<std::pair<int, int>> groupsexplained;
    int explained = 0;
    for (const int r : records) {
      if (r < 0 || r >= reasoncount) continue;
      const reasonrecord& reason = reasonrecords[r];
      const uint16_t flags = reasonkinds[reason.kind].flags;
      const bool seen = std::find(kindsseen.begin(), kindsseen.end(), reason.kind) != kindsseen.end();
      kindsseen.push_back(reason.kind);
      if (!(flags & EACHRECORD) && seen) continue;
      if (!reason.held && (askedlevel <= 4 || askedlevel == 7)) continue;
      std::string text = getstring(REASONTEXTPAGE, reason.kind);
      if (flags & NAMEDGROUP) {
        const int g = boardpoint(reason.reference) ? pointgroup[reason.reference] : NOGROUP;
        const std::pair<int, int> line{reason.kind, g};
        if (std::find(groupsexplained.begin(), groupsexplained.end(), line) != groupsexplained.end()) continue;
        groupsexplained.push_back(line);
        if (g != NOGROUP) {
          const std::string letter(1, static_cast<char>('A' + groupletterentry(g)));
          text = fillfirst(text, "%", letter);
          setgrouplabel(g, letter);
        } else {
          // The group is gone from the board: nothing to letter.
          text = fillfirst(text, "%", "?");
        }
      }
      addenginetext(text + "\n");
      ++explained;
    }
    if (explained == 0) addenginetext(getstring(REPORTPAGE, NONEHELDLINE));
  }
  if (candidates >= 2) addenginetext(getstring(SERVICEPAGE, CANDIDATESLINE) + "\n");
}

hintanswer givehints(int colour, int handicap, int rules, int komi, int timems, const std::function<void()>& done) {
  hintanswer answer;
  addenginetext("I think H1 to H3 are the best moves.\n");
  choiceextras extras;
  extras.given = PASS;
  int reference = -SEARCHLIMIT;
  for (int i = 0; i < 3; ++i) {
    extras.hintindex = i;
    movechoice choice;
    const int code = selectmove(0, colour, handicap, rules, komi, choice, timems, 3, 4, 0, 0, extras);
    if (code != MOVECHOSEN && code != MOVERESIGN) break;
    const int hint = choice.point;
    // A pass cannot be excluded from the next choice: a hint that repeats
    // an earlier one ends the hints.
    if (std::find(extras.excluded.begin(), extras.excluded.end(), hint) != extras.excluded.end()) break;
    answer.hints[i] = hint;
    answer.found = i + 1;
    extras.excluded.push_back(hint);
    reference = choice.value;
    if (hint == PASS || !boardpoint(hint)) {
      addenginetext(getstring(SERVICEPAGE, PASSHINTLINE));
      continue;
    }
    addenginetext("\n\nReasons for Hint " + std::to_string(i + 1) + ":\n");
    explainmove(hint, false, i == 0);
    setpointlabel(hint, "H" + std::to_string(i + 1));
  }
  answer.reference = reference;
  if (done) done();
  // The candidates nearly as good as the last hint found.
  if (answer.found == 0 || reference == -SEARCHLIMIT) return answer;
  int lit = 0;
  for (int p = 0; p < boardpoints; ++p) {
    if (std::find(answer.hints, answer.hints + answer.found, p) != answer.hints + answer.found) continue;
    const int v = searchedvalues[p];
    if (v == SEARCHLIMIT || v == -SEARCHLIMIT || reference - v > 250) continue;
    highlight(p);
    ++lit;
  }
  if (lit > 0) addenginetext("\n" + getstring(SERVICEPAGE, NEARHINTSLINE));
  return answer;
}

void numbersequence(int p) {
  if (movecount <= 0 || askedlevel >= 5) return;
  uint16_t sequence = boardpoint(p) || p == PASS ? expectedsequences[p] : ENDLIST;
  if (sequence == ENDLIST) {
    const int last = movesquare[movecount - 1];
    if (last >= 0 && last < POINTTABLE) sequence = expectedsequences[last];
  }
  if (sequence == ENDLIST) {
    addenginetext("Best response is to play elsewhere.\n");
    return;
  }
  int number = 0;
  for (uint16_t n = sequence; n != ENDLIST; n = listnext[n]) {
    ++number;
    const int q = listvalue[n];
    if (boardpoint(q)) setpointlabel(q, std::to_string(number));
  }
  addenginetext("Expected move sequence numbered.\n");
}

}  // namespace movechoice
