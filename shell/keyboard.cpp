// A keyboard where there is one: ← and → press the arrows shown, Escape and Backspace the Down
// arrow or the close button of the open page, Enter the default button of the dialog or panel
// that shows. A key is a tap on its button and nothing else: it acts only where that tap would
// reach the button, so never while input is locked or while something covers the button.
#include <vector>

#include "display/stage.h"
#include "device/services.h"
#include "shell/game.h"
#include "shell/main_class.h"

namespace game {

namespace {

using platform::Key;

// For each key its buttons, those of what lies on top first; "level." is the level's clip.
struct KeyButtons {
  Key key;
  std::vector<const char*> buttons;
};

const std::vector<KeyButtons>& keyButtons() {
  static const std::vector<const char*> down = {"level.CloseBtn", "level.DownBtn"};
  static const std::vector<KeyButtons> table = {
      {Key::Left, {"level.LeftBtn", "LevelSelectMc.LArr"}},
      {Key::Right, {"level.RightBtn", "LevelSelectMc.RArr"}},
      {Key::Escape, down},
      {Key::Backspace, down},
      {Key::Enter,
       {"popUp.okBtn", "watch_vid.vid_Btn", "HomeMc.hmeYesBtn", "FinPage.again_btn", "SelectionMc.loadbtn",
        "SelectionMc.play_btn", "LevelSelectMc.l1", "LevelSelectMc.l2", "LevelSelectMc.l3", "LevelSelectMc.l4",
        "next_btns", "play_btn"}},
  };
  return table;
}

bool clickable(const display::Clip& c) {
  return c.buttonMode && (c.hasListeners(display::EventType::Click) || c.hasListeners(display::EventType::Press));
}

// Taps the button where a finger would, if a tap there reaches it.
bool tapIfReached(display::Stage& stage, display::Clip& button) {
  if (!button.shown() || !clickable(button)) return false;
  display::Point at = button.bounds().centre();
  display::Clip* reached = stage.hitTarget(at);
  while (reached && !clickable(*reached)) reached = reached->parent();
  if (reached != &button) return false;
  display::Point mouse = stage.mouse();
  stage.pointerMove(at);
  stage.pointerDown(at);
  stage.pointerUp(at);
  stage.pointerMove(mouse);
  return true;
}

}  // namespace

void MainClass::keyboardFun(int key) {
  // A finger on the glass has the game's attention; a key does not cut in.
  if (!MainMC || g.stage.pointerHeld()) return;
  for (const KeyButtons& row : keyButtons()) {
    if (int(row.key) != key) continue;
    for (const char* path : row.buttons) {
      std::string p = path;
      display::Clip* button = nullptr;
      if (p.rfind("level.", 0) == 0) button = currentLevelClip ? currentLevelClip->find(p.substr(6)) : nullptr;
      else button = MainMC->find(p);
      if (button && tapIfReached(g.stage, *button)) return;
    }
  }
}

}  // namespace game
