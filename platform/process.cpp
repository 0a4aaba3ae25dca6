/*
 * Runs an outside program with its three standard streams on pipes, through fork and execve, and
 * later ends and reaps it. start prepares everything before forking, learns through a
 * close-on-exec pipe whether execve succeeded, and only then records the pid, process group and
 * pipe ends. A background thread copies standard error into a bounded text that takeerrortext
 * hands out. write and readbyte loop over short polls against a deadline, and kill or stop clear
 * the shared atomic group so a waiting read notices. stop closes input, waits, kills the group and
 * reaps; closeall then joins the drain thread before closing the pipes.
 */
#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// Formats a failed call as the given description, the system's message for the code, and the code
// itself in brackets.
std::string errnotext(const char* what, int code) {
  return std::string(what) + ": " + std::strerror(code) + " (" + std::to_string(code) + ")";
}

// A candidate counts only if it is a regular file this process may execute, so a searchable
// directory with the same name is passed over.
bool isexecutable(const std::filesystem::path& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// The file to execute for `name` when the child runs in `folder`.
std::filesystem::path findprogram(const std::string& name, const std::filesystem::path& folder) {
  std::filesystem::path program(name);
  // A name with a slash is never searched for in PATH: a relative one is joined to the child's
  // folder, and an absolute one is used as given.
  if (name.find('/') != std::string::npos) {
    if (program.is_relative() && !folder.empty()) {
      return folder / program;
    }
    return program;
  }
  const char* path = ::getenv("PATH");
  // Without a PATH variable the search uses this fixed list of system folders.
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    std::size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    // An empty entry, from a leading, trailing or doubled colon, stands for the current folder, as
    // POSIX shells treat it.
    std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : std::string(dir)) / name;
    if (isexecutable(candidate)) {
      return candidate;
    }
    // The last entry has no colon after it; substr with npos already took the rest of the string.
    if (colon == std::string_view::npos) {
      break;
    }
    dirs.remove_prefix(colon + 1);
  }
  // Not on the path: the second try is the program in its own folder.
  return folder.empty() ? program : folder / program;
}

// Milliseconds left for poll: zero once the deadline has passed, and capped at 1000000 so a far
// deadline still fits in an int.
int remainingms(childprocess::clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - childprocess::clock::now());
  if (left.count() <= 0) {
    return 0;
  }
  return left.count() > 1000000 ? 1000000 : static_cast<int>(left.count());
}

// Marks the descriptor -1 after closing it, so a second call on the same variable does nothing.
void closefd(int& fd) {
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
  }
}

}  // namespace

// Splits at runs of blanks, tabs, carriage returns and newlines and drops empty pieces: "  prog
// -x  " gives {"prog", "-x"}.
std::vector<std::string> splitcommandline(std::string_view line) {
  std::vector<std::string> arguments;
  std::string current;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (!current.empty()) {
        arguments.push_back(std::move(current));
        current.clear();
      }
    } else {
      current += c;
    }
  }
  if (!current.empty()) {
    arguments.push_back(std::move(current));
  }
  return arguments;
}

void ignorebrokenpipes() {
  static std::once_flag once;
  // call_once installs the handler a single time even when several threads start programs at once.
  std::call_once(once, [] {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
  });
}

// Gives the program half a second after its input closes before its group is killed; stop also
// joins the drain thread, so the thread never outlives the object.
childprocess::~childprocess() { stop(std::chrono::milliseconds(500)); }

bool childprocess::start(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                         std::string* error, int nicer) {
  // Each early return stores its reason only when the caller passed somewhere to put it.
  auto fail = [&](std::string reason) {
    if (error) {
      *error = std::move(reason);
    }
    return false;
  };
  // One object runs at most one program; stop must come before the next start.
  if (started()) {
    return fail("a program is already running");
  }
  if (arguments.empty()) {
    return fail("empty command line");
  }
  ignorebrokenpipes();

  // Everything the child needs is prepared here: after fork it only
  // makes system calls.
  std::filesystem::path program = findprogram(arguments[0], folder);
  std::string programtext = program.string();
  // execve takes a null-terminated array of char pointers; they point into the caller's strings,
  // which stay valid in the child's copy of memory until execve.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  std::string foldertext = folder.string();
  // getpriority can legitimately return -1, so errno is cleared first and checked afterwards to
  // tell a failure from a nice value of -1; on failure the child is based on 0.
  errno = 0;
  int ournice = ::getpriority(PRIO_PROCESS, 0);
  if (errno != 0) {
    ournice = 0;
  }
  // A negative nicer counts as zero, so the child never runs above us, and 19 is the lowest
  // priority Linux allows: nice 5 with nicer 1 gives 6, nice 18 with nicer 2 gives 19.
  int childnice = ournice + (nicer < 0 ? 0 : nicer);
  if (childnice > 19) {
    childnice = 19;
  }

  // execpipe carries only an errno from the child; being close-on-exec, its write end closes by
  // itself when execve succeeds.
  int inpipe[2] = {-1, -1}, outpipe[2] = {-1, -1}, errpipe[2] = {-1, -1}, execpipe[2] = {-1, -1};
  auto closepipes = [&] {
    for (int* p : {inpipe, outpipe, errpipe, execpipe}) {
      closefd(p[0]);
      closefd(p[1]);
    }
  };
  // O_CLOEXEC keeps these descriptors out of the started program; the dup2 copies onto 0, 1 and 2
  // lack that flag, so only they survive execve.
  if (::pipe2(inpipe, O_CLOEXEC) != 0 || ::pipe2(outpipe, O_CLOEXEC) != 0 ||
      ::pipe2(errpipe, O_CLOEXEC) != 0 || ::pipe2(execpipe, O_CLOEXEC) != 0) {
    int code = errno;
    closepipes();
    return fail(errnotext("cannot make pipes", code));
  }

  pid_t pid = ::fork();
  if (pid < 0) {
    int code = errno;
    closepipes();
    return fail(errnotext("cannot start a process", code));
  }
  // Signal dispositions set to ignore and the signal mask both carry across execve, so SIGPIPE and
  // the mask are reset here; setpgid makes the child a group leader so killing the group spares
  // this process. Each later step runs only while the earlier ones succeeded, and the first errno
  // is the one reported.
  if (pid == 0) {
    // Child: own process group, standard streams, default signals,
    // lower priority, working folder, then the program.
    ::setpgid(0, 0);
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    int code = 0;
    if (::dup2(inpipe[0], 0) < 0 || ::dup2(outpipe[1], 1) < 0 || ::dup2(errpipe[1], 2) < 0) {
      code = errno;
    }
    if (code == 0) {
      ::setpriority(PRIO_PROCESS, 0, childnice);
      if (!foldertext.empty() && ::chdir(foldertext.c_str()) != 0) {
        code = errno;
      }
    }
    if (code == 0) {
      ::execve(programtext.c_str(), argv.data(), environ);
      code = errno;
    }
    // Reached only when a step failed or execve returned; the errno goes to the parent, and _exit
    // skips atexit handlers and the stdio buffers copied from the parent.
    ssize_t ignored = ::write(execpipe[1], &code, sizeof code);
    (void)ignored;
    ::_exit(127);
  }

  // The parent drops the child's ends, so the read below sees end of file as soon as the child's
  // copy of execpipe closes, by execve or by _exit.
  closefd(inpipe[0]);
  closefd(outpipe[1]);
  closefd(errpipe[1]);
  closefd(execpipe[1]);
  int childerror = 0;
  ssize_t got;
  // Blocks until the child either execs, which gives end of file, or reports an errno as a whole
  // int; an interrupted read is retried.
  do {
    got = ::read(execpipe[0], &childerror, sizeof childerror);
  } while (got < 0 && errno == EINTR);
  closefd(execpipe[0]);
  // Anything short of a whole int, end of file included, means the program was started.
  if (got == static_cast<ssize_t>(sizeof childerror)) {
    // The program could not be started: reap the child that tried.
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    closefd(inpipe[1]);
    closefd(outpipe[0]);
    closefd(errpipe[0]);
    return fail(errnotext(("cannot run " + programtext).c_str(), childerror));
  }

  // setpgid ran before execve and the parent waited for execve, so the group with the child's pid
  // already exists when it is recorded.
  pid_ = pid;
  group_ = pid;
  reaped_ = false;
  status_ = -1;
  input_ = inpipe[1];
  output_ = outpipe[0];
  errors_ = errpipe[0];
  ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) | O_NONBLOCK);
  buffered_ = taken_ = 0;
  stopdrain_ = false;
  // The thread is started last, once errors_ holds the descriptor it polls.
  drainer_ = std::thread([this] { drainerrors(); });
  return true;
}

// Runs until stopdrain_ is set, poll fails or the pipe ends; the 100 ms poll timeout lets
// closeall's join return within about that time even when the program is silent.
void childprocess::drainerrors() {
  char chunk[1024];
  while (!stopdrain_) {
    struct pollfd watch = {errors_, POLLIN, 0};
    int ready = ::poll(&watch, 1, 100);
    if (ready < 0 && errno != EINTR) {
      return;
    }
    if (ready <= 0) {
      continue;
    }
    ssize_t got = ::read(errors_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return;
    }
    std::lock_guard guard(errorlock_);
    errortext_.append(chunk, static_cast<std::size_t>(got));
    // Only the newest errorkeep bytes stay: with 64 KiB kept and 70 KiB gathered, the oldest 6 KiB
    // are erased.
    if (errortext_.size() > errorkeep) {
      errortext_.erase(0, errortext_.size() - errorkeep);
    }
  }
}

std::string childprocess::takeerrortext() {
  std::lock_guard guard(errorlock_);
  std::string text;
  // Swapping leaves the buffer empty, so each piece of error text is handed out once.
  text.swap(errortext_);
  return text;
}

bool childprocess::write(std::string_view bytes, clock::time_point deadline, std::string* error) {
  auto fail = [&](std::string reason) {
    if (error) {
      *error = std::move(reason);
    }
    return false;
  };
  if (input_ < 0) {
    return fail("the program's input is closed");
  }
  // A partial write drops what went and loops for the rest; EAGAIN means the pipe is full, and the
  // wait for room is cut into polls of at most 100 ms until the deadline.
  while (!bytes.empty()) {
    ssize_t put = ::write(input_, bytes.data(), bytes.size());
    if (put > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(put));
      continue;
    }
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      struct pollfd watch = {input_, POLLOUT, 0};
      int wait = remainingms(deadline);
      if (wait == 0) {
        return fail("timed out writing to the program");
      }
      ::poll(&watch, 1, wait > 100 ? 100 : wait);
      continue;
    }
    // A dead program shows up here as EPIPE; a write of zero bytes sets no errno, so it is
    // reported as EIO.
    return fail(errnotext("cannot write to the program", put < 0 ? errno : EIO));
  }
  return true;
}

childprocess::readstatus childprocess::readbyte(char& byte, clock::time_point deadline) {
  // Bytes come from buffer_ one at a time; a new read of up to 4096 bytes happens only once taken_
  // has caught up with buffered_.
  while (taken_ >= buffered_) {
    if (output_ < 0) {
      return readstatus::closed;
    }
    struct pollfd watch = {output_, POLLIN, 0};
    int wait = remainingms(deadline);
    // Wake now and then so a kill from another thread is seen.
    int ready = ::poll(&watch, 1, wait > 100 ? 100 : wait);
    if (ready < 0 && errno != EINTR) {
      return readstatus::closed;
    }
    // On a quiet poll a cleared group_ means kill or stop ran on another thread, so the read ends
    // as closed; only otherwise does a used-up deadline give timeout.
    if (ready <= 0) {
      if (group_ <= 0) {
        return readstatus::closed;
      }
      if (wait == 0) {
        return readstatus::timeout;
      }
      continue;
    }
    ssize_t got = ::read(output_, buffer_, sizeof buffer_);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    // Zero bytes is end of file: the program closed its output or ended.
    if (got <= 0) {
      return readstatus::closed;
    }
    buffered_ = static_cast<int>(got);
    taken_ = 0;
  }
  byte = buffer_[taken_++];
  return readstatus::byte;
}

// WNOHANG makes waitpid return 0 while the child lives; once it returns the pid the status is kept
// and reaped_ set, because a second wait on a reaped pid would fail. An error also counts as not
// running.
bool childprocess::running() {
  if (pid_ <= 0 || reaped_) {
    return false;
  }
  int status;
  pid_t done = ::waitpid(pid_, &status, WNOHANG);
  if (done == pid_) {
    reaped_ = true;
    status_ = status;
    return false;
  }
  return done == 0;
}

void childprocess::kill() {
  // exchange lets only one caller send the signal and tells reads that check group_ that the
  // program is gone; the negative pid signals the whole process group.
  pid_t group = group_.exchange(-1);
  if (group > 0) {
    ::kill(-group, SIGKILL);
  }
}

int childprocess::stop(std::chrono::milliseconds grace) {
  // Nothing was started, but closeall still runs, which with nothing open only resets the read
  // buffer.
  if (pid_ <= 0) {
    closeall();
    return -1;
  }
  // Closing input gives the program end of file on standard input, so one that ends there can quit
  // by itself within the grace period.
  closefd(input_);
  auto deadline = clock::now() + grace;
  while (running() && clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The group goes too: a program may have started helpers of its own.
  pid_t group = group_.exchange(-1);
  if (group > 0) {
    ::kill(-group, SIGKILL);
  }
  // Skipped when running() already reaped the child during the grace loop; otherwise the wait
  // follows the kill, so it returns promptly.
  if (!reaped_) {
    int status;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    status_ = status;
  }
  int status = status_;
  closeall();
  // Cleared last, so started() turns false and a later stop returns -1.
  pid_ = -1;
  return status;
}

void childprocess::closeall() {
  // The drain thread is stopped and joined before errors_ is closed, so it never polls a closed or
  // reused descriptor.
  stopdrain_ = true;
  if (drainer_.joinable()) {
    drainer_.join();
  }
  closefd(input_);
  closefd(output_);
  closefd(errors_);
  buffered_ = taken_ = 0;
}

}  // namespace platform
