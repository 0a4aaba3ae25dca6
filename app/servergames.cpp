/*
 * FrameClientWindows opens and closes server game windows through the frame's document manager.
 * ServerGameHooks forwards a game window's requests to the server client, or to the slot table for
 * the release of a closed window's slot. Plain commands are sent only while connected; match
 * commands are sent only while connected and slot 0 is active.
 */
#include "app/servergames.h"

#include "gamewindow/gamewindow.h"
#include "platform/qt/documents.h"
#include "remote/windows/chatwindow.h"

namespace app {

using gamewindow::GameDocument;
using gamewindow::GameWindowDocument;

GameDocument* FrameClientWindows::open(const std::string& title) {
  platform::DocumentTemplate* owner = documents_.templatefor(QStringLiteral("server.go"));
  // Without a server.go template, nothing opens and null is returned.
  if (!owner) return nullptr;
  std::unique_ptr<platform::Document> made = owner->create();
  auto* game = dynamic_cast<GameWindowDocument*>(made.get());
  // A made document that is not a game window is destroyed with the unique_ptr, and null is
  // returned.
  if (!game) return nullptr;
  game->settitle(QString::fromStdString(title));
  documents_.adddocument(std::move(made), *owner);
  // The returned game stays owned by its document, which the manager now holds.
  return &game->game();
}

void FrameClientWindows::close(GameDocument& document) {
  // The document is found by its inner game, because callers pass the GameDocument and not the
  // window's document.
  for (platform::Document* open : documents_.documents()) {
    auto* game = dynamic_cast<GameWindowDocument*>(open);
    if (game && &game->game() == &document) {
      // The server ended it: nothing is asked and nothing is sent.
      documents_.closedocument(open->id(), false);
      return;
    }
  }
}

bool ServerGameHooks::connected() const { return client_.connected != 0; }

bool ServerGameHooks::matchinprogress() const { return client_.gameslots[0].active != 0; }

void ServerGameHooks::sendservermove(records::packedmove move) { client_.sendservermove(move); }

void ServerGameHooks::senddeadstones(const std::vector<int>& marks, int size) {
  client_.senddeadstones(marks, size);
}

void ServerGameHooks::sendmatchcommand(const std::string& text) {
  if (connected() && matchinprogress()) client_.sendenqueue(text, false, remote::waitprompt);
}

void ServerGameHooks::sendcommand(const std::string& text) {
  if (connected()) client_.sendenqueue(text, false, remote::waitprompt);
}

void ServerGameHooks::openchat() {
  // The chat opens with the current game opponent, and pending messages are flushed straight
  // after.
  client_.openchat(client_.gameopponent);
  client_.flushmessages();
}

void ServerGameHooks::openlocalchat() { remote::openlocalchat(owner_); }

void ServerGameHooks::openkibitz(int slot) { client_.openkibitz(slot); }

void ServerGameHooks::releaseclientgame(GameDocument& document) { table_.releaseclientgame(document); }

}  // namespace app
