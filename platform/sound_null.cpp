/*
 * Hands out one shared silent player, created on the first call.
 */
#include "platform/sound_null.h"

namespace platform {

SoundPlayer& noSoundPlayer() {
  static NullSoundPlayer none;
  return none;
}

}  // namespace platform
