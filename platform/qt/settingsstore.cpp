/*
 * Wraps one QSettings in INI format and addresses each value as section/name, which QSettings maps
 * to an INI group and key. Reads fall back on absence or bad type. Writes are refused when the
 * store is read-only, and they reach the file only on QSettings' own schedule or flush().
 */
#include "platform/qt/settingsstore.h"

namespace platform {

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Ardenwick"),
                                            QStringLiteral("The Brovan"))) {}

SettingsStore::SettingsStore(const QString& inifile)
    : settings_(std::make_unique<QSettings>(inifile, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::key(const QString& section, const QString& name) {
  // key("Configuration", "Size") gives "Configuration/Size", stored as key Size under
  // [Configuration].
  return section + QLatin1Char('/') + name;
}

int SettingsStore::readint(const QString& section, const QString& name, int fallback) const {
  const QVariant value = settings_->value(key(section, name));
  if (!value.isValid()) return fallback;
  bool ok = false;
  // Text that is not a number, such as "abc", fails the conversion and yields the fallback.
  const int number = value.toInt(&ok);
  return ok ? number : fallback;
}

QString SettingsStore::readstring(const QString& section, const QString& name,
                                  const QString& fallback) const {
  const QVariant value = settings_->value(key(section, name));
  return value.isValid() ? value.toString() : fallback;
}

bool SettingsStore::contains(const QString& section, const QString& name) const {
  return settings_->contains(key(section, name));
}

bool SettingsStore::writeint(const QString& section, const QString& name, int value) {
  if (!settings_->isWritable()) return false;
  settings_->setValue(key(section, name), value);
  // True means QSettings accepted the value, not that it is on disk yet.
  return true;
}

bool SettingsStore::writestring(const QString& section, const QString& name,
                                const QString& value) {
  if (!settings_->isWritable()) return false;
  settings_->setValue(key(section, name), value);
  return true;
}

void SettingsStore::remove(const QString& section, const QString& name) {
  // Ignored without notice when the store cannot be written.
  if (settings_->isWritable()) settings_->remove(key(section, name));
}

bool SettingsStore::flush() {
  // sync() writes pending values and rereads the file; status() then reports any access or format
  // error.
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

bool SettingsStore::writable() const { return settings_->isWritable(); }

QString SettingsStore::filename() const { return settings_->fileName(); }

}  // namespace platform
