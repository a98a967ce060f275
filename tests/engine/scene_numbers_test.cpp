// A number of a scene table outside what it can be is refused by its name, with its range, never
// turned into some other number on the way.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene_table.h"

using nlohmann::json;

TEST(SceneNumbers, ANumberOutOfRangeIsRefusedByNameWithItsRange) {
  struct Case {
    const char* pointer;
    json value;
    const char* says;
  };
  // Several values would look valid if cut to 32 bits: 4294967300 would become 4, 4294967299 would
  // become 3 and 4294967318 would become 22. Likewise 2.5 would round down to 2. The last case
  // puts its number inside the text of a row, which is read by the row parser rather than as a
  // JSON number.
  const Case cases[] = {
      {"/views", 1e10, R"("views" must be a whole number from 1 to 99, not 10000000000.0)"},
      {"/views", 4294967300LL, R"("views" must be a whole number from 1 to 99, not 4294967300)"},
      {"/views", 2.5, R"("views" must be a whole number from 1 to 99)"},
      {"/level", 0, R"("level" must be a whole number from 1 to 4)"},
      {"/pages", -1, R"("pages" must be a whole number from 0 to 99)"},
      {"/locks/4/wheels", 4294967299LL, R"(lock 4: "wheels" must be a whole number from 1 to 99)"},
      {"/locks/4/done", 0, R"(lock 4: "done" must be a whole number from 1 to 100000)"},
      {"/swaps/6/tiles", 1e300, R"(swap puzzle 6: "tiles" must be a whole number from 1 to 99)"},
      {"/spots/2/inner/item", 1e10, R"("item" must be a whole number from 1 to 100000)"},
      {"/viewRows/1/spots/1", -7, R"(view 1: "spots" must be a whole number from 0 to 100000)"},
      {"/record/zoomSpots", 4294967318LL, R"("zoomSpots" must be a whole number from 1 to 99)"},
      {"/record/startClosed", json::array({1e10}), R"("startClosed" must be a list of whole numbers from 0 to 100000)"},
      {"/spots/2/inner/a1", "reopen 99999999999", "'99999999999' is out of range (from 0 to 100000)"},
  };
  json level;
  std::ifstream(std::string(ESCAPE_LEVELS_DIR) + "/level4/scene.json") >> level;
  // The unchanged scene must parse, so that a refusal below can be put down to the one value
  // changed.
  ASSERT_NO_THROW(game::SceneTable::parse(level, "level4"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    json bad = level;
    const json::json_pointer at(c.pointer);
    // Writing through a JSON pointer creates missing parents, so a stale path would quietly test a
    // new branch. The parent alone is checked, since the field itself may be absent from the
    // scene.
    ASSERT_TRUE(bad.contains(at.parent_pointer()));
    bad[at] = c.value;
    try {
      game::SceneTable::parse(bad, "level4");
      ADD_FAILURE() << "accepted";
    } catch (const game::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}
