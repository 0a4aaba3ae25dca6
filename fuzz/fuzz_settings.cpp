// Fuzz target of the settings file and the password file. The input is
// the settings file (INI text), then after a separator line the user-only
// password file. Whatever they hold, the settings read are written to a
// fresh file and read back the same, profiles and passwords included.

#include <QString>

#include <string>

#include "fuzzinput.h"
#include "platform/qt/gosettings.h"
#include "platform/qt/passwords.h"
#include "platform/qt/settingsstore.h"
#include "platform/qt/uiservice.h"

namespace {

using fuzzinput::check;

std::string differences(const platform::Settings& a, const platform::Settings& b) {
  std::string out;
  for (size_t i = 0; i < platform::intsettings.size(); ++i) {
    if (a.intvalue(static_cast<int>(i)) != b.intvalue(static_cast<int>(i))) {
      out += std::string(platform::intsettings[i].name) + ": " + std::to_string(a.intvalue(static_cast<int>(i))) +
             " then " + std::to_string(b.intvalue(static_cast<int>(i))) + "\n";
    }
  }
  for (size_t i = 0; i < platform::textsettings.size(); ++i) {
    if (a.textvalue(static_cast<int>(i)) != b.textvalue(static_cast<int>(i))) {
      out += std::string(platform::textsettings[i].name) + ": \"" + a.textvalue(static_cast<int>(i)) + "\" then \"" +
             b.textvalue(static_cast<int>(i)) + "\"\n";
    }
  }
  for (int p = 0; p < platform::maxprofiles; ++p) {
    if (!(a.profiles[p] == b.profiles[p])) out += "profile " + std::to_string(p) + "\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto pieces = fuzzinput::pieces(fuzzinput::astext(data, size), 2);
  const std::filesystem::path& folder = fuzzinput::scratch("settings");
  const QString privatefolder = QString::fromStdString((folder / "private").string());
  std::filesystem::create_directories(folder / "private");
  if (pieces.size() > 1) fuzzinput::writebytes(folder / "private" / "passwords", pieces[1]);
  fuzzinput::writebytes(folder / "in.ini", pieces[0]);
  // No keyring: the tool does not exist, so the passwords live in the file.
  platform::PasswordStore passwords(QStringLiteral("/nonexistent/secret-tool"), privatefolder);
  passwords.setkeepinfile(true);

  platform::Settings first;
  {
    const platform::SettingsStore in(QString::fromStdString((folder / "in.ini").string()));
    first.readsettings(in, &passwords);
  }
  check(first.currentuser() >= 0 && first.currentuser() < platform::maxprofiles, "current user outside the table");
  check(first.profilecount() >= 0 && first.profilecount() <= platform::maxprofiles, "profile count outside the table");
  {
    platform::SettingsStore out(QString::fromStdString((folder / "out.ini").string()));
    platform::ScriptedUiService ui;
    check(first.writesettings(out, &passwords, ui), "settings could not be written");
    check(out.flush(), "settings could not be flushed");
  }
  platform::Settings second;
  {
    const platform::SettingsStore back(QString::fromStdString((folder / "out.ini").string()));
    second.readsettings(back, &passwords);
  }
  const std::string difference = differences(first, second);
  check(difference.empty(), "settings round trip differs", difference + fuzzinput::readbytes(folder / "out.ini"));
  return 0;
}
