// Engine results at a game document: what each result message does to the
// record and the panes.
//
// Every point that comes from the engine is checked against the record's
// board before it is used: the engine numbers points y * size + x, the
// record's board model keeps them by (x, y), and enginepoint below is the
// one place that converts. A point that is not on this board is dropped.
#include <string>

#include "gamewindow/gamedocument.h"

namespace gamewindow {

using records::packedmove;

namespace {

// The record's point of an engine point on a board of n lines; kind none
// for anything that is not a point of the board or the pass.
packedmove enginepoint(int point, int n, int colour) {
  if (point == records::PASSPOINT) return packedmove::pass(colour);
  if (n < 1 || point < 0 || point >= n * n) return packedmove::none(colour);
  return packedmove::point(point % n, point / n, colour);
}

}  // namespace

void GameDocument::forgetsequence() {
  sequencenodes_.clear();
  sequenceadded_ = 0;
  sequencecount_ = 0;
}

void GameDocument::applysequence(const std::vector<std::uint16_t>& points) {
  if (!record_) return;
  // Take back the sequence shown before, but only the nodes it added, and
  // only while the record still stands where that sequence left it.
  if (sequencecount_ > 0 && !sequencenodes_.empty() &&
      record_->currentnode() == sequencenodes_.back()) {
    for (int i = sequencecount_ - 1; i >= 0 && !record_->atroot(); --i) {
      const packedmove move = record_->currentmove();
      if (move.ispoint()) record_->board.label(move.x(), move.y())[0] = 0;
      const bool leaf = record_->atend();
      const bool added = (sequenceadded_ >> i) & 1;
      record_->stepback(false, false);
      if (added && leaf) record_->removechild(move);
    }
  }
  forgetsequence();

  const int n = record_->boardsize();
  for (std::uint16_t p : points) {
    if (sequencecount_ >= 60) break;  // the added-node bits below hold 60
    const packedmove m = enginepoint(p, n, record_->colourtomove());
    if (m.isnone()) break;
    if (m.ispoint() && record_->board.stoneat(m.x(), m.y()) != records::NOCOLOUR) break;
    const bool existing = record_->haschild(m);
    if (!record_->addmove(m, true, false, false)) break;
    if (!existing) sequenceadded_ |= std::uint64_t{1} << sequencecount_;
    ++sequencecount_;
    sequencenodes_.push_back(record_->currentnode());
    if (m.ispoint()) record_->board.setlabel(m.x(), m.y(), std::to_string(sequencecount_).substr(0, 3));
  }
}

void GameDocument::engineresult(const engineservice::resultmessage& message) {
  using engineservice::resultkind;
  const int n = record_ ? record_->boardsize() : 0;
  switch (message.kind) {
    case resultkind::text:
      if (message.number != 0 && record_) {
        record_->addtocomment(message.text);
        shownode();
      } else {
        appendstatus(message.text);
        if (enginetext_) enginetext_(message.text);
      }
      break;
    case resultkind::move: {
      MoveWork work;
      if (message.block.size() >= static_cast<std::size_t>(engineservice::moveworkwords)) {
        work.evals = message.block[engineservice::moveworkevals];
        work.tacticalnodes = message.block[engineservice::moveworktactical];
        work.stablenodes = message.block[engineservice::moveworkstable];
      }
      enginemove(static_cast<std::uint16_t>(message.number), work);
      return;
    }
    case resultkind::gameadded:
      if (gameadded_) gameadded_();
      return;
    case resultkind::labels:
      if (record_) {
        // Once the joseki tutor follows the corner of the first move, the
        // library's moves elsewhere (the empty corners' openings) are no
        // part of the line studied and the tutor would refuse them: only
        // the studied corner's quadrant is lettered.
        const bool onecorner = kind_ == 3 && !record_->atroot();
        for (std::size_t k = 0; k < message.labels.size(); ++k) {
          const std::string& text = message.labels[k];
          const packedmove m = enginepoint(static_cast<int>(k), n, records::NOCOLOUR);
          if (onecorner && m.ispoint() && !injosekiquadrant(m.x(), m.y(), josekicorner_, n)) continue;
          if (!text.empty() && m.ispoint()) record_->board.setlabel(m.x(), m.y(), text.substr(0, 3));
        }
      }
      break;
    case resultkind::point: {
      const packedmove m = enginepoint(static_cast<int>(message.number), n, records::NOCOLOUR);
      if (record_ && m.ispoint()) {
        record_->board.label(m.x(), m.y())[0] =
            static_cast<char>(static_cast<unsigned char>(record_->board.label(m.x(), m.y())[0]) | records::HIGHLIGHTBIT);
      }
      break;
    }
    case resultkind::addmove: {
      const packedmove m(static_cast<std::uint16_t>(message.number));
      if (record_ && (m.ispass() || record_->board.onboard(m))) {
        forgetsequence();
        record_->addmove(m, true, false, false);
      }
      break;
    }
    case resultkind::cleartext:
      clearstatus();
      return;
    case resultkind::backcomment:
      if (record_ && !record_->atroot()) {
        forgetsequence();
        record_->stepback(false, true);
        shownode();
      }
      break;
    case resultkind::comment:
      if (record_) {
        record_->addtocomment(message.text);
        shownode();
      }
      break;
    case resultkind::hintsdone:
      if (record_) record_->board.clearlabels();
      clearstatus();
      busy_ = false;
      showtomove();
      break;
    case resultkind::analysisdone:
      busy_ = false;
      computercolour_ = 2;
      showtomove();
      break;
    case resultkind::sequence:
      applysequence(message.points);
      break;
    case resultkind::solutiontree:
      addsolution(message);
      break;
    case resultkind::score:
      showscore(static_cast<int>(message.number), message.block);
      return;
    case resultkind::whitepoints:
    case resultkind::blackpoints:
      showpoints(message.block, message.kind == resultkind::whitepoints ? 1 : 0);
      return;
    case resultkind::eval:
      graphvalue(static_cast<int>(message.number), message.flag != 0);
      return;
    default:
      return;
  }
  updateviews();
}

}  // namespace gamewindow
