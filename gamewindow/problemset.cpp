/*
 * Runs problem solving in a game document: it loads one problem of a file, serves random problems
 * near the user's level, judges moves and adjusts levels. The constructor registers this object as
 * the document's ProblemJudge, so the document calls followed, refused and computermoved. Their
 * status lines and scoring rely on state that loadproblem sets: firstmover_, start_ and the
 * answered flag. Three single-shot timers carry the delayed steps: the problem's reply to the
 * user, each move of the correct-answer replay, and the step to the next problem in test mode.
 * cancelsteps stops all three before a new problem is shown and at destruction. Every use of a
 * callback of the process-wide ProblemHost first checks that the callback is set.
 */
#include "gamewindow/problemset.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "gamewindow/lowercase.h"
#include "gamewindow/messages.h"
#include "platform/safefile.h"
#include "records/filedispatch.h"
#include "records/gametree.h"
#include "records/movenode.h"
#include "records/sgf.h"

namespace gamewindow {

namespace fs = std::filesystem;
using records::packedmove;

namespace {

// One host serves the whole process, and setproblemhost replaces it whole.
ProblemHost& host() {
  static ProblemHost h;
  return h;
}

// Returns the text after the last '/': "sets/life.prb" gives "life.prb", and a path with no '/' is
// returned as is.
std::string filetitle(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void setproblemhost(ProblemHost h) { host() = std::move(h); }
ProblemHost& problemhost() { return host(); }

// Compares the whole lowercased path, so "RandomProblems.PRB" matches but a name with a folder in
// front does not.
bool israndomproblemsname(const std::string& path) { return lowercase(path) == "randomproblems.prb"; }

ProblemSet::ProblemSet(GameDocument& document, QObject* parent)
    : QObject(parent), document_(document), random_(std::random_device{}()) {
  replytimer_.setSingleShot(true);
  replaytimer_.setSingleShot(true);
  // The reply is the next move stored in the record. followed set busy while the pause ran.
  connect(&replytimer_, &QTimer::timeout, this, [this] {
    document_.setbusy(false);
    if (document_.forwardonemove()) document_.refreshaftermove();
  });
  connect(&replaytimer_, &QTimer::timeout, this, [this] { replaystep(); });
  testtimer_.setSingleShot(true);
  // In test mode each answered problem schedules this step; when no further problem loads, the run
  // ends through the host.
  connect(&testtimer_, &QTimer::timeout, this, [this] {
    if (!nextproblem()) endofset();
  });
  // From here on, the document reports the user's and the computer's moves to this object.
  document_.setproblemjudge(this);
}

ProblemSet::~ProblemSet() {
  cancelsteps();
  document_.setproblemjudge(nullptr);
}

double ProblemSet::now() const {
  // Returns seconds as a double; the test clock, when set, replaces the steady clock.
  if (clock_) return clock_();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ProblemSet::cancelsteps() {
  // Busy is cleared only when a reply was pending, because only followed sets it, and only for
  // that pause.
  if (replytimer_.isActive()) document_.setbusy(false);
  replytimer_.stop();
  replaytimer_.stop();
  testtimer_.stop();
  replay_.clear();
}

bool ProblemSet::open(const std::string& path) {
  // Any other name opens that file at problem 1.
  if (!israndomproblemsname(path)) return loadproblem(path, 1);
  ProblemHost& h = host();
  // Shipped level files are copied into the user's folder only when that folder has none yet.
  if (!h.shippedfolder.empty()) installlevelfiles(h.shippedfolder, h.userfolder);
  ProblemProfile profile = h.profile ? h.profile() : ProblemProfile();
  if (h.askdifficulty) {
    // Cancelling the dialog leaves random mode off and shows nothing.
    if (!h.askdifficulty(profile)) return false;
    if (h.storeprofile) h.storeprofile(profile);
  }
  levelproblems_ = true;
  document_.setlevelproblems(true);
  return nextproblem();
}

void ProblemSet::startnew(const std::string& path) {
  cancelsteps();
  path_ = path;
  number_ = 1;
  levelproblems_ = false;
  firstcorrect_ = false;
  document_.setproblemnumber(1);
  document_.setanswered(false);
}

std::string ProblemSet::title() const {
  std::string head = "Solve Problems: ";
  if (levelproblems_) {
    // Example: difficulty 1 with levels {20, 40, 70} gives "Solve Problems (you are level 40): "
    // followed by the file name and the number.
    const ProblemProfile p = host().profile ? host().profile() : ProblemProfile();
    head = "Solve Problems (you are level " + std::to_string(p.levels[std::clamp(p.difficulty, 0, 2)]) + "): ";
  }
  return head + filetitle(path_) + " Problem " + std::to_string(number_);
}

void ProblemSet::settitle() {
  if (auto* window = document_.window()) window->settitle(title());
}

bool ProblemSet::loadproblem(const std::string& path, int number) {
  std::string text;
  if (!platform::readwholefile(path, text)) {
    showmessage("Can't open file " + path);
    return false;
  }
  const int flag = records::problemflagof(text);
  // For an SGF problem file, a number outside 1..count fails here before the document is touched;
  // this is how nextproblem finds the end of a file.
  if (flag == records::PROBLEMSGF && (number < 1 || number > static_cast<int>(problemgames(text).size()))) {
    return false;
  }
  auto record = std::make_unique<records::gametree>(19, 0, true, 0);
  record->setmessagehandler([](const std::string& t) { showmessage(t); });
  // A failed read also leaves the shown problem and any pending steps as they were, since
  // cancelsteps comes only after it.
  if (!records::readrecordtext(*record, text, path, number, flag)) return false;
  cancelsteps();
  record->toroot();
  record->placesetup();
  // Whether any stones are placed at the root decides how the problem opens.
  const bool nosetup = record->rootblacksetup().empty() && record->whitesetup().empty();
  document_.setrecord(std::move(record));
  document_.setkind(2);
  document_.setcomputercolour(2);
  // Rotation is one of four turns; mirroring and the colour swap each happen with even odds.
  if (levelproblems_ || (host().randomorientation && host().randomorientation())) {
    document_.setrotation(static_cast<int>(random_() % 4));
    document_.setflip(random_() % 2 == 1);
    document_.setcolourreverse(random_() % 2 == 1);
  } else {
    document_.setrotation(0);
    document_.setflip(false);
    document_.setcolourreverse(false);
  }
  // A problem of moves only is shown one move before its end.
  if (nosetup) {
    while (document_.forwardonemove()) {
    }
    document_.backonemove();
  }
  path_ = path;
  number_ = number;
  document_.setproblemnumber(number);
  document_.setanswered(false);
  firstcorrect_ = false;
  // The colour to move at the start is the solver. followed treats moves of the other colour as
  // the problem's replies.
  firstmover_ = document_.colourtomove();
  document_.setmodified(false);
  // This start time feeds the speed term of the level change after a correct answer.
  start_ = now();
  settitle();
  document_.emptystatus();
  if (problemtestmode() == 0) {
    document_.addstatus(std::to_string(correctfirst_) + " correct first tries in " + std::to_string(problemsdone_) +
                        " problems.\r\n");
    document_.addstatus("When you are ready to solve the problem, click where you want to move.\r\n\r\n");
    document_.addstatus("To go to the next problem, select Problems/Next Problem from the menu.");
  }
  document_.refreshviews();
  emit problemchanged();
  // Test mode hands the problem to the computer only once the board and title are ready.
  if (problemtestmode() != 0) starttest();
  return true;
}

// ---- Problem-test modes -----------------------------------------------------------

void ProblemSet::starttest() {
  // The computer plays the side the record has to move, so its move can be judged against the
  // tree.
  document_.setcomputercolour(document_.recordcolourtomove());
  // Only the first problem of a run opens the log.
  if (problemsdone_ == 0 && testlog_.empty()) {
    // The log lies beside the problem file, named for it with ".out".
    fs::path log(path_);
    // Example: "sets/life.prb" logs to "sets/life.out".
    log.replace_extension(".out");
    testlogpath_ = log.string();
    const std::time_t t = std::time(nullptr);
    // Keeps the placeholder if the local time can't be had. "HH:MM:SS" plus its terminator fits in
    // the 16 bytes.
    char clock[16] = "00:00:00";
    if (const std::tm* local = std::localtime(&t)) std::strftime(clock, sizeof clock, "%H:%M:%S", local);
    writetestlog("Testing on problems from " + path_ + " at " + clock + "\n");
  }
  document_.computerturn();
}

void ProblemSet::writetestlog(const std::string& line) {
  testlog_ += line;
  // The in-memory log keeps growing after a failed write, but the file is not tried again, so the
  // message shows only once.
  if (testlogpath_.empty() || testlogfailed_) return;
  // The whole log is written again each time, so it is never half a line.
  std::string error;
  if (!platform::writefilesafely(testlogpath_, testlog_, &error)) {
    testlogfailed_ = true;
    showmessage("Can't open log file");
  }
}

void ProblemSet::computermoved(const MoveWork& work) {
  if (problemtestmode() == 0) return;
  records::gametree* record = document_.record();
  if (!record) return;
  // Every computer move counts as one problem done, and its correctness comes from the mark on the
  // node it reached.
  ++problemsdone_;
  const packedmove m = record->currentmove();
  // 'E' stands for a move of neither colour.
  const char colour = m.colour() == records::BLACK ? 'B' : m.colour() == records::WHITE ? 'W' : 'E';
  const bool correct = record->iscorrect();
  if (correct) ++correctfirst_;
  testevals_ += work.evals;
  testtacticalnodes_ += work.tacticalnodes;
  teststablenodes_ += work.stablenodes;
  writetestlog("Problem " + std::to_string(number_) + " - Computer moved " + colour + " " +
               records::movetext(m, record->boardsize()) + " -" + (correct ? " Correct." : " WRONG!") +
               "  evals:" + std::to_string(work.evals) + "\n");
  // The next problem follows after a short look at the answer.
  testtimer_.start(static_cast<int>(200 * pausescale_));
}

void ProblemSet::endofset() {
  if (host().endtest) host().endtest();
}

// ---- Judging ---------------------------------------------------------------------

void ProblemSet::followed(bool first) {
  records::gametree* record = document_.record();
  if (!record) return;
  // Only the user's first move decides whether the problem scores as correct; later moves only add
  // status lines.
  if (first) firstcorrect_ = record->iscorrect();
  const bool atend = record->atend();
  if (!atend) {
    // In random-level mode, a move of the other side is played by the reply timer after 400 to 799
    // ms, times the pause scale. The document stays busy meanwhile.
    if (levelproblems_ && document_.colourtomove() != firstmover_) {
      document_.setbusy(true);
      std::uniform_int_distribution<int> pause(400, 799);
      replytimer_.start(static_cast<int>(pause(random_) * pausescale_));
    }
    document_.addstatus(firstcorrect_ ? "Correct first move.\r\n" : "Wrong first move.\r\n");
  } else {
    document_.addstatus(firstcorrect_ ? "Correct answer.\r\n" : "Wrong answer.\r\n");
  }
  if (atend) {
    document_.addstatus("End of problem sequence.\r\n");
  } else if (!first && firstcorrect_) {
    // Siblings form a ring, so the loop visits each other answer once. A response not marked
    // correct is called wrong only when some alternative at this point is marked correct.
    const auto* node = records::gametree::fromhandle(record->currentnode());
    bool alternative = false;
    for (const records::movenode* s = node->nextsibling; s != node; s = s->nextsibling) {
      alternative = alternative || s->correct;
    }
    document_.addstatus(!node->correct && alternative ? "Wrong response\r\n" : "Correct response\r\n");
  }
  // The answered flag makes scoring happen once per problem, however many moves follow.
  if (!document_.answered()) {
    ++problemsdone_;
    document_.setanswered(true);
    if (firstcorrect_) {
      scorecorrect();
    } else {
      scorewrong();
    }
  }
}

void ProblemSet::refused(bool atroot) {
  records::gametree* record = document_.record();
  if (!record) return;
  // A move refused at the root is the user's first move, so the problem is failed outright.
  if (atroot) {
    document_.addstatus("Wrong first move.\r\n");
  } else {
    document_.addstatus(firstcorrect_ ? "Correct first move.\r\n" : "Wrong answer.\r\n");
  }
  if (firstcorrect_ && !atroot) {
    document_.addstatus(record->atend() ? "End of problem sequence.\r\n" : "Wrong response.\r\n");
  } else if (record->atend()) {
    document_.addstatus("End of problem sequence.\r\n");
  }
  if (!document_.answered()) {
    ++problemsdone_;
    document_.setanswered(true);
    // firstcorrect_ is forced false only for a refusal at the root; the score is wrong either way.
    if (atroot) firstcorrect_ = false;
    scorewrong();
  }
}

void ProblemSet::scorecorrect() {
  // Counted in every mode; the level and the history change only for random-level problems.
  ++correctfirst_;
  if (!levelproblems_) return;
  // Recorded so that the random picker avoids this problem for a while.
  history_.add(level_, number_);
  ProblemHost& h = host();
  ProblemProfile p = h.profile ? h.profile() : ProblemProfile();
  const int diff = std::clamp(p.difficulty, 0, 2);
  // d is how far the problem's level lies above the user's. Example: a medium user at 40 solves a
  // level-43 problem in 20 seconds, so d is 3, the change is 2, and the stored level becomes 42.
  p.levels[diff] = levelaftercorrect(diff, p.levels[diff], level_ - p.levels[diff], now() - start_);
  if (h.storeprofile) h.storeprofile(p);
}

void ProblemSet::scorewrong() {
  if (!levelproblems_) return;
  ProblemHost& h = host();
  ProblemProfile p = h.profile ? h.profile() : ProblemProfile();
  const int diff = std::clamp(p.difficulty, 0, 2);
  // Passes whether the problem was already answered. followed and refused set that flag before
  // calling here. nextproblem and showcorrectanswer call while it is still false, which gives the
  // fixed drop of 2.
  p.levels[diff] = levelafterwrong(diff, p.levels[diff], level_ - p.levels[diff], document_.answered());
  if (h.storeprofile) h.storeprofile(p);
}

// ---- Commands ----------------------------------------------------------------------

bool ProblemSet::nextproblem() {
  // A pending reply does not block, since loadproblem cancels it.
  if (document_.busy() && !replytimer_.isActive()) {
    showmessage("Please wait for computer to move.");
    return false;
  }
  // A problem left without an answer counts as a failure.
  if (levelproblems_ && number_ > 0 && !document_.answered()) scorewrong();
  if (levelproblems_) {
    ProblemHost& h = host();
    std::string message;
    // The folder is rescanned each time, so files added to it are picked up; on failure the
    // message names the folder looked in.
    if (!scanlevelfiles(h.userfolder, levelfiles_, &message)) {
      showmessage(message);
      return false;
    }
    const ProblemProfile p = h.profile ? h.profile() : ProblemProfile();
    // An out-of-range difficulty aims at level 0.
    const int diff = p.difficulty >= 0 && p.difficulty <= 2 ? p.difficulty : -1;
    const ProblemChoice choice =
        pickrandomproblem(levelfiles_, diff < 0 ? 0 : p.levels[diff], history_, random_);
    // A negative level means no level file holds any problem.
    if (choice.level < 0) return false;
    level_ = choice.level;
    return loadproblem(choice.path, choice.number);
  }
  const int old = number_;
  // A failed load of the next number means the file has ended or could not be read.
  if (loadproblem(path_, old + 1)) return true;
  if (problemtestmode() != 0) {
    char summary[256];
    if (problemsdone_ == 0) {
      std::snprintf(summary, sizeof summary, "No problems found\n");
    } else {
      const double done = problemsdone_;
      // Example: 7 of 10 correct gives "70%". The percentage uses whole-number division, and the
      // "pp" figures are per problem.
      std::snprintf(summary, sizeof summary,
                    "%d of %d correct.  %d%%.  %lld (%5.1f pp) evals. %lldK tac nodes. %lld (%5.1f pp) nodes to stable.\n",
                    correctfirst_, problemsdone_, correctfirst_ * 100 / problemsdone_, testevals_, testevals_ / done,
                    testtacticalnodes_ / 1000, teststablenodes_, teststablenodes_ / done);
    }
    writetestlog(summary);
    // Returning false here makes the test timer's handler end the run.
    return false;
  }
  document_.emptystatus();
  document_.addstatus(std::to_string(correctfirst_) + " correct first tries in " + std::to_string(problemsdone_) +
                      " problems.\r\n");
  showmessage("End of Problem set");
  return false;
}

void ProblemSet::previousproblem() {
  if (path_.empty()) return;
  // At problem 1 this reloads problem 1, starting it afresh.
  loadproblem(path_, std::max(number_ - 1, 1));
}

void ProblemSet::gotoproblem() {
  int n = number_;
  if (!host().asknumber || !host().asknumber(n)) return;
  gotoproblemnumber(n);
}

bool ProblemSet::gotoproblemnumber(int n) {
  // problemsinfile gives 0 for an Ishi file or one that can't be read, so every number is refused
  // for those files.
  if (n < 1 || n > problemsinfile(path_)) {
    showmessage("Problem number too high");
    return false;
  }
  return loadproblem(path_, n);
}

std::vector<packedmove> ProblemSet::correctline() const {
  std::vector<packedmove> line;
  records::gametree* record = document_.record();
  if (!record) return line;
  // From the problem's start (the root), the marked move of the solver at
  // each turn and the first reply of the defence; each sibling once.
  const records::movenode* node = records::gametree::fromhandle(record->currentnode());
  while (node->parent != node) node = node->parent;
  bool solver = true;
  while (node->haschildren()) {
    const records::movenode* pick = nullptr;
    const records::movenode* child = node->firstchild;
    if (solver) {
      const records::movenode* c = child;
      // Scans the sibling ring once and takes the first child marked correct; a solver turn with
      // no such child ends the line. Example: the root has children A (unmarked) and B (marked),
      // B's first child is C, and C has a marked child D, so the line is B, C, D.
      do {
        if (c->correct) {
          pick = c;
          break;
        }
        c = c->nextsibling;
      } while (c != child);
    } else {
      pick = child;
    }
    if (!pick) break;
    line.push_back(pick->move);
    node = pick;
    solver = !solver;
  }
  return line;
}

void ProblemSet::showcorrectanswer() {
  if (!document_.record()) return;
  if (document_.busy() && !replytimer_.isActive()) {
    showmessage("Please wait for computer to move.");
    return;
  }
  cancelsteps();
  const std::vector<packedmove> line = correctline();
  if (line.empty()) {
    showmessage("No move is marked correct in this problem.");
    return;
  }
  // Showing the answer to an unanswered problem scores it as failed.
  if (!document_.answered()) {
    ++problemsdone_;
    scorewrong();
    document_.setanswered(true);
  }
  // The replay starts from the problem's start, and its first move waits one pause like the rest.
  document_.backtostart();
  document_.refreshviews();
  replay_ = line;
  replaynext_ = 0;
  replaytimer_.start(static_cast<int>(replaypause * pausescale_));
}

void ProblemSet::replaystep() {
  records::gametree* record = document_.record();
  if (!record || replaynext_ >= replay_.size()) {
    replay_.clear();
    return;
  }
  const packedmove m = replay_[replaynext_++];
  // Each move is first checked against the board, rules and ko point. An illegal move in the tree
  // stops the replay with a message.
  if (!record->board.islegal(m, record->rules, record->kopoint) || !record->addmove(m, true, false, true)) {
    replay_.clear();
    showmessage("Illegal move is in move tree!");
    document_.refreshviews();
    return;
  }
  document_.refreshaftermove();
  // Rescheduled only while moves remain, so replaying() turns false after the last move.
  if (replaynext_ < replay_.size()) replaytimer_.start(static_cast<int>(replaypause * pausescale_));
}

void ProblemSet::changedifficulty() {
  ProblemHost& h = host();
  ProblemProfile p = h.profile ? h.profile() : ProblemProfile();
  if (!h.askdifficulty || !h.askdifficulty(p)) return;
  if (h.storeprofile) h.storeprofile(p);
  // The new profile is stored first, so nextproblem scores an unanswered problem and picks the
  // next one with the new difficulty.
  if (levelproblems_) nextproblem();
}

void ProblemSet::deleteproblem() {
  std::string error;
  if (!deleteproblemfromfile(path_, number_, &error)) {
    showmessage(error);
    return;
  }
  const int count = problemsinfile(path_);
  // Stays at the same number, which now holds the following problem. Deleting the last problem
  // shows the new last one: deleting 5 of 5 shows 4.
  loadproblem(path_, std::min(number_, count));
}

void ProblemSet::addnewproblem() {
  const int count = problemsinfile(path_);
  auto record = std::make_unique<records::gametree>(19, 0, true, 0);
  record->setmessagehandler([](const std::string& t) { showmessage(t); });
  cancelsteps();
  document_.setrecord(std::move(record));
  document_.setkind(2);
  // One past the end, so saveproblemchanges appends it, because rewriteproblemfile adds a record
  // whose number is out of range.
  number_ = count + 1;
  document_.setproblemnumber(number_);
  document_.setediting(true);
  // Marked answered so that an edited problem is never scored.
  document_.setanswered(true);
  if (auto* window = document_.window()) window->settitle(" Problem " + std::to_string(number_));
  document_.refreshviews();
}

bool ProblemSet::saveproblemchanges() {
  records::gametree* record = document_.record();
  if (!record) return false;
  std::string text;
  records::writesgf(*record, text);
  std::string error;
  // Replaces problem number_ in its file. An Ishi file, or a name without exactly one ".prb", is
  // refused with a message.
  if (!rewriteproblemfile(path_, number_, text, &error)) {
    showmessage(error);
    return false;
  }
  document_.setmodified(false);
  return true;
}

bool ProblemSet::addtoproblemfile(const std::string& path) {
  records::gametree* record = document_.record();
  if (!record) return false;
  std::string text;
  // The whole record tree is written, unlike saveasproblemto, which writes a one-node problem.
  records::writesgf(*record, text);
  std::string error;
  if (!gamewindow::appendtoproblemfile(path, text, &error)) {
    showmessage(error);
    return false;
  }
  return true;
}

void ProblemSet::onaddtoproblemfile() {
  if (!host().askfile) return;
  const std::string path = host().askfile();
  if (!path.empty()) addtoproblemfile(path);
}

void ProblemSet::onmovetoproblemfile() {
  if (!host().askfile) return;
  const std::string path = host().askfile();
  // The delete runs only after a successful append. deleteproblem refuses a file's last problem,
  // which then stays in both files.
  if (!path.empty() && addtoproblemfile(path)) deleteproblem();
}

void ProblemSet::markcorrect() {
  records::gametree* record = document_.record();
  // The root is not a move and can't be marked.
  if (!record || record->atroot()) return;
  record->setcorrect(!record->iscorrect());
  document_.setmodified(true);
  document_.refreshviews();
}

}  // namespace gamewindow
