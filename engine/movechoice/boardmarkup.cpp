// The board markup of the move ideas: status letters and liberty counts of
// the groups, and one mark character per kind of idea (pattern classes,
// answers to the last move, the weak armies' kill and life moves, the
// joseki continuations and the learning database's moves), up to three
// per point, the newest first.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/board/enginetext.h"
#include "engine/board/listpool.h"
#include "engine/board/messages.h"
#include "engine/evaluate/evaluate.h"
#include "engine/knowledge/joseki.h"
#include "engine/knowledge/learn.h"
#include "engine/movechoice/patternreasons.h"
#include "engine/movechoice/candidates.h"
#include "engine/movechoice/fightmoves.h"
#include "engine/movechoice/killlife.h"
#include "engine/movechoice/reports.h"

namespace movechoice {

using namespace board;

namespace {

// Keeps every layer write on the board: list values below 0, or at boardpoints and above, are
// dropped.
bool boardpoint(int p) { return p >= 0 && p < boardpoints; }

// The status code is the STATUSMASK bits of the group's status; it indexes the status letter line
// and sets the weak range below.
int codeof(int g) { return groupstatus[g] & STATUSMASK; }

// The points of a list of plain points into the layer.
void marklist(uint16_t list, uint8_t* layer, char c) {
  // Walks the pool list from its head to ENDLIST; a later point overwrites an earlier mark at the
  // same place, and the list itself is left for the caller to free.
  for (uint16_t n = list; n != ENDLIST; n = listnext[n])
    if (boardpoint(listvalue[n])) layer[listvalue[n]] = static_cast<uint8_t>(c);
}

void markclass(int kind, int colour, char c, int side, uint8_t* layer) {
  // The marking and the freeing both happen here, so the suggestion list never outlives the call.
  uint16_t list = knowledge::patternsuggestions(kind, colour, side);
  marklist(list, layer, c);
  freelist(list);
}

// The armies worth a kill or life move: some group unsettled or weak
// (status 8 to 18), or tactically threatened and not yet dead.
uint16_t weakarmies() {
  uint16_t list = ENDLIST;
  // Groups not in use or without an army are skipped; the answer is a pool list of army numbers
  // that boardmarkup frees at its end.
  for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
    if (!groupinuse[g] || grouparmy[g] >= NOARMY) continue;
    const int code = codeof(g);
    // A status above 18 never qualifies; below 8 it needs a nonzero tactical status, so code 3
    // with tactstatus 2 enters while code 3 with tactstatus 0 does not.
    if ((code >= 8 && code <= 18) || (tactstatus[g] != 0 && code <= 18)) insertsorted(grouparmy[g], list);
  }
  return list;
}

int armycolour(int a) {
  const int g = evaluate::firstgroup(a);
  // -1 when the army has no first group, a value equal to neither colour in the colour tests of
  // boardmarkup.
  return g == NOGROUP ? -1 : groupcolor[g];
}

int firstlibertyclass(int a) {
  // Answers the lowest class index with a nonempty run point list.
  for (int c = 0; c < evaluate::RUNCLASSES; ++c)
    if (evaluate::armyrunpoints[a][c] != ENDLIST) return c;
  return -1;
}

// The moves for each liberty of the army's most open liberty class.
template <typename F>
void classmoves(int a, int classlimit, uint8_t* layer, char c, F&& moves) {
  const int l = firstlibertyclass(a);
  // No class, or a class above the limit, marks nothing: with limit 5 only classes 0..5 pass,
  // while with RUNCLASSES every found class does.
  if (l < 0 || l > classlimit) return;
  for (uint16_t n = evaluate::armyrunpoints[a][l]; n != ENDLIST; n = listnext[n]) {
    // The callback answers a fresh list for each liberty, which is marked and then freed at once.
    uint16_t list = moves(a, listvalue[n], l);
    marklist(list, layer, c);
    freelist(list);
  }
}

}  // namespace

// Pushes each set layer character onto the front of the point's three-character cell: the older
// two shift right, the oldest is dropped, and cells[i][3] keeps the string ended. A cell "ab"
// merged with 'c' becomes "cab", and then with 'd' becomes "dca". A character equal to the cell's
// newest is not pushed again, and merged entries are zeroed so the next kind starts from a clean
// layer.
void mergelayer(markcell* cells, uint8_t* layer) {
  for (int i = 0; i < boardpoints && i < MARKCELLS; ++i) {
    const char c = static_cast<char>(layer[i]);
    if (c == 0 || c == cells[i][0]) continue;
    cells[i][2] = cells[i][1];
    cells[i][1] = cells[i][0];
    cells[i][0] = c;
    cells[i][3] = 0;
    layer[i] = 0;
  }
}

// Writes the result line and one line per lettered move, and puts the letters into the layer. wins
// is colour's entry of results and total is the sum of all three, so 3 wins of 4 prints 75%.
std::string seenletters(const knowledge::seenmove* moves, int count, const int results[3], int colour,
                        uint8_t* layer) {
  std::string text;
  const int total = results[0] + results[1] + results[2];
  const int wins = results[colour & 1];
  const char* side = (colour & 1) == 0 ? "Black" : "White";
  char line[120];
  if (total == 0) {
    // Moves seen but no result recorded: nothing to divide by.
    std::snprintf(line, sizeof line, "Seen in stored games; no results recorded.\r\n");
  } else if (total == 1) {
    // With one result the rate printed is 0% or 100%.
    std::snprintf(line, sizeof line, "Seen once.  %s wins %3.0f%%.\r\n", side, wins * 100.0);
  } else {
    std::snprintf(line, sizeof line, "Seen %d times.  %s wins %3.0f%%.\r\n", total, side, wins * 100.0 / total);
  }
  text += line;
  std::vector<int> left(static_cast<size_t>(std::max(count, 0)));
  // most starts at 1, so with small counts most / 40 is 0 and every free move can get a letter.
  int most = 1;
  for (int i = 0; i < count; ++i) {
    left[static_cast<size_t>(i)] = moves[i].count;
    most = std::max(most, moves[i].count);
  }
  char letter = 'A';
  while (true) {
    int best = -1;
    // The strict comparison picks the highest remaining count, taking the lowest index on ties;
    // counts of 0 or below are never picked.
    for (int i = 0; i < count; ++i)
      if (left[static_cast<size_t>(i)] > 0 && (best < 0 || left[static_cast<size_t>(i)] > left[static_cast<size_t>(best)]))
        best = i;
    if (best < 0) break;
    const int e = left[static_cast<size_t>(best)];
    const int p = moves[best].point;
    // A point already marked in the layer, or off the board, gets nothing and uses no letter.
    const bool free = boardpoint(p) && layer[p] == 0;
    // With most 120, integer division means a move needs a count of 3 for a letter and 1 for a
    // star.
    if (e >= most / 40 && free) {
      layer[p] = static_cast<uint8_t>(letter);
      if (letter != '*') {
        // The share is the move's count over the recorded results, computed in 64 bits: a count of
        // 30 out of a total of 120 prints 25%.
        if (total > 0) std::snprintf(line, sizeof line, "%c: %d%%\r\n", letter, static_cast<int>(e * 100LL / total));
        else std::snprintf(line, sizeof line, "%c\r\n", letter);
        text += line;
      }
      // 'A'..'Z', 'a'..'z', then every further move is only starred.
      letter = letter == 'Z' ? 'a' : letter == 'z' || letter == '*' ? '*' : static_cast<char>(letter + 1);
    } else if (e >= most / 100 && free) {
      layer[p] = '*';
    }
    // Zeroing the entry means each move is chosen once, and the loop ends when all are spent.
    left[static_cast<size_t>(best)] = 0;
  }
  return text;
}

void learnedstats(int colour, uint8_t* layer) {
  // The layer is cleared first, so when nothing was seen it stays empty.
  std::memset(layer, 0, POINTTABLE);
  knowledge::seenmove moves[knowledge::MAXSEEN];
  int strength = -30, stored = 0;
  int results[3] = {0, 0, 0};
  const int count = knowledge::movesseen(colour, moves, &strength, results, &stored);
  if (count <= 0) return;
  knowledge::learnrecord game;
  // The header of the stored game is written only when that game can be read; the move lines
  // follow either way.
  if (knowledge::readstoredgame(stored, game)) {
    std::string text = "White: " + std::string(knowledge::learntext(game.whitename)) + " " +
                       knowledge::strengthtext(game.whiterank) + "\nBlack: " +
                       std::string(knowledge::learntext(game.blackname)) + " " +
                       knowledge::strengthtext(game.blackrank) + "\nEvent: " +
                       std::string(knowledge::learntext(game.eventname)) + ": " + std::to_string(game.gamemonth) +
                       "/" + std::to_string(game.gameday) + "/" + std::to_string(game.gameyear) + "\n\n";
    addenginetext(text);
  }
  // count is clamped to the array's MAXSEEN entries.
  addenginetext(seenletters(moves, std::min(count, knowledge::MAXSEEN), results, colour, layer));
}

void boardmarkup(int flags, int colour, markcell* cells) {
  // Each cell is cleared, and the kinds are then merged in this fixed order; since a cell keeps
  // only three characters, later kinds push earlier marks out.
  for (int i = 0; i < MARKCELLS; ++i) std::memset(cells[i], 0, sizeof(markcell));
  uint8_t layer[POINTTABLE] = {};
  // The evaluation is brought up to date before status codes, liberty counts and armies are read;
  // the weak army list is built once here and freed at the end.
  evaluate::evaluateposition(evaluate::EVALINCREMENTAL);
  uint16_t weak = weakarmies();
  if (flags & MARKSTATUS) {
    const std::string letters = getstring(REPORTPAGE, STATUSLETTERLINE);
    for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
      if (!groupinuse[g]) continue;
      // Each stone gets the line's character at its group's status code, and setting cells[t][1]
      // to 0 ends the string right after it.
      const char letter = linechar(letters, codeof(g));
      forstones(g, [&](int t) {
        if (t < 0 || t >= MARKCELLS) return;
        cells[t][0] = letter;
        cells[t][1] = 0;
      });
    }
  }
  if (flags & MARKLIBERTIES) {
    for (int g = 0; g < groupcount && g < NOGROUP; ++g) {
      if (!groupinuse[g]) continue;
      const std::string digits = std::to_string(libcount[g]);
      forstones(g, [&](int t) {
        if (t < 0 || t >= MARKCELLS) return;
        const size_t have = std::strlen(cells[t]);
        // Digits that would take the cell past three characters are skipped: a status letter plus
        // 12 fits, but a status letter plus 123 does not.
        if (have + digits.size() > 3) return;
        std::memcpy(cells[t] + have, digits.data(), digits.size());
        cells[t][have + digits.size()] = 0;
      });
    }
  }
  const std::string chars = getstring(REPORTPAGE, MARKCHARLINE);
  // The mark characters come from one report line, indexed 0..9 by kind.
  const auto mark = [&](int index) { return linechar(chars, index); };
  if (flags & MARKENDGAME) {
    // Both calls fill one layer before the merge, so a point suggested for both sides gets a
    // single mark.
    markclass(5, colour, mark(0), 0, layer);
    markclass(5, colour, mark(0), 1, layer);
    mergelayer(cells, layer);
  }
  if (flags & MARKSHAPE) {
    markclass(0, colour, mark(1), 0, layer);
    markclass(0, colour, mark(1), 1, layer);
    mergelayer(cells, layer);
  }
  if (flags & MARKANSWER) {
    // Answers exist only after a move has been played; the merge runs either way.
    if (movecount > 0) {
      uint16_t answers = lastmoveanswers(0);
      marklist(answers, layer, mark(2));
      freelist(answers);
    }
    mergelayer(cells, layer);
  }
  if (flags & MARKINVADE) {
    markclass(4, colour, mark(3), 0, layer);
    mergelayer(cells, layer);
  }
  if (flags & MARKDEFENDINVASION) {
    markclass(4, colour, mark(4), 1, layer);
    mergelayer(cells, layer);
  }
  if (flags & MARKSURROUND) {
    markclass(2, colour, mark(5), 0, layer);
    // Weak armies whose colour differs from colour get moves at the liberties of their first
    // liberty class, with no class limit.
    for (uint16_t n = weak; n != ENDLIST; n = listnext[n])
      if (armycolour(listvalue[n]) != colour)
        classmoves(listvalue[n], evaluate::RUNCLASSES, layer, mark(5),
                   [](int a, int p, int) { return evaluate::armypointmoves(a, p); });
    mergelayer(cells, layer);
  }
  if (flags & MARKRUN) {
    markclass(2, colour, mark(6), 1, layer);
    // Own weak armies get eye potential moves, but only for liberty classes 0..5.
    for (uint16_t n = weak; n != ENDLIST; n = listnext[n])
      if (armycolour(listvalue[n]) == colour)
        classmoves(listvalue[n], 5, layer, mark(6),
                   [](int a, int p, int l) { return evaluate::eyepotentialmoves(a, p, l); });
    mergelayer(cells, layer);
  }
  if (flags & MARKCUT) {
    markclass(1, colour, mark(7), 0, layer);
    markclass(1, colour, mark(7), 1, layer);
    mergelayer(cells, layer);
  }
  if (flags & MARKATTACK) {
    for (uint16_t n = weak; n != ENDLIST; n = listnext[n]) {
      const int a = listvalue[n];
      if (armycolour(a) == colour) continue;
      uint16_t points = killpoints(evaluate::firstgroup(a), 0);
      for (uint16_t m = points; m != ENDLIST; m = listnext[m])
        if (listvalue[m] != kopoint && boardpoint(listvalue[m])) layer[listvalue[m]] = static_cast<uint8_t>(mark(8));
      freelist(points);
    }
    mergelayer(cells, layer);
  }
  if (flags & MARKLIVE) {
    for (uint16_t n = weak; n != ENDLIST; n = listnext[n]) {
      const int a = listvalue[n];
      if (armycolour(a) != colour) continue;
      uint16_t moves = lifemoves(evaluate::firstgroup(a));
      for (uint16_t m = moves; m != ENDLIST; m = listnext[m]) {
        // The life move list holds fight entries, and fightpoint gives the board point of each.
        const int p = fightpoint(listvalue[m]);
        if (p != kopoint && boardpoint(p)) layer[p] = static_cast<uint8_t>(mark(9));
      }
      freelist(moves);
    }
    mergelayer(cells, layer);
  }
  // Joseki marks appear only on boards above 13; each corner is merged before the next one, so
  // each corner's marks are pushed on their own.
  if ((flags & MARKJOSEKI) && boardsize > 13) {
    for (int corner = 0; corner < 4; ++corner) {
      knowledge::josekicontinuations(corner, colour, layer);
      mergelayer(cells, layer);
    }
  }
  if (flags & MARKLEARNED) {
    // learnedstats writes the database text and clears the layer itself.
    learnedstats(colour, layer);
    mergelayer(cells, layer);
  }
  if (flags & MARKGAMEJOSEKI) {
    knowledge::marklearnedmoves(colour, reinterpret_cast<char*>(layer));
    mergelayer(cells, layer);
  }
  freelist(weak);
}

}  // namespace movechoice
