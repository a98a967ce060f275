#pragma once
// The machine's own network interfaces. Changes are noticed through a netlink route socket
// where the kernel has one, otherwise by listing the interfaces again every few seconds; in
// both cases `change` fires only when the list itself (names or activity) differs.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "device/services.h"

namespace platform {

// One row of the system's list. getifaddrs gives a row per address, so a name can repeat.
struct InterfaceRow {
  std::string name;
  unsigned flags = 0;  // IFF_* bits
};

// Each named interface once, in first-seen order, loopback left out; active when it is both
// up and running (up alone means configured but without a carrier).
std::vector<NetworkInterface> interfacesFrom(const std::vector<InterfaceRow>& rows);

// The rows getifaddrs gives now; none when the list cannot be read.
std::vector<InterfaceRow> systemInterfaceRows();

struct NetworkWatch {
  std::function<std::vector<InterfaceRow>()> rows = systemInterfaceRows;
  bool netlink = true;                                  // false: always list again on a timer
  std::chrono::milliseconds rescanEvery{2000};          // the timer, without netlink
};

class DesktopNetwork : public Network {
 public:
  DesktopNetwork();
  explicit DesktopNetwork(NetworkWatch watch);
  ~DesktopNetwork() override;
  DesktopNetwork(const DesktopNetwork&) = delete;
  DesktopNetwork& operator=(const DesktopNetwork&) = delete;

  std::vector<NetworkInterface> interfaces() override;
  void poll() override;
  bool watchesNetlink() const { return socket_ >= 0; }

 private:
  bool drainNetlink();  // true when the kernel reported a link change (or lost some reports)
  void closeNetlink();
  void rescan();

  NetworkWatch watch_;
  int socket_ = -1;
  std::vector<NetworkInterface> last_;
  std::chrono::steady_clock::time_point nextScan_;
};

}  // namespace platform
