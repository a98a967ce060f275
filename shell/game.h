#pragma once
// One run of the game: every class of the game with its state, from launch until the app ends.
// The game's state is "class-level" (one of each); holding it in one object per run is what lets
// a relaunch, or a test, start from a clean slate.
#include <memory>
#include <string>

#include "display/art_library.h"
#include "display/stage.h"
#include "device/services.h"

namespace state {
class ProgressRecord;
class StoreDatabase;
}

namespace game {

class MainClass;
class HomeClass;
class TimerClass;
class ResetClass;
class Ads;
class WalkClass;
class InternetClass;
class SaveNotice;
class SoundBoard;
class LevelScript;
class Room;
struct SceneTables;

class Game {
 public:
  Game(display::Stage& stage, const display::ArtLibrary& art, const SceneTables& scenes,
       platform::Services& services, std::string saveDir);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The platform creates the main clip and puts it on the stage.
  void start();
  // The player closes the window: the app's own quit path (saves a level in play).
  void quit();

  LevelScript& level(int num);              // the script of level 1..4
  state::ProgressRecord& record(int num);   // the progress record of level 1..4

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;  // first: the references below point into it

 public:
  display::Stage& stage;
  const display::ArtLibrary& art;
  const SceneTables& scenes;
  platform::Services& services;
  const std::string saveDir;

  state::StoreDatabase& db;
  MainClass& main;
  Room& room;
  HomeClass& home;
  TimerClass& timer;
  ResetClass& reset;
  Ads& ads;
  WalkClass& walk;
  InternetClass& internet;
  SaveNotice& saveNotice;
  SoundBoard& sound;
};

}  // namespace game
