#pragma once
// The rate-this-app component: a prompt it offers by itself once its conditions are met, and
// the store's rating page on demand.
#include <string>

#include "device/notice.h"
#include "device/services.h"

namespace platform {

struct RatingPromptTexts {
  std::string storeAppId, title, message, rateButton, laterButton, neverButton;
};

// When the component offers the prompt by itself.
struct RatingConditions {
  int daysUntilPrompt = 0;
  int launchesUntilPrompt = 0;
  int eventsUntilPrompt = 0;
};

class RatingPrompt : public Service {
 public:
  virtual void create(const RatingPromptTexts& texts, const RatingConditions& conditions) = 0;
  virtual void appLaunched() = 0;         // counts toward the conditions
  virtual void showRatingsPageNow() = 0;  // the store's rating page, without the prompt

  Notice<> rate;
  Notice<> later;
  Notice<> never;
  Notice<> networkUnavailable;  // the prompt could not be shown
  Notice<> shown;
};

}  // namespace platform
