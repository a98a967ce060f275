// What a player or a script gets wrong on the command line: one line naming what and where, a
// non-zero exit, no crash and no save touched.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "support/scratch_mount.h"

namespace fs = std::filesystem;

namespace {

// What one run of the program leaves behind for the checks. A run killed by a signal shows as -1,
// or as the shell's 128 plus the signal number. Neither equals the 0, 1 or 2 the tests expect, so
// a crash fails the check of the code.
struct Outcome {
  int code;
  std::string err;
};

// What the run says on standard error; with `trace`, its debug trace (standard output) as well.
Outcome run(const std::string& args, const std::string& env = "", bool trace = false) {
  std::string cmd = env + " " + std::string(ESCAPE_BINARY) + " " + args + (trace ? " 2>&1" : " 2>&1 1>/dev/null");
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
    // The process id and the test's name keep tests that run side by side out of each other's
    // folders. A process id can come round again, hence the removal before the folder is made.
    dir = fs::temp_directory_path() / ("escape-cli-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Only named here, not created: tests take the existence of this folder as the sign that the
    // program wrote saves.
    saves = dir / "saves";
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string script(const std::string& text) {
    // Each call overwrites the same file, so a test must finish one run before it prepares the
    // next. The unnamed stream closes at the end of its statement, so the text is on disk before
    // the path is handed out.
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
    // Exactly one newline means one complete line: a second message or a missing line end fails
    // here.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(saves)) << "a bad script must not touch the saves";
  }
}

TEST_F(CommandLine, APathThatDoesNotResolveNamesItsFirstMissingSegment) {
  Outcome r = run(headless("settle\ntap play_btn.nothing\n"));
  EXPECT_EQ(r.code, 2);
  // The first segment resolves, so the message gives it as the parent, main.play_btn, and names
  // only the segment after it as missing.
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

// A hidden or missing clip is "shown false", a shown one "shown true"; a boolean property that
// is given any other word is a script error, never a pass.
TEST_F(CommandLine, ABooleanPropertyOfAClipIsTrueOrFalse) {
  struct Case {
    const char* line;
    const char* says;  // null: the script passes
  };
  const char* notBoolean = "line 2: expect-clip: ";
  for (auto [line, says] : std::vector<Case>{{"expect-clip play_btn shown true", nullptr},
                                             {"expect-clip nothing shown false", nullptr},
                                             {"expect-clip play_btn clickable true", nullptr},
                                             {"expect-clip nothing shown true", "line 2: expected nothing shown = true"},
                                             {"expect-clip nothing shown yes", notBoolean},
                                             {"expect-clip nothing shown 0", notBoolean},
                                             {"expect-clip play_btn shown yes", notBoolean},
                                             {"expect-clip play_btn clickable 1", notBoolean}}) {
    Outcome r = run(headless("settle\n" + std::string(line) + "\n"));
    EXPECT_EQ(r.code, says ? 2 : 0) << line << ": " << r.err;
    if (says) EXPECT_NE(r.err.find(says), std::string::npos) << line << ": " << r.err;
  }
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
  // The library and the fonts are the real ones and only the symbols are replaced, so the broken
  // child is the fault that gets reported.
  fs::copy(fs::path(ESCAPE_ART_DIR) / "library.json", art / "library.json");
  fs::create_directory_symlink(fs::path(ESCAPE_ART_DIR) / "fonts", art / "fonts");
  std::ofstream(art / "symbols" / "bad.json")
      << R"({"symbols": {"Main": {"frames": 4, "children": [{"name": "x", "symbol": "Nowhere", "frames": [2, 3]}]}}})";
  Outcome r = run(headless("settle\n", "--art " + art.string()));
  // Broken art ends with 1, apart from the 2 that script and option errors give.
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("bad.json: symbol 'Main', child 'x', frames 2..3: uses symbol 'Nowhere'"), std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(saves));
}

TEST_F(CommandLine, AScriptThatPlaysToTheEndExitsWithZero) {
  Outcome r = run(headless("settle\ntap play_btn\nsettle\nexpect screen a3\n"));
  EXPECT_EQ(r.code, 0) << r.err;
}

// The game on the carousel, then from there.
const std::string kToCarousel = "settle\ntap play_btn\nsettle\ntap next_btns\nsettle\n";

TEST_F(CommandLine, WhatAScriptHoldsIsAScriptErrorNeverACrash) {
  struct Case {
    const char* name;
    std::string script;
    const char* says;
  };
  const std::string level1 = kToCarousel +
                             "tap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\ntap LevelSelectMc.RArr\n"
                             "tap LevelSelectMc.l1\nsettle\ntap SelectionMc.play_btn\nsettle\n";
  // The numbers are chosen to overflow different types: 99999999999 is too big for 32 bits, the
  // 20-digit index for 64 bits, and a 1 with 400 zeros for a double. The endless line has 5 + 5000
  // characters against a limit of 4096.
  const std::vector<Case> cases = {
      {"a huge item", "settle\ninspect 99999999999\n", "line 2: 'inspect': ITEM must be a number from 1 to 1000"},
      {"a huge item to drag", "settle\ndrag 99999999999 10 10\n", "line 2: 'drag': ITEM must be a number from 1"},
      {"a fraction of an item", "settle\ninspect 2.5\n", "ITEM is a whole number"},
      {"a huge list index", "settle\nexpect positions.99999999999999999999 1\n", "line 2: expect: 'positions.9"},
      {"a coordinate of 400 digits", "settle\ntap 1" + std::string(400, '0') + " 5\n", "'tap': X must be a number from"},
      {"a wait of ages", "settle\nwait 1" + std::string(30, '0') + "\n", "'wait': MS must be a number from 0 to"},
      {"an endless line", "echo " + std::string(5000, 'x') + "\n", "line 1: longer than 4096 characters"},
      {"escape sequences", "settle\nfl\x1b[31mred\x1b[0m\n", "unknown command 'fl\\x1b[31mred\\x1b[0m'"},
      {"bytes that are not text", "settle\nexpect screen \xff\xfe\n", "line 2: expected screen = "},
      {"a shot above its folder", "settle\nshot ../up.png\n", "'shot': FILE must lie inside the shots folder"},
      {"a shot anywhere", "settle\nshot /tmp/anywhere.png\n", "'shot': FILE must lie inside the shots folder"},
      // Home, Yes with an item in hand: the panel is gone, though the engine still names it.
      {"the panel after leaving",
       level1 + "tap level.RightBtn\nsettle\ntap level.Clip2.obj28_0\nsettle\ntap SelectionMc.hm_btn\nsettle\n"
                "tap HomeMc.hmeYesBtn\nsettle\ninspect 28\n",
       "no level's inventory panel is shown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome r = run(headless(c.script));
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "no raw escape reaches the terminal";
    // Bounds how much bad input a message repeats: the coordinate's 401 digits alone would break
    // this limit.
    EXPECT_LT(r.err.size(), 400u) << r.err;
  }
}

TEST_F(CommandLine, AScriptWithoutEndIsRefused) {
  // This file has neither a line break nor an end, so the reader has to stop by size. The call is
  // spelled out because headless() would write a script file of its own.
  Outcome r = run("--headless --script /dev/zero --save-dir " + saves.string());
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("/dev/zero: is longer than 1024 KiB"), std::string::npos) << r.err;
}

// Reading a script never waits for a writer that is not there; a pipe with one plays.
TEST_F(CommandLine, APipeAsScriptPlaysWithAWriterAndIsRefusedWithout) {
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // `timeout` turns a run that waits for ever into a failure instead of a hung test.
  Outcome r = run("--headless --script " + fifo.string() + " --save-dir " + saves.string(), "timeout 20");
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_NE(r.err.find(fifo.string() + ": is a pipe that no program writes to"), std::string::npos) << r.err;

  r = run("--headless --script /dev/stdin --save-dir " + saves.string(), "printf 'settle\\necho piped\\n' | timeout 20",
          true);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("piped"), std::string::npos) << r.err;
}

// The no-connection dialog's button ends the app: what the script has left did not run.
TEST_F(CommandLine, LinesAfterTheAppEndedAreReportedAsNotRun) {
  const std::string quit = kToCarousel + "network off\nwait 1000\ntap popUp.okBtn\n";
  Outcome r = run(headless(quit + "echo after\nexpect screen a4\n"));
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_NE(r.err.find("line 8: the app ended here; lines 9 to 10 were not run"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line 10: 'expect' was not run: the app ended at line 8"), std::string::npos) << r.err;

  // Only a skipped expect turns the run into a failure; a skipped echo is reported but leaves the
  // exit code at 0.
  r = run(headless(quit + "echo after\n"));
  EXPECT_EQ(r.code, 0) << "no check was skipped";
  EXPECT_NE(r.err.find("line 9 was not run"), std::string::npos) << r.err;
  EXPECT_EQ(run(headless(quit)).code, 0);
}

TEST_F(CommandLine, AnUnknownLogLevelIsRefused) {
  Outcome r = run(headless("settle\n", "--log bogus"));
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("--log"), std::string::npos) << r.err;
  EXPECT_EQ(run(headless("settle\n", "--log debug")).code, 0);
}

// --fresh removes the game's own files and nothing else of the folder the player named.
TEST_F(CommandLine, FreshRemovesOnlyTheGamesOwnFiles) {
  fs::create_directories(saves / "photos");
  std::ofstream(saves / "photos" / "cat.png") << "cat";
  std::ofstream(saves / "notes.txt") << "mine";
  // Plain text, not a database: if --fresh left it in place, opening it would bring the message
  // about an unusable save file that the last check rules out.
  std::ofstream(saves / "saves.db") << "a save the player wants gone";
  std::ofstream(saves / "saves.db-wal") << "its log";
  std::ofstream(saves / "saves.db.damaged-20250101-120000") << "an old damaged copy";
  Outcome r = run(headless("settle\n", "--fresh"));
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::exists(saves / "photos" / "cat.png"));
  EXPECT_TRUE(fs::exists(saves / "notes.txt"));
  EXPECT_FALSE(fs::exists(saves / "saves.db-wal"));
  // Covers both the old damaged copy and a new one that this run might have set aside.
  for (const auto& e : fs::directory_iterator(saves))
    EXPECT_FALSE(e.path().filename().string().starts_with("saves.db.damaged-")) << e.path();
  EXPECT_EQ(r.err.find("not a usable save file"), std::string::npos) << "the old file was removed, not set aside";
}

TEST_F(CommandLine, ASaveFolderThatIsAFileIsAnError) {
  std::ofstream(saves) << "the player's file";
  // Tried with --fresh too, since that option deletes things and must not take the player's file
  // for a save folder.
  for (const char* fresh : {"", "--fresh"}) {
    Outcome r = run(headless("settle\n", fresh));
    EXPECT_EQ(r.code, 2) << fresh;
    EXPECT_NE(r.err.find(saves.string() + ": is a file, not a folder"), std::string::npos) << r.err;
    // An ASSERT, because the second round means nothing once the file is gone.
    ASSERT_TRUE(fs::is_regular_file(saves)) << "the file is left as it was";
  }
}

// Without --save-dir a script plays on a folder of its own, which goes however the run ends.
TEST_F(CommandLine, TheTemporarySaveFolderGoesOnEveryExit) {
  const fs::path tmp = dir / "tmp";
  fs::create_directories(tmp);
  struct Case {
    const char* script;
    int code;
  };
  // Three ways to end: played through, a failed expectation, and a path that does not resolve.
  for (auto [text, code] : {Case{"settle\n", 0}, Case{"settle\nexpect screen a4\n", 2},
                            Case{"settle\ntap HomeMc.hmeYesBtn\n", 2}}) {
    // Not through headless(), which would pass --save-dir. TMPDIR points the program at an empty
    // folder, so anything left in it comes from this run.
    Outcome r = run("--headless --script " + script(text), "TMPDIR=" + tmp.string());
    EXPECT_EQ(r.code, code) << text << r.err;
    // The message is evaluated only on failure, when the folder has at least one entry; on an
    // empty folder the iterator could not be dereferenced.
    EXPECT_TRUE(fs::is_empty(tmp)) << text << ": " << fs::directory_iterator(tmp)->path();
  }
}

// A shot may make folders below --shots, never outside it, also not through a link.
TEST_F(CommandLine, AShotStaysInsideItsFolder) {
  const fs::path shots = dir / "shots", outside = dir / "outside";
  fs::create_directories(shots);
  fs::create_directories(outside);
  // By its name the link lies inside the shots folder, so a check of the path's text alone would
  // let it pass.
  fs::create_directory_symlink(outside, shots / "link");
  Outcome r = run(headless("settle\nshot deep/er/title.png\n", "--shots " + shots.string()));
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::exists(shots / "deep" / "er" / "title.png"));
  r = run(headless("settle\nshot link/new/title.png\n", "--shots " + shots.string()));
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("lies outside"), std::string::npos) << r.err;
  // The script asks for a folder "new" behind the link, so this also catches a folder made before
  // the refusal.
  EXPECT_TRUE(fs::is_empty(outside));
}

// A shot that does not reach the disk whole fails the script, and leaves no cut-short picture.
TEST_F(CommandLine, AShotThatCannotBeWrittenWholeIsAScriptError) {
  struct Case {
    const char* name;
    size_t bytes;
    bool fill;
  };
  for (const Case& c : {Case{"a full disk", 64 * 1024, true}, Case{"room for a part of it", 16 * 1024, false}}) {
    SCOPED_TRACE(c.name);
    testing_support::ScratchMount disk(c.bytes);
    SKIP_UNLESS_MOUNTED(disk);
    if (c.fill) disk.fill();
    Outcome r = run(headless("settle\nshot title.png\necho after\n", "--shots " + disk.path().string()));
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find("line 2: cannot write"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(disk.path() / "title.png"));
  }
}

// A picture of absurd size is reported by name and left out, and the game goes on; the run is
// held to 1.5 GB of address space, well below what the picture's full raster would take.
TEST_F(CommandLine, AnAbsurdlyLargePictureIsLeftOutAndTheGameGoesOn) {
  const fs::path art = dir / "art";
  fs::create_directories(art / "symbols");
  fs::create_directories(art / "pictures");
  std::ofstream(art / "pictures" / "huge.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30000 30000"><rect width="30000" height="30000" fill="#00ff00"/></svg>)";
  // The title screen's sparkles become the huge picture.
  std::ofstream(art / "symbols" / "huge.json") << R"({"symbols": {"Twinkle": {"children": [{"picture": "huge.svg"}]}}})";
  const fs::path shots = dir / "shots";
#if defined(__SANITIZE_ADDRESS__)
  const std::string limit;  // the sanitizer reserves more address space than any limit allows
#else
  const std::string limit = "ulimit -v 1500000;";
#endif
  // The debug trace goes to standard output.
  Outcome r = run(headless("settle\nshot title.png\ntap play_btn\nsettle\nexpect screen a3\n",
                           "--art " + std::string(ESCAPE_ART_DIR) + " --art " + art.string() + " --shots " +
                               shots.string() + " --log warn"),
                  limit, true);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("huge.svg is 30000 × 30000 units, larger than 4 screens: it is not drawn"), std::string::npos)
      << r.err;
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  EXPECT_LT(usage.ru_maxrss, 1'000'000) << "kB at the most";
  SDL_Surface* shot = IMG_Load((shots / "title.png").c_str());
  ASSERT_TRUE(shot) << IMG_GetError();
  SDL_FreeSurface(shot);
}

}  // namespace
