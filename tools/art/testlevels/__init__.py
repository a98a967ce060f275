"""The test levels of tests/data/levels: stub art made from their scene tables alone, laid over
the game's own art by the tests (tests/CMakeLists.txt)."""
ART_DIR = "tests/data/art"
SCENES = ["tests/data/levels/level2/scene.json", "tests/data/levels/level3/scene.json",
          "tests/data/levels/level4/scene.json"]
