/*
 * Each entry point does nothing: opening always reports failure and no command is ever
 * outstanding.
 */
#include "remote/modemhooks.h"

namespace remote {

bool openmodemport(modemdocument*, int, const std::string&, bool, bool, bool) { return false; }
void closemodemport() {}
void sendmodemmove(int, int, int, bool) {}
void sendmodemnewgame() {}
bool modemoutstanding() { return false; }

}  // namespace remote
