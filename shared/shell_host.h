#pragma once
// What the services ask the shell to do, beside reading and writing its fields: MainClass
// implements it.
namespace game {

class ShellHost {
 public:
  virtual ~ShellHost() = default;
  virtual void banner_new() = 0;    // the banner again, while a level is in play
  virtual void soundFun_new() = 0;  // the sound-restart hook
};

}  // namespace game
