// Fuzz target of the Go Modem Protocol link: the far end's bytes (packets
// and modem replies) arrive in pieces between steps of a stepped clock and
// the document's own moves. Whatever arrives, every packet the link writes
// carries a good checksum, every move it hands the game is a point of the
// board or a pass, and the pending queue stays bounded.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "fuzzinput.h"
#include "platform/qt/gosettings.h"
#include "remote/modemlink.h"

namespace {

using fuzzinput::check;

// The link owns its port and may close and free it; the bytes stay with
// the test.
struct wire {
  std::deque<int> in;
  std::string out;
};

class scriptport : public remote::ModemPort {
 public:
  explicit scriptport(wire& bytes) : bytes_(bytes) {}
  bool isopen() const override { return !closed_; }
  int readbyte() override {
    if (bytes_.in.empty()) return nobyte;
    const int byte = bytes_.in.front();
    bytes_.in.pop_front();
    return byte;
  }
  bool write(const std::string& text) override {
    bytes_.out += text;
    return true;
  }
  void close() override { closed_ = true; }

 private:
  wire& bytes_;
  bool closed_ = false;
};

class document : public remote::ModemDocument {
 public:
  explicit document(platform::Settings& settings) : settings_(settings) {}
  void appendstatus(const std::string&) override {}
  bool busy() const override { return false; }
  int computercolour() const override { return 1; }
  void detachengine() override {}
  bool playmodemmove(records::packedmove move) override {
    const int size = settings_[platform::IntName("Board size")];
    check(move.ispass() || (move.ispoint() && move.x() < size && move.y() < size), "the link played a move off the board");
    root = false;
    return true;
  }
  bool newgamerecord() override {
    root = true;
    return true;
  }
  bool atroot() const override { return root; }
  bool root = true;

 private:
  platform::Settings& settings_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  platform::Settings settings;
  settings[platform::IntName("Board size")] = data[0] & 1 ? 9 : 19;
  settings[platform::IntName("Handicap")] = 0;
  settings[platform::IntName("Rules")] = (data[0] >> 1) & 3;
  std::int64_t time = 100000;
  remote::ModemLink link(settings, [&time] { return time; });
  document game(settings);
  wire bytes;
  auto owned = std::make_unique<scriptport>(bytes);
  const int mode = (data[1] >> 2) % 3;
  if (!link.open(std::move(owned), &game, mode, mode == remote::connectedmode ? "" : "ATDT5551234", data[1] & 1)) return 0;
  link.seed(7);
  // Steps: a byte below 0x40 feeds that many of the next bytes; 0x40-0x7F
  // steps the clock by its low bits times 20 hundredths; 0x80-0xBF plays
  // our move; 0xC0-0xFF asks for a new game.
  size_t at = 2;
  int asked = 0;  // our moves and new games asked for
  while (at < size && link.portopen()) {
    const uint8_t step = data[at++];
    if (step < 0x40) {
      for (size_t k = 0; k < step && at < size; ++k) bytes.in.push_back(data[at++]);
    } else if (step < 0x80) {
      time += (step & 0x3F) * 20;
    } else if (step < 0xC0) {
      link.sendmodemmove(step & 7, (step >> 3) & 7, 0, (step & 0x3F) == 0x3F);
      ++asked;
    } else {
      link.sendmodemnewgame();
      ++asked;
    }
    link.pollmodem();
    // The queue holds what we asked to send and the one move the far end
    // has not answered; nothing else makes it grow.
    check(link.pendingcount() <= asked + 1, "the pending queue grows beyond what was asked");
  }
  // A connected link writes packets (a byte 0..3, then three bytes with
  // bit 7 set) and, between them, texts for the far end's modem, which
  // the far end's reader shows: bytes 4..127. Dial and answer modes also
  // write modem commands, so only a connected link's output is checked.
  if (mode == remote::connectedmode) {
    const std::string& out = bytes.out;
    for (size_t i = 0; i < out.size();) {
      const auto byte = static_cast<uint8_t>(out[i]);
      if (byte >= 4) {
        check(byte < 0x80, "the link wrote a byte the far end takes for part of a packet", out);
        ++i;
        continue;
      }
      check(i + 4 <= out.size(), "the link wrote a partial packet", out);
      const std::array<std::uint8_t, 4> packet{byte, static_cast<uint8_t>(out[i + 1]), static_cast<uint8_t>(out[i + 2]),
                                               static_cast<uint8_t>(out[i + 3])};
      for (size_t k = 1; k < 4; ++k) check(packet[k] & 0x80, "the link wrote a partial packet", out);
      check(remote::checksumgood(packet), "the link wrote a packet with a bad checksum", out);
      i += 4;
    }
  }
  link.close();
  return 0;
}
