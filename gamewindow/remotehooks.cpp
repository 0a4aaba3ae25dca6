/*
 * Keeps one server hooks object and one modem hooks object as plain pointers that nothing here
 * deletes; each setter swaps in the new pointer and returns the one it replaced.
 */
#include "gamewindow/remotehooks.h"

#include <utility>

namespace gamewindow {

namespace {

ServerHooks* installedserver = nullptr;
ModemHooks* installedmodem = nullptr;

}  // namespace

ServerHooks* serverhooks() { return installedserver; }
ServerHooks* setserverhooks(ServerHooks* hooks) { return std::exchange(installedserver, hooks); }
ModemHooks* modemhooks() { return installedmodem; }
ModemHooks* setmodemhooks(ModemHooks* hooks) { return std::exchange(installedmodem, hooks); }

}  // namespace gamewindow
