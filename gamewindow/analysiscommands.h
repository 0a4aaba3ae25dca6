// The analysis commands' dialog: Move Suggestions, where the user picks
// which kinds of move ideas the engine writes on the board as letters.
//
// The commands themselves are GameDocument's (analysiscommands.cpp): the
// score, each colour's points, territory, hints, the reasons of the
// computer's move, move ideas, the analysis of the last move, the
// problem solver and the graphs. Each only sends its requests; the
// engine's answers come back as results.
//
// User-interface thread only.
#pragma once

#include <QCheckBox>
#include <QDialog>

#include <array>

namespace gamewindow {

// One kind of move idea: its bit in the "Suggestions" setting and the
// text of its check box.
struct SuggestionKind {
  int bit;
  const char* text;
};
inline constexpr std::array<SuggestionKind, 15> suggestionkinds{{
    {1, "Joseki From Books (J, F-Folloup up, T-Trick, X-Bad)"},
    {2, "Run Away (R)"},
    {4, "Surround (S)"},
    {8, "Try to live (L)"},
    {16, "Attack (A)"},
    {32, "Cut or connect (C)"},
    {64, "Defend invasion (D)"},
    {128, "Invade (I)"},
    {256, "Obvious local response (O)"},
    {512, "Normal Shape (N)"},
    {1024, "Endgame (E)"},
    {2048, "Group strength"},
    {4096, "Liberty count"},
    {8192, "Full board openings from games (F)"},
    {16384, "Joseki From Games (j)"},
}};

class SuggestDialog : public QDialog {
  Q_OBJECT
 public:
  SuggestDialog(int suggestions, bool show, QWidget* parent = nullptr);
  // The sum of the checked kinds' bits.
  int suggestions() const;
  bool show() const;
  QCheckBox* box(std::size_t index) const { return boxes_[index]; }
  QCheckBox* showbox() const { return show_; }

 private:
  std::array<QCheckBox*, suggestionkinds.size()> boxes_{};
  QCheckBox* show_;
};

}  // namespace gamewindow
