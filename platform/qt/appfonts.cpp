/*
 * Builds the game windows' fonts from a screen height and keeps one process-wide set that
 * setappfonts replaces and appfonts reads.
 */
#include "platform/qt/appfonts.h"

#include <QFontDatabase>

#include <algorithm>

namespace platform {

namespace {

Appfonts& current() {
  // Built on first use; until setappfonts runs, the fonts are those for a 768-pixel screen.
  static Appfonts fonts = makeappfonts(768);
  return fonts;
}

}  // namespace

Appfonts makeappfonts(int screenheight) {
  Appfonts fonts;
  // For 768 pixels this gives 16 and a half height of 8; max keeps it at least 1 on a tiny screen.
  fonts.height = std::max(screenheight / 48, 1);
  fonts.halfheight = fonts.height / 2;
  fonts.normal = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  fonts.normal.setPixelSize(fonts.height);
  fonts.normal.setWeight(QFont::Normal);
  fonts.bold = fonts.normal;
  fonts.bold.setWeight(QFont::DemiBold);
  return fonts;
}

const Appfonts& appfonts() { return current(); }

void setappfonts(const Appfonts& fonts) { current() = fonts; }

}  // namespace platform
