// Game Information: the record's texts in one dialog and back; and the
// reading of the players when a saved game is continued.
#include "gamewindow/gamedocument.h"

#include "gamewindow/gameinfodialog.h"
#include "gamewindow/gameinfotexts.h"
#include "gamewindow/messages.h"
#include "records/recordtexts.h"

namespace gamewindow {

void GameDocument::ongameinformation() {
  if (!record_) return;
  records::movetree& r = *record_;
  GameInfo info;
  info.black = r.getproperty("black");
  info.white = r.getproperty("white");
  info.blackrank = r.getproperty("BR");
  info.whiterank = r.getproperty("WR");
  // A negative handicap shows as 0.
  info.handicap = static_cast<unsigned>(std::max(r.handicap, 0));
  info.boardsize = std::to_string(r.boardsize());
  info.komi = r.getproperty("komi");
  info.timelimit = r.getproperty("timelimit");
  info.rules = r.getproperty("rules");
  const std::string date = r.getproperty("date");
  // A date that splits into year, month and day fills those three fields; any other text goes to
  // the free date field.
  if (!parsedate(date, info.year, info.month, info.day)) info.datetext = date;
  const std::string result = r.getproperty("result");
  int winner = -1, manner = -1;
  // Only a result with a known winner fills the buttons and margin.
  if (resultwinner(result, info.margin, winner, manner) && winner != winnerunknown) {
    info.winner = winner;
    info.manner = manner;
  } else {
    // A result the buttons cannot hold stays as it was unless the user
    // presses them.
    info.resulttext = result;
    info.margin.clear();
  }
  info.event = r.getproperty("event");
  info.round = r.getproperty("RO");
  info.place = r.getproperty("place");
  info.source = r.getproperty("source");
  info.analysis = r.getproperty("analysis");
  info.recorder = r.getproperty("recorder");
  info.copyright = r.getproperty("CP");
  info.comment = r.getproperty("GC");

  GameInfoDialog dialog(info);
  // Cancel, or a record gone by the time the dialog closes, leaves everything as it was.
  if (rundialog(dialog) != QDialog::Accepted || !record_) return;
  const GameInfo& a = dialog.info();
  r.handicap = static_cast<int>(a.handicap);
  r.setproperty("black", a.black);
  r.setproperty("white", a.white);
  records::parsekomi(r, a.komi);
  // The new komi reaches the engine only when this document owns it.
  if (engine_ && engine_->owner() == id_) engine_->setkomi(id_, r.komi);
  r.setproperty("analysis", a.analysis);
  r.setproperty("date", datetext(a.datetext, a.year, a.month, a.day));
  r.setproperty("recorder", a.recorder);
  r.setproperty("source", a.source);
  r.setproperty("timelimit", a.timelimit);
  r.setproperty("result", resulttext(a.resulttext, a.manner, a.margin, a.winner));
  r.setproperty("place", a.place);
  // setrules runs only on a change. It must run before the property is overwritten, since the
  // comparison reads the old value.
  if (a.rules != r.getproperty("rules")) records::setrules(r, a.rules);
  r.setproperty("rules", a.rules);
  r.setproperty("event", a.event);
  r.setproperty("CP", a.copyright);
  r.setproperty("GC", a.comment);
  // The ranks as the record's reader takes these texts when it is opened
  // again ("3 dan" an amateur's, "3 dan pro" a professional's).
  r.setproperty("BR", a.blackrank);
  // A rank text the reader cannot take leaves the numeric rank at NORANK.
  r.blackrank = records::rankofvalue(true, a.blackrank, r.boardsize()).value_or(records::NORANK);
  r.setproperty("WR", a.whiterank);
  r.whiterank = records::rankofvalue(false, a.whiterank, r.boardsize()).value_or(records::NORANK);
  r.setproperty("RO", a.round);
  // Only documents of kinds 0 and 5 count the edit as a change.
  if (kind_ == 0 || kind_ == 5) modified_ = true;
  updateviews();
}

void GameDocument::playersfromrecord() {
  // Only a record standing at its end is taken up.
  if (!record_ || !record_->atend()) return;
  if (!record_->atroot()) {
    // A game that ended in passes is not taken up again.
    record_->pushposition();
    record_->toparent();
    const records::packedmove before = record_->currentmove();
    record_->popposition();
    if (before.ispass()) return;
  }
  for (int colour : {0, 1}) {
    const int seconds = record_->timeleft(colour);
    // timeleft gives -1 for no time; seconds become the clocks' milliseconds.
    if (seconds != -1) clocks_.clock[colour] = static_cast<std::int64_t>(seconds) * 1000;
  }
  ranked_ = record_->rnflag != 0;
  GameSettings& s = gamesettings();
  // A player whose name holds the searched-for text is taken as the computer. Its level is read
  // from the record's rank, with the current level as the fallback.
  if (record_->getproperty("PB").find("Brovan") != std::string::npos) {
    computercolour_ = 0;
    level_[0] = levelfromrank(record_->getproperty("BR"), level_[0]);
    s.levelblack = level_[0];
  }
  if (record_->getproperty("PW").find("Brovan") != std::string::npos) {
    level_[1] = levelfromrank(record_->getproperty("WR"), level_[1]);
    s.levelwhite = level_[1];
    // The computer on both sides is stored as 3.
    computercolour_ = computercolour_ == 0 ? 3 : 1;
  }
  // Settings are saved and the computer's turn started only when the computer plays a side.
  if (computercolour_ != 2) {
    writegamesettings();
    updateviews(hintall);
    computerturn();
  }
}

}  // namespace gamewindow
