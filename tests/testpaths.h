// The build's folders as the test programs see them: the program's data
// folder, the shared test data and the build tree (and, in the desktop
// program's tests, the program itself).
//
// BROVAN_DATA_DIR, BROVAN_SHARED_DATA_DIR and BROVAN_BINARY_DIR name these
// functions: the folders are compiled into testpaths.cpp alone, so every
// other test source compiles the same in any build tree and a fresh clone's
// test build comes from the compiler cache. Each returns a text that lives
// as long as the program.
#pragma once

namespace brovantest {

const char* datadir();
const char* shareddatadir();
const char* binarydir();
const char* program();  // the desktop program; "" in test programs built without it

}  // namespace brovantest
