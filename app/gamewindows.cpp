#include "app/gamewindows.h"

#include "editors/windows/importwindow.h"
#include "gamewindow/commandtable.h"
#include "gamewindow/importcommand.h"
#include "gamewindow/gamewindow.h"

namespace app {

windowkinds gamewindowkinds() {
  const gamewindow::GameWindowKinds games = gamewindow::gamewindowkinds([] {
    CParloApp* application = theapp();
    return application ? application->engine() : nullptr;
  });
  // "Add Game(s) to Database ..." of every game window opens the import.
  gamewindow::setimporthandler(&editors::addgamestodatabase);
  // The problem-test mode of the command line reaches the problem sets.
  gamewindow::setproblemtestmode([] {
    CParloApp* application = theapp();
    return application ? application->testmode() : 0;
  });
  windowkinds kinds;
  kinds.game = games.game;
  kinds.sgf = games.game;
  kinds.problem = games.problem;
  kinds.fuseki = games.fuseki;
  kinds.joseki = games.joseki;
  kinds.view = games.view;
  kinds.menus = games.menus;
  kinds.menusfor = games.menusfor;
  kinds.pendingcommands = [](platform::CommandRouter& router) { gamewindow::markpending(router); };
  kinds.continuegame = games.continuegame;
  kinds.engineresult = games.result;
  return kinds;
}

}  // namespace app
