/*
 * Runs one outside GTP program as a child process and trades one command line for one response at
 * a time. `request` holds `talk_` for a whole exchange and uses a single deadline for both the
 * write and the read. `readresponse` feeds the incoming bytes to a `gtpresponsereader` until it
 * reports accepted or refused. Any failed write or read sets `ended_`, so every later request
 * fails at once without touching the child. `stop` may run on another thread: if `talk_` stays
 * busy it kills the child to end the pending read, then takes the lock and reaps it.
 */
#include "engineservice/gtpengine.h"

#include <algorithm>
#include <cctype>

#include "engineservice/gocommand.h"
#include "records/packedmove.h"

namespace engineservice {

using platform::childprocess;

// A short grace, so destroying the last reference to a program never waits long for it to quit.
gtpengine::~gtpengine() { stop(std::chrono::milliseconds(200)); }

bool gtpengine::start(const gtpprogram& program, std::string& error) {
  std::lock_guard guard(talk_);
  commandline_ = program.command;
  std::vector<std::string> arguments = platform::splitcommandline(program.command);
  if (!child_.start(arguments, program.folder, &error)) {
    // With `ended_` set, `request` answers writefailed and `alive` answers false without using the
    // child.
    ended_ = true;
    return false;
  }
  ended_ = false;
  return true;
}

bool gtpengine::alive() {
  std::lock_guard guard(talk_);
  return !ended_ && child_.started();
}

gtpengine::outcome gtpengine::request(std::string_view command, std::string& response, std::string& error,
                                      std::chrono::milliseconds limit) {
  std::lock_guard guard(talk_);
  response.clear();
  if (ended_ || !child_.started()) {
    error = "the program has ended";
    return outcome::writefailed;
  }
  // One deadline covers the write and the whole read, so `limit` bounds the full exchange.
  auto deadline = childprocess::clock::now() + limit;
  std::string line(command);
  line += '\n';
  if (!child_.write(line, deadline, &error)) {
    ended_ = true;
    return outcome::writefailed;
  }
  return readresponse(response, error, deadline);
}

gtpresponsereader::state gtpresponsereader::take(char byte) {
  // Carriage returns are dropped, so a program ending lines with "\r\n" reads the same as one
  // ending them with "\n".
  if (byte == '\r') return state::reading;
  if (byte == '\t') byte = ' ';
  if (response_.empty()) {
    if (byte == '\n') return state::reading;  // blank lines before a response carry nothing
    response_ += byte;
    // The first byte is kept even when it is not "=" or "?", so the caller can show what came
    // instead of a response.
    if (byte != '=' && byte != '?') return state::refused;  // not a GTP response
    linestart_ = false;
    return state::reading;
  }
  if (byte == '\n') {
    // The empty line that ends every GTP response.
    if (linestart_) return response_[0] == '=' ? state::accepted : state::refused;
    if (firstline_) {
      response_ += byte;
      firstline_ = false;
    }
    linestart_ = true;
    return state::reading;
  }
  linestart_ = false;
  if (firstline_) response_ += byte;
  return state::reading;
}

std::uint16_t gtpgenmovereply(std::string_view response, int boardsize, int colour) {
  // Drops the status character and its blank: "= Q16\n" gives "Q16", and a response of two bytes
  // or fewer gives an empty vertex.
  std::string vertex(response.size() > 2 ? response.substr(2) : std::string_view());
  while (!vertex.empty() && (vertex.back() == '\n' || vertex.back() == ' ')) vertex.pop_back();
  std::string lower = vertex;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The program gives up: the empty move, as the built-in engine answers
  // when it resigns.
  if (lower == "resign") return emptymove;
  return records::parsemove(boardsize, colour, vertex).value;
}

gtpengine::outcome gtpengine::readresponse(std::string& response, std::string& error,
                                           childprocess::clock::time_point deadline) {
  gtpresponsereader reader;
  char byte;
  while (true) {
    childprocess::readstatus status = child_.readbyte(byte, deadline);
    if (status != childprocess::readstatus::byte) {
      // On a timeout the child is killed; after any read failure `ended_` is set, so the program
      // is not asked again.
      if (status == childprocess::readstatus::timeout) {
        error = "no answer in time; the program was stopped";
        child_.kill();
      } else {
        error = "the program has ended";
      }
      ended_ = true;
      response = std::move(reader.response());
      return outcome::readfailed;
    }
    const gtpresponsereader::state state = reader.take(byte);
    if (state == gtpresponsereader::state::reading) continue;
    response = std::move(reader.response());
    return state == gtpresponsereader::state::accepted ? outcome::accepted : outcome::refused;
  }
}

void gtpengine::stop(std::chrono::milliseconds grace) {
  std::unique_lock guard(talk_, std::defer_lock);
  // A lock not free within 50 ms means an exchange is under way.
  if (!guard.try_lock_for(std::chrono::milliseconds(50))) {
    // The engine thread is waiting for this program: killing it ends
    // that wait, and then the program can be reaped.
    child_.kill();
    guard.lock();
  }
  if (child_.started()) {
    if (!ended_) {
      auto deadline = childprocess::clock::now() + grace;
      std::string ignored;
      // "quit" is sent only to a program still answering, and its reply is read within the same
      // grace before `child_.stop` reaps it.
      if (child_.write("quit\n", deadline, &ignored)) {
        std::string response;
        readresponse(response, ignored, deadline);
      }
    }
    child_.stop(grace);
  }
  ended_ = true;
}

}  // namespace engineservice
