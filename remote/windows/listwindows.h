// The server's list windows: who is on line, the games being played and
// the user's stored games, each a modeless window over the rows the
// server client keeps (remote/serverlists.h). A click on a column heading
// sorts by that column's type; cells too wide end in "...".
//
// The client makes each window when it is first needed; Close hides it,
// and asking again empties and brings it back. Buttons call the client.
//
// User-interface thread only.
#pragma once

#include "remote/serverclient.h"

#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QWidget>

class QPushButton;

namespace remote {

// The list control: shows a `listrows` and sorts it on heading clicks.
class sortablelist : public QTreeWidget {
  Q_OBJECT
 public:
  sortablelist(listrows& rows, QWidget* parent = nullptr);
  // Shows the rows again (after lines arrived or a sort).
  void refill();
  // The selected row's index in the rows, -1 when none.
  int selectedrow() const;
  listrows& rows() { return rows_; }

 private:
  listrows& rows_;
};

// Draws a cell's text cut to its width with "...".
class fittingdelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class listwindow : public QWidget {
  Q_OBJECT
 public:
  listwindow(srvclient& client, listrows& rows, const QString& title, QWidget* parent);
  sortablelist* list() const { return list_; }
  QPushButton* button(const QString& text) const;
  // Empties the rows and brings the window up.
  void reopen();

 protected:
  QPushButton* addbutton(const QString& text);
  void message(const std::string& text);
  srvclient& client_;
  sortablelist* list_;

 private:
  QWidget* buttons_;
};

class wholist : public listwindow {
  Q_OBJECT
 public:
  wholist(srvclient& client, QWidget* parent);
};

class gamelist : public listwindow {
  Q_OBJECT
 public:
  gamelist(srvclient& client, QWidget* parent);
};

class storedgames : public listwindow {
  Q_OBJECT
 public:
  storedgames(srvclient& client, QWidget* parent);
};

}  // namespace remote
