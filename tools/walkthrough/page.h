#pragma once
// The walkthrough's pages: self-contained HTML (their own style, no outside resources), made to
// be read on a phone. Every hint tier opens only on a tap.
#include <string>
#include <vector>

#include "tools/walkthrough/walkthrough.h"

namespace walkthrough {

struct Video {
  std::string file;  // next to the page
  double seconds = 0;
};

// The level's page; with a video, the steps link to their chapters in it.
std::string levelPage(const Walkthrough& w, const Video* video);

// A room without a walkthrough: `reason` says why, for whoever looks closer (may be empty).
std::string missingPage(const std::string& room, const std::string& reason);

struct Room {
  int level = 0;
  std::string name, page;  // page relative to the index
  bool ready = false;
};
std::string roomsPage(const std::vector<Room>& rooms);

std::string escaped(const std::string& text);

// "Step 8 · the gear gallery": its number and where it happens, nothing of what it does.
std::string stepHeading(const Step& s);

}  // namespace walkthrough
