#include "engineservice/gtpengine.h"

namespace engineservice {

using platform::childprocess;

gtpengine::~gtpengine() { stop(std::chrono::milliseconds(200)); }

bool gtpengine::start(const gtpprogram& program, std::string& error) {
  std::lock_guard guard(talk_);
  commandline_ = program.command;
  std::vector<std::string> arguments = platform::splitcommandline(program.command);
  if (!child_.start(arguments, program.folder, &error)) {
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
  auto deadline = childprocess::clock::now() + limit;
  std::string line(command);
  line += '\n';
  if (!child_.write(line, deadline, &error)) {
    ended_ = true;
    return outcome::writefailed;
  }
  return readresponse(response, error, deadline);
}

gtpengine::outcome gtpengine::readresponse(std::string& response, std::string& error,
                                           childprocess::clock::time_point deadline) {
  bool firstline = true;
  bool linestart = true;
  char byte;
  while (true) {
    childprocess::readstatus status = child_.readbyte(byte, deadline);
    if (status != childprocess::readstatus::byte) {
      if (status == childprocess::readstatus::timeout) {
        error = "no answer in time; the program was stopped";
        child_.kill();
      } else {
        error = "the program has ended";
      }
      ended_ = true;
      return outcome::readfailed;
    }
    if (byte == '\r') {
      continue;
    }
    if (byte == '\t') {
      byte = ' ';
    }
    if (response.empty()) {
      if (byte == '\n') {
        continue;  // blank lines before a response carry nothing
      }
      response += byte;
      if (byte != '=' && byte != '?') {
        return outcome::refused;  // not a GTP response
      }
      linestart = false;
      continue;
    }
    if (byte == '\n') {
      if (linestart) {
        // The empty line that ends every GTP response.
        return response[0] == '=' ? outcome::accepted : outcome::refused;
      }
      if (firstline) {
        response += byte;
        firstline = false;
      }
      linestart = true;
      continue;
    }
    linestart = false;
    if (firstline) {
      response += byte;
    }
  }
}

void gtpengine::stop(std::chrono::milliseconds grace) {
  std::unique_lock guard(talk_, std::defer_lock);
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
