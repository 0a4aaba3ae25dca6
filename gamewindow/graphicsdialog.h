// "Stone graphic properties": sliders for the stones' flatness, the shades
// of the white and the black stones and the shadow length, with Clamshell
// Stones and Wide Lines. Modeless; every slider move repaints its target
// view at once; OK keeps the values in the settings, Cancel puts the view
// back as the settings say. The dialog is a child of its view, so it
// closes with it. User-interface thread only.
#pragma once

#include <QDialog>
#include <QPointer>

#include "gamewindow/boardimages.h"

class QCheckBox;
class QSlider;

namespace gamewindow {

class BoardView;
class GameDocument;

// The stone look the settings hold.
StoneSettings storedstones();

class GraphicsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit GraphicsDialog(BoardView& target);

  // The look the controls show (what a preview paints).
  StoneSettings current() const;
  QSlider* flatness() const { return flatness_; }
  QSlider* whitecolour() const { return whitecolour_; }
  QSlider* blackcolour() const { return blackcolour_; }
  QSlider* shadow() const { return shadow_; }
  QCheckBox* clamshell() const { return clamshell_; }
  QCheckBox* widelines() const { return widelines_; }

  void defaults();
  void accept() override;
  void reject() override;

 private:
  void preview();
  void preview(const StoneSettings& look);

  QPointer<BoardView> target_;
  QSlider* flatness_;
  QSlider* whitecolour_;
  QSlider* blackcolour_;
  QSlider* shadow_;
  QCheckBox* clamshell_;
  QCheckBox* widelines_;
};

// The command: opens the dialog on the document's board view.
GraphicsDialog* onadjustgraphics(GameDocument& document);

}  // namespace gamewindow
