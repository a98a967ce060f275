// The row language is declared once: its documentation, its parser and its operands agree.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/scene_table.h"
#include "engine/step_table.h"

namespace {

// A sample of each kind of operand, each one different, so that every operand can be told
// apart in what the parser made of it.
std::string sample(game::Operand kind) {
  using O = game::Operand;
  // The samples for Flags and Step hold a space and so take up two words of a row. The test that
  // cuts off or adds a last word has to treat those kinds apart.
  switch (kind) {
    case O::Label: return "a2";
    case O::Child: return "hitMc.inner";
    case O::Pickup: return "obj9_0";
    case O::Item: return "7";
    case O::Spot: return "11";
    case O::Flag: return "H3";
    case O::FlagOrNone: return "H12";
    case O::Flags: return "H4 H5";
    case O::Prop: return "rocket";
    case O::Lock: return "5";
    case O::Swap: return "swap6";
    case O::Name: return "maze";
    case O::Condition: return "!T6";
    case O::Step: return "set H8";
  }
  return "";
}

TEST(StepTable, TheLevelsReadmeShowsTheTableAsDeclared) {
  std::ifstream in(std::string(ESCAPE_ART_DIR) + "/../levels/README.md");
  std::stringstream text;
  text << in.rdbuf();
  std::string readme = text.str();
  const std::string open = "<!-- steps: made from engine/steps.cpp -->\n", close = "<!-- /steps -->";
  size_t a = readme.find(open), b = readme.find(close);
  ASSERT_NE(a, std::string::npos) << "levels/README.md has no " << open;
  ASSERT_NE(b, std::string::npos);
  // The opening mark includes its line break, so the comparison starts at the table's first
  // character and stops right before the closing mark. It is exact, spaces and line breaks
  // included; on a mismatch the message prints the text to put there.
  EXPECT_EQ(readme.substr(a + open.size(), b - a - open.size()), game::stepTableMarkdown())
      << "levels/README.md's step table is out of date; it should read:\n" << game::stepTableMarkdown();
}

// Every step parses as its documentation writes it, and refuses a missing or extra operand.
TEST(StepTable, EveryStepParsesAsDocumentedAndRefusesOtherwise) {
  for (const game::StepDef& d : game::stepTable()) {
    std::string text = d.name;
    for (auto& o : d.operands) text += " " + sample(o.kind);
    game::Row row = game::parseRow(text, "test");
    ASSERT_EQ(row.size(), 1u) << text;
    const game::Step& s = row[0];
    // The parsed step points at the very entry of the table, not at a copy, so stepTable has to
    // hand out the same entries on each call.
    EXPECT_EQ(s.def, &d) << text;
    using O = game::Operand;
    // Several kinds share a field: Child and Pickup use child, Flag and FlagOrNone use flag, and
    // Prop, Lock, Swap and Name use name. As their samples differ, a step whose operands overwrote
    // each other would fail here.
    for (auto& o : d.operands) switch (o.kind) {
        case O::Label: EXPECT_EQ(s.label, "a2") << text; break;
        case O::Child: EXPECT_EQ(s.child, "hitMc.inner") << text; break;
        case O::Pickup: EXPECT_EQ(s.child, "obj9_0") << text; break;
        case O::Item: EXPECT_EQ(s.item, 7) << text; break;
        case O::Spot: EXPECT_EQ(s.spot, 11) << text; break;
        case O::Flag: EXPECT_EQ(s.flag, 3) << text; break;
        case O::FlagOrNone: EXPECT_EQ(s.flag, 12) << text; break;
        case O::Flags: EXPECT_EQ(s.flags, (std::vector<int>{4, 5})) << text; break;
        case O::Prop: EXPECT_EQ(s.name, "rocket") << text; break;
        case O::Lock: EXPECT_EQ(s.name, "5") << text; break;
        case O::Swap: EXPECT_EQ(s.name, "swap6") << text; break;
        case O::Name: EXPECT_EQ(s.name, "maze") << text; break;
        case O::Condition:
          EXPECT_EQ(s.cond.kind, game::Condition::Kind::Taken) << text;
          EXPECT_EQ(s.cond.a, 6) << text;
          EXPECT_TRUE(s.cond.negate) << text;
          break;
        // The nested step is parsed into a row of its own, so "set H8" must give one step with
        // flag 8. The size is asserted first because the next check reads its first element.
        case O::Step: ASSERT_EQ(s.then.size(), 1u) << text; EXPECT_EQ(s.then[0].flag, 8) << text; break;
      }
    // A flag that may be none is none when written -.
    for (size_t i = 0; i < d.operands.size(); ++i)
      if (d.operands[i].kind == O::FlagOrNone) {
        std::string none = d.name;
        // Only operand i becomes a dash and the others keep their samples, so the row stays valid
        // and flag 0 is what stands for none.
        for (size_t k = 0; k < d.operands.size(); ++k) none += " " + (k == i ? std::string("-") : sample(d.operands[k].kind));
        EXPECT_EQ(game::parseRow(none, "test").at(0).flag, 0) << none;
      }
    // A closing list of flags is left out because "H4 H5" without its last word is still a good
    // list, and a closing step because the last word belongs to the nested step. The check for
    // empty comes first, as back() needs an element.
    if (!d.operands.empty() && d.operands.back().kind != game::Operand::Step &&
        d.operands.back().kind != game::Operand::Flags)
      EXPECT_THROW(game::parseRow(text.substr(0, text.rfind(' ')), "test"), game::SceneError) << text << " less one";
    // A step without operands has no word to lose, but it must still refuse an extra one.
    if (d.operands.empty() || (d.operands.back().kind != game::Operand::Step && d.operands.back().kind != game::Operand::Flags))
      EXPECT_THROW(game::parseRow(text + " extra", "test"), game::SceneError) << text << " and one more";
  }
}

// The message has to quote the wrong word and also carry the place given to parseRow, here "spot
// 3". In the first case "stop a1" is valid, so the error must come from the step after the
// semicolon.
TEST(StepTable, AnUnknownStepOrAWrongOperandIsNamed) {
  struct Case {
    const char* row;
    const char* says;
  } cases[] = {{"stop a1; fly away", "unknown step 'fly'"},
               {"set 8", "'8' is not a flag"},
               {"target hitMc nine", "'nine' is not a number"},
               {"if X8 lock", "is not a condition"},
               {"set -", "needs a flag"}};
  for (auto& c : cases) {
    try {
      game::parseRow(c.row, "spot 3");
      ADD_FAILURE() << c.row << " was accepted";
    } catch (const game::SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("spot 3"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
