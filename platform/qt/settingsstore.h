// The persistent store of the program's settings: one INI file kept by
// QSettings (organisation "Ardenwick", application "The Brovan"), with
// section "Configuration" for the settings, "Configuration%d" for the user
// profiles and "Recent File List" for the recent files.
//
// QSettings writes the file through a temporary file that it renames over
// the old one, so a failed save leaves the old file whole.
//
// User-interface thread only. Reading never reports anything: a missing
// or unreadable value gives the fallback.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace platform {

class SettingsStore {
 public:
  // The user's own store in the standard configuration folder.
  SettingsStore();
  // A store in the given INI file (tests, other profiles).
  explicit SettingsStore(const QString& inifile);

  virtual ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  virtual int readint(const QString& section, const QString& name, int fallback) const;
  virtual QString readstring(const QString& section, const QString& name, const QString& fallback) const;
  virtual bool contains(const QString& section, const QString& name) const;

  // A write is refused (false) when the store cannot be written.
  virtual bool writeint(const QString& section, const QString& name, int value);
  virtual bool writestring(const QString& section, const QString& name, const QString& value);
  virtual void remove(const QString& section, const QString& name);

  // Pushes the written values to the file; false when that failed.
  virtual bool flush();
  virtual bool writable() const;
  virtual QString filename() const;

 private:
  static QString key(const QString& section, const QString& name);
  std::unique_ptr<QSettings> settings_;
};

}  // namespace platform
