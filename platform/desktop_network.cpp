/*
 * Lists the machine's network interfaces and notices changes each time poll is called. The
 * constructor tries to open a netlink socket; while socket_ holds one, poll rescans only after a
 * report, and otherwise it rescans on a timer. Both ways end in rescan, which compares the new
 * list with last_ and tells the listeners only when they differ.
 */
#include "platform/desktop_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#if defined(__linux__)
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#endif

namespace platform {

std::vector<NetworkInterface> interfacesFrom(const std::vector<InterfaceRow>& rows) {
  std::vector<NetworkInterface> out;
  for (const auto& r : rows) {
    if (r.flags & IFF_LOOPBACK) continue;
    // The first row of a name decides: eth0 with an IPv4 and an IPv6 row comes out once.
    bool seen = std::any_of(out.begin(), out.end(), [&](auto& i) { return i.name == r.name; });
    if (!seen) out.push_back({r.name, (r.flags & IFF_UP) && (r.flags & IFF_RUNNING)});
  }
  return out;
}

std::vector<InterfaceRow> systemInterfaceRows() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    spdlog::warn("cannot list network interfaces: {}", std::strerror(errno));
    return {};
  }
  // Frees the system's list on every way out, also when a push_back throws.
  std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(list, freeifaddrs);
  std::vector<InterfaceRow> rows;
  for (auto* a = list; a; a = a->ifa_next)
    if (a->ifa_name) rows.push_back({a->ifa_name, a->ifa_flags});
  return rows;
}

DesktopNetwork::DesktopNetwork() : DesktopNetwork(NetworkWatch{}) {}

DesktopNetwork::DesktopNetwork(NetworkWatch watch) : watch_(std::move(watch)) {
#if defined(__linux__)
  if (watch_.netlink) {
    // Non-blocking, because drainNetlink reads until nothing is left and would otherwise stall
    // poll.
    int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    sockaddr_nl addr{};
    addr.nl_family = AF_NETLINK;
    addr.nl_groups = RTMGRP_LINK;  // links appearing, going and changing state
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
      socket_ = fd;
    } else {
      // Saved first, since close may overwrite errno.
      int err = errno;
      if (fd >= 0) close(fd);
      spdlog::info("no netlink route socket ({}); listing interfaces on a timer", std::strerror(err));
    }
  }
#endif
  // Read after the socket is bound, so a link change in between waits there as a report instead of
  // being missed.
  last_ = interfacesFrom(watch_.rows());
  nextScan_ = std::chrono::steady_clock::now() + watch_.rescanEvery;
}

DesktopNetwork::~DesktopNetwork() { closeNetlink(); }

void DesktopNetwork::closeNetlink() {
  if (socket_ >= 0) close(socket_);
  socket_ = -1;
}

std::vector<NetworkInterface> DesktopNetwork::interfaces() { return interfacesFrom(watch_.rows()); }

void DesktopNetwork::poll() {
  if (watchesNetlink()) {
    if (drainNetlink()) rescan();
    return;
  }
  auto now = std::chrono::steady_clock::now();
  if (now < nextScan_) return;
  // Counted from now and not from the missed deadline, so a long gap between polls costs one scan,
  // not several.
  nextScan_ = now + watch_.rescanEvery;
  rescan();
}

bool DesktopNetwork::drainNetlink() {
  // The messages themselves are not read: any of them is a reason to list again.
  char buf[8192];
  bool changed = false;
  for (;;) {
    ssize_t n = recv(socket_, buf, sizeof buf, 0);
    if (n > 0) {
      // Reading on empties the queue, so a burst of reports leads to a single rescan.
      changed = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == ENOBUFS) {  // the kernel dropped reports: something changed
      changed = true;
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      spdlog::warn("netlink route socket failed ({}); listing interfaces on a timer", std::strerror(errno));
      closeNetlink();
      // Reports may have been lost with the socket, so one rescan is forced now; later polls find
      // no socket and use the timer.
      return true;
    }
    return changed;
  }
}

void DesktopNetwork::rescan() {
  auto now = interfacesFrom(watch_.rows());
  if (now == last_) return;
  // Stored before the notice, so a listener that polls again does not hear of the same change
  // twice.
  last_ = std::move(now);
  change.emit();
}

}  // namespace platform
