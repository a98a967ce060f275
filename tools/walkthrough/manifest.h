#pragma once
// walkthrough.json beside each page: what the page shows, as data, for the tests and for the
// next run (which keeps a video only while it matches the replay).
#include <string>

#include <nlohmann/json.hpp>

#include "tools/walkthrough/page.h"
#include "tools/walkthrough/walkthrough.h"

namespace walkthrough {

nlohmann::json manifestOf(const Walkthrough& w, const Video* video);

// The steps' achievements (flags set, items taken), which the game reads to open the player's step.
nlohmann::json hintTableOf(const Walkthrough& w);

// The fingerprint of the replay that made the video an old manifest names; "" when none.
std::string videoFingerprint(const std::string& manifestText);

}  // namespace walkthrough
