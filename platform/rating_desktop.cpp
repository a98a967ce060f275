#include "platform/rating_desktop.h"

#include <spdlog/spdlog.h>

namespace platform {

void DesktopRatingPrompt::create(const RatingPromptTexts& texts, const RatingConditions& conditions) {
  conditions_ = conditions;
  spdlog::debug("[sim-rating] prompt \"{}\" for app {}: \"{}\" [{}] [{}] [{}]", texts.title, texts.storeAppId,
                texts.message, texts.rateButton, texts.laterButton, texts.neverButton);
}

void DesktopRatingPrompt::appLaunched() {
  ++launches_;
  if (launches_ >= conditions_.launchesUntilPrompt && conditions_.daysUntilPrompt == 0 &&
      conditions_.eventsUntilPrompt == 0)
    spdlog::debug("[sim-rating] launch {}: a store would offer the prompt now", launches_);
  else
    spdlog::debug("[sim-rating] launch {} of the {} before the prompt", launches_, conditions_.launchesUntilPrompt);
}

void DesktopRatingPrompt::showRatingsPageNow() { browser_.openUrl(pageUrl_, "_blank"); }

}  // namespace platform
