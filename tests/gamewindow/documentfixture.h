// Shared pieces of the game document tests: a window that records what
// the document shows, an engine link that records requests and lets the
// test answer them, scripted dialogs and records read from SGF text.
#pragma once

#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gamewindow/gamedocument.h"
#include "gamewindow/messages.h"
#include "records/filedispatch.h"

namespace gamewindow {

// Each text the document sets is kept in a public field so a test can compare it afterwards. The
// setters overwrite their field, except appendstatus, which adds to the end of status until
// clearstatus empties it.
struct RecordingWindow : DocumentWindow {
  std::string status, comment, title, statusbar;
  void setstatusbartext(const std::string& text) override { statusbar = text; }
  // Every colour passed to showtomove, in call order; nothing here clears it.
  std::vector<int> tomove;
  int updates = 0;
  void appendstatus(const std::string& text) override { status += text; }
  void clearstatus() override { status.clear(); }
  // The document reads the comment pane through this, so a test plays typing into the pane by
  // assigning to comment.
  std::string commenttext() const override { return comment; }
  void setcommenttext(const std::string& text) override { comment = text; }
  void showtomove(int colour) override { tomove.push_back(colour); }
  void refreshpanel() override {}
  void updateviews(int) override { ++updates; }
  void settitle(const std::string& text) override { title = text; }
};

// Records the engine requests; the test plays the engine's part.
struct ScriptedEngine : EngineLink, records::enginesink {
  // Starts at nodocument. setupengine sets it to the request's document and releaseengine puts it
  // back, so owner() reports which document last set the engine up and has not released it.
  documentid ownerid = engineservice::nodocument;
  std::vector<SetupRequest> setups;
  std::vector<MoveRequest> moverequests;
  std::vector<std::string> plays;
  int releases = 0, stops = 0;
  documentid owner() const override { return ownerid; }
  // Clearing plays here means plays holds only the moves, setups and takebacks queued since the
  // last setup request.
  void setupengine(const SetupRequest& r) override {
    setups.push_back(r);
    ownerid = r.document;
    plays.clear();
  }
  // Returning this object as the sink routes queuemove, queuesetup and queuetakeback into plays.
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
  void territory(documentid, int, int, int rules) override {
    ++territories;
    asked.push_back("territory " + std::to_string(rules));
  }
  // The analysis requests in order, each as its name and numbers.
  std::vector<std::string> asked;
  // Takes ownership of the record from the latest fuslearn call only; learnedgames counts every
  // call.
  std::unique_ptr<knowledge::learnrecord> learned;
  int learnedgames = 0;
  struct Eval {
    int montecarlo, colour;
    bool redraw;
  };
  std::vector<Eval> evals;
  // Each number gets a leading space, so words({3, 19, 0}) gives " 3 19 0" and "score" +
  // words(...) reads "score 3 19 0 ...", with final written as 1 or 0.
  static std::string words(std::initializer_list<long long> numbers) {
    std::string text;
    for (long long n : numbers) text += " " + std::to_string(n);
    return text;
  }
  void score(documentid, int handicap, int size, int clicked, int rules, bool final) override {
    asked.push_back("score" + words({handicap, size, clicked, rules, final ? 1 : 0}));
  }
  void points(documentid, int colour, int, int, int rules) override {
    asked.push_back("points" + words({colour, rules}));
  }
  void fuslearn(documentid, std::unique_ptr<knowledge::learnrecord> game) override {
    learned = std::move(game);
    ++learnedgames;
  }
  void geteval(documentid, int montecarlo, bool redraw, int colour, int, int, int) override {
    evals.push_back({montecarlo, colour, redraw});
  }
  // Moves in asked and plays are written by movetext for 19 lines, whatever the record's size.
  void gstat(documentid, records::packedmove m) override { asked.push_back("gstat " + records::movetext(m, 19)); }
  void why(documentid, records::packedmove m, bool tocomment, int colour) override {
    asked.push_back("why " + records::movetext(m, 19) + words({tocomment ? 1 : 0, colour}));
  }
  void hint(documentid, int colour, int, int) override { asked.push_back("hint" + words({colour})); }
  void showmoves(documentid, int a, int b, int colour) override {
    asked.push_back("showmoves" + words({a, b, colour}));
  }
  void solve(documentid, int point, int colour) override { asked.push_back("solve" + words({point, colour})); }
  void bestseq(documentid, int point) override { asked.push_back("bestseq" + words({point})); }
  void analyze(documentid, int rules, int handicap) override {
    asked.push_back("analyze" + words({rules, handicap}));
  }
  // How many requests begin with the word.
  int count(const std::string& word) const {
    int n = 0;
    // rfind(word, 0) == 0 holds only when the entry starts with word, so count("show") counts the
    // "showmoves ..." entries and count("s") would also count "score" and "solve".
    for (const std::string& a : asked) n += a.rfind(word, 0) == 0;
    return n;
  }
  void queuemove(records::packedmove m, int) override { plays.push_back(records::movetext(m, 19)); }
  void queuesetup(records::packedmove m, int) override { plays.push_back("setup " + records::movetext(m, 19)); }
  void queuetakeback(int) override { plays.push_back("takeback"); }
};

// Collects message boxes while it lives.
struct MessageRecorder {
  std::vector<std::string> texts;
  MessageHandler old;
  // The previous handler is kept in old and put back by the destructor, so every message box shown
  // while the recorder lives lands in texts instead.
  MessageRecorder() {
    old = setmessagehandler([this](const std::string& t) { texts.push_back(t); });
  }
  ~MessageRecorder() { setmessagehandler(old); }
};

// A record read from SGF text, at its root with its setup stones placed.
inline std::unique_ptr<records::gametree> recordof(const std::string& sgf) {
  auto record = std::make_unique<records::gametree>(19, 0, true, 0);
  // The record's own messages go to a handler that drops them.
  record->setmessagehandler([](const std::string&) {});
  // A reading failure marks the test failed and prints the text, but the record is still returned.
  EXPECT_TRUE(records::readrecordtext(*record, sgf, "test.sgf", 1, records::PROBLEMNONE)) << sgf;
  // placesetup runs after toroot, so the board shows the root's setup stones before any test step.
  record->toroot();
  record->placesetup();
  return record;
}

// Answers the dialogs the document runs, in order, while it lives; a
// dialog with no answer left is cancelled.
struct ScriptedDialogs {
  std::vector<std::function<int(QDialog&)>> answers;
  DialogRunner old;
  ScriptedDialogs() {
    // Each dialog takes the oldest answer and removes it. With none left, Rejected is returned,
    // which the document sees as Cancel.
    old = setdialogrunner([this](QDialog& dialog) {
      if (answers.empty()) return static_cast<int>(QDialog::Rejected);
      auto answer = answers.front();
      answers.erase(answers.begin());
      return answer(dialog);
    });
  }
  // Puts back the runner that was in place before this object.
  ~ScriptedDialogs() { setdialogrunner(old); }
  // Copies are deleted because the installed runner captures this object's address.
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;
  void push_back(std::function<int(QDialog&)> answer) { answers.push_back(std::move(answer)); }
  bool empty() const { return answers.empty(); }
};

}  // namespace gamewindow
