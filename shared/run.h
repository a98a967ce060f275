#pragma once
// What the clock and the services see of one run: the stage, its art and the levels' tables,
// the device, the shell's fields and what they may ask of the shell, the room engine, and each
// other. Game makes one.
#include "device/services.h"
#include "display/art_library.h"
#include "display/stage.h"
#include "shared/shell_fields.h"
#include "shared/shell_host.h"

namespace game {

class Room;
struct SceneTables;
class Ads;
class WalkClass;
class SoundBoard;

struct Run {
  display::Stage& stage;
  const display::ArtLibrary& art;
  const SceneTables& scenes;
  platform::Services& services;
  ShellFields& main;
  ShellHost& shell;
  Room& room;
  Ads& ads;
  WalkClass& walk;
  SoundBoard& sound;
};

}  // namespace game
