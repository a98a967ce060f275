#pragma once
// The per-level dispatcher: calls the routines of the current level's script and record.
namespace game {

class Room;

class ResetClass {
 public:
  explicit ResetClass(Room& room) : room_(room) {}

  // views and hooks
  void LEVELSFun();
  void LEVELSBTNFun();
  void LEVELSInitCallFun();
  void ZOOMSCRIPTCALLFUN();
  void InCallFun();
  void LevelsObjCallFun();
  void ResetVariableFun();
  // records
  void ZOOMCHECKFUN();
  void SameObjectFun();
  // drop rule of the two-item socket
  void EachLevelCheckFun();
  void LevelPlayCheckFun(int PanId);
  // stores
  void LEVELSSAVEFUNC();
  void LEVELSLOADFUNC();
  void LEVELSCLEARFUNC();
  void RESETFUN();

 private:
  Room& room_;
};

}  // namespace game
