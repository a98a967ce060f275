#pragma once
// The game's sounds: which sound each event plays (the art's sound table), the loop of the
// screen or room being shown, the sound switch and its settings store, and the game's pauses.
// Nothing plays while the switch is off, on the loader, in the background, behind the offline
// dialog, during a full-screen or video advertisement or an advertising break. "Stop all
// sounds" stops everything; the loop then comes back with the sound-restart hook
// (`soundFun_new`) or with the next screen or room.
#include <set>
#include <string>
#include <string_view>

#include "display/sound_sink.h"
#include "state/store.h"

namespace display {
class Clip;
class Stage;
}
namespace platform {
struct Services;
class SoundPlayer;
}
namespace state {
class StoreDatabase;
}

namespace game {

struct Run;

class SoundBoard : public display::SoundSink {
 public:
  SoundBoard(Run& g, display::Stage& stage, platform::Services& services, state::StoreDatabase& db);
  ~SoundBoard() override;

  void init();  // at launch: the switch as last set, the device's and the ads' notices

  void cue(std::string_view event) override;
  void sound(std::string_view name) override;
  void stopAll() override;

  void restart();  // the sound-restart hook
  void refresh();  // a screen, room, break or pause changed: the loop follows
  // The sound switch `soundBtn` of the title screen or the in-game bar: shows the switch's
  // state ("a1" on, "a2" off) and turns it over when tapped.
  void armSwitch(display::Clip& button);
  void setOn(bool on);
  bool on() const { return on_; }
  bool silenced() const;
  std::string wantedLoop() const;  // the loop of what is shown, "" for none

 private:
  void play(const std::string& name, std::string_view why);
  const std::string* fileOf(const std::string& name, std::string_view why);
  platform::SoundPlayer& player() const;

  Run& g;
  display::Stage& stage_;
  platform::Services& services_;
  state::Store settings_;
  bool on_ = true;
  bool background_ = false;  // the app went to the background and has not come back
  bool fullScreenAd_ = false, videoAd_ = false;
  bool stopped_ = false;     // "stop all sounds" came after the loop started
  std::string looping_;      // the loop's sound playing now
  std::string shown_;        // the loop of what was shown at the last refresh
  std::set<std::string> told_;  // sounds already reported missing
};

}  // namespace game
