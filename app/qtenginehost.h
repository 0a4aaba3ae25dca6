// The engine service's host in the desktop program, and the engine
// thread's life.
//
// Results go to the user-interface thread as queued events addressed by
// document id (platform::Poster) and are handed to the document by the
// game windows' receiver; a result for a document that has closed, or
// while no receiver is set, is dropped. A document still being made (its
// new-game dialog and first computer move run before the document manager
// keeps it) gets its results: the engine may answer before it is kept. Messages are shown later on the
// user-interface thread, so the engine thread never waits for a person.
// The settings the engine reads are a copy refreshed on the
// user-interface thread after every write of the settings.
//
// postresult, showmessage, settings and the folders may be called from
// any thread; everything else belongs to the user-interface thread.
#pragma once

#include "engineservice/enginehost.h"
#include "engineservice/service.h"
#include "platform/qt/documents.h"
#include "platform/qt/posting.h"

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <set>

namespace app {

class qtenginehost : public QObject, public engineservice::enginehost {
  Q_OBJECT
 public:
  using Receiver = std::function<void(platform::Document&, engineservice::resultmessage&&)>;

  qtenginehost(platform::DocumentManager& documents, platform::Poster& poster, Receiver receiver);
  ~qtenginehost() override;

  bool postresult(engineservice::documentid document, engineservice::resultmessage message) override;
  void showmessage(std::string text) override;
  engineservice::settingssnapshot settings() override;
  std::filesystem::path programfolder() override;
  std::filesystem::path datafolder() override;

  // Takes a new copy of the settings the engine reads (user-interface thread).
  void refreshsettings();

 private:
  platform::DocumentManager& documents_;
  platform::Poster& poster_;
  Receiver receiver_;
  std::mutex lock_;
  // Ids are never used twice, so the closed ones are the ones to drop.
  std::set<engineservice::documentid> closed_;
  engineservice::settingssnapshot snapshot_;
};

}  // namespace app
