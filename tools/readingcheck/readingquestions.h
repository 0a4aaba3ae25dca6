// The tactical and connection questions of a regression table (reading.tsv,
// connection.tsv) and the positions they are asked in, for the readingcheck
// tool and the reader's benchmark.
//
// A question names a record, the move number to load it up to (not
// including that move; 0 for the whole main line), a command (attack or
// defend) and the vertex of a string ("D4": letters without I, rows from
// the bottom). loadposition replays the record's main line with the
// records layer; setupposition puts the position on the engine board as
// stones; askquestion reads the string at the vertex with the reading that
// the tactics stage makes at the strongest level. A connection question
// (connect or disconnect, two vertices) is asked by setupgameposition,
// which plays the stones as game moves and runs a full evaluation pass, and
// askconnection, which answers from the link records. A life question
// (owl_attack or owl_defend, one vertex) is asked the same way and answered
// from the army figures of that pass: the army's best killing move for an
// attack, its best eye-making move for a defence. Engine thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace readingcheck {

// The fields of a tab-separated line (a carriage return is dropped).
std::vector<std::string> splittabs(const std::string& line);
// A vertex such as "D4" (letters without I, rows from the bottom) on a
// board of size: false when it names no point of that board.
bool parsevertex(const std::string& v, int size, int& x, int& y);

struct question {
  std::string id;
  std::string sgf;       // relative to the record folder
  int move = 0;          // 0: the whole main line
  std::string command;   // attack, defend, connect or disconnect
  std::string vertex;
  std::string vertex2;   // the second string of a connection question
  std::string expected;  // "0", "1 V", "2 V", "3 V"
  std::string note;
};

// One row of a table (id, sgf, move, command, vertices, expected, note);
// false when it has fewer than six fields.
bool questionfromrow(const std::string& line, question& q);

// The rows of a tab-separated table with the header line
// id sgf move command args expected note. Rows of other commands are left
// out: the table's tactical questions (attack, defend), or when it holds
// none, its connection questions (connect, disconnect). False with a message
// when the file cannot be read.
bool loadquestions(const std::filesystem::path& table, std::vector<question>& out, std::string& error);

struct position {
  int size = 19;
  std::vector<int> colours;  // y * size + x: 0 black, 1 white, -1 empty
  int kox = -1, koy = -1;    // the ko point, if any
  int x = -1, y = -1;        // the vertex asked about
  int x2 = -1, y2 = -1;      // the second vertex of a connection question
};

bool isconnection(const question& q);
bool islife(const question& q);

// Replays the record up to the question's move. False with a message when
// the record or the vertex cannot be used.
bool loadposition(const std::filesystem::path& recordfolder, const question& q, position& out,
                  std::string& error);

// Clears the engine board and places the position's stones.
bool setupposition(const position& p);

struct answer {
  bool success = false;  // the attack or the defence works
  int result = 0;        // readtactics' answer
  int firstmove = 0;     // engine point of the first move, or NOSQUARE
  int nodes = 0;         // the reading's node count (forced moves are free)
  int moves = 0;         // reading moves played, forced ones included
};

// Asks the question on the position already set up on the engine board.
// False when there is no stone at the vertex.
bool askquestion(const question& q, const position& p, answer& out);

// Starts a game of the position's size and plays its stones as game moves,
// then runs a full evaluation pass at the strongest level. False when a
// stone is refused.
bool setupgameposition(const position& p);

struct connection {
  bool success = false;  // the connection or the cut works
  int strength = 0;      // 7 for one group or one army, else the link's strength (0: no link)
  int type = 0;          // the link's type
};

// Answers a connection question from the link records of the last pass:
// connect succeeds at strength 2 or more, disconnect at 5 or less. False
// when a vertex holds no stone.
bool askconnection(const question& q, const position& p, connection& out);

struct lifeanswer {
  int army = 0;
  int move = 0;       // killmove (attack) or bestmakemove (defence), NOSQUARE for none
  int code = 0;       // the status code of the string's group
  int eyespace = 0;   // the army's eye space
  int value = 0;      // makevalue of the army
};

// Answers a life question from the army figures of the last pass. False
// when the vertex holds no stone.
bool asklife(const question& q, const position& p, lifeanswer& out);

// The engine points of the moves the table's answer names ("1 (E9|E8)",
// "1 C12"); empty when it names none.
std::vector<int> expectedmoves(const question& q);

// True when the table expects the attack or the defence to work (with or
// without ko).
bool expectedsuccess(const question& q);

// A life answer falls in one of three classes: 0 failure, 1 ko, 2 success.
// answerclasses gives the classes the table's answer accepts, as bits
// 1 << class: "1 V" one class, "(1|2) V" either, "!1 V" any but that one
// (the table's 0 is failure, 1 success, 2 and 3 ko).
int answerclasses(const std::string& expected);
// The class disagreements count under: the one accepted class, or the best
// of several.
int answerclass(int accepted);
const char* classname(int c);
// The class of a life question answered by the status code of the string's
// group: an attack succeeds at code 8 or above (unsettled, dead or
// captured), a defence at 17 or below; codes 10 and 15 answer by ko.
int statusclass(const question& q, int code);

// A point as a vertex ("D4"), "PASS" or "-".
std::string vertexname(int point);

// Prints the position, the stones of the groups marked answers true for in
// lower case.
void showposition(const position& p, const std::function<bool(int group)>& marked);

}  // namespace readingcheck
