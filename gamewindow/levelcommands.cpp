// The Computer and Game menus' settings: playing level, rules, the
// computer's style toggles, the Monte Carlo search's resources and the
// clocks. Each writes the settings back at once; the engine reads the new
// values with its next request.
#include "gamewindow/gamedocument.h"

#include "gamewindow/computerdialogs.h"
#include "gamewindow/gamesetup.h"
#include "gamewindow/messages.h"

namespace gamewindow {

void GameDocument::onlevel(int level) {
  if (ranked_) {
    showmessage("You can't change the computer level during a ranked game.");
    return;
  }
  GameSettings& s = gamesettings();
  // A colour an outside program plays keeps its program.
  if (level_[0] != 7) level_[0] = s.levelblack = level;
  if (level_[1] != 7) level_[1] = s.levelwhite = level;
  writegamesettings();
  updateviews(hintall);
}

void GameDocument::onrules(int rules) {
  if (!record_) return;
  record_->rules = rules;
  gamesettings().rules = rules;
  writegamesettings();
}

void GameDocument::onmontecarlo() {
  GameSettings& s = gamesettings();
  MonteCarloDialog dialog(s.threads, s.maxmemory);
  if (rundialog(dialog) != QDialog::Accepted) return;
  s.threads = dialog.threads();
  s.maxmemory = dialog.memory();
  writegamesettings();
}

void GameDocument::onsettime() {
  TimeRow rows[2];
  for (int c : {0, 1}) {
    rows[c].basetime = hourminutes(clocks_.clock[c]);
    rows[c].overtime = hourminutes(clocks_.ottime[c]);
    rows[c].periods = static_cast<unsigned>(std::max(clocks_.otperiods[c], 0));
    rows[c].stones = static_cast<unsigned>(std::max(clocks_.otperiodstones[c], 0));
  }
  SetTimeDialog dialog(rows[0], rows[1]);
  if (rundialog(dialog) == QDialog::Accepted) {
    for (int c : {0, 1}) {
      const TimeRow& r = dialog.row(c);
      clocks_.otperiods[c] = static_cast<int>(std::min<unsigned>(r.periods, INT32_MAX));
      clocks_.otperiodstones[c] = static_cast<int>(std::min<unsigned>(r.stones, INT32_MAX));
      // The dialog shows hours and minutes only: a time the user left
      // alone keeps its seconds.
      if (r.basechanged) clocks_.clock[c] = parsetime(r.basetime) * 1000;
      if (r.overtimechanged) clocks_.ottime[c] = parsetime(r.overtime) * 1000;
    }
    gameover_ = false;
  }
  showtomove();
  updateviews();
}

}  // namespace gamewindow
