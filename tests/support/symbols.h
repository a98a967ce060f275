#pragma once
// Small symbols built in code, for runtime tests that need no art files.
#include <deque>
#include <string>
#include <vector>

#include "display/symbol.h"

namespace testing_support {

class SymbolKit {
 public:
  display::Symbol& make(const std::string& name, int frames, std::vector<std::string> labels = {}) {
    auto& s = store_.emplace_back();
    s.name = name;
    s.file = "test";
    s.frames = frames;
    for (size_t i = 0; i < labels.size(); ++i) s.labels.emplace_back(labels[i], static_cast<int>(i) + 1);
    return s;
  }
  // A child clip of `sym` on frames first..last of `parent`.
  display::Placement& place(display::Symbol& parent, const std::string& name, const display::Symbol* sym,
                            int first, int last, double x = 0, double y = 0) {
    display::Placement p;
    p.id = static_cast<int>(parent.children.size()) + 1;
    p.name = name;
    p.kind = sym ? display::Placement::Kind::Clip : display::Placement::Kind::Shape;
    p.symbol = sym;
    p.first = first;
    p.last = last;
    p.base.x = x;
    p.base.y = y;
    parent.children.push_back(p);
    return parent.children.back();
  }
  // A rectangle (a visible, hittable content box) on frames first..last of `parent`.
  display::Placement& box(display::Symbol& parent, const std::string& name, display::Rect r, int first = 1,
                          int last = 1) {
    auto& p = place(parent, name, nullptr, first, last);
    p.kind = display::Placement::Kind::Shape;
    p.rect = r;
    p.fill = 0xFF808080;
    return p;
  }

 private:
  std::deque<display::Symbol> store_;
};

}  // namespace testing_support
