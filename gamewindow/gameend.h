// The end of a game and its count: the result a score gives, the rating
// the user takes from a ranked game, the game handed to the learning
// database, and the texts of a score and of one colour's points.
//
// The functions here are plain calculations on numbers and records; the
// document's steps that use them (gameend, showscore, showpoints, the
// Resign command) are in gameend.cpp beside them.
//
// Scores are White's lead in whole points with the komi rounded down, as
// the engine counts them: with a half-point komi White's true margin is
// s + 1/2, so s = 0 is a half-point win for White and s = -1 one for
// Black. Komi is in fiftieths of a point.
//
// User-interface thread only (the texts of the message file are read
// through its locked cache).
#pragma once

#include <memory>
#include <string>

#include "engine/knowledge/learnrecord.h"

namespace records {
class gametree;
}

namespace gamewindow {

// How a game ended for the user.
enum class gameoutcome { lost = 0, won = 1, tie = 2 };

// The colour that won a count: 0 Black, 1 White, 2 neither (a tie).
int scorewinner(int score, int komi);

// The record's result of a count: "W+3.5", "B+0.5", "W+4" or, for a
// tie, "0" (a draw as records write it).
std::string scoreresult(int score, int komi);

// The outcome for the user of a count when the computer played
// `computercolour` (0 Black, 1 White); with the computer playing neither
// or both colours there is no user to win.
gameoutcome useroutcome(int winner, int computercolour);

// The score line of the message file's score page and the number it
// takes (-1 when it takes none).
struct ScoreLine {
  int line = 37;
  long long argument = -1;
};
ScoreLine scoreline(int score, int komi, int rules);

// The whole score text from the blank line before the score line to the
// blank line after its notes (handicap under Chinese rules, komi).
std::string scoretext(int score, int komi, int rules, int handicap);

// The computer's strength at a level on a board of `boardsize` lines, in
// hundredths of a rank (the scale of the user's rating).
int computerstrength(int level, int boardsize);

// One ranked game as the rating sees it.
struct RankedGame {
  int rating = -1000;       // the user's rating before the game
  int level = 1;            // the computer's level for the colour it played
  int boardsize = 19;
  int handicap = 0;         // the game's handicap stones
  int komisetting = 325;    // the "Komi" setting, fiftieths
  bool computerblack = false;
};

// The rating after the game: the expected result p from the difference
// between the computer's handicap-adjusted strength and the rating, a
// step K that shrinks as the rating grows; a win adds (1 - p) K (and a
// bonus when the computer was much stronger), a loss takes K p, a tie
// moves by K (0.5 - p). Kept within -3000 .. 700.
int newrating(const RankedGame& game, gameoutcome outcome);

// The learning record of a finished game: the players, the board, the
// handicap and the date of the record, the winner colour (0 Black, 1
// White, 2 a draw, 3 unknown); the moves are not copied.
std::unique_ptr<knowledge::learnrecord> gamelearnrecord(const records::gametree& record, int winner);

// One colour's points from the engine's owner and dead blocks.
struct PointsCount {
  int colour = 1;       // 0 Black, 1 White
  int surrounded = 0;   // empty points owned and the other colour's dead stones
  int stones = 0;       // the colour's stones that are not dead
  int prisoners = 0;    // the stones the colour took during the game
  int deadother = 0;    // the other colour's dead stones
  int rules = 0;
  int handicap = 0;
  int komi = 0;
};

// "White has:" with the lines of each kind of point and the total, as
// the status pane shows it.
std::string pointstext(const PointsCount& count);

}  // namespace gamewindow
