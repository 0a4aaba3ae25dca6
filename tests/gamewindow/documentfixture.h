// Shared pieces of the game document tests: a window that records what
// the document shows, and an engine link that records requests and lets
// the test answer them.
#pragma once

#include <string>
#include <vector>

#include "gamewindow/gamedocument.h"
#include "gamewindow/messages.h"

namespace gamewindow {

struct RecordingWindow : DocumentWindow {
  std::string status, comment, title;
  std::vector<int> tomove;
  int updates = 0;
  void appendstatus(const std::string& text) override { status += text; }
  void clearstatus() override { status.clear(); }
  std::string commenttext() const override { return comment; }
  void setcommenttext(const std::string& text) override { comment = text; }
  void showtomove(int colour) override { tomove.push_back(colour); }
  void refreshpanel() override {}
  void updateviews(int) override { ++updates; }
  void settitle(const std::string& text) override { title = text; }
};

// Records the engine requests; the test plays the engine's part.
struct ScriptedEngine : EngineLink, records::enginesink {
  documentid ownerid = engineservice::nodocument;
  std::vector<SetupRequest> setups;
  std::vector<MoveRequest> moverequests;
  std::vector<std::string> plays;
  int releases = 0, stops = 0;
  documentid owner() const override { return ownerid; }
  void setupengine(const SetupRequest& r) override {
    setups.push_back(r);
    ownerid = r.document;
    plays.clear();
  }
  records::enginesink& sink() override { return *this; }
  void getcompmove(const MoveRequest& r) override { moverequests.push_back(r); }
  void releaseengine() override {
    ++releases;
    ownerid = engineservice::nodocument;
  }
  void stopsearch() override { ++stops; }
  void forget(documentid) override {}
  std::vector<int> komis;
  std::vector<int> suggestions;  // the flags of each request
  int territories = 0;
  void setkomi(documentid, int komi) override { komis.push_back(komi); }
  void getsuggestions(documentid, int flags, int) override { suggestions.push_back(flags); }
  void territory(documentid, int, int, int) override { ++territories; }
  void queuemove(records::packedmove m, int) override { plays.push_back(records::movetext(m, 19)); }
  void queuesetup(records::packedmove m, int) override { plays.push_back("setup " + records::movetext(m, 19)); }
  void queuetakeback(int) override { plays.push_back("takeback"); }
};

// Collects message boxes while it lives.
struct MessageRecorder {
  std::vector<std::string> texts;
  MessageHandler old;
  MessageRecorder() {
    old = setmessagehandler([this](const std::string& t) { texts.push_back(t); });
  }
  ~MessageRecorder() { setmessagehandler(old); }
};

}  // namespace gamewindow
