// The program's two folders.
//
// The program folder holds the files the program ships (help pages, wood
// grain, sounds, message file, problem sets): the build tree's data/
// folder when the program runs from the build tree, the installed share
// folder (<prefix>/share/brovan) otherwise. The per-user data folder is
// the user's local data folder followed by "Ardenwick/Brovan 12/"; it is
// created when missing. Both are kept with a trailing "/".
//
// Set once at start-up on the user-interface thread; read-only afterwards,
// so the engine thread may read them.
#pragma once

#include <QString>

namespace platform {

// The program folder for a program file in `executablefolder`: the first
// of <executablefolder>/../data and <executablefolder>/../share/brovan
// that exists; the second when neither does.
QString findprogramfolder(const QString& executablefolder);

// The per-user data folder under `localdata` (the user's local data
// folder), created when missing. Empty when it cannot be created.
QString makedatafolder(const QString& localdata);

struct Folders {
  QString program;  // ends with "/"
  QString data;     // ends with "/"
};

// The program's folders, set by the start-up.
const Folders& folders();
void setfolders(const Folders& value);

}  // namespace platform
