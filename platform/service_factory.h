#pragma once
// The set of device services the game runs with.
#include <memory>
#include <string>

#include "platform/services.h"

namespace platform {

struct OwnedServices {
  std::unique_ptr<Device> device;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<Network> network;
  Services view() { return Services{*device, *browser, *network}; }
};

struct ServiceOptions {
  std::string arch;  // --arch: the processor architecture to report instead of the real one
};

// The services of the device the game was built for; each platform's build defines it once.
OwnedServices makeServices(const ServiceOptions& options = {});

// Services that are all unsupported.
OwnedServices nullServices();

}  // namespace platform
