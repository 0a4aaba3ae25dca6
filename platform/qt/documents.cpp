/*
 * Keeps the open documents, their templates and the recent-file list. DocumentManager owns
 * templates and documents through unique_ptr, and keep() is the one path by which a document
 * enters the list: it sets the document's template and links its saved signal to the recent list.
 * Opening resolves the path to an absolute one and returns an already open document instead of
 * reading it twice. Two file-level values are shared by every document: the id counter and the
 * exit-without-saving flag that savemodified reads.
 */
#include "platform/qt/documents.h"

#include "platform/qt/settingsstore.h"
#include "platform/qt/uiservice.h"

#include <QFileInfo>
#include <QMenuBar>

#include <algorithm>

namespace platform {

namespace {

// Never reset, so each Document gets the next id in construction order: 1, 2, 3 and so on.
int nextid = 1;
bool exitingwithoutsaving = false;

const QString recentsection = QStringLiteral("Recent File List");

}  // namespace

Document::Document() : id_(nextid++) {}

Document::~Document() = default;

// An empty path keeps the present title, and a fixed title is never replaced; for example,
// "/games/a.sgf" gives the title "a.sgf".
void Document::setpath(const QString& path) {
  path_ = path;
  if (!path.isEmpty() && !titlefixed_) settitle(QFileInfo(path).fileName());
}

void Document::fixtitle(const QString& title) {
  titlefixed_ = true;
  settitle(title);
}

QString Document::title() const { return title_.isEmpty() ? QStringLiteral("Untitled") : title_; }

void Document::settitle(const QString& title) {
  title_ = title;
  emit titlechanged(this->title());
}

// Emits only on a real change, so repeated setmodified(false) calls are silent.
void Document::setmodified(bool modified) {
  if (modified_ == modified) return;
  modified_ = modified;
  emit modifiedchanged(modified);
}

bool Document::opendocument(const QString& path) {
  ui().message(QStringLiteral("Can't open %1: this kind of file has no window yet.").arg(path));
  return false;
}

bool Document::savedocument(const QString& path) {
  ui().message(QStringLiteral("Can't save %1.").arg(path));
  return false;
}

// Asks nothing when unmodified or while exit-without-saving is set. Yes returns whatever
// savebeforeclose returns, and any answer other than yes or no (cancel) keeps the document open.
bool Document::savemodified() {
  if (!modified_ || exitingwithoutsaving) return true;
  switch (ui().question(QStringLiteral("Save changes to %1?").arg(title()), true)) {
    case Answer::yes:
      return savebeforeclose();
    case Answer::no:
      return true;
    default:
      return false;
  }
}

bool exitwithoutsaving() { return exitingwithoutsaving; }

void setexitwithoutsaving(bool value) { exitingwithoutsaving = value; }

DocumentTemplate::DocumentTemplate(QString extension, QString filetype, QString filtername,
                                   Factory factory, ViewFactory views, MenuBuilder menus)
    : extension_(std::move(extension)),
      filetype_(std::move(filetype)),
      filtername_(std::move(filtername)),
      factory_(std::move(factory)),
      views_(std::move(views)),
      menus_(std::move(menus)) {}

bool DocumentTemplate::matches(const QString& path) const {
  return path.endsWith(extension_, Qt::CaseInsensitive);
}

std::unique_ptr<Document> DocumentTemplate::create() const {
  return factory_ ? factory_() : nullptr;
}

QWidget* DocumentTemplate::createview(Document& document) const {
  return views_ ? views_(document) : nullptr;
}

void DocumentTemplate::buildmenus(QMenuBar& bar, CommandRouter& router) const {
  if (menus_) menus_(bar, router);
}

// Stores the absolute path and drops any older copy before putting it first, then trims to
// capacity; adding b to [a, b] gives [b, a].
void RecentFiles::add(const QString& path) {
  if (path.isEmpty()) return;
  const QString full = QFileInfo(path).absoluteFilePath();
  files_.removeAll(full);
  files_.prepend(full);
  while (files_.size() > capacity) files_.removeLast();
}

void RecentFiles::remove(const QString& path) {
  files_.removeAll(QFileInfo(path).absoluteFilePath());
}

// Skips empty and repeated entries; stored paths are taken as written, not made absolute.
void RecentFiles::load(const SettingsStore& store) {
  files_.clear();
  for (int i = 1; i <= capacity; ++i) {
    const QString file = store.readstring(recentsection, QStringLiteral("File%1").arg(i), QString());
    if (!file.isEmpty() && !files_.contains(file)) files_ << file;
  }
}

// Removes the keys past the list's end, so three files write File1..File3 and remove File4..File8,
// leaving no stale entries.
void RecentFiles::save(SettingsStore& store) const {
  for (int i = 1; i <= capacity; ++i) {
    const QString name = QStringLiteral("File%1").arg(i);
    if (i <= files_.size()) {
      store.writestring(recentsection, name, files_[i - 1]);
    } else {
      store.remove(recentsection, name);
    }
  }
}

DocumentTemplate& DocumentManager::registertemplate(std::unique_ptr<DocumentTemplate> doctemplate) {
  DocumentTemplate& added = addtemplate(std::move(doctemplate));
  registered_.push_back(&added);
  return added;
}

DocumentTemplate& DocumentManager::addtemplate(std::unique_ptr<DocumentTemplate> doctemplate) {
  templates_.push_back(std::move(doctemplate));
  return *templates_.back();
}

// The first registered match wins, so registration order settles overlapping extensions.
DocumentTemplate* DocumentManager::templatefor(const QString& path) const {
  for (DocumentTemplate* candidate : registered_) {
    if (candidate->matches(path)) return candidate;
  }
  return nullptr;
}

Document* DocumentManager::keep(std::unique_ptr<Document> document, DocumentTemplate& owner) {
  document->setdoctemplate(&owner);
  documents_.push_back(std::move(document));
  Document* kept = documents_.back().get();
  connect(kept, &Document::saved, this, [this](const QString& path) {
    recent_.add(path);
    emit recentfileschanged();
  });
  emit documentadded(kept);
  return kept;
}

Document* DocumentManager::newdocument(DocumentTemplate& doctemplate) {
  std::unique_ptr<Document> document = doctemplate.create();
  if (!document) {
    ui().message(QStringLiteral("This kind of window is not part of this version yet."));
    return nullptr;
  }
  if (!document->newdocument()) return nullptr;
  return keep(std::move(document), doctemplate);
}

// The template is looked up before the file's existence is checked. A missing file is also dropped
// from the recent list, so a stale recent entry removes itself on its first failed open.
Document* DocumentManager::opendocument(const QString& path, DocumentTemplate* doctemplate) {
  const QString full = QFileInfo(path).absoluteFilePath();
  for (const auto& open : documents_) {
    if (!open->path().isEmpty() && QFileInfo(open->path()).absoluteFilePath() == full) {
      emit documentreopened(open.get());
      return open.get();
    }
  }
  DocumentTemplate* owner = doctemplate ? doctemplate : templatefor(path);
  if (!owner) {
    ui().message(QStringLiteral("Can't open %1: unknown kind of file.").arg(path));
    return nullptr;
  }
  if (!QFileInfo::exists(full)) {
    ui().message(QStringLiteral("Can't open %1: no such file.").arg(path));
    recent_.remove(full);
    emit recentfileschanged();
    return nullptr;
  }
  std::unique_ptr<Document> document = owner->create();
  if (!document) {
    ui().message(QStringLiteral("Can't open %1: this kind of file has no window yet.").arg(path));
    return nullptr;
  }
  // setpathname may be declined by the document, yet the file still enters the recent list under
  // its absolute path.
  if (!document->opendocument(full)) return nullptr;
  document->setpathname(full);
  document->setmodified(false);
  recent_.add(full);
  emit recentfileschanged();
  return keep(std::move(document), *owner);
}

// The name is neither made absolute nor given as a path; it only becomes the title when the
// document did not set one itself.
Document* DocumentManager::openrequest(const QString& name, DocumentTemplate& doctemplate) {
  std::unique_ptr<Document> document = doctemplate.create();
  if (!document) {
    ui().message(QStringLiteral("This kind of window is not part of this version yet."));
    return nullptr;
  }
  if (!document->opendocument(name)) return nullptr;
  if (!document->hastitle()) document->settitle(name);
  document->setmodified(false);
  return keep(std::move(document), doctemplate);
}

// An unknown id counts as already closed. The document leaves the list before documentclosing is
// emitted, and it is destroyed when `closing` goes out of scope after the signal.
bool DocumentManager::closedocument(int id, bool askfirst) {
  const auto found = std::find_if(documents_.begin(), documents_.end(),
                                  [id](const auto& open) { return open->id() == id; });
  if (found == documents_.end()) return true;
  if (askfirst && !(*found)->savemodified()) return false;
  std::unique_ptr<Document> closing = std::move(*found);
  documents_.erase(found);
  emit documentclosing(closing.get());
  return true;
}

// Closes from the newest to the oldest and stops at the first cancel, leaving that document and
// all older ones open.
bool DocumentManager::closeall() {
  while (!documents_.empty()) {
    if (!closedocument(documents_.back()->id())) return false;
  }
  return true;
}

Document* DocumentManager::find(int id) const {
  for (const auto& open : documents_) {
    if (open->id() == id) return open.get();
  }
  return nullptr;
}

std::vector<Document*> DocumentManager::documents() const {
  std::vector<Document*> all;
  for (const auto& open : documents_) all.push_back(open.get());
  return all;
}

}  // namespace platform
