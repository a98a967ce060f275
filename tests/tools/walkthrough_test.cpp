// The walkthrough of level one, made as `make test` makes it (pages and shots, no video), and
// checked against a replay of its own: every step of the script is on the page with its three
// tiers, and every screenshot is the state the playthrough reached where the page says.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/headless/driver.h"
#include "platform/offscreen.h"
#include "tests/tools/walkthrough_files.h"
#include "tools/walkthrough/generate.h"
#include "tools/walkthrough/image.h"
#include "tools/walkthrough/page.h"

namespace {

using namespace walkthrough_testing;
using nlohmann::json;
using walkthrough::Image;
using walkthrough::LevelResult;

struct Generated {
  ScratchDir dir{"level1"};
  std::vector<LevelResult> results;
  std::string log;
  fs::path level() const { return dir.path / "level1"; }
};

// One generation for the tests below: it is the slow part.
const Generated& levelOne() {
  static Generated* g = [] {
    auto* g = new Generated;
    walkthrough::GenerateOptions o;
    o.outDir = g->dir.path.string();
    o.scriptsDir = ESCAPE_SCRIPTS_DIR;
    o.levels = {1};
    std::ostringstream log;
    g->results = walkthrough::generate(*GameData::get().art, GameData::get().scenes, o, log);
    g->log = log.str();
    return g;
  }();
  return *g;
}

std::vector<std::string> stepTitles(const std::string& script) {
  std::vector<std::string> out;
  std::istringstream in(script);
  static const std::regex mark(R"(^# step: (.+)$)");
  std::smatch m;
  for (std::string line; std::getline(in, line);)
    if (std::regex_match(line, m, mark)) out.push_back(m[1]);
  return out;
}

void everyStepIsOnThePageWithItsThreeTiersAndItsPictures(const Generated& g) {
  ASSERT_EQ(g.results.size(), 1u);
  ASSERT_EQ(g.results[0].status, LevelResult::Status::Made) << g.results[0].message;
  EXPECT_EQ(g.log, "") << "no notes for a script with marks that plays to the finish page";
  std::string page = readText(g.level() / "index.html");
  std::vector<std::string> titles = stepTitles(levelOneScript());
  ASSERT_GE(titles.size(), 30u);
  EXPECT_EQ(g.results[0].steps, int(titles.size()));

  size_t at = 0;
  for (size_t i = 0; i < titles.size(); ++i) {
    std::string id = "<section class=\"step\" id=\"step-" + std::to_string(i + 1) + "\">";
    size_t start = page.find(id, at);
    ASSERT_NE(start, std::string::npos) << "step " << i + 1 << " is missing or out of order";
    size_t end = page.find("</section>", start);
    std::string section = page.substr(start, end - start);
    // The heading says only where: what the step is about waits in its first tier.
    size_t h2 = section.find("<h2>"), h2end = section.find("</h2>");
    std::string heading = section.substr(h2, h2end - h2);
    EXPECT_EQ(heading.find(walkthrough::escaped(titles[i])), std::string::npos) << heading;
    EXPECT_NE(heading.find("Step " + std::to_string(i + 1) + "</span> \u00B7 "), std::string::npos) << heading;
    EXPECT_NE(section.find("<p>" + walkthrough::escaped(titles[i]) + ". "), std::string::npos) << titles[i];
    size_t where = section.find("<details class=\"tier where\">"), use = section.find("<details class=\"tier use\">"),
           solution = section.find("<details class=\"tier solution\">");
    EXPECT_TRUE(where != std::string::npos && use != std::string::npos && solution != std::string::npos &&
                where < use && use < solution)
        << "step " << i + 1 << " has its three tiers, closed, in order";
    EXPECT_NE(section.find("<img src=\"shots/"), std::string::npos) << "step " << i + 1 << " shows where to look";
    at = end;
  }
  EXPECT_EQ(page.find("<details open"), std::string::npos) << "every tier waits for a tap";
  EXPECT_EQ(page.find("<video"), std::string::npos) << "the quick pages have no video";
  EXPECT_EQ(page.find("http"), std::string::npos) << "the page needs nothing from outside";

  // Every picture the page shows is beside it.
  static const std::regex src(R"re(src="([^"]+)")re");
  std::set<std::string> files;
  for (std::sregex_iterator it(page.begin(), page.end(), src), end; it != end; ++it) files.insert((*it)[1]);
  EXPECT_GT(files.size(), 100u);
  for (auto& f : files) EXPECT_TRUE(fs::is_regular_file(g.level() / f)) << f;

  // A lock: no item to use, every wheel tapped marked, and the wheels shown as they were set.
  json m = json::parse(readText(g.level() / "walkthrough.json"));
  int locks = 0;
  for (auto& s : m["steps"])
    for (auto& a : s["actions"])
      if (!a["row"].get<std::string>().empty()) {
        ++locks;
        EXPECT_TRUE(fs::is_regular_file(g.level() / a["row"].get<std::string>()));
        EXPECT_NE(a["text"].get<std::string>().find("counting from the left"), std::string::npos) << a["text"];
        EXPECT_GE(a["shot"]["marks"].size(), 2u) << "every wheel tapped is marked";
        EXPECT_TRUE(s["uses"].empty()) << s["title"];
        EXPECT_GE(a["wheels"].size(), 3u) << "each wheel as it must stand";
        for (auto& wheel : a["wheels"]) EXPECT_TRUE(fs::is_regular_file(g.level() / wheel.get<std::string>()));
        // Its clue: a step before it that shows the clue, close up.
        ASSERT_TRUE(s["lock"].is_object()) << s["title"];
        int clue = s["lock"]["clue_step"];
        ASSERT_TRUE(clue >= 1 && clue < s["number"].get<int>()) << s["title"];
        const json& shows = m["steps"][clue - 1]["clue"];
        ASSERT_TRUE(shows.is_object()) << "step " << clue << " shows the clue of " << s["title"];
        EXPECT_TRUE(fs::is_regular_file(g.level() / shows["picture"].get<std::string>()));
      }
  EXPECT_EQ(locks, 5) << "level one has five wheel locks";
}

// The mean difference of two pictures' channels, 0 to 255.
double meanDifference(const Image& a, const Image& b) {
  double sum = 0;
  for (size_t i = 0; i < a.px.size() && i < b.px.size(); ++i)
    for (int sh : {16, 8, 0}) sum += std::abs(int((a.px[i] >> sh) & 255) - int((b.px[i] >> sh) & 255));
  return a.px.empty() ? 255 : sum / (3.0 * a.px.size());
}

void everyScreenshotIsTheStateThePlaythroughReachedThere(const Generated& g) {
  json m = json::parse(readText(g.level() / "walkthrough.json"));
  std::vector<std::string> titles = stepTitles(levelOneScript());
  ASSERT_EQ(m["steps"].size(), titles.size());

  // What the page claims: this picture shows the state just before (or after) that line ran.
  struct Claim {
    std::string file, hash;
    json marks, state;
  };
  std::map<int, std::vector<Claim>> before, after;
  std::vector<int> firstLines;
  for (auto& s : m["steps"]) firstLines.push_back(s["line"]);
  for (size_t i = 0; i < m["steps"].size(); ++i) {
    const json& s = m["steps"][i];
    int from = s["line"], to = i + 1 < firstLines.size() ? firstLines[i + 1] : 1 << 30;
    ASSERT_FALSE(s["actions"].empty()) << "step " << i + 1;
    EXPECT_EQ(s["where_shot"]["file"], s["actions"][0]["shot"]["file"]) << "where to look is the first action's place";
    EXPECT_FALSE(s["where_shot"]["marks"].empty()) << "step " << i + 1 << " marks where to look";
    for (auto& a : s["actions"]) {
      EXPECT_TRUE(a["line"] >= from && a["line"] < to) << "an action of step " << i + 1 << " lies in the step";
      before[a["line"]].push_back({a["shot"]["file"], a["shot"]["hash"], a["shot"]["marks"], {}});
    }
    EXPECT_TRUE(s["after_line"] >= from && s["after_line"] < to) << "step " << i + 1 << " ends inside itself";
    after[s["after_line"]].push_back({s["after"]["file"], s["after"]["hash"], {}, s["after_state"]});
  }
  EXPECT_EQ(m["steps"].back()["after_state"]["finish"], "a1") << "the last step ends on the finish page";

  // The same playthrough through the driver, drawn where the page claims to show it.
  const GameData& data = GameData::get();
  ScratchDir saves("replay");
  std::ostringstream out;
  platform::headless::Driver driver(*data.art, data.scenes, {saves.path.string(), "", "ARM", true}, out);
  platform::Offscreen offscreen(*data.art);
  offscreen.setTapRipples(false);
  int checked = 0;
  auto check = [&](const Claim& claim, int line) {
    offscreen.draw(driver.stage());
    Image now = Image::of(offscreen.surface()), page = Image::load((g.level() / claim.file).string());
    ASSERT_FALSE(page.empty()) << claim.file;
    // The file is compressed with losses: the manifest keeps the exact picture's hash.
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(now.hash()));
    EXPECT_EQ(claim.hash, hash) << claim.file << " is not the state at line " << line;
    EXPECT_TRUE(now.w == page.w && now.h == page.h && meanDifference(now, page) < 8) << claim.file << " is not that picture: " << meanDifference(now, page);
    if (!claim.state.is_null()) EXPECT_EQ(json::parse(driver.stateLine()), claim.state) << "after line " << line;
    ++checked;
  };
  for (auto& c : platform::headless::parseScript(levelOneScript())) {
    if (c.name == "shot" || c.name == "state" || c.name == "echo") continue;
    for (auto& claim : before[c.line]) {
      // A drag or a look at an item shows the panel as the driver scrolls it for that command.
      if (c.name == "drag" || c.name == "inspect") driver.slotInView(c, std::stoi(c.args[0]));
      check(claim, c.line);
      // A tap on a clip is marked by that clip's own box.
      if (c.name == "tap" && c.args.size() == 1) {
        display::Rect b = driver.resolve(c, c.args[0]).bounds();
        const json& box = claim.marks.at(0)["box"];
        EXPECT_NEAR(box[0].get<double>(), b.x, 0.01) << "line " << c.line;
        EXPECT_NEAR(box[1].get<double>(), b.y, 0.01) << "line " << c.line;
        EXPECT_NEAR(box[2].get<double>(), b.w, 0.01) << "line " << c.line;
      }
    }
    driver.step(c);
    for (auto& claim : after[c.line]) check(claim, c.line);
  }
  size_t claims = 0;
  for (auto* side : {&before, &after})
    for (auto& [line, list] : *side) claims += list.size();
  EXPECT_EQ(checked, int(claims)) << "every screenshot was compared";
}

// One test: making the walkthrough is the slow part, and both halves look at the same one.
TEST(LevelOneWalkthrough, ShowsEveryStepTierByTierAndEachScreenshotIsTheStateThePlaythroughReachedThere) {
  const Generated& g = levelOne();
  {
    SCOPED_TRACE("the page");
    everyStepIsOnThePageWithItsThreeTiersAndItsPictures(g);
  }
  if (HasFatalFailure()) return;
  SCOPED_TRACE("the screenshots");
  everyScreenshotIsTheStateThePlaythroughReachedThere(g);
}

// The Hint button, asked at the start, in the middle and near the end of the playthrough, opens
// the step the player is at; the replay's record says which that is.
TEST(LevelOneWalkthrough, TheHintButtonOpensThePageAtTheStepThePlayerIsAt) {
  const Generated& g = levelOne();
  ASSERT_EQ(g.results[0].status, LevelResult::Status::Made);
  EXPECT_EQ(json::parse(readText(g.level() / "hints.json")), json::parse(readText(fs::path(ESCAPE_LEVELS_DIR) / "level1/hints.json")))
      << "levels/level1/hints.json is not what the replay finds: build/walkthrough-gen --out build/walkthroughs --hints levels";
  json steps = json::parse(readText(g.level() / "walkthrough.json"))["steps"];
  int n = int(steps.size());
  ASSERT_GE(n, 10);
  std::map<int, int> askAt;  // script line → the step that begins there
  for (int k : {1, n / 2, n - 1}) askAt[steps[k - 1]["line"]] = k;

  const GameData& data = GameData::get();
  ScratchDir saves("hints");
  std::ostringstream out;
  platform::headless::Driver driver(*data.art, data.scenes, {saves.path.string(), "", "ARM", true}, out);
  auto holds = [](const json& state, const json& step) {
    for (int f : step["sets"])
      if (state["flags"][f - 1] != 1) return false;
    for (int i : step["gets"])
      if (state["taken"][i - 1] != 1) return false;
    return true;
  };
  std::vector<int> opened;
  for (auto& c : platform::headless::parseScript(levelOneScript())) {
    if (c.name == "shot") continue;  // the script's own pictures are not this test's
    if (auto at = askAt.find(c.line); at != askAt.end()) {
      int k = at->second;
      json before = json::parse(driver.stateLine());
      for (int j = 1; j < k; ++j) EXPECT_TRUE(holds(before, steps[j - 1])) << "step " << j << " is done before step " << k;
      EXPECT_FALSE(holds(before, steps[k - 1])) << "step " << k << " is not done yet";
      for (auto& ask : platform::headless::parseScript("tap SelectionMc.hint\ntap watch_vid.vid_Btn\nsettle\n")) driver.step(ask);
      json urls = json::parse(driver.stateLine())["urls"];
      ASSERT_FALSE(urls.empty());
      std::string url = urls.back();
      std::smatch m;
      ASSERT_TRUE(std::regex_match(url, m, std::regex(R"(walkthroughs/level1/index\.html#step-(\d+))"))) << url;
      opened.push_back(std::stoi(m[1]));
      EXPECT_EQ(opened.back(), k) << url;
    }
    driver.step(c);
  }
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_TRUE(opened[0] < opened[1] && opened[1] < opened[2]);
}

}  // namespace
