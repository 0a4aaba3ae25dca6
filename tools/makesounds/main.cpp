// Synthesizes the program's sound effects as 16-bit mono wave files:
// stone clicks (a sharp noise burst on a short resonance of slate on
// wood), captures (a few stones rattling into a lid), a pass, the refusal
// of an illegal move, a wrong guess, a match request and the atari warning.
//
//   makesounds <output folder>
#include "platform/safefile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Samples per second for every effect: each time given in seconds is multiplied by it to find a
// sample index, so 0.12 s becomes 2646 samples.
constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A linear congruential generator: the seed must be set, since the same seed yields the same noise
// and therefore the same files on every run. next() takes bits 8..23 of the new state, 0..65535,
// so 0 maps to -1 and 65535 to +1.
struct Random {
  std::uint32_t state;
  double next() {  // -1..1
    state = state * 1664525u + 1013904223u;
    return ((state >> 8) & 0xFFFF) / 32767.5 - 1.0;
  }
};

// The product is truncated, so 0.45 s gives 9922 samples rather than 9922.5.
Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * rate), 0.0); }

// One stone meeting the board: a noise transient and two damped modes.
void click(Samples& out, double at, double pitch, double loudness, std::uint32_t seed) {
  Random random{seed};
  const std::size_t start = static_cast<std::size_t>(at * rate);
  // A click lasts 0.09 s, 1984 samples.
  const std::size_t length = static_cast<std::size_t>(0.09 * rate);
  // Stops at the buffer's end, so a click placed late is cut short rather than written out of
  // range.
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The noise burst dies fast: after 1 ms it has fallen to exp(-0.9), about 0.41.
    const double transient = random.next() * std::exp(-t * 900.0);
    // Two modes follow the pitch, at 1 and 2.76 times it, and a fixed 180 Hz mode decays slowest;
    // the pitch and seed are what tell one stone's sound from another's.
    const double body = 0.6 * std::sin(2 * pi * pitch * t) * std::exp(-t * 70.0) +
                        0.3 * std::sin(2 * pi * pitch * 2.76 * t) * std::exp(-t * 120.0) +
                        0.25 * std::sin(2 * pi * 180.0 * t) * std::exp(-t * 45.0);
    // Adds to what is there, so overlapping clicks sum; wavebytes rescales the total afterwards.
    out[start + i] += loudness * (0.7 * transient + body);
  }
}

// A sine with 30% of its second harmonic and an exponential decay.
void tone(Samples& out, double at, double seconds, double frequency, double loudness,
          double decay) {
  const std::size_t start = static_cast<std::size_t>(at * rate);
  const std::size_t length = static_cast<std::size_t>(seconds * rate);
  for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // Ramps in over the first 2.5 ms and out over the last 5 ms, so a note starts and stops
    // without a step.
    const double attack = std::min(1.0, t * 400.0);
    const double release = std::min(1.0, (seconds - t) * 200.0);
    out[start + i] += loudness * attack * release * std::exp(-t * decay) *
                      (std::sin(2 * pi * frequency * t) + 0.3 * std::sin(4 * pi * frequency * t));
  }
}

// Scales the loudest sample to 0.8 of full scale; an all-zero buffer gets scale 0 and stays
// silent.
std::string wavebytes(const Samples& samples) {
  double peak = 0;
  for (double s : samples) peak = std::max(peak, std::fabs(s));
  const double scale = peak > 0 ? 0.8 * 32767.0 / peak : 0;
  std::string bytes;
  auto put32 = [&bytes](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto put16 = [&bytes](std::uint16_t v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
  };
  const std::uint32_t datasize = static_cast<std::uint32_t>(samples.size() * 2);
  bytes += "RIFF";
  // The RIFF size counts everything after this field: 4 bytes "WAVE", 24 of fmt chunk, 8 of data
  // header, then the data.
  put32(36 + datasize);
  bytes += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(rate);
  // Byte rate and block alignment follow from 2 bytes per mono 16-bit sample.
  put32(rate * 2);
  put16(2);
  put16(16);
  bytes += "data";
  put32(datasize);
  for (double s : samples) {
    // The signed value is reinterpreted as unsigned so put16 writes its two's-complement bytes low
    // byte first.
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * scale))));
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: makesounds <output folder>\n");
    return 2;
  }
  struct Effect {
    const char* file;
    Samples samples;
  };
  std::vector<Effect> effects;

  Samples black = silence(0.12);
  click(black, 0.0, 1900.0, 1.0, 11);
  effects.push_back({"goclickb.wav", black});

  Samples white = silence(0.12);
  click(white, 0.0, 2250.0, 1.0, 23);
  effects.push_back({"goclickw.wav", white});

  // A capture: the move's click, then the prisoners dropping into the lid.
  for (const auto& [file, pitch, seed] :
       {std::tuple{"gocaptb.wav", 1900.0, 31u}, std::tuple{"gocaptw.wav", 2250.0, 37u}}) {
    Samples capture = silence(0.45);
    click(capture, 0.0, pitch, 1.0, seed);
    const double drops[] = {0.14, 0.19, 0.215, 0.27, 0.30};
    for (std::size_t i = 0; i < std::size(drops); ++i) {
      // Each drop is quieter than the move's click and higher; with i = 0..4 the pitches are 2600,
      // 2780, 2960, 3140 and 3320 Hz, and seed + 7i gives each its own noise.
      click(capture, drops[i], 2600.0 + 180.0 * static_cast<double>(i), 0.45, seed + 7 * i);
    }
    effects.push_back({file, capture});
  }

  // The signals: short tones, each {start, length, frequency, loudness, decay}.
  struct note {
    double at, seconds, frequency, loudness, decay;
  };
  struct chime {
    const char* file;
    double seconds;
    std::vector<note> notes;
  };
  // A chime's length bounds its notes: tone stops at the buffer's end.
  const chime chimes[] = {
      {"gopass.wav", 0.3, {{0.0, 0.12, 660.0, 0.5, 12.0}, {0.13, 0.15, 523.0, 0.5, 12.0}}},
      {"goillmv.wav", 0.2, {{0.0, 0.18, 140.0, 0.8, 4.0}, {0.0, 0.18, 147.0, 0.5, 4.0}}},
      {"gobdgss.wav", 0.4, {{0.0, 0.15, 440.0, 0.6, 6.0}, {0.17, 0.2, 330.0, 0.6, 6.0}}},
      {"gochlng.wav", 0.55,
       {{0.0, 0.15, 523.0, 0.6, 5.0}, {0.15, 0.15, 659.0, 0.6, 5.0}, {0.30, 0.24, 784.0, 0.6, 5.0}}},
      {"goatari.wav", 0.3, {{0.0, 0.08, 1320.0, 0.6, 8.0}, {0.12, 0.08, 1320.0, 0.6, 8.0}}},
  };
  for (const chime& sig : chimes) {
    Samples samples = silence(sig.seconds);
    for (const note& n : sig.notes) tone(samples, n.at, n.seconds, n.frequency, n.loudness, n.decay);
    effects.push_back({sig.file, samples});
  }

  const std::string folder = argv[1];
  for (const Effect& effect : effects) {
    std::string error;
    // The first failed write ends the run, leaving the later effects unwritten.
    if (!platform::writefilesafely(folder + "/" + effect.file, wavebytes(effect.samples), &error)) {
      std::fprintf(stderr, "makesounds: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
