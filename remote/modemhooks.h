// The entry points the game window calls for a two-player game over a
// modem link. The link fills them; until then they do nothing and the
// link never counts as busy.
//
// User-interface thread only.
#pragma once

#include <string>

namespace remote {

// The game window's side of a modem game, as the link knows it.
class modemdocument {
 public:
  virtual ~modemdocument() = default;
};

// How the port is opened.
enum modemaction : int { modemdial = 0, modemanswer = 1, modemconnected = 2 };

// Opens the port for the document: `command` is the dial text followed by
// the phone number, the answer text, or empty when already connected.
// False when no link could be made.
bool openmodemport(modemdocument* document, int action, const std::string& command, bool rts,
                   bool dtr, bool sendqueries);
// Ends the link and forgets its document.
void closemodemport();
// One move of the modem game, the user's or the computer's.
void sendmodemmove(int x, int y, int colour, bool pass);
// Asks the far end to start a new game.
void sendmodemnewgame();
// A command waits for the far end's answer: a move sent now would be
// refused, so the game window holds it until the link is free.
bool modemoutstanding();

}  // namespace remote
