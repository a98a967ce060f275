// Loading the art: every mistake an artist can make is reported by file, symbol, child and frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "display/art_library.h"

namespace fs = std::filesystem;
using display::ArtError;
using display::ArtLibrary;

namespace {

// Writes a small art folder to disk, loads it through ArtLibrary::load and compares the error text
// or the loaded symbols with what the test expects. SetUp leaves a folder with a valid
// library.json and one valid picture but no symbol files, so a test adds just the JSON it is
// about. The two table tests empty the symbols folder before each row and look for a piece of the
// message. The folder tests load one or two roots and read the symbols back. TearDown deletes the
// root, and a test that makes a second folder deletes that one itself.
class ArtFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test programs that run side by side out of each
    // other's folders.
    root = fs::temp_directory_path() / ("escape-art-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed has skipped TearDown, and a reused process id could meet its files.
    // Removing a path that does not exist is no error.
    fs::remove_all(root);
    make(root);
  }
  void TearDown() override { fs::remove_all(root); }
  // Lays out one complete root. It takes the folder as a parameter because the replacement test
  // needs a second root with the same fonts and picture.
  void make(const fs::path& dir) {
    fs::create_directories(dir / "symbols");
    fs::create_directories(dir / "pictures");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before any load reads it. "F" is the font name the size case below relies on.
    std::ofstream(dir / "library.json") << R"({"fps": 30, "fonts": {"F": ")" << (fs::path(ESCAPE_ART_DIR) / "fonts/DejaVuSans.ttf").string() << R"("}})";
    // The viewBox starts at -5, -5 rather than 0, 0, so the last test of this fixture can tell a
    // picture origin that was read from one left at zero.
    std::ofstream(dir / "pictures" / "dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-5 -5 10 10"><circle r="4"/></svg>)";
  }
  // An empty dir stands for root. Opening the stream truncates, so writing the same name again
  // replaces the earlier text.
  void file(const std::string& name, const std::string& text, const fs::path& dir = {}) {
    std::ofstream((dir.empty() ? root : dir) / "symbols" / name) << text;
  }
  // Gives the message of the failed load, or an empty text when loading succeeds. Another kind of
  // exception is not caught here and fails the test through the framework.
  std::string error() {
    try {
      ArtLibrary::load(root.string());
    } catch (const ArtError& e) {
      return e.what();
    }
    return "";
  }
  fs::path root;
};

TEST_F(ArtFolder, MistakesAreNamedWhereTheyAre) {
  struct Case {
    const char* json;
    // A part of the expected message, not the whole of it, so wording around it may change freely.
    const char* says;
  };
  std::vector<Case> cases = {
      {"{\"symbols\": {\n\"A\": {\"frames\": 2,}\n}}", "a.json: line 2: not valid JSON"},
      {R"({"symbols": {"A": {"frames": 2, "children": [{"name": "k", "symbol": "B", "frames": [2, 2]}]}}})",
       "a.json: symbol 'A', child 'k', frames 2..2: uses symbol 'B', which no art file defines"},
      {R"({"symbols": {"A": {"children": [{"name": "p", "picture": "none.svg"}]}}})",
       "a.json: symbol 'A', child 'p', frames 1..1: picture file"},
      {R"({"symbols": {"A": {"frames": 2, "children": [{"name": "k", "picture": "dot.svg", "frames": [1, 9]}]}}})",
       "a.json: symbol 'A': child 'k' last frame 9 lies outside frames 1..2"},
      {R"({"symbols": {"A": {"frames": 2, "labels": {"a1": 1, "a2": 3}}}})",
       "a.json: symbol 'A', frame 3: label 'a2' lies outside frames 1..2"},
      {R"({"symbols": {"A": {"frames": 2, "labels": {"a1": 1, "b": 1}}}})", "a.json: symbol 'A', frame 1: two labels on one frame"},
      {R"({"symbols": {"A": {"children": [{"name": "s", "shape": {"rect": [0, 0, 5, 5], "fill": "red"}}]}}})",
       "a.json: symbol 'A', child 's', frames 1..1: bad colour 'red'"},
      {R"({"symbols": {"A": {"children": [{"name": "t", "text": {"font": "Nope"}}]}}})",
       "a.json: symbol 'A', child 't', frames 1..1: font 'Nope' is not in library.json"},
      {R"({"symbols": {"A": {"children": [{"symbol": "B"}]}, "B": {"children": [{"symbol": "A"}]}}})",
       "contains itself: A > B > A"},
      {R"({"symbols": {"A": {"frames": 3, "labels": {"a1": 1}, "children": [{"name": "k", "picture": "dot.svg", "frames": "a9"}]}}})",
       "names label 'a9', which the symbol does not have"},
  };
  for (auto& c : cases) {
    // Starting from an empty folder keeps a symbol of an earlier row from causing, or hiding, this
    // row's error.
    fs::remove_all(root / "symbols");
    fs::create_directories(root / "symbols");
    file("a.json", c.json);
    std::string e = error();
    // A load that wrongly succeeds gives an empty text, in which the wanted part is not found, so
    // that fails here too.
    EXPECT_NE(e.find(c.says), std::string::npos) << "got: " << e << "\nwanted: " << c.says;
  }
}

// Wrong types and absurd numbers: each is an error naming the file, the symbol and the field,
// never a library's own message ("type_error.302", "stod") nor a wrap-around.
TEST_F(ArtFolder, WrongTypesAndAbsurdNumbersAreNamedWhereTheyAre) {
  struct Case {
    const char* name;
    std::string json;
    std::string svg;  // pictures/odd.svg, when set
    const char* says;
  };
  // Wraps one child in a valid symbol of two frames. A child without its own range therefore reads
  // "frames 1..2" in the messages below.
  const auto child = [](const std::string& c) {
    return R"({"symbols": {"A": {"frames": 2, "labels": {"a1": 1}, "children": [)" + c + "]}}}";
  };
  const std::string odd = child(R"({"name": "p", "picture": "odd.svg"})");
  // The numbers are picked to pass a careless check. 4294967297 is 2^32 + 1, which cut to 32 bits
  // would become 1, a valid frame. 1e999 is beyond the largest double, while 1e300 still fits in
  // one and has to be refused by the size range.
  const std::vector<Case> cases = {
      {"a flag as text", R"({"symbols": {"A": {"loop": "yes"}}})", "", "a.json: symbol 'A': 'loop' must be true or false"},
      {"a name as number", child(R"({"name": 7, "picture": "dot.svg"})"), "", "a.json: symbol 'A', child 1: 'name' must be a text"},
      {"a text as number", child(R"({"name": "t", "text": {"value": 5}})"), "",
       "a.json: symbol 'A', child 't', frames 1..2: 'value' must be a text"},
      {"a mask of words", child(R"({"name": "m", "picture": "dot.svg", "mask": ["a", 0, 1, 1]})"), "",
       "child 'm', frames 1..2: 'mask' values must be numbers"},
      {"a key of words", child(R"({"name": "k", "picture": "dot.svg", "keys": [{"frame": 1, "x": "left"}]})"), "",
       "child 'k', frames 1..2, key value: 'x' must be a number"},
      {"an ease as number", child(R"({"name": "k", "picture": "dot.svg", "keys": [{"frame": 1, "ease": 5}]})"), "",
       "child 'k', frames 1..2: 'ease' must be a text"},
      {"ten billion frames", R"({"symbols": {"A": {"frames": 1e10}}})", "",
       "a.json: symbol 'A': 'frames' is 10000000000.0; a symbol has a whole number of 1 to 100000 frames"},
      {"half a frame", R"({"symbols": {"A": {"frames": 2.5}}})", "", "'frames' is 2.5; a symbol has a whole number"},
      {"a label past 2^32", R"({"symbols": {"A": {"frames": 2, "labels": {"a1": 4294967297}}}})", "",
       "label 'a1' lies outside frames 1..2"},
      {"a giant text", child(R"({"name": "t", "text": {"value": "x", "font": "F", "size": 1e300}})"), "",
       "child 't', frames 1..2: 'size' is 1e+300; it lies between 1.0 and 1000.0"},
      {"a viewBox past any number", odd, R"(<svg viewBox="0 0 1e999 10"/>)", "odd.svg has no usable size"},
      {"a viewBox of letters", odd, R"(<svg viewBox="e e e e"/>)", "odd.svg has no usable size"},
      {"a width past any number", odd, R"(<svg width="1e400" height="5"/>)", "odd.svg has no usable size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root / "symbols");
    fs::create_directories(root / "symbols");
    // The pictures folder is not emptied between rows, so a row that uses odd.svg brings its own
    // text and overwrites the one before.
    if (!c.svg.empty()) std::ofstream(root / "pictures" / "odd.svg") << c.svg;
    file("a.json", c.json);
    std::string e;
    // The load is caught here instead of through error(), so that a foreign exception is reported
    // with its text and the remaining rows still run.
    try {
      ArtLibrary::load(root.string());
    } catch (const ArtError& ae) {
      e = ae.what();
    } catch (const std::exception& other) {
      ADD_FAILURE() << "not an art error: " << other.what();
    }
    EXPECT_NE(e.find(c.says), std::string::npos) << "got: " << e << "\nwanted: " << c.says;
  }
}

// Both files lie in the same symbols folder. The same name in two different roots is a replacement
// instead, as the next test shows.
TEST_F(ArtFolder, ASymbolDefinedTwiceInOneFolderIsAnError) {
  file("a.json", R"({"symbols": {"A": {}}})");
  file("b.json", R"({"symbols": {"A": {}}})");
  EXPECT_NE(error().find("defined twice"), std::string::npos);
}

TEST_F(ArtFolder, ALaterFolderReplacesSymbolsOfTheEarlierOne) {
  file("a.json", R"({"symbols": {"A": {"frames": 2}, "B": {"children": [{"name": "a", "symbol": "A"}]}}})");
  // Appending to the text of the path makes a sibling of root, not a folder inside it, so TearDown
  // does not reach it and the test removes it at the end.
  fs::path over = root.string() + "-over";
  make(over);
  file("a.json", R"({"symbols": {"A": {"frames": 5}}})", over);
  // The order of the list decides: the later root wins. B exists in the first root alone and is
  // still found.
  auto lib = ArtLibrary::load(std::vector<std::string>{root.string(), over.string()});
  EXPECT_EQ(lib->require("A").frames, 5);
  // B was written beside the two-frame A, yet its child has to point at the replacement with five
  // frames.
  EXPECT_EQ(lib->require("B").children[0].symbol->frames, 5);
  fs::remove_all(over);
}

TEST_F(ArtFolder, LabelRangesAndKeyframesAreReadAsArtistsWriteThem) {
  // Labels stand on frames 1, 4 and 10, so the range from "a2" to "a2" covers 4 to 9. Keys may
  // give their frame as a label or as a number, and the two forms are mixed here on purpose.
  file("a.json", R"({"symbols": {"A": {"frames": 10, "labels": {"a1": 1, "a2": 4, "a3": 10}, "stops": ["a3"],
    "children": [{"name": "k", "picture": "dot.svg", "frames": ["a2", "a2"],
                  "keys": [{"frame": "a2", "x": 0}, {"frame": 9, "x": 50, "ease": "out"}]}]}}})");
  auto lib = ArtLibrary::load(root.string());
  const auto& a = lib->require("A");
  EXPECT_EQ(a.children[0].first, 4);
  EXPECT_EQ(a.children[0].last, 9);  // a label's span ends before the next label
  // The stop was written as "a3" and is stored as that label's frame number.
  EXPECT_EQ(a.stops.count(10), 1u);
  EXPECT_EQ(a.children[0].keys.size(), 2u);
  // The folder holds one picture, so the first entry is dot.svg.
  EXPECT_EQ(lib->pictures().begin()->second.box.x, -5);  // the viewBox sets the picture's origin
}

}  // namespace
