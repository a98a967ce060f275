#pragma once
// The rating component of a device without a store (the desktop, the browser): the rating page
// opens in the browser; the prompt itself is only described, on the debug trace by default.
#include <functional>
#include <string>

#include "device/rating_prompt.h"

namespace platform {

class Browser;

class DesktopRatingPrompt : public RatingPrompt {
 public:
  using Say = std::function<void(const std::string&)>;
  DesktopRatingPrompt(Browser& browser, std::string pageUrl, Say say = {});
  void create(const RatingPromptTexts& texts, const RatingConditions& conditions) override;
  void appLaunched() override;
  void showRatingsPageNow() override;

 private:
  Browser& browser_;
  std::string pageUrl_;
  Say say_;
  RatingConditions conditions_;
  int launches_ = 0;
};

}  // namespace platform
