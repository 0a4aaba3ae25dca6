// A server client on a byte feeder with recording fakes for its windows
// and game-window callbacks: what the tests of the client's behaviour use.
#pragma once

#include "chatresponder/testhost.h"
#include "remote/conversation.h"
#include "remote/serverclient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace clienttest {

// A conversation window without a widget: the real conversation model,
// whose lines go back through the client as the program's window does.
class fakechat : public remote::chatview {
 public:
  // client is a reference to the fixture's pointer, so lines sent after the pointer is set reach
  // the client, and lines sent while it is null are dropped.
  fakechat(chatresponder::responderhost& host, remote::srvclient*& client) : model(host, false) {
    // The window passes itself, so the client can tell which conversation a line came from.
    model.send = [this, &client](const std::string& text) {
      if (client) client->sendchat(text, this);
    };
  }
  // Each shown line is counted and goes to the model, which may answer through send.
  void chatappend(const std::string& text, bool respond) override {
    ++shown;
    model.chatappend(text, respond);
  }
  void settitle(const std::string& text, const std::string& partner) override {
    title = text;
    model.setpartner(partner);
  }
  void restore() override { ++shown; }
  remote::conversation model;
  std::string title;
  int shown = 0;
  // Set by recordingui::destroychat; the window stays owned by chats so the client's pointer to it
  // never dangles during a test.
  bool destroyed = false;
};

// Records every call the client makes on its windows, and answers with the fields the test sets
// beforehand.
class recordingui : public remote::clientui {
 public:
  // Records whether the choice was interactive; with cancel set the choice fails, otherwise the
  // preset account is handed out.
  bool chooseaccount(bool interactive, remote::serveraccount& out) override {
    interactives.push_back(interactive);
    if (cancel) return false;
    out = account;
    return true;
  }
  bool makeconsoles() override {
    if (noconsole) return false;
    consoles = true;
    return true;
  }
  void prepareconsoles() override {}
  bool consoleexists() const override { return consoles; }
  void showconsole() override { ++shown; }
  // Console and debug texts build up in two strings that loggedin clears.
  void consoleprint(remote::consolekind which, std::string_view text) override {
    (which == remote::consolekind::console ? console : debug).append(text);
  }
  void destroyconsoles() override { consoles = false; }
  // onmessage lets a test act while the client is still inside this call.
  void message(const std::string& text) override {
    messages.push_back(text);
    if (onmessage) onmessage(text);
  }
  bool showwholist() override { return listsmade; }
  bool showgamelist() override { return listsmade; }
  bool showstoredlist() override { return listsmade; }
  void showstatistics(const remote::statsrecord& record) override { statistics.push_back(record); }
  bool whoavailable() override { return available; }
  // Records the opponent asked about; with no challenge set it refuses, otherwise the choice
  // becomes the challenge, keeping the asked opponent when the challenge names none.
  bool askmatch(remote::matchchoice& choice) override {
    asked.push_back(choice.opponent);
    if (!challenge) return false;
    std::string name = choice.opponent;
    choice = *challenge;
    if (choice.opponent.empty()) choice.opponent = name;
    return true;
  }
  // The answer is stored so the test can accept or decline later through pendinganswer; a newer
  // offer replaces it.
  void matchrequested(const remote::matchoffer& offer, std::function<void(bool, int)> answer) override {
    offers.push_back(offer);
    pendinganswer = std::move(answer);
  }
  void adjournasked(const std::string& text, std::function<void(bool)> answer) override {
    adjournments.push_back(text);
    pendingadjourn = std::move(answer);
  }
  void playsound(int sound) override { sounds.push_back(sound); }
  remote::chatview* makechat() override {
    chats.push_back(std::make_unique<fakechat>(chathost, client));
    return chats.back().get();
  }
  // Only marks the window; it is neither freed nor removed, so livechats leaves it out.
  void destroychat(remote::chatview* window) override {
    for (auto& chat : chats) {
      if (chat.get() == window) chat->destroyed = true;
    }
  }
  // The live conversation windows, in the order made.
  std::vector<fakechat*> livechats() const {
    std::vector<fakechat*> out;
    for (const auto& chat : chats)
      if (!chat->destroyed) out.push_back(chat.get());
    return out;
  }

  // Each list has three entries and row is 1; "ana", the login of loggedin's welcome line, is the
  // entry at index 1.
  remote::serveraccount account = [] {
    remote::serveraccount a;
    a.row = 1;
    a.address = {"igs.invalid", "127.0.0.1", "other.invalid"};
    a.port = {6969, 9696, 7000};
    a.login = {"nobody", "ana", "other"};
    a.password = {"x", "s3cret-pw", "y"};
    return a;
  }();
  bool cancel = false;
  bool noconsole = false;
  bool consoles = false;
  bool listsmade = true;
  int shown = 0;
  std::vector<bool> interactives;
  std::string console, debug;
  std::vector<std::string> messages;
  std::function<void(const std::string&)> onmessage;
  std::vector<remote::statsrecord> statistics;
  bool available = false;
  std::optional<remote::matchchoice> challenge;
  std::vector<std::string> asked;
  std::vector<remote::matchoffer> offers;
  std::function<void(bool, int)> pendinganswer;
  std::vector<std::string> adjournments;
  std::function<void(bool)> pendingadjourn;
  std::vector<int> sounds;
  // chats is declared after chathost, so the windows are destroyed before the host they were built
  // on.
  chatresponder::testing::testhost chathost{BROVAN_DATA_DIR};
  remote::srvclient* client = nullptr;
  std::vector<std::unique_ptr<fakechat>> chats;
};

// Every callback appends a short text to calls, in call order, so a test can compare the whole
// sequence or filter it with callswith.
class recordingslots : public remote::slotcallbacks {
 public:
  // Always accepts the new game; the name is kept apart from calls.
  bool newclientgame(int slot, const std::string& name, int, int, int, float) override {
    calls.push_back("new " + std::to_string(slot));
    names.push_back(name);
    return true;
  }
  std::vector<std::string> names;
  void closeclientgame(int slot) override { calls.push_back("close " + std::to_string(slot)); }
  void clientcomment(int slot, const std::string& text) override {
    calls.push_back("comment " + std::to_string(slot) + " " + text);
  }
  void clientstatus(int slot, const std::string& text) override {
    calls.push_back("status " + std::to_string(slot) + " " + text);
  }
  void clientcomputermove() override { calls.push_back("computermove"); }
  void clienthandicap(int slot, int, int, int, int, int, bool) override {
    calls.push_back("handicap " + std::to_string(slot));
  }
  void clientranks(int slot, const std::string&, const std::string&) override {
    calls.push_back("ranks " + std::to_string(slot));
  }
  void clientscoring(bool) override { calls.push_back("scoring"); }
  void clientscore() override { calls.push_back("score"); }
  void clientundo(int slot) override { calls.push_back("undo " + std::to_string(slot)); }
  // Points are written for boardsize; moves that are not live get " replayed".
  void clientmove(int slot, records::packedmove move, int, int, int, int, bool live) override {
    calls.push_back("move " + std::to_string(slot) + " " + records::movetext(move, boardsize) + (live ? "" : " replayed"));
  }
  void clientcolour(int slot, int colour, bool computerplays) override {
    calls.push_back("colour " + std::to_string(slot) + " " + std::to_string(colour) + (computerplays ? " computer" : ""));
  }
  void clientgameover(int slot) override { calls.push_back("over " + std::to_string(slot)); }
  void clientmarkdead(records::packedmove point) override {
    calls.push_back("dead " + records::movetext(point, boardsize));
  }
  // The board size moves are written for.
  int boardsize = 19;
  std::vector<std::string> calls;
};

// A client connected to a fed server; `loggedin()` brings it through an
// NNGS login in client mode with the three toggles answered.
class ClientTest : public ::testing::Test {
 protected:
  // The link is told the connection is made only after connectserver has started it.
  void connect() {
    ASSERT_TRUE(client.connectserver(true));
    link.connected();
  }
  // Feeds the prompts, welcome and answers of the three toggles, each group followed by a "1 5"
  // prompt line; the sent bytes and console texts are then dropped, so a test sees only what
  // follows.
  void loggedin() {
    connect();
    feed("Login: ");
    feed("Password: ");
    feed("9 Welcome to NNGS, ana.\r\n");
    feed("1 5\r\n");
    feed("9 Set quiet to be True.\r\n9 Set verbose to be False.\r\n9 Set bell to be False.\r\n");
    feed("1 5\r\n");
    ASSERT_TRUE(client.loggedin);
    ASSERT_EQ(client.queuedcount(), 0);
    link.takesent();
    ui.console.clear();
    ui.debug.clear();
  }
  // The slot holds server game `number`.
  void occupy(int slot, int number) {
    // Marks the slot active directly, without the server messages that would normally fill it.
    client.gameslots[static_cast<std::size_t>(slot)].active = 1;
    client.gameslots[static_cast<std::size_t>(slot)].gamenumber = number;
  }
  void feed(std::string_view bytes) { link.feed(bytes); }
  std::string sent() { return link.takesent(); }

  remote::bytefeeder link;
  recordingui ui;
  recordingslots games;
  // link, ui and games are declared first because the client is built from them.
  remote::srvclient client{link, ui, games};
  // The conversation windows reach the client through this.
  bool wired = [this] {
    ui.client = &client;
    return true;
  }();
  // Which calls of the game callbacks hold `part`.
  std::vector<std::string> callswith(std::string_view part) const {
    std::vector<std::string> out;
    for (const std::string& call : games.calls)
      if (call.find(part) != std::string::npos) out.push_back(call);
    return out;
  }
};

inline bool holds(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

}  // namespace clienttest
