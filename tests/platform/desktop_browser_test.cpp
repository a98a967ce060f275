// The desktop's addresses: the game's own pages open as files where its data lies.
#include "platform/desktop_browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(DesktopAddress, RelativeAddressesAreFilesBelowTheDataRootOnlyWhenThere) {
  // The process id keeps parallel runs apart, and the space in the folder name forces
  // percent-encoding.
  fs::path root = fs::temp_directory_path() / ("desktop-address-" + std::to_string(::getpid())) / "my game";
  fs::create_directories(root / "walkthroughs/level1");
  std::ofstream(root / "walkthroughs/level1/index.html") << "page";
  std::ofstream(root / "secret.txt") << "x";
  // The expected prefix uses the canonical path because the temporary directory may itself be a
  // symbolic link.
  std::string r = root.string(), encoded = "file://" + fs::weakly_canonical(root).generic_string();
  encoded.replace(encoded.find("my game"), 7, "my%20game");
  struct Case {
    std::string root, address, want;
  } cases[] = {
      {r, "walkthroughs/level1/index.html", encoded + "/walkthroughs/level1/index.html"},
      {r, "walkthroughs/level1/index.html#step-3", encoded + "/walkthroughs/level1/index.html#step-3"},
      {r, "walkthroughs/level2/index.html", ""},                 // not made: nothing to open
      {r, "walkthroughs/../../escape.html", ""},                  // outside the game's folder
      {r + "/walkthroughs", "../secret.txt", ""},
      {"", "walkthroughs/level1/index.html", ""},                 // no root known
      {r, "https://fourrooms.example.com/rate", "https://fourrooms.example.com/rate"},
      {"", "file:///tmp/x.html", "file:///tmp/x.html"},
      {r, "", ""},
  };
  // secret.txt exists, so its empty result comes from lying outside the root, not from being
  // absent.
  for (auto& c : cases) EXPECT_EQ(platform::desktopAddress(c.root, c.address), c.want) << c.root << " + " << c.address;
  fs::remove_all(root.parent_path());
}

}  // namespace
