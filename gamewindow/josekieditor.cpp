// The joseki library editor: a game window (kind 4) over the library tree.
// The user walks the library by clicking its lettered continuations,
// extends it with editing on (each new continuation gets the node type
// chosen for the next move), exchanges two continuations with Swap
// Children, and saves the library's own text or a game record of it.
#include <cstdio>
#include <memory>

#include "gamewindow/gamedocument.h"
#include "gamewindow/lowercase.h"
#include "gamewindow/messages.h"
#include "platform/safefile.h"
#include "records/jostree.h"
#include "records/filedispatch.h"

namespace gamewindow {

namespace {

using records::packedmove;

// What the type letters on the board stand for.
constexpr const char* legend[] = {
    "J-Joseki\r\n",       "C-complex joseki\r\n", "U-urgent joseki\r\n", "B-Bad\r\n",
    "T-Trick\r\n",        "F-Follow up\r\n",      "P-Pincer move\r\n",   "K-Karari\r\n",
    "S-Shimari\r\n",      "I-Ignore\r\n",
};

// Copies the continuations below library node `index` under the game
// record's current node, depth first, each line in the library's order.
// `budget` bounds the nodes written: lists shared by several parents are
// written once under each, and a game record of a damaged table must still
// end.
void copycontinuations(const records::jostree& library, int index, records::gametree& game, int depth,
                       long& budget) {
  int passed = 0;
  for (int child = library.node(index).firstchild(); child > 0 && child < library.nodecount() && budget > 0;
       child = library.node(child).nextsibling()) {
    if (++passed > library.nodecount()) break;
    --budget;
    const records::josekinode& node = library.node(child);
    game.addchild(node.move(), depth + 1);
    std::string comment(1, node.type() == 15 ? '-' : records::jostree::TYPELETTERS[node.type()]);
    if (const std::string kept = library.nodecomment(child); !kept.empty()) comment += " " + kept;
    game.setcomment(comment);
    copycontinuations(library, child, game, depth + 1, budget);
    game.toparent();
  }
}

}  // namespace

records::jostree* GameDocument::library() const {
  return kind_ == 4 ? dynamic_cast<records::jostree*>(record_.get()) : nullptr;
}

int GameDocument::nexttype() const { return record_ ? record_->addtype() : 0; }

bool GameDocument::openjosekilibrary(const std::string& path) {
  gamehandicap_ = 0;
  deletecontents();
  if (window_) window_->setcommentwritable(false);
  modified_ = true;
  auto tree = std::make_unique<records::jostree>();
  tree->setmessagehandler([](const std::string& text) { showmessage(text); });
  kind_ = 4;
  if (window_) window_->settitle("Joseki Editor");
  for (const char* line : legend) appendstatus(line);
  bool read = false;
  {
    WaitCursor cursor;
    read = tree->readjoseki(path);
  }
  record_ = std::move(tree);
  // The summary lines every opened file gets (a library has no players).
  const auto property = [this](const char* name) { return record_->getproperty(name); };
  appendstatus("Black: " + property("black") + " " + property("BR") + "\r\n");
  appendstatus("White: " + property("white") + " " + property("WR") + "\r\n");
  appendstatus("Handicap: 0\r\nResult: " + property("result") + "\r\n");
  if (!read) {
    showmessage("Could not read file");
    deletecontents();
    record_ = emptyrecord(false);
    record_->setmessagehandler([](const std::string& text) { showmessage(text); });
    modified_ = false;
    updateviews(hintall);
    return false;
  }
  records::jostree& opened = *library();
  char counts[96];
  std::snprintf(counts, sizeof counts, "%d/%d moves in the library\r\n", opened.nodecount(),
                records::jostree::CAPACITY);
  appendstatus(counts);
  opened.toroot();
  opened.board.clearlabels();
  opened.lettervariations();
  modified_ = false;
  showtomove();
  shownode();
  updateviews(hintall);
  return true;
}

void GameDocument::onswapchildren() {
  if (kind_ != 4 || !record_) return;
  swapstate_ = 1;
  clearstatus();
  appendstatus("Click on first child to swap\r\n");
}

void GameDocument::swapclick(packedmove m) {
  if (swapstate_ == 1) {
    firstclick_ = m;
    appendstatus("Click on second child to swap");
    swapstate_ = 2;
    return;
  }
  swapstate_ = 0;
  record_->swapchildren(firstclick_, m);
  record_->board.clearlabels();
  record_->lettervariations();
  modified_ = true;
  updateviews(hintnow);
}

void GameDocument::onnexttype(int type) {
  if (kind_ != 4 || !record_ || type < 0 || type > 15) return;
  record_->setaddtype(type);
}

bool GameDocument::librarytakes(packedmove m) {
  records::jostree* tree = library();
  if (!tree) return false;
  if (m.x() >= 15 || m.y() >= 15) {
    appendstatus("The library keeps moves in the 15 x 15 points of the upper left corner only.\r\n");
    if (gamesettings().illegalsound) playsound(5);
    return false;
  }
  if (tree->nodecount() >= records::jostree::CAPACITY - 1) {
    appendstatus("The library is full.\r\n");
    return false;
  }
  return true;
}

bool GameDocument::savelibrary(const std::string& path) {
  records::jostree* tree = library();
  if (!tree) return false;
  const std::string extension = lowercaseextension(path);
  bool saved = false;
  if (extension == "sgf" || extension == "go") {
    // The whole tree as one game record, each move's type letter first
    // in its comment.
    records::gametree game(19, 0, true, 0);
    game.setproperty("event", "Joseki library");
    long budget = 2000000;
    copycontinuations(*tree, 0, game, 0, budget);
    game.toroot();
    std::string bytes, error;
    if (!records::recordtext(game, path, bytes)) {
      showmessage("Unrecognized file save extension");
      return false;
    }
    saved = platform::writefilesafely(path, bytes, &error);
    if (!saved) showmessage("Can't save file " + path + ": " + error);
  } else {
    saved = tree->savefile(path);
  }
  if (!saved) return false;
  modified_ = false;
  updateviews();
  return true;
}

}  // namespace gamewindow
