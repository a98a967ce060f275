// What a test (or a curious player at the console) can ask the page: where the game stands, in
// the keys of the headless driver's state line; where a clip is; and a clock that a test moves
// on by itself, so that a script's waits take no real time. Input still comes as real events.
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

#include "clock/timer_class.h"
#include "engine/room.h"
#include "platform/game_state.h"
#include "platform/web/web_game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"
#include "state/store_database.h"

using namespace platform::web;
using nlohmann::json;

namespace {

constexpr double kSettleLimitMs = 120000;

display::Clip* resolve(const std::string& path) {
  game::MainClass& M = webGame()->game->main;
  display::Clip* at = M.MainMC.get();
  std::string rest = path;
  if (path == "level" || path.rfind("level.", 0) == 0) {
    at = M.currentLevelClip.get();
    rest = path.size() > 6 ? path.substr(6) : "";
  } else if (path == "ad" || path.rfind("ad.", 0) == 0) {
    at = webGame()->adScreen.fullScreen();
    rest = path.size() > 3 ? path.substr(3) : "";
  }
  display::Clip* c = at && !rest.empty() ? at->find(rest) : at;
  return c && c->shown() ? c : nullptr;
}

bool busy() { return platform::busy(*webGame()->game, webGame()->adScreen); }

const char* answer(std::string text) {
  webGame()->answer = std::move(text);
  return webGame()->answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_state() {
  WebGame* g = webGame();
  if (!g || !g->game) return "{}";
  game::Game& G = *g->game;
  json j = platform::gameState(G);
  j["urls"] = g->browser.opened;
  j["ads"] = {{"banner", g->adScreen.bannerShown()},
              {"interstitials", g->adScreen.shownCount(platform::AdScreen::Kind::Interstitial)},
              {"videos", g->adScreen.shownCount(platform::AdScreen::Kind::Video)}};
  // The page's own: the frames so far, whether saves reach the browser's storage, and whether
  // the game would still be busy for a settle.
  j["page"] = {{"frames", g->stage->frameCount()}, {"saves", G.db.onDevice()}, {"busy", busy()}};
  return answer(j.dump());
}

// The stage rectangle "x y w h" of a shown clip (a dotted path as in the headless scripts), or "".
EMSCRIPTEN_KEEPALIVE const char* web_bounds(const char* path) {
  display::Clip* c = resolve(path);
  if (!c) return answer("");
  display::Rect b = c->bounds();
  return answer(std::to_string(b.x) + " " + std::to_string(b.y) + " " + std::to_string(b.w) + " " + std::to_string(b.h));
}

// A property of a shown clip as the scripts' expect-clip reads it; "" when the clip is not shown.
EMSCRIPTEN_KEEPALIVE const char* web_clip(const char* path, const char* what) {
  display::Clip* c = resolve(path);
  if (!c) return answer("");
  std::string w = what;
  if (w == "frame") return answer(std::to_string(c->currentFrame()));
  if (w == "label") return answer(c->currentLabel());
  if (w == "text") return answer(c->text());
  if (w == "clickable") return answer(c->buttonMode && c->hasListeners(display::EventType::Click) ? "true" : "false");
  double v = w == "x" ? c->x() : w == "y" ? c->y() : c->rotation();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", std::round(v * 100) / 100);
  return answer(buf);
}

// Item N's inventory slot: "x y" of its centre when it shows in the panel's window, otherwise
// the arrow that scrolls towards it ("pannals.Up_Arr" or "pannals.Down_Arr"), or "" when the
// item is not in the inventory.
EMSCRIPTEN_KEEPALIVE const char* web_slot(int item) {
  game::Room& room = webGame()->game->room;
  const display::ClipPtr& content = room.inventory.ContentClip;
  if (!content || !content->parent() || !content->mask() || !room.ClassRef) return answer("");
  display::Clip* slot = content->child("md" + std::to_string(item));
  auto& inv = room.ClassRef->array;
  if (!slot || std::find(inv.begin(), inv.end(), item) == inv.end()) return answer("");
  display::Rect window = content->parent()->globalMatrix().mapRect(*content->mask());
  display::Point p = slot->bounds().centre();
  if (window.contains(p)) return answer(std::to_string(p.x) + " " + std::to_string(p.y));
  return answer(p.y > window.bottom() ? "pannals.Up_Arr" : "pannals.Down_Arr");
}

// The test's own clock: `frames` ticks now, or (frames < 0) a settle: at least one frame, then
// until input is unlocked, no short timer or tween is pending and no ad shows. 0 when a settle
// gave up after 120 s of play.
EMSCRIPTEN_KEEPALIVE int web_advance(int frames) {
  WebGame* g = webGame();
  g->dirty = true;
  if (frames >= 0) {
    for (int i = 0; i < frames && !g->device.exitRequested(); ++i) g->stage->tick();
    return 1;
  }
  g->stage->tick();
  double start = g->stage->now();
  while (busy() && !g->device.exitRequested()) {
    if (g->stage->now() - start > kSettleLimitMs) return 0;
    g->stage->tick();
  }
  return 1;
}

// The texts the canvas shows, each with its box in stage units: where a test looks for text.
EMSCRIPTEN_KEEPALIVE const char* web_texts() {
  WebGame* g = webGame();
  json out = json::array();
  for (const platform::DrawItem& item : g->last.items) {
    if (item.kind != platform::DrawItem::Kind::Text) continue;
    display::Rect r = item.m.mapRect(item.box);
    out.push_back({{"text", item.text}, {"x", r.x / g->sx}, {"y", r.y / g->sy}, {"w", r.w / g->sx}, {"h", r.h / g->sy}});
  }
  return answer(out.dump());
}

// The scripted ads deliver (1) or do not (0) from now on.
EMSCRIPTEN_KEEPALIVE void web_ads_fill(int fill) {
  WebGame* g = webGame();
  g->dirty = true;
  if (g->fakeBanner) g->fakeBanner->fill = fill != 0;
  if (g->fakeVideo) g->fakeVideo->fill = fill != 0;
}

}  // extern "C"
