// The walkthrough of level one, made as `make test` makes it (pages and shots, no video), and
// checked against a replay of its own: every step of the script is on the page with its three
// tiers, and every screenshot is the state the playthrough reached where the page says.
#include <gtest/gtest.h>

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
    EXPECT_NE(section.find("</span> " + walkthrough::escaped(titles[i]) + "</h2>"), std::string::npos) << titles[i];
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
      }
  EXPECT_EQ(locks, 5) << "level one has five wheel locks";
}

void everyScreenshotIsTheStateThePlaythroughReachedThere(const Generated& g) {
  json m = json::parse(readText(g.level() / "walkthrough.json"));
  std::vector<std::string> titles = stepTitles(levelOneScript());
  ASSERT_EQ(m["steps"].size(), titles.size());

  // What the page claims: this picture shows the state just before (or after) that line ran.
  struct Claim {
    std::string file;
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
      before[a["line"]].push_back({a["shot"]["file"], a["shot"]["marks"], {}});
    }
    EXPECT_TRUE(s["after_line"] >= from && s["after_line"] < to) << "step " << i + 1 << " ends inside itself";
    after[s["after_line"]].push_back({s["after"]["file"], {}, s["after_state"]});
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
    EXPECT_TRUE(now.w == page.w && now.h == page.h && now.px == page.px) << claim.file << " is not the state at line " << line;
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

}  // namespace
