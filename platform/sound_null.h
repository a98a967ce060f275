#pragma once
// A device without sound output: the game plays nothing.
#include "device/sound_player.h"

namespace platform {

class NullSoundPlayer : public SoundPlayer {
 public:
  bool supported() const override { return false; }
  void play(const std::string&, const std::string&) override {}
  void loop(const std::string&, const std::string&) override {}
  void stopAll() override {}
};

}  // namespace platform
