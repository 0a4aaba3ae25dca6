// Play and navigation of a move tree: keeping the tree's board at the
// position of the current node while the cursor moves.
//
// Entering a node plays its move (unless it has kind none), then its black,
// white and empty-point setup entries in list order, each as one play;
// leaving it takes them back in exactly the reverse order. Setup entries
// that name no point of the board are skipped both ways.
#include <cstdio>

#include "records/movetree.h"

namespace records {

// The ko point before the play goes to kohistory[depth] before depth grows, and the captures go to
// capturedlists[depth] after it, so play d keeps its old ko at d - 1 and its captures at d. The
// engine hears of the move only once the board has taken it.
bool movetree::playmove(packedmove move, bool tell) {
  if (depth >= MAXPLAYDEPTH)
    return false;
  packedmove newko;
  stonelist taken;
  if (!board.boardplay(move, rules, newko, taken))
    return false;
  kohistory[depth] = kopoint;
  ++depth;
  kopoint = newko;
  capturedlists[depth] = std::move(taken);
  if (tell && engine_)
    engine_->queuemove(move, rules);
  return true;
}

// A kind-none move or an empty play stack changes nothing; otherwise the engine is told first, the
// board is undone with the given captures, and the ko point is read back from the slot playmove
// filled.
void movetree::takebackmove(packedmove move, bool tell, const stonelist &taken) {
  if (move.isnone() || depth <= 0)
    return;
  if (tell && engine_)
    engine_->queuetakeback(rules);
  board.boardundo(move, taken);
  --depth;
  kopoint = kohistory[depth];
}

// A setup play never makes a ko, so the ko point is cleared; what the point held before goes to
// the captures slot, where takebacksetup finds it. Colours above WHITE reach the engine as
// NOCOLOUR.
bool movetree::playsetup(packedmove entry, bool tell) {
  if (depth >= MAXPLAYDEPTH || !board.onboard(entry))
    return false;
  stonelist before;
  if (!board.boardsetup(entry, before))
    return false;
  kohistory[depth] = kopoint;
  ++depth;
  kopoint = packedmove();
  capturedlists[depth] = std::move(before);
  if (tell && engine_) {
    packedmove sent = entry;
    if (sent.colour() > WHITE)
      sent.setcolour(NOCOLOUR);
    engine_->queuesetup(sent, rules);
  }
  return true;
}

void movetree::takebacksetup(bool tell) {
  if (depth <= 0)
    return;
  if (tell && engine_)
    engine_->queuetakeback(rules);
  // Reads the slot of the play being taken back before depth drops.
  board.boardunsetup(capturedlists[depth]);
  --depth;
  kopoint = kohistory[depth];
}

// This one list decides both what is played on entry and how many plays come off on exit, so both
// directions skip the same off-board entries.
stonelist movetree::setupplays() const {
  stonelist plays;
  const int colours[3] = {BLACK, WHITE, NOCOLOUR};
  const stonelist *lists[3] = {&blacksetup(), &whitesetup(), &emptysetup()};
  for (int i = 0; i < 3; ++i) {
    for (packedmove entry : *lists[i]) {
      if (!board.onboard(entry))
        continue;
      entry.setcolour(colours[i]);
      plays.push_back(entry);
    }
  }
  return plays;
}

int movetree::nodeplays() const {
  return (currentmove().isnone() ? 0 : 1) + static_cast<int>(setupplays().size());
}

void movetree::playnodesetup(bool tell) {
  for (packedmove entry : setupplays())
    playsetup(entry, tell);
}

// Takes plays off the top of the stack, one per entry, without looking at them; it must run while
// the current node's setup plays are the last ones made.
void movetree::takebacknodesetup(bool tell) {
  for (size_t count = setupplays().size(); count > 0; --count)
    takebacksetup(tell);
}

// Setup entries were played after the move, so they come off first; capturedlists[depth] is then
// the move's own slot.
void movetree::takebacknode(bool tell) {
  takebacknodesetup(tell);
  packedmove move = currentmove();
  if (!move.isnone())
    takebackmove(move, tell, capturedlists[depth]);
}

void movetree::relabel() {
  board.clearlabels();
  lettervariations();
}

bool movetree::stepforward(bool tell, bool nocheck) {
  if (atend())
    return false;
  // Looks at the first child without touching the board, so the capacity check covers the move and
  // all its setup plays before anything is played.
  pushposition();
  tofirstchild();
  packedmove move = currentmove();
  int plays = nodeplays();
  popposition();
  if (depth + plays > MAXPLAYDEPTH)
    return false;
  if (!move.isnone()) {
    // The legality test is given no ko point.
    if (!nocheck && !board.islegal(move, rules, packedmove()))
      return false;
    if (!playmove(move, tell))
      return false;
  }
  // The cursor reaches the child only after its move is on the board; the child's setup entries
  // follow.
  tofirstchild();
  playnodesetup(tell);
  relabel();
  return true;
}

void movetree::stepback(bool tell, bool relabelflag) {
  if (atroot())
    return;
  takebacknode(tell);
  toparent();
  if (relabelflag)
    relabel();
}

// Net depth check: leaving removes the current node's plays, entering adds the sibling's. After
// the last sibling comes the first, and a lone child replays itself.
bool movetree::replaynode(bool nocheck, bool tell) {
  if (atroot())
    return false;
  int leaving = nodeplays();
  pushposition();
  tonextsibling();
  int entering = nodeplays();
  popposition();
  if (depth - leaving + entering > MAXPLAYDEPTH)
    return false;

  takebacknode(tell);
  tonextsibling();
  nodehandle sibling = currentnode();
  packedmove move = currentmove();
  if (move.isnone()) {
    playnodesetup(tell);
  } else {
    // The board now shows the parent's position, so the cursor goes there too; on an illegal move
    // it stays there, matching the board.
    toparent();
    if ((!nocheck && !board.islegal(move, rules, packedmove())) || !playmove(move, tell)) {
      relabel();
      char text[64];
      std::snprintf(text, sizeof text, "Illegal move in game record at %s", movetext(move, boardsize()).c_str());
      showmessage(text);
      return false;
    }
    // Returns to the sibling by its handle, since toparent left it.
    if (!tonode(sibling))
      return false;
    playnodesetup(tell);
  }
  relabel();
  return true;
}

// Unlike stepforward, this test honours the current ko point. An existing child's setup entries
// count toward capacity because following it plays them; a new child gets the depth after the
// move, e.g. 5 at depth 4.
bool movetree::addmove(packedmove move, bool force, bool tell, bool relabelflag) {
  if (!force && !board.islegal(move, rules, kopoint))
    return false;
  int plays = 1;
  if (haschild(move)) {
    pushposition();
    followmove(move);
    plays += static_cast<int>(setupplays().size());
    popposition();
  }
  if (depth + plays > MAXPLAYDEPTH)
    return false;
  if (!playmove(move, tell))
    return false;
  if (haschild(move)) {
    followmove(move);
    playnodesetup(tell);
  } else {
    addchild(move, depth);
  }
  if (relabelflag)
    relabel();
  return true;
}

// Only the cursor moves; board and depth stay. Nodes are collected upward, then the root goes
// first and the path follows downward, so the last tonode lands on the starting node; at the root
// only the root is sent.
bool movetree::resendline() {
  std::vector<nodehandle> path;
  while (!atroot()) {
    path.push_back(currentnode());
    toparent();
  }
  auto sendnode = [this]() {
    if (!engine_)
      return;
    packedmove move = currentmove();
    if (!move.isnone())
      engine_->queuemove(move, rules);
    for (packedmove entry : setupplays())
      engine_->queuesetup(entry, rules);
  };
  sendnode();
  for (auto node = path.rbegin(); node != path.rend(); ++node) {
    // tonode reports its own failure.
    if (!tonode(*node))
      return false;
    sendnode();
  }
  return true;
}

// Root setup is placed rather than played: depth, kohistory and capturedlists stay as they were,
// so these stones lie beneath the play stack.
bool movetree::placesetup() {
  const stonelist &black = blacksetup();
  const stonelist &white = whitesetup();
  const stonelist &empty = emptysetup();
  for (const stonelist *list : {&black, &white}) {
    for (packedmove entry : *list) {
      packedmove stone = entry;
      stone.setcolour(list == &black ? BLACK : WHITE);
      if (!board.boardplace(stone)) {
        showmessage("Illegal setup stone in game record");
        return false;
      }
    }
  }
  for (packedmove entry : empty) {
    if (!board.onboard(entry)) {
      showmessage("Illegal setup stone in game record");
      return false;
    }
    board.boardremove(entry);
  }
  return !black.empty() || !white.empty() || !empty.empty();
}

// The current node must end its line and it and its parent must both be passes; under American
// rules Black must also be to move, so White passed last.
bool movetree::isgameover() {
  if (atroot() || !atend() || !currentmove().ispass())
    return false;
  pushposition();
  toparent();
  bool parentpassed = currentmove().ispass();
  popposition();
  if (!parentpassed)
    return false;
  return rules != RULESAMERICAN || colourtomove() == BLACK;
}

void movetree::lettervariations() {
  if (showchildren() && !atend()) {
    pushposition();
    tofirstchild();
    nodehandle first = currentnode();
    int index = 0;
    do {
      packedmove move = currentmove();
      // Children get a to z, then A upward: index 26 gets A, and the limit of 88 stops at '~'.
      char letter = static_cast<char>(index < 26 ? 'a' + index : 'A' + (index - 26));
      if (move.ispoint() && index < 26 + 62)
        board.setlabel(move.x(), move.y(), std::string_view(&letter, 1));
      ++index;
      tonextsibling();
    } while (currentnode() != first);
    popposition();
  }
  if (!atroot() && currentmove().ispoint()) {
    // The current move shows its number, kept to 0..999.
    int number = nodenumber() % 1000;
    board.setlabel(currentmove().x(), currentmove().y(), std::to_string(number < 0 ? 0 : number));
  }
  if (showsiblings() && !atroot()) {
    packedmove here = currentmove();
    pushposition();
    toparent();
    tofirstchild();
    nodehandle first = currentnode();
    packedmove move = currentmove();
    // The first sibling shows @ and the rest a, b, ... up to '~'; the current node's own point is
    // skipped so its number stays, though it still uses up a letter.
    if (move.ispoint() && !samemove(move, here))
      board.setlabel(move.x(), move.y(), "@");
    tonextsibling();
    int letter = 'a';
    while (currentnode() != first) {
      move = currentmove();
      if (move.ispoint() && !samemove(move, here) && letter <= '~') {
        char text = static_cast<char>(letter);
        board.setlabel(move.x(), move.y(), std::string_view(&text, 1));
      }
      ++letter;
      tonextsibling();
    }
    popposition();
  }
}

// Only one-letter capital text labels on the board count: labels A and C give D, and no labels
// give A.
std::string movetree::nextlabelletter() const {
  char next = 'A';
  if (const std::vector<markrecord> *marks = currentmarks()) {
    for (const markrecord &mark : *marks) {
      if (mark.kind != MARKTEXTLABEL || !board.onboard(mark.point) || mark.text.size() != 1)
        continue;
      char letter = mark.text[0];
      if (letter >= 'A' && letter <= 'Z' && letter + 1 > next)
        next = static_cast<char>(letter + 1);
    }
  }
  return std::string(1, next);
}

// Starts at the current node itself; the answer is 0 when no node on the path played there, the
// same number the root carries.
int movetree::movenumberat(int x, int y) {
  pushposition();
  int found = 0;
  for (;;) {
    packedmove move = currentmove();
    if (move.ispoint() && move.x() == x && move.y() == y) {
      found = nodenumber();
      break;
    }
    if (atroot())
      break;
    toparent();
  }
  popposition();
  return found;
}

// The root is never checked; with no match the answer is a default packedmove, which has kind
// none.
packedmove movetree::movenumbered(int number) {
  pushposition();
  packedmove found;
  while (!atroot()) {
    if (nodenumber() == number) {
      found = currentmove();
      break;
    }
    toparent();
  }
  popposition();
  return found;
}

// Follows first children only, so side variations are not counted.
int movetree::countmoves() {
  pushposition();
  toroot();
  int count = 0;
  while (!atend()) {
    tofirstchild();
    ++count;
  }
  popposition();
  return count;
}

}  // namespace records
