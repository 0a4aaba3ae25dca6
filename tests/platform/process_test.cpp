/*
 * Exercises platform::childprocess, which starts a program in a given folder with pipes to its
 * standard streams, along with the free helpers that split a command line and lower a thread's
 * priority. Each fixture test starts a child in its own scratch folder and talks to it through
 * readbyte and write, both bounded by absolute deadlines. Each read returns a status of byte,
 * timeout or closed, so a silent program can be told apart from one that has ended. Several tests
 * then ask waitpid whether stop, kill or the destructor left any child behind. One test calls kill
 * from a second thread while the first thread waits in readbyte.
 */
#include "platform/process.h"

#include "scratchfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::childprocess;

namespace {

class Process : public ::testing::Test {
 protected:
  // Turns a wait into an absolute deadline on childprocess's own clock; in(150ms) is now plus 150
  // ms.
  static childprocess::clock::time_point in(std::chrono::milliseconds d) {
    return childprocess::clock::now() + d;
  }

  // Reads one line of standard output (without its line feed).
  static std::string readline(childprocess& child, std::chrono::milliseconds limit = 5000ms) {
    std::string line;
    char c;
    // A single deadline covers the whole line, so a line of many bytes still finishes within limit
    // in total.
    auto deadline = in(limit);
    // The loop stops at the line feed, at a timeout or when the pipe closes; in the last two cases
    // it returns what it has gathered so far, so a failure shows up as a short or empty line
    // rather than a hang.
    while (child.readbyte(c, deadline) == childprocess::readstatus::byte && c != '\n') {
      line += c;
    }
    return line;
  }

  // True only once pid is no longer our child: waitpid with WNOHANG fails with ECHILD after the
  // process has been reaped, while a running or unreaped child gives 0 or its pid.
  static bool reaped(pid_t pid) {
    int status;
    return ::waitpid(pid, &status, WNOHANG) < 0 && errno == ECHILD;
  }

  scratchfolder scratch{"process"};
  // Declared after scratch, so it refers to a member that has already been constructed.
  const fs::path& folder = scratch.path();
};

TEST(CommandLine, SplitsAtBlanksWithoutShellRules) {
  // Blanks and tabs separate words, and runs of them collapse; quotes, dollar signs and semicolons
  // stay literal inside the words, and a blank line gives no arguments.
  struct Case {
    const char* line;
    std::vector<std::string> arguments;
  } cases[] = {
      {"/usr/games/gnugo --mode gtp --level 1", {"/usr/games/gnugo", "--mode", "gtp", "--level", "1"}},
      {"  gnugo\t--mode  gtp  ", {"gnugo", "--mode", "gtp"}},
      {"", {}},
      {"   ", {}},
      {"engine \"a b\" $HOME;rm", {"engine", "\"a", "b\"", "$HOME;rm"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::splitcommandline(c.line), c.arguments) << c.line;
  }
}

TEST_F(Process, TalksThroughPipesInItsOwnFolder) {
  childprocess child;
  std::string error;
  ASSERT_TRUE(child.start({"sh", "-c", "pwd; while read line; do echo \"got $line\"; done"}, folder, &error))
      << error;
  // The folder is compared as a canonical path, because the working directory the child prints has
  // its symbolic links resolved.
  EXPECT_EQ(fs::path(readline(child)), fs::canonical(folder));
  ASSERT_TRUE(child.write("boardsize 19\n", in(1000ms), &error)) << error;
  EXPECT_EQ(readline(child), "got boardsize 19");
  // The pid is taken before stop, since afterwards the child reports itself as not started.
  pid_t pid = child.pid();
  child.stop();
  EXPECT_TRUE(reaped(pid));
  EXPECT_FALSE(child.started());
}

TEST_F(Process, ProgramGetsOnlyItsThreeStreams) {
  // A descriptor of ours that was not opened close-on-exec.
  int ours = ::open("/dev/null", O_RDONLY);
  // A descriptor at 3 or above is not one of the three streams, so the count in the child shows
  // that this one was closed before exec.
  ASSERT_GE(ours, 3);
  childprocess child;
  ASSERT_TRUE(child.start({"sh", "-c", "ls /proc/self/fd | wc -l"}, folder));
  // 0, 1, 2 and the descriptor ls reads the folder with.
  EXPECT_EQ(readline(child), "4");
  ::close(ours);
}

TEST_F(Process, RunsBelowOurPriority) {
  // errno is cleared because getpriority can return -1 as a real niceness, and only errno
  // separates that from an error.
  errno = 0;
  int ours = ::getpriority(PRIO_PROCESS, 0);
  childprocess child;
  ASSERT_TRUE(child.start({"nice"}, folder));
  // Niceness tops out at 19, so a parent already at 19 expects 19, whatever belownormalsteps is.
  int expected = std::min(ours + platform::belownormalsteps, 19);
  EXPECT_EQ(readline(child), std::to_string(expected));
}

TEST(ThreadPriority, LowersOnlyTheCallingThread) {
  errno = 0;
  // Given a thread id, getpriority on Linux reads that one thread's niceness, which lets the test
  // tell the worker apart from the main thread.
  int process = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
  int before = 0, after = 0;
  std::thread worker([&] {
    before = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
    EXPECT_TRUE(platform::lowerthreadpriority(5));
    after = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
  });
  worker.join();
  // For a worker at 17, adding 5 would give 22, which the kernel caps at 19.
  EXPECT_EQ(after, before + 5 > 19 ? 19 : before + 5);
  // The main thread is unchanged, which shows the lowering stayed on the worker.
  EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())), process);
}

TEST_F(Process, FindsAProgramInItsFolderOnTheSecondTry) {
  fs::path script = folder / "brovan-test-engine";
  // The temporary stream closes at the end of this statement, so the script is complete before it
  // is made executable.
  std::ofstream(script) << "#!/bin/sh\necho here\n";
  fs::permissions(script, fs::perms::owner_all);
  childprocess child;
  std::string error;
  // The bare name resolves to the script inside folder.
  ASSERT_TRUE(child.start({"brovan-test-engine"}, folder, &error)) << error;
  EXPECT_EQ(readline(child), "here");
}

TEST_F(Process, ReportsAProgramThatCannotStart) {
  struct Case {
    std::vector<std::string> arguments;
    fs::path folder;
  } cases[] = {
      {{"no-such-engine-anywhere"}, ""},
      {{"./missing"}, ""},
      {{"sh", "-c", "true"}, "/no/such/folder"},
      {{}, ""},
  };
  // A bad program, a bad folder or an empty argument list must each leave a message and a child
  // that reports not started.
  for (const Case& c : cases) {
    childprocess child;
    std::string error;
    EXPECT_FALSE(child.start(c.arguments, c.folder, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(child.started());
  }
}

TEST_F(Process, ReadTimesOutAndStopKillsAHungProgram) {
  childprocess child;
  // Ignores the end of its input, so only the kill ends it.
  ASSERT_TRUE(child.start({"sh", "-c", "trap '' TERM; sleep 30"}, folder));
  char c;
  auto start = childprocess::clock::now();
  // With no output, a 150 ms deadline returns timeout; the 2 s bound rules out a read that blocks
  // until the program ends.
  EXPECT_EQ(child.readbyte(c, in(150ms)), childprocess::readstatus::timeout);
  EXPECT_LT(childprocess::clock::now() - start, 2000ms);
  pid_t pid = child.pid();
  start = childprocess::clock::now();
  // The 3 s bound shows that stop does not wait out the 30 s sleep once its 100 ms grace has
  // passed.
  child.stop(100ms);
  EXPECT_LT(childprocess::clock::now() - start, 3000ms);
  EXPECT_TRUE(reaped(pid));
}

TEST_F(Process, KillFromAnotherThreadBreaksAWaitingRead) {
  childprocess child;
  ASSERT_TRUE(child.start({"sleep", "30"}, folder));
  std::thread killer([&] {
    std::this_thread::sleep_for(100ms);
    child.kill();
  });
  char c;
  auto start = childprocess::clock::now();
  // When the killed program exits, its end of the pipe closes, so the read returns closed well
  // before its 20 s deadline.
  EXPECT_EQ(child.readbyte(c, in(20000ms)), childprocess::readstatus::closed);
  EXPECT_LT(childprocess::clock::now() - start, 5000ms);
  killer.join();
}

TEST_F(Process, FloodOfStandardErrorNeverBlocksTheProgram) {
  childprocess child;
  // About 2 MB sent to standard error would fill an unread pipe and stall the program before its
  // echo; reaching done shows the error stream is drained while the program runs.
  ASSERT_TRUE(child.start({"sh", "-c", "head -c 2000000 /dev/zero | tr '\\0' x >&2; echo done"}, folder));
  EXPECT_EQ(readline(child, 20000ms), "done");
  std::string errors = child.takeerrortext();
  EXPECT_GT(errors.size(), 0u);
  // takeerrortext hands back no more than errorkeep bytes of that text.
  EXPECT_LE(errors.size(), childprocess::errorkeep);
}

TEST_F(Process, WritingToADeadProgramIsAnErrorNotASignal) {
  childprocess child;
  ASSERT_TRUE(child.start({"sh", "-c", "exit 3"}, folder));
  char c;
  EXPECT_EQ(child.readbyte(c, in(5000ms)), childprocess::readstatus::closed);
  auto deadline = in(5000ms);
  // The test polls until the exit is seen, so that the write meets a pipe with no reader.
  while (child.running() && childprocess::clock::now() < deadline) {
    std::this_thread::sleep_for(5ms);
  }
  std::string error;
  // The failed write comes back as a false result with the system's broken-pipe text in error, and
  // this test process keeps running.
  EXPECT_FALSE(child.write("genmove b\n", in(1000ms), &error));
  EXPECT_NE(error.find("Broken pipe"), std::string::npos) << error;
  // stop returns the wait status, so the shell's exit code 3 can still be read after the child has
  // been reaped.
  int status = child.stop();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
}

TEST_F(Process, DestructorReapsARunningProgram) {
  pid_t pid;
  {
    childprocess child;
    ASSERT_TRUE(child.start({"cat"}, folder));
    pid = child.pid();
  }
  // cat was still waiting for input when the block ended, so the missing child shows that the
  // destructor ended it and reaped it.
  EXPECT_TRUE(reaped(pid));
}

}  // namespace
