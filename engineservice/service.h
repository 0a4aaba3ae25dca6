// The engine service: one engine thread that runs every engine command,
// and the requests through which the documents reach it.
//
// A document (game window) asks for engine work with the requests below;
// each checks that the document owns the engine, builds one command
// record with everything the engine thread will need (settings and the
// document's players are copied in, so the document may close at any
// time) and queues it. The engine thread takes the records in queue
// order, runs them on the built-in engine or on the outside GTP programs
// of the result document, and sends results, the engine text and point
// labels to the result document through the host. Results for a
// document that has closed are dropped.
//
// Threads: the requests, `releaseengine`, `documentclosed`, `stopgtp`
// and `quit` run on the user-interface thread (any one thread); the
// engine thread is internal. The link words are atomic. No request waits
// without limit: a synchronous request of a document that does not own
// the engine answers 0 at once, and one that is queued waits only while
// the engine thread runs.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board/enginelink.h"
#include "engineservice/commandqueue.h"
#include "engineservice/enginehost.h"
#include "engineservice/gocommand.h"

namespace engineservice {

struct serviceoptions {
  // How long a GTP program may take to answer a command other than
  // genmove, and how much longer than the move's time for genmove.
  std::chrono::milliseconds gtpreply{60000};
  std::chrono::milliseconds genmovemargin{60000};
  // How long an ending GTP program may take before it is killed.
  std::chrono::milliseconds stopgrace{1000};
};

// The state the requesters and the engine thread share besides the queue.
struct enginelink {
  // 3 the engine was never started, 2 no reply semaphore, 1 the engine's
  // start-up failed, 0 ready.
  std::atomic<int> enginestate{3};
  std::atomic<documentid> resultdoc{nodocument};    // receives the results
  std::atomic<documentid> engineowner{nodocument};  // may make requests
  std::atomic<int> boardsize{19};                   // of the engine's current game
  // 1 while a long operation may go on; cleared to interrupt it. The
  // engine's own flag (one copy): the engine's searches poll it.
  std::atomic<int>& enginebusy = board::enginebusy;
  // The move a GTP program generated last (packed), until it has come
  // back as a played move.
  std::atomic<std::uint16_t> lastgtpmove{emptymove};
  // The answers of the synchronous requests.
  std::atomic<std::int32_t> josekianswer{0};
  std::atomic<std::int32_t> fusekianswer{0};
  std::atomic<std::int16_t> onejosekianswer{0};
  // Kind 26: the count, and the labels the engine thread writes before it
  // releases the waiting requester (who alone reads them then).
  std::atomic<std::int16_t> josekilistanswer{0};
  std::array<std::uint8_t, 363> josekilabels{};
  std::atomic<std::int32_t> seenanswer{0};
};

// The players of a new game, as the document sets them up.
struct setupplayers {
  std::array<int, 2> levels{2, 2};   // per colour: 0..6 built in, 7 a GTP program
  int computer = computerneither;     // the colours the computer plays
  int testmode = 0;                   // problem-test mode of the command line
};

class service {
 public:
  explicit service(enginehost& host, serviceoptions options = {});
  service(const service&) = delete;
  service& operator=(const service&) = delete;
  // Ends the engine thread (as `quit` with a few seconds' limit).
  ~service();

  // Starts the engine thread: the engine's start-up, then the loop.
  void start();

  // Queues the quit command and waits up to `limit` for the engine thread
  // to end; GTP programs that keep it waiting are killed. True when the
  // thread has ended; otherwise it is left to end on its own and will
  // send nothing more to the host.
  bool quit(std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

  enginelink& link();
  commandqueue& queue();

  // Stop (user-interface thread): the engine's long operation ends at its
  // next look at the busy word and answers with what it has, and so does
  // every request made before this call that has not started yet, however
  // soon after the request the stop comes.
  void stopsearch();

  // Appends to the engine text (any thread).
  void addenginetext(std::string_view text);

  // ---- requests of the documents (user-interface thread) ----
  // Kind 0. The document becomes the owner; the GTP programs of the
  // settings' configurations are copied into the command.
  void Setupengine(documentid document, int boardsize, int komi, int rules, int handicap, int threads,
                   const setupplayers& players);
  // Kinds 1 and 2: the record's plays and take-backs; no ownership test.
  void queuemove(std::uint16_t move, int rules);
  void queuetakeback(int rules);
  // Kind 3.
  // marked: the problem's marked stones (engine points), which problem
  // mode takes as the problem's target; empty elsewhere.
  void Getcompmove(documentid document, int noise, int colour, int handicap, int rules, int display, int timems,
                   int divisor, int level, int resign, std::vector<int> marked = {});
  void Score(documentid document, int handicap, int boardsize, int clickedpoint, int rules, std::uint8_t finalflag);
  void Whitepoints(documentid document, int handicap, int boardsize, int rules);
  void Blackpoints(documentid document, int handicap, int boardsize, int rules);
  void Gstat(documentid document, std::uint16_t move);
  void Why(documentid document, std::uint16_t move, int commentflag, int colour);
  void Getcomphint(documentid document, int colour, int handicap, int rules);
  void Setkomi(documentid document, int komi);
  void Showmoves(documentid document, std::uint16_t group, std::uint16_t second, int side);
  void Solve(documentid document, std::uint16_t group, int side);
  void Getsugestions(documentid document, int flags, int colour);
  void Bestseq(documentid document, std::uint16_t point);
  void Analyze(documentid document, int rules, int handicap);
  void Geteval(documentid document, int montecarlo, std::uint8_t redraw, int side, int handicap, int rules, int komi);
  void Loadpatterns();
  // Kind 28: saves the learning databases; no document, no owner test.
  void Savegamedb();
  // Kind 23: learns the finished game of the owner and saves.
  void Fuslearn(documentid document, std::unique_ptr<knowledge::learnrecord> game);
  // Kind 27: the document becomes the owner and the result document; the
  // engine replays the game, learns it and answers with gameadded, also
  // when it refused the game.
  void Learngame(documentid document, std::unique_ptr<knowledge::learnrecord> game);
  // Synchronous: the answer, 0 when refused.
  std::int32_t Isjoseki(documentid document, std::uint16_t move, int colour);
  std::int32_t Isfuseki(documentid document, std::uint16_t move, int colour);
  std::int16_t Getonejoseki(documentid document, int corner, int colour);
  // All book continuations of the corner as labels, one byte per point
  // (y * size + x) in the 363-byte buffer; the answer is their count.
  std::int16_t Getjoseki(documentid document, int corner, int colour, std::uint8_t* buffer);
  // Kind 30: the number of moves the learning database has seen in the
  // engine's position for the colour; the moves, strength, results and a
  // game go to `answer` (left empty when refused or answered 0).
  std::int32_t Getseenmoves(documentid document, int colour, seenmovesanswer* answer);

  // Stops the owner's GTP programs and makes the owner none.
  void releaseengine();
  // The document has closed: no more results go to it, it no longer owns
  // the engine, and its GTP programs end.
  void documentclosed(documentid document);
  // Ends the document's GTP programs (sending "quit"; a program the engine
  // thread is waiting for is killed).
  void stopgtp(documentid document);

  // ---- results of the engine's operations (the engine thread, or a
  // Monte Carlo reporting worker while the engine thread waits for it).
  // Without a result document nothing is posted. ----
  bool posttoview(resultmessage message);
  // Sends the engine text now (comment flag as for `text` results).
  void flushtext(int commentflag);
  // Labels go to the view after the running command.
  void setpointlabel(int point, std::string_view text);
  // A move for the record: a pass of the colour for 362, else the point.
  void postenginemove(int point, int colour);
  // Back one node: the point with colour none (a pass for 362).
  void postbackcomment(int point);
  void postcomment(std::string_view text);
  // The life-and-death search's progress: clears the status pane and
  // shows positions searched, the result so far (0 "Failure" .. 5
  // "Success") and the confidence.
  void postsolveprogress(int positions, int resultcode, int confidence);

  struct state;

 private:
  bool owns(documentid document, const char* request);
  std::unique_ptr<gocommand> command(int kind, documentid document);
  void queuecommand(std::unique_ptr<gocommand> command);
  void waitanswer();
  // A synchronous request: queues it, waits for the engine thread and
  // reads its answer.
  template <class T>
  T ask(std::unique_ptr<gocommand> record, std::atomic<T>& answer);

  std::shared_ptr<state> state_;
};

}  // namespace engineservice
