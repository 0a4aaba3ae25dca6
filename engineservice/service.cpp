// The engine service's own operations and the requests of the documents.
#include "engineservice/service.h"

#include <algorithm>
#include <mutex>

#include "engine/knowledge/learn.h"
#include "engineservice/servicestate.h"
#include "records/packedmove.h"

namespace engineservice {

namespace {
// One mutex for the whole process, held by each engine thread for its entire run, so the engine
// threads of two services never use the engine's tables at the same time.
std::mutex& engineownership() {
  static std::mutex owner;
  return owner;
}
}  // namespace

// The state sits behind a shared pointer so that the engine thread can hold its own reference and
// outlive the service.
service::service(enginehost& host, serviceoptions options) : state_(std::make_shared<state>(host, options)) {}

// Destruction waits at most five seconds. If the thread has not ended by then, quit detaches it,
// and its own reference keeps the state alive.
service::~service() { quit(std::chrono::milliseconds(5000)); }

enginelink& service::link() { return state_->link; }
commandqueue& service::queue() { return state_->queue; }
void service::addenginetext(std::string_view text) { state_->text.add(text); }

void service::start() {
  // endlock also guards started, so concurrent calls to start launch at most one thread; a second
  // call returns without doing anything.
  std::lock_guard guard(state_->endlock);
  if (state_->started) {
    return;
  }
  state_->started = true;
  // Cleared here because quit sets it to stop a loading engine and leaves it set when the thread
  // is abandoned.
  knowledge::learnstop = false;
  // The shipped learning databases go to the user's data folder before
  // the engine loads them (and before anyone looks for them there).
  state_->startprogram = state_->host.programfolder();
  // The folders and settings are copied into the state before the thread exists, so they are fixed
  // for this run.
  state_->startdata = state_->host.datafolder();
  state_->startsettings = state_->host.settings();
  std::string error;
  knowledge::installshippedlearn(state_->startprogram, state_->startdata, &error);
  // A copy failure is only reported in the engine text; the engine thread starts anyway.
  if (!error.empty()) {
    state_->text.add("Can't copy the shipped learning databases: " + error);
  }
  // The thread keeps the state alive: should it outlive the service
  // (a quit that timed out), it still has everything it uses.
  std::shared_ptr<state> shared = state_;
  state_->thread = std::thread([shared] {
    // The engine's tables are the process's own, one set: an engine thread
    // abandoned by an earlier service (its quit timed out, say while it was
    // still loading its knowledge) finishes before this one touches them.
    std::lock_guard one(engineownership());
    shared->run();
    // ended is set under endlock and announced on endsignal; quit and waitanswer both test it.
    std::lock_guard done(shared->endlock);
    shared->ended = true;
    shared->endsignal.notify_all();
  });
}

bool service::quit(std::chrono::milliseconds limit) {
  state& s = *state_;
  {
    std::unique_lock guard(s.endlock);
    // If no thread was started, or it was already joined or detached, only the GTP program map is
    // emptied and quit reports success.
    if (!s.started || !s.thread.joinable()) {
      guard.unlock();
      std::lock_guard programs(s.programslock);
      s.programs.clear();
      return true;
    }
  }
  s.quitting = true;
  s.link.enginebusy = 0;
  // An engine still loading its learning databases stops reading them.
  knowledge::learnstop = true;
  auto command = std::make_unique<gocommand>();
  command->kind = quitengine;
  // The quit command goes through the normal queue, so it runs after anything queued before it.
  s.queue.queuecommand(std::move(command));
  // The whole limit counts from here, and the first wait uses half of it. For example, 5000 ms
  // gives 2500 ms before the GTP programs are killed and the rest until the deadline.
  auto deadline = std::chrono::steady_clock::now() + limit;
  std::unique_lock guard(s.endlock);
  if (!s.endsignal.wait_until(guard, std::chrono::steady_clock::now() + limit / 2, [&] { return s.ended; })) {
    // The engine thread may be waiting for a GTP program: kill them all,
    // which ends every such wait at once.
    guard.unlock();
    {
      std::lock_guard programs(s.programslock);
      for (auto& [document, colours] : s.programs) {
        for (auto& engine : colours) {
          if (engine) {
            engine->kill();
          }
        }
      }
    }
    guard.lock();
    s.endsignal.wait_until(guard, deadline, [&] { return s.ended; });
  }
  bool ended = s.ended;
  guard.unlock();
  // A thread still running is detached, not joined. abandoned marks the state, and learnstop stays
  // set until a later start clears it.
  if (!ended) {
    s.abandoned = true;
    s.thread.detach();
    return false;
  }
  s.thread.join();
  knowledge::learnstop = false;
  // The map is swapped out under programslock, and the programs are stopped outside it, each given
  // the stopgrace option.
  std::map<documentid, std::array<std::shared_ptr<gtpengine>, 2>> left;
  {
    std::lock_guard programs(s.programslock);
    left.swap(s.programs);
  }
  for (auto& [document, colours] : left) {
    for (auto& engine : colours) {
      if (engine) {
        engine->stop(s.options.stopgrace);
      }
    }
  }
  return true;
}

// ---- results of the engine's operations ----

bool service::posttoview(resultmessage message) { return state_->posttoview(std::move(message)); }

void service::flushtext(int commentflag) { state_->flushtext(commentflag); }

void service::setpointlabel(int point, std::string_view text) { board::setpointlabel(point, text); }

void service::postenginemove(int point, int colour) {
  int size = state_->link.boardsize;
  resultmessage message;
  message.kind = resultkind::addmove;
  // A pass is encoded as a pass of the given colour; any other point is converted with the current
  // board size.
  message.number = point == records::PASSPOINT ? records::packedmove::pass(colour).value
                                               : records::movefrompoint(point, size, colour).value;
  posttoview(std::move(message));
}

void service::postbackcomment(int point) {
  int size = state_->link.boardsize;
  resultmessage message;
  message.kind = resultkind::backcomment;
  // The back comment carries only a point, encoded with NOCOLOUR; a pass uses the pass encoding.
  message.number = point == records::PASSPOINT ? records::packedmove::pass(records::NOCOLOUR).value
                                               : records::movefrompoint(point, size, records::NOCOLOUR).value;
  posttoview(std::move(message));
}

void service::postcomment(std::string_view text) {
  resultmessage message;
  message.kind = resultkind::comment;
  message.text = std::string(text);
  posttoview(std::move(message));
}

void service::postsolveprogress(int positions, int resultcode, int confidence) {
  // Indexed by resultcode from 0 to 5; any other code shows as Unknown.
  static const char* const names[] = {"Failure", "Likely Failure", "Unknown", "Ko", "Likely Success", "Success"};
  resultmessage clear;
  clear.kind = resultkind::cleartext;
  // A cleartext message goes out before the new lines. For example, 1200 positions, code 4 and
  // confidence 80 give the lines "1200 positions", "Likely Success" and "80% confidence of
  // success".
  posttoview(std::move(clear));
  const char* name = resultcode >= 0 && resultcode <= 5 ? names[resultcode] : "Unknown";
  state_->text.add(std::to_string(positions) + " positions\n" + name + "\n" + std::to_string(confidence) +
                   "% confidence of success\n");
  flushtext(0);
}

// ---- requests ----

bool service::owns(documentid document, const char* request) {
  // Only the current owner passes. nodocument never does, even when no document owns the engine. A
  // refusal adds its line to the engine text, and the caller only sees false.
  if (state_->link.engineowner == document && document != nodocument) {
    return true;
  }
  state_->text.add(std::string(request) + " ignored, engine owned by another window.\n");
  return false;
}

std::unique_ptr<gocommand> service::command(int kind, documentid document) {
  auto record = std::make_unique<gocommand>();
  record->kind = kind;
  record->document = document;
  return record;
}

void service::queuecommand(std::unique_ptr<gocommand> record) {
  // Each command gets the next order number from the atomic counter, so stopsearch can record how
  // far the queue had got.
  record->order = ++state_->lastorder;
  state_->queue.queuecommand(std::move(record));
}

void service::stopsearch() {
  state& s = *state_;
  // Records the last order number handed out so far; commands queued after this call get higher
  // numbers.
  s.stoppedthrough = s.lastorder.load();
  s.link.enginebusy = 0;
}

template <class T>
T service::ask(std::unique_ptr<gocommand> record, std::atomic<T>& answer) {
  // Cleared first: a request the engine thread never answers (it ended
  // meanwhile) reads 0, not the answer of an earlier request.
  answer = 0;
  queuecommand(std::move(record));
  waitanswer();
  return answer;
}

void service::waitanswer() {
  // Answered in queue order; should the engine thread end meanwhile,
  // the answer is 0.
  while (!state_->replysem.try_acquire_for(std::chrono::milliseconds(100))) {
    std::lock_guard guard(state_->endlock);
    if (!state_->started || state_->ended) {
      return;
    }
  }
}

void service::Setupengine(documentid document, int boardsize, int komi, int rules, int handicap, int threads,
                          const setupplayers& players) {
  // Ownership is taken before the command is queued and without an owns check, so requests from
  // this document that follow pass the test at once.
  state_->link.engineowner = document;
  auto record = command(setupengine, document);
  record->boardsize = boardsize;
  record->komi = komi;
  record->rules = rules;
  record->handicap = handicap;
  record->threads = threads;
  record->testmode = players.testmode;
  record->computer = players.computer;
  // The GTP programs are copied now: a later change of the settings does
  // not reach a game that is being set up.
  settingssnapshot settings = state_->host.settings();
  // A configuration index outside the list, such as -1 or the list's size, leaves that colour
  // without a program.
  int configurations[2] = {settings.gtpblack, settings.gtpwhite};
  for (int colour = 0; colour < 2; ++colour) {
    record->players[colour].level = players.levels[colour];
    int configuration = configurations[colour];
    if (configuration >= 0 && configuration < static_cast<int>(settings.gtp.size())) {
      record->players[colour].program = settings.gtp[configuration];
    }
  }
  queuecommand(std::move(record));
}

void service::queuemove(std::uint16_t move, int rules) {
  // Moves from the record carry no document and take no ownership test.
  auto record = command(playmove, nodocument);
  record->move = move;
  record->rules = rules;
  queuecommand(std::move(record));
}

void service::queuetakeback(int rules) {
  auto record = command(takeback, nodocument);
  record->rules = rules;
  queuecommand(std::move(record));
}

void service::Getcompmove(documentid document, int noise, int colour, int handicap, int rules, int display,
                          int timems, int divisor, int level, int resign, std::vector<int> marked) {
  if (!owns(document, "Getcompmove")) {
    return;
  }
  auto record = command(computermove, document);
  record->noise = noise;
  record->colour = colour;
  record->handicap = handicap;
  record->rules = rules;
  record->display = display;
  record->timems = timems;
  record->divisor = divisor;
  record->level = level;
  record->resign = resign;
  record->marked = std::move(marked);
  queuecommand(std::move(record));
}

void service::Score(documentid document, int handicap, int boardsize, int clickedpoint, int rules,
                    std::uint8_t finalflag) {
  if (!owns(document, "Score")) {
    return;
  }
  auto record = command(score, document);
  record->handicap = handicap;
  record->boardsize = boardsize;
  record->clickedpoint = clickedpoint;
  record->rules = rules;
  record->finalflag = finalflag;
  queuecommand(std::move(record));
}

void service::Whitepoints(documentid document, int handicap, int boardsize, int rules) {
  if (!owns(document, "Whitepoints")) {
    return;
  }
  auto record = command(whitepoints, document);
  record->handicap = handicap;
  record->boardsize = boardsize;
  record->rules = rules;
  queuecommand(std::move(record));
}

void service::Blackpoints(documentid document, int handicap, int boardsize, int rules) {
  if (!owns(document, "Blackpoints")) {
    return;
  }
  auto record = command(blackpoints, document);
  record->handicap = handicap;
  record->boardsize = boardsize;
  record->rules = rules;
  queuecommand(std::move(record));
}

void service::Gstat(documentid document, std::uint16_t move) {
  if (!owns(document, "Gstat")) {
    return;
  }
  // The numeric kinds match the engine thread's report kinds: 8 group status, 9 Why, 10 hints, 17
  // move ideas, 21 expected sequence and 22 analysis.
  auto record = command(8, document);
  record->move = move;
  queuecommand(std::move(record));
}

void service::Why(documentid document, std::uint16_t move, int commentflag, int colour) {
  if (!owns(document, "Why")) {
    return;
  }
  auto record = command(9, document);
  record->move = move;
  record->commentflag = commentflag;
  record->colour = colour;
  queuecommand(std::move(record));
}

void service::Getcomphint(documentid document, int colour, int handicap, int rules) {
  if (!owns(document, "Getcomphint")) {
    return;
  }
  auto record = command(10, document);
  record->noise = 0;
  record->colour = colour;
  record->handicap = handicap;
  record->rules = rules;
  // Hints always run with no noise and a fixed 10000 ms.
  record->timems = 10000;
  queuecommand(std::move(record));
}

void service::Setkomi(documentid document, int komi) {
  if (!owns(document, "Setkomi")) {
    return;
  }
  auto record = command(setkomi, document);
  record->komi = komi;
  queuecommand(std::move(record));
}

void service::Showmoves(documentid document, std::uint16_t group, std::uint16_t second, int side) {
  if (!owns(document, "Showmoves")) {
    return;
  }
  auto record = command(showmoves, document);
  record->pointb = group;
  record->pointa = second;
  record->side = side;
  queuecommand(std::move(record));
}

void service::Solve(documentid document, std::uint16_t group, int side) {
  if (!owns(document, "Solve")) {
    return;
  }
  auto record = command(15, document);
  record->pointb = group;
  record->side = side;
  record->level = 10;
  queuecommand(std::move(record));
}

void service::Getsugestions(documentid document, int flags, int colour) {
  if (!owns(document, "Getsugestions")) {
    return;
  }
  auto record = command(17, document);
  record->tag = flags;
  record->colour = colour;
  queuecommand(std::move(record));
}

void service::Bestseq(documentid document, std::uint16_t point) {
  if (!owns(document, "Bestseq")) {
    return;
  }
  auto record = command(21, document);
  record->pointa = point;
  queuecommand(std::move(record));
}

void service::Analyze(documentid document, int rules, int handicap) {
  if (!owns(document, "Analyze")) {
    return;
  }
  auto record = command(22, document);
  record->rules = rules;
  record->handicap = handicap;
  queuecommand(std::move(record));
}

void service::Geteval(documentid document, int montecarlo, std::uint8_t redraw, int side, int handicap, int rules,
                      int komi) {
  if (!owns(document, "Geteval")) {
    return;
  }
  auto record = command(24, document);
  record->montecarlo = montecarlo;
  record->tag = redraw;
  record->side = side;
  record->handicap = handicap;
  record->rules = rules;
  record->komi = komi;
  queuecommand(std::move(record));
}

void service::Loadpatterns() {
  // Allowed only while no document owns the engine, since there is no document to compare.
  if (state_->link.engineowner != nodocument) {
    state_->text.add("Loadpatterns error - doc owned already.\n");
    return;
  }
  queuecommand(command(13, nodocument));
}

void service::Savegamedb() { queuecommand(command(savegamedb, nodocument)); }

void service::Fuslearn(documentid document, std::unique_ptr<knowledge::learnrecord> game) {
  // A missing game is dropped without a message, but only after the ownership check has passed.
  if (!owns(document, "Fuslearn") || !game) {
    return;
  }
  auto record = command(fuslearn, document);
  record->game = std::move(game);
  queuecommand(std::move(record));
}

void service::Learngame(documentid document, std::unique_ptr<knowledge::learnrecord> game) {
  // Like Setupengine, this takes ownership without asking owns first.
  state_->link.engineowner = document;
  auto record = command(learngame, document);
  record->game = std::move(game);
  queuecommand(std::move(record));
}

std::int32_t service::Getseenmoves(documentid document, int colour, seenmovesanswer* answer) {
  // Cleared first, so a refused request, or one answered with no moves, leaves the caller's record
  // empty.
  if (answer) {
    *answer = seenmovesanswer{};
  }
  // A refusal reads as the fuseki question's.
  if (!owns(document, "Isfuseki")) {
    return 0;
  }
  auto record = command(seenmoves, document);
  record->colour = colour;
  // The engine thread fills this shared record; its contents are copied out only when the count is
  // positive.
  auto shared = std::make_shared<seenmovesanswer>();
  record->seen = shared;
  const std::int32_t count = ask(std::move(record), state_->link.seenanswer);
  if (answer && count > 0) {
    *answer = *shared;
  }
  return count;
}

std::int32_t service::Isjoseki(documentid document, std::uint16_t move, int colour) {
  if (!owns(document, "Isjoseki")) {
    return 0;
  }
  auto record = command(isjoseki, document);
  record->move = move;
  record->colour = colour;
  return ask(std::move(record), state_->link.josekianswer);
}

std::int32_t service::Isfuseki(documentid document, std::uint16_t move, int colour) {
  if (!owns(document, "Isfuseki")) {
    return 0;
  }
  auto record = command(isfuseki, document);
  record->move = move;
  record->colour = colour;
  return ask(std::move(record), state_->link.fusekianswer);
}

std::int16_t service::Getonejoseki(documentid document, int corner, int colour) {
  if (!owns(document, "Getonejoseki")) {
    return 0;
  }
  auto record = command(getonejoseki, document);
  record->corner = corner;
  record->colour = colour;
  record->onemove = 1;
  return ask(std::move(record), state_->link.onejosekianswer);
}

std::int16_t service::Getjoseki(documentid document, int corner, int colour, std::uint8_t* buffer) {
  if (buffer != nullptr) {
    // The caller's buffer must hold 363 bytes. It is zeroed first, so a refusal or an empty answer
    // leaves no earlier data in it.
    std::fill(buffer, buffer + 363, 0);
  }
  if (!owns(document, "Getjoseki")) {
    return 0;
  }
  auto record = command(getjoseki, document);
  record->corner = corner;
  record->colour = colour;
  const std::int16_t count = ask(std::move(record), state_->link.josekilistanswer);
  if (buffer != nullptr && count > 0) {
    // The labels are copied from the link only when the answer counted at least one joseki.
    std::copy(state_->link.josekilabels.begin(), state_->link.josekilabels.end(), buffer);
  }
  return count;
}

void service::releaseengine() {
  // exchange reads the owner and clears it in one atomic step, so concurrent releases stop that
  // owner's GTP programs only once.
  documentid owner = state_->link.engineowner.exchange(nodocument);
  if (owner != nodocument) {
    state_->stopgtp(owner);
  }
}

void service::documentclosed(documentid document) {
  documentid expected = document;
  // Each field is cleared only if it still names the closing document, so another document's
  // ownership or results are left alone. The document's GTP programs are stopped either way.
  if (state_->link.resultdoc.compare_exchange_strong(expected, nodocument)) {
    board::resultowner = 0;
  }
  expected = document;
  state_->link.engineowner.compare_exchange_strong(expected, nodocument);
  state_->stopgtp(document);
}

void service::stopgtp(documentid document) { state_->stopgtp(document); }

}  // namespace engineservice
