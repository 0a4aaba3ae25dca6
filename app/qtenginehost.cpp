/*
 * Implements the engine service's host. Results from the engine thread are checked under a mutex
 * against closed documents, then posted by document id to the user-interface thread, where the
 * stored receiver hands them to the document. Messages are posted the same way. The settings
 * snapshot is built by refreshsettings on the user-interface thread and copied out to any caller
 * under the same mutex.
 */
#include "app/qtenginehost.h"

#include "platform/qt/folders.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/uiservice.h"

#include <algorithm>

namespace app {

qtenginehost::qtenginehost(platform::DocumentManager& documents, platform::Poster& poster,
                           Receiver receiver)
    : documents_(documents), poster_(poster), receiver_(std::move(receiver)) {
  connect(&documents_, &platform::DocumentManager::documentclosing, this,
          [this](platform::Document* document) {
            // The lock is needed because postresult reads this set from the engine thread.
            std::lock_guard guard(lock_);
            closed_.insert(static_cast<engineservice::documentid>(document->id()));
          });
  refreshsettings();
}

qtenginehost::~qtenginehost() = default;

bool qtenginehost::postresult(engineservice::documentid document,
                              engineservice::resultmessage message) {
  {
    std::lock_guard guard(lock_);
    // A null receiver, the nodocument id or a closed id drops the result, and the engine sees
    // false.
    if (!receiver_ || document == engineservice::nodocument || closed_.count(document) != 0) return false;
  }
  // The receiver is only read, never changed after construction.
  poster_.post(static_cast<int>(document),
               [receiver = &receiver_, message = std::move(message)](platform::Document& target) mutable {
                 (*receiver)(target, std::move(message));
               });
  return true;
}

void qtenginehost::showmessage(std::string text) {
  poster_.postui([text = std::move(text)] { platform::ui().message(QString::fromStdString(text)); });
}

engineservice::settingssnapshot qtenginehost::settings() {
  std::lock_guard guard(lock_);
  return snapshot_;
}

std::filesystem::path qtenginehost::programfolder() {
  return platform::folders().program.toStdString();
}

std::filesystem::path qtenginehost::datafolder() { return platform::folders().data.toStdString(); }

void qtenginehost::refreshsettings() {
  const platform::Settings& s = platform::gosettings();
  engineservice::settingssnapshot copy;
  // The settings' own ranges, whatever the stored file says.
  copy.maxmemory = std::clamp(static_cast<int>(s[platform::IntName("Max Memory")]), 90, 64000);
  copy.threads = std::clamp(static_cast<int>(s[platform::IntName("Threads")]), 1, 64);
  copy.gtpblack = s[platform::IntName("GTP black")];
  copy.gtpwhite = s[platform::IntName("GTP white")];
  const platform::TextName commands[] = {"GTP command 0", "GTP command 1", "GTP command 2"};
  const platform::TextName folders[] = {"GTP folder 0", "GTP folder 1", "GTP folder 2"};
  // Each GTP entry takes its command and folder from the settings named with the same index.
  for (std::size_t i = 0; i < copy.gtp.size(); ++i) {
    copy.gtp[i].command = s.text(commands[i]);
    copy.gtp[i].folder = s.text(folders[i]);
  }
  // The copy is built without the lock, so readers wait only for the move.
  std::lock_guard guard(lock_);
  snapshot_ = std::move(copy);
}

}  // namespace app
