// A scratch folder for the tool tests: made empty before each test under
// the system's temporary folder (named after the tool and the process),
// removed after it, with helpers to write and read its files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/safefile.h"

class ScratchFolder : public ::testing::Test {
 protected:
  explicit ScratchFolder(const std::string& tool)
      : dir_(std::filesystem::temp_directory_path() / ("brovan_" + tool + "_" + std::to_string(::getpid()))) {}
  void SetUp() override {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::writefilesafely(dir_ / name, text));
  }
  std::string read(const std::string& name) {
    std::string text;
    EXPECT_TRUE(platform::readwholefile(dir_ / name, text));
    return text;
  }
  std::filesystem::path dir_;
};
