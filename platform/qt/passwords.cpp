/*
 * Stores named passwords either in a desktop keyring, through an external tool, or in a user-only
 * file of percent-encoded name=value lines. Every load and save first calls keyringavailable(). It
 * runs one probe lookup and caches the answer in keyring_, so the store stays in one mode for its
 * lifetime. In keyring mode each call runs the tool. In file mode, save writes only when
 * keepinfile_ is on, reading the whole map and rewriting it.
 */
#include "platform/qt/passwords.h"

#include "platform/safefile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>

namespace platform {

namespace {

// Each wait (start, finish, finish after kill) is capped at 5 s, so a hung tool stalls this thread
// for up to 15 s.
constexpr int toolwaitms = 5000;

// The fixed application pair plus a setting pair with the name select exactly one keyring entry
// per name.
QStringList attributes(const QString& name) {
  return {QStringLiteral("application"), QStringLiteral("brovan"), QStringLiteral("setting"), name};
}

}  // namespace

PasswordStore::PasswordStore(QString secrettool, QString privatefolder)
    : secrettool_(std::move(secrettool)), privatefolder_(std::move(privatefolder)) {
  // A file left by an earlier run counts as the user's consent.
  keepinfile_ = QFile::exists(filepath());
}

PasswordStore& PasswordStore::user() {
  static PasswordStore store(
      QStringLiteral("secret-tool"),
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
          QStringLiteral("/Ardenwick/private"));
  return store;
}

QString PasswordStore::filepath() const { return privatefolder_ + QStringLiteral("/passwords"); }

bool PasswordStore::runtool(const QStringList& arguments, const QByteArray& input,
                            QByteArray* output) {
  QProcess process;
  process.start(secrettool_, arguments);
  if (!process.waitForStarted(toolwaitms)) return false;
  // The secret travels on standard input; closing the channel tells the tool no more is coming.
  if (!input.isEmpty()) process.write(input);
  process.closeWriteChannel();
  if (!process.waitForFinished(toolwaitms)) {
    // Killing and then waiting keeps the process from outliving this call.
    process.kill();
    process.waitForFinished(toolwaitms);
    return false;
  }
  if (output) *output = process.readAllStandardOutput();
  // The tool says nothing on its error stream when the keyring answered,
  // found or not; a missing bus or keyring daemon is reported there.
  return process.exitStatus() == QProcess::NormalExit && process.readAllStandardError().isEmpty();
}

bool PasswordStore::keyringavailable() {
  if (!keyring_) {
    QByteArray ignored;
    // Only success matters; the probe name need not exist. Being cached, a keyring that starts
    // later is not seen.
    keyring_ = runtool(QStringList{QStringLiteral("lookup")} + attributes(QStringLiteral("probe")),
                       {}, &ignored);
  }
  return *keyring_;
}

void PasswordStore::setkeepinfile(bool keep) {
  keepinfile_ = keep;
  // Turning it on writes nothing until the next save.
  if (!keep) QFile::remove(filepath());
}

std::map<QString, QString> PasswordStore::readfile() const {
  std::map<QString, QString> values;
  std::string bytes;
  // A missing or unreadable file gives an empty map.
  if (!readwholefile(filepath().toStdString(), bytes)) return values;
  const QList<QByteArray> lines = QByteArray::fromStdString(bytes).split('\n');
  for (const QByteArray& line : lines) {
    const qsizetype equals = line.indexOf('=');
    // Names are percent-encoded, so the first '=' always separates; lines with no '=' or an empty
    // name, including the empty piece after the last newline, are skipped.
    if (equals <= 0) continue;
    values[QUrl::fromPercentEncoding(line.left(equals))] =
        QUrl::fromPercentEncoding(line.mid(equals + 1));
  }
  return values;
}

bool PasswordStore::writefile(const std::map<QString, QString>& values) const {
  // The folder is the user's alone, so the file is never readable by
  // anyone else, not even for the moment before its mode is set.
  if (!QDir().mkpath(privatefolder_)) return false;
  // The folder mode is reset even when the folder already existed.
  if (::chmod(QFile::encodeName(privatefolder_).constData(), 0700) != 0) return false;
  std::string bytes;
  for (const auto& [name, value] : values) {
    bytes += QUrl::toPercentEncoding(name).toStdString() + "=" +
             QUrl::toPercentEncoding(value).toStdString() + "\n";
  }
  if (!writefilesafely(filepath().toStdString(), bytes)) return false;
  return ::chmod(QFile::encodeName(filepath()).constData(), 0600) == 0;
}

std::optional<QString> PasswordStore::load(const QString& name) {
  if (keyringavailable()) {
    QByteArray output;
    // Empty output is treated as absent, and with a keyring a failed lookup never falls back to
    // the file.
    if (runtool(QStringList{QStringLiteral("lookup")} + attributes(name), {}, &output) &&
        !output.isEmpty()) {
      return QString::fromUtf8(output);
    }
    return std::nullopt;
  }
  const auto values = readfile();
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

bool PasswordStore::save(const QString& name, const QString& value) {
  if (keyringavailable()) {
    if (value.isEmpty()) {
      return runtool(QStringList{QStringLiteral("clear")} + attributes(name), {}, nullptr);
    }
    // The value goes as UTF-8 on standard input; the label is only what keyring viewers display.
    return runtool(QStringList{QStringLiteral("store"), QStringLiteral("--label"),
                               QStringLiteral("The Brovan: ") + name} +
                       attributes(name),
                   value.toUtf8(), nullptr);
  }
  // Without a keyring and without consent nothing is written and false is returned.
  if (!keepinfile_) return false;
  auto values = readfile();
  if (value.isEmpty()) {
    values.erase(name);
  } else {
    values[name] = value;
  }
  return writefile(values);
}

}  // namespace platform
