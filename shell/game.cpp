#include "shell/game.h"

#include <array>

#include "clock/timer_class.h"
#include "engine/reset_class.h"
#include "engine/scene_table.h"
#include "levels/levels.h"
#include "services/ads.h"
#include "services/internet_class.h"
#include "services/walk_class.h"
#include "shell/home_class.h"
#include "shell/main_class.h"
#include "shell/save_notice.h"
#include "state/records.h"
#include "state/store_database.h"

namespace game {

struct Game::Parts {
  Parts(Game& g, const std::string& saveDir)
      : db(saveDir), main(g), home(g), timer(g), reset(g), ads(g), walk(g), internet(g), saveNotice(g) {
    db.onWriteFailure = [this] { saveNotice.show(); };
    records[1] = std::make_unique<state::Globe12>();
    records[2] = std::make_unique<state::Globe1>();
    records[3] = std::make_unique<state::Globe2>();
    records[4] = std::make_unique<state::Globe3>();
    for (int n = 1; n <= 4; ++n) records[n]->bind(db);
    main.FrameArr.bind(db);
  }
  state::StoreDatabase db;
  MainClass main;
  HomeClass home;
  TimerClass timer;
  ResetClass reset;
  Ads ads;
  WalkClass walk;
  InternetClass internet;
  SaveNotice saveNotice;
  std::array<std::unique_ptr<state::ProgressRecord>, 5> records;
  std::array<std::unique_ptr<LevelScript>, 5> levels;
};

Game::Game(display::Stage& stage, const display::ArtLibrary& art, const SceneTables& scenes,
           platform::Services& services, std::string saveDir)
    : parts_(std::make_unique<Parts>(*this, saveDir)),
      stage(stage),
      art(art),
      scenes(scenes),
      services(services),
      saveDir(std::move(saveDir)),
      db(parts_->db),
      main(parts_->main),
      home(parts_->home),
      timer(parts_->timer),
      reset(parts_->reset),
      ads(parts_->ads),
      walk(parts_->walk),
      internet(parts_->internet),
      saveNotice(parts_->saveNotice) {
  for (int n = 1; n <= 4; ++n) {
    if (scenes.level[n].level != n) throw SceneError("the scene table of level " + std::to_string(n) + " is missing");
    parts_->levels[n] = makeLevelScript(*this, scenes.level[n]);
    parts_->levels[n]->clock.bind(parts_->db);
    // A saved place must be one the level can show: its views from the scene table, its spots
    // from the record.
    main.FrameArr.limit(n, {scenes.level[n].views, record(n).level().zoomSpots});
  }
}

Game::~Game() {
  stage.tweens().stopAll();
  stage.timers().clearAll();
  if (main.MainMC) stage.root().removeChild(main.MainMC.get());
}

void Game::start() {
  stage.run([this] {
    main.construct();
    stage.root().addChild(main.MainMC);
    main.init();  // the main clip's added-to-stage notice
    if (!db.onDevice()) saveNotice.show();
  });
}

void Game::quit() {
  stage.run([this] { main.quitRequested(); });
}

LevelScript& Game::level(int num) { return *parts_->levels.at(num); }

state::ProgressRecord& Game::record(int num) { return *parts_->records.at(num); }

}  // namespace game
