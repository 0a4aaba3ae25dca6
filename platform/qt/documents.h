// The document framework: document templates chosen by file extension,
// each with its own menus; documents that know their file, their title and
// whether they are modified; the list of open documents addressed by id;
// and the recent-file list.
//
// Document ids start at 1 and are never reused while the program runs, so
// a result addressed to a closed document is recognised and dropped
// (platform/qt/posting.h).
//
// User-interface thread only.
#pragma once

#include "platform/qt/commands.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace platform {

class DocumentTemplate;
class SettingsStore;

class Document : public QObject {
  Q_OBJECT
 public:
  Document();
  ~Document() override;

  int id() const { return id_; }
  const QString& path() const { return path_; }
  void setpath(const QString& path);
  // The path an opened file gives the document; a document that keeps its
  // own title (a problem set, a tutor) may decline it.
  virtual void setpathname(const QString& path) { setpath(path); }
  QString title() const;
  bool hastitle() const { return !title_.isEmpty(); }
  void settitle(const QString& title);
  // A title the document keeps whatever path it takes later.
  void fixtitle(const QString& title);

  bool modified() const { return modified_; }
  void setmodified(bool modified);

  DocumentTemplate* doctemplate() const { return template_; }
  void setdoctemplate(DocumentTemplate* owner) { template_ = owner; }

  // The commands of this document's windows; asked before the frame's.
  CommandTarget& commands() { return commands_; }
  const CommandTarget& commands() const { return commands_; }

  // A new, empty document; false when it was not made (a cancelled dialog).
  virtual bool newdocument() { return true; }
  // Reads the file; false (after telling the user) when it cannot.
  virtual bool opendocument(const QString& path);
  // Writes the file; false (after telling the user) when it cannot.
  virtual bool savedocument(const QString& path);
  // Asks whether to save a modified document before it closes: true when
  // it may close (saved, or changes given up), false when the user
  // cancelled.
  virtual bool savemodified();
  // The "Yes" of that question: saves to the document's file; a document
  // that can ask for a name (Save As) does so when it has none.
  virtual bool savebeforeclose() { return !path_.isEmpty() && savedocument(path_); }

 signals:
  void modifiedchanged(bool modified);
  void titlechanged(const QString& title);
  // A file was written (Save, Save As): it belongs in the recent files.
  void saved(const QString& path);

 private:
  int id_;
  QString path_;
  QString title_;
  bool titlefixed_ = false;
  bool modified_ = false;
  DocumentTemplate* template_ = nullptr;
  CommandTarget commands_;
};

// Answers "close without asking" for every document while set (the
// frame's "Exit Without Saving").
bool exitwithoutsaving();
void setexitwithoutsaving(bool value);

class DocumentTemplate {
 public:
  using Factory = std::function<std::unique_ptr<Document>()>;
  using ViewFactory = std::function<QWidget*(Document&)>;
  using MenuBuilder = std::function<void(QMenuBar&, CommandRouter&)>;

  // `extension` with its dot (".sgf"); `filetype` the desktop's file type
  // id; `filtername` the file dialog's name of the type.
  DocumentTemplate(QString extension, QString filetype, QString filtername, Factory factory,
                   ViewFactory views, MenuBuilder menus);

  const QString& extension() const { return extension_; }
  const QString& filetype() const { return filetype_; }
  const QString& filtername() const { return filtername_; }
  bool matches(const QString& path) const;

  std::unique_ptr<Document> create() const;
  QWidget* createview(Document& document) const;
  // Fills the menu bar shown while one of this template's windows is active.
  void buildmenus(QMenuBar& bar, CommandRouter& router) const;

 private:
  QString extension_;
  QString filetype_;
  QString filtername_;
  Factory factory_;
  ViewFactory views_;
  MenuBuilder menus_;
};

// The most recently used files, newest first, at most eight, kept in the
// settings store's "Recent File List" section as "File1" .. "File8".
class RecentFiles {
 public:
  static constexpr int capacity = 8;

  void add(const QString& path);
  void remove(const QString& path);
  const QStringList& files() const { return files_; }
  void load(const SettingsStore& store);
  void save(SettingsStore& store) const;

 private:
  QStringList files_;
};

class DocumentManager : public QObject {
  Q_OBJECT
 public:
  // Registered templates are searched in registration order; a template
  // that is only added (not registered) is never picked by extension.
  DocumentTemplate& registertemplate(std::unique_ptr<DocumentTemplate> doctemplate);
  DocumentTemplate& addtemplate(std::unique_ptr<DocumentTemplate> doctemplate);
  const std::vector<DocumentTemplate*>& registered() const { return registered_; }

  // The registered template whose extension the path ends with (any case).
  DocumentTemplate* templatefor(const QString& path) const;

  // Makes and keeps a new document of the template; null when it was not made.
  Document* newdocument(DocumentTemplate& doctemplate);
  // Opens a file through the given template, or the one its extension
  // picks; an already open file is returned again. Null when it failed.
  Document* opendocument(const QString& path, DocumentTemplate* doctemplate = nullptr);
  // Opens a document by a name that is a request, not a file (the problem
  // set's "RANDOMPROBLEMS.prb"); it never enters the recent-file list.
  Document* openrequest(const QString& name, DocumentTemplate& doctemplate);
  // Keeps a document made and filled by its caller (a server game's
  // window, which is neither new nor read from a file).
  Document* adddocument(std::unique_ptr<Document> document, DocumentTemplate& doctemplate) {
    return keep(std::move(document), doctemplate);
  }
  // Closes the document after its save check; false when the user kept it.
  bool closedocument(int id, bool askfirst = true);
  bool closeall();

  Document* find(int id) const;
  std::vector<Document*> documents() const;

  RecentFiles& recentfiles() { return recent_; }

 signals:
  void documentadded(platform::Document* document);
  void documentclosing(platform::Document* document);
  // An open asked for a file that is open already: its window comes up.
  void documentreopened(platform::Document* document);
  void recentfileschanged();

 private:
  Document* keep(std::unique_ptr<Document> document, DocumentTemplate& owner);

  std::vector<std::unique_ptr<DocumentTemplate>> templates_;
  std::vector<DocumentTemplate*> registered_;
  std::vector<std::unique_ptr<Document>> documents_;
  RecentFiles recent_;
};

}  // namespace platform
