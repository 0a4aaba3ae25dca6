/*
 * Builds the statistics dialog from a statsrecord: a form of mouse-selectable value labels and,
 * for the user's own record, an editable info line and six switch check boxes wired to the server
 * client. Each click on a check box sends its entry of switchcommands, but only while the client
 * is connected. The info text is sent as one "info" command when the dialog closes through reject,
 * and only if it changed. The window is not modal and deletes itself once closed. Each label's
 * object name is its row title, which is how value() finds it.
 */
#include "remote/windows/statswindows.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace remote {

statswindow::statswindow(const statsrecord& record, srvclient& client, QWidget* parent)
    : QDialog(parent), client_(client), mine_(record.mine), oldinfo_(record.info) {
  setObjectName(record.mine ? QStringLiteral("mystats") : QStringLiteral("hisstats"));
  setWindowTitle(QStringLiteral("Statistics"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* group = new QGroupBox(QStringLiteral("Player Information"), this);
  auto* form = new QFormLayout(group);
  // Each row's label is named after its row title, so value("Wins") finds it again; its text can
  // be selected with the mouse but not edited.
  auto addvalue = [this, form](const char* label, const std::string& text) {
    auto* value = new QLabel(QString::fromStdString(text), this);
    value->setObjectName(QString::fromUtf8(label));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(QString::fromUtf8(label), value);
  };
  addvalue("Name", record.name);
  addvalue("Rating", record.rating);
  addvalue("Rated Games", record.ratedgames);
  addvalue("Wins", record.wins);
  addvalue("Losses", record.losses);
  addvalue("E-mail address", record.email);
  // Only the user's own info is editable, capped at 300 characters; another player's info is a
  // plain label like the other rows.
  if (record.mine) {
    info_ = new QLineEdit(QString::fromStdString(record.info), this);
    info_->setObjectName(QStringLiteral("Info"));
    info_->setMaxLength(300);
    form->addRow(QStringLiteral("Info"), info_);
  } else {
    addvalue("Info", record.info);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  if (record.mine) {
    // Indexed like switchtexts and switchcommands: on[n] is the state of switch n, e.g. on[4] is
    // record.automail, matching "toggle automail".
    const bool on[6] = {record.open, record.looking, record.kibitz, record.chatter, record.automail, record.shouts};
    for (std::size_t n = 0; n < switches_.size(); ++n) {
      auto* box = new QCheckBox(QString::fromUtf8(switchtexts[n]), this);
      box->setObjectName(QString::fromUtf8(switchtexts[n]));
      box->setChecked(on[n]);
      // Every click asks the server to switch, whatever the box shows.
      connect(box, &QCheckBox::clicked, this, [this, n] {
        // While the client is not connected the click is neither sent nor queued.
        if (client_.connected) client_.sendenqueue(switchcommands[n], false, waitprompt);
      });
      layout->addWidget(box);
      switches_[n] = box;
    }
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QLabel* statswindow::value(const char* name) const { return findChild<QLabel*>(QString::fromUtf8(name)); }

void statswindow::reject() {
  // info_ exists only for the user's own record, so another player's window just closes.
  if (mine_ && info_) {
    std::string text = info_->text().toStdString();
    // Line breaks become spaces so the text goes out as a single "info" command line.
    for (char& c : text) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    // Sent only when the text differs from the one the window opened with and the client is
    // connected.
    if (text != oldinfo_ && client_.connected) client_.sendenqueue("info " + text, false, waitprompt);
  }
  QDialog::reject();
  deleteLater();
}

}  // namespace remote
