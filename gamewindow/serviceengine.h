// The game windows' engine: the engine service with its engine thread and
// GTP bridge, and the host through which its results reach the documents
// on the user-interface thread.
//
// ServiceEngineLink turns a document's requests into the service's
// requests; it is also the sink through which records keep the engine's
// board in step. WindowHost delivers each result as a queued call on the
// user-interface thread to the document of that id, and drops results for
// documents that have closed.
//
// The requests and the registry are user-interface thread only;
// WindowHost's enginehost members may be called from the engine thread.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include <map>
#include <mutex>

#include "engineservice/service.h"
#include "gamewindow/enginelink.h"
#include "gamewindow/gamesettings.h"

namespace gamewindow {

class GameDocument;

class WindowHost : public QObject, public engineservice::enginehost {
  Q_OBJECT
 public:
  explicit WindowHost(QObject* parent = nullptr);

  void adddocument(GameDocument* document);
  void removedocument(documentid document);
  // Copies the settings the engine thread may read (call after changes).
  void takesettings(const GameSettings& settings);
  void setfolders(std::filesystem::path program, std::filesystem::path data);

  bool postresult(documentid document, engineservice::resultmessage message) override;
  void showmessage(std::string text) override;
  engineservice::settingssnapshot settings() override;
  std::filesystem::path programfolder() override;
  std::filesystem::path datafolder() override;

 private:
  void deliver(documentid document, const engineservice::resultmessage& message);

  std::map<documentid, QPointer<GameDocument>> documents_;  // user-interface thread
  std::mutex lock_;
  engineservice::settingssnapshot snapshot_;
  std::filesystem::path program_, data_;
};

class ServiceEngineLink : public EngineLink, public records::enginesink {
 public:
  // The service may come and go (the program starts it after the windows'
  // templates exist); without one every request is dropped and no
  // document owns the engine.
  using Provider = std::function<engineservice::service*()>;
  explicit ServiceEngineLink(Provider provider) : provider_(std::move(provider)) {}
  explicit ServiceEngineLink(engineservice::service& service)
      : provider_([&service] { return &service; }) {}

  documentid owner() const override;
  void setupengine(const SetupRequest& request) override;
  records::enginesink& sink() override { return *this; }
  void getcompmove(const MoveRequest& request) override;
  void releaseengine() override;
  void stopsearch() override;
  void forget(documentid document) override;
  void setkomi(documentid document, int komi) override;
  void getsuggestions(documentid document, int flags, int colour) override;
  void territory(documentid document, int handicap, int boardsize, int rules) override;
  void score(documentid document, int handicap, int boardsize, int clicked, int rules, bool final) override;
  void points(documentid document, int colour, int handicap, int boardsize, int rules) override;
  void fuslearn(documentid document, std::unique_ptr<knowledge::learnrecord> game) override;
  void geteval(documentid document, int montecarlo, bool redraw, int colour, int handicap, int rules,
               int komi) override;
  void gstat(documentid document, records::packedmove move) override;
  void why(documentid document, records::packedmove move, bool tocomment, int colour) override;
  void hint(documentid document, int colour, int handicap, int rules) override;
  void showmoves(documentid document, int group, int second, int colour) override;
  void solve(documentid document, int group, int colour) override;
  void bestseq(documentid document, int point) override;
  void analyze(documentid document, int rules, int handicap) override;
  bool learngame(documentid document, std::unique_ptr<knowledge::learnrecord> game) override;
  void savegamedb() override;
  bool idle() const override;
  int isjoseki(documentid document, records::packedmove move, int colour) override;
  int isfuseki(documentid document, records::packedmove move, int colour) override;
  int onejoseki(documentid document, int corner, int colour) override;
  int josekilabels(documentid document, int corner, int colour, std::vector<std::uint8_t>& labels) override;
  std::vector<std::pair<int, int>> seenmoves(documentid document, int colour) override;

  void queuemove(records::packedmove move, int rules) override;
  // A setup stone goes to the engine as a stone of its colour.
  void queuesetup(records::packedmove entry, int rules) override;
  void queuetakeback(int rules) override;

 private:
  Provider provider_;
};

}  // namespace gamewindow
