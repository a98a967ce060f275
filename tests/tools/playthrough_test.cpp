// The playthrough's steps and names, as the walkthrough reads them from its comments.
#include "tools/walkthrough/playthrough.h"

#include <gtest/gtest.h>

namespace {

using walkthrough::parsePlaythrough;

TEST(Playthrough, StepsAndNamesComeFromTheComments) {
  auto p = parsePlaythrough(
      "# view 2: the potting wall\n"
      "#item 28 :  watering can  \n"
      "settle\n"
      "#   step:   The dry lily  \n"
      "tap level.RightBtn # turn\n"
      "# step: Tom & Jerry's <lock>\n"
      "tap level.Clip5.m24\n"
      "# item 3:\n"
      "# stepping back\n");
  ASSERT_EQ(p.commands.size(), 3u);
  ASSERT_EQ(p.steps.size(), 2u);
  EXPECT_EQ(p.steps[0].title, "The dry lily");
  EXPECT_EQ(p.steps[0].line, 4);
  EXPECT_EQ(p.steps[1].title, "Tom & Jerry's <lock>");
  EXPECT_EQ(p.itemNames, (std::map<int, std::string>{{28, "watering can"}})) << "an empty name names nothing";
  EXPECT_EQ(p.viewNames, (std::map<int, std::string>{{2, "the potting wall"}}));
}

// Each script is wrong on its second line, and the error must name that line. Only a part of the
// message is compared, so the parser may put more around it. A script that parses without throwing
// is reported by ADD_FAILURE, and the loop goes on to the next case.
TEST(Playthrough, RefusesWhatTheDriverWouldAndAStepWithoutTitle) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"settle\n# step:\ntap play_btn\n", "line 2: a step needs a title"},
      {"# step: one\nfly away\n", "line 2: unknown command 'fly'"},
      {"# step: one\nwait soon\n", "line 2: 'wait': MS must be a number"},
  };
  for (auto& c : cases) {
    try {
      parsePlaythrough(c.text);
      ADD_FAILURE() << c.text << " was taken";
    } catch (const platform::headless::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
