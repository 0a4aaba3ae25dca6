#include "platform/qt/sounds.h"

#include "platform/qt/folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <memory>

namespace platform {

namespace {

class AudioOutput {
 public:
  void play(const QString& path) {
    if (playing_) playing_->stop();
    auto& effect = effects_[path];
    if (!effect) {
      effect = std::make_unique<QSoundEffect>();
      effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
    playing_ = effect.get();
  }

 private:
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* playing_ = nullptr;
};

// The output lives no longer than the application object. Its effects
// hold samples of the multimedia library's own sample cache, a static of
// that library that ends with the other statics at exit and deletes its
// samples; an effect ended after it releases a sample that is gone and
// writes into freed memory (the heap broke at exit, after SIGTERM, with
// any sound played). So the output is not a static of its own: the
// application's end deletes it, and a process that never ends its
// application object leaves it to the system.
AudioOutput* output = nullptr;

void endoutput() {
  delete output;
  output = nullptr;
}

SoundSink& sink() {
  static SoundSink installed;
  return installed;
}

}  // namespace

bool soundwanted(const Settings& settings, int n) {
  if (n < 0 || n >= soundcount) return false;
  return settings[sounds[n].setting] != 0;
}

bool playsoundeffect(int n) {
  if (!soundwanted(gosettings(), n)) return false;
  const QString path = folders().program + QLatin1String(sounds[n].file);
  if (!QFileInfo::exists(path)) return false;
  if (sink()) {
    sink()(path);
  } else {
    if (!output) {
      output = new AudioOutput;
      qAddPostRoutine(endoutput);
    }
    output->play(path);
  }
  return true;
}

void setsoundsink(SoundSink value) { sink() = std::move(value); }

}  // namespace platform
