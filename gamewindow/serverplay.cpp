// Server and modem games at a game document: the moves that arrive from
// the Internet server and from the modem link, the server's handicap,
// undo and scoring phase, the score the computer sends for the user, the
// Internet menu's commands and the question before the user's running
// server game is closed.
//
// A move from outside is tested against the position after the record's
// last node before it enters the record, whether or not the user is
// looking at that node: the record never holds a move its board refused.
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/board/messages.h"
#include "records/movenode.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/messages.h"
#include "gamewindow/remotehooks.h"

namespace gamewindow {

using records::packedmove;

namespace {

// The label of a move sent to the server and not yet echoed: one
// character, 3 when White moved, 4 when Black did.
std::string pendinglabel(int colour) { return std::string(1, colour == records::WHITE ? '\3' : '\4'); }

}  // namespace

bool GameDocument::legalatend(packedmove move) const {
  if (!record()) return false;
  if (move.ispass()) return true;
  if (!record()->board.onboard(move)) return false;
  if (record()->atrecordend()) return record()->board.islegal(move, record()->rules, record()->kopoint);
  // The position after the last node, built from the root on a board of
  // our own: the record's board and cursor stay where the user looks.
  std::vector<const records::movenode*> path;
  for (const records::movenode* node = record()->endnode(); node; node = node->isroot() ? nullptr : node->parent) {
    path.push_back(node);
  }
  auto board = std::make_unique<records::goboard>(record()->boardsize());
  packedmove ko;
  for (auto at = path.rbegin(); at != path.rend(); ++at) {
    const records::movenode* node = *at;
    if (!node->isroot() && !node->move.isnone()) {
      records::stonelist taken;
      if (!board->islegal(node->move, record()->rules, ko)) return false;
      if (!board->boardplay(node->move, record()->rules, ko, taken)) return false;
    }
    auto place = [&](const records::stonelist& stones, int colour) {
      for (packedmove entry : stones) {
        entry.setcolour(colour);
        records::stonelist before;
        board->boardsetup(entry, before);
      }
    };
    place(node->blacksetup, records::BLACK);
    place(node->whitesetup, records::WHITE);
    place(node->emptysetup, records::NOCOLOUR);
  }
  return board->islegal(move, record()->rules, ko);
}

bool GameDocument::playservermove(packedmove m, int whiteseconds, int blackseconds, int whitestones,
                                  int blackstones, bool live) {
  if (!record() || m.isnone()) return false;
  if (m.ispoint() && !record()->board.onboard(m)) return false;
  if (!legalatend(m)) {
    appendstatus("The server's move " + records::movetext(m, record()->boardsize()) +
                 " is not legal here; it was not entered.\r\n");
    return false;
  }
  if (scorespending_ != 0) scoresskipped_ = scorespending_;
  clocks_.clock[1] = static_cast<std::int64_t>(whiteseconds) * 1000;
  clocks_.clock[0] = static_cast<std::int64_t>(blackseconds) * 1000;
  clocks_.otstones[1] = whitestones;
  clocks_.otstones[0] = blackstones;
  const bool atlast = record()->atrecordend();
  if (atlast) {
    savecomment();
    if (live) stonesound(m);
    forgetsequence();
    // The move becomes the record's last node, and the cursor steps onto it.
    record()->recordmove(m);
    record()->addmove(m, false, ensureengine(), true);
    if (live) capturesound(m);
    if (m.ispass()) appendstatus("Pass\r\n");
    shownode();
    scoringmode_ = groupstatusshown_ = false;
  } else {
    // The user reviews an earlier move: the move joins the end only.
    record()->recordmove(m);
  }
  modified_ = true;
  updateviews();
  showtomove();
  if (atlast && territorymode_ && attachengine()) {
    clearstatus();
    if (m.ispass()) appendstatus("Pass\r\n");
    engine_->territory(id_, record()->handicap, record()->boardsize(), record()->rules);
  }
  if (live) computerturn();
  return true;
}

void GameDocument::setserverhandicap(int count, int whiteseconds, int blackseconds, int whitestones,
                                     int blackstones, bool live) {
  if (!record()) return;
  placehandicap(count);
  record()->handicap = count;
  record()->setrecordkomi(25);
  record()->setproperty("komi", "0.5");
  clocks_.clock[1] = static_cast<std::int64_t>(whiteseconds) * 1000;
  clocks_.clock[0] = static_cast<std::int64_t>(blackseconds) * 1000;
  clocks_.otstones[1] = whitestones;
  clocks_.otstones[0] = blackstones;
  updateviews();
  showtomove();
  // The engine is set up again, with the handicap, at its next use.
  if (attached_ && engine_ && engine_->owner() == id_) {
    engine_->releaseengine();
    attached_ = false;
  }
  if (territorymode_ && attachengine()) {
    clearstatus();
    engine_->territory(id_, record()->handicap, record()->boardsize(), record()->rules);
  }
  if (live) computerturn();
}

void GameDocument::setgameclocks(int whiteseconds, int blackseconds, int byoseconds) {
  clocks_.clock[0] = clocks_.maintime[0] = static_cast<std::int64_t>(blackseconds) * 1000;
  clocks_.clock[1] = clocks_.maintime[1] = static_cast<std::int64_t>(whiteseconds) * 1000;
  clocks_.ottime[0] = clocks_.ottime[1] = static_cast<std::int64_t>(byoseconds) * 1000;
  updateviews();
  showtomove();
}

bool GameDocument::playmodemmove(packedmove m) {
  if (!record() || m.isnone()) return false;
  // The far end sends its pass again when our acknowledgement came late
  // (the computer was scoring the finished game): the same side cannot
  // pass twice in a row, so the repeat is taken as done, not played. (The
  // far end's move joins the record at its current node, so that is the
  // move before it; the record end that server games keep is not kept here.)
  const records::movenode* last = record()->current();
  if (m.ispass() && last && !last->isroot() && last->move.ispass() && last->move.colour() == m.colour()) return true;
  // Nor is a pass once two passes ended the game: it is the far end's last
  // pass sent again (GNU Go repeats it as a new command after the end).
  if (m.ispass() && gameisover()) return true;
  if (m.ispoint() && (!record()->board.onboard(m) || record()->board.stoneat(m.x(), m.y()) != records::NOCOLOUR)) {
    return false;
  }
  savecomment();
  const bool tell = ensureengine();
  if (!record()->board.islegal(m, record()->rules, record()->kopoint)) return false;
  forgetsequence();
  if (!record()->addmove(m, false, tell, true)) return false;
  scoringmode_ = groupstatusshown_ = false;
  stonesound(m);
  capturesound(m);
  if (kind_ == 0) modified_ = true;
  shownode();
  updateviews();
  showtomove();
  if (territorymode_ && attachengine()) {
    clearstatus();
    if (m.ispass()) appendstatus("Pass\r\n");
    engine_->territory(id_, record()->handicap, record()->boardsize(), record()->rules);
  }
  computerturn();
  return true;
}

void GameDocument::relaytomodem(packedmove m) {
  if (kind_ == 3 || (!m.ispoint() && !m.ispass())) return;
  ModemHooks* modem = modemhooks();
  if (!modem || !modem->ismodemgame(*this)) return;
  // The link holds the move while an earlier one waits for its answer.
  modem->sendmodemmove(m.ispoint() ? m.x() : -1, m.ispoint() ? m.y() : -1, m.colour(), m.ispass());
}

bool GameDocument::sendtoserver(packedmove m) {
  if (!record() || !ownservergame()) return false;
  if (servercolour_ != record()->colourtomove()) {
    appendstatus("It is not your move\r\n");
    return true;
  }
  ServerHooks* server = serverhooks();
  if (m.ispass()) {
    if (gamesettings().passsound) playsound(4);
  } else if (m.ispoint()) {
    // Cleared with the labels when the server's echo enters the record.
    record()->board.setlabel(m.x(), m.y(), pendinglabel(record()->colourtomove()));
  }
  if (server) server->sendservermove(m);
  return true;
}

void GameDocument::undolastmove() {
  if (!record() || record()->endnode() == record()->root()) return;
  if (record()->atrecordend()) {
    backonemove();
    shownode();
  }
  forgetsequence();
  record()->dropendmove();
  refreshterritory();
  showtomove();
  updateviews();
  computerturn();
}

void GameDocument::setscoringmode(bool on) {
  serverscoring_ = on;
  if (!record()) return;
  for (records::pointlabel& cell : record()->board.labels) cell[0] = 0;
}

void GameDocument::requestscore() {
  if (!attachengine()) return;
  if (scorespending_ != 0) ++scoresskipped_;
  ++scorespending_;
  if (scorespending_ == scoresskipped_) --scoresskipped_;
  engine_->score(id_, record()->handicap, record()->boardsize(), -1, record()->rules, false);
}

void GameDocument::appendcomment(const std::string& text) {
  if (!record()) return;
  const bool was = modified_;
  record()->addtoendcomment(text);
  shownode();
  if (kind_ == 0 || kind_ == 2) {
    modified_ = true;
  } else {
    modified_ = was;
  }
  updateviews();
}

void GameDocument::onmatchcommand(const char* text) {
  if (ServerHooks* server = serverhooks()) server->sendmatchcommand(text);
}

void GameDocument::onaddtime() {
  if (ServerHooks* server = serverhooks(); server && server->connected()) server->sendcommand("addtime 1");
}

void GameDocument::ontalk() {
  if (ServerHooks* server = serverhooks(); server && server->matchinprogress()) server->openchat();
}

void GameDocument::onkibitz() {
  if (ServerHooks* server = serverhooks()) server->openkibitz(clientslot_);
}

bool GameDocument::mayclose() {
  if (!ownservergame() || gameisover()) return true;
  if (askquestion("Are you sure you want to resign now?")) return true;
  // Not resigning: the game may be adjourned instead; the window stays
  // either way and the server ends the game when it is adjourned.
  if (askquestion("Request an adjournment instead?")) onmatchcommand("adjourn");
  return false;
}

}  // namespace gamewindow
