#pragma once
// Opens web addresses in the desktop's own browser.
#include "platform/services.h"

namespace platform {

class DesktopBrowser : public Browser {
 public:
  // The target is not ours to choose on a desktop: the browser opens a window or a tab.
  bool openUrl(const std::string& url, const std::string& target = "_blank") override;
};

}  // namespace platform
