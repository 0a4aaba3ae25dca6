/*
 * Holds one replaceable import handler and runs it, or reports its absence.
 */
#include "gamewindow/importcommand.h"

#include "gamewindow/messages.h"

namespace gamewindow {

namespace {
ImportHandler handler_ = nullptr;
}

ImportHandler setimporthandler(ImportHandler handler) {
  // Returning the previous handler lets a caller reinstall it later.
  ImportHandler old = handler_;
  handler_ = handler;
  return old;
}

void runimport(GameDocument& document) {
  if (handler_) {
    handler_(document);
  } else {
    showmessage("The game database import is not part of this program.");
  }
}

}  // namespace gamewindow
