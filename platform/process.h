// Child processes with their standard streams on pipes.
//
// A `childprocess` runs an outside program (a GTP engine) without a
// shell: the command line is split into arguments at blanks, the program
// runs in its own working folder and process group at a priority below
// ours, and its standard input, output and error are pipes. Standard
// error is drained all the time by a small thread into a bounded buffer,
// so a chatty program never blocks on a full pipe. Reads and writes take
// a deadline; nothing here waits without limit. Writing to a program
// that has died reports a broken pipe (SIGPIPE is ignored in this
// process). Every child is reaped: `stop` (and the destructor) asks it to
// end by closing its input, waits a grace period, then kills its process
// group and waits for it.
//
// Threads: one childprocess is used by one thread at a time, except that
// `kill` may be called from any thread to break a read or write that
// waits (the waiting call then returns `closed`). Never throws.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace platform {

// Splits a command line into arguments at blanks and tabs. Quotes have
// no meaning: they stay part of the arguments.
std::vector<std::string> splitcommandline(std::string_view line);

// How far below the program's own priority its helpers run, in nice
// steps. The kernel weighs each step as about a fifth less processor time
// against a busy neighbour, so a few steps keep the windows ahead of the
// thinking without starving it: at nice 19 a thread gets about a
// seventieth of what a normal program beside it gets, and on a busy
// machine the engine (and a window waiting for its answer) would crawl.
// An outside engine runs one step below us, the engine thread two.
inline constexpr int belownormalsteps = 1;
inline constexpr int loweststeps = 2;

// Lowers the calling thread's priority by `steps` nice steps (Linux
// keeps a nice value per thread, and threads it starts inherit it), at
// most to the lowest. False when the system refused.
bool lowerthreadpriority(int steps);

// Makes a write to a closed pipe fail with EPIPE instead of ending the
// process. Idempotent; childprocess::start calls it.
void ignorebrokenpipes();

class childprocess {
 public:
  using clock = std::chrono::steady_clock;
  enum class readstatus { byte, timeout, closed };

  // How many bytes of the program's standard error are kept (the newest).
  static constexpr std::size_t errorkeep = 64 * 1024;

  childprocess() = default;
  childprocess(const childprocess&) = delete;
  childprocess& operator=(const childprocess&) = delete;
  ~childprocess();

  // Starts the program named by the first argument in `folder` (the
  // current folder when empty). A name without a slash is looked up in
  // PATH and then in the folder; a relative name with a slash is taken
  // from the folder. `nicer` is how many steps below our own priority
  // the child runs. On failure returns false with a reason in `error`.
  bool start(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
             std::string* error = nullptr, int nicer = belownormalsteps);

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  // Writes all of `bytes` to the program's standard input before the
  // deadline. False (with a reason) on a broken pipe, an error or the
  // deadline.
  bool write(std::string_view bytes, clock::time_point deadline, std::string* error = nullptr);

  // Reads one byte of the program's standard output.
  readstatus readbyte(char& byte, clock::time_point deadline);

  // Takes the standard error text gathered so far.
  std::string takeerrortext();

  // True while the program has not ended (reaps it when it has).
  bool running();

  // Closes the program's input, waits up to `grace` for it to end, then
  // kills its process group; reaps it and releases every handle.
  // Returns the wait status, or -1 when nothing was running.
  int stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

  // Kills the program's process group at once. Safe from any thread.
  void kill();

 private:
  void drainerrors();
  void closeall();

  pid_t pid_ = -1;
  int input_ = -1;   // our end of the program's standard input
  int output_ = -1;  // our end of its standard output
  int errors_ = -1;  // our end of its standard error
  std::atomic<pid_t> group_{-1};
  bool reaped_ = false;
  int status_ = -1;
  char buffer_[4096];
  int buffered_ = 0;
  int taken_ = 0;
  std::mutex errorlock_;
  std::string errortext_;
  std::atomic<bool> stopdrain_{false};
  std::thread drainer_;
};

}  // namespace platform
