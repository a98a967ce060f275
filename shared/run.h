#pragma once
// What the clock and the services see of one run: the stage and its art, the device, the shell's
// fields and what they may ask of the shell, the room engine, and each other. Game makes one.
namespace display {
class ArtLibrary;
class Stage;
}  // namespace display
namespace platform {
struct Services;
}

namespace game {

struct ShellFields;
class ShellHost;
class Room;
class Ads;
class WalkClass;
class SoundBoard;

struct Run {
  display::Stage& stage;
  const display::ArtLibrary& art;
  platform::Services& services;
  ShellFields& main;
  ShellHost& shell;
  Room& room;
  Ads& ads;
  WalkClass& walk;
  SoundBoard& sound;
};

}  // namespace game
