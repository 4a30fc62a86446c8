#pragma once
#include <string>
#include <vector>

namespace engine {

// Banner sizes; a smart banner spans the screen's width.
enum class AdSize { Banner, MediumRectangle, FullBanner, Leaderboard, SmartBanner };

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// What an ad load asks for; a default request asks for nothing in particular.
struct AdRequest {
  std::vector<std::string> keywords;
  std::vector<std::string> testDevices;
};

// What a rewarded video grants when watched to the end.
struct AdReward {
  std::string type = "Reward";
  double amount = 1;
};

}  // namespace engine
