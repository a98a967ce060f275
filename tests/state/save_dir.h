/*
 * Makes a uniquely named folder under the system's temporary folder and deletes it with its
 * contents on destruction. Tests pass path() to the database, then use file() and setAside() to
 * see what was left there.
 */
#pragma once
// A fresh save folder per test, removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace state_testing {

class SaveDir {
 public:
  SaveDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "escape-saves-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real name afterwards.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
  }
  ~SaveDir() {
    std::error_code ec;
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time, possibly while the other object still uses
  // it.
  SaveDir(const SaveDir&) = delete;
  SaveDir& operator=(const SaveDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file() const { return path_ / "saves.db"; }

  // Names in the folder that start with "saves.db.damaged-".
  std::vector<std::filesystem::path> setAside() const {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(path_))
      if (e.path().filename().string().starts_with("saves.db.damaged-")) found.push_back(e.path());
    // Directory iteration has no fixed order.
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace state_testing
