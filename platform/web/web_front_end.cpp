// The game in a browser page: the page's input and life cycle in (platform/web/front_end.js
// calls the functions exported here), frames out as draw lists executed on a canvas, the page's
// animation frames driving the stage's clock at the game's own rate.
#include <emscripten.h>
#include <spdlog/spdlog.h>

#include <build_config.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "display/art_library.h"
#include "display/stage.h"
#include "engine/scene_table.h"
#include "platform/ads_screen.h"
#include "platform/ads_simulated.h"
#include "platform/null_services.h"
#include "platform/draw_list.h"
#include "platform/frame_pacer.h"
#include "platform/web/web_game.h"
#include "platform/web/web_services.h"
#include "shell/game.h"
#include "shell/main_class.h"
#include "state/progress_record.h"
#include "state/store_database.h"

#include <nlohmann/json.hpp>

namespace platform::web {
namespace {

// ---- drawing on the page's canvas (front_end.js) ----
EM_JS(void, js_begin, (int w, int h), { Module.canvasDraw.begin(w, h); });
EM_JS(void, js_area, (int x, int y, int w, int h), { Module.canvasDraw.area(x, y, w, h); });
EM_JS(void, js_area_end, (), { Module.canvasDraw.areaEnd(); });
EM_JS(void, js_register_picture, (int id, const char* file), { Module.canvasDraw.register(id, UTF8ToString(file)); });
EM_JS(void, js_clip, (int on, int x, int y, int w, int h), { Module.canvasDraw.clip(on, x, y, w, h); });
EM_JS(void, js_effects, (double alpha, int pressed, int glow, int glowColor, double glowAlpha, double glowBlur),
      { Module.canvasDraw.effects(alpha, pressed, glow, glowColor, glowAlpha, glowBlur); });
EM_JS(void, js_picture, (int id, double a, double b, double c, double d, double tx, double ty, double bx, double by,
                         double bw, double bh, int w, int h),
      { Module.canvasDraw.picture(id, a, b, c, d, tx, ty, bx, by, bw, bh, w, h); });
EM_JS(void, js_text, (const char* text, const char* font, double px, int color, int align, double width, int wrap,
                      double a, double b, double c, double d, double tx, double ty),
      { Module.canvasDraw.text(UTF8ToString(text), UTF8ToString(font), px, color, align, width, wrap, a, b, c, d, tx, ty); });
EM_JS(void, js_shape, (double a, double b, double c, double d, double tx, double ty, double x, double y, double w,
                       double h, int argb),
      { Module.canvasDraw.shape(a, b, c, d, tx, ty, x, y, w, h, argb); });
EM_JS(void, js_ripple, (double x, double y, double r), { Module.canvasDraw.ripple(x, y, r); });
EM_JS(void, js_end, (), { Module.canvasDraw.end(); });
EM_JS(void, js_register_font, (const char* name, const char* file), { Module.canvasDraw.font(UTF8ToString(name), UTF8ToString(file)); });

WebGame* g = nullptr;
constexpr double kLongestSleepMs = 5000;

}  // namespace

WebGame* webGame() { return g; }

namespace {


int pictureId(const display::Picture& p) {
  auto [it, fresh] = g->pictureIds.emplace(&p, int(g->pictureIds.size()) + 1);
  if (fresh) js_register_picture(it->second, p.file.c_str());
  return it->second;
}

void execute(const DrawItem& item, const DrawList& list);

// Redraws the areas only (the canvas keeps what it showed): what lies in each, in order, over
// black. A still screen whose clock ticks redraws the clock, not the room.
void execute(const DrawList& list, const std::vector<DeviceRect>& areas) {
  js_begin(g->width, g->height);
  for (const DeviceRect& area : areas) {
    if (area.w <= 0 || area.h <= 0) continue;
    js_area(area.x, area.y, area.w, area.h);
    display::Rect box{double(area.x), double(area.y), double(area.w), double(area.h)};
    for (const DrawItem& item : list.items)
      if (item.reach().intersects(box)) execute(item, list);
    js_area_end();
  }
  js_end();
}

void execute(const DrawItem& item, const DrawList& list) {
  {
    const auto& m = item.m;
    js_clip(item.clip.has_value(), item.clip ? item.clip->x : 0, item.clip ? item.clip->y : 0,
            item.clip ? item.clip->w : 0, item.clip ? item.clip->h : 0);
    js_effects(item.alpha, item.pressed, item.glow.has_value(), item.glow ? int(item.glow->color) : 0,
               item.glow ? item.glow->alpha : 0, item.glow ? item.glow->blurX : 0);
    switch (item.kind) {
      case DrawItem::Kind::Picture: {
        int w = std::max(1, int(std::lround(item.box.w * m.scaleX())));
        int h = std::max(1, int(std::lround(item.box.h * m.scaleY())));
        js_picture(pictureId(*item.picture), m.a, m.b, m.c, m.d, m.tx, m.ty, item.box.x, item.box.y, item.box.w,
                   item.box.h, w, h);
        break;
      }
      case DrawItem::Kind::Text: {
        const display::TextStyle& s = *item.style;
        // As on the desktop: text is part of the stage, set at its height scale and stretched
        // across with it, so that it keeps to its box on a screen of any shape (the canvas
        // takes a font size between whole pixels, which keeps it exact).
        double px = std::max(4.0, s.size * list.scaleY), k = list.scaleY;
        int align = s.align == display::Align::Centre ? 1 : s.align == display::Align::Right ? 2 : 0;
        js_text(item.text.c_str(), s.font.c_str(), px, int(s.color), align, s.width * k, s.wrap, m.a / k, m.b / k,
                m.c / k, m.d / k, m.tx, m.ty);
        break;
      }
      case DrawItem::Kind::Shape:
        js_shape(m.a, m.b, m.c, m.d, m.tx, m.ty, item.box.x, item.box.y, item.box.w, item.box.h, int(item.fill));
        break;
      case DrawItem::Kind::Ripple:
        js_ripple(item.box.x * m.a, item.box.y * m.d, item.box.w * std::sqrt(m.a * m.d));
        break;
    }
  }
}

void activate(bool on) {
  if (g->active == on) return;  // hidden and page hide both arrive; the game hears one
  g->active = on;
  g->stage->run([&] {
    if (on) {
      g->device.activate.emit();
      g->device.stageActivate.emit();
    } else {
      g->device.deactivate.emit();
    }
  });
}

}  // namespace
}  // namespace platform::web

using namespace platform::web;

extern "C" {

// Loads the art and the levels from the page's files and starts the game; false on an art error.
// `ads`: 0 the simulated advertisements, 1 none (as --no-ads), 2 scripted by a test (as the
// headless driver's: nothing is delivered until the test fills them).
EMSCRIPTEN_KEEPALIVE int web_start(int width, int height, int ads, const char* log) {
  spdlog::set_level(spdlog::level::from_str(*log ? log : "warn"));
  spdlog::set_pattern("%l %v");
  g = new WebGame();
  try {
    g->art = display::ArtLibrary::load("/art");
    g->scenes = game::SceneTables::load({"/levels"});
  } catch (const std::exception& e) {
    consoleLine(std::string("the game cannot start: ") + e.what());
    return 0;
  }
  for (auto& [name, file] : g->art->fonts()) js_register_font(name.c_str(), file.c_str());
  if (ads == 1) {
    g->bannerAds = std::make_unique<platform::NullBannerAds>();
    g->videoAds = std::make_unique<platform::NullVideoAds>();
  } else if (ads == 2) {
    auto banner = std::make_unique<platform::FakeBannerAds>(g->adScreen);
    auto video = std::make_unique<platform::FakeVideoAds>(g->adScreen);
    g->fakeBanner = banner.get();
    g->fakeVideo = video.get();
    g->bannerAds = std::move(banner);
    g->videoAds = std::move(video);
  } else {
    g->bannerAds = std::make_unique<platform::SimulatedBannerAds>(g->adScreen, platform::whileOnline(g->network));
    g->videoAds = std::make_unique<platform::SimulatedVideoAds>(g->adScreen, platform::whileOnline(g->network));
  }
  g->rating = std::make_unique<platform::DesktopRatingPrompt>(
      g->browser, config::kRatingUrl, [](const std::string& line) { consoleLine("[rating] " + line); });
  g->services = std::make_unique<platform::Services>(platform::Services{
      g->device, g->browser, g->network, *g->bannerAds, *g->videoAds, g->push, *g->rating, g->sound});
  g->stage = std::make_unique<display::Stage>(g->art->fps());
  g->adScreen.attach(*g->stage, *g->art);
  g->game = std::make_unique<game::Game>(*g->stage, *g->art, g->scenes, *g->services, "/saves");
  // The page hears of the network by events: it may sleep until the next timer of the game.
  g->pacer = std::make_unique<platform::FramePacer>(g->stage->frameMs(), kLongestSleepMs);
  g->width = width;
  g->height = height;
  g->game->start();
  g->stage->run([] { g->device.invoke.emit(); });
  return 1;
}

// One animation frame of the page: the clock moves on to `nowMs` (not at all when negative: a
// test moves it); the canvas is drawn where what it shows changed (all of it on `redraw`: a new
// size, pictures that arrived). Returns how long the page may wait before the next frame, in
// ms (while nothing moves or falls due, no frame is needed), or -1: the game has ended.
EMSCRIPTEN_KEEPALIVE double web_frame(double nowMs, int width, int height, int redraw) {
  if (!g || !g->game) return -1;
  if (g->device.exitRequested()) return -1;
  bool moved = nowMs >= 0 && g->pacer->advance(*g->stage, nowMs);
  if (width != g->width || height != g->height) redraw = 1;
  bool changed = false;
  if (moved || redraw || g->dirty || !g->drawn) {
    g->dirty = false;
    g->width = width;
    g->height = height;
    g->sx = width / display::Stage::kWidth;
    g->sy = height / display::Stage::kHeight;
    platform::DrawList list = platform::buildDrawList(*g->stage, g->sx, g->sy);
    if (!g->drawn || redraw || !(list == g->last)) {
      std::vector<platform::DeviceRect> areas = !g->drawn || redraw ? std::vector<platform::DeviceRect>{{0, 0, width, height}}
                                                          : platform::changedAreas(g->last, list, width, height);
      g->last = std::move(list);
      g->drawn = true;
      execute(g->last, areas);
      changed = true;
    }
  }
  g->pacer->drew(changed);
  return g->pacer->waitMs(*g->stage, false);
}

// Pointer input in stage coordinates: 0 down, 1 move, 2 up.
EMSCRIPTEN_KEEPALIVE void web_pointer(int kind, double x, double y) {
  if (!g || !g->stage) return;
  display::Point p{x, y};
  g->dirty = true;
  if (kind == 0) g->stage->pointerDown(p);
  if (kind == 1) g->stage->pointerMove(p);
  if (kind == 2) g->stage->pointerUp(p);
}

EMSCRIPTEN_KEEPALIVE int web_hand_cursor() { return g && g->stage && g->stage->handCursorAt(g->stage->mouse()); }
EMSCRIPTEN_KEEPALIVE void web_visible(int visible) {
  if (!g || !g->stage) return;
  g->dirty = true;
  activate(visible != 0);
}
EMSCRIPTEN_KEEPALIVE void web_back() {
  if (!g || !g->stage) return;
  g->dirty = true;
  g->stage->run([] { g->device.keyDown.emit(platform::Key::Back); });
}
EMSCRIPTEN_KEEPALIVE void web_online(int online) {
  if (!g || !g->stage) return;
  g->dirty = true;
  g->stage->run([&] { g->network.setOnline(online != 0); });
}

}  // extern "C"
