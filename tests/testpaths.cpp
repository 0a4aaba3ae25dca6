// The build's folders, set by the build for this file alone (see testpaths.h).
#include "testpaths.h"

namespace brovantest {

const char* datadir() { return BROVAN_PATH_DATA; }
const char* shareddatadir() { return BROVAN_PATH_SHARED_DATA; }
const char* binarydir() { return BROVAN_PATH_BINARY; }
const char* program() {
#ifdef BROVAN_PATH_PROGRAM
  return BROVAN_PATH_PROGRAM;
#else
  return "";
#endif
}

}  // namespace brovantest
