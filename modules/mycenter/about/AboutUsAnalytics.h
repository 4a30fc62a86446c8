/*
 * Hands the centre's analytics one fixed event name for each tap on the about and support pages;
 * the functions are static, keep no state and go straight to QZMyCenterAnalytics::Send.
 */
#pragma once
#include "modules/mycenter/QZMyCenterAnalytics.h"

namespace QZ::MyCenter::SubServices::About::Analytics {

// The about page's taps, each one event without parameters.
class AboutUsAnalytics {
 public:
  static void SendMyCenterAboutQZTapEvent() { QZMyCenterAnalytics::Send("MyCenter_AboutQZ_Tap"); }
  static void SendMyCenterPrivacyPolicyTapEvent() { QZMyCenterAnalytics::Send("MyCenter_PrivacyPolicy_Tap"); }
  static void SendMyCenterWriteReviewTapEvent() { QZMyCenterAnalytics::Send("MyCenter_WriteReview_Tap"); }
  static void SendMyCenterNewsletterTapEvent() { QZMyCenterAnalytics::Send("MyCenter_Newsletter_Tap"); }
};

}  // namespace QZ::MyCenter::SubServices::About::Analytics

namespace QZ::MyCenter::SubServices::Support::Analytics {

// Shares this header with the about-us class but lives in the Support namespace, so callers
// qualify it separately.
class SupportAnalytics {
 public:
  static void SendMyCenterSupportCenterTapEvent() { QZMyCenterAnalytics::Send("MyCenter_SupportCenter_Tap"); }
};

}  // namespace QZ::MyCenter::SubServices::Support::Analytics
