/*
 * Carries callbacks from any thread into the Poster's thread as custom events, which Qt queues and
 * delivers through event(). Document deliveries look up their document by id only at delivery
 * time, so a closed document makes the delivery a counted no-op.
 */
#include "platform/qt/posting.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform {

namespace {

// Registered once during static initialisation, so the type cannot clash with other custom events.
const QEvent::Type deliveryevent = static_cast<QEvent::Type>(QEvent::registerEventType());

class Delivery : public QEvent {
 public:
  Delivery(int documentid, std::function<void(Document&)> todocument, std::function<void()> toui)
      : QEvent(deliveryevent),
        documentid(documentid),
        todocument(std::move(todocument)),
        toui(std::move(toui)) {}
  int documentid;
  std::function<void(Document&)> todocument;
  std::function<void()> toui;
};

}  // namespace

Poster::Poster(DocumentManager& documents, QObject* parent)
    : QObject(parent), documents_(documents) {}

void Poster::post(int documentid, std::function<void(Document&)> deliver) {
  QCoreApplication::postEvent(this, new Delivery(documentid, std::move(deliver), {}));
}

void Poster::postui(std::function<void()> work) {
  QCoreApplication::postEvent(this, new Delivery(0, {}, std::move(work)));
}

bool Poster::event(QEvent* event) {
  if (event->type() != deliveryevent) return QObject::event(event);
  auto* delivery = static_cast<Delivery*>(event);
  // UI work runs whatever the id. Otherwise a missing document only counts the drop, and Qt
  // deletes the event and its closure afterwards.
  if (delivery->toui) {
    delivery->toui();
  } else if (Document* document = documents_.find(delivery->documentid)) {
    delivery->todocument(*document);
  } else {
    ++dropped_;
  }
  return true;
}

}  // namespace platform
