// A fresh, empty folder for one test, removed again when the test ends.
// Its name carries the process id and the running test's name, so tests
// running side by side never share one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

class scratchfolder {
 public:
  explicit scratchfolder(const std::string& prefix) {
    path_ = std::filesystem::temp_directory_path() /
            ("brovan-" + prefix + "-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~scratchfolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  scratchfolder(const scratchfolder&) = delete;
  scratchfolder& operator=(const scratchfolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }

 private:
  std::filesystem::path path_;
};
