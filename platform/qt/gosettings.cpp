/*
 * Implements the settings record as integer and text arrays indexed by table position, with "Rank"
 * and "Setup" redirected to profile 0 and the profiles kept in sections "Configuration0" onward.
 * Reading covers the integer table, then the plain texts, then the passwords, then clamps the
 * profile count and current user before reading that many profiles. Writing follows the same
 * order, moves passwords out of the file and ends with a flush. File-level pointers select an
 * installed store or password store, falling back to the user's own, and writesettings() tells one
 * listener after each write.
 */
#include "platform/qt/gosettings.h"

#include "platform/qt/passwords.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/uiservice.h"

#include <QString>

#include <algorithm>

namespace platform {

namespace {

const QString configuration = QStringLiteral("Configuration");

// Resolved at compile time, so each spelling, "Current USer" included, must match the table
// exactly or the build fails.
constexpr int rankindex = intindex("Rank");
constexpr int setupindex = intindex("Setup");
constexpr int namecountindex = intindex("Name count");
constexpr int currentuserindex = intindex("Current USer");
constexpr int levelblackindex = intindex("Playing level black");
constexpr int levelwhiteindex = intindex("Playing level white");
constexpr int modemindex = intindex("Two Player by Modem");

constexpr std::array<int, 3> passwordindexes{textindex("IGS password"), textindex("NNGS password"),
                                             textindex("Other password")};

QString profilesection(int index) { return QStringLiteral("Configuration%1").arg(index); }

QString qtext(const std::string& text) { return QString::fromStdString(text); }

SettingsStore* installedstore = nullptr;
PasswordStore* installedpasswords = nullptr;
// Tells "never installed", which means the user's password store, apart from an installed null,
// which means memory only.
bool passwordsinstalled = false;

}  // namespace

bool ispassword(int index) {
  return std::find(passwordindexes.begin(), passwordindexes.end(), index) != passwordindexes.end();
}

void Settings::setdefaults() {
  for (std::size_t i = 0; i < intsettings.size(); ++i) ints_[i] = intsettings[i].fallback;
  for (std::size_t i = 0; i < textsettings.size(); ++i) texts_[i] = textsettings[i].fallback;
  profiles.fill(userprofile{});
  sendqueries = 1;
  savedpasswords_ = {};
}

// Both overloads must redirect the same indexes so that reads and writes agree. Through the
// reference, readsettings puts the stored "Rank" into profile 0, and readprofile(0) then
// overwrites it when "Configuration0" has its own value.
int Settings::intvalue(int index) const {
  if (index == rankindex) return profiles[0].rank;
  if (index == setupindex) return profiles[0].setup;
  return ints_[index];
}

int& Settings::intvalue(int index) {
  if (index == rankindex) return profiles[0].rank;
  if (index == setupindex) return profiles[0].setup;
  return ints_[index];
}

int Settings::operator[](IntName name) const { return intvalue(name.index); }
int& Settings::operator[](IntName name) { return intvalue(name.index); }

int Settings::profilecount() const { return std::clamp(ints_[namecountindex], 0, maxprofiles); }

// With no profiles the upper bound is max(-1, 0) = 0; with 5 profiles a stored 9 becomes 4.
int Settings::currentuser() const {
  return std::clamp(ints_[currentuserindex], 0, std::max(profilecount() - 1, 0));
}

// The count is clamped first because currentuser() depends on profilecount().
void Settings::clampprofiles() {
  ints_[namecountindex] = profilecount();
  ints_[currentuserindex] = currentuser();
}

void Settings::readprofile(const SettingsStore& store, int index) {
  if (index < 0 || index >= maxprofiles) return;
  userprofile& p = profiles[index];
  const QString section = profilesection(index);
  p.name = store.readstring(section, QStringLiteral("Name"), qtext(p.name)).toStdString();
  p.setup = store.readint(section, QStringLiteral("Setup"), p.setup);
  p.rank = store.readint(section, QStringLiteral("Rank"), p.rank);
  p.difficulty = store.readint(section, QStringLiteral("Difficulty"), p.difficulty);
  p.easy = store.readint(section, QStringLiteral("Easy"), p.easy);
  p.medium = store.readint(section, QStringLiteral("Medium"), p.medium);
  p.hard = store.readint(section, QStringLiteral("Hard"), p.hard);
  p.ranked = store.readint(section, QStringLiteral("Ranked"), p.ranked);
}

bool Settings::writeprofile(SettingsStore& store, int index) const {
  if (index < 0 || index >= maxprofiles) return false;
  const userprofile& p = profiles[index];
  const QString section = profilesection(index);
  bool ok = store.writestring(section, QStringLiteral("Name"), qtext(p.name));
  // `&& ok` comes last so every field is still written after a failure.
  ok = store.writeint(section, QStringLiteral("Setup"), p.setup) && ok;
  ok = store.writeint(section, QStringLiteral("Rank"), p.rank) && ok;
  ok = store.writeint(section, QStringLiteral("Difficulty"), p.difficulty) && ok;
  ok = store.writeint(section, QStringLiteral("Easy"), p.easy) && ok;
  ok = store.writeint(section, QStringLiteral("Medium"), p.medium) && ok;
  ok = store.writeint(section, QStringLiteral("Hard"), p.hard) && ok;
  ok = store.writeint(section, QStringLiteral("Ranked"), p.ranked) && ok;
  return ok;
}

void Settings::readsettings(const SettingsStore& store, PasswordStore* passwords) {
  for (std::size_t i = 0; i < intsettings.size(); ++i) {
    int& value = intvalue(static_cast<int>(i));
    value = store.readint(configuration, QString::fromLatin1(intsettings[i].name), value);
  }
  for (std::size_t i = 0; i < textsettings.size(); ++i) {
    const QString name = QString::fromLatin1(textsettings[i].name);
    if (ispassword(static_cast<int>(i))) continue;
    texts_[i] = store.readstring(configuration, name, QString::fromUtf8(textsettings[i].fallback))
                    .toStdString();
  }
  // A password found in the file leaves savedpasswords_ empty, so the next write stores it. One
  // loaded from the store is recorded as saved, so the next write leaves it alone.
  for (int index : passwordindexes) {
    const QString name = QString::fromLatin1(textsettings[index].name);
    // A password left in the clear by an older settings file is taken
    // into memory here; the next write moves it to the password store
    // and removes it from the file.
    texts_[index] = store.readstring(configuration, name, QString()).toStdString();
    savedpasswords_[index].clear();
    if (texts_[index].empty() && passwords) {
      if (auto stored = passwords->load(name)) {
        texts_[index] = stored->toStdString();
        savedpasswords_[index] = texts_[index];
      }
    }
  }
  clampprofiles();
  for (int i = 0; i < profilecount(); ++i) readprofile(store, i);
  // Levels above 7 are reset to 4.
  for (int* level : {&ints_[levelblackindex], &ints_[levelwhiteindex]}) {
    if (*level > 7) *level = 4;
  }
  // Two-player by modem always starts off, whatever was stored.
  ints_[modemindex] = 0;
}

// Only a refused integer stops the write; refused texts and profiles go unreported, and the flush
// decides the result.
bool Settings::writesettings(SettingsStore& store, PasswordStore* passwords, UiService& ui) {
  clampprofiles();
  for (std::size_t i = 0; i < intsettings.size(); ++i) {
    if (!store.writeint(configuration, QString::fromLatin1(intsettings[i].name),
                        intvalue(static_cast<int>(i)))) {
      ui.message(QStringLiteral("Failed to write registry"));
      return false;
    }
  }
  for (std::size_t i = 0; i < textsettings.size(); ++i) {
    const QString name = QString::fromLatin1(textsettings[i].name);
    if (!ispassword(static_cast<int>(i))) {
      store.writestring(configuration, name, qtext(texts_[i]));
      continue;
    }
    // The file entry is always removed. The store is written only when the value differs from what
    // it last held and the store accepts it; otherwise savedpasswords_ keeps its old value, so a
    // failed save is tried again on the next write.
    store.remove(configuration, name);
    if (passwords && texts_[i] != savedpasswords_[i] &&
        passwords->save(name, qtext(texts_[i]))) {
      savedpasswords_[i] = texts_[i];
    }
  }
  for (int i = 0; i < profilecount(); ++i) writeprofile(store, i);
  if (!store.flush()) {
    ui.message(QStringLiteral("Failed to write registry"));
    return false;
  }
  return true;
}

Settings& gosettings() {
  static Settings settings;
  return settings;
}

SettingsStore& settingsstore() {
  if (installedstore) return *installedstore;
  // Built on first use only when no store has been installed.
  static SettingsStore userstore;
  return userstore;
}

void setsettingsstore(SettingsStore* store) { installedstore = store; }

PasswordStore* passwordstore() {
  if (passwordsinstalled) return installedpasswords;
  return &PasswordStore::user();
}

void setpasswordstore(PasswordStore* store) {
  installedpasswords = store;
  passwordsinstalled = true;
}

namespace {

std::function<void()>& settingslistener() {
  static std::function<void()> listener;
  return listener;
}

}  // namespace

bool writesettings() {
  const bool written = gosettings().writesettings(settingsstore(), passwordstore(), ui());
  // The listener runs even when the write failed.
  if (settingslistener()) settingslistener()();
  return written;
}

void setsettingslistener(std::function<void()> listener) { settingslistener() = std::move(listener); }

bool readsettings() {
  gosettings().readsettings(settingsstore(), passwordstore());
  return true;
}

// Worked values: -3000 is 30 kyu, -150 is 1 kyu, -99 is (101)/100 = 1 dan, and 0 is 2 dan.
rankvalue ranknumber(int rating) {
  if (rating < -99) return {-rating / 100, false};
  return {(rating + 200) / 100, true};
}

std::string userranktext(int rating) {
  const rankvalue rank = ranknumber(rating);
  return std::to_string(rank.number) + (rank.dan ? " dan" : " kyu");
}

}  // namespace platform
