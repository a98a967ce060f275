/*
 * Carries the game's service calls over to the page's JavaScript through EM_JS functions. Text
 * crosses as C pointers and is turned into JavaScript strings before the call returns, so pointers
 * into temporaries are enough.
 */
#include "platform/web/web_services.h"

#include <emscripten.h>

namespace platform::web {

EM_JS(void, js_console, (const char* line), { console.log(UTF8ToString(line)); });
// A new tab that cannot reach back into the game's page; 0 when the browser blocked it.
EM_JS(int, js_open, (const char* url, const char* target), {
  try {
    var w = window.open(UTF8ToString(url), UTF8ToString(target));
    if (!w) return 0;
    w.opener = null;
    return 1;
  } catch (e) {
    return 0;
  }
});
// `what` is 0 to play, 1 to loop, 2 to stop everything; the request is dropped while the page has
// no Module.sounds.
EM_JS(void, js_sound, (int what, const char* name, const char* file), {
  if (Module.sounds) Module.sounds.request(what, UTF8ToString(name), UTF8ToString(file));
});
EM_JS(int, js_online, (), { return navigator.onLine ? 1 : 0; });
// Browsers refuse a wake lock to a hidden page, hence the visibility check; a rejected request is
// swallowed, as keepAwake reports nothing.
EM_JS(void, js_keep_awake, (), {
  if (navigator.wakeLock && document.visibilityState === "visible")
    navigator.wakeLock.request("screen").catch(function() {});
});
EM_JS(void, js_ended, (), { if (Module.onGameEnded) Module.onGameEnded(); });

void consoleLine(const std::string& line) { js_console(line.c_str()); }

void WebDevice::keepAwake() { js_keep_awake(); }

void WebDevice::exitApp() {
  exited_ = true;
  js_ended();
}

bool WebBrowser::openUrl(const std::string& url, const std::string& target) {
  consoleLine("[browser] opening " + url + " in a new tab");
  // Recorded before the outcome is known, so blocked addresses are listed too.
  opened.push_back(url);
  return js_open(url.c_str(), target.empty() ? "_blank" : target.c_str()) != 0;
}

std::vector<NetworkInterface> WebNetwork::interfaces() {
  // While online_ is negative the browser is asked; once setOnline has stored 0 or 1, that value
  // wins.
  bool on = online_ < 0 ? js_online() != 0 : online_ == 1;
  return {{"browser", on}};
}

void WebNetwork::setOnline(bool online) {
  int now = online ? 1 : 0;
  if (now == online_) return;
  online_ = now;
  change.emit();
}

void WebPushClient::init(const std::string& appId, const std::string& senderNumber, bool registerNow) {
  consoleLine("[push] would set up push app " + appId + " with sender " + senderNumber +
              (registerNow ? " and register this device now" : ""));
}

void WebSoundPlayer::play(const std::string& name, const std::string& file) { js_sound(0, name.c_str(), file.c_str()); }

void WebSoundPlayer::loop(const std::string& name, const std::string& file) { js_sound(1, name.c_str(), file.c_str()); }

void WebSoundPlayer::stopAll() { js_sound(2, "", ""); }

}  // namespace platform::web
