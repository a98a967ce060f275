// Renders one symbol of the art at a frame to a PNG, for artists to look at their work:
//   art-preview --symbol LevelMClip12 --label a3 --out /tmp/view3.png
//   art-preview --symbol Main --label a4 --set "LevelSelectMc=a2" --out /tmp/carousel.png
//   art-preview --symbol Loader --play a2 --ticks 20 --out /tmp/loader.png
//   art-preview --symbol Main --label a4 --show HomeMc --out /tmp/home.png
//   art-preview --symbol Main --label a4 --width 1280 --height 1000 --out /tmp/tall_window.png
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "display/art_library.h"
#include "display/stage.h"
#include "platform/renderer.h"

// Loads the art, puts one symbol on a stage, poses it and saves a software-rendered picture of it
// as a PNG. The pose is built in a fixed order: the clip's own frame or label, then --set, --hide
// and --show on its children, and only then the ticks, so playing starts from the finished pose.
// An exception on the way, such as a child path that finds nothing, is printed to stderr and gives
// exit code 1; on success the output path goes to stdout.
int main(int argc, char** argv) {
  CLI::App app{"Render a symbol of the art to a PNG"};
  std::string artDir = ESCAPE_ART_DIR, symbol, label, play, out = "preview.png";
  int frame = 0, ticks = 0, width = 800, height = 480;
  double x = 0, y = 0, scale = 1;
  std::vector<std::string> sets, hides, shows;
  app.add_option("--art", artDir, "art folder");
  app.add_option("--symbol", symbol, "symbol to draw")->required();
  app.add_option("--frame", frame, "frame number");
  app.add_option("--label", label, "frame label");
  app.add_option("--play", play, "play from this label (with --ticks)");
  app.add_option("--ticks", ticks, "frames to play before drawing");
  app.add_option("--set", sets, "PATH=LABEL: send a child (dotted path) to a label first");
  app.add_option("--hide", hides, "PATH: hide a child (dotted path)");
  app.add_option("--show", shows, "PATH: show a child (dotted path)");
  app.add_option("--x", x, "position on the stage");
  app.add_option("--y", y, "position on the stage");
  app.add_option("--scale", scale, "scale on the stage");
  app.add_option("--out", out, "PNG file to write");
  app.add_option("--width", width, "picture width: the stage stretched over it, as in a window of that shape");
  app.add_option("--height", height, "picture height");
  CLI11_PARSE(app, argc, argv);

  try {
    auto art = display::ArtLibrary::load(artDir);
    display::Stage stage(art->fps());
    auto clip = display::Clip::create(stage, &art->require(symbol), "preview");
    clip->setPosition(x, y);
    clip->setScale(scale);
    stage.root().addChild(clip);
    stage.run([&] {
      // When several are given the later call has the last word: --frame 3 with --label a4 stops
      // at a4. Frame 0, the default, means no jump.
      if (frame > 0) clip->gotoAndStop(frame);
      if (!label.empty()) clip->gotoAndStop(label);
      if (!play.empty()) clip->gotoAndPlay(play);
      for (auto& s : sets) {
        // The first '=' splits the pair, so LevelSelectMc=a2 finds the child LevelSelectMc and
        // sends it to a2.
        auto eq = s.find('=');
        if (eq == std::string::npos) throw std::runtime_error("--set wants PATH=LABEL: " + s);
        display::Clip* c = clip->find(s.substr(0, eq));
        if (!c) throw std::runtime_error("no child " + s.substr(0, eq));
        std::string l = s.substr(eq + 1);
        // A value that begins with a digit is a frame number, not a label: Door=12 stops at frame
        // 12.
        if (!l.empty() && std::isdigit(static_cast<unsigned char>(l[0]))) c->gotoAndStop(std::stoi(l));
        else c->gotoAndStop(l);
      }
      for (auto& h : hides)
        if (display::Clip* c = clip->find(h)) c->hide();
        else throw std::runtime_error("no child " + h);
      for (auto& h : shows)
        if (display::Clip* c = clip->find(h)) c->show();
        else throw std::runtime_error("no child " + h);
    });
    for (int i = 0; i < ticks; ++i) stage.tick();
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    {
      // The stage is 800 by 480, so a 1280 by 1000 picture stretches it 1.6 times across and about
      // 2.08 times down. The inner block ends this object while the SDL renderer it was given
      // still exists.
      platform::Renderer renderer(r, *art, width / 800.0, height / 480.0);
      renderer.draw(stage);
      // SDL may hold drawing commands back until the present, so it must come before the surface
      // is saved.
      SDL_RenderPresent(r);
    }
    if (IMG_SavePNG(surf, out.c_str()) != 0) throw std::runtime_error(std::string("cannot write ") + out);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surf);
    std::cout << out << "\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
