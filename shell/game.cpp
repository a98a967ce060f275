/*
 * Builds one run of the game and ties its parts together. `Parts` owns the objects, `Run` hands
 * them to one another by reference, and `Game` exposes them under short names. The constructor
 * gives the room its four levels, `start` puts the main clip on the stage, and the destructor
 * quiets the stage before the parts go.
 */
#include "shell/game.h"

#include <array>

#include "clock/timer_class.h"
#include "engine/reset_class.h"
#include "engine/scene_table.h"
#include "levels/levels.h"
#include "services/ads.h"
#include "services/internet_class.h"
#include "services/sound_board.h"
#include "services/walk_class.h"
#include "shared/run.h"
#include "shell/home_class.h"
#include "shell/main_class.h"
#include "engine/room.h"
#include "engine/level_script.h"
#include "shell/save_notice.h"
#include "state/store_database.h"

namespace game {

// Members are built in the order declared, so `db` precedes the room and the sound board that take
// it. `run` refers to `ads`, `walk` and `sound` before they exist; constructors given it may store
// the reference but not use those parts.
struct Game::Parts {
  Parts(Game& g, display::Stage& stage, const display::ArtLibrary& art, const SceneTables& scenes,
        platform::Services& services, const std::string& saveDir)
      : db(saveDir),
        main(g),
        room(stage, art, scenes, main, db),
        run{stage, art, scenes, services, main, main, room, ads, walk, sound},
        home(g),
        timer(run), ads(run), walk(run), internet(run),
        saveNotice(g), sound(run, stage, services, db) {
    // Captures `this`, so a `Parts` must not move; `Game` keeps it on the heap.
    db.onWriteFailure = [this] { saveNotice.show(); };
  }
  state::StoreDatabase db;
  MainClass main;
  Room room;
  Run run;  // after main and room, which it sees by their bases
  HomeClass home;
  TimerClass timer;
  Ads ads;
  WalkClass walk;
  InternetClass internet;
  SaveNotice saveNotice;
  SoundBoard sound;
};

Game::Game(display::Stage& stage, const display::ArtLibrary& art, const SceneTables& scenes,
           platform::Services& services, std::string saveDir)
    : parts_(std::make_unique<Parts>(*this, stage, art, scenes, services, saveDir)),
      stage(stage),
      art(art),
      scenes(scenes),
      services(services),
      saveDir(std::move(saveDir)),
      db(parts_->db),
      main(parts_->main),
      room(parts_->room),
      home(parts_->home),
      timer(parts_->timer),
      reset(parts_->room.reset),
      ads(parts_->ads),
      walk(parts_->walk),
      internet(parts_->internet),
      saveNotice(parts_->saveNotice),
      sound(parts_->sound) {
  for (int n = 1; n <= 4; ++n) {
    // The script must be adopted before `level(n)` can be asked for its clock. Levels count from
    // 1, so entry 0 of the scene table is not used here.
    room.adopt(n, makeLevelScript(room, scenes.level[n]));
    room.level(n).clock.bind(parts_->db);
    // A saved place must be one the level can show: its views from the scene table, its spots
    // from the record.
    room.FrameArr.limit(n, {scenes.level[n].views, scenes.level[n].record.zoomSpots});
  }
}

Game::~Game() {
  // Tweens and timers can hold callbacks into the parts, which are destroyed after this body, so
  // they are stopped first.
  stage.tweens().stopAll();
  stage.timers().clearAll();
  if (main.MainMC) stage.root().removeChild(main.MainMC.get());
}

void Game::start() {
  stage.run([this] {
    // The sound board becomes the stage's sink before the main clip is made, so cues from its
    // first frames are heard by it.
    sound.init();
    main.construct();
    stage.root().addChild(main.MainMC);
    main.init();  // the main clip's added-to-stage notice
    if (!db.onDevice()) saveNotice.show();
  });
}

void Game::quit() {
  stage.run([this] { main.quitRequested(); });
}

LevelScript& Game::level(int num) { return room.level(num); }

state::ProgressRecord& Game::record(int num) { return room.record(num); }

}  // namespace game
