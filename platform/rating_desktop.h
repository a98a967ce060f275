#pragma once
// The desktop's rating component: the rating page opens in the browser; the prompt itself is
// only described on the debug trace, as the desktop has no store to rate in.
#include <string>

#include "platform/rating_prompt.h"

namespace platform {

class Browser;

class DesktopRatingPrompt : public RatingPrompt {
 public:
  DesktopRatingPrompt(Browser& browser, std::string pageUrl) : browser_(browser), pageUrl_(std::move(pageUrl)) {}
  void create(const RatingPromptTexts& texts, const RatingConditions& conditions) override;
  void appLaunched() override;
  void showRatingsPageNow() override;

 private:
  Browser& browser_;
  std::string pageUrl_;
  RatingConditions conditions_;
  int launches_ = 0;
};

}  // namespace platform
