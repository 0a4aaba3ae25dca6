// The npm package @sabaki/sgf, another project's SGF reader, with which
// tests cross-check the records we write.
//
// It is installed once per build tree into BROVAN_BINARY_DIR/sabaki-sgf;
// tests that run at once wait for one another's install. Without node and
// npm, or when the install fails, the test is skipped and says why. Call
// needsabakisgf where the cross-check starts, then return when the test
// IsSkipped().
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Sets folder to the folder whose node_modules holds @sabaki/sgf (a node
// script takes it as require(folder + '/node_modules/@sabaki/sgf')).
inline void needsabakisgf(std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  folder = fs::path(BROVAN_BINARY_DIR) / "sabaki-sgf";
  if (std::system("command -v npm >/dev/null 2>&1 && command -v node >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "npm or node is not installed: the cross-check with @sabaki/sgf is skipped";
  }
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const int lock = ::open((folder / "install.lock").c_str(), O_RDWR | O_CREAT, 0644);
  if (lock >= 0) ::flock(lock, LOCK_EX);
  int status = 0;
  if (!fs::exists(folder / "node_modules/@sabaki/sgf/package.json")) {
    const std::string install = "npm install --silent --no-audit --no-fund --prefix '" + folder.string() +
                                "' @sabaki/sgf@3 >'" + (folder / "npm.log").string() + "' 2>&1";
    status = std::system(install.c_str());
  }
  if (lock >= 0) ::close(lock);  // and with it the lock
  if (status != 0) {
    std::ifstream log(folder / "npm.log");
    std::stringstream text;
    text << log.rdbuf();
    GTEST_SKIP() << "npm could not install @sabaki/sgf@3, the cross-check is skipped:\n" << text.str();
  }
}
