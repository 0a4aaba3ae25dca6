// The Edit a Pattern dialog: one pattern of the pattern editor on an 8 x 8
// board of 23-pixel cells, changed by clicks (left: the cell's constraint,
// or play a move of the tree; right: add a move), with its place, kind,
// comment and the buttons that walk and edit the move tree and shift the
// pattern. OK stores the working copy in the editor's database; Cancel
// drops it. Modeless; several may be open.
//
// The working move table and the played-move stack are bounded; a move
// past either bound is refused with a message. A pattern keeps its kind
// (also a lettered kind) unless the user picks a kind button.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "engine/knowledge/patterntables.h"

class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;

namespace editors {

class PatternEditor;
class PatternBoard;

class EditPatternDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int MAXMOVES = 1000;
  static constexpr int MAXPLAYED = 100;
  static constexpr int CELL = 23;
  static constexpr int ORIGIN = 5;

  EditPatternDialog(PatternEditor& editor, int pattern, int file);
  ~EditPatternDialog() override;

  // ---- what the board's clicks and the buttons do ----
  void leftclick(int c, int r);
  void rightclick(int c, int r);
  void setvalue(int code);
  void backup();
  void deletemove();
  void deleteallmoves();
  // "Move pattern": the whole pattern one cell; refused with a message
  // when a constraint would leave the grid.
  void shiftdown();
  void shiftup();
  void shiftleft();
  void shiftright();
  // "Move corner": the anchor one cell, while it stays on the grid.
  void moveanchor(int dc, int dr);
  // Reads the header line and the radios into the working copy; false
  // (with a message) when the header line is unfit.
  bool readcontrols();
  QLineEdit* headeredit() const { return header_; }
  void setkind(int kind);
  void setplace(int place);
  // "Black Moves" / "White Moves": the side the next move on the board is for.
  void setcolour(int side);

  const knowledge::newpattern& record() const { return record_; }
  const std::vector<knowledge::pmove>& moves() const { return moves_; }
  int currentmove() const { return current_; }
  int tomove() const { return colour_; }
  int pattern() const { return pattern_; }
  QWidget* board() const;
  // The moves that may be played next by the side to play.
  std::vector<int> nextmoves() const;
  struct played {
    int c, r, colour, before;
  };
  const std::vector<played>& playedmoves() const { return played_; }

  void accept() override;
  void reject() override;

 private:
  void say(const char* text);
  void redraw();
  void shift(int dc, int dr);
  void showheader();
  void checkradios();

  PatternEditor& editor_;
  int pattern_, file_;
  knowledge::newpattern record_{};
  std::vector<knowledge::pmove> moves_;
  std::vector<played> played_;
  int current_ = -1;
  int colour_ = 0;
  bool closed_ = false;
  PatternBoard* board_ = nullptr;
  QPlainTextEdit* comment_ = nullptr;
  QLineEdit* header_ = nullptr;
  QButtonGroup* kinds_ = nullptr;
  QButtonGroup* places_ = nullptr;
  QButtonGroup* colours_ = nullptr;
};

}  // namespace editors
