// The pattern editor: the eleven ".pat" files of one folder, one file at a
// time as a grid of small pattern pictures (72 x 72 pixels at 81-pixel
// steps), with commands to insert, copy, delete and move patterns, to open
// one in the Edit a Pattern dialog, and to save: the text files, the
// compiled "patterns.dat" beside them, then the engine reloads them.
//
// The editor reads and writes in its folder only. Structure changes are
// refused while a dialog edits a pattern, since the dialog holds the
// pattern's number. User-interface thread only.
#pragma once

#include <QAbstractScrollArea>
#include <QMainWindow>
#include <QRgb>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editors/patterndb/patterndb.h"

class QPainter;
class QPoint;

namespace editors {

inline constexpr QRgb PATTERNBOARD = qRgb(252, 188, 104);
inline constexpr QRgb PATTERNMARK = qRgb(120, 144, 164);
inline constexpr int PICTURESTEP = 81;
inline constexpr int PICTURECELL = 9;

// A cell's constraint letter code: the not-white (4), not-black (2) and
// not-empty (1) bits; 7 is off the board ("O").
int patterncell(const knowledge::newpattern& q, int c, int r);
void setpatterncell(knowledge::newpattern& q, int c, int r, int bits);

// Draws a pattern of `file` in 8 x 8 cells of `cell` pixels from origin.
void drawpattern(QPainter& painter, const knowledge::newpattern& q, int file, int cell, QPoint origin);

class PatternView;
class EditPatternDialog;

class PatternEditor : public QMainWindow {
  Q_OBJECT
 public:
  explicit PatternEditor(QWidget* parent = nullptr);
  ~PatternEditor() override;

  // Reads the eleven files of folder; false with the errors when it cannot.
  bool open(const std::filesystem::path& folder, std::vector<std::string>& errors);

  patterndb::database& db() { return db_; }
  const std::filesystem::path& folder() const { return folder_; }
  int currentfile() const { return file_; }
  int currentpattern() const { return pattern_; }
  int editing() const { return editing_; }
  bool modified() const { return db_.modified; }
  PatternView* view() const { return view_; }
  QString titletext() const;

  // The commands; refusals are message boxes.
  void showfile(int file);
  bool select(int pattern);
  void insertpattern();
  void deletepattern();
  void copypattern();
  void movepattern(int to);
  void readfromtext();
  void readfrombinary();
  bool save();
  void gotopattern();
  EditPatternDialog* editpattern(int pattern);

  // The dialog's OK: stores the pattern (false with a message).
  bool storepattern(int pattern, const knowledge::newpattern& record, const std::vector<knowledge::pmove>& moves,
                    const std::string& comment);
  void dialogclosed();

  // Asked after a save has written the files: the engine reloads them.
  std::function<void()> reload;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void refresh();
  void refuse(const char* text);

  patterndb::database db_;
  std::filesystem::path folder_;
  int file_ = 1;
  int pattern_ = 0;
  int editing_ = 0;
  PatternView* view_ = nullptr;
};

class PatternView : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit PatternView(PatternEditor& editor);
  int columns() const;
  // The pattern under a viewport point; -1 when none.
  int patternat(QPoint point) const;
  // The viewport rectangle of a pattern's picture.
  QRect picturerect(int pattern) const;
  void layout();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  PatternEditor& editor_;
  bool dragging_ = false;
};

// Opens the editor over a folder the user picks (or `folder` when not
// empty); null when it cannot be read (the errors were shown).
PatternEditor* openpatterneditor(QWidget* parent, const QString& folder = {});

}  // namespace editors
