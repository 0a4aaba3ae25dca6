#include "engine/board/enginehooks.h"

namespace board {

enginehooks hooks;

}  // namespace board
