// Saves that do not reach the device, on a real small disk: the game plays on what it holds, tries
// again at every save point, and tells the player once that progress is not being saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "shell/save_notice.h"
#include "support/played_game.h"
#include "support/scratch_mount.h"

using nlohmann::json;
using testing_support::PlayedGame;
using testing_support::ScratchMount;

namespace {

constexpr size_t kDiskBytes = 2 * 1024 * 1024;
const std::string kToLevel4 = std::string(PlayedGame::kToCarousel) + PlayedGame::kChooseLevel4;
const std::string kContinue = "tap SelectionMc.loadbtn\nsettle\n";
const std::string kHomeYes = "tap SelectionMc.hm_btn\nsettle\ntap HomeMc.hmeYesBtn\nsettle\n";

// The notices on the stage: the game shows at most one a run.
long notices(PlayedGame& g) {
  const auto& on = g.driver().stage().root().children();
  return std::count_if(on.begin(), on.end(), [](const auto& c) { return c->name() == "saveNotice"; });
}

}  // namespace

TEST(SaveFailure, TheDiskFillsDuringPlayAndNothingThePlayerDidIsLost) {
  ScratchMount disk(kDiskBytes);
  SKIP_UNLESS_MOUNTED(disk);
  PlayedGame g("ARM", false, disk.path());
  g.play(kToLevel4 + PlayedGame::kPlay + "wait 60000\n" + kHomeYes);
  EXPECT_EQ(notices(g), 0);

  g.play(std::string(PlayedGame::kChooseLevel4) + kContinue);
  disk.fill();
  g.play("wait 60000\n" + kHomeYes);
  const json later = g.state()["score"];
  EXPECT_EQ(notices(g), 1) << "the player is told that progress is not being saved";

  // Choosing the level reads its stores, which are behind what the game holds.
  g.play(PlayedGame::kChooseLevel4);
  EXPECT_EQ(g.state()["score"], later);
  g.play(kContinue + "wait 10000\n" + kHomeYes);
  EXPECT_EQ(notices(g), 1) << "once a run";
  g.play(PlayedGame::kChooseLevel4);
  const json last = g.state()["score"];
  EXPECT_EQ(last, later.get<int>() + 70);

  // Room again: the next save point writes it all, and a new run finds it.
  disk.makeRoom();
  g.play(kContinue + "close\n" + kToLevel4);
  g.play("expect-clip SelectionMc.loadbtn frame 2\n");
  EXPECT_EQ(g.state()["score"], last);
  EXPECT_EQ(notices(g), 0);
}

// A disk that is full, or a folder that is read-only, when the game starts: the save is read,
// Continue is offered, the player is told once, and the save is still there when the device is
// usable again.
TEST(SaveFailure, AnUnusableDeviceAtStartReadsTheSaveAndSaysSo) {
  struct Case {
    const char* name;
    std::function<bool(ScratchMount&)> spoil, mend;
  };
  const Case cases[] = {
      {"full disk", [](ScratchMount& d) { d.fill(); return d.full(); }, [](ScratchMount& d) { d.makeRoom(); return true; }},
      {"read-only folder", [](ScratchMount& d) { return d.readOnly(true); },
       [](ScratchMount& d) { return d.readOnly(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchMount disk(kDiskBytes);
    SKIP_UNLESS_MOUNTED(disk);
    json saved;
    {
      PlayedGame g("ARM", false, disk.path());
      g.play(kToLevel4 + PlayedGame::kPlay + "wait 5000\n" + kHomeYes);
      saved = g.state()["score"];
    }
    ASSERT_TRUE(c.spoil(disk));
    {
      PlayedGame g("ARM", false, disk.path());
      EXPECT_EQ(notices(g), 1);
      g.play(kToLevel4 + "expect-clip SelectionMc.loadbtn frame 2\n");
      EXPECT_EQ(g.state()["score"], saved);
      g.play(kContinue + "wait 5000\n" + kHomeYes + "relaunch\n");
      EXPECT_EQ(notices(g), 1) << "told again in the next run, where saves fail as well";
    }
    ASSERT_TRUE(c.mend(disk));
    PlayedGame g("ARM", false, disk.path());
    g.play(kToLevel4 + "expect-clip SelectionMc.loadbtn frame 2\n");
    EXPECT_EQ(g.state()["score"], saved) << "the save on the device is the one from before";
    EXPECT_EQ(notices(g), 0);
  }
}

// The notice is in the art, plays by itself, and lets every tap through.
TEST(SaveFailure, TheNoticeFadesAndTakesNoTaps) {
  PlayedGame g;
  g.play(PlayedGame::kToCarousel);
  g.game().saveNotice.show();
  g.game().saveNotice.show();
  ASSERT_EQ(notices(g), 1);
  display::Clip& notice = *g.game().saveNotice.clip();
  EXPECT_TRUE(notice.isPlaying());
  // Laid right over a level's card, the notice does not keep the tap from it.
  g.play("wait 500\n");
  const display::Point card = g.main().FrameClip->find("LevelSelectMc.l4")->bounds().centre();
  const display::Point middle = notice.bounds().centre();
  notice.setPosition(card.x - middle.x, card.y - middle.y);
  ASSERT_TRUE(notice.hitTestPoint(card));
  g.play("tap LevelSelectMc.l4\nsettle\nexpect level 4\nwait 6000\n");
  EXPECT_FALSE(notice.isPlaying());
  EXPECT_TRUE(notice.children().empty()) << "nothing of it is left on screen";
}
