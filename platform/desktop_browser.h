#pragma once
// Opens web addresses in the desktop's own browser.
#include <string>

#include "device/services.h"

namespace platform {

class DesktopBrowser : public Browser {
 public:
  // `dataRoot`: the folder that holds the game's own pages (build/ or the installed game).
  explicit DesktopBrowser(std::string dataRoot = "") : root_(std::move(dataRoot)) {}
  // The target is not ours to choose on a desktop: the browser opens a window or a tab.
  bool openUrl(const std::string& url, const std::string& target = "_blank") override;

 private:
  std::string root_;
};

// The address the desktop opens: one with a scheme as it is; a relative one as the file:// address
// of that file below `root`, "" when there is no root or no such file.
std::string desktopAddress(const std::string& root, const std::string& address);

}  // namespace platform
