/*
 * Decides what may be heard and keeps one background loop in step with the screen. Pauses reach it
 * as notices from the device and the ads, as shell fields it reads, and as the player's switch;
 * `silenced` joins them into one answer for effects and loop alike. Effects pass through `play`
 * and are dropped while silent. The loop is worked out afresh by `refresh`, which must be called
 * after a change the board gets no notice of, such as a new room or the start of a break. `init`
 * has to run before stage sounds arrive here.
 */
#include "services/sound_board.h"

#include <spdlog/spdlog.h>

#include "display/stage.h"
#include "device/ads_banner.h"
#include "device/ads_video.h"
#include "device/sound_player.h"
#include "shared/run.h"
#include "state/store_table.h"

namespace game {

namespace {
// Keys of the notices the board listens to.
constexpr const char* kToBackground = "soundToBackground";
constexpr const char* kToForeground = "soundToForeground";
constexpr const char* kAdShown = "soundFullScreenAd";
constexpr const char* kAdGone = "soundFullScreenAdGone";
constexpr const char* kVideo = "soundVideoAd";
}  // namespace

SoundBoard::SoundBoard(Run& g, display::Stage& stage, platform::Services& services, state::StoreDatabase& db)
    : g(g), stage_(stage), services_(services), settings_(db, state::settingsStore()) {}

// The subscriptions capture `this`, so they go, by the same keys `init` used, before the board
// does. The stage's sink is cleared only if it is still this board, so a successor's stays in
// place.
SoundBoard::~SoundBoard() {
  if (stage_.soundSink() == this) stage_.setSoundSink(nullptr);
  services_.device.deactivate.unsubscribe(kToBackground);
  services_.device.activate.unsubscribe(kToForeground);
  services_.bannerAds.screenPresented.unsubscribe(kAdShown);
  services_.bannerAds.screenDismissed.unsubscribe(kAdGone);
  services_.videoAds.event.unsubscribe(kVideo);
  // The run is over: its loop ends with it.
  if (!looping_.empty()) player().loop("", "");
}

platform::SoundPlayer& SoundBoard::player() const { return services_.sound; }

void SoundBoard::init() {
  nlohmann::json saved = settings_.read();
  // Anything but an object with a boolean "sound" is ignored, and the switch keeps its default,
  // on.
  if (saved.is_object() && saved.contains("sound") && saved["sound"].is_boolean()) on_ = saved["sound"].get<bool>();
  stage_.setSoundSink(this);
  platform::Services& s = services_;
  s.device.deactivate.subscribe(kToBackground, [this] {
    background_ = true;
    refresh();
  });
  // Back in front, the sound waits for the sound-restart hook of the stage's activation.
  s.device.activate.subscribe(kToForeground, [this] { background_ = false; });
  s.bannerAds.screenPresented.subscribe(kAdShown, [this] {
    fullScreenAd_ = true;
    refresh();
  });
  s.bannerAds.screenDismissed.subscribe(kAdGone, [this] {
    fullScreenAd_ = false;
    refresh();
  });
  s.videoAds.event.subscribe(kVideo, [this](const platform::VideoEvent& e) {
    using Type = platform::VideoEvent::Type;
    // Requests and clicks also arrive on this event; only opening and closing change what may be
    // heard.
    if (e.type != Type::Opened && e.type != Type::Closed) return;
    videoAd_ = e.type == Type::Opened;
    refresh();
  });
}

// The flags are tested first, then the screen. The break is read from the clip's label, so
// `refresh` must follow the label change, as `ADSCLIP_2` does.
bool SoundBoard::silenced() const {
  const ShellFields& M = g.main;
  if (!on_ || background_ || fullScreenAd_ || videoAd_ || M.gameInterPause) return true;
  std::string screen = M.screenLabel();
  if (screen.empty() || screen == "a1") return true;  // the loader
  return M.ADSCLIP && M.ADSCLIP->currentLabel() == "a2";  // an advertising break
}

// For example, level 3's room on the stage looks up "3". Once that clip has no parent the key is
// "title", even if the field still holds it. A key without an entry gives no loop.
std::string SoundBoard::wantedLoop() const {
  const ShellFields& M = g.main;
  std::string screen = M.screenLabel(), key;
  if (screen == "a2" || screen == "a3") key = "title";
  // On the game screen a room on the stage has its own loop; the carousel keeps the title's.
  if (screen == "a4") key = M.currentLevelClip && M.currentLevelClip->parent() ? std::to_string(M.levelNum()) : "title";
  const auto& loops = g.art.sounds().loops;
  auto it = loops.find(key);
  return it == loops.end() ? std::string() : it->second;
}

const std::string* SoundBoard::fileOf(const std::string& name, std::string_view why) {
  const std::string* file = g.art.sounds().file(name);
  // `insert` reports true only for a new name, so a sound without a file is warned about once, not
  // at every play.
  if (!file && told_.insert(name).second)
    spdlog::warn("[sound] '{}' ({}) has no file in the art's sounds; it stays silent", name, why);
  return file;
}

void SoundBoard::play(const std::string& name, std::string_view why) {
  if (!player().supported() || silenced()) return;
  if (const std::string* file = fileOf(name, why)) player().play(name, *file);
}

void SoundBoard::cue(std::string_view event) {
  const auto& cues = g.art.sounds().cues;
  auto it = cues.find(std::string(event));
  if (it != cues.end()) play(it->second, event);
}

void SoundBoard::sound(std::string_view name) { play(std::string(name), "a room's own sound"); }

void SoundBoard::stopAll() {
  // `looping_` is cleared because the player no longer runs the loop; otherwise a later `refresh`
  // would find nothing to change. `stopped_` keeps that refresh from starting it at once.
  stopped_ = true;
  looping_.clear();
  if (player().supported()) player().stopAll();
}

void SoundBoard::restart() {
  stopped_ = false;
  refresh();
}

void SoundBoard::refresh() {
  if (!player().supported()) return;
  std::string shown = wantedLoop();
  // Screens "a2" and "a3" both want the title loop, so moving between them is no change here and a
  // stopped loop stays stopped.
  if (shown != shown_) {
    shown_ = shown;
    stopped_ = false;  // a new screen or room brings its own loop
  }
  std::string want = silenced() || stopped_ ? std::string() : shown;
  const std::string* file = want.empty() ? nullptr : fileOf(want, "a loop");
  if (!file) want.clear();
  // Asking for the loop already playing would start it over, so repeated refreshes end here. A
  // loop without a file counts as silence.
  if (want == looping_) return;
  looping_ = want;
  player().loop(want, file ? *file : std::string());
}

void SoundBoard::setOn(bool on) {
  on_ = on;
  settings_.write({{"sound", on_}});
  refresh();
}

void SoundBoard::armSwitch(display::Clip& button) {
  button.gotoAndStop(on_ ? "a1" : "a2");
  button.makeClickable("soundSwitchFun", [this](display::MouseEvent& e) {
    // `setOn` comes first, so the label below it is chosen from the new state.
    setOn(!on_);
    e.currentTarget->gotoAndStop(on_ ? "a1" : "a2");
  });
  refresh();
}

}  // namespace game
