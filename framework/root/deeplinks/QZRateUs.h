#pragma once
#include <string>

namespace QZ::Base::DeepLinks {

// Opens a store page to rate the game.
class QZRateUs {
 public:
  static void ShowRateUsOrRequestReviewPopup(const std::string& url);
  // There is no native review sheet here.
  static void RequestNativeRateUsPopup() {}
};

// Asks the parent, behind the parental lock, whether they want to rate the game.
class QZRateUsRequest {
 public:
  inline static const std::string ASK_RATE_US_QUESTION = "Enjoying Quazo? Give a rating and let us know";
  inline static const std::string YES = "Yes";
  inline static const std::string NO = "No";

  static void ShowRateUsRequestPopup();
};

}  // namespace QZ::Base::DeepLinks
