/*
 * Drives the stone-look dialog. The constructor fills the controls from the settings, and each
 * slider move or clamshell click paints current() onto the target view. Defaults paints the
 * standard look, and accept writes the controls to the settings and then to the view. Reject
 * repaints the look that storedstones reads back. The two shade values are crossed the same way in
 * each of these paths, so a shade comes back to the slider it left.
 */
#include "gamewindow/graphicsdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "gamewindow/boardview.h"
#include "gamewindow/gamedocument.h"
#include "gamewindow/gamesettings.h"
#include "gamewindow/gamewindow.h"

namespace gamewindow {

// The shades are crossed here just as in the constructor and accept: settings' blackcolor becomes
// whiteshade, so a Cancel repaints what OK stored.
StoneSettings storedstones() {
  const GameSettings& s = gamesettings();
  StoneSettings stones;
  stones.flatness = s.flatness;
  stones.whiteshade = s.blackcolor;
  stones.blackshade = s.whitecolor;
  stones.shadow = s.shadow;
  stones.clamshell = s.clamshell;
  return stones;
}

namespace {

QSlider* slider(QWidget* parent, int low, int high, int value) {
  auto* s = new QSlider(Qt::Horizontal, parent);
  s->setRange(low, high);
  // A tick mark every two units, drawn below the groove.
  s->setTickInterval(2);
  s->setTickPosition(QSlider::TicksBelow);
  s->setValue(value);
  s->setMinimumWidth(200);
  return s;
}

}  // namespace

GraphicsDialog::GraphicsDialog(BoardView& target) : QDialog(&target, Qt::Dialog), target_(&target) {
  // The dialog is modeless and deletes itself when closed, so callers must not keep its pointer
  // past closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(QStringLiteral("Stone graphic properties"));
  const GameSettings& s = gamesettings();
  auto* layout = new QGridLayout(this);
  flatness_ = slider(this, 0, 20, s.flatness);
  // The slider labelled "White Color" holds the white stones' shade, which
  // the settings keep under "Black color", and the other way round.
  whitecolour_ = slider(this, 5, 30, s.blackcolor);
  blackcolour_ = slider(this, 5, 30, s.whitecolor);
  shadow_ = slider(this, 0, 20, s.shadow);
  const std::pair<const char*, QSlider*> rows[] = {
      {"Flatness", flatness_}, {"White Color", whitecolour_}, {"Black Color", blackcolour_}, {"Shadow", shadow_}};
  int row = 0;
  for (const auto& [label, control] : rows) {
    layout->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
    layout->addWidget(control, row, 1);
    // valueChanged fires on every step of a drag, so the view repaints continuously while a slider
    // moves.
    connect(control, &QSlider::valueChanged, this, [this] { preview(); });
    ++row;
  }
  clamshell_ = new QCheckBox(QStringLiteral("Clamshell Stones"), this);
  clamshell_->setChecked(s.clamshell);
  // clicked fires only on user action. Wide Lines has no connection, so line width changes only
  // when OK is pressed.
  connect(clamshell_, &QCheckBox::clicked, this, [this] { preview(); });
  widelines_ = new QCheckBox(QStringLiteral("Wide Lines"), this);
  widelines_->setChecked(s.widelines);
  layout->addWidget(clamshell_, row, 0);
  layout->addWidget(widelines_, row, 1);
  ++row;
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* defaultsbutton = buttons->addButton(QStringLiteral("Defaults"), QDialogButtonBox::ResetRole);
  connect(defaultsbutton, &QPushButton::clicked, this, &GraphicsDialog::defaults);
  connect(buttons, &QDialogButtonBox::accepted, this, &GraphicsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &GraphicsDialog::reject);
  layout->addWidget(buttons, row, 0, 1, 2);
}

StoneSettings GraphicsDialog::current() const {
  StoneSettings stones;
  stones.flatness = flatness_->value();
  stones.whiteshade = whitecolour_->value();
  stones.blackshade = blackcolour_->value();
  stones.shadow = shadow_->value();
  stones.clamshell = clamshell_->isChecked();
  return stones;
}

void GraphicsDialog::preview() { preview(current()); }

// target_ is a QPointer, so the test skips painting once the view has been deleted.
void GraphicsDialog::preview(const StoneSettings& look) {
  if (target_) target_->setgraphics(look);
}

void GraphicsDialog::defaults() {
  const StoneSettings standard;  // 5, 16, 20, 12 with clamshell stones
  // Without blocking, each setValue would trigger preview(), which paints current() with the box's
  // clamshell state and with half-updated slider values.
  for (QSlider* s : {flatness_, whitecolour_, blackcolour_, shadow_}) s->blockSignals(true);
  flatness_->setValue(standard.flatness);
  whitecolour_->setValue(standard.whiteshade);
  blackcolour_->setValue(standard.blackshade);
  shadow_->setValue(standard.shadow);
  for (QSlider* s : {flatness_, whitecolour_, blackcolour_, shadow_}) s->blockSignals(false);
  // The preview shows clamshell stones; the box keeps its state.
  preview(standard);
}

void GraphicsDialog::accept() {
  GameSettings& s = gamesettings();
  s.flatness = flatness_->value();
  // The crossed assignment matches storedstones, keeping the white-labelled slider's value under
  // blackcolor.
  s.blackcolor = whitecolour_->value();
  s.whitecolor = blackcolour_->value();
  s.shadow = shadow_->value();
  s.clamshell = clamshell_->isChecked();
  s.widelines = widelines_->isChecked();
  writegamesettings();
  if (target_) {
    target_->setwidelines(s.widelines);
    // Wide lines go to the view before the repaint, so that one paint shows both changes.
    target_->setgraphics(current());
  }
  QDialog::accept();
}

void GraphicsDialog::reject() {
  // Sliders may have repainted the view, so the stored look is painted back before closing.
  preview(storedstones());
  QDialog::reject();
}

// Returns null when the document's window is not a GameWindow or has no view. Each call opens a
// separate dialog.
GraphicsDialog* onadjustgraphics(GameDocument& document) {
  auto* window = dynamic_cast<GameWindow*>(document.window());
  if (!window || !window->view()) return nullptr;
  auto* dialog = new GraphicsDialog(*window->view());
  dialog->show();
  return dialog;
}

}  // namespace gamewindow
