#pragma once
// Where the game stands, as the headless driver's `state` line and the browser build's test
// hooks both report it (the device's own keys, urls, ads, sounds, are theirs to add).
#include <nlohmann/json.hpp>

namespace game {
class Game;
}

namespace platform {

class AdScreen;

nlohmann::json gameState(game::Game& g);
// A script's `settle` waits while this holds: input locked, a short wait or tween pending, a clip
// playing towards a stop, or an advertisement covering the screen.
bool busy(game::Game& g, const AdScreen& ads);

}  // namespace platform
