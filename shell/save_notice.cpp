#include "shell/save_notice.h"

#include <spdlog/spdlog.h>

#include "shell/game.h"

namespace game {

SaveNotice::~SaveNotice() {
  if (clip_ && clip_->parent()) clip_->parent()->removeChild(clip_.get());
}

void SaveNotice::show() {
  if (shown_) return;
  shown_ = true;
  const display::Symbol* symbol = g.art.symbol(kSymbol);
  if (!symbol) {
    spdlog::warn("[save] the art has no {} to tell the player that progress is not being saved", kSymbol);
    return;
  }
  // The notice plays by itself, fades and lets every tap through.
  clip_ = display::Clip::create(g.stage, symbol, "saveNotice");
  g.stage.run([&] { g.stage.root().addChild(clip_); });
}

}  // namespace game
