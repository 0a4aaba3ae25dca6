// Inside the engine service: the state its requests and its engine thread
// share, and the engine thread's own game state. Included only by the
// service's own files.
#pragma once

#include <array>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

#include "engineservice/gtpengine.h"
#include "engineservice/results.h"
#include "engineservice/service.h"

namespace engineservice {

struct service::state {
  state(enginehost& h, serviceoptions o) : host(h), options(o) {}

  enginehost& host;
  serviceoptions options;
  commandqueue queue;
  enginelink link;
  enginetext text;
  std::counting_semaphore<10000> replysem{0};

  // The engine thread and its end.
  std::thread thread;
  std::mutex endlock;
  std::condition_variable endsignal;
  bool started = false;
  bool ended = false;
  // Set when the service gave up waiting for the thread: from then on it
  // sends nothing to the host.
  std::atomic<bool> abandoned{false};
  // Set by quit before it clears the busy word: a search still waiting in
  // the queue must not start (and set the word again) behind its back.
  std::atomic<bool> quitting{false};

  // The GTP programs of each document, per colour. The engine thread
  // talks to them; the user-interface thread may end them.
  std::mutex programslock;
  std::map<documentid, std::array<std::shared_ptr<gtpengine>, 2>> programs;

  // What the engine's start-up reads of the host, taken by start() on the
  // caller's thread: a thread that is abandoned while it still starts up
  // must not reach a host that is gone.
  std::filesystem::path startprogram;
  std::filesystem::path startdata;
  settingssnapshot startsettings;

  // ---- engine thread only ----
  struct game {
    int komi = 325;
    int enginemode = 0;
    std::array<playerinfo, 2> players;
    int computer = computerneither;
    int threads = 1;
    // The plays told to the engine since the game was set up (so a GTP
    // program that cannot undo, or the engine's board after a refusal,
    // can be set up again), each with whether the engine's board holds it.
    struct play {
      std::uint16_t move;
      bool onboard;
    };
    std::vector<play> line;
  } game;

  // The thread's start and loop.
  void run();
  // Runs one command; false after the quit command.
  bool dispatch(gocommand& command);
  // Marks the engine busy for a long operation; false (and not busy) once a
  // quit began. A command asked for before the last stop request starts
  // stopped: it ends at its first look at the busy word, as a search
  // stopped in the middle does, and still answers.
  bool startlong(const gocommand& command);
  // The requests queued so far, and the last of them a stop request covers.
  std::atomic<std::uint64_t> lastorder{0};
  std::atomic<std::uint64_t> stoppedthrough{0};

  // Results to the result document.
  bool posttoview(resultmessage message);
  void flushtext(int commentflag);
  void postlabels();
  void showmessage(std::string text);

  // The players of the game (built-in engine and GTP programs).
  int initplayers(const gocommand& command);
  int tellmove(std::uint16_t move, int rules);
  void takeback(int rules);
  // Sets the engine's board up again from the line of plays.
  void rebuildboard(int rules);
  std::uint16_t computermove(const gocommand& command);
  void solve(const gocommand& command);
  void setkomi(int komi);
  // The engine's reports (group status, Why, hints, move ideas, the
  // expected sequence, the last-move analysis); false for any other kind.
  bool reportcommand(gocommand& command);

  // The GTP bridge.
  std::shared_ptr<gtpengine> program(documentid document, int colour);
  bool gtpnewgame(documentid document, int colour, int boardsize, int komi);
  bool gtprequest(documentid document, int colour, const std::string& command, std::string* reply = nullptr);
  std::uint16_t gtpgenmove(documentid document, int colour, int boardsize, int timems);
  void gtpplay(documentid document, int point, int colour);
  void gtpundo(documentid document, int colour);
  void stopgtpcolour(documentid document, int colour);
  void stopgtp(documentid document);
};

}  // namespace engineservice
