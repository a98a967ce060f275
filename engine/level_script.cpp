/*
 * Connects a level's art clip to the room, running the level's entry and setting the arrows.
 * create must come first, since it fetches the buttons and rearms the entry; addedToDisplay then
 * runs GOFUN. The arrows follow either the Down state in Views or the table row of the current
 * frame label.
 */
#include "engine/level_script.h"

#include "display/handler.h"
#include "engine/room.h"

namespace game {

LevelScript::LevelScript(Room& room, const SceneTable& table)
    : table(table), num(table.level), tag(table.tag), views(table.views), clock(table.level), room(room) {
  resetBtnVisibleArray();
}

void LevelScript::resetBtnVisibleArray() { BtnVisibleArray = table.BtnVisibleArray; }

void LevelScript::create(const display::ClipPtr& levelClip) {
  LevelMC = levelClip;
  BtnMcArray = {nullptr, LevelMC->getPtr("RightBtn"), LevelMC->getPtr("LeftBtn"), LevelMC->getPtr("UpBtn"),
                LevelMC->getPtr("DownBtn")};
  entered_ = false;
}

void LevelScript::addedToDisplay() {
  // Repeated notifications for the same clip are ignored until create or removed clears the flag.
  if (entered_) return;
  entered_ = true;
  GOFUN();
}

void LevelScript::GOFUN() {
  // bind comes first because InvFun and InventoryDragFun work on the ContentClip it sets.
  room.inventory.bind(num, table.panel, table.flying);
  room.reset.SameObjectFun();
  room.inventory.InvFun();
  room.inventory.InventoryDragFun();
  LevelMC->setPosition(0, 0);
  LevelMC->stop();
  // CurFrame 0 falls back to frame 1.
  LevelMC->gotoAndStop(room.views.CurFrame == 0 ? 1 : room.views.CurFrame);
  InitCallFun();
  InitInWindCallFun();
}

void LevelScript::BtnVisibleFun() {
  Views& V = room.views;
  LevelMC->get("CloseBtn").hide();
  if (V.DOWNPRESSED) {
    BtnMcArray[1]->hide();
    BtnMcArray[2]->hide();
    BtnMcArray[3]->hide();
    BtnMcArray[4]->show();
  } else {
    std::string label = LevelMC->currentLabel();
    // Label "a3" gives row 3. A label of one character or none gives 0, which fails the range test
    // below and hides all four arrows.
    Label = label.size() > 1 ? std::atoi(label.c_str() + 1) : 0;
    for (int i = 1; i <= 4; ++i) {
      bool on = Label >= 1 && Label < static_cast<int>(BtnVisibleArray.size()) && BtnVisibleArray[Label][i] == 1;
      BtnMcArray[i]->setVisible(on);
    }
  }
  BtnMcArray[1]->makeClickable("RightBtnFun", [&V](display::MouseEvent& e) { V.RightBtnFun(e); });
  BtnMcArray[2]->makeClickable("LeftBtnFun", [&V](display::MouseEvent& e) { V.LeftBtnFun(e); });
  BtnMcArray[3]->makeClickable("UpBtnFun", [&V](display::MouseEvent& e) { V.UpBtnFun(e); });
  BtnMcArray[4]->makeClickable("DownBtnFun", [&V](display::MouseEvent& e) { V.DownBtnFun(e); });
  InspectionWindow& W = room.window;
  LevelMC->get("CloseBtn").makeClickable("CloseBtnFun", [&W](display::MouseEvent& e) { W.CloseBtnFun(e); });
}

}  // namespace game
