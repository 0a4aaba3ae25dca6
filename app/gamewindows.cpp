#include "app/gamewindows.h"

#include "gamewindow/commandtable.h"
#include "gamewindow/gamewindow.h"

namespace app {

windowkinds gamewindowkinds() {
  const gamewindow::GameWindowKinds games = gamewindow::gamewindowkinds([] {
    CParloApp* application = theapp();
    return application ? application->engine() : nullptr;
  });
  windowkinds kinds;
  kinds.game = games.game;
  kinds.sgf = games.game;
  kinds.problem = games.game;
  kinds.view = games.view;
  kinds.menus = games.menus;
  kinds.menusfor = games.menusfor;
  kinds.pendingcommands = [](platform::CommandRouter& router) { gamewindow::markpending(router); };
  kinds.continuegame = games.continuegame;
  kinds.engineresult = games.result;
  return kinds;
}

}  // namespace app
