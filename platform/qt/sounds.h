// The program's short sound effects: wave files in the program folder,
// played asynchronously (the call returns at once; a new sound replaces
// one still playing).
//
// Each sound has a setting that must be on; playsoundeffect checks it, so
// callers just name the sound. User-interface thread only, while the
// application object exists: the audio output ends with it.
#pragma once

#include "platform/qt/gosettings.h"

#include <QString>

#include <array>
#include <functional>

namespace platform {

enum Sound {
  blackstone = 0,
  whitestone,
  blackcapture,
  whitecapture,
  passsound,
  illegalmove,
  badguess,
  matchrequest,
  atari,
  soundcount
};

struct soundinfo {
  const char* file;
  // The setting that must be on (the atari warning: "Beep for").
  IntName setting;
};

inline constexpr std::array<soundinfo, soundcount> sounds{{
    {"goclickb.wav", "Stone Click"},
    {"goclickw.wav", "Stone Click"},
    {"gocaptb.wav", "Stone Capture"},
    {"gocaptw.wav", "Stone Capture"},
    {"gopass.wav", "Pass sound"},
    {"goillmv.wav", "Illegal sound"},
    {"gobdgss.wav", "Bad Guess Sound"},
    {"gochlng.wav", "IGS match sound"},
    {"goatari.wav", "Beep for"},
}};

// True when sound n's setting is on in `settings`.
bool soundwanted(const Settings& settings, int n);

// Plays sound n from the program folder when its setting is on. Indexes
// outside the table are ignored. Returns whether a sound was started.
bool playsoundeffect(int n);

// Where sounds go: the program's audio output, or a test's recorder.
using SoundSink = std::function<void(const QString& path)>;
void setsoundsink(SoundSink sink);

}  // namespace platform
