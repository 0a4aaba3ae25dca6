#include "platform/qt/sounds.h"

#include "platform/qt/folders.h"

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
    static AudioOutput output;
    output.play(path);
  }
  return true;
}

void setsoundsink(SoundSink value) { sink() = std::move(value); }

}  // namespace platform
