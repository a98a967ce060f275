/*
 * Records the addresses asked for and answers from scripted values. The interface list is updated
 * before `change` goes out, so a handler that asks again sees the new state; the signal also goes
 * out when nothing differed.
 */
#include "platform/fake_services.h"

namespace platform {

bool FakeBrowser::openUrl(const std::string& url, const std::string& target) {
  opened.push_back({url, target});
  return opens;
}

std::vector<std::string> FakeBrowser::urls() const {
  std::vector<std::string> out;
  for (auto& o : opened) out.push_back(o.url);
  return out;
}

FakeNetwork::FakeNetwork() : list_{{"wlan0", true}} {}

std::vector<NetworkInterface> FakeNetwork::interfaces() {
  ++listings;
  return list_;
}

void FakeNetwork::setInterfaces(std::vector<NetworkInterface> list) {
  list_ = std::move(list);
  change.emit();
}

void FakeNetwork::allUp() { setAll(true); }
void FakeNetwork::allDown() { setAll(false); }

void FakeNetwork::setAll(bool active) {
  for (auto& i : list_) i.active = active;
  change.emit();
}

}  // namespace platform
