// The user's own match on the server (game slot 0): challenges, incoming
// requests and their decision, the start of the game, adjournment, the
// scoring exchange, the end and restoring a stored game.
//
// Every value a server line brings (names, board sizes, handicaps,
// points) is checked before it reaches a slot, a window or a command: a
// name must be a plain server name, a board size lies in 7 to 19, a
// handicap in 0 to 9, a point on the board.
#include "remote/lineparts.h"
#include "remote/serverclient.h"

#include <cstdio>

namespace remote {

using namespace lineparts;

namespace {

// Runs the user's own match in game slot 0 from first contact to its end. A challenge, whether
// from the dialog, a quick match or typed, is only stored at first. It goes out once the
// opponent's stats reply reaches its Address line. An incoming request is parsed into matchreply
// and the stats reply moves requeststate from 1 to 2, so the next prompt runs decidematchrequest,
// which asks the user or decides at once under autoplay. startowngame opens the slot and sends the
// handicap, adjournment and scoring lines are answered as they come, and a restore steps loadstate
// through its header (2), its games line (3) and its rating line (4). The fields opponent,
// matchpending, requeststate, loadstate, myhandicap and slot 0's size and komi carry state between
// these calls.
constexpr const char* kindwords[] = {"match", "tmatch", "goematch", "tgmatch", "pmatch"};
// Labels in the same order as kindwords; matchkind, 0 to 4, indexes both arrays, so they must keep
// the same length and order.
constexpr const char* kindtexts[] = {"Regular", "Tournament (no tells)", "Regular (GOE rules)", "GOE Tournament",
                                     "Pro tournament"};

// Indexes of `opponentstats`.
enum { statrating = 0, statgames, statwins, statlosses, statinfo, stataddress };

// A player's name as the server spells them: letters, digits and "_",
// at most 32 characters. Anything else is not used in a command.
bool plainplayer(std::string_view name) {
  // An empty name or one longer than 32 characters fails before any character is looked at.
  if (name.empty() || name.size() > 32) return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isdigit(c) || c == '_')) return false;
  }
  return true;
}

// 7 to 19 inclusive; incoming requests, automatic offers and restored games are checked with this
// before the size is stored or printed.
bool playablesize(int size) { return size >= 7 && size <= 19; }

// sendenqueue appends its own "\r\n", and matchcommand may already end in one (typedchallenge
// appends it), so trailing CR and LF are stripped first: "abc\r\n" becomes "abc".
std::string withoutlineend(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

}  // namespace

// Builds a who command for players exactly one rank stronger, using ranktoindex's scale (0 to 8
// are 9d to 1d, 9 is 1k and each kyu adds one). For rankindex 12 (4k), stronger is 11 and the
// result is "who 3k-3k"; for 0 the clamp keeps "9d". A negative index, unknown or not yet read,
// gives an empty command.
std::string srvclient::searchcommand(int rankindex) {
  if (rankindex < 0) return {};
  const int stronger = std::clamp(rankindex - 1, 0, 39);
  const std::string rank = stronger <= 8 ? std::to_string(9 - stronger) + "d" : std::to_string(stronger - 8) + "k";
  return "who " + rank + "-" + rank;
}

// ---------------------------------------------------------------- challenges

void srvclient::requestmatch(const std::string& name) {
  // Only one own match can run; the box is queued and flushmessages shows it at once.
  if (gameslots[0].active) {
    box("You are already playing a match.");
    flushmessages();
    return;
  }
  matchchoice choice;
  choice.opponent = name;
  // askmatch fills the choice from a dialog; false means the user cancelled and nothing is stored
  // or sent.
  if (!ui_.askmatch(choice)) return;
  if (!plainplayer(choice.opponent)) {
    box("Please give the name of a player on the server.");
    flushmessages();
    return;
  }
  // Any other size falls back to 19, and the kind is clamped because it indexes kindwords.
  if (choice.size != 19 && choice.size != 13 && choice.size != 9) choice.size = 19;
  const int kind = std::clamp(choice.kind, 0, 4);
  char command[160];
  // Minutes and byo-yomi are clamped to 0..10000, so even with a 32-character name the command
  // stays well inside the 160-byte buffer.
  std::snprintf(command, sizeof command, "%s %s %c %d %d %d", kindwords[kind], choice.opponent.c_str(),
                choice.colour == 'w' ? 'w' : 'b', choice.size, std::clamp(choice.minutes, 0, 10000),
                std::clamp(choice.byominutes, 0, 10000));
  // The command is stored, not sent: with matchpending 1, opponentstatsline sends it once the
  // stats reply below reaches its Address line.
  opponent = choice.opponent;
  matchcommand = command;
  gameslots[0].boardsize = choice.size;
  byominutes = std::clamp(choice.byominutes, 0, 10000);
  matchpending = 1;
  myhandicap = std::clamp(choice.handicap, 0, 9);
  // A handicap game plays with half a point, an even one with 6.5; startowngame sets 0.5 again
  // when it sends a handicap of 2 or more.
  gameslots[0].komi = myhandicap > 0 ? 0.5f : 6.5f;
  matchkind = kind;
  sendenqueue("stats " + opponent, true, waitstats);
  flushmessages();
}

// Does nothing while a game runs, a request or challenge is pending, or the name isn't plain.
// Otherwise it stores the fixed challenge "match NAME b 19 1 8" (Black, 19x19, 1 minute, 8
// byo-yomi minutes, no handicap, 6.5 komi) and, like requestmatch, holds it until the stats reply
// arrives.
void srvclient::quickmatch(const std::string& name) {
  if (gameslots[0].active || requeststate != 0 || matchpending != 0 || !plainplayer(name)) return;
  opponent = name;
  matchcommand = "match " + name + " b 19 1 8";
  gameslots[0].boardsize = 19;
  byominutes = 8;
  myhandicap = 0;
  gameslots[0].komi = 6.5f;
  matchkind = 0;
  matchpending = 1;
  sendenqueue("stats " + name, true, waitstats);
}

// Takes one line of the opponent's stats reply, which statsline hands over while a challenge or
// request is pending; each value is cut to 200 characters.
void srvclient::opponentstatsline(std::string_view text) {
  auto value = [text](std::string_view label) { return labelvalue(text, label).substr(0, 200); };
  // A Rating line starts the reply's record: Info is cleared because a player may have none, and a
  // request read by matchrequestline (state 1) moves to state 2, so the next prompt runs
  // decidematchrequest.
  if (beginswith(text, "Rating:")) {
    opponentstats[statinfo].clear();
    if (requeststate == 1) requeststate = 2;
    opponentstats[statrating] = value("Rating:");
  } else if (beginswith(text, "Rated Games:")) {
    opponentstats[statgames] = value("Rated Games:");
  } else if (beginswith(text, "Wins:")) {
    opponentstats[statwins] = value("Wins:");
  } else if (beginswith(text, "Losses:")) {
    opponentstats[statlosses] = value("Losses:");
  } else if (beginswith(text, "Info:")) {
    opponentstats[statinfo] = value("Info:");
  } else if (beginswith(text, "Address:")) {
    opponentstats[stataddress] = value("Address:");
    // The Address line releases the held challenge; matchpending 2 keeps a second Address line
    // from sending it again.
    if (matchpending == 1) {
      matchpending = 2;
      sendenqueue(withoutlineend(matchcommand), false, waitprompt);
    }
  }
}

// ---------------------------------------------------------------- incoming requests

void srvclient::matchrequestline(std::string_view text) {
  // Everything after the first '<' is read as the reply the server suggests: "<match alice W 19 10
  // 5>" gives word "match", name "alice", colour "W", size 19, 10 minutes and 5 byo-yomi. Without
  // a '<', pos starts at the end, every word is empty and the name check rejects the line.
  std::size_t pos = text.find('<');
  pos = pos == std::string_view::npos ? text.size() : pos + 1;
  // The '>' closing the suggested reply ends the last number just as a blank ends a word.
  static constexpr std::string_view separators = " >";
  const std::string_view word = nextword(text, pos, separators);
  const std::string_view name = nextword(text, pos, separators);
  const std::string_view colour = nextword(text, pos, separators);
  // Missing numbers become -1, which the checks below reject, the size through playablesize.
  const int size = leadingnumber(nextword(text, pos, separators), -1);
  const int minutes = leadingnumber(nextword(text, pos, separators), -1);
  const int byo = leadingnumber(nextword(text, pos, separators), -1);
  if (!plainplayer(name) || colour.empty() || minutes < 0 || byo < 0) {
    debug("(a match request that could not be read was ignored)\r\n");
    return;
  }
  // An unplayable size is still answered. opponent is set first because declinerequest names the
  // player in its decline.
  if (!playablesize(size)) {
    char line[96];
    std::snprintf(line, sizeof line, "A %dx%d game can't be played here.\r\n", size, size);
    print(line);
    opponent = std::string(name);
    declinerequest();
    return;
  }
  opponent = std::string(name);
  // A colour word starting with 'W' means White and anything else Black; the reply below repeats
  // it as one capital letter.
  mycolourtext = colour.front() == 'W' ? "White" : "Black";
  gameslots[0].komi = 6.5f;
  gameslots[0].boardsize = size;
  matchminutes = std::min(minutes, 10000);
  byominutes = std::min(byo, 10000);
  int kind = 0;
  // The prefixes don't overlap, so at most one of them matches and any other word stays a regular
  // match (0). The two GOE kinds play with 8 points komi.
  if (beginswith(word, "tmatch")) kind = 1;
  if (beginswith(word, "goematch")) kind = 2;
  if (beginswith(word, "tgmatch")) kind = 3;
  if (beginswith(word, "pmatch")) kind = 4;
  if (kind == 2 || kind == 3) gameslots[0].komi = 8.0f;
  matchkind = kind;
  matchtypetext = kindtexts[kind];
  char line[200];
  std::snprintf(line, sizeof line, "Match[%dx%d] requested with %s.  Your color is %s\r\n", size, size,
                opponent.c_str(), mycolourtext.c_str());
  print(line);
  std::snprintf(line, sizeof line, "%s %s %c %d %d %d", kindwords[kind], opponent.c_str(), colour.front() == 'W' ? 'W' : 'B',
                size, matchminutes, byominutes);
  // The acceptance that acceptrequest sends as it stands; it repeats the request's own terms, so
  // accepting changes none of them.
  matchreply = line;
  // State 1 waits for the stats reply. Its Rating line moves the request to state 2, and the
  // prompt after it calls decidematchrequest.
  requeststate = 1;
  sendenqueue("stats " + opponent, false, waitstats);
}

void srvclient::automatchoffer(std::string_view text) {
  // Code 36 lines without byo-yomi terms are only shown.
  if (!holds(text, "byo-yomi")) {
    print(text);
    print("\r\n");
    return;
  }
  // The name is the first word. The size follows "wants " (6 characters), the minutes follow the
  // first "in " after it and the byo-yomi the first "with " after that; a missing size gives -1
  // and a decline, and missing times give 0.
  const std::string_view name = text.substr(0, text.find(' '));
  const std::size_t wants = text.find("wants");
  const int size = wants == std::string_view::npos ? -1 : leadingnumber(from(text, wants + 6), -1);
  const std::size_t in = text.find("in ", wants == std::string_view::npos ? 0 : wants);
  const int minutes = in == std::string_view::npos ? 0 : leadingnumber(from(text, in + 3), 0);
  const std::size_t with = text.find("with ", in == std::string_view::npos ? 0 : in);
  const int byo = with == std::string_view::npos ? 0 : leadingnumber(from(text, with + 5), 0);
  if (!plainplayer(name)) {
    debug("(an automatic match offer that could not be read was ignored)\r\n");
    return;
  }
  // Set before the size check so that a decline goes to this player.
  opponent = std::string(name);
  if (!playablesize(size)) {
    char line[96];
    std::snprintf(line, sizeof line, "A %dx%d game can't be played here.\r\n", size, size);
    print(line);
    declinerequest();
    return;
  }
  // Not "Black", so decidematchrequest works out no handicap for an automatic match.
  mycolourtext = "Automatic";
  gameslots[0].boardsize = size;
  matchminutes = std::min(minutes, 10000);
  byominutes = std::min(byo, 10000);
  char line[160];
  std::snprintf(line, sizeof line, "Auto Match[%dx%d] requested with %s\r\n", size, size, opponent.c_str());
  print(line);
  matchtypetext = "Automatic";
  // An automatic offer is accepted by naming the player, not by repeating its terms.
  matchreply = "automatch " + opponent;
  requeststate = 1;
  sendenqueue("stats " + opponent, false, waitstats);
}

// Runs at the first prompt after the requester's stats arrived (requeststate 2). It sets komi and
// suggests a handicap. It then puts the offer to the user through matchrequested, or under
// autoplay accepts or declines at once.
void srvclient::decidematchrequest() {
  const int his = ranktoindex(opponentstats[statrating]);
  // Unequal ranks play with half a point; an unknown rank (a guest's "NR")
  // keeps the kind's komi, as the server does.
  if (his != myrankindex && his >= 0 && myrankindex >= 0) gameslots[0].komi = 0.5f;
  int h = 0;
  const int size = gameslots[0].boardsize;
  // A handicap is suggested only when the user takes Black against a stronger ranked opponent,
  // where a smaller index is stronger. The rank gap is quartered on 9x9 and halved, rounding up,
  // on other boards up to 13. Autoplay gives one stone less, and a single stone becomes none.
  // Example: user 14, opponent 9 gives a gap of 5, so 5 stones on 19x19, 3 on 13x13, and on 9x9
  // first 1 and then 0.
  if (mycolourtext == "Black" && his != -1 && his < myrankindex) {
    h = myrankindex - his;
    if (size == 9) {
      h /= 4;
    } else if (size <= 13) {
      h = (h + 1) / 2;
    }
    if (autoplay) --h;
    if (h == 1) h = 0;
    h = std::clamp(h, 0, 9);
  }
  matchoffer offer;
  offer.colour = mycolourtext;
  offer.name = opponent;
  offer.minutes = matchminutes;
  offer.byominutes = byominutes;
  offer.size = size;
  offer.type = matchtypetext;
  offer.address = opponentstats[stataddress];
  offer.wins = opponentstats[statwins];
  offer.losses = opponentstats[statlosses];
  offer.rating = opponentstats[statrating];
  offer.info = opponentstats[statinfo];
  offer.handicap = h;
  ui_.playsound(7);
  // parseline calls this only in state 2, so state 3 keeps the prompts that follow from deciding
  // the same request again.
  requeststate = 3;
  if (!autoplay) {
    // session_ changes with each connection, so this copy ties the answer to the connection that
    // asked.
    const int session = session_;
    ui_.matchrequested(offer, [this, session, his](bool accepted, int handicap) {
      // An answer for an old connection or a request already settled is dropped.
      if (session != session_ || requeststate != 3 || matchpending == 2 || !connected) return;
      if (accepted) {
        acceptrequest(handicap, his);
      } else {
        declinerequest();
      }
    });
    return;
  }
  // Autoplay refuses boards under 9 and quick terms (at most 1 byo-yomi minute with at most 10
  // main minutes), and accepts everything else with the handicap worked out above.
  if (size < 9 || (byominutes <= 1 && matchminutes <= 10)) {
    declinerequest();
  } else {
    acceptrequest(h, his);
  }
}

// Clears requeststate so later prompts leave the request alone; opponent must already name the
// requester.
void srvclient::declinerequest() {
  sendenqueue("decline " + opponent, false, waitprompt);
  print("Match declined\r\n");
  requeststate = 0;
}

// Sends the stored matchreply and marks the match as under way (matchpending 2). The clamped
// handicap waits in myhandicap until startowngame sends it when the game begins.
void srvclient::acceptrequest(int handicap, int hisindex) {
  sendenqueue(matchreply, false, waitprompt);
  matchpending = 2;
  myhandicap = std::clamp(handicap, 0, 9);
  char line[200];
  std::snprintf(line, sizeof line, "matchcolor %s hisrank %d, myrating %d, myhandicap %d.\r\n", mycolourtext.c_str(),
                hisindex, myrankindex, myhandicap);
  // The figures behind the decision are for whoever reads the traffic;
  // the user's console says it in words.
  debug(line);
  print("Match accepted: " + mycolourtext + " against " + opponent + ".\r\n");
}

// ---------------------------------------------------------------- the game

void srvclient::startowngame(std::string_view text, int number) {
  // Runs when the user's game begins: the slot gets its names and number, the window opens and the
  // pending challenge or acceptance is over (matchpending 0).
  readgamenames(0, text);
  gameslot& g = gameslots[0];
  g.gamenumber = number;
  moveslot = -1;
  g.active = 1;
  g.handicap = 0;
  matchpending = 0;
  opengamewindow(0);
  // Only Black sends a handicap, and only 2 or more, since one stone is never given; such a game
  // plays with 0.5 komi. Every other start calls clientcomputermove instead.
  if (myhandicap >= 2 && g.blackname == login) {
    g.komi = 0.5f;
    sendenqueue("handicap " + std::to_string(myhandicap), false, waitprompt);
  } else {
    games_.clientcomputermove();
  }
}

void srvclient::answeradjourn(bool adjourn) {
  sendenqueue(adjourn ? "adjourn" : "decline adjourn", false, waitprompt);
}

// Answers a code 48 adjournment request. The game number is read after "game " (5 characters).
// Only a request for the user's running game, outside autoplay, is put to the user. Every other
// case, including a number that can't be read, is accepted at once.
void srvclient::adjournrequest(std::string_view text) {
  if (!holds(text, "requests an adjournment")) {
    print(text);
    print("\r\n");
    return;
  }
  const std::size_t game = text.find("game");
  const int number = game == std::string_view::npos ? -1 : leadingnumber(dropleadingblanks(from(text, game + 5)), -1);
  if (!autoplay && gameslots[0].active && number == gameslots[0].gamenumber) {
    const int session = session_;
    // The answer is dropped if its connection has since been replaced or closed.
    ui_.adjournasked(gameopponent + " wants to adjourn our game.", [this, session](bool adjourn) {
      if (session == session_ && connected) answeradjourn(adjourn);
    });
    return;
  }
  answeradjourn(true);
}

// NNGS's wish to adjourn arrives as an info line with no game number. Autoplay accepts it.
// Otherwise the user is asked only while the own game runs, and with no game nothing is sent.
void srvclient::opponentadjourns(std::string_view /*text*/) {
  if (autoplay) {
    answeradjourn(true);
  } else if (gameslots[0].active) {
    const int session = session_;
    ui_.adjournasked(gameopponent + " wants to adjourn our game.", [this, session](bool adjourn) {
      if (session == session_ && connected) answeradjourn(adjourn);
    });
  }
}

// Returns unless slot 0 is running; otherwise the reason goes into the game's record and the slot
// is ended.
void srvclient::owngameends(std::string_view text) {
  if (!gameslots[0].active) return;
  if (holds(text, "has run out of time") || holds(text, "has resigned the game")) {
    games_.clientcomment(0, std::string(text) + "\r\n");
  } else if (holds(text, "Game has been adjourned")) {
    games_.clientcomment(0, "Game has been adjourned\r\n");
  } else {
    games_.clientcomment(0, "Game is completed.\r\n");
  }
  endgameslot(0);
}

void srvclient::owngameline(std::string_view text) {
  // The server is restoring a stored game: loadstate 1 lets the restore lines that follow be read,
  // and a slot still marked running is ended so restoreheader starts from a free slot.
  if (holds(text, "has restarted your game")) {
    loadstate = 1;
    if (gameslots[0].active) {
      debug("Game restored when game still in progress!");
      endgameslot(0);
    }
    return;
  }
  // NNGS sends no move line for the pass that ends the game, only this
  // line: the record gets that pass here, so it holds what the server's does.
  gameslot& g = gameslots[0];
  // Only when exactly one pass is recorded and a colour moved last; the added pass belongs to the
  // other colour, so lastcolour 0 becomes 1.
  if (g.active && g.passesinrow == 1 && g.lastcolour >= 0) {
    g.lastcolour = 1 - g.lastcolour;
    g.passesinrow = 2;
    ++g.lastmove;
    passservermove(0, records::packedmove::pass(g.lastcolour), false);
  }
  // Scoring mode starts; under autoplay the score is taken at once, otherwise the user marks the
  // dead stones.
  games_.clientscoring(true);
  if (autoplay) {
    games_.clientscore();
  } else {
    games_.clientstatus(
        0, "Game finished.\r\nClick on dead stones to mark them\r\nSelect Internet/Done with scoring, when finished\r\n");
  }
}

// The scoring part of owngameline without the added pass, for a board put back to where scoring
// began.
void srvclient::scoringrestarts(std::string_view /*text*/) {
  games_.clientscoring(true);
  if (autoplay) {
    games_.clientscore();
  } else {
    games_.clientstatus(
        0, "Scoring restarted.\r\nClick on dead stones to mark them\r\nSelect Internet/Done with scoring, when finished\r\n");
  }
}

// Handles "Removing @ POINT" info lines. The first word after '@' is read as a point on slot 0's
// board; an empty or unparsable word, a pass and a point off the board are dropped.
void srvclient::markremoved(std::string_view text) {
  const std::size_t at = text.find('@');
  std::size_t pos = 0;
  const std::string_view rest = from(text, at + 1);
  const std::string_view word = nextword(rest, pos, " \r\n");
  const int size = gameslots[0].boardsize;
  const records::packedmove point = records::parsemove(size, records::NOCOLOUR, word);
  if (word.empty() || point.isnone() || point.ispass() || point.x() >= size || point.y() >= size) {
    debug("(a removal off the board was ignored)\r\n");
    return;
  }
  games_.clientmarkdead(point);
  // While the user's own dead stones are being sent, each removal the server reports releases the
  // next one, so they go one per answer.
  if (scoringstate != 0) sendnextdeadstone();
}

// ---------------------------------------------------------------- restoring

void srvclient::queueload(std::string_view command) {
  // A load is expected from now on even without a connection, though the command is only sent with
  // one.
  loadstate = 1;
  if (connected) sendenqueue(withoutlineend(std::string(command)), false, waitprompt);
}

// First step of a restore. The names come from the header, the opponent is whichever player isn't
// login, and "games N" is asked for so that restoregameline can read size, handicap and komi
// (loadstate 2).
void srvclient::restoreheader(std::string_view text, int number) {
  readgamenames(0, text);
  gameslot& g = gameslots[0];
  opponent = g.whitename == login ? g.blackname : g.whitename;
  sendenqueue("games " + std::to_string(number), false, waitprompt);
  g.gamenumber = number;
  g.active = 1;
  g.handicap = 0;
  moveslot = -1;
  loadstate = 2;
}

void srvclient::restoregameline(std::string_view text) {
  // The games list's column header has '#' at index 2 and describes no game.
  if (text.size() >= 3 && text[2] == '#') return;
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos) return;
  std::size_t pos = open + 1;
  static constexpr std::string_view separators = " ()";
  // The first word inside the parentheses is the move count and is skipped; if it is empty the
  // line is ignored. For "( 45 19 0 5.5 ..." this gives size 19, handicap "0" and komi "5.5".
  if (nextword(text, pos, separators).empty()) return;  // the move count
  const int size = leadingnumber(nextword(text, pos, separators), -1);
  const std::string_view handicap = nextword(text, pos, separators);
  const std::string_view komi = nextword(text, pos, separators);
  // A size outside 7..19 abandons the restore: loadstate goes back to 0 and the slot to inactive.
  if (!playablesize(size)) {
    char line[96];
    std::snprintf(line, sizeof line, "A %dx%d game can't be restored here.\r\n", size, size);
    print(line);
    loadstate = 0;
    gameslots[0].active = 0;
    return;
  }
  gameslot& g = gameslots[0];
  g.boardsize = size;
  const int stones = leadingnumber(handicap, 0);
  // More than 9 stones is logged and played as no handicap.
  if (stones > 9) debug("(handicap " + std::to_string(stones) + " ignored)\r\n");
  g.handicap = stones > 9 ? 0 : stones;
  // At most 16 characters are parsed. A word that isn't a number gives 0, and any value outside
  // -1000..1000 is replaced by 0.
  const std::string k(komi.substr(0, 16));
  const float value = std::strtof(k.c_str(), nullptr);
  g.komi = value > -1000.0f && value < 1000.0f ? value : 0.0f;
  // State 3 makes statsline pass the next Rating line to restoreratingline.
  loadstate = 3;
  if (plainplayer(opponent)) sendenqueue("stats " + opponent, false, waitstats);
}

// Returns false outside state 3, so statsline treats the line as usual. In state 3 it keeps the
// opponent's rating, opens the game window and asks for the moves (state 4); parseline calls
// loadcomplete at the first prompt in state 5.
bool srvclient::restoreratingline(std::string_view text) {
  if (loadstate != 3) return false;
  opponentstats[statrating] = labelvalue(text, "Rating:").substr(0, 200);
  loadstate = 4;
  opengamewindow(0);
  sendenqueue("moves " + std::to_string(gameslots[0].gamenumber), false, waitprompt);
  return true;
}

void srvclient::loadcomplete() {
  // Only autoplay acts: it tells the opponent who is playing and calls clientcomputermove for the
  // restored game.
  if (!autoplay) return;
  sendenqueue("tell " + opponent + " You are playing The Brovan computer program.", true, waittell);
  games_.clientcomputermove();
}

}  // namespace remote
