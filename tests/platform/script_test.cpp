// Where a script line's comment begins: at a word that starts with '#', not inside one.
#include <gtest/gtest.h>

#include "platform/headless/script.h"

namespace {

TEST(ScriptComments, StartAtAWordThatStartsWithAHash) {
  struct Case {
    const char* line;
    std::vector<std::string> words;  // the command's name and arguments; empty: no command
  };
  for (auto& [line, words] : std::vector<Case>{
           {"tap play_btn # the title's button", {"tap", "play_btn"}},
           {"# a line of its own", {}},
           {"echo one\t#after a tab", {"echo", "one"}},
           {"expect urls [\"walkthroughs/level1/index.html#step-3\"]",
            {"expect", "urls", "[\"walkthroughs/level1/index.html#step-3\"]"}},
       }) {
    auto commands = platform::headless::parseScript(std::string(line) + "\n");
    std::vector<std::string> got;
    if (!commands.empty()) {
      got.push_back(commands[0].name);
      for (auto& a : commands[0].args) got.push_back(a);
    }
    EXPECT_EQ(got, words) << line;
  }
}

}  // namespace
