// What a game window asks of the program's Internet server client and of
// its modem link. The game window holds neither: the program installs one
// object of each kind at start (app/), tests install recording fakes, and
// while none is installed a server game sends nothing and no game is a
// modem game.
//
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "records/packedmove.h"

namespace gamewindow {

class GameDocument;

class ServerHooks {
 public:
  virtual ~ServerHooks() = default;
  virtual bool connected() const = 0;
  // The user's own match is in progress on the server.
  virtual bool matchinprogress() const = 0;
  // The user's move in the match (a point, a pass, or kind none for a
  // resignation), and a dead group's point during scoring.
  virtual void sendservermove(records::packedmove move) = 0;
  // The computer scored the match for the user: one flag per point,
  // index y * size + x, on at one stone of each dead group.
  virtual void senddeadstones(const std::vector<int>& marks, int size) = 0;
  // Queued awaiting the prompt, not echoed; dropped unless connected with
  // a match in progress ("resign", "adjourn", "undo", "done").
  virtual void sendmatchcommand(const std::string& text) = 0;
  // Queued awaiting the prompt while connected ("addtime 1").
  virtual void sendcommand(const std::string& text) = 0;
  // The conversation with the match's opponent, the kibitz window of an
  // observed game's slot, and a conversation with the program's own chat
  // responder without a server.
  virtual void openchat() = 0;
  virtual void openkibitz(int slot) = 0;
  virtual void openlocalchat() = 0;
  // A server game's window goes: its slot is emptied and the server told
  // (resign for the match, unobserve for an observed game).
  virtual void releaseclientgame(GameDocument& document) = 0;
};

class ModemHooks {
 public:
  virtual ~ModemHooks() = default;
  // The document is the program's modem game.
  virtual bool ismodemgame(const GameDocument& document) const = 0;
  // A move played in the modem game; the link sends it when it is free.
  virtual void sendmodemmove(int x, int y, int colour, bool pass) = 0;
  // Runs the modem set-up for a new game of the document: false when the
  // user cancelled; otherwise the document is the modem game and its port
  // is open (or its failure is in the status pane).
  virtual bool startmodemgame(GameDocument& document) = 0;
  // The modem game's document goes: the port is closed and the program
  // has no modem game.
  virtual void closemodemport(GameDocument& document) = 0;
};

// The installed hooks; null while none is. The previous one is returned.
ServerHooks* serverhooks();
ServerHooks* setserverhooks(ServerHooks* hooks);
ModemHooks* modemhooks();
ModemHooks* setmodemhooks(ModemHooks* hooks);

}  // namespace gamewindow
