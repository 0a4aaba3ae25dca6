/*
 * Builds the application object and drives the program from start-up to exit. The constructor
 * gives the command router a list of targets in priority order, and bindcommands fills the
 * application's own table with the commands that need no game window. initinstance publishes the
 * folders first, then loads fonts and settings, registers the document templates, binds the
 * commands and starts the engine service before it builds the frame. The game-window commands find
 * their template by extension and are marked pending when the window factories are missing.
 * exitinstance runs only once, and terminate shuts down without asking the user anything.
 */
#include "app/application.h"

#include "app/dialogs.h"
#include "app/modemgame.h"
#include "app/servercommands.h"
#include "app/updates.h"
#include "platform/qt/appfonts.h"
#include "platform/qt/commandids.h"
#include "platform/qt/folders.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/uiservice.h"
#include "platform/qt/woodgrain.h"
#include "platform/safefile.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <cstdlib>

namespace app {

namespace cmd = platform::command;

// runcommand falls back to this text when a pending command has no action to take a status tip
// from.
const QString gamewindowspending =
    QStringLiteral("Not available yet: game windows are not part of this version.");

namespace {

// Set by the constructor; the destructor clears it only while it still points at that same
// instance.
CParloApp* current = nullptr;

// bindcommands marks every one of these pending when the game or view factory is missing.
constexpr int gamecommands[] = {cmd::newgame,      cmd::open,          cmd::restoregame,
                                cmd::viewprogame,  cmd::solveproblems, cmd::editproblems,
                                cmd::newproblemfile, cmd::studyjoseki, cmd::studyfuseki};
// The Updates items that reach the update server.
constexpr int updatecommands[] = {cmd::updateproblems, cmd::checkupdate, cmd::installdata};

// The sound toggles of the Sound menu and the setting each one flips.
struct soundtoggle {
  int id;
  platform::IntName setting;
};
// Each toggle flips its integer setting between 0 and 1 and writes the settings at once; the menu
// check mark shows whether the value is non-zero.
constexpr soundtoggle soundtoggles[] = {
    {cmd::stoneclick, "Stone Click"},  {cmd::stonecaptures, "Stone Capture"},
    {cmd::passsound, "Pass sound"},    {cmd::illegalmove, "Illegal sound"},
    {cmd::badguess, "Bad Guess Sound"}, {cmd::matchrequest, "IGS match sound"},
};

// The start dialog's codes 2 to 9 and the command each one runs.
constexpr std::pair<int, int> startcommands[] = {
    {playgo, cmd::newgame},          {solveproblems, cmd::solveproblems},
    {viewprogame, cmd::viewprogame}, {restoregame, cmd::restoregame},
    {playinternet, cmd::connect},    {changeuserchoice, cmd::changeuser},
    {studyfuseki, cmd::studyfuseki}, {studyjoseki, cmd::studyjoseki},
};

// Used by Restore Saved Game and View Pro Game, which take only game files.
const QString gamefilter = QStringLiteral("SGF files (*.sgf);;Ishi Go files (*.go)");
// Open also reaches the joseki library, which opens in its editor.
const QString openfilter = QStringLiteral("SGF files (*.sgf);;Ishi Go files (*.go);;Joseki libraries (*.jlb)");
// Shared by Open and Restore Saved Game.
const QString opentitle = QStringLiteral("Open a game file to view, edit, or continue play.");

}  // namespace

// Null before a CParloApp is constructed and after it is destroyed.
CParloApp* theapp() { return current; }

CParloApp::CParloApp(startoptions options, windowkinds kinds)
    : options_(std::move(options)), kinds_(std::move(kinds)) {
  current = this;
  // documents_ is declared before poster_, so it is already built when the poster takes it.
  poster_ = std::make_unique<platform::Poster>(documents_);
  // The router calls this each time it needs targets. The order sets precedence: the active
  // document's commands, then the frame's, then commands_. Before the frame exists, only commands_
  // answers.
  router_.settargets([this] {
    std::vector<const platform::CommandTarget*> targets;
    if (frame_) {
      if (platform::Document* active = frame_->activedocument()) {
        targets.push_back(&active->commands());
      }
      targets.push_back(&frame_->commands());
    }
    targets.push_back(&commands_);
    return targets;
  });
}

CParloApp::~CParloApp() {
  // The engine is stopped and the settings are written even when nobody called exitinstance.
  if (!exited_) exitinstance();
  // The splash deletes itself when it closes, and the QPointer then holds null, so this deletes it
  // only if it is still open.
  delete splash_.data();
  frame_.reset();
  // Checked so that the pointer is not cleared if it now points at a different instance.
  if (current == this) current = nullptr;
}

QString CParloApp::manualpath() const {
  return platform::folders().program + QStringLiteral("help/tuvo.html");
}

QString CParloApp::tutorialpath() const {
  return platform::folders().program + QStringLiteral("help/tutor.html");
}

bool CParloApp::initinstance() {
  // Only the low 16 bits of the seconds are kept, so the seed lies in 0 to 65535.
  std::srand(static_cast<unsigned>(QDateTime::currentSecsSinceEpoch() & 0xFFFF));

  platform::Folders folders;
  // An explicit program folder wins; otherwise it is searched for from the executable's directory.
  folders.program = options_.programfolder.isEmpty()
                        ? platform::findprogramfolder(QCoreApplication::applicationDirPath())
                        : options_.programfolder;
  // Later paths are built by plain concatenation, such as program + "help/tuvo.html", so the
  // folder must end in a slash.
  if (!folders.program.endsWith(QLatin1Char('/'))) folders.program += QLatin1Char('/');
  const QString localdata =
      options_.localdata.isEmpty()
          ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
          : options_.localdata;
  folders.data = platform::makedatafolder(localdata);
  // When the data folder can't be made, the user is told and the current directory "./" is used
  // instead.
  if (folders.data.isEmpty()) {
    platform::ui().message(
        QStringLiteral("Can't create the data folder in %1; learned games and problems are not kept.")
            .arg(localdata));
    folders.data = QStringLiteral("./");
  }
  // Published before the command line is parsed and before the templates, the data files and the
  // help paths read platform::folders().
  platform::setfolders(folders);

  line_ = parsecommandline(options_.arguments);

  // A positive height from the options wins; otherwise the primary screen's height is used, or 768
  // when there is no screen. The fonts and the frame are sized from it.
  int screenheight = options_.screenheight;
  if (screenheight <= 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    screenheight = screen ? screen->geometry().height() : 768;
  }
  platform::setappfonts(platform::makeappfonts(screenheight));

  platform::Settings& settings = platform::gosettings();
  platform::readsettings();
  platform::writesettings();

  // The quiet version check runs in the background once the frame is up,
  // only when the user has named an update server and not switched it off.

  if (line_.testmode == 0 && settings[platform::IntName("View splash")] != 0) {
    // Shown only outside the test modes and while "View splash" is non-zero. The dialog owns
    // itself and deletes itself on close.
    splash_ = new splashtuvo(folders.program + QStringLiteral("splash.png"));
    splash_->show();
  }

  documents_.recentfiles().load(platform::settingsstore());
  // The list is kept at once, so a program that is killed still has it.
  connect(&documents_, &platform::DocumentManager::recentfileschanged, this,
          [this] { documents_.recentfiles().save(platform::settingsstore()); });
  // The template registration sets joseki_, which the Study Joseki handler reads. The wood grain
  // is set, plain when the file fails, before the frame is built.
  registertemplates();
  bindcommands();
  startengine();
  checkdatafiles();

  frame_ = std::make_unique<CMainFrame>(router_, documents_, settings, screenheight);
  // Not kept in a member: exitinstance finds it again through servercommands::of on the frame.
  new servercommands(*frame_);
  // New games over the serial line; one for the program's whole run.
  static ModemGames modemgames;
  gamewindow::setmodemhooks(&modemgames);
  frame_->showplaced();
  // Refreshes every command's enabled and checked state now that the frame's and the documents'
  // targets exist.
  router_.updateall();
  // The quiet check (false) runs only outside the test modes and while "Never Update" is zero.
  if (line_.testmode == 0 && settings[platform::IntName("Never Update")] == 0) checkversion(false);

  // A document named on the command line skips both the first-user prompt and the start dialog.
  if (!line_.file.isEmpty()) {
    documents_.opendocument(line_.file);
    return true;
  }
  // A user who cancels creating the first profile ends the program with exit code 0.
  if (!askfirstuser()) {
    exitcode_ = 0;
    return false;
  }
  startsequence();
  return true;
}

void CParloApp::registertemplates() {
  // Every template gets the shared view factory. Its menus come from menusfor by extension when
  // that is set, and from the shared menus otherwise.
  auto make = [this](const char* extension, const char* type, const char* filter,
                     const platform::DocumentTemplate::Factory& factory) {
    return std::make_unique<platform::DocumentTemplate>(
        QString::fromLatin1(extension), QString::fromLatin1(type), QString::fromLatin1(filter),
        factory, kinds_.view,
        kinds_.menusfor ? kinds_.menusfor(QString::fromLatin1(extension)) : kinds_.menus);
  };
  documents_.registertemplate(make(".glb", "GLBGoFile", "Fuseki libraries (*.glb)", kinds_.fuseki));
  documents_.registertemplate(make(".sgf", "SGFGoFile", "SGF files (*.sgf)", kinds_.sgf));
  documents_.registertemplate(make(".go", "IshiGoFile", "Ishi Go files (*.go)", kinds_.game));
  documents_.registertemplate(make(".prb", "GoProblems", "Go Problem files (*.prb)", kinds_.problem));
  // The joseki library opens in a game window, its editor.
  documents_.registertemplate(make(".jlb", "JosekiLibrary", "Joseki libraries (*.jlb)", kinds_.game));
  // The joseki tutor is only ever made new, never picked by extension.
  joseki_ = &documents_.addtemplate(make(".jos", "JosekiTutor", "Joseki tutor (*.jos)", kinds_.joseki));
}

namespace {

// A linear search over the registered templates for an exact, case-sensitive match of the
// extension. It returns null when none matches, and each caller then does nothing.
platform::DocumentTemplate* templatebyextension(platform::DocumentManager& documents,
                                                const char* extension) {
  for (platform::DocumentTemplate* candidate : documents.registered()) {
    if (candidate->extension() == QLatin1String(extension)) return candidate;
  }
  return nullptr;
}

}  // namespace

void CParloApp::bindcommands() {
  platform::Settings& settings = platform::gosettings();
  for (const soundtoggle& toggle : soundtoggles) {
    commands_.oncommand(
        toggle.id,
        [&settings, name = toggle.setting] {
          // The setting is taken by reference so that the flip changes the stored value itself.
          int& value = settings[name];
          value = value ? 0 : 1;
          platform::writesettings();
        },
        [&settings, name = toggle.setting](platform::CommandUpdate& u) {
          u.checked = settings[name] != 0;
        });
  }
  // The Updates items; while no update address is set they say so, and
  // nothing reaches the network.
  for (int id : updatecommands) {
    commands_.oncommand(
        id,
        [this, id] {
          if (id == cmd::updateproblems) updateproblems(frame_.get());
          else if (id == cmd::checkupdate) checkversion(true);
          else opendatapage();
        },
        [this, id](platform::CommandUpdate&) {
          if (QAction* action = router_.action(id)) {
            // The tip is empty while configuredserver() is valid; otherwise it tells the user that
            // no update address is set.
            action->setStatusTip(configuredserver().valid() ? QString() : noupdateaddress);
          }
        });
  }
  commands_.oncommand(
      cmd::autoupdate,
      [&settings] {
        // The check mark shows when "Never Update" is zero, so a checked item means the automatic
        // checks are on.
        int& never = settings[platform::IntName("Never Update")];
        never = never ? 0 : 1;
        platform::writesettings();
      },
      [&settings](platform::CommandUpdate& u) { u.checked = settings[platform::IntName("Never Update")] == 0; });
  commands_.oncommand(cmd::updateaddress, [this] { askupdateaddress(frame_.get()); });
  commands_.oncommand(cmd::about, [this] {
    CAboutDlg about(frame_.get());
    platform::ui().rundialog(about);
  });
  commands_.oncommand(cmd::tutorial,
                      [this] { platform::ui().openurl(QUrl::fromLocalFile(tutorialpath())); });
  commands_.oncommand(cmd::changeuser, [&settings] { changeuser(settings); });
  commands_.oncommand(cmd::printsetup, [this] {
    // A static, so the page setup chosen here is kept across calls for the rest of the run.
    static QPrinter printer;
    QPageSetupDialog dialog(&printer, frame_.get());
    platform::ui().rundialog(dialog);
  });

  commands_.oncommand(cmd::newgame, [this] {
    if (auto* game = templatebyextension(documents_, ".go")) documents_.newdocument(*game);
  });
  commands_.oncommand(cmd::open, [this, &settings] {
    // The picker starts in the remembered "Open directory" setting.
    const QString file = platform::ui().openfilename(
        frame_.get(), opentitle, QString::fromStdString(settings.text("Open directory")),
        openfilter);
    if (file.isEmpty()) return;
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    // Keeps everything before the last '/', so "/home/a/x.sgf" stores "/home/a"; a name with no
    // slash stores an empty string.
    settings.settext("Open directory", slash < 0 ? std::string() : file.left(slash).toStdString());
    // The suffix check ignores case. A ".prb" file is forced onto the problem template; any other
    // file is left to the document manager's own choice.
    if (QFileInfo(file).suffix().toLower() == QLatin1String("prb")) {
      documents_.opendocument(file, templatebyextension(documents_, ".prb"));
    } else {
      documents_.opendocument(file);
    }
  });
  commands_.oncommand(cmd::restoregame, [this] {
    const QString file = platform::ui().openfilename(frame_.get(), opentitle, QString(), gamefilter);
    if (file.isEmpty()) return;
    // The game goes to its end first: only there does it take up its players.
    if (platform::Document* document = documents_.opendocument(file)) {
      // Without the hook, gotoend goes through the router, whose targets put the active document,
      // the one just opened, first.
      if (kinds_.continuegame) {
        kinds_.continuegame(*document);
      } else {
        router_.run(cmd::gotoend);
      }
    }
  });
  commands_.oncommand(cmd::viewprogame, [this] {
    // The professional games ship in the program's "games" folder; a
    // "progames" folder of the user's own comes first.
    const QString own = platform::folders().data + QStringLiteral("progames/");
    const QString shipped = platform::folders().program + QStringLiteral("games/");
    const QString file = platform::ui().openfilename(
        frame_.get(), QStringLiteral("Open a professional or commented game for review."),
        QFileInfo(own).isDir() || !QFileInfo(shipped).isDir() ? own : shipped, gamefilter);
    if (!file.isEmpty()) documents_.opendocument(file);
  });
  commands_.oncommand(cmd::solveproblems, [this, &settings] {
    // Coordinates are switched off and written before the problem window opens.
    settings[platform::IntName("View coords")] = 0;
    platform::writesettings();
    // The difficulty dialog comes with the problem-set window.
    if (auto* problems = templatebyextension(documents_, ".prb")) {
      // No file picker here: the problem template is asked for a document under this fixed request
      // name.
      documents_.openrequest(QStringLiteral("RANDOMPROBLEMS.prb"), *problems);
    }
  });
  commands_.oncommand(cmd::editproblems, [this] {
    const QString file = platform::ui().openfilename(
        frame_.get(), QStringLiteral("Open a file of go problems."),
        platform::folders().data + QStringLiteral("Problems"),
        QStringLiteral("Go Problem files (*.prb)"));
    if (!file.isEmpty()) documents_.opendocument(file, templatebyextension(documents_, ".prb"));
  });
  commands_.oncommand(cmd::newproblemfile, [this] {
    if (auto* problems = templatebyextension(documents_, ".prb")) documents_.newdocument(*problems);
  });
  commands_.oncommand(cmd::studyfuseki, [this] {
    if (auto* fuseki = templatebyextension(documents_, ".glb")) documents_.newdocument(*fuseki);
  });
  commands_.oncommand(cmd::studyjoseki, [this] {
    if (joseki_) documents_.newdocument(*joseki_);
  });
  // One command per recent-file slot, with ids recentfile + i for i from 0 to capacity − 1. A slot
  // runs and is enabled only while i is below the list's current size, so a list of 3 enables
  // slots 0 to 2.
  for (int i = 0; i < platform::RecentFiles::capacity; ++i) {
    commands_.oncommand(
        cmd::recentfile + i,
        [this, i] {
          const QStringList& files = documents_.recentfiles().files();
          if (i < files.size()) documents_.opendocument(files[i]);
        },
        [this, i](platform::CommandUpdate& u) {
          u.enabled = i < documents_.recentfiles().files().size();
        });
  }

  // Game windows need both the game and the view factory. Without them, every game command and
  // every recent-file slot is pending. With them but without a joseki factory, only Study Joseki
  // is. The pendingcommands hook is called only when game windows exist.
  const bool gamewindows = kinds_.game && kinds_.view;
  if (!gamewindows) {
    for (int id : gamecommands) router_.setpending(id, gamewindowspending);
    for (int i = 0; i < platform::RecentFiles::capacity; ++i) {
      router_.setpending(cmd::recentfile + i, gamewindowspending);
    }
  } else if (!kinds_.joseki) {
    router_.setpending(cmd::studyjoseki, gamewindowspending);
  }
  if (gamewindows && kinds_.pendingcommands) kinds_.pendingcommands(router_);
}

// Ends in one of three ways: the file can't be read (message, plain grain), it parses (its grain),
// or it is damaged (message with the reason, plain grain). A grain is set in each case.
void CParloApp::checkdatafiles() {
  const QString path = platform::folders().program + QStringLiteral("grain.bmp");
  std::string bytes;
  if (!platform::readwholefile(path.toStdString(), bytes)) {
    platform::ui().message(
        QStringLiteral("Can't open grain.bmp. The board is drawn in a plain colour."));
    platform::setwoodgrain(platform::plainwoodgrain());
    return;
  }
  QString why;
  if (auto grain = platform::makewoodgrain(bytes, &why)) {
    platform::setwoodgrain(std::move(*grain));
    return;
  }
  platform::ui().message(
      QStringLiteral("grain.bmp is damaged (%1). The board is drawn in a plain colour.").arg(why));
  platform::setwoodgrain(platform::plainwoodgrain());
}

bool CParloApp::askfirstuser() {
  platform::Settings& settings = platform::gosettings();
  // A duplicate name from adduser just opens the dialog again; only a cancel ends the loop with
  // false.
  while (settings.profilecount() == 0) {
    if (adduser(settings) == adduserresult::cancelled) return false;
  }
  return true;
}

void CParloApp::startsequence() {
  platform::Settings& settings = platform::gosettings();
  choices dialog(
      [this](int code) {
        platform::ui().openurl(
            QUrl::fromLocalFile(code == readmanual ? manualpath() : tutorialpath()));
      },
      frame_.get());
  for (;;) {
    // The texts are taken again on each pass from the current profile.
    const auto [welcometext, ranktext] = starttexts(settings.currentprofile());
    dialog.settexts(welcometext, ranktext);
    // Cancel or Escape rejects the dialog, and nothing runs.
    if (platform::ui().rundialog(dialog) != QDialog::Accepted) return;
    const int code = dialog.code();
    // A code outside 0 to 9 shows the dialog again.
    if (code < 0 || code > 9) continue;
    // Runs the command paired with the code. A code with no pair ends the loop without running
    // anything.
    for (const auto& [choice, id] : startcommands) {
      if (choice == code) runcommand(id);
    }
    return;
  }
}

void CParloApp::runcommand(int id) {
  // A pending command only shows a message: the action's status tip when the router has an action
  // for the id, and the shared pending text when it has none.
  if (router_.ispending(id)) {
    platform::ui().message(router_.action(id) ? router_.action(id)->statusTip() : gamewindowspending);
    return;
  }
  router_.run(id);
}

void CParloApp::startengine() {
  // The host takes engine results to the documents through the poster. Without an engineresult
  // receiver, the results are dropped.
  host_ = std::make_unique<qtenginehost>(documents_, *poster_, kinds_.engineresult);
  // The listener holds a raw pointer to the host; stopengine removes the listener before it
  // destroys the host.
  platform::setsettingslistener([host = host_.get()] { host->refreshsettings(); });
  service_ = std::make_unique<engineservice::service>(*host_);
  // The engine thread lowers its own priority below the windows' (its
  // service does so as it starts).
  service_->start();
}

// Tears down in reverse order: the service, which uses the host, ends first, then the listener,
// then the host.
void CParloApp::stopengine() {
  if (service_) {
    // Queues the engine's quit and waits for its thread to end.
    service_->quit();
    service_.reset();
  }
  platform::setsettingslistener(nullptr);
  host_.reset();
}

namespace {

// The user-interface service while the program ends at the session's
// request: nobody is there to answer.
class unattended : public platform::UiService {
 public:
  void message(const QString& text) override { qWarning("%s", qPrintable(text)); }
  platform::Answer question(const QString& text, bool withcancel) override {
    qWarning("%s: answered no while ending", qPrintable(text));
    // Offers cancel when the question allows it and no otherwise, so the code that asked backs
    // off.
    return withcancel ? platform::Answer::cancel : platform::Answer::no;
  }
  // Every dialog counts as rejected and every file picker returns empty, so commands that need a
  // choice return early.
  int rundialog(QDialog&) override { return QDialog::Rejected; }
  QString openfilename(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  bool openurl(const QUrl&) override { return false; }
};

// A plain file name from a window title ("Untitled", "game 1.sgf").
QString recoveryname(const QString& title) {
  // completeBaseName drops only the last suffix. Any character other than a letter, a digit, '-'
  // or '_' becomes '_', so "game 1.sgf" gives "game_1". The result is at most 60 characters, and
  // "game" when nothing is left.
  QString base = QFileInfo(title).completeBaseName();
  for (QChar& c : base) {
    if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_')) c = QLatin1Char('_');
  }
  return base.isEmpty() ? QStringLiteral("game") : base.left(60);
}

}  // namespace

QStringList CParloApp::terminate() {
  // The replacement is a static and is never swapped back: from here on nothing waits for the
  // user.
  static unattended quiet;
  platform::setuiservice(&quiet);
  QStringList written;
  const QString folder = platform::folders().data + QStringLiteral("Recovered/");
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
  for (platform::Document* document : documents_.documents()) {
    // The folder is made only when a modified document needs it. A document is skipped if the
    // folder can't be made.
    if (!document->modified() || !QDir().mkpath(folder)) continue;
    // The path is Recovered/ + the cleaned title + "-" + the yyyyMMdd-hhmmss stamp + ".sgf". The
    // stamp is taken once, so every file from one call shares it.
    const QString path =
        folder + recoveryname(document->title()) + QStringLiteral("-") + stamp + QStringLiteral(".sgf");
    if (document->savedocument(path)) {
      qWarning("Unsaved changes of %s were written to %s", qPrintable(document->title()), qPrintable(path));
      written << path;
    }
  }
  // Set before the frame closes.
  platform::setexitwithoutsaving(true);
  if (frame_) frame_->close();
  return written;
}

int CParloApp::exitinstance() {
  // A second call changes nothing and returns the saved code; the destructor depends on this.
  if (exited_) return exitcode_;
  exited_ = true;
  // Server windows close first, while the engine they may use still runs; then the engine stops
  // and the recent files and settings are saved.
  if (servercommands* server = servercommands::of(frame_.get())) server->closeserverwindows();
  stopengine();
  documents_.recentfiles().save(platform::settingsstore());
  platform::writesettings();
  return exitcode_;
}

}  // namespace app
