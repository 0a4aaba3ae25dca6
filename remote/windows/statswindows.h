// The statistics windows: the user's own (with the six switches the
// server keeps for him and his info text) and another player's. Each is
// made when the client's statistics record is complete, shows it, and is
// deleted when closed.
//
// User-interface thread only.
#pragma once

#include "remote/serverclient.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace remote {

class statswindow : public QDialog {
  Q_OBJECT
 public:
  // `client` receives the switches' "toggle" commands and a changed info.
  statswindow(const statsrecord& record, srvclient& client, QWidget* parent);
  // The six switches, in the order of `switchcommands`.
  QCheckBox* switchbox(int n) const { return switches_[static_cast<std::size_t>(n)]; }
  QLineEdit* info() const { return info_; }
  QLabel* value(const char* name) const;
  static constexpr std::array<const char*, 6> switchtexts{"Open for match requests", "Looking for a game",
                                                          "Enable Kibitz",           "Enable chatter",
                                                          "Mail me my games",        "See Shouts"};
  static constexpr std::array<const char*, 6> switchcommands{"toggle open",    "toggle looking",
                                                             "toggle kibitz",  "toggle chatter",
                                                             "toggle automail", "toggle shout"};

 public slots:
  void reject() override;

 private:
  srvclient& client_;
  bool mine_;
  std::string oldinfo_;
  std::array<QCheckBox*, 6> switches_{};
  QLineEdit* info_ = nullptr;
};

}  // namespace remote
