// What the engine collects for the board view between two posts: the
// engine text and the point labels.
//
// The engine text gathers the texts of a command (and the refusals the
// requests add from the user-interface thread); after each command the
// engine thread sends it to the result document and empties it. While
// there is no result document it stays and goes with the next one.
// The label set holds one short text per engine point; after a command
// that set any label it goes to the view as one message.
//
// enginetext: thread-safe. labelset: engine thread only (or a Monte
// Carlo reporting worker while the engine thread waits for it).
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engineservice {

class enginetext {
 public:
  void add(std::string_view text);
  // Takes the whole text, leaving it empty.
  std::string take();
  bool empty();
  void clear();

 private:
  std::mutex lock_;
  std::string text_;
};

// The text as the status pane receives it: each of the first 100 line
// feeds becomes a carriage return and a line feed, later ones stay bare;
// a zero byte ends the text.
std::string viewtext(std::string_view text);

class labelset {
 public:
  labelset() : labels_(361) {}
  // Sets the label of an engine point, replacing an earlier one. A point
  // above 360 is ignored and does not mark the set changed.
  void set(int point, std::string_view text);
  bool changed() const { return changed_; }
  // Hands the labels out and leaves a fresh, unchanged set.
  std::vector<std::string> take();
  const std::string& at(int point) const { return labels_[static_cast<std::size_t>(point)]; }

 private:
  std::vector<std::string> labels_;
  bool changed_ = false;
};

}  // namespace engineservice
