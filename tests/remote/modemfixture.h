// A scripted port, a recording document and a stepped clock for tests of
// the modem link.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/board/messages.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/qtesting.h"
#include "remote/modemlink.h"

namespace modemtest {

using bytes = std::vector<int>;

// Bytes in from a script, bytes out recorded.
class ScriptPort : public remote::ModemPort {
 public:
  bool isopen() const override { return !closed; }
  int readbyte() override {
    if (in.empty()) return nobyte;
    const int byte = in.front();
    in.pop_front();
    return byte;
  }
  bool write(const std::string& text) override {
    out += text;
    return true;
  }
  void close() override { closed = true; }
  void feed(const std::string& text) {
    for (unsigned char c : text) in.push_back(c);
  }
  void feed(const std::array<std::uint8_t, 4>& packet) {
    for (auto b : packet) in.push_back(b);
  }
  // The packets written so far, taken from `out`.
  std::vector<std::array<std::uint8_t, 4>> packets() const {
    std::vector<std::array<std::uint8_t, 4>> found;
    for (std::size_t i = 0; i + 4 <= out.size();) {
      const auto b = static_cast<unsigned char>(out[i]);
      if (b <= 3) {
        found.push_back({b, static_cast<std::uint8_t>(out[i + 1]), static_cast<std::uint8_t>(out[i + 2]),
                         static_cast<std::uint8_t>(out[i + 3])});
        i += 4;
      } else {
        ++i;
      }
    }
    return found;
  }
  std::deque<int> in;
  std::string out;
  bool closed = false;
};

// What the link asked of the document.
class RecordingDocument : public remote::ModemDocument {
 public:
  void appendstatus(const std::string& text) override {
    lines.push_back(text);
    all += text;
  }
  bool busy() const override { return isbusy; }
  int computercolour() const override { return colour; }
  void detachengine() override { ++detached; }
  bool playmodemmove(records::packedmove move) override {
    if (refuse && refuse(move)) return false;
    played.push_back(move);
    if (reply) reply(move);
    return true;
  }
  bool newgamerecord() override {
    ++newrecords;
    root = true;
    return true;
  }
  bool atroot() const override { return root; }
  void modemclosed() override { ++closed; }

  bool has(const std::string& text) const { return all.find(text) != std::string::npos; }

  std::vector<std::string> lines;
  std::string all;
  bool isbusy = false;
  int colour = 1;
  int detached = 0;
  int newrecords = 0;
  int closed = 0;
  bool root = false;
  std::vector<records::packedmove> played;
  std::function<bool(records::packedmove)> refuse;
  std::function<void(records::packedmove)> reply;
};

inline std::string message(int page, int line) { return board::getstring(page, line); }

// The test program's one application object (the dialogs need widgets,
// Qt Serial Port's notifiers an application), shared with the other
// desktop tests.
inline void ensureapplication() { qtesting::application(); }

class ModemLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    board::openmessages(std::string(BROVAN_DATA_DIR) + "/");
    settings[platform::IntName("Board size")] = 19;
    settings[platform::IntName("Handicap")] = 0;
    settings[platform::IntName("Rules")] = 0;
    settings.sendqueries = 0;
  }
  // Opens a link on a scripted port; the port stays reachable through `port`.
  void open(int mode = remote::connectedmode, const std::string& command = "", bool queries = false) {
    auto owned = std::make_unique<ScriptPort>();
    port = owned.get();
    ASSERT_TRUE(link.open(std::move(owned), &document, mode, command, queries));
    link.seed(7);
  }
  // A packet from the far end, whose own bit is `s` and whose copy of ours is `m`.
  void receive(int s, int m, int command, int value) {
    port->feed(remote::modempacket(s, m, command, value));
    link.pollmodem();
  }
  std::array<std::uint8_t, 4> lastwritten() const {
    auto all = port->packets();
    return all.empty() ? std::array<std::uint8_t, 4>{} : all.back();
  }
  int lastcommand() const { return remote::packetcommand(lastwritten()); }
  int lastvalue() const { return remote::packetvalue(lastwritten()); }
  void step(std::int64_t hundredths) {
    time += hundredths;
    link.pollmodem();
  }

  platform::Settings settings;
  std::int64_t time = 100000;
  remote::ModemLink link{settings, [this] { return time; }};
  RecordingDocument document;
  ScriptPort* port = nullptr;
};

}  // namespace modemtest
