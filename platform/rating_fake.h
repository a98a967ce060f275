#pragma once
// A scriptable rating component: records how the game set it up; the rating page opens in the
// browser it is given (so a script sees it among the opened addresses); a test emits its events.
#include <string>
#include <vector>

#include "device/rating_prompt.h"
#include "device/services.h"

namespace platform {

class FakeRatingPrompt : public RatingPrompt {
 public:
  FakeRatingPrompt(Browser& browser, std::string pageUrl) : browser_(browser), pageUrl_(std::move(pageUrl)) {}
  bool supported() const override { return isSupported; }
  void create(const RatingPromptTexts& t, const RatingConditions& c) override {
    texts.push_back(t);
    conditions.push_back(c);
  }
  void appLaunched() override { ++launches; }
  void showRatingsPageNow() override {
    ++pageOpens;
    browser_.openUrl(pageUrl_, "_blank");
  }
  void reset() {
    rate.clear();
    later.clear();
    never.clear();
    networkUnavailable.clear();
    shown.clear();
  }

  bool isSupported = true;
  std::vector<RatingPromptTexts> texts;  // one entry per creation
  std::vector<RatingConditions> conditions;
  int launches = 0, pageOpens = 0;

 private:
  Browser& browser_;
  std::string pageUrl_;
};

}  // namespace platform
