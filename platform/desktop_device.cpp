#include "platform/desktop_device.h"

#include <SDL.h>
#include <spdlog/spdlog.h>
#include <sys/utsname.h>

namespace platform {

namespace {

std::string machineName() {
  utsname u{};
  if (uname(&u) != 0) return "unknown";
  return u.machine;
}

}  // namespace

std::string architectureName(std::string_view m) {
  if (m.starts_with("aarch64") || m.starts_with("arm")) return "ARM";  // arm64, armv7l, …
  if (m == "x86_64" || m == "amd64") return "x64";
  // i386, i486, i586, i686
  if (m.size() == 4 && m[0] == 'i' && m[1] >= '3' && m[1] <= '6' && m.substr(2) == "86") return "x86";
  return std::string(m);
}

DesktopDevice::DesktopDevice(std::string archOverride)
    : arch_(architectureName(archOverride.empty() ? machineName() : archOverride)) {
  spdlog::debug("processor architecture {}", arch_);
}

void DesktopDevice::keepAwake() { SDL_DisableScreenSaver(); }

void DesktopDevice::exitApp() {
  exitRequested_ = true;
  // The flag holds even when the event queue is not running (no window yet).
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace platform
