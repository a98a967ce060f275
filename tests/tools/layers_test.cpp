// The layers check (tests/layers.sh) judged on small trees of its own: every spelling of an
// include that reaches above its folder, and every form of asking which level it is, fails it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs the layers script on throwaway source trees and checks its exit code and what it prints.
// tree() builds the folder anew with a stub header for each layer, then writes the one file under
// test; judge() runs the script on it and returns both results as an Outcome. One test goes
// through a table of trees that must fail or pass, the other reads the include graph printed for a
// tree that passes.
struct Outcome {
  int code;
  std::string out;
};

Outcome judge(const fs::path& tree) {
  // popen reads standard output alone, so error output is merged into it to be searched and shown
  // too.
  const std::string cmd = std::string(ESCAPE_SCRIPTS_DIR) + "/../layers.sh " + tree.string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  // pclose gives a wait status, not an exit code. A script ended by a signal becomes -1, which
  // matches neither the 0 nor the 1 the tests expect.
  const int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A tree with one file of each folder that matters, and `file` holding `text`.
fs::path tree(const fs::path& at, const std::string& file, const std::string& text) {
  // The cases share one folder, so a file left by the case before, such as engine/views.cpp, would
  // fail the next one too.
  fs::remove_all(at);
  // These stubs make the game headers named in the cases real files, and none of them includes
  // anything, so a complaint can come only from the case's own text.
  for (const char* f : {"engine/room.h", "shell/main_class.h", "state/store.h", "levels/levels.h", "display/clip.h",
                        "device/services.h", "shared/run.h", "clock/timer_class.h", "services/ads.h",
                        "platform/renderer.h"}) {
    fs::create_directories((at / f).parent_path());
    std::ofstream(at / f) << "#pragma once\n";
  }
  // The file may lie in a folder the stubs did not make, such as levels/level1.
  fs::create_directories((at / file).parent_path());
  // Opening the stream empties the file, so a stub of the same name is replaced and line numbers
  // count from the case's first line.
  std::ofstream(at / file) << text;
  return at;
}

}  // namespace

TEST(Layers, EveryWayAroundTheCheckFailsIt) {
  struct Case {
    const char* file;
    const char* text;
    const char* says;  // empty: the tree passes
  };
  const Case cases[] = {
      {"engine/room.h", "#include \"shell/main_class.h\"\n", "engine/room.h:1"},
      {"engine/room.h", "#include \"../shell/main_class.h\"\n", "engine/room.h:1"},
      {"engine/room.h", "#include <shell/main_class.h>\n", "engine/room.h:1"},
      {"engine/room.h", "#  include \"./../shell/../shell/main_class.h\"\n", "engine/room.h:1"},
      {"display/clip.h", "#pragma once\n#include \"../state/store.h\"\n", "display/clip.h:2"},
      {"levels/levels.h", "#include \"../shell/main_class.h\" // the home dialog\n", "levels/levels.h:1"},
      {"engine/room.h", "#include <SDL.h>\n", "only platform/ includes SDL"},
      {"engine/room.h", "#define HEADER \"shell/main_class.h\"\n#include HEADER\n", "engine/room.h:2"},
      {"engine/room.cpp", "void Room::choose(int n) { num = n; }\nint Room::f(int n) { return 2 == n ? 1 : 0; }\n",
       "engine/room.cpp:2: `2 == n`"},
      {"engine/room.cpp", "bool f(const Room& r) {\n  return r.num < 2;\n}\n", "engine/room.cpp:2: `r.num < 2`"},
      {"engine/views.cpp", "int v() { const int which = room_.num;\n  return which != 4; }\n", "`which != 4`"},
      {"engine/views.cpp", "void v() { switch (room_.num) { case 1: break; } }\n", "`switch (room_.num)`"},
      {"levels/level1/maze.cpp", "bool m() { return levelNum() >= 3; }\n", "`levelNum() >= 3`"},
      {"engine/room.cpp", "bool f() { return table().level==1; }\n", "`table().level==1`"},
      // Above the engine too: nothing includes its own layer's neighbour or a layer above.
      {"services/ads.cpp", "#include \"../shell/main_class.h\"\n", "services/ must not include shell/"},
      {"clock/timer_class.h", "#include \"services/ads.h\"\n", "clock/ must not include services/"},
      {"shared/run.h", "#include \"clock/timer_class.h\"\n", "shared/run.h:1"},
      {"device/services.h", "#include \"display/clip.h\"\n", "device/services.h:1"},
      {"shell/main_class.h", "#include \"platform/renderer.h\"\n", "shell/main_class.h:1"},
      {"services/ads.h", "#include <SDL_mixer.h>\n", "only platform/ includes SDL"},
      {"shell/main_class.h", "#include \"services/ads.h\"\n#include \"clock/timer_class.h\"\n#include \"shared/run.h\"\n", ""},
      {"services/ads.h", "#include \"shared/run.h\"\n#include \"device/services.h\"\n#include \"engine/room.h\"\n", ""},
      // What is no comparison with a level number passes.
      {"engine/room.cpp", "// num == 2 is for the data to say\nconst char* s = \"num == 2\";\nbool c = num == 0;\n", ""},
      {"engine/room.cpp", "bool f(int i) { return i < 2 && num <= kLevels; }\n#include \"state/store.h\"\n", ""},
  };
  // The process id keeps test processes running at the same time out of each other's folders.
  const fs::path at = fs::temp_directory_path() / ("escape-layers-" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.text);
    const Outcome r = judge(tree(at, c.file, c.text));
    if (*c.says) {
      // Exactly 1, not just nonzero: a shell that cannot find the script returns 127, which must
      // not pass for a breach found.
      EXPECT_EQ(r.code, 1) << r.out;
      EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    } else {
      EXPECT_EQ(r.code, 0) << r.out;
    }
  }
  fs::remove_all(at);
}

TEST(Layers, PrintsTheIncludeGraphTopLayerFirst) {
  const fs::path at = fs::temp_directory_path() / ("escape-graph-" + std::to_string(::getpid()));
  // One header included by two spellings, from the root and relative to services/, must count as
  // two includes of shared/, hence the (2) below.
  const Outcome r = judge(tree(at, "services/ads.h", "#include \"shared/run.h\"\n#include \"../shared/run.h\"\n"));
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("services/  -> shared/ (2)\n"), std::string::npos) << r.out;
  // device/ holds just its stub, so it has no includes to list.
  EXPECT_NE(r.out.find("device/    -> nothing of the game"), std::string::npos) << r.out;
  // find returns the first position, so the topmost layer must be named before the one under it.
  EXPECT_LT(r.out.find("platform/"), r.out.find("shell/")) << r.out;
  fs::remove_all(at);
}
