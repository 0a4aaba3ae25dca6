// Online updates from an update server the user names: new problem files,
// the version check, and the page from which the data files are installed.
//
// The server is the text setting "Update address" (for example
// "https://example.org/brovan"); it is empty at first, and while it is
// empty nothing here opens a connection: the Updates items only say that
// no address is set. On the server:
//   <address>/problems/updated.txt   the problem index: the set's date on
//                                    the first line, then one problem file
//                                    name a line (an empty line ends it)
//   <address>/problems/<name>        each problem file
//   <address>/version.txt            the newest version, a space, more
//                                    text; then the change list
//   <address>/tuvo-data2.html        the data files' page
//
// Requests run asynchronously through QNetworkAccessManager (agent
// "Brovan"), each with a time-out and a size bound, so the window never
// waits on the network. Only a success status counts as an answer. Files
// are written through platform::writefilesafely once they are complete;
// the local index last, from the copy fetched at the start, once every
// file is in place. Index lines become local names only when they are
// plain ".prb" names (platform::plainfilename leaves them unchanged).
//
// User-interface thread only.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QNetworkReply>

class QCheckBox;
class QLabel;
class QNetworkAccessManager;
class QPushButton;
class QTimer;

namespace app {

// The version text of this program, as the about box shows it.
inline constexpr const char* programversion = "12.024 font test";

// The addresses on the update server; not valid when the setting is empty
// or is no http or https address.
struct updateserver {
  QUrl base;
  bool valid() const { return base.isValid() && !base.host().isEmpty(); }
  QString host() const { return base.host(); }
  QUrl at(const QString& path) const;
  QUrl problemfile(const QString& name) const { return at(QStringLiteral("problems/") + name); }
  QUrl versionfile() const { return at(QStringLiteral("version.txt")); }
  QUrl datapage() const { return at(QStringLiteral("tuvo-data2.html")); }
};
updateserver updateserverfrom(const std::string& address);
// The server of the program's settings.
updateserver configuredserver();

// What a version file tells this version.
struct versionanswer {
  enum verdict { unreadable, latest, offer } kind = unreadable;
  std::string newest;   // the server's first line
  std::string changes;  // the change list as the dialog shows it
};
versionanswer readversionfile(std::string_view text, std::string_view ours = programversion);

// A problem index as read from the server.
struct problemindex {
  bool isindex = false;  // false: the first line holds "<" (an error page)
  std::string date;
  std::vector<std::string> files;    // plain ".prb" names, in order
  std::vector<std::string> skipped;  // lines refused as names
};
problemindex readproblemindex(std::string_view text);

// One request: its body, or why there is none.
struct fetchresult {
  enum status { ok, httperror, timeout, nohost, failed, toolarge, cancelled } kind = failed;
  int code = 0;  // the HTTP status, or Qt's network error code
  std::string body;
};

// Fetches one address at a time.
class fetcher : public QObject {
  Q_OBJECT
 public:
  static constexpr int timeoutms = 20000;
  static constexpr qint64 largest = 8 * 1024 * 1024;  // far above any problem file
  explicit fetcher(QObject* parent = nullptr);
  ~fetcher() override;
  void get(const QUrl& url, std::function<void(const fetchresult&)> done);
  void cancel();
  bool busy() const { return reply_ != nullptr; }
  void settimeout(int ms) { timeout_ = ms; }

 private:
  void finish(fetchresult::status forced);
  QNetworkAccessManager* manager_;
  QPointer<QNetworkReply> reply_;
  QTimer* timer_;
  std::function<void(const fetchresult&)> done_;
  int timeout_ = timeoutms;
};

// The problem update: local index, server index, each file, then the index.
class problemupdate : public QObject {
  Q_OBJECT
 public:
  problemupdate(updateserver server, std::filesystem::path folder, QObject* parent = nullptr);
  // Runs the update; status texts and the end come as signals, message
  // boxes through the user-interface service.
  void start();
  // Stops at the next step; finished files stay, no partial file is left.
  void cancel();
  bool running() const { return running_; }
  fetcher& network() { return fetcher_; }

 signals:
  void status(const QString& text);
  void finished(bool updated);

 private:
  void gotindex(const fetchresult& result);
  void nextfile();
  void end(const QString& text, bool updated = false);
  // A network failure: the message box, then the status line.
  void networkerror(const fetchresult& result);

  updateserver server_;
  std::filesystem::path folder_;
  fetcher fetcher_;
  std::string localdate_;
  bool level40_ = false;
  std::string indextext_;
  problemindex index_;
  std::size_t next_ = 0;
  bool cancelled_ = false;
  bool running_ = false;
};

// "Update Go Problems from the Internet": the status line, OK once the
// update has ended, Cancel while it runs. Modeless; deletes itself when
// closed.
class updateprobs : public QDialog {
  Q_OBJECT
 public:
  updateprobs(updateserver server, std::filesystem::path folder, QWidget* parent = nullptr);
  problemupdate& update() { return *update_; }
  QString statustext() const;

 protected:
  void reject() override;

 private:
  problemupdate* update_;
  QLabel* status_;
  QPushButton* ok_;
};

// "Update Brovan": the offer of a newer version with its change list.
class update_program : public QDialog {
  Q_OBJECT
 public:
  update_program(const QString& message, const QString& changes, QWidget* parent = nullptr);
  bool dontshow() const;

 private:
  QCheckBox* dontshow_;
};

// The version check: asks the server's version file and, when it names a
// newer version, offers it. `interactive` false (the start-up check) shows
// nothing but the offer. `opened` receives the page "Update Now" opens.
class versioncheck : public QObject {
  Q_OBJECT
 public:
  versioncheck(updateserver server, bool interactive, QObject* parent = nullptr);
  void start();
  fetcher& network() { return fetcher_; }

 signals:
  // offered: the update dialog was shown; nowopened: "Update Now" opened
  // the download page.
  void finished(bool offered, bool nowopened);

 private:
  void answered(const fetchresult& result);
  updateserver server_;
  bool interactive_;
  fetcher fetcher_;
};

// The Updates menu's commands and the start-up check, on the program's
// settings. Each says so and does nothing when no address is set.
void updateproblems(QWidget* parent);
void checkversion(bool interactive);
void opendatapage();
// Asks for the update address and stores it.
void askupdateaddress(QWidget* parent);
// The text the Updates items show while no address is set.
extern const QString noupdateaddress;

}  // namespace app
