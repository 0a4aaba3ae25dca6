/*
 * Carries out the online updates: it reads the version and problem index texts, fetches one
 * address at a time, runs the problem update and its dialog, checks the version, and provides the
 * Updates commands. Each command first reads the configured server and stops with noupdateaddress
 * when it is not valid. A fetcher holds at most one reply and hands each request's outcome to the
 * callback given to get. The problem update chains its requests through those callbacks: it
 * fetches the index, then each listed file in turn, and finally writes the index. The version
 * check makes one fetch, parses the answer and may show the update_program dialog.
 */
#include "app/updates.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <system_error>

#include "platform/qt/folders.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/uiservice.h"
#include "platform/safefile.h"

namespace app {

// checkversion shows this only when interactive; the other commands always show it.
const QString noupdateaddress = QStringLiteral(
    "No update address is set: choose Updates/Set Update Address... to name the server that keeps your "
    "updates.");

namespace {

// The lines of a text, each without its line end.
std::vector<std::string_view> linesof(std::string_view text) {
  // For example "a\r\n\r\nb\n" gives {"a", "", "b"}. The empty middle line is kept because
  // readproblemindex stops at it. A final line end adds no empty line.
  std::vector<std::string_view> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// The decimal number a text starts with (0 when none).
double leadingnumber(std::string_view text) {
  double value = 0;
  // from_chars leaves value at 0 when nothing parses and stops at the first character that cannot
  // belong to a number, so "12.024 font test" gives 12.024.
  std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  return value;
}

// With no space, find returns npos and substr yields the whole text.
std::string_view firstword(std::string_view text) { return text.substr(0, text.find(' ')); }

QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// ---- Addresses and texts ----------------------------------------------------------------

QUrl updateserver::at(const QString& path) const {
  QUrl url = base;
  QString folder = url.path();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  url.setPath(folder + path);
  return url;
}

updateserver updateserverfrom(const std::string& address) {
  updateserver server;
  const QString text = QString::fromStdString(address).trimmed();
  // An empty or blank address leaves base as an empty QUrl, so valid() is false.
  if (text.isEmpty()) return server;
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // Only http or https addresses with no query and no fragment are accepted. valid() still
  // requires a host as well.
  if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
      url.query().isEmpty() && url.fragment().isEmpty()) {
    server.base = url;
  }
  return server;
}

updateserver configuredserver() {
  return updateserverfrom(platform::gosettings().text(platform::TextName("Update address")));
}

versionanswer readversionfile(std::string_view text, std::string_view ours) {
  versionanswer answer;
  const std::vector<std::string_view> lines = linesof(text);
  // A first line that does not start with a digit, such as an error page, leaves kind unreadable.
  if (lines.empty() || lines[0].empty() || lines[0][0] < '0' || lines[0][0] > '9') return answer;
  const std::string_view first = lines[0];
  const std::size_t space = first.find(' ');
  bool latest;
  if (space == std::string_view::npos) {
    // A bare version number still says which is newer.
    latest = leadingnumber(ours) >= leadingnumber(first);
  } else {
    const std::string_view theirs = first.substr(0, space);
    // Our version is cut to the length of the server's first word before comparing. For example,
    // ours "12.024 font test" against "12.030 fixes" compares "12.024" with "12.030". They differ,
    // and 12.024 < 12.030, so the answer is an offer.
    const std::string_view mine = ours.substr(0, std::min(space, ours.size()));
    latest = theirs == mine || leadingnumber(ours) >= leadingnumber(theirs);
  }
  answer.kind = latest ? versionanswer::latest : versionanswer::offer;
  answer.newest = std::string(first);
  if (latest) return answer;
  answer.changes = "Changes from this version to the latest free update:\r\n\r\n";
  answer.changes.append(first).append("\r\n");
  // The change list copies lines after the first until one starts with the same word as our
  // version. Entries from our version on are therefore left out.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (firstword(lines[i]) == firstword(ours)) break;
    answer.changes.append(lines[i]).append("\r\n");
  }
  return answer;
}

problemindex readproblemindex(std::string_view text) {
  problemindex index;
  const std::vector<std::string_view> lines = linesof(text);
  // Empty text has no '<', so it reads as an index with an empty date and no files.
  const std::string_view first = lines.empty() ? std::string_view() : lines[0];
  if (first.find('<') != std::string_view::npos) return index;
  index.isindex = true;
  index.date = std::string(first);
  // Names stop at the first empty line or at the end of the text.
  for (std::size_t i = 1; i < lines.size() && !lines[i].empty(); ++i) {
    const std::string name(lines[i]);
    // The length check rejects a bare ".prb". The plainfilename check rejects any name it would
    // alter, such as one with a folder part. The extension is matched without regard to case.
    const bool prb = name.size() > 4 && platform::plainfilename(name) == name &&
                     QString::fromStdString(name).endsWith(QLatin1String(".prb"), Qt::CaseInsensitive);
    (prb ? index.files : index.skipped).push_back(name);
  }
  return index;
}

// ---- One request -------------------------------------------------------------------------

fetcher::fetcher(QObject* parent)
    : QObject(parent), manager_(new QNetworkAccessManager(this)), timer_(new QTimer(this)) {
  // The timer bounds the whole request, not idle time. Its timeout forces a timeout result.
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] { finish(fetchresult::timeout); });
}

fetcher::~fetcher() {
  // Disconnecting first keeps the abort from reaching finish on an object being destroyed, so done
  // is not called.
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
  }
}

void fetcher::get(const QUrl& url, std::function<void(const fetchresult&)> done) {
  // A pending request ends first, and its callback receives cancelled.
  cancel();
  done_ = std::move(done);
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Brovan"));
  // Redirects are followed except to a less secure scheme, such as https to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  reply_ = manager_->get(request);
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
    // The download stops as soon as it passes the bound, without waiting for the whole body.
    if (received > largest) finish(fetchresult::toolarge);
  });
  connect(reply_, &QNetworkReply::finished, this, [this] { finish(fetchresult::ok); });
  timer_->start(timeout_);
}

void fetcher::cancel() { finish(fetchresult::cancelled); }

void fetcher::finish(fetchresult::status forced) {
  // reply_ is cleared before anything else. Any later finish call, from the timer, from abort or
  // from cancel, then returns at the null check, so each request reports once.
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  timer_->stop();
  if (!reply) return;
  reply->disconnect(this);
  fetchresult result;
  // For a forced status the reply is aborted and the body is dropped.
  if (forced != fetchresult::ok) {
    result.kind = forced;
    reply->abort();
  } else {
    const int http = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // Only NoError with a 2xx status counts as an answer. The size is checked again because
    // progress may not have reported the last bytes.
    if (error == QNetworkReply::NoError && http >= 200 && http < 300) {
      const QByteArray body = reply->readAll();
      if (body.size() > largest) {
        result.kind = fetchresult::toolarge;
      } else {
        result.kind = fetchresult::ok;
        result.code = http;
        result.body.assign(body.constData(), static_cast<std::size_t>(body.size()));
      }
    } else if (http != 0) {
      result.kind = fetchresult::httperror;
      result.code = http;
    } else if (error == QNetworkReply::HostNotFoundError) {
      result.kind = fetchresult::nohost;
    } else if (error == QNetworkReply::TimeoutError) {
      result.kind = fetchresult::timeout;
    } else {
      result.kind = fetchresult::failed;
      result.code = static_cast<int>(error);
    }
  }
  // deleteLater is used because this may run inside one of the reply's own signals.
  reply->deleteLater();
  // The callback is taken out and cleared before it is called, so it may start the next get
  // itself.
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(result);
}

// ---- The problem update --------------------------------------------------------------------

problemupdate::problemupdate(updateserver server, std::filesystem::path folder, QObject* parent)
    : QObject(parent), server_(std::move(server)), folder_(std::move(folder)) {}

void problemupdate::start() {
  running_ = true;
  cancelled_ = false;
  std::string local;
  // Without a readable local index the update still runs, with an empty local date. A file that is
  // readable but has no lines ends the update.
  if (!platform::readwholefile((folder_ / "updated.txt").string(), local)) {
    platform::ui().message(QStringLiteral("Can't open local updated.txt file"));
    localdate_.clear();
  } else {
    const std::vector<std::string_view> lines = linesof(local);
    if (lines.empty()) {
      platform::ui().message(QStringLiteral("Can't read local date from updated.txt file"));
      end(QString());
      return;
    }
    localdate_ = std::string(lines[0]);
  }
  std::error_code ignored;
  // When lvl40.prb is missing, the update runs even if the dates match.
  level40_ = std::filesystem::is_regular_file(folder_ / "lvl40.prb", ignored);
  emit status(QStringLiteral("About to download new problem files from the internet"));
  emit status(QStringLiteral("Connecting to ") + server_.host() + QStringLiteral("."));
  fetcher_.get(server_.problemfile(QStringLiteral("updated.txt")), [this](const fetchresult& r) { gotindex(r); });
}

void problemupdate::cancel() {
  // The flag is set first because the fetcher's cancel delivers the cancelled result at once to
  // the pending callback. Between requests, nextfile checks the flag.
  cancelled_ = true;
  fetcher_.cancel();
}

void problemupdate::end(const QString& text, bool updated) {
  // running_ is cleared before finished is emitted, so the dialog's Cancel closes it from then on.
  running_ = false;
  if (!text.isEmpty()) emit status(text);
  emit finished(updated);
}

void problemupdate::networkerror(const fetchresult& result) {
  QString text;
  if (result.kind == fetchresult::timeout) text = QStringLiteral("Timeout");
  else if (result.kind == fetchresult::nohost) text = QStringLiteral("Can't resolve internet site name");
  else text = QStringLiteral("operation failed with error %1").arg(result.code);
  platform::ui().message(text);
  end(QStringLiteral("There was an error updating the problem files"));
}

void problemupdate::gotindex(const fetchresult& result) {
  // On cancel the status line keeps its last text and finished reports false.
  if (cancelled_ || result.kind == fetchresult::cancelled) return end(QString());
  // An HTTP error status or an oversized body means the address answered but gave no index. Other
  // failures go to networkerror.
  if (result.kind == fetchresult::httperror || result.kind == fetchresult::toolarge) {
    return end(QStringLiteral("Can't open update url"));
  }
  if (result.kind != fetchresult::ok) return networkerror(result);
  indextext_ = result.body;
  index_ = readproblemindex(indextext_);
  if (!index_.isindex) return end(QStringLiteral("Can't find the problem index file."));
  // The update is skipped only when both the dates match and the level 40 file exists.
  if (index_.date == localdate_ && level40_) return end(QStringLiteral("Your problems were already up to date."));
  for (const std::string& name : index_.skipped) {
    emit status(QStringLiteral("Skipping %1: not a plain problem file name").arg(qtext(name)));
  }
  std::error_code ignored;
  // Errors are ignored here; a missing folder shows up as a failed write below.
  std::filesystem::create_directories(folder_, ignored);
  next_ = 0;
  nextfile();
}

void problemupdate::nextfile() {
  if (cancelled_) return end(QString());
  // next_ counts files already written, so this branch runs once every listed file is in place.
  if (next_ >= index_.files.size()) {
    // The index goes last, from the copy fetched at the start, so an
    // update that stops early starts again from its first file.
    emit status(QStringLiteral("Copying updated.txt file"));
    if (!platform::writefilesafely((folder_ / "updated.txt").string(), indextext_)) {
      return end(QStringLiteral("Can't write to local updated.txt file"));
    }
    return end(QStringLiteral("Problems updated successfully"), true);
  }
  // The name is copied into the callback rather than read again from index_ later.
  const std::string name = index_.files[next_];
  emit status(QStringLiteral("Copying problem file %1").arg(qtext(name)));
  fetcher_.get(server_.problemfile(qtext(name)), [this, name](const fetchresult& result) {
    if (cancelled_ || result.kind == fetchresult::cancelled) return end(QString());
    if (result.kind == fetchresult::httperror || result.kind == fetchresult::toolarge) {
      return end(QStringLiteral("Can't open internet file"));
    }
    if (result.kind != fetchresult::ok) return networkerror(result);
    // Each file is written whole once fetched, and next_ advances only after the write succeeds.
    // Any failure ends the update with the earlier files kept.
    if (!platform::writefilesafely((folder_ / name).string(), result.body)) {
      return end(QStringLiteral("Can't write to local problem file %1").arg(qtext(name)));
    }
    ++next_;
    // The next request starts from inside this callback, which the fetcher permits.
    nextfile();
  });
}

// ---- Dialogs --------------------------------------------------------------------------------

updateprobs::updateprobs(updateserver server, std::filesystem::path folder, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Update Go Problems from the Internet"));
  // The dialog is modeless and deletes itself, and with it the update it owns.
  setAttribute(Qt::WA_DeleteOnClose);
  update_ = new problemupdate(std::move(server), std::move(folder), this);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);
  status_->setMinimumWidth(380);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  // OK stays disabled until the update emits finished.
  ok_->setEnabled(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Cancel is routed to the override so that it stops a running update instead of closing the
  // dialog.
  connect(buttons, &QDialogButtonBox::rejected, this, &updateprobs::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(buttons);
  connect(update_, &problemupdate::status, status_, &QLabel::setText);
  connect(update_, &problemupdate::finished, this, [this] {
    ok_->setEnabled(true);
    ok_->setFocus();
  });
}

QString updateprobs::statustext() const { return status_->text(); }

void updateprobs::reject() {
  // While the update runs, Cancel stops it; afterwards it closes.
  if (update_->running()) {
    update_->cancel();
    return;
  }
  QDialog::reject();
}

update_program::update_program(const QString& message, const QString& changes, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Update Brovan"));
  auto* text = new QLabel(message, this);
  text->setObjectName(QStringLiteral("message"));
  text->setWordWrap(true);
  auto* list = new QPlainTextEdit(this);
  list->setObjectName(QStringLiteral("changes"));
  list->setReadOnly(true);
  // readversionfile builds the change list with "\r\n", which is turned into "\n" for the text
  // box.
  list->setPlainText(QString(changes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  dontshow_ = new QCheckBox(QStringLiteral("Don't show this dialog at startup"), this);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("Update Now"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Update Later"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(list);
  layout->addWidget(dontshow_);
  layout->addWidget(buttons);
}

bool update_program::dontshow() const { return dontshow_->isChecked(); }

// ---- The version check ------------------------------------------------------------------------

versioncheck::versioncheck(updateserver server, bool interactive, QObject* parent)
    : QObject(parent), server_(std::move(server)), interactive_(interactive) {}

void versioncheck::start() {
  fetcher_.get(server_.versionfile(), [this](const fetchresult& r) { answered(r); });
}

void versioncheck::answered(const fetchresult& result) {
  const QString host = server_.host();
  // Messages go to the user only in interactive checks. The offer dialog is shown in either mode.
  auto say = [this](const QString& text) {
    if (interactive_) platform::ui().message(text);
  };
  if (result.kind != fetchresult::ok) {
    if (result.kind == fetchresult::timeout) say(QStringLiteral("Timeout contacting ") + host);
    else if (result.kind == fetchresult::nohost) say(QStringLiteral("Can't resolve ") + host + QStringLiteral(" name."));
    else if (result.kind == fetchresult::failed && result.code != QNetworkReply::ConnectionRefusedError)
      say(QStringLiteral("Update check failed with error %1.").arg(result.code));
    else if (result.kind != fetchresult::cancelled) say(QStringLiteral("Can't connect to ") + host);
    emit finished(false, false);
    return;
  }
  const versionanswer answer = readversionfile(result.body);
  if (answer.kind == versionanswer::unreadable) {
    say(QStringLiteral("Can't get the latest version information from ") + host);
    emit finished(false, false);
    return;
  }
  if (answer.kind == versionanswer::latest) {
    say(QStringLiteral("This is the latest version.  No update is available."));
    emit finished(false, false);
    return;
  }
  update_program dialog(QStringLiteral("A free update is available from your version %1 to version %2.")
                            .arg(QString::fromLatin1(programversion), qtext(answer.newest)),
                        qtext(answer.changes));
  // rundialog returns the dialog's result; "Update Now" is the accept role.
  const bool now = platform::ui().rundialog(dialog) == QDialog::Accepted;
  // "Never Update" is set and saved whenever the box is checked, with either button.
  if (dialog.dontshow()) {
    platform::gosettings()[platform::IntName("Never Update")] = 1;
    platform::writesettings();
  }
  // "Update Now" opens the server's base address.
  if (now && !platform::ui().openurl(server_.base)) {
    platform::ui().message(QStringLiteral("Web page open failed.  Go to ") + server_.base.toDisplayString() +
                           QStringLiteral(" to get the update"));
  }
  emit finished(true, now);
}

// ---- The commands ---------------------------------------------------------------------------------

void updateproblems(QWidget* parent) {
  const updateserver server = configuredserver();
  if (!server.valid()) {
    platform::ui().message(noupdateaddress);
    return;
  }
  // The folder is the data folder's text with "Problems" appended.
  const std::filesystem::path folder = (platform::folders().data + QStringLiteral("Problems")).toStdString();
  // The dialog is shown before the update starts, so the first status texts reach it.
  auto* dialog = new updateprobs(server, folder, parent);
  dialog->show();
  dialog->update().start();
}

void checkversion(bool interactive) {
  const updateserver server = configuredserver();
  if (!server.valid()) {
    if (interactive) platform::ui().message(noupdateaddress);
    return;
  }
  // The check has no parent; the deleteLater on finished ends its life once it is done.
  auto* check = new versioncheck(server, interactive);
  QObject::connect(check, &versioncheck::finished, check, &QObject::deleteLater);
  check->start();
}

void opendatapage() {
  const updateserver server = configuredserver();
  if (!server.valid()) {
    platform::ui().message(noupdateaddress);
    return;
  }
  if (!platform::ui().openurl(server.datapage())) {
    platform::ui().message(QStringLiteral("Web page open failed.  Go to ") + server.datapage().toDisplayString() +
                           QStringLiteral(" to install the data files"));
  }
}

void askupdateaddress(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Update Address"));
  auto* label = new QLabel(
      QStringLiteral("The address of the server that keeps your updates (http or https), or nothing to "
                     "use none:"),
      &dialog);
  label->setWordWrap(true);
  auto* edit = new QLineEdit(QString::fromStdString(platform::gosettings().text(platform::TextName("Update address"))),
                             &dialog);
  edit->setObjectName(QStringLiteral("address"));
  edit->setMinimumWidth(360);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  // Cancel leaves the setting unchanged.
  if (platform::ui().rundialog(dialog) != QDialog::Accepted) return;
  const std::string address = edit->text().trimmed().toStdString();
  // An empty address is stored and turns updates off. An address that is not valid is refused and
  // nothing is saved.
  if (!address.empty() && !updateserverfrom(address).valid()) {
    platform::ui().message(QStringLiteral("The update address must be an http or https address."));
    return;
  }
  platform::gosettings().settext(platform::TextName("Update address"), address);
  platform::writesettings();
}

}  // namespace app
