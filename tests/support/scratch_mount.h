#pragma once
// A folder on a small file system of its own, so that a test can fill the disk or make the
// folder read-only for real. It needs a mount: as root in a mount namespace of the test's own,
// otherwise in a user namespace; on a machine that allows neither, available() is false and the
// test skips.
#include <cstddef>
#include <filesystem>
#include <string>

namespace testing_support {

class ScratchMount {
 public:
  explicit ScratchMount(size_t bytes);
  ~ScratchMount();
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool available() const { return mounted_; }
  const std::string& whyNot() const { return why_; }
  const std::filesystem::path& path() const { return path_; }

  void fill();       // writes a filler file until no byte more fits
  void makeRoom();   // removes the filler
  bool full() const;  // a one-byte file does not fit
  // Remounts the file system read-only, or writable again; false when it cannot (a file on it is
  // open for writing).
  bool readOnly(bool on);

 private:
  std::filesystem::path path_;
  size_t bytes_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace testing_support

// Skips the test when the machine gives it no file system of its own.
#define SKIP_UNLESS_MOUNTED(m) \
  if (!(m).available()) GTEST_SKIP() << "no scratch file system: " << (m).whyNot()
