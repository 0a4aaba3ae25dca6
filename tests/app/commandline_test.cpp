/*
 * Checks that parsecommandline maps the lower-case problem switches, given with a slash or a dash,
 * to test modes 1 to 3 and takes a following argument as the file. A switch in any other case
 * gives mode 0 and is not taken as the file, while a lone argument, even "-", is the file.
 */
#include "app/commandline.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ProblemSwitchesAndFiles) {
  struct Case {
    QStringList arguments;
    int testmode;
    QString file;
  };
  const Case cases[] = {
      {{}, 0, ""},
      {{"/problem"}, 1, ""},
      {{"-problem", "set.prb"}, 1, "set.prb"},
      {{"-fullproblem"}, 2, ""},
      {{"/ldproblem", "/home/me/life.prb"}, 3, "/home/me/life.prb"},
      {{"/Problem"}, 0, ""},  // a test switch is written in lower case only
      {{"-PROBLEM", "game.sgf"}, 0, "game.sgf"},
      {{"game.sgf"}, 0, "game.sgf"},
      {{"-"}, 0, "-"},
  };
  for (const Case& c : cases) {
    const app::commandline line = app::parsecommandline(c.arguments);
    // The joined arguments name the failing case.
    EXPECT_EQ(line.testmode, c.testmode) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.file, c.file) << c.arguments.join(' ').toStdString();
  }
}

}  // namespace
