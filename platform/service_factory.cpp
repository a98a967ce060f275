#include "platform/service_factory.h"

#include "platform/null_services.h"

#if defined(__linux__)
#include "platform/desktop_browser.h"
#include "platform/desktop_device.h"
#include "platform/desktop_network.h"
#endif

namespace platform {

OwnedServices nullServices() {
  return {std::make_unique<NullDevice>(), std::make_unique<NullBrowser>(), std::make_unique<NullNetwork>()};
}

// A new platform adds its services beside the desktop ones, under its own condition.
#if defined(__linux__)
OwnedServices makeServices(const ServiceOptions& options) {
  return {std::make_unique<DesktopDevice>(options.arch), std::make_unique<DesktopBrowser>(),
          std::make_unique<DesktopNetwork>()};
}
#else
OwnedServices makeServices(const ServiceOptions&) { return nullServices(); }
#endif

}  // namespace platform
