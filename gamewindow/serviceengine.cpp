/*
 * Connects the game windows and the engine service in both directions. WindowHost is the engine's
 * host. It maps each document id to a guarded pointer to that document. It keeps copies of the
 * settings and folders under a mutex so the engine thread can read them. It posts each result and
 * message back as a queued call, so they run on the user-interface thread. ServiceEngineLink
 * passes each document request to whatever service its provider returns at the moment of the call.
 * On the way it turns bools into 0/1 and clamps numbers into the service's ranges, and with no
 * service it answers with a fixed default.
 */
#include "gamewindow/serviceengine.h"

#include <QMetaObject>

#include <algorithm>

#include "gamewindow/gamedocument.h"
#include "gamewindow/messages.h"

namespace gamewindow {

// Takes a snapshot of gamesettings() when constructed, so the engine thread can read clamped
// values before any later takesettings call.
WindowHost::WindowHost(QObject* parent) : QObject(parent) { takesettings(gamesettings()); }

// Keyed by the document's own id, so a second document with the same id replaces the first. The
// map is not locked because it is used only on the user-interface thread, where deliver also reads
// it.
void WindowHost::adddocument(GameDocument* document) { documents_[document->id()] = document; }

// Erasing an id that isn't present does nothing. Results still queued for a removed id are dropped
// in deliver.
void WindowHost::removedocument(documentid document) { documents_.erase(document); }

// Copies under lock_ because settings() may run on the engine thread at the same time. Values are
// normalised here so readers never see out-of-range ones: for example threads 0 becomes 1,
// gtpblack 5 becomes 2 and gtpwhite -1 becomes 0.
void WindowHost::takesettings(const GameSettings& s) {
  std::lock_guard<std::mutex> guard(lock_);
  snapshot_.threads = std::max(1, s.threads);
  snapshot_.gtpblack = std::clamp(s.gtpblack, 0, 2);
  snapshot_.gtpwhite = std::clamp(s.gtpwhite, 0, 2);
  // Each of the three GTP entries pairs a command with its folder, in the same index order as the
  // settings arrays.
  for (int i = 0; i < 3; ++i) snapshot_.gtp[i] = {s.gtpcommand[i], s.gtpfolder[i]};
}

// Takes the same lock as programfolder and datafolder, so a reader on the engine thread gets
// either the old path or the new one, never one half written.
void WindowHost::setfolders(std::filesystem::path program, std::filesystem::path data) {
  std::lock_guard<std::mutex> guard(lock_);
  program_ = std::move(program);
  data_ = std::move(data);
}

// May be called from the engine thread. The message is moved into the lambda, and the queued
// connection runs deliver later in this object's thread. The return says whether Qt accepted the
// call, not whether a document received the result.
bool WindowHost::postresult(documentid document, engineservice::resultmessage message) {
  return QMetaObject::invokeMethod(
      this, [this, document, message = std::move(message)] { deliver(document, message); },
      Qt::QueuedConnection);
}

// Runs on the user-interface thread. The result is silently dropped when the id was removed, or
// when the QPointer is null because the document object was destroyed before removedocument ran.
void WindowHost::deliver(documentid document, const engineservice::resultmessage& message) {
  auto found = documents_.find(document);
  if (found == documents_.end() || found->second.isNull()) return;  // the window has closed
  found->second->engineresult(message);
}

// The text is moved into the lambda so it outlives the caller. The qualified name calls the
// namespace's showmessage, not this member, and the call runs on this object's thread instead of
// the engine thread.
void WindowHost::showmessage(std::string text) {
  QMetaObject::invokeMethod(this, [text = std::move(text)] { gamewindow::showmessage(text); },
                            Qt::QueuedConnection);
}

// Returns a copy taken under lock_, so the engine thread can keep using it after the lock is
// released while takesettings changes the original.
engineservice::settingssnapshot WindowHost::settings() {
  std::lock_guard<std::mutex> guard(lock_);
  return snapshot_;
}

// Returns a copy under lock_, for the same reason as settings().
std::filesystem::path WindowHost::programfolder() {
  std::lock_guard<std::mutex> guard(lock_);
  return program_;
}

std::filesystem::path WindowHost::datafolder() {
  std::lock_guard<std::mutex> guard(lock_);
  return data_;
}

// With no service nothing owns the engine, and the answer is engineservice::nodocument. Otherwise
// engineowner is read with load(), because the engine thread may change it.
documentid ServiceEngineLink::owner() const {
  engineservice::service* service = provider_();
  return service ? service->link().engineowner.load() : engineservice::nodocument;
}

// Each request asks the provider again, because the service may appear or go away between calls.
// With no service the setup is dropped.
void ServiceEngineLink::setupengine(const SetupRequest& r) {
  engineservice::service* service = provider_();
  if (!service) return;
  engineservice::setupplayers players;
  players.levels = {r.levels[0], r.levels[1]};
  players.computer = r.computercolour;
  players.testmode = r.testmode;
  service->Setupengine(r.document, r.boardsize, r.komi, r.rules, r.handicap, r.threads, players);
}

void ServiceEngineLink::getcompmove(const MoveRequest& r) {
  engineservice::service* service = provider_();
  if (!service) return;
  // The request's time is clamped into 0..INT32_MAX as a 64-bit value before the narrowing cast,
  // so it can't wrap. For example, 3,000,000,000 becomes 2,147,483,647 and -5 becomes 0.
  const int timems = static_cast<int>(std::clamp<std::int64_t>(r.timems, 0, INT32_MAX));
  service->Getcompmove(r.document, r.randomize ? 1 : 0, r.colour, r.handicap, r.rules, r.display, timems,
                       r.otstones, r.level, r.allowresign ? 1 : 0, r.marked);
}

void ServiceEngineLink::releaseengine() {
  if (engineservice::service* service = provider_()) service->releaseengine();
}

void ServiceEngineLink::stopsearch() {
  if (engineservice::service* service = provider_()) service->stopsearch();
}

// Returns false, and the record is dropped, when there is no service or no record. Otherwise
// ownership of the record passes to the service and the result is true.
bool ServiceEngineLink::learngame(documentid document, std::unique_ptr<knowledge::learnrecord> game) {
  engineservice::service* service = provider_();
  if (!service || !game) return false;
  service->Learngame(document, std::move(game));
  return true;
}

void ServiceEngineLink::savegamedb() {
  if (engineservice::service* service = provider_()) service->Savegamedb();
}

// No service counts as idle. Otherwise the engine is idle only when enginebusy reads 0.
bool ServiceEngineLink::idle() const {
  engineservice::service* service = provider_();
  return !service || service->link().enginebusy.load() == 0;
}

// Sends the move's packed value. With no service the answer is 0, which isfuseki also uses.
int ServiceEngineLink::isjoseki(documentid document, records::packedmove move, int colour) {
  engineservice::service* service = provider_();
  return service ? service->Isjoseki(document, move.value, colour) : 0;
}

int ServiceEngineLink::isfuseki(documentid document, records::packedmove move, int colour) {
  engineservice::service* service = provider_();
  return service ? service->Isfuseki(document, move.value, colour) : 0;
}

// With no service the result is the fixed value 362, not 0.
int ServiceEngineLink::onejoseki(documentid document, int corner, int colour) {
  engineservice::service* service = provider_();
  return service ? service->Getonejoseki(document, corner, colour) : 362;
}

// The buffer is zeroed to 363 bytes before the call, so the service has that much room and any
// entries it leaves alone read 0. Afterwards only the first 361 are kept. With no service the
// caller gets 361 zeros and a count of 0.
int ServiceEngineLink::josekilabels(documentid document, int corner, int colour, std::vector<std::uint8_t>& labels) {
  labels.assign(363, 0);
  engineservice::service* service = provider_();
  const int count = service ? service->Getjoseki(document, corner, colour, labels.data()) : 0;
  labels.resize(361);
  return count;
}

// An empty vector means either no service or a Getseenmoves result of 0 or less. Otherwise each
// answer entry becomes a (point, count) pair, in the answer's order.
std::vector<std::pair<int, int>> ServiceEngineLink::seenmoves(documentid document, int colour) {
  std::vector<std::pair<int, int>> moves;
  engineservice::service* service = provider_();
  if (!service) return moves;
  engineservice::seenmovesanswer answer;
  if (service->Getseenmoves(document, colour, &answer) <= 0) return moves;
  for (const auto& entry : answer.moves) moves.emplace_back(entry.point, entry.count);
  return moves;
}

// Passes the closing on to the service as documentclosed.
void ServiceEngineLink::forget(documentid document) {
  if (engineservice::service* service = provider_()) service->documentclosed(document);
}

void ServiceEngineLink::setkomi(documentid document, int komi) {
  if (engineservice::service* service = provider_()) service->Setkomi(document, komi);
}

void ServiceEngineLink::getsuggestions(documentid document, int flags, int colour) {
  if (engineservice::service* service = provider_()) service->Getsugestions(document, flags, colour);
}

// Asks for both colours' points with the same arguments, white first, then black.
void ServiceEngineLink::territory(documentid document, int handicap, int boardsize, int rules) {
  if (engineservice::service* service = provider_()) {
    service->Whitepoints(document, handicap, boardsize, rules);
    service->Blackpoints(document, handicap, boardsize, rules);
  }
}

void ServiceEngineLink::score(documentid document, int handicap, int boardsize, int clicked, int rules,
                              bool final) {
  if (engineservice::service* service = provider_()) {
    service->Score(document, handicap, boardsize, clicked, rules, final ? 1 : 0);
  }
}

// Colour 1 asks for white's points. Any other value, not only 0, asks for black's.
void ServiceEngineLink::points(documentid document, int colour, int handicap, int boardsize, int rules) {
  engineservice::service* service = provider_();
  if (!service) return;
  if (colour == 1) {
    service->Whitepoints(document, handicap, boardsize, rules);
  } else {
    service->Blackpoints(document, handicap, boardsize, rules);
  }
}

void ServiceEngineLink::fuslearn(documentid document, std::unique_ptr<knowledge::learnrecord> game) {
  if (engineservice::service* service = provider_()) service->Fuslearn(document, std::move(game));
}

void ServiceEngineLink::geteval(documentid document, int montecarlo, bool redraw, int colour, int handicap,
                                int rules, int komi) {
  if (engineservice::service* service = provider_()) {
    service->Geteval(document, montecarlo, redraw ? 1 : 0, colour, handicap, rules, komi);
  }
}

void ServiceEngineLink::gstat(documentid document, records::packedmove move) {
  if (engineservice::service* service = provider_()) service->Gstat(document, move.value);
}

void ServiceEngineLink::why(documentid document, records::packedmove move, bool tocomment, int colour) {
  if (engineservice::service* service = provider_()) service->Why(document, move.value, tocomment ? 1 : 0, colour);
}

void ServiceEngineLink::hint(documentid document, int colour, int handicap, int rules) {
  if (engineservice::service* service = provider_()) service->Getcomphint(document, colour, handicap, rules);
}

// The service takes 16-bit points, so each int is clamped to 0..362 before the cast instead of
// being truncated. For example, -1 becomes 0 and 400 becomes 362. solve and bestseq do the same.
void ServiceEngineLink::showmoves(documentid document, int group, int second, int colour) {
  if (engineservice::service* service = provider_()) {
    service->Showmoves(document, static_cast<std::uint16_t>(std::clamp(group, 0, 362)),
                       static_cast<std::uint16_t>(std::clamp(second, 0, 362)), colour);
  }
}

void ServiceEngineLink::solve(documentid document, int group, int colour) {
  if (engineservice::service* service = provider_()) {
    service->Solve(document, static_cast<std::uint16_t>(std::clamp(group, 0, 362)), colour);
  }
}

void ServiceEngineLink::bestseq(documentid document, int point) {
  if (engineservice::service* service = provider_()) {
    service->Bestseq(document, static_cast<std::uint16_t>(std::clamp(point, 0, 362)));
  }
}

void ServiceEngineLink::analyze(documentid document, int rules, int handicap) {
  if (engineservice::service* service = provider_()) service->Analyze(document, rules, handicap);
}

void ServiceEngineLink::queuemove(records::packedmove move, int rules) {
  if (engineservice::service* service = provider_()) service->queuemove(move.value, rules);
}

// Only black or white entries reach the engine; any other colour is dropped. The move is rebuilt
// by packedmove::point from the entry's x, y and colour, so the engine gets a plain point of that
// colour rather than the entry's own value.
void ServiceEngineLink::queuesetup(records::packedmove entry, int rules) {
  engineservice::service* service = provider_();
  if (service && (entry.colour() == records::BLACK || entry.colour() == records::WHITE)) {
    service->queuemove(records::packedmove::point(entry.x(), entry.y(), entry.colour()).value, rules);
  }
}

void ServiceEngineLink::queuetakeback(int rules) {
  if (engineservice::service* service = provider_()) service->queuetakeback(rules);
}

}  // namespace gamewindow
