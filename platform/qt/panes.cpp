/*
 * Sets up the left column's vertical splitter, whose rows cannot collapse to nothing, and the
 * comment pane's wrapping, font and side margins.
 */
#include "platform/qt/panes.h"

#include "platform/qt/appfonts.h"

namespace platform {

leftsplt::leftsplt(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
  setChildrenCollapsible(false);
}

parlocom::parlocom(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFont(appfonts().normal);
  margin_ = appfonts().halfheight;
  setViewportMargins(margin_, 0, margin_, 0);
}

}  // namespace platform
