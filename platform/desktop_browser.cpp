#include "platform/desktop_browser.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool hasScheme(const std::string& a) {
  size_t colon = a.find(':');
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(a[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    char c = a[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// Every byte of a path that is not plainly safe in a URL is written as %XX.
std::string encodedPath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') out += char(c);
    else out += {'%', hex[c >> 4], hex[c & 15]};
  }
  return out;
}

}  // namespace

std::string desktopAddress(const std::string& root, const std::string& address) {
  if (address.empty() || hasScheme(address)) return address;
  if (root.empty()) return "";
  // A relative address may carry a #fragment or ?query after the file's name.
  size_t cut = address.find_first_of("#?");
  std::string rel = address.substr(0, cut), rest = cut == std::string::npos ? "" : address.substr(cut);
  fs::path rootPath = fs::weakly_canonical(fs::absolute(root));
  fs::path file = fs::weakly_canonical(rootPath / rel);
  // Nothing outside the game's own folder ("../../etc/passwd"), and only a file that is there.
  auto [r, f] = std::mismatch(rootPath.begin(), rootPath.end(), file.begin(), file.end());
  if (r != rootPath.end() || !fs::is_regular_file(file)) return "";
  return "file://" + encodedPath(file.generic_string()) + rest;
}

bool DesktopBrowser::openUrl(const std::string& url, const std::string& target) {
  spdlog::debug("open {} ({})", url, target);
  if (url.empty()) {
    spdlog::warn("no address to open");
    return false;
  }
  std::string address = desktopAddress(root_, url);
  if (address.empty()) {
    spdlog::warn("{} is not among the game's pages in '{}'", url, root_);
    return false;
  }
  if (SDL_OpenURL(address.c_str()) != 0) {
    spdlog::warn("could not open {}: {}", address, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
