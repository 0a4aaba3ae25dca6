// The analysis commands of a game window: they set the window's display
// modes and send the engine its questions; the answers come back as
// results (engineresults.cpp) and are shown there, by the count's steps
// (gameend.cpp) and by the graph window. No command waits for an answer.
//
// Counts and territory are asked with the record's own rules, so a record
// read under Chinese rules is counted the Chinese way whatever the
// "Rules" setting says (the Rules commands keep the two equal).
#include "gamewindow/analysiscommands.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "gamewindow/gamedocument.h"
#include "gamewindow/messages.h"
#include "gamewindow/scoregraph.h"

namespace gamewindow {

using records::packedmove;

// ---- Move Suggestions dialog ---------------------------------------------------------

SuggestDialog::SuggestDialog(int suggestions, bool show, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Move Suggestions"));
  auto* layout = new QVBoxLayout(this);
  show_ = new QCheckBox(QStringLiteral("Show Suggestions"), this);
  show_->setChecked(show);
  layout->addWidget(show_);
  auto* ideas = new QGroupBox(QStringLiteral("Move ideas:"), this);
  auto* grid = new QGridLayout(ideas);
  for (std::size_t i = 0; i < suggestionkinds.size(); ++i) {
    boxes_[i] = new QCheckBox(QString::fromLatin1(suggestionkinds[i].text), ideas);
    boxes_[i]->setChecked((suggestions & suggestionkinds[i].bit) != 0);
    grid->addWidget(boxes_[i], static_cast<int>(i % 8), static_cast<int>(i / 8));
  }
  layout->addWidget(ideas);
  auto* groups = new QGroupBox(QStringLiteral("Groups:"), this);
  auto* letters = new QVBoxLayout(groups);
  for (const char* text : {"A: Alive", "S: Strong", "U: Unsettled", "W: Weak", "D: Dead"}) {
    letters->addWidget(new QLabel(QString::fromLatin1(text), groups));
  }
  layout->addWidget(groups);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

int SuggestDialog::suggestions() const {
  int sum = 0;
  for (std::size_t i = 0; i < suggestionkinds.size(); ++i) {
    if (boxes_[i]->isChecked()) sum += suggestionkinds[i].bit;
  }
  return sum;
}

bool SuggestDialog::show() const { return show_->isChecked(); }

// ---- Counting ------------------------------------------------------------------------

void GameDocument::askscore(bool final) {
  // Each count asked while another is still on its way adds one to scoresskipped_, so the answers
  // of counts asked earlier can be told apart from the newest one by the pair scorespending_ /
  // scoresskipped_.
  WaitCursor wait;
  if (!record() || !attachengine()) return;
  if (scorespending_ != 0) ++scoresskipped_;
  // The final count keeps the lines that say how the game ended.
  if (!final) clearstatus();
  record()->board.clearlabels();
  ++scorespending_;
  // Keeps the two counters from ending equal, so at least one pending count, the one just asked,
  // is not counted as skipped; e.g. pending 1 and skipped 1 become 2 and 2 here, and skipped goes
  // back to 1.
  if (scorespending_ == scoresskipped_) --scoresskipped_;
  // The -1 stands where stoneclick passes the clicked point (y * n + x), so this count has no
  // group marked by a click.
  engine_->score(id_, record()->handicap, record()->boardsize(), -1, record()->rules, final);
  scoringmode_ = true;
  groupstatusshown_ = false;
  if (window_) window_->refreshpanel();
}

void GameDocument::onscore() {
  if (!record()) return;
  if (busy_) {
    showmessage("Please wait for computer to move");
    return;
  }
  // Toggle: a new count is asked when none is shown or one is still pending; only a shown, settled
  // count is hidden by the branch below.
  if (scorespending_ != 0 || !scoringmode_) {
    askscore(false);
    updateviews();
    return;
  }
  // A shown count is hidden again.
  scoringmode_ = groupstatusshown_ = false;
  record()->board.clearlabels();
  record()->lettervariations();
  clearstatus();
  updateviews();
}

void GameDocument::onpoints(int colour) {
  if (!record()) return;
  if (busy_) {
    showmessage("Please wait for computer to move");
    return;
  }
  WaitCursor wait;
  if (!attachengine()) return;
  clearstatus();
  record()->board.clearlabels();
  engine_->points(id_, colour, record()->handicap, record()->boardsize(), record()->rules);
  scoringmode_ = true;
  groupstatusshown_ = false;
  updateviews();
}

void GameDocument::askterritory() {
  if (!record() || !engine_) return;
  WaitCursor wait;
  engine_->territory(id_, record()->handicap, record()->boardsize(), record()->rules);
}

void GameDocument::onterritory() {
  // The mode flips before the record check, so it changes even when there is no record.
  territorymode_ = !territorymode_;
  if (!record()) return;
  if (territorymode_) {
    // The answers redraw the board.
    if (attachengine()) askterritory();
    return;
  }
  record()->board.clearlabels();
  record()->lettervariations();
  updateviews();
}

// ---- Questions to the engine ---------------------------------------------------------

void GameDocument::onhint() {
  if (!record()) return;
  if (busy_) {
    showmessage("Please wait for computer to move.");
    return;
  }
  if (!attachengine()) return;
  scoringmode_ = groupstatusshown_ = false;
  engine_->hint(id_, record()->colourtomove(), record()->handicap, record()->rules);
  // Until the hints are done, as while the computer moves.
  busy_ = true;
  updateviews();
}

void GameDocument::onwhy() {
  if (!record()) return;
  if (busy_) {
    showmessage("Please wait for computer to move");
    return;
  }
  if (!attachengine()) return;
  if (record()->atroot()) {
    showmessage("No computer moves yet.");
    return;
  }
  clearstatus();
  scoringmode_ = groupstatusshown_ = false;
  record()->board.clearlabels();
  const packedmove move = record()->currentmove();
  // The engine is asked about the move just played, so the colour passed is the one not to move
  // now, taking colours as 0 and 1; the best sequence from that move's point is asked with it.
  engine_->why(id_, move, reasonstocomments_, 1 - record()->colourtomove());
  engine_->bestseq(id_, records::movepoint(move, record()->boardsize()));
  updateviews();
}

void GameDocument::onmoveideas() {
  GameSettings& s = gamesettings();
  SuggestDialog dialog(s.suggestions, s.enablesugs);
  if (rundialog(dialog) != QDialog::Accepted) return;
  s.suggestions = dialog.suggestions();
  s.enablesugs = dialog.show();
  writegamesettings();
  if (!record()) return;
  record()->board.clearlabels();
  record()->lettervariations();
  if (s.enablesugs && s.suggestions != 0 && attachengine()) {
    engine_->getsuggestions(id_, s.suggestions, record()->colourtomove());
  }
  updateviews();
}

void GameDocument::onanalyze() {
  if (ranked_) {
    showmessage("No analysis in a ranked game.");
    return;
  }
  // Only kind_ 0 is analysed; ongraph treats any other kind as "not a game".
  if (kind_ != 0 || !record() || !attachengine()) return;
  busy_ = true;
  // Black to move gives 0 and white gives 1; busy_ stays set until the analysis answers.
  computercolour_ = record()->colourtomove() == records::WHITE ? 1 : 0;
  showtomove();
  engine_->analyze(id_, record()->rules, record()->handicap);
  updateviews();
}

void GameDocument::onsolve() {
  clearstatus();
  appendstatus("Click on group to analyze.\r\n");
  // Entering one click mode clears the others, so analysisclick sees at most one of solve, problem
  // moves, setup, add-move and mark.
  solvemode_ = true;
  problemmovesmode_ = 0;
  setupmode_ = addmovemode_ = false;
  markmode_ = 0;
}

void GameDocument::onproblemmoves() {
  clearstatus();
  appendstatus("Click on group to analyze.\r\n");
  problemmovesmode_ = 1;
  solvemode_ = false;
  setupmode_ = addmovemode_ = false;
  markmode_ = 0;
}

// ---- Solve's solution tree ---------------------------------------------------------

void GameDocument::addsolution(const engineservice::resultmessage& message) {
  // solvewaiting_ is cleared at once, so a second answer to the same question is dropped here.
  if (!record_ || !solvewaiting_) return;
  solvewaiting_ = false;
  // The tree is grown from the current node, so it is added only if the user has not moved since
  // the click that asked it.
  if (record_->currentnode() != solvenode_) {
    appendstatus("\r\nThe solution was not added: the record no longer stands where it was asked.\r\n");
    return;
  }
  forgetsequence();
  // The summary starts a line of its own below a comment already there.
  const std::string comment = record_->getcomment();
  if (!comment.empty() && comment.back() != '\n') record_->addtocomment("\n");
  record_->addtocomment(message.text);
  const int n = record_->boardsize();
  // depth: moves below the starting node; skip: the depth of a move the
  // board refused, whose replies are left out with it.
  int depth = 0, skip = 0;
  // Entries come depth first, each with its depth below the start; e.g. depths 1,2,2,1 add a move,
  // its reply, steps back one for a second reply, then steps back two for a second first move.
  for (const engineservice::solutionentry& entry : message.tree) {
    // A refused move's whole subtree is left out: with skip 2, entries of depth 3 or more are
    // passed over until one of depth 2 or less arrives.
    if (skip > 0 && entry.depth > skip) continue;
    skip = 0;
    // An entry deeper than one below the current depth has no parent on the board and is dropped.
    if (entry.depth < 1 || entry.depth > depth + 1) continue;
    while (depth >= entry.depth) {
      record_->stepback(false, false);
      --depth;
    }
    const packedmove m(entry.move);
    // Only a pass or an empty point inside the board is tried; anything else is treated as
    // refused, like an addmove that fails.
    const bool open = m.ispass() || (m.ispoint() && m.x() < n && m.y() < n &&
                                     record_->board.stoneat(m.x(), m.y()) == records::NOCOLOUR);
    if (!open || !record_->addmove(m, true, false, false)) {
      skip = entry.depth;
      continue;
    }
    ++depth;
    record_->addtocomment(entry.comment);
  }
  // Steps back to the node the solve started from, so the user sees the tree from there.
  while (depth > 0) {
    record_->stepback(false, false);
    --depth;
  }
  record_->lettervariations();
  modified_ = true;
  shownode();
  updateviews();
}

// ---- Clicks of the analysis modes ----------------------------------------------------

bool GameDocument::analysisclick(int x, int y, packedmove m) {
  if (!record()) return false;
  const int n = record()->boardsize();
  const bool stone = record()->board.stoneat(x, y) != records::NOCOLOUR;
  // Returns true whenever a mode took the click, so the caller does not also treat it as a move.
  if (solvemode_) {
    if (!stone) {
      appendstatus("You must click on a point with a stone on it.");
    } else if (attachengine()) {
      computercolour_ = record()->colourtomove();
      appendstatus("Analyzing the problem...");
      solvenode_ = record()->currentnode();
      solvewaiting_ = true;
      // The point is sent as one index, y * n + x; on 19 lines x 3, y 2 gives 41.
      engine_->solve(id_, y * n + x, record()->colourtomove());
      // A problem the computer solved counts for no statistics.
      if (kind_ == 2) answered_ = true;
    }
    solvemode_ = false;
    if (kind_ == 0) modified_ = true;
    closingsteps(false);
    return true;
  }
  // Problem moves take two clicks: state 1 keeps the first stone in firstclick_ and moves to 2;
  // state 2 sends both points and returns to 0; a click on an empty point in state 1 ends the
  // mode.
  if (problemmovesmode_ == 1) {
    clearstatus();
    if (!stone) {
      appendstatus("You must click on a point with a stone on it.");
      problemmovesmode_ = 0;
    } else {
      firstclick_ = m;
      appendstatus(
          "Click on same group to show life/death moves, or on nearby enemy to show semeai moves.\r\n");
      problemmovesmode_ = 2;
    }
    closingsteps(false);
    return true;
  }
  if (problemmovesmode_ == 2) {
    if (!stone) {
      appendstatus("You must click on a point with a stone on it.");
    } else if (attachengine()) {
      record()->board.clearlabels();
      engine_->showmoves(id_, firstclick_.y() * n + firstclick_.x(), y * n + x, record()->colourtomove());
      appendstatus("Moves with estimated probability of success:\r\n");
    }
    problemmovesmode_ = 0;
    closingsteps(false);
    return true;
  }
  return false;
}

void GameDocument::stoneclick(packedmove m) {
  if (!attachengine()) return;
  record()->board.clearlabels();
  const int n = record()->boardsize();
  // In scoring mode a click asks a new count with that point, skipping any count still pending,
  // the same bookkeeping as askscore.
  if (scoringmode_) {
    // The clicked group changes between dead and alive in a new count;
    // a count still on its way is dropped.
    if (scorespending_ != 0) ++scoresskipped_;
    ++scorespending_;
    engine_->score(id_, record()->handicap, n, m.y() * n + m.x(), record()->rules, false);
  } else if (!groupstatusshown_ && !(kind_ == 5 && istmatch_)) {
    engine_->gstat(id_, m);
    groupstatusshown_ = true;
  } else {
    groupstatusshown_ = false;
    record()->lettervariations();
  }
}

// ---- Graphs --------------------------------------------------------------------------

ScoreGraph* GameDocument::scoregraph() const { return scoregraph_.data(); }

void GameDocument::ongraph(int mode) {
  if (kind_ != 0) {
    showmessage(mode == 1 ? "Can't do Game Win Rate Graph since this is not a game."
                          : "Can't do Game Score Graph since this is not a game.");
    return;
  }
  if (busy_) {
    showmessage("Please wait for computer to move.");
    return;
  }
  if (!record()) return;
  // Any earlier walk is stopped and its graph closed before the record is rewound to the start for
  // the new one.
  stopgraphfeed();
  if (scoregraph_) scoregraph_->close();
  scoregraph_ = new ScoreGraph(mode, this);
  scoregraph_->show();
  savecomment();
  backtostart();
  if (attachengine()) {
    graphfeed_ = {};
    graphfeed_.mode = mode == 1 ? 1 : 0;
    graphfeed_.running = true;
    feedgraph();
  }
  updateviews();
  shownode();
}

void GameDocument::feedgraph() {
  // At most graphwindow evaluations are outstanding at once; graphvalue calls this again as each
  // answer comes in, so the walk goes on in steps.
  while (graphfeed_.running && graphfeed_.outstanding < graphwindow) {
    if (!record() || record()->atend() || !scoregraph_) {
      graphfeed_.running = false;
      break;
    }
    ++graphfeed_.count;
    // The win-rate graph takes a point every third move, the score graph every move; a failed step
    // ends the stepping early and the evaluation is asked where the record stands.
    for (int step = 0; step < (graphfeed_.mode == 1 ? 3 : 1); ++step) {
      if (!forwardonemove()) break;
    }
    const bool atend = record()->atend();
    // The flag is set on every fifth point and at the record's end, e.g. for counts 5, 10 and the
    // last.
    engine_->geteval(id_, graphfeed_.mode, graphfeed_.count % 5 == 0 || atend, record()->colourtomove(),
                     record()->handicap, record()->rules, record()->komi);
    ++graphfeed_.outstanding;
    // The node reached is kept so graphvalue can tell whether the user has since moved the board.
    graphfeed_.node = record()->currentnode();
    if (atend) graphfeed_.running = false;
  }
}

void GameDocument::stopgraphfeed() { graphfeed_.running = false; }

void GameDocument::graphvalue(int value, bool redraw) {
  if (graphfeed_.outstanding > 0) --graphfeed_.outstanding;
  if (!scoregraph_ || !scoregraph_->isVisible()) {
    // The graph is closed: its values are dropped and its walk ends.
    graphfeed_ = {};
    return;
  }
  scoregraph_->addgraphpoint(value, redraw);
  if (!graphfeed_.running) return;
  // Only when the board still stands where the walk left it does the walk go on; any other node
  // stops it with the points already drawn.
  if (!record() || record()->currentnode() != graphfeed_.node) {
    // The user went elsewhere: the graph keeps what it has.
    stopgraphfeed();
    appendstatus("The graph stops here: the board left the position it had reached.\r\n");
    return;
  }
  feedgraph();
  shownode();
  updateviews();
}

}  // namespace gamewindow
