// The walkthrough generator's cases beside a good playthrough: a room without one, a broken
// one, one without step marks, and a video that must not outlive the replay it was made from.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include <build_config.h>

#include "platform/desktop_browser.h"
#include "tests/tools/walkthrough_files.h"
#include "tools/walkthrough/generate.h"

namespace {

using namespace walkthrough_testing;
using nlohmann::json;
using walkthrough::LevelResult;
using Status = LevelResult::Status;

// Level one's first steps, up to the third: quick to replay, and always in step with the script.
std::string firstSteps() {
  const std::string& all = levelOneScript();
  size_t cut = all.find("# step: The big flower pot");
  EXPECT_NE(cut, std::string::npos);
  return all.substr(0, cut);
}

std::vector<LevelResult> run(const ScratchDir& scripts, const ScratchDir& out, std::vector<int> levels,
                             std::string* log = nullptr) {
  walkthrough::GenerateOptions o;
  o.outDir = out.path.string();
  o.scriptsDir = scripts.path.string();
  o.levels = std::move(levels);
  std::ostringstream l;
  auto r = walkthrough::generate(*GameData::get().art, GameData::get().scenes, o, l);
  if (log) *log = l.str();
  return r;
}

fs::path script(const ScratchDir& d, int level) { return d.path / ("level" + std::to_string(level) + "_playthrough.script"); }

TEST(Walkthroughs, ARoomWithoutAPlaythroughOrWithABrokenOneGetsAPageThatSaysSo) {
  ScratchDir scripts("scripts"), out("walkthroughs");
  writeText(script(scripts, 1), firstSteps() + "tap level.Clip9.nowhere\n");
  writeText(script(scripts, 3), "settle\nfly away\n");
  // What an earlier, good run left must not stay beside the new page.
  writeText(out.path / "level1/shots/01-1.png", "old");
  writeText(out.path / "level1/walkthrough.mp4", "old");

  auto r = run(scripts, out, {1, 2, 3, 4});
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].status, Status::Failed);
  EXPECT_NE(r[0].message.find("'level.Clip9.nowhere': no clip 'Clip9'"), std::string::npos) << r[0].message;
  EXPECT_EQ(r[1].status, Status::NoPlaythrough);
  EXPECT_EQ(r[2].status, Status::Failed);
  EXPECT_NE(r[2].message.find("line 2: unknown command 'fly'"), std::string::npos) << r[2].message;
  for (int level : {1, 2, 3}) {
    std::string page = readText(out.path / ("level" + std::to_string(level)) / "index.html");
    EXPECT_NE(page.find("There is no walkthrough for this room yet."), std::string::npos) << level;
    EXPECT_EQ(page.find("<section class=\"step\""), std::string::npos) << level;
  }
  EXPECT_FALSE(fs::exists(out.path / "level1/shots"));
  EXPECT_FALSE(fs::exists(out.path / "level1/walkthrough.mp4"));
  // Every address the Hint button opens is a page, wherever the game's data lies.
  for (const char* address : config::kWalkthroughUrls)
    EXPECT_NE(platform::desktopAddress(out.path.parent_path().string(), address), "") << address;
  std::string rooms = readText(out.path / "index.html");
  EXPECT_NE(rooms.find("href=\"level2/index.html\">The Captain\u2019s Cabin</a> <span class=\"small\">(not written yet)"),
            std::string::npos)
      << rooms;
}

TEST(Walkthroughs, AVideoStaysOnlyWhileItWasMadeFromTheSameReplay) {
  ScratchDir scripts("scripts"), out("out");
  writeText(script(scripts, 1), firstSteps());
  fs::path level = out.path / "level1";
  std::string log;
  ASSERT_EQ(run(scripts, out, {1}, &log)[0].status, Status::Made);
  EXPECT_NE(log.find("ends before the room's finish page"), std::string::npos) << log;
  json m = json::parse(readText(level / "walkthrough.json"));
  std::string fingerprint = m["fingerprint"];
  ASSERT_FALSE(fingerprint.empty());
  EXPECT_TRUE(m["video"].is_null());

  // As `make walkthroughs` leaves it: a video of this replay.
  auto madeVideo = [&](const std::string& of) {
    json made = json::parse(readText(level / "walkthrough.json"));
    made["video"] = {{"file", "walkthrough.mp4"}, {"seconds", 20}, {"fingerprint", of}};
    writeText(level / "walkthrough.json", made.dump());
    writeText(level / "walkthrough.mp4", "video");
  };
  madeVideo(fingerprint);
  ASSERT_EQ(run(scripts, out, {1})[0].status, Status::Made);
  std::string page = readText(level / "index.html");
  EXPECT_NE(page.find("<video id=\"video\""), std::string::npos);
  EXPECT_NE(page.find("<a class=\"watch\" href=\"walkthrough.mp4#t="), std::string::npos) << "the steps link to their chapters";
  EXPECT_TRUE(fs::exists(level / "walkthrough.mp4"));
  EXPECT_EQ(json::parse(readText(level / "walkthrough.json"))["fingerprint"], fingerprint) << "the replay is the same every time";

  madeVideo("an older replay");
  ASSERT_EQ(run(scripts, out, {1})[0].status, Status::Made);
  EXPECT_EQ(readText(level / "index.html").find("<video"), std::string::npos);
  EXPECT_FALSE(fs::exists(level / "walkthrough.mp4"));
}

TEST(Walkthroughs, WithoutStepMarksTheStepsEndWhereTheRoomChangedAndThePlayerWalksOn) {
  ScratchDir scripts("scripts"), out("out");
  writeText(script(scripts, 1), std::regex_replace(firstSteps(), std::regex("# step: [^\n]*"), "#"));
  std::string log;
  auto r = run(scripts, out, {1}, &log);
  ASSERT_EQ(r[0].status, Status::Made) << r[0].message;
  EXPECT_NE(log.find("no '# step:' marks"), std::string::npos) << log;
  json m = json::parse(readText(out.path / "level1/walkthrough.json"));
  // Things lying about (two walls), the slate, the dry lily: each ends with a change and a turn.
  ASSERT_GE(m["steps"].size(), 3u);
  for (auto& s : m["steps"]) {
    EXPECT_EQ(s["title"], "");
    EXPECT_FALSE(s["actions"].empty());
  }
  EXPECT_EQ(m["steps"].back()["gets"], json::array({23})) << "the last step takes the lantern from the lily";
}

// The pages the build made: every room's from its playthrough without a single warning, and the
// table of steps the game carries is the one its replay found.
TEST(Walkthroughs, EveryRoomsPageWasMadeWithoutAWarningAndTheGameCarriesItsStepTable) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    fs::path made = fs::path(ESCAPE_WALKTHROUGHS_DIR) / ("level" + std::to_string(level));
    json m = json::parse(readText(made / "walkthrough.json"), nullptr, false);
    ASSERT_TRUE(m.is_object()) << "no page was made from the playthrough (the build's walkthrough-gen says why)";
    EXPECT_EQ(m["notes"], json::array()) << "warnings while making the page";
    EXPECT_EQ(json::parse(readText(made / "hints.json"), nullptr, false),
              json::parse(readText(fs::path(ESCAPE_LEVELS_DIR) / ("level" + std::to_string(level)) / "hints.json"), nullptr, false))
        << "the committed hints.json is not what the replay finds: build/walkthrough-gen --out build/walkthroughs --hints levels";
  }
}

// A drag the room refuses is a wrong try, not a solution step; a marked step with nothing to do
// is a step of looking, and the clue the step before revealed is its own.
TEST(Walkthroughs, AWrongTryIsNoSolutionStepAndAStepOfLookingShowsTheClue) {
  const std::string& all = levelOneScript();
  std::string text = all.substr(0, all.find("# step: The overgrown wall"));
  auto insertBefore = [&](const std::string& at, const std::string& what) {
    size_t i = text.find(at);
    ASSERT_NE(i, std::string::npos) << at;
    text.insert(i, what);
  };
  insertBefore("tap level.DownBtn\nsettle\nexpect-clip level.Clip2.m11.m11_2 label a2", "# step: The slate's code\n");
  ScratchDir scripts("scripts"), out("out");
  // With the shears on the dry lily first (it wants water), and without.
  auto make = [&](const std::string& playthrough) {
    writeText(script(scripts, 1), playthrough);
    auto r = run(scripts, out, {1});
    EXPECT_EQ(r[0].status, Status::Made) << r[0].message;
    return json::parse(readText(out.path / "level1/walkthrough.json"))["steps"];
  };
  json right = make(text);
  insertBefore("drag 28 level.Clip5.m24.m24_1.hitMc", "drag 13 level.Clip5.m24.m24_1.hitMc\nsettle\n");
  json steps = make(text);
  ASSERT_EQ(steps.size(), 5u);
  ASSERT_EQ(right.size(), 5u);
  EXPECT_EQ(steps[4]["video_at"], right[4]["video_at"]) << "the wrong try is not in the video either";

  const json& slate = steps[1];
  const json& code = steps[2];
  EXPECT_TRUE(slate["clue"].is_null()) << "the clue is the looking step's";
  EXPECT_TRUE(code["look"].get<bool>());
  EXPECT_TRUE(code["actions"].empty());
  ASSERT_TRUE(code["clue"].is_object());
  EXPECT_EQ(code["clue"]["flags"], json::array({4})) << "the slate's code is the number lock's clue";
  EXPECT_TRUE(fs::is_regular_file(out.path / "level1" / code["clue"]["picture"].get<std::string>()));
  EXPECT_EQ(code["where_shot"]["marks"].size(), 1u) << "the clue is marked where it shows";

  const json& lily = steps[3];
  EXPECT_EQ(lily["uses"], json::array({28})) << "only the watering can";
  for (auto& a : lily["actions"]) EXPECT_EQ(a["text"].get<std::string>().find("pruning shears"), std::string::npos) << a["text"];
  EXPECT_EQ(lily["gets"], json::array({23}));
}

}  // namespace
