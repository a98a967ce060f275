// The game's sounds through the fake sound output: what each event plays, what silences them,
// the sound switch across launches, and sounds the art lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "clock/timer_class.h"
#include "platform/headless/script.h"
#include "services/sound_board.h"
#include "support/played_game.h"
#include "tests/services/trace_lines.h"

namespace {

using platform::headless::Command;
using testing_support::PlayedGame;
using Sounds = std::vector<std::string>;

// Reading empties the record: a sound returned here is not returned by the next call. Tests
// therefore also call it just to throw away what their setup played.
Sounds played(PlayedGame& g) { return g.driver().sound().playedSinceLast(); }
// The name of the loop running now, or an empty string while no loop runs.
std::string looping(PlayedGame& g) { return g.driver().sound().looping; }

// Plays a script file command by command and keeps, for every command a player gives (a tap, a
// drag, …), the sounds it led to, its waits and settles included.
std::map<std::string, std::vector<Sounds>> soundsOfEachCommand(PlayedGame& g, const std::string& file) {
  // A script that cannot be opened gives an empty text, so no commands and an empty map. The
  // callers notice, because each of them looks for sounds that must be there.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::map<std::string, std::vector<Sounds>> out;
  // Null until the first player command, so sounds from before it are read and dropped. Afterwards
  // it points at the newest list. A later emplace_back on the same key may move that list, but the
  // pointer is set anew at each one, and other keys do not disturb it.
  Sounds* current = nullptr;
  for (const Command& c : platform::headless::parseScript(text.str())) {
    if (c.name == "shot") continue;  // the script's own test takes its pictures
    g.driver().step(c);
    Sounds now = played(g);
    // These commands only let time pass or check something, so their sounds belong to the command
    // before them. With "tap A" and then "settle", a lock that opens during the settle is kept
    // under "tap A".
    bool byPlayer = c.name != "settle" && c.name != "wait" && c.name != "expect" && c.name != "expect-clip";
    if (byPlayer) {
      std::string key = c.name;
      // Name and arguments joined by single spaces, so a drag of item 18 is found under "drag 18
      // level.Clip1.m1.m1_1.hitMc".
      for (auto& a : c.args) key += " " + a;
      // Each repetition gets a list of its own, even if it stays empty, so the index in the vector
      // is the number of earlier times the script gave the same command.
      current = &out[key].emplace_back();
    }
    if (current) current->insert(current->end(), now.begin(), now.end());
  }
  return out;
}

const std::string kScripts = std::string(ESCAPE_TEST_DATA) + "/../scripts/";

TEST(Sounds, EveryEventOfTheTestLevelPlaysItsSound) {
  PlayedGame g("ARM", true);
  auto heard = soundsOfEachCommand(g, kScripts + "testlevel_templates.script");
  struct Case {
    const char* event;
    const char* command;
    int occurrence;  // 0: the first time the script gives it
    Sounds sounds;
  };
  // The sounds must match exactly and in order, so an extra sound fails a case too. An occurrence
  // counts identical commands over the whole script: 2 for "tap level.DownBtn" is the third tap on
  // that button, whatever was open at the time.
  const std::vector<Case> cases = {
      {"a button (title screen)", "tap play_btn", 0, {"click"}},
      {"a button (in the room)", "tap level.RightBtn", 0, {"click"}},
      {"a pickup flies to the panel", "tap level.Clip1.obj18_0", 0, {"pickup"}},
      {"zoom in", "tap level.Clip1.m1", 0, {"zoom_in"}},
      {"a drop accepted", "drag 18 level.Clip1.m1.m1_1.hitMc", 0, {"drop_ok"}},
      {"zoom out", "tap level.DownBtn", 0, {"zoom_out"}},
      {"a hotspot (reveal)", "tap level.Clip1.m2.m2_1.ClickMc", 0, {"tap"}},
      {"a hotspot (nested stage)", "tap level.Clip1.m3.m3_1.ClickMc", 0, {"tap"}},
      {"the nested stage closes", "tap level.DownBtn", 2, {"zoom_out"}},
      {"a wheel step", "tap level.Clip1.m3.m3_1.d1", 0, {"wheel"}},
      {"the last wheel step opens the lock", "tap level.Clip1.m3.m3_1.d2", 1, {"wheel", "lock_open"}},
      {"a page opens", "inspect 12", 0, {"page_open"}},
      {"a page closes", "tap level.CloseBtn", 0, {"page_close"}},
      {"a swap tile chosen", "tap level.Clip2.m11.m11_1.m2", 0, {"tap"}},
      {"a swap exchange", "tap level.Clip2.m11.m11_1.m3", 0, {"swap"}},
      {"the last exchange solves the swap puzzle", "tap level.Clip2.m11.m11_1.m2", 1, {"swap", "lock_open"}},
      {"the way out", "tap level.Clip2.m15.m15_1.ClickMc", 0, {"tap", "fanfare"}},
  };
  for (const Case& c : cases) {
    auto it = heard.find(c.command);
    ASSERT_NE(it, heard.end()) << c.event << ": the script has no '" << c.command << "'";
    // Occurrence 2 needs at least three entries. Without this check the index below would read
    // past the end.
    ASSERT_GT(it->second.size(), size_t(c.occurrence)) << c.event;
    EXPECT_EQ(it->second[c.occurrence], c.sounds) << c.event << " (" << c.command << ")";
  }
}

TEST(Sounds, LevelOnesOwnMomentsAndItsMazePlay) {
  PlayedGame g;
  auto heard = soundsOfEachCommand(g, kScripts + "level1_playthrough.script");
  // Pools the sounds of the whole playthrough. Only their presence is checked, not which command
  // led to them or in what order.
  std::multiset<std::string> all;
  for (auto& [command, times] : heard)
    for (auto& s : times) all.insert(s.begin(), s.end());
  for (const char* sound : {"water", "bird", "door", "maze_roll", "wheel", "fanfare"})
    EXPECT_GT(all.count(sound), 0u) << sound << " never played in level one's playthrough";
}

// Drops that miss, and an item that is only tapped in the panel.
TEST(Sounds, ADropThatMissesIsRefusedAndAnItemPutBackIsSilent) {
  PlayedGame g("ARM", true);
  // Takes item 18 into the panel and opens the spot with its drop area, which the drags below
  // start from.
  g.play(std::string(PlayedGame::kToCarousel) +
         "tap LevelSelectMc.RArr\ntap LevelSelectMc.l3\nsettle\ntap SelectionMc.play_btn\nsettle\n"
         "tap level.Clip1.obj18_0\nsettle\ntap level.Clip1.m1\nsettle\n");
  // Drops the sounds of the setup, so the first case sees only its own.
  played(g);
  struct Case {
    const char* what;
    const char* script;
    Sounds sounds;
  } cases[] = {
      {"dropped beside the drop area", "drag 18 level.Clip1.m1.m1_1\nsettle\n", {"drop_no"}},
      {"dropped on the wrong target", "drag 18 level.DownBtn\nsettle\n", {"drop_no"}},
      {"tapped in the panel", "inspect 18\nsettle\n", {}},
  };
  // The cases share one game. Each needs item 18 back in the panel after the one before, so a drop
  // that was accepted would spoil the following cases as well.
  for (auto& c : cases) {
    g.play(c.script);
    EXPECT_EQ(played(g), c.sounds) << c.what;
  }
  EXPECT_EQ(g.state()["inventory"], nlohmann::json::array({18}));
}

// ---- what silences the game

class Pauses : public ::testing::Test {
 protected:
  // Level four in play, ads delivered, the entry's interstitial gone again.
  void SetUp() override {
    g.play(std::string("ads fill\n") + PlayedGame::kToCarousel + PlayedGame::kChooseLevel4 + PlayedGame::kPlay +
           "settle\n");
    // A failed assertion in SetUp keeps the test body from running, so every test here starts with
    // the room's loop on.
    ASSERT_EQ(looping(g), "loop_clocktower");
    played(g);
  }
  // A sound the game asks for now: is it heard?
  bool heard() {
    // Clears older sounds first, or one from before a pause would count as heard during it.
    played(g);
    // Asks in both ways: by event, which the sound table turns into a sound, and by the sound's
    // own name. One sound is enough for true, so false means that both were silenced.
    g.game().stage.cue("pickup");
    g.game().stage.playSound("bird");
    return !played(g).empty();
  }
  void until(const std::function<bool()>& done) {
    // The condition is tested before each wait, so nothing passes if it already holds. The limit
    // is 400 waits of 50, or 20000 in all, which keeps an ad that never shows from hanging the
    // test.
    for (int i = 0; i < 400 && !done(); ++i) g.play("wait 50\n");
    // A fatal failure leaves only this helper. The calling case goes on to its own checks.
    ASSERT_TRUE(done());
  }
  PlayedGame g;
};

TEST_F(Pauses, NothingPlaysWhileTheGameIsPausedAndTheLoopComesBackAfter) {
  struct Case {
    const char* pause;
    std::function<void()> enter, leave;
  };
  auto& ads = g.driver().adScreen();
  const std::vector<Case> cases = {
      {"the background", [&] { g.play("background\n"); }, [&] { g.play("resume\n"); }},
      {"the offline dialog", [&] { g.play("network off\nwait 1100\n"); }, [&] { g.play("network on\n"); }},
      {"the hint's video ad",
       [&] {
         g.play("tap SelectionMc.hint\ntap watch_vid.vid_Btn\n");
         // The ad does not have to be up right after the tap, so the case waits until it shows
         // before silence is checked.
         until([&] { return ads.fullScreenShowing(); });
       },
       [&] { g.play("settle\n"); }},
      {"an advertising break",
       [&] {
         // Sets the counter to 1 so that the short wait below brings the break on, instead of
         // playing until it is due. The label checked after it confirms that the break is showing.
         g.game().timer.TtimeCnt = 1;
         g.play("wait 1100\n");
         ASSERT_EQ(g.main().FrameClip->get("nMc").currentLabel(), "a2");
       },
       [&] { g.play("settle\n"); }},
      {"the interstitial on entering a level",
       [&] {
         // Leaves the room for the carousel and chooses level four again, since this interstitial
         // belongs to entering a level.
         g.play("tap SelectionMc.hm_btn\ntap HomeMc.hmeYesBtn\nsettle\ntap LevelSelectMc.l4\n");
         until([&] { return ads.fullScreenShowing(); });
       },
       [&] { g.play("settle\n"); }},
  };
  // All pauses run on the same game, so each leave step must bring it back to level four with its
  // loop on, where the next enter step begins.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pause);
    c.enter();
    EXPECT_EQ(looping(g), "") << "the loop stops";
    // The loop and the single sounds are checked apart, as a stopped loop alone does not show that
    // new sounds are refused.
    EXPECT_FALSE(heard()) << "nothing plays";
    c.leave();
    EXPECT_EQ(looping(g), "loop_clocktower") << "the loop comes back";
    EXPECT_TRUE(heard());
  }
}

TEST_F(Pauses, StopAllSoundsStopsEverythingUntilTheRestartHook) {
  // Compared as a difference, because the way into the level may have stopped sounds already.
  int stops = g.driver().sound().stops;
  g.game().stage.stopAllSounds();
  EXPECT_EQ(g.driver().sound().stops, stops + 1);
  EXPECT_EQ(looping(g), "");
  g.play("wait 2000\n");
  EXPECT_EQ(looping(g), "") << "nothing brings the loop back by itself";
  g.main().soundFun_new();
  EXPECT_EQ(looping(g), "loop_clocktower");
}

TEST(Sounds, NothingPlaysOnTheLoaderAndTheTitleHasItsLoop) {
  PlayedGame g;
  // No time has been played yet, so the game is still on the loader. The cue below must be ignored
  // there.
  EXPECT_EQ(g.state()["screen"], "a1");
  g.game().stage.cue("button");
  EXPECT_EQ(played(g), Sounds{});
  EXPECT_EQ(looping(g), "");
  g.play("settle\n");
  EXPECT_EQ(looping(g), "loop_title");
  g.play("tap play_btn\nsettle\ntap next_btns\nsettle\n");
  EXPECT_EQ(looping(g), "loop_title") << "the carousel keeps the title's loop";
  // The room's loop starts with the choice of the level, before Play is tapped.
  g.play(PlayedGame::kChooseLevel4);
  EXPECT_EQ(looping(g), "loop_clocktower") << "a chosen room has its own";
  g.play("tap SelectionMc.hm_btn\ntap HomeMc.hmeYesBtn\nsettle\n");
  EXPECT_EQ(looping(g), "loop_title") << "back at the carousel";
}

// Play and Continue put the chosen room on at once: its loop, already playing since the room
// was chosen, goes on instead of passing through the title's and starting again.
TEST(Sounds, PlayAndContinueLetTheRoomsLoopGoOn) {
  struct Case {
    const char* button;
    std::string before;  // from launch to the chosen room's panel
  };
  const std::string home = "tap SelectionMc.hm_btn\ntap HomeMc.hmeYesBtn\nsettle\n";
  // Continue needs a saved room, so the second case plays level four, goes Home and chooses it
  // again.
  const Case cases[] = {
      {"play_btn", std::string(PlayedGame::kToCarousel) + PlayedGame::kChooseLevel4},
      {"loadbtn",
       std::string(PlayedGame::kToCarousel) + PlayedGame::kChooseLevel4 + PlayedGame::kPlay + home +
           PlayedGame::kChooseLevel4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    PlayedGame g;
    g.play(c.before);
    ASSERT_EQ(looping(g), "loop_clocktower");
    // A copy of the list of loops started so far. The name of the running loop could not show a
    // restart: stopping loop_clocktower and starting it again leaves the same name, but makes this
    // list longer.
    Sounds before = g.driver().sound().loops;
    g.play(std::string("tap SelectionMc.") + c.button + "\nsettle\n");
    ASSERT_EQ(g.main().SELECTIONCLIP->currentLabel(), "a2") << "in the room";
    EXPECT_EQ(g.driver().sound().loops, before) << "no loop started again";
    EXPECT_EQ(looping(g), "loop_clocktower");
  }
}

// ---- the switch

// On the test levels, whose level four ends at a tap.
TEST(SoundSwitch, OffSurvivesARelaunchAndTheSavesDoNotTouchIt) {
  PlayedGame g{"ARM", true};
  g.play("settle\ntap 702 434\n");  // the title screen's switch, where the player sees it
  EXPECT_EQ(looping(g), "");
  // The whole store is compared, so it holds the switch and nothing else.
  EXPECT_EQ(g.store("settings"), (nlohmann::json{{"sound", false}}));
  // Label a2 is the switch's picture for off. It is checked before and after the relaunch, so the
  // picture follows the stored setting too.
  g.play("expect-clip soundBtn label a2\nrelaunch\nsettle\nexpect-clip soundBtn label a2\n");
  EXPECT_EQ(looping(g), "");
  g.play("tap play_btn\nsettle\n");
  EXPECT_EQ(played(g), Sounds{}) << "a tap with the sound off is silent";

  // The switch in the room's panel is another clip than the title's, yet it shows the same
  // setting.
  g.play(std::string("tap next_btns\nsettle\n") + PlayedGame::kChooseLevel4 + PlayedGame::kPlay +
         "expect-clip SelectionMc.soundBtn label a2\ntap SelectionMc.soundBtn\n");
  EXPECT_EQ(looping(g), "loop_clocktower");
  // The taps on the way here were made with the sound off, so the switch's own click is the only
  // sound since the last reading.
  EXPECT_EQ(played(g), Sounds{"click"}) << "the switch answers when it turns the sound on";
  g.play("expect-clip SelectionMc.soundBtn label a1\n");
  // Finishing the level clears its stores and writes the others; the setting stays.
  g.play(PlayedGame::kEscapeTestLevel4);
  EXPECT_EQ(g.state()["finish"], "a1");
  g.play("close\nsettle\n");
  EXPECT_EQ(g.store("settings"), (nlohmann::json{{"sound", true}}));
  EXPECT_EQ(looping(g), "loop_title");
}

// ---- sounds the art lacks

TEST(Sounds, ASoundWithoutAFileIsReportedOnceAndTheGameGoesOnSilently) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folders. Leftovers under
  // the same name are removed first.
  fs::path dir = fs::temp_directory_path() / ("escape-sounds-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "symbols");
  fs::create_directories(dir / "sounds");
  // The unnamed stream is destroyed at the end of this statement, which writes and closes the file
  // before the art is loaded from it.
  std::ofstream(dir / "sounds" / "sounds.json")
      << R"({"cues": {"button": "no_such_sound"}, "loops": {"title": "no_such_loop"}})";
  // The second folder is laid over the real art and changes only the button cue and the title's
  // loop. Level four keeps its own loop.
  auto art = display::ArtLibrary::load(std::vector<std::string>{ESCAPE_ART_DIR, dir.string()});
  services_testing::TraceLines trace;
  {
    // The block ends the driver before its folder, which also holds its saves, is removed.
    std::ostringstream out;
    platform::headless::Driver driver(*art, testing_support::gameScenes(), {(dir / "saves").string(), "", "ARM"}, out);
    driver.run(platform::headless::parseScript("settle\ntap play_btn\nsettle\ntap next_btns\nsettle\ntap LevelSelectMc.l4\nsettle\n"));
    EXPECT_EQ(driver.sound().played, Sounds{}) << "nothing to play for the taps";
    EXPECT_EQ(driver.sound().loops, Sounds{"loop_clocktower"}) << "the room's loop still has its file";
    EXPECT_EQ(driver.game().main.screenLabel(), "a4") << "the game went on";
  }
  int missingClick = 0, missingLoop = 0;
  // Each comparison adds 0 or 1, so these are counts of lines. The script taps three times, and
  // still one report per missing name is expected.
  for (auto& l : trace.all()) {
    missingClick += l.find("'no_such_sound'") != std::string::npos;
    missingLoop += l.find("'no_such_loop'") != std::string::npos;
  }
  EXPECT_EQ(missingClick, 1) << trace.joined();
  EXPECT_EQ(missingLoop, 1) << trace.joined();
  fs::remove_all(dir);
}

// Every sound the table and the levels' rows name is in the art.
void soundsOf(const game::Row& row, std::vector<std::string>& out) {
  for (const game::Step& st : row) {
    if (st.is("sound")) out.push_back(st.name);
    // Both branches are walked, whichever of them a game would take, and nested rows in turn. A
    // name used twice is listed twice.
    soundsOf(st.then, out);
    soundsOf(st.otherwise, out);
  }
}

TEST(Sounds, EverySoundTheTableAndTheLevelsNameHasAFile) {
  const auto& sounds = testing_support::gameArt().sounds();
  for (auto& [event, name] : sounds.cues) EXPECT_TRUE(sounds.file(name)) << "event " << event << ": " << name;
  for (auto& [screen, name] : sounds.loops) EXPECT_TRUE(sounds.file(name)) << "loop of " << screen << ": " << name;
  // The loop above checks only entries that exist, so a screen with no entry at all would go
  // unnoticed without this.
  for (const char* loop : {"title", "1", "2", "3", "4"}) EXPECT_TRUE(sounds.loops.count(loop)) << "no loop for " << loop;
  for (int n = 1; n <= 4; ++n) {
    const game::SceneTable& t = testing_support::gameScenes().level[n];
    std::vector<std::string> named;
    auto rowsOf = [&](const game::ClipRows& rows) {
      for (auto& [label, row] : rows.labels) soundsOf(row, named);
    };
    for (auto& [k, spot] : t.spots) {
      rowsOf(spot.inner);
      // A spot need not have a thumb. Where it has one, the rows of its states can name sounds as
      // well.
      if (spot.thumb)
        for (auto& state : spot.thumb->states) soundsOf(state.then, named);
    }
    for (auto& [name, rows] : t.props) rowsOf(rows);
    for (auto& [j, rows] : t.pageRows) rowsOf(rows);
    for (auto& name : named) EXPECT_TRUE(sounds.file(name)) << "level " << n << " names the sound '" << name << "'";
    // Guards the walk itself: if it missed the places where sounds are named, the list would be
    // empty and the check above would pass with nothing checked.
    if (n == 1) EXPECT_EQ(named.size(), 3u) << "level one's water, bird and door";
  }
}

}  // namespace
