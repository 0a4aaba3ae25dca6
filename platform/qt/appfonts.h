// The window fonts of the game windows: the system's font at a 48th of
// the screen height, weight 400 for the text panes and 600 for the status
// panel, and half that height as the text panes' margin. Set once by the
// start-up; user-interface thread only.
#pragma once

#include <QFont>

namespace platform {

struct Appfonts {
  QFont normal;
  QFont bold;
  int height = 0;
  int halfheight = 0;
};

Appfonts makeappfonts(int screenheight);
const Appfonts& appfonts();
void setappfonts(const Appfonts& fonts);

}  // namespace platform
