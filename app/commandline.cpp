/*
 * Turns the argument list into a commandline. Each argument is a test-mode switch, a file or an
 * ignored switch, and a later file or mode replaces an earlier one.
 */
#include "app/commandline.h"

#include <QFileInfo>

namespace app {

commandline parsecommandline(const QStringList& arguments) {
  commandline line;
  for (const QString& argument : arguments) {
    // A switch needs at least two characters, so a lone "-" or "/" counts as a file.
    const bool isswitch = argument.size() > 1 && (argument.startsWith(QLatin1Char('/')) ||
                                                  argument.startsWith(QLatin1Char('-')));
    // A path such as /home/me/game.sgf is a file, not a switch.
    if (isswitch && !argument.mid(1).contains(QLatin1Char('/'))) {
      const QString name = argument.mid(1);
      if (name == QLatin1String("problem")) {
        line.testmode = 1;
      } else if (name == QLatin1String("fullproblem")) {
        line.testmode = 2;
      } else if (name == QLatin1String("ldproblem")) {
        line.testmode = 3;
      } else if (argument.startsWith(QLatin1Char('/')) && QFileInfo::exists(argument)) {
        line.file = argument;
      } else {
        line.ignored << argument;
      }
      continue;
    }
    // The last file argument wins.
    line.file = argument;
  }
  return line;
}

}  // namespace app
