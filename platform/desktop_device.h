#pragma once
// The desktop's device service: the real processor (or one named with --arch, to play as a
// phone would), screen-saver control and ending the app through SDL.
#include <string>
#include <string_view>

#include "device/services.h"

namespace platform {

// The game's name for a processor, from the machine name uname reports: "ARM", "x64", "x86",
// or the machine name itself when it is none of these.
std::string architectureName(std::string_view machine);

class DesktopDevice : public Device {
 public:
  // archOverride: a machine or architecture name that replaces the real one ("" = real).
  explicit DesktopDevice(std::string archOverride = "");
  std::string architecture() const override { return arch_; }
  void keepAwake() override;
  void exitApp() override;
  bool exitRequested() const override { return exitRequested_; }

 private:
  std::string arch_;
  bool exitRequested_ = false;
};

}  // namespace platform
