#include "platform/desktop_browser.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace platform {

bool DesktopBrowser::openUrl(const std::string& url, const std::string& target) {
  spdlog::debug("open {} ({})", url, target);
  if (url.empty()) {
    spdlog::warn("no address to open");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    spdlog::warn("could not open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
