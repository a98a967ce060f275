// The rate-this-app prompt and push registration: set up once at start-up, logged, nothing else.
#include <build_config.h>
#include <spdlog/spdlog.h>

#include "device/push_client.h"
#include "device/rating_prompt.h"
#include "services/ads.h"
#include "shared/run.h"

namespace game {

// Without device support `ratePrompt_` stays null, which turns `onInvoke` and `showRatingsPageNow`
// into no-ops, and none of the handlers below is subscribed.
void Ads::RatePromptInit() {
  platform::RatingPrompt& prompt = g.services.rating;
  if (!prompt.supported()) return;
  prompt.create({config::kRatingStoreAppId, "Rate This App", "If you like this app, please rate it!", "Rate Now",
                 "Ask Me Later", "Don't ask again"},
                {0, 3, 0});
  // The prompt belongs to the device services; this is a borrowed pointer. It is set before the
  // subscriptions, so an invoke notice finds it in place.
  ratePrompt_ = &prompt;
  // The invoke notice comes from the device, the other five from the prompt itself.
  g.services.device.invoke.subscribe("onInvoke", [this] { g.stage.run([&] { onInvoke(); }); });
  prompt.rate.subscribe("onRate", [this] { g.stage.run([&] { onRate(); }); });
  prompt.later.subscribe("onLater", [this] { g.stage.run([&] { onLater(); }); });
  prompt.never.subscribe("onNever", [this] { g.stage.run([&] { onNever(); }); });
  prompt.networkUnavailable.subscribe("onNetworkUnavailable", [this] { g.stage.run([&] { onNetworkUnavailable(); }); });
  prompt.shown.subscribe("onPromptShown", [this] { g.stage.run([&] { onPromptShown(); }); });
}

void Ads::onInvoke() {
  // Every invoke notice is passed on as a launch; when to ask the player is left to the prompt.
  if (ratePrompt_) ratePrompt_->appLaunched();
}

// Every Rate button: the store's page at once. Without a prompt there is nothing to open it.
void Ads::showRatingsPageNow() {
  if (ratePrompt_) ratePrompt_->showRatingsPageNow();
}

// The player's answers change nothing in the game's state. These handlers only leave a line in the
// trace, so a new reaction to an answer would start here.
void Ads::onRate() { spdlog::debug("[ads] User did rate!"); }
void Ads::onLater() { spdlog::debug("[ads] user declined to rate."); }
void Ads::onNever() { spdlog::debug("[ads] user will never rate!"); }
void Ads::onNetworkUnavailable() { spdlog::debug("[ads] Prompt could not be shown (internet connection?)"); }
void Ads::onPromptShown() { spdlog::debug("[ads] Prompt is showing"); }

// Both conditions must hold: a client that is supported but has no notifications available is
// never initialised, and its events stay without handlers.
void Ads::PushInit() {
  platform::PushClient& push = g.services.push;
  if (!push.supported() || !push.notificationsAvailable()) return;
  setupPushService();
}

// Makes no support check of its own, so it has to be reached through `PushInit`. Calling it again
// would initialise and subscribe a second time.
void Ads::setupPushService() {
  platform::PushClient& push = g.services.push;
  push.init(ShellFields::PUSH_APP_ID, ShellFields::PUSH_SENDER_NUMBER, true);
  push.alertDismissed.subscribe("onAlertDismissed", [this](const std::string& alert) {
    g.stage.run([&] { onAlertDismissed(alert); });
  });
  // The foreground and resumed notices are two separate events that share one key and one handler,
  // so `onPushNotification` cannot tell which of them brought the message.
  push.foregroundNotification.subscribe("onPushNotification", [this](const platform::PushNotification& n) {
    g.stage.run([&] { onPushNotification(n); });
  });
  push.resumedFromNotification.subscribe("onPushNotification", [this](const platform::PushNotification& n) {
    g.stage.run([&] { onPushNotification(n); });
  });
  push.tokenRegistered.subscribe("onTokenRegistered", [this](const std::string& token) {
    g.stage.run([&] { onTokenRegistered(token); });
  });
  push.registrationFailed.subscribe("onRegistrationFailed", [this](const platform::PushError& e) {
    g.stage.run([&] { onRegistrationFailed(e); });
  });
}

void Ads::onAlertDismissed(const std::string& alert) { spdlog::debug("[ads] dismissed alert {}", alert); }

// The payload is written out and not acted on: a notification opens no screen and changes no
// progress.
void Ads::onPushNotification(const platform::PushNotification& n) {
  spdlog::debug("[ads] {}={},{},{}", n.type, n.payload, n.badge, n.title);
}

// The token identifies the device to the push service: it stays off the trace.
void Ads::onTokenRegistered(const std::string&) { spdlog::debug("[ads] token registered:"); }

void Ads::onRegistrationFailed(const platform::PushError& e) {
  spdlog::debug("[ads] reg failed: {}={}", e.id, e.message);
}

}  // namespace game
