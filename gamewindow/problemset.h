// The problem-set side of a game window (document kind 2): opening a
// problem of a file, serving random problems of the user's level, judging
// the user's answers move by move, the level changes that follow, and the
// problem commands (next, previous, go to, show the correct answer,
// change difficulty, add, delete, save changes, add to a problem file).
//
// Every pause (the problem's reply, the replay of the correct answer) is
// a single-shot timer; opening another problem or closing the window
// cancels a pending step.
//
// User-interface thread only.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "gamewindow/gamedocument.h"
#include "gamewindow/problemsets.h"

namespace gamewindow {

// The user's problem settings: the difficulty (0 easy, 1 medium, 2 hard)
// and the level of each.
struct ProblemProfile {
  int difficulty = 1;
  int levels[3] = {20, 40, 70};
};

// Where the problem set reads and stores the user's profile, and asks for
// the difficulty; the program installs the real ones.
struct ProblemHost {
  std::function<ProblemProfile()> profile;
  std::function<void(const ProblemProfile&)> storeprofile;
  // Runs the difficulty dialog on the profile; false when cancelled.
  std::function<bool(ProblemProfile&)> askdifficulty;
  // Asks for a problem number; false when cancelled.
  std::function<bool(int& number)> asknumber;
  // Asks for a file to add the record to; empty when cancelled.
  std::function<std::string()> askfile;
  // Whether problems of a file are shown turned, mirrored and with the
  // colours swapped at random (level problems always are).
  std::function<bool()> randomorientation;
  // A problem-test run reached the end of its set: the program ends.
  std::function<void()> endtest;
  // The per-user "Problems" folder and the shipped one.
  std::string userfolder, shippedfolder;
};
void setproblemhost(ProblemHost host);
ProblemHost& problemhost();

// The name a random problem set is opened by.
bool israndomproblemsname(const std::string& path);

class ProblemSet : public QObject, public ProblemJudge {
  Q_OBJECT
 public:
  static constexpr int replaypause = 700;

  explicit ProblemSet(GameDocument& document, QObject* parent = nullptr);
  ~ProblemSet() override;

  // Opens a problem file at its first problem, or random problems for the
  // name "randomproblems.prb" without a folder (after the difficulty
  // dialog). False when nothing could be shown.
  bool open(const std::string& path);
  // Shows problem `number` of `path`; false (file left as it was) when the
  // file has no such problem.
  bool loadproblem(const std::string& path, int number);
  // A new, empty file at `path`: its first problem is being written.
  void startnew(const std::string& path);

  // ---- Commands ------------------------------------------------------------
  bool nextproblem();
  void previousproblem();
  void gotoproblem();
  bool gotoproblemnumber(int number);
  void showcorrectanswer();
  void changedifficulty();
  void deleteproblem();
  void addnewproblem();
  bool saveproblemchanges();
  bool addtoproblemfile(const std::string& path);
  void onaddtoproblemfile();
  // Appends the problem to a file the user picks, then deletes it here.
  void onmovetoproblemfile();
  void markcorrect();

  // ---- ProblemJudge ------------------------------------------------------------
  void followed(bool first) override;
  void refused(bool atroot) override;
  void computermoved(const MoveWork& work) override;

  // ---- State -------------------------------------------------------------------
  const std::string& path() const { return path_; }
  // "Solve Problems: " (or "Solve Problems (you are level N): " for level
  // problems), the file's name, " Problem " and the number.
  std::string title() const;
  int number() const { return number_; }
  int level() const { return level_; }
  bool levelproblems() const { return levelproblems_; }
  bool answered() const { return document_.answered(); }
  int correctfirst() const { return correctfirst_; }
  int problemsdone() const { return problemsdone_; }
  bool replaying() const { return replaytimer_.isActive(); }
  bool replypending() const { return replytimer_.isActive(); }
  // The problem-test log: where it is written and what it holds.
  const std::string& testlogpath() const { return testlogpath_; }
  const std::string& testlog() const { return testlog_; }
  bool testpending() const { return testtimer_.isActive(); }
  // Tests: pauses of 0, a fixed seed, a fake clock.
  void setpausescale(double scale) { pausescale_ = scale; }
  void seed(unsigned value) { random_.seed(value); }
  void setclock(std::function<double()> seconds) { clock_ = std::move(seconds); }
  // The moves Show Correct Answer would play from the root.
  std::vector<records::packedmove> correctline() const;

 signals:
  void problemchanged();

 private:
  void cancelsteps();
  void scorecorrect();
  void scorewrong();
  void replaystep();
  void settitle();
  double now() const;
  // The problem-test modes: the computer takes the problem, the log.
  void starttest();
  void writetestlog(const std::string& line);
  void endofset();

  GameDocument& document_;
  std::string path_;
  int number_ = 0;
  int level_ = 0;
  bool levelproblems_ = false;
  bool firstcorrect_ = false;
  int firstmover_ = 0;
  int correctfirst_ = 0;
  int problemsdone_ = 0;
  // The problem-test totals of the engine's work.
  long long testevals_ = 0;
  long long testtacticalnodes_ = 0;
  long long teststablenodes_ = 0;
  double start_ = 0;
  LevelFiles levelfiles_;
  ProblemHistory history_;
  std::mt19937 random_;
  double pausescale_ = 1.0;
  std::function<double()> clock_;
  QTimer replytimer_;
  QTimer replaytimer_;
  QTimer testtimer_;
  std::string testlogpath_, testlog_;
  // The log could not be written: the run goes on without it.
  bool testlogfailed_ = false;
  std::vector<records::packedmove> replay_;
  size_t replaynext_ = 0;
};

}  // namespace gamewindow
