// The desktop's sound output on SDL_mixer, on SDL's dummy audio driver (a device that plays
// into nothing, as on a machine whose sound card nobody hears) and on a driver that is not
// there (a machine without an audio device).
#include "platform/sound_desktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/services/trace_lines.h"

namespace {

namespace fs = std::filesystem;
using platform::DesktopSoundPlayer;

std::string sound(const char* name) { return std::string(ESCAPE_ART_DIR) + "/sounds/" + name + ".ogg"; }

// Counts matching lines and not matches: each comparison adds 0 or 1, so a line that holds the
// part twice still counts once.
int linesWith(const services_testing::TraceLines& trace, const std::string& part) {
  int n = 0;
  for (auto& l : trace.all()) n += l.find(part) != std::string::npos;
  return n;
}

class DesktopSound : public ::testing::Test {
 protected:
  // SDL takes its audio driver from this variable when audio starts, so it must be set before a
  // test asks for its first sound. The last argument overwrites a value the shell may have set,
  // and TearDown removes the variable without putting such a value back.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
  services_testing::TraceLines trace;
};

TEST_F(DesktopSound, EachSoundIsDecodedOnceAndTheDeviceIsLetGoWhileSilent) {
  DesktopSoundPlayer player(0);
  EXPECT_FALSE(player.deviceOpen()) << "nothing opens before the first sound";
  player.play("click", sound("click"));
  ASSERT_TRUE(player.deviceOpen()) << trace.joined();
  size_t decoded = player.decodedBytes();
  EXPECT_GT(decoded, 0u);
  player.poll();
  EXPECT_TRUE(player.deviceOpen()) << "the click still plays";
  std::this_thread::sleep_for(std::chrono::milliseconds(450));  // the click lasts under 0.3 s
  player.poll();
  EXPECT_FALSE(player.deviceOpen()) << "silent: the device goes";

  player.play("click", sound("click"));
  EXPECT_TRUE(player.deviceOpen());
  EXPECT_EQ(player.decodedBytes(), decoded) << "not decoded again";
  player.loop("loop_title", sound("loop_title"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  player.poll();
  EXPECT_TRUE(player.deviceOpen()) << "a loop keeps it";
  player.stopAll();
  player.poll();
  EXPECT_FALSE(player.deviceOpen());
  EXPECT_EQ(trace.all().size(), 0u) << trace.joined();
}

// Loops change by crossfading: for a moment both sound, the last one fading out; the loop
// asked for again while it plays goes on; "stop all sounds" stops both at once.
TEST_F(DesktopSound, LoopsCrossfadeAndTheLoopPlayingGoesOn) {
  DesktopSoundPlayer player;
  struct Step {
    const char* loop;
    int started, sounding;
  } steps[] = {
      {"loop_title", 1, 1},
      {"loop_title", 1, 1},       // goes on
      {"loop_cabin", 2, 2},       // the title fades out under the cabin
      {"loop_cabin", 2, 2},
      {"loop_title", 3, 2},       // back again while the title still fades: the title fades in anew
      {"", 3, 2},                 // none: the title fades out beside the cabin
  };
  for (const Step& s : steps) {
    player.loop(s.loop, *s.loop ? sound(s.loop) : "");
    EXPECT_EQ(player.loopsStarted(), s.started) << "after '" << s.loop << "'";
    EXPECT_EQ(player.loopsSounding(), s.sounding) << "after '" << s.loop << "'";
  }
  player.loop("loop_cabin", sound("loop_cabin"));
  player.stopAll();
  EXPECT_EQ(player.loopsSounding(), 0);
  EXPECT_EQ(trace.all().size(), 0u) << trace.joined();
}

TEST_F(DesktopSound, AMissingOrBrokenFileIsReportedOnceAndTheOthersStillPlay) {
  // The process id keeps test processes that run side by side from sharing the file.
  fs::path broken = fs::temp_directory_path() / ("escape-broken-" + std::to_string(::getpid()) + ".ogg");
  std::ofstream(broken) << "OggS but not really a sound";
  struct Case {
    const char* what;
    std::string file;
  } cases[] = {{"broken", broken.string()}, {"missing", "/nonexistent/missing.ogg"}};
  DesktopSoundPlayer player;
  // Three rounds of play and loop make six requests for each name, yet one line is expected, so
  // the report is tied to the name and not to the call.
  for (auto& c : cases) {
    for (int i = 0; i < 3; ++i) {
      player.play(c.what, c.file);
      player.loop(c.what, c.file);
    }
    EXPECT_EQ(linesWith(trace, "'" + std::string(c.what) + "' stays silent"), 1) << trace.joined();
  }
  EXPECT_EQ(player.decodedBytes(), 0u);
  player.play("pickup", sound("pickup"));
  EXPECT_GT(player.decodedBytes(), 0u) << "the good sound still decodes";
  fs::remove(broken);
}

TEST_F(DesktopSound, WithoutAnAudioDeviceTheGameRunsSilentlyWithOneLogLine) {
  setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  DesktopSoundPlayer player;
  // Ten requests in five rounds: the missing device must be remembered, or the log would grow with
  // each sound.
  for (int i = 0; i < 5; ++i) {
    player.play("click", sound("click"));
    player.loop("loop_title", sound("loop_title"));
    player.poll();
    player.stopAll();
  }
  EXPECT_TRUE(player.deviceMissing());
  EXPECT_EQ(player.decodedBytes(), 0u);
  // This has to be an ASSERT, because the next line reads the first trace line.
  ASSERT_EQ(trace.all().size(), 1u) << trace.joined();
  EXPECT_NE(trace.all()[0].find("[sound] no audio device"), std::string::npos) << trace.all()[0];
}

}  // namespace
