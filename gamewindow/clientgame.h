// Game windows of Internet server games: the window name the server's
// slot gives ("19-I-123-first-second.client": board size, game-type
// letter, game number, White, Black), read strictly, and the set-up of a
// document as a server game. Such windows come only from the server's
// slots; no file of that name is ever opened.
//
// User-interface thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gamewindow {

class GameDocument;

struct ClientGameName {
  int size = 19;
  char type = 'I';
  int number = 0;
  std::string white, black;
};

// The parts of a name; nothing unless it is exactly
// SIZE-LETTER-NUMBER-WHITE-BLACK.client with a size of 2 to 19, a game
// number and two names without "-".
std::optional<ClientGameName> parseclientname(std::string_view name);
// "P" and "G" are GOE games, every other letter Japanese.
int clientrules(char type);
// "Internet Game 123: first-second".
std::string clientgametitle(const ClientGameName& name);
// The komi in fiftieths of a point (6.5 is 325) and as text ("6.5").
int komififtieths(double komi);
std::string komitext(double komi);

// Makes the document the server's game of the slot (0 the user's own
// match, 1 to 49 observed games): the record, the players, the komi, the
// clocks with one overtime period of 25 stones, and the title. False for
// a slot outside 0..49.
bool setupclientgame(GameDocument& document, const ClientGameName& name, int slot, double komi,
                     int whiteseconds, int blackseconds, int byoseconds);

// The text the modem port is opened with: for Dial (0) the call text
// immediately followed by the phone number, for Answer (1) the answer
// text, for Connected (2) nothing.
std::string modemcommand(int action, const std::string& call, const std::string& number,
                         const std::string& answer);

}  // namespace gamewindow
