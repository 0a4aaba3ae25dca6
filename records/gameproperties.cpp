/*
 * Stores one text per fixed property index, and every lookup by name goes through find's linear
 * scan of gamepropertynames.
 */
#include "records/gameproperties.h"

namespace records {

// The first match wins, by key or by SGF identifier. The empty name matches index 14, whose key is
// empty.
int gameproperties::find(std::string_view name) {
  for (int i = 0; i < GAMEPROPERTYCOUNT; ++i)
    if (name == gamepropertynames[i].key || name == gamepropertynames[i].sgfid)
      return i;
  return -1;
}

bool gameproperties::set(std::string_view name, std::string_view text) {
  int index = find(name);
  if (index < 0)
    return false;
  // Replaces the whole text. Setting an empty text makes isset false again.
  texts_[index] = std::string(text);
  return true;
}

std::string gameproperties::get(std::string_view name) const {
  int index = find(name);
  return index < 0 ? std::string() : texts_[index];
}

bool gameproperties::isset(std::string_view name) const {
  int index = find(name);
  return index >= 0 && !texts_[index].empty();
}

void gameproperties::clear() {
  for (std::string &text : texts_)
    text.clear();
}

}  // namespace records
