#pragma once
// The per-level dispatcher: calls the routines of the current level's script and record.
namespace game {

class Game;

class ResetClass {
 public:
  explicit ResetClass(Game& g) : g(g) {}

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
  // drop rule of level one's socket
  void EachLevelCheckFun();
  void LevelPlayCheckFun(int PanId);
  // stores
  void LEVELSSAVEFUNC();
  void LEVELSLOADFUNC();
  void LEVELSCLEARFUNC();
  void RESETFUN();

 private:
  Game& g;
};

}  // namespace game
