/*
 * Keeps the one GameSettings record and the installed writer as function-local statics made on
 * first use; writegamesettings does nothing until a writer is set.
 */
#include "gamewindow/gamesettings.h"

#include <utility>

namespace gamewindow {
namespace {
std::function<void(const GameSettings&)>& writer() {
  static std::function<void(const GameSettings&)> function;
  return function;
}
}  // namespace

GameSettings& gamesettings() {
  static GameSettings settings;
  return settings;
}

void setsettingswriter(std::function<void(const GameSettings&)> function) {
  writer() = std::move(function);
}

void writegamesettings() {
  if (writer()) writer()(gamesettings());
}

}  // namespace gamewindow
