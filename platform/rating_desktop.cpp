/*
 * Describes through one text callback what a store's rating prompt would do, and opens the rating
 * page in the browser. create() stores the conditions that appLaunched() later checks its launch
 * count against, so it belongs before the launches.
 */
#include "platform/rating_desktop.h"

#include <spdlog/spdlog.h>

#include "device/services.h"

namespace platform {

DesktopRatingPrompt::DesktopRatingPrompt(Browser& browser, std::string pageUrl, Say say)
    : browser_(browser), pageUrl_(std::move(pageUrl)), say_(std::move(say)) {
  // An empty callback would throw when called, so the debug log takes its place.
  if (!say_) say_ = [](const std::string& line) { spdlog::debug("[sim-rating] {}", line); };
}

void DesktopRatingPrompt::create(const RatingPromptTexts& texts, const RatingConditions& conditions) {
  conditions_ = conditions;
  say_("prompt \"" + texts.title + "\" for app " + texts.storeAppId + ": \"" + texts.message + "\" [" +
       texts.rateButton + "] [" + texts.laterButton + "] [" + texts.neverButton + "]");
}

void DesktopRatingPrompt::appLaunched() {
  ++launches_;
  // With 3 launches required and days and events both 0, launches 1 and 2 report the count and the
  // third announces the prompt. Any other days or events value keeps to the count.
  if (launches_ >= conditions_.launchesUntilPrompt && conditions_.daysUntilPrompt == 0 &&
      conditions_.eventsUntilPrompt == 0)
    say_("launch " + std::to_string(launches_) + ": a store would offer the prompt now");
  else
    say_("launch " + std::to_string(launches_) + " of the " + std::to_string(conditions_.launchesUntilPrompt) +
         " before the prompt");
}

void DesktopRatingPrompt::showRatingsPageNow() { browser_.openUrl(pageUrl_, "_blank"); }

}  // namespace platform
