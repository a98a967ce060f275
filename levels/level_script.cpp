/*
 * Brings a level onto the screen and sets up its arrow buttons. create() takes the level's clip
 * and its buttons, and addedToDisplay() then runs GOFUN() once for that clip. GOFUN() points the
 * shared panels in MainClass at this level, fills the inventory and goes to the saved view before
 * the level's own init calls run. BtnVisibleFun() shows the buttons that fit the current view and
 * passes their clicks to MainClass.
 */
#include "levels/level_script.h"

#include "engine/reset_class.h"
#include "shell/game.h"
#include "shell/handler.h"
#include "shell/main_class.h"

namespace game {

LevelScript::LevelScript(Game& g, int num, std::string tag, int views)
    : num(num), tag(std::move(tag)), views(views), clock(num), g(g) {
  resetBtnVisibleArray();
}

void LevelScript::resetBtnVisibleArray() {
  // Right on every view but the last, Left on every view but the first; Up and Down never.
  BtnVisibleArray.assign(views + 1, std::vector<int>(5, 0));
  // Column 0 is unused. With three views the rows are {0,1,0,0,0}, {0,1,1,0,0} and {0,0,1,0,0}.
  for (int v = 1; v <= views; ++v) BtnVisibleArray[v] = {0, v < views ? 1 : 0, v > 1 ? 1 : 0, 0, 0};
}

void LevelScript::create(const display::ClipPtr& levelClip) {
  LevelMC = levelClip;
  // The order must match the columns of BtnVisibleArray: 1 Right, 2 Left, 3 Up, 4 Down.
  BtnMcArray = {nullptr, LevelMC->getPtr("RightBtn"), LevelMC->getPtr("LeftBtn"), LevelMC->getPtr("UpBtn"),
                LevelMC->getPtr("DownBtn")};
  // Lets addedToDisplay() run GOFUN() again for the new clip.
  entered_ = false;
}

void LevelScript::addedToDisplay() {
  if (entered_) return;
  entered_ = true;
  GOFUN();
}

void LevelScript::GOFUN() {
  MainClass& M = g.main;
  std::string at = "a" + std::to_string(num);
  display::Clip& panel = M.FrameClip->get("pannals");
  panel.gotoAndStop(at);
  M.ContentClip = panel.getPtr("content" + tag);
  M.CalledParentClip = M.FrameClip->getPtr("called");
  M.CalledParentClip->gotoAndStop(at);
  M.CalledClip = M.CalledParentClip->getPtr("called" + tag);
  g.reset.SameObjectFun();
  M.InvFun();
  M.InventoryDragFun();
  LevelMC->setPosition(0, 0);
  LevelMC->stop();
  // A CurFrame of 0 means no saved view, so the level opens on frame 1.
  LevelMC->gotoAndStop(M.CurFrame == 0 ? 1 : M.CurFrame);
  InitCallFun();
  InitInWindCallFun();
}

void LevelScript::BtnVisibleFun() {
  MainClass& M = g.main;
  LevelMC->get("CloseBtn").hide();
  if (M.DOWNPRESSED) {
    BtnMcArray[1]->hide();
    BtnMcArray[2]->hide();
    BtnMcArray[3]->hide();
    BtnMcArray[4]->show();
  } else {
    std::string label = LevelMC->currentLabel();
    // View labels are a letter and a number: "a3" gives 3. An empty or one-letter label gives 0,
    // which hides all four buttons.
    Label = label.size() > 1 ? std::atoi(label.c_str() + 1) : 0;
    for (int i = 1; i <= 4; ++i) {
      bool on = Label >= 1 && Label <= views && BtnVisibleArray[Label][i] == 1;
      BtnMcArray[i]->setVisible(on);
    }
  }
  BtnMcArray[1]->makeClickable("RightBtnFun", [&M](display::MouseEvent& e) { M.RightBtnFun(e); });
  BtnMcArray[2]->makeClickable("LeftBtnFun", [&M](display::MouseEvent& e) { M.LeftBtnFun(e); });
  BtnMcArray[3]->makeClickable("UpBtnFun", [&M](display::MouseEvent& e) { M.UpBtnFun(e); });
  BtnMcArray[4]->makeClickable("DownBtnFun", [&M](display::MouseEvent& e) { M.DownBtnFun(e); });
  LevelMC->get("CloseBtn").makeClickable("CloseBtnFun", [&M](display::MouseEvent& e) { M.CloseBtnFun(e); });
}

}  // namespace game
