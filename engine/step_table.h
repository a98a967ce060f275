#pragma once
// The row language of the scene tables, one row per step: its name, its operands with their
// kinds, one line of documentation, what it does and what the scene check verifies. The parser,
// the executor, the scene check and the step table of levels/README.md all read this table.
#include <functional>
#include <string>
#include <vector>

namespace display {
class Clip;
}

namespace game {

struct Step;
class RoomScript;
struct RowContext;
class SceneCheck;

enum class Operand {
  Label,      // a label (or frame number) of this clip
  Child,      // a child below this clip, by dotted path
  Pickup,     // a pickup below this clip: obj<N>_<k>
  Item,       // an item id
  Flag,       // a step flag: H<i>
  FlagOrNone, // a step flag, or - for none
  Flags,      // one or more step flags, to the end of the step
  Spot,       // a zoom spot of the level
  Prop,       // a name of the table's props
  Lock,       // an id of the table's locks
  Swap,       // an id of the table's swap puzzles
  Name,       // a name the level's own code knows
  Condition,  // H<i>, T<N> or P<N>.<k>, negated by a leading !
  Step,       // another step, to the end
};

struct OperandDef {
  const char* name;  // as the documentation writes it
  Operand kind;
};

struct StepDef {
  const char* name;
  std::vector<OperandDef> operands;
  const char* doc;
  void (*run)(RoomScript& script, const Step& step, const RowContext& at);
  // What the art must hold beyond the operands' own checks (children, frames); may be null.
  void (*check)(SceneCheck& check, display::Clip& clip, const Step& step, const std::string& where) = nullptr;
  bool waits = false;  // the step registers a drop target: its label must stand on one frame
};

const std::vector<StepDef>& stepTable();
const StepDef* findStep(const std::string& name);
// The table of levels/README.md, as markdown rows.
std::string stepTableMarkdown();

}  // namespace game
