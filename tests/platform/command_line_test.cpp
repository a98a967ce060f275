// What a player or a script gets wrong on the command line: one line naming what and where, a
// non-zero exit, no crash and no save touched.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int code;
  std::string err;
};

Outcome run(const std::string& args) {
  std::string cmd = std::string(ESCAPE_BINARY) + " " + args + " 2>&1 1>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("escape-cli-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    saves = dir / "saves";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string script(const std::string& text) {
    auto f = dir / "s.script";
    std::ofstream(f) << text;
    return f.string();
  }
  std::string headless(const std::string& scriptText, const std::string& more = "") {
    return "--headless --script " + script(scriptText) + " --save-dir " + saves.string() + " " + more;
  }
  fs::path dir, saves;
};

TEST_F(CommandLine, ScriptErrorsNameTheLineAndTouchNoSave) {
  struct Case {
    const char* script;
    const char* says;
  };
  for (auto [text, says] : std::vector<Case>{{"settle\nfly away\n", "line 2: unknown command 'fly'"},
                                             {"wait soon\n", "line 1: 'wait': MS must be a number"},
                                             {"network maybe\n", "line 1: 'network' takes on or off"},
                                             {"tap\n", "line 1: 'tap' takes 1 to 2 argument(s), not 0"}}) {
    Outcome r = run(headless(text));
    EXPECT_EQ(r.code, 2) << text;
    EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(saves)) << "a bad script must not touch the saves";
  }
}

TEST_F(CommandLine, APathThatDoesNotResolveNamesItsFirstMissingSegment) {
  Outcome r = run(headless("settle\ntap play_btn.nothing\n"));
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("line 2: 'play_btn.nothing': no clip 'nothing' in main.play_btn"), std::string::npos) << r.err;
  r = run(headless("settle\ntap HomeMc.hmeYesBtn\n"));
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("no clip 'HomeMc'"), std::string::npos) << r.err;  // the title screen has no home dialog
}

TEST_F(CommandLine, AFailedExpectationIsAScriptError) {
  Outcome r = run(headless("settle\nexpect screen a4\n"));
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("line 2: expected screen = \"a4\", but it is \"a2\""), std::string::npos) << r.err;
}

TEST_F(CommandLine, BadOptionsAndMissingFilesAreRefused) {
  EXPECT_EQ(run("--no-such-option").code, 2);
  EXPECT_EQ(run("--headless").code, 2);
  Outcome r = run("--headless --script " + (dir / "missing.script").string());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("missing.script"), std::string::npos) << r.err;
}

TEST_F(CommandLine, BrokenArtIsReportedByFileSymbolAndFrame) {
  fs::path art = dir / "art";
  fs::create_directories(art / "symbols");
  fs::copy(fs::path(ESCAPE_ART_DIR) / "library.json", art / "library.json");
  fs::create_directory_symlink(fs::path(ESCAPE_ART_DIR) / "fonts", art / "fonts");
  std::ofstream(art / "symbols" / "bad.json")
      << R"({"symbols": {"Main": {"frames": 4, "children": [{"name": "x", "symbol": "Nowhere", "frames": [2, 3]}]}}})";
  Outcome r = run(headless("settle\n", "--art " + art.string()));
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("bad.json: symbol 'Main', child 'x', frames 2..3: uses symbol 'Nowhere'"), std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(saves));
}

TEST_F(CommandLine, AScriptThatPlaysToTheEndExitsWithZero) {
  Outcome r = run(headless("settle\ntap play_btn\nsettle\nexpect screen a3\n"));
  EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
