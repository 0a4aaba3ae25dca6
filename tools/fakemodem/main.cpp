// fakemodem: a stand-in Hayes-style modem on a pseudo-terminal.
//
// It opens a pseudo-terminal, prints the path of its terminal side (the
// "device" a program opens) on the first line of standard output, and
// answers the AT commands written there as configured:
//
//   fakemodem [--link PATH] [--echo] [--silent] [--result TEXT]
//             [--delay MS] [--exec PROGRAM ARG...]
//
//   --link PATH    also make PATH a symbolic link to the device
//   --echo         echo each command back, as a modem with E1 does
//   --silent       never answer anything (a modem switched off)
//   --result TEXT  how a dial (a command with "D") or an answer (a command
//                  ending "S0=1", after a "RING") ends: "CONNECT 9600" by
//                  default; "none" leaves the call unanswered
//   --delay MS     the pause before the result line (default 200)
//   --exec ...     after CONNECT, join the line to this program's standard
//                  input and output (the program at the far end)
//
// Any other command, "ATH" included, is answered "OK". Runs until it is
// ended by a signal, the far-end program ends, or 10 minutes pass.
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

volatile std::sig_atomic_t stopping = 0;

void onsignal(int) { stopping = 1; }

long long nowms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

bool writeall(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) {
        usleep(1000);
        continue;
      }
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

struct Options {
  std::string link;
  bool echo = false;
  bool silent = false;
  std::string result = "CONNECT 9600";
  int delay = 200;
  std::vector<std::string> exec;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--link" && i + 1 < argc) {
      o.link = argv[++i];
    } else if (a == "--echo") {
      o.echo = true;
    } else if (a == "--silent") {
      o.silent = true;
    } else if (a == "--result" && i + 1 < argc) {
      o.result = argv[++i];
    } else if (a == "--delay" && i + 1 < argc) {
      o.delay = std::atoi(argv[++i]);
    } else if (a == "--exec" && i + 1 < argc) {
      for (++i; i < argc; ++i) o.exec.emplace_back(argv[i]);
    } else {
      std::fprintf(stderr, "fakemodem: unknown argument %s\n", a.c_str());
      return false;
    }
  }
  return true;
}

// Starts the far-end program with its standard input and output on pipes.
pid_t startprogram(const std::vector<std::string>& args, int& toprogram, int& fromprogram) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return -1;
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  toprogram = in[1];
  fromprogram = out[0];
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;
  std::signal(SIGTERM, onsignal);
  std::signal(SIGINT, onsignal);
  std::signal(SIGPIPE, SIG_IGN);

  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    std::perror("fakemodem: pseudo-terminal");
    return 1;
  }
  const char* name = ptsname(master);
  if (name == nullptr) return 1;
  const std::string device = name;
  // Keep the terminal side open ourselves, raw, so the line stays up while
  // the program under test opens and closes it.
  const int keep = open(device.c_str(), O_RDWR | O_NOCTTY);
  if (keep >= 0) {
    termios t{};
    if (tcgetattr(keep, &t) == 0) {
      cfmakeraw(&t);
      tcsetattr(keep, TCSANOW, &t);
    }
  }
  if (!options.link.empty()) {
    unlink(options.link.c_str());
    if (symlink(device.c_str(), options.link.c_str()) != 0) std::perror("fakemodem: link");
  }
  std::printf("%s\n", device.c_str());
  std::fflush(stdout);

  const long long deadline = nowms() + 10LL * 60 * 1000;
  std::string line;
  bool connected = false;
  long long resultat = -1;  // when the pending result line is due
  std::string resultline;
  int toprogram = -1, fromprogram = -1;
  pid_t program = -1;

  while (!stopping && nowms() < deadline) {
    pollfd fds[2] = {{master, POLLIN, 0}, {fromprogram, POLLIN, 0}};
    const int count = fromprogram >= 0 ? 2 : 1;
    poll(fds, count, 20);
    if (resultat >= 0 && nowms() >= resultat) {
      resultat = -1;
      writeall(master, resultline);
      if (resultline.find("CONNECT") != std::string::npos) {
        connected = true;
        if (!options.exec.empty()) program = startprogram(options.exec, toprogram, fromprogram);
      }
    }
    if (fds[0].revents & POLLIN) {
      char buffer[512];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) {
        if (connected) {
          if (toprogram >= 0) writeall(toprogram, std::string(buffer, static_cast<std::size_t>(n)));
        } else if (!options.silent) {
          for (ssize_t i = 0; i < n; ++i) {
            const char c = buffer[i];
            if (options.echo) writeall(master, std::string(1, c));
            if (c != '\r') {
              if (c != '\n') line += c;
              continue;
            }
            std::string upper = line;
            for (char& u : upper) u = static_cast<char>(std::toupper(static_cast<unsigned char>(u)));
            line.clear();
            if (upper.rfind("AT", 0) != 0) continue;
            const bool dials = upper.find("DT") != std::string::npos || upper.find("DP") != std::string::npos;
            const bool answers = upper.size() >= 4 && upper.compare(upper.size() - 4, 4, "S0=1") == 0;
            if (dials || answers) {
              if (answers) writeall(master, "\r\nOK\r\n");
              if (options.result != "none") {
                resultline = std::string(answers ? "\r\nRING\r\n" : "") + "\r\n" + options.result + "\r\n";
                resultat = nowms() + options.delay;
              }
            } else {
              resultat = -1;  // ATH and the like end a call being made
              writeall(master, "\r\nOK\r\n");
            }
          }
        }
      } else if (n < 0 && errno != EAGAIN && errno != EINTR && errno != EIO) {
        break;
      } else if (n <= 0) {
        usleep(20000);
      }
    }
    if (count == 2 && (fds[1].revents & (POLLIN | POLLHUP))) {
      char buffer[512];
      const ssize_t n = read(fromprogram, buffer, sizeof buffer);
      if (n > 0) {
        writeall(master, std::string(buffer, static_cast<std::size_t>(n)));
      } else {
        close(fromprogram);
        fromprogram = -1;
        break;
      }
    }
  }
  if (toprogram >= 0) close(toprogram);
  if (program > 0) {
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
  }
  if (!options.link.empty()) unlink(options.link.c_str());
  if (keep >= 0) close(keep);
  close(master);
  return 0;
}
