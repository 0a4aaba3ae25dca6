// One outside GTP program, run as a child process.
//
// The engine thread writes one command line at a time and reads the
// program's response before the next. Every read has a deadline: a
// program that hangs is killed and counts as ended, a program that has
// died reports a broken pipe, and its standard error is drained so it
// never blocks on it. The user-interface thread may end a program at any
// time with `stop`: when the engine thread is in the middle of an
// exchange with it, the program is killed, which ends that exchange at
// once; otherwise it is sent "quit" and given a moment to leave.
//
// Threads: `request` on one thread at a time (the engine thread);
// `stop` and `kill` from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engineservice/enginehost.h"
#include "platform/process.h"

namespace engineservice {

// One GTP response read a byte at a time, as it arrives from the program.
// The response kept is its first line with the line feed ("= Q16\n"),
// carriage returns dropped and tabs made blanks; further lines are read
// and dropped; blank lines before it carry nothing. It ends at the empty
// line that ends every GTP response, or at once when its first byte is
// neither "=" nor "?" (no GTP response at all).
class gtpresponsereader {
 public:
  enum class state { reading, accepted, refused };
  state take(char byte);
  const std::string& response() const { return response_; }
  std::string& response() { return response_; }

 private:
  std::string response_;
  bool firstline_ = true;
  bool linestart_ = true;
};

// The move a genmove response ("= Q16", "= pass", "= resign") names for the
// colour on a board of the size: a packed point or pass, the empty move for
// a resignation, and a move of kind none when the vertex is no move.
std::uint16_t gtpgenmovereply(std::string_view response, int boardsize, int colour);

class gtpengine {
 public:
  enum class outcome {
    accepted,  // the response began with "="
    refused,   // the response began with "?" (or another byte)
    writefailed,  // the command could not be written; `error` says why
    readfailed,   // no complete response came; `error` says why
  };

  gtpengine() = default;
  gtpengine(const gtpengine&) = delete;
  gtpengine& operator=(const gtpengine&) = delete;
  ~gtpengine();

  // Starts the configured command line in the configured folder. False
  // with a reason when the program cannot be started.
  bool start(const gtpprogram& program, std::string& error);

  // Writes the command and a line feed and reads the response, all within
  // `limit`. The response is the text of its first line with the line
  // feed ("= Q16\n"), carriage returns dropped and tabs made blanks;
  // further lines of a longer response are read and dropped. A read that
  // times out kills the program. On failure `response` holds what was
  // read so far.
  outcome request(std::string_view command, std::string& response, std::string& error,
                  std::chrono::milliseconds limit);

  // True while the program may still answer.
  bool alive();

  // Ends the program: "quit" when nobody is talking to it, else a kill;
  // always reaped. Safe from any thread; returns within about `grace`
  // plus a few hundred milliseconds.
  void stop(std::chrono::milliseconds grace = std::chrono::milliseconds(1000));

  // Kills the program at once (any thread).
  void kill() { child_.kill(); }

  // The program's standard error gathered so far.
  std::string takeerrortext() { return child_.takeerrortext(); }

 private:
  outcome readresponse(std::string& response, std::string& error, platform::childprocess::clock::time_point deadline);

  std::timed_mutex talk_;   // held for a whole exchange
  platform::childprocess child_;
  bool ended_ = false;      // guarded by talk_
  std::string commandline_;
};

}  // namespace engineservice
