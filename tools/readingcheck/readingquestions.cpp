/*
 * Turns rows of tab-separated regression tables into questions and answers them from the engine.
 * Each question's record is replayed up to its move into a flat position of colours. That position
 * is then placed on the engine board, either bare through setupposition for tactical reading or as
 * game moves with a full evaluation through setupgameposition. The ask functions read only the
 * board and evaluation globals that the matching setup call leaves: askquestion follows
 * setupposition, while asklife and askconnection follow setupgameposition. The answer classes map
 * the table's result digits and the engine's status codes onto failure, ko and success so the two
 * can be compared.
 */
#include "tools/readingcheck/readingquestions.h"

#include <cstdio>
#include <functional>
#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/board/board.h"
#include "engine/evaluate/gamemove.h"
#include "engine/evaluate/takeback.h"
#include "engine/entry/enginesetup.h"
#include "engine/evaluate/evaluate.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"
#include "records/gametree.h"

namespace readingcheck {

namespace {

// The depth the tactics stage passes to its readings; budget, escape
// liberties and width come from the strongest level's tables.
constexpr int QUESTIONDEPTH = 80;
// Index of the last entry in the level tables, used for the reading budget and widths and as the
// play level.
constexpr int STRONGEST = board::LEVELS - 1;

const char COLUMNS[] = "ABCDEFGHJKLMNOPQRST";

}  // namespace

// Always returns at least one field, and keeps empty fields: "a\t\tb" gives three fields with an
// empty middle one. Carriage returns are dropped so CRLF tables parse.
std::vector<std::string> splittabs(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == '\t')
      out.emplace_back();
    else if (c != '\r')
      out.back() += c;
  }
  return out;
}

// The fields are id, sgf, move, command, vertex(es), expected, and an optional note; rows with
// fewer than six fields are refused. An empty move field becomes 0, which replays the whole
// record. A vertex field such as "C3 D4" is split into vertex and vertex2 for connection rows.
bool questionfromrow(const std::string& line, question& q) {
  const std::vector<std::string> f = splittabs(line);
  if (f.size() < 6) return false;
  // Resetting keeps vertex2 and note from a previously parsed question out of this one.
  q = question{};
  q.id = f[0];
  q.sgf = f[1];
  q.move = f[2].empty() ? 0 : std::atoi(f[2].c_str());
  q.command = f[3];
  q.vertex = f[4];
  if (const size_t space = f[4].find(' '); space != std::string::npos) {
    q.vertex = f[4].substr(0, space);
    q.vertex2 = f[4].substr(space + 1);
  }
  q.expected = f[5];
  q.note = f.size() > 6 ? f[6] : "";
  return true;
}

// The letter is case-insensitive and rows count from the bottom: on size 19, "c3" gives x 2, y 16.
// "I", any non-digit after the letter, a lone letter and rows outside 1..size are refused.
bool parsevertex(const std::string& v, int size, int& x, int& y) {
  if (v.size() < 2) return false;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])));
  int col = -1;
  for (int i = 0; COLUMNS[i]; ++i)
    if (COLUMNS[i] == letter) col = i;
  int row = 0;
  for (size_t i = 1; i < v.size(); ++i) {
    if (v[i] < '0' || v[i] > '9') return false;
    row = row * 10 + (v[i] - '0');
  }
  if (col < 0 || col >= size || row < 1 || row > size) return false;
  x = col;
  y = size - row;
  return true;
}

// The first line is taken as a header and skipped. Rows with commands other than attack, defend,
// connection or life are dropped.
bool loadquestions(const std::filesystem::path& table, std::vector<question>& out, std::string& error) {
  std::string text;
  if (!platform::readwholefile(table, text, &error)) return false;
  std::istringstream in(text);
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (header) {
      header = false;
      continue;
    }
    question q;
    if (!questionfromrow(line, q)) continue;
    if (q.command != "attack" && q.command != "defend" && !isconnection(q) && !islife(q)) continue;
    out.push_back(q);
  }
  // The table's own kind of question decides: tactical rows when there are
  // any, else the life rows, else the connection rows.
  const auto kind = [](const question& q) { return isconnection(q) ? 2 : islife(q) ? 1 : 0; };
  // Keeps the lowest kind present. A table holding both attack and connect rows keeps only the
  // attack rows.
  int keep = 2;
  for (const question& q : out) keep = std::min(keep, kind(q));
  out.erase(std::remove_if(out.begin(), out.end(), [&](const question& q) { return kind(q) != keep; }), out.end());
  return true;
}

// Replays the main line, counting only moves and passes and not setup. With q.move 3, replay stops
// once the next move would be the third, so two moves are on the board.
bool loadposition(const std::filesystem::path& recordfolder, const question& q, position& out,
                  std::string& error) {
  const std::filesystem::path path = recordfolder / q.sgf;
  std::string text;
  if (!platform::readwholefile(path, text, &error)) return false;
  std::string message;
  records::gametree tree(19, records::RULESJAPANESE, true, 0);
  tree.setmessagehandler([&message](const std::string& m) {
    if (message.empty()) message = m;
  });
  if (!records::readrecordtext(tree, text, path.string(), 1, 0)) {
    error = "record refused: " + message;
    return false;
  }
  tree.toroot();
  tree.placesetup();
  int played = 0;
  while (!tree.atend()) {
    const records::packedmove next = tree.nextmove();
    const bool ismove = next.ispoint() || next.ispass();
    if (q.move > 0 && ismove && played + 1 >= q.move) break;
    if (!tree.stepforward(false, false)) {
      error = "move " + std::to_string(played + 1) + " does not replay";
      return false;
    }
    if (ismove) ++played;
  }
  out.size = tree.boardsize();
  out.colours.assign(out.size * out.size, -1);
  for (int y = 0; y < out.size; ++y)
    for (int x = 0; x < out.size; ++x) {
      // The record board is column-major with stride MAXBOARDSIZE; colours is row-major with
      // stride size.
      const int s = tree.board.stones[x * records::MAXBOARDSIZE + y];
      if (s == records::BLACK || s == records::WHITE) out.colours[y * out.size + x] = s;
    }
  out.kox = out.koy = -1;
  if (tree.kopoint.ispoint()) {
    out.kox = tree.kopoint.x();
    out.koy = tree.kopoint.y();
  }
  // The vertex is parsed only after the board size is known, since the row number depends on it.
  if (!parsevertex(q.vertex, out.size, out.x, out.y)) {
    error = "bad vertex " + q.vertex;
    return false;
  }
  if (isconnection(q) && !parsevertex(q.vertex2, out.size, out.x2, out.y2)) {
    error = "bad vertex " + q.vertex2;
    return false;
  }
  return true;
}

bool setupposition(const position& p) {
  board::clearboard(p.size);
  for (int y = 0; y < p.size; ++y)
    for (int x = 0; x < p.size; ++x) {
      const int c = p.colours[y * p.size + x];
      if (c < 0) continue;
      // A legal position needs no capture whatever the order of placing.
      const int n = board::movecount;
      board::movesquare[n] = static_cast<int16_t>(board::pointat(x, y));
      board::movecolor[n] = static_cast<uint8_t>(c);
      const int ok = board::quickplay(n);
      board::movecount = n + 1;
      if (!ok) return false;
    }
  // The ko point is set after all stones are down, so the position's own ko point holds after
  // placing.
  board::kopoint = static_cast<uint16_t>(p.kox >= 0 ? board::pointat(p.kox, p.koy) : board::NOSQUARE);
  return true;
}

// The strongest level is set only for the call and then restored. The reader returns 1 when the
// attack succeeds and 0 when the defence does. nodes is the reader's own count; moves is the
// growth of readnodes during the call.
bool askquestion(const question& q, const position& p, answer& out) {
  const int point = board::pointat(p.x, p.y);
  const int g = board::pointgroup[point];
  if (g == board::NOGROUP) return false;
  const int owner = board::groupcolor[g];
  const bool attack = q.command == "attack";
  const int side = attack ? 1 - owner : owner;
  uint16_t first = board::NOSQUARE;
  const int level = board::playlevel;
  board::playlevel = STRONGEST;
  const int played = board::readnodes;
  // The side asking holds the ko rights: a success with ko counts.
  out.result = board::readtactics(g, QUESTIONDEPTH, board::readbudget[STRONGEST],
                                  board::readwidth[STRONGEST], board::readwidth2[STRONGEST], side,
                                  board::NOGROUP, first, side);
  board::playlevel = level;
  out.firstmove = first;
  out.nodes = board::readnodecount;
  out.moves = board::readnodes - played;
  out.success = attack ? out.result == 1 : out.result == 0;
  return true;
}

bool isconnection(const question& q) { return q.command == "connect" || q.command == "disconnect"; }

bool islife(const question& q) { return q.command == "owl_attack" || q.command == "owl_defend"; }

// The code is the group's status with flag bits masked off. A group outside any army is answered
// by its code alone, with move NOSQUARE.
bool asklife(const question& q, const position& p, lifeanswer& out) {
  const int g = board::pointgroup[board::pointat(p.x, p.y)];
  if (g == board::NOGROUP) return false;
  const int a = board::grouparmy[g];
  out = lifeanswer{};
  out.army = a;
  out.code = board::groupstatus[g] & board::STATUSMASK;
  out.move = board::NOSQUARE;
  if (a >= board::NOARMY) return true;
  out.move = q.command == "owl_attack" ? evaluate::killmove[a] : evaluate::bestmakemove[a];
  out.eyespace = evaluate::eyespace[a];
  out.value = evaluate::makevalue[a];
  return true;
}

// For "1 C3|(D4)" this gives C3 and D4, and words that are not vertices are skipped. It uses the
// engine's current board size, so it must come after a setup call.
std::vector<int> expectedmoves(const question& q) {
  std::vector<int> out;
  std::string word;
  // The words after the result digit, split at spaces, bars and brackets.
  const size_t start = q.expected.find(' ');
  if (start == std::string::npos) return out;
  const std::string rest = q.expected.substr(start) + " ";
  for (char ch : rest) {
    if (ch == ' ' || ch == '|' || ch == '(' || ch == ')') {
      int x = 0, y = 0;
      if (!word.empty() && parsevertex(word, board::boardsize, x, y)) out.push_back(board::pointat(x, y));
      word.clear();
    } else {
      word += ch;
    }
  }
  return out;
}

// Starts a fresh game and places stones as game moves. If a stone is not cleanly placed, any
// placement it made is undone and the whole setup fails. The full evaluation fills the army and
// link figures that the ask functions read.
bool setupgameposition(const position& p) {
  board::initgame(p.size, 0, 1, 1000);
  board::playlevel = STRONGEST;
  for (int y = 0; y < p.size; ++y)
    for (int x = 0; x < p.size; ++x) {
      const int c = p.colours[y * p.size + x];
      if (c < 0) continue;
      const int placed = board::placestone(board::pointat(x, y), c, 1);
      if (placed != board::PLACED) {
        if (placed >= 0) board::undomove();
        return false;
      }
    }
  board::kopoint = static_cast<uint16_t>(p.kox >= 0 ? board::pointat(p.kox, p.koy) : board::NOSQUARE);
  evaluate::evaluateposition(evaluate::EVALFULL);
  return true;
}

// Strings in one group or one army count as strength 7. Otherwise g1's links are scanned, and the
// last link touching g2 wins. With no link the strength stays 0, so connect fails and disconnect
// succeeds.
bool askconnection(const question& q, const position& p, connection& out) {
  const int g1 = board::pointgroup[board::pointat(p.x, p.y)];
  const int g2 = board::pointgroup[board::pointat(p.x2, p.y2)];
  if (g1 == board::NOGROUP || g2 == board::NOGROUP) return false;
  out.strength = 0;
  out.type = 0;
  if (g1 == g2 || board::grouparmy[g1] == board::grouparmy[g2]) {
    out.strength = 7;
  } else {
    for (uint16_t n = board::grouplinks[g1]; n != board::ENDLIST; n = board::listnext[n]) {
      const int l = board::listvalue[n];
      if (l < evaluate::LINKS && (evaluate::linkfirst[l] == g2 || evaluate::linksecond[l] == g2)) {
        out.strength = evaluate::linkstate[l];
        out.type = evaluate::linktype[l];
      }
    }
  }
  // At strength 5 (a ko) both connect and disconnect count as success.
  out.success = q.command == "connect" ? out.strength >= 2 : out.strength <= 5;
  return true;
}

bool expectedsuccess(const question& q) { return !q.expected.empty() && q.expected[0] != '0'; }

// Bit 0 is failure, bit 1 ko and bit 2 success, from the first word's digits: '1' is success, '2'
// and '3' are ko, '0' is failure. "12" gives 6. A leading '!' inverts: "!1" gives 7 & ~4 = 3. With
// no digits, failure alone (1) is accepted.
int answerclasses(const std::string& expected) {
  auto classof = [](char digit) { return digit == '1' ? 2 : (digit == '2' || digit == '3') ? 1 : 0; };
  const std::string first = expected.substr(0, expected.find(' '));
  int accepted = 0;
  for (char ch : first)
    if (ch >= '0' && ch <= '3') accepted |= 1 << classof(ch);
  if (!first.empty() && first[0] == '!') accepted = 7 & ~accepted;
  return accepted == 0 ? 1 : accepted;
}

// Picks the highest class accepted: 6 gives success.
int answerclass(int accepted) { return accepted & 4 ? 2 : accepted & 2 ? 1 : 0; }

const char* classname(int c) { return c == 2 ? "success" : c == 1 ? "ko" : "failure"; }

// An attack on code 12 gives success. A defence at code 10 gives ko. A defence at code 20 gives
// failure.
int statusclass(const question& q, int code) {
  const bool works = q.command == "owl_attack" ? code >= 8 : code <= 17;
  if (!works) return 0;
  return code == 10 || code == 15 ? 1 : 2;
}

// The inverse of parsevertex on the current board size.
std::string vertexname(int point) {
  if (point == board::PASS) return "PASS";
  if (point < 0 || point >= board::boardpoints) return "-";
  return std::string(1, COLUMNS[board::pointx[point]]) +
         std::to_string(board::boardsize - board::pointy[point]);
}

// Prints colour 0 as X and other stones as O, lower case when marked accepts the stone's group.
// Each row is followed by its number, counting down from size.
void showposition(const position& p, const std::function<bool(int group)>& marked) {
  for (int y = 0; y < p.size; ++y) {
    std::string row = "    ";
    for (int x = 0; x < p.size; ++x) {
      const int c = p.colours[y * p.size + x];
      char ch = c < 0 ? '.' : c == 0 ? 'X' : 'O';
      const int g = board::pointgroup[board::pointat(x, y)];
      if (c >= 0 && g != board::NOGROUP && marked(g)) ch = c == 0 ? 'x' : 'o';
      row += ch;
      row += ' ';
    }
    std::printf("%s %d\n", row.c_str(), p.size - y);
  }
}


}  // namespace readingcheck
