/*
 * Mounts a tmpfs of a chosen size that processes outside the test's namespace do not see. The
 * constructor enters a private mount namespace, makes a temporary folder and mounts on it; the
 * first step to fail leaves its reason in why_ and mounted_ false. The other methods act on real
 * files under path_, so they need a mount that succeeded. The destructor detaches the mount before
 * it removes the folder.
 */
#include "support/scratch_mount.h"

#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

bool writeFile(const char* file, const std::string& text) {
  const int fd = ::open(file, O_WRONLY);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// Once per test process: a mount namespace of its own, so that nothing mounted here is seen
// outside and every mount goes when the process ends.
bool ownNamespace(std::string& why) {
  // The static runs this once and keeps the outcome, so later mounts reuse the namespace or report
  // the same reason; an empty string means success.
  static std::string failure = [] {
    std::error_code ec;
    auto tasks = fs::directory_iterator("/proc/self/task", ec);
    if (!ec && std::distance(tasks, fs::directory_iterator()) > 1) return std::string("the test runs threads");
    // Read before unshare, because in a new user namespace the ids are unmapped until the maps
    // below are written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
      if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    } else {
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return std::string("no user namespace: ") + std::strerror(errno);
      // Without privileges, gid_map can be written only after setgroups is denied.
      writeFile("/proc/self/setgroups", "deny");
      if (!writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
          !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return std::string("cannot map the user into its namespace");
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("mount --make-rprivate /: ") + std::strerror(errno);
    return std::string();
  }();
  why = failure;
  return failure.empty();
}

}  // namespace

ScratchMount::ScratchMount(size_t bytes) : bytes_(bytes) {
  if (!ownNamespace(why_)) return;
  // mkdtemp fills in the X's in place, so path_ is set afterwards and stays empty on failure,
  // which the destructor checks.
  std::string pattern = (fs::temp_directory_path() / "escape-disk-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    why_ = std::string("mkdtemp: ") + std::strerror(errno);
    return;
  }
  path_ = pattern;
  const std::string options = "size=" + std::to_string(bytes_) + ",mode=0700";
  if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    why_ = std::string("mount tmpfs: ") + std::strerror(errno);
    fs::remove(path_);
    return;
  }
  mounted_ = true;
}

ScratchMount::~ScratchMount() {
  // The lazy detach succeeds even while a file on the mount is still open.
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code ec;
  if (!path_.empty()) fs::remove(path_, ec);
}

void ScratchMount::fill() {
  std::ofstream out(path_ / "filler", std::ios::binary | std::ios::app);
  const std::vector<char> block(4096, 'x');
  // Flushing each block makes a full disk end the loop here. The stream is then in a failed state,
  // and unless that is cleared the byte loop stops at once.
  while (out.write(block.data(), block.size()) && out.flush()) {
  }
  // Whatever did not fit in a whole block, byte by byte.
  out.clear();
  while (out.put('x') && out.flush()) {
  }
}

void ScratchMount::makeRoom() {
  std::error_code ec;
  fs::remove(path_ / "filler", ec);
}

bool ScratchMount::full() const {
  const fs::path probe = path_ / "probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // A failed open counts as full, so a read-only mount does too.
  if (fd < 0) return true;
  const bool wrote = ::write(fd, "x", 1) == 1 && ::fsync(fd) == 0;
  ::close(fd);
  ::unlink(probe.c_str());
  return !wrote;
}

bool ScratchMount::readOnly(bool on) {
  const std::string options = "size=" + std::to_string(bytes_) + ",mode=0700";
  return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | (on ? MS_RDONLY : 0), options.c_str()) == 0;
}

}  // namespace testing_support
