// The program's command line: a document to open, or one of the switches
// "problem", "fullproblem" and "ldproblem" (after "/" or "-", exactly in
// lower case), which select the problem-test modes 1, 2 and 3.
#pragma once

#include <QString>
#include <QStringList>

namespace app {

struct commandline {
  int testmode = 0;  // 0 none, 1 "problem", 2 "fullproblem", 3 "ldproblem"
  QString file;      // the document to open; empty for the start dialog
  QStringList ignored;  // switches this program does not know
};

// `arguments` without the program's own name.
commandline parsecommandline(const QStringList& arguments);

}  // namespace app
