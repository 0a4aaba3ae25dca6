// Server passwords, kept out of the settings file.
//
// With a desktop keyring (the Secret Service, reached through
// `secret-tool`) every password lives there. Without one a password is
// kept only when the user has asked for it, in a file that only the user
// can read ("passwords" in a private folder of mode 0700, the file 0600);
// otherwise it lives in memory for this run only. Passwords are never
// written to the log, the settings file or a command line: `secret-tool`
// gets them on its standard input.
//
// User-interface thread only.
#pragma once

#include <QString>

#include <map>
#include <optional>

namespace platform {

class PasswordStore {
 public:
  // `secrettool` is the keyring client to run; `privatefolder` is where the
  // user-only file goes when the user asks for it.
  PasswordStore(QString secrettool, QString privatefolder);
  // The user's store: `secret-tool` from the PATH, and a private folder in
  // the user's configuration folder.
  static PasswordStore& user();

  // True when a keyring answers (checked once, then remembered).
  bool keyringavailable();
  // Whether passwords may go to the user-only file when there is no
  // keyring. Starts true when such a file is already there. Turning it
  // off deletes the file.
  bool keepinfile() const { return keepinfile_; }
  void setkeepinfile(bool keep);

  std::optional<QString> load(const QString& name);
  // Stores (or, for an empty text, forgets) a password. False when it
  // could only be kept in memory.
  bool save(const QString& name, const QString& value);
  // Where the password file would be.
  QString filepath() const;

 private:
  bool runtool(const QStringList& arguments, const QByteArray& input, QByteArray* output);
  std::map<QString, QString> readfile() const;
  bool writefile(const std::map<QString, QString>& values) const;

  QString secrettool_;
  QString privatefolder_;
  std::optional<bool> keyring_;
  bool keepinfile_ = false;
};

}  // namespace platform
