/*
 * Plain structs for the centre's back-end data, nested as the data is: QZMyCenterData holds one
 * part for each of the about page, the support page and the news page. Each struct lists its
 * members in Reflect under their key names. The member initialisers are the values the services
 * work with until data is applied.
 */
#pragma once
#include <string>

#include "engine/core/Fields.h"

namespace QZ::MyCenter {

// The parent centre's part of the back-end data ("myCenterData"); key names are the field names.
struct QZMyCenterAboutData {
  inline static const std::string DefaultPrivacyURL = "https://www.quazo.com/privacy-policy";

  std::string brandIntroductionURL;
  std::string platformAppStorePackageName;
  std::string appReviewURL;
  // With supportURL, one of the two addresses that start filled; the other addresses start empty.
  std::string privacyURL = DefaultPrivacyURL;
  std::string newsletterURL;

  // The key strings are separate from the member names, so renaming a member does not change its
  // key. A new member needs its own Add here to be among the reflected fields.
  static void Reflect(engine::Fields<QZMyCenterAboutData>& f) {
    f.Add("brandIntroductionURL", &QZMyCenterAboutData::brandIntroductionURL)
        .Add("platformAppStorePackageName", &QZMyCenterAboutData::platformAppStorePackageName)
        .Add("appReviewURL", &QZMyCenterAboutData::appReviewURL)
        .Add("privacyURL", &QZMyCenterAboutData::privacyURL)
        .Add("newsletterURL", &QZMyCenterAboutData::newsletterURL);
  }
};

struct QZMyCenterSupportData {
  inline static const std::string DefaultSupportURL = "https://help.quazo.com/";

  std::string supportURL = DefaultSupportURL;

  static void Reflect(engine::Fields<QZMyCenterSupportData>& f) {
    f.Add("supportURL", &QZMyCenterSupportData::supportURL);
  }
};

struct QZMyCenterNewsPagePromptData {
  // Opposite in sense to enabled in QZMyCenterNewsPageData: a default-made pair describes a page
  // that is not enabled with a prompt that is not disabled.
  bool disabled = false;
  std::string iconImageURL;
  std::string text;

  static void Reflect(engine::Fields<QZMyCenterNewsPagePromptData>& f) {
    f.Add("disabled", &QZMyCenterNewsPagePromptData::disabled)
        .Add("iconImageURL", &QZMyCenterNewsPagePromptData::iconImageURL)
        .Add("text", &QZMyCenterNewsPagePromptData::text);
  }
};

struct QZMyCenterNewsPageData {
  bool enabled = false;
  // While this is empty, QZMyCenterNewsPage ignores web view events altogether.
  std::string newsPageURL;
  std::string iconImageURL;
  std::string speechBubbleText;
  QZMyCenterNewsPagePromptData promptData;

  static void Reflect(engine::Fields<QZMyCenterNewsPageData>& f) {
    f.Add("enabled", &QZMyCenterNewsPageData::enabled)
        .Add("newsPageURL", &QZMyCenterNewsPageData::newsPageURL)
        .Add("iconImageURL", &QZMyCenterNewsPageData::iconImageURL)
        .Add("speechBubbleText", &QZMyCenterNewsPageData::speechBubbleText)
        .Add("promptData", &QZMyCenterNewsPageData::promptData);
  }
};

struct QZMyCenterData {
  QZMyCenterAboutData aboutData;
  QZMyCenterSupportData supportData;
  QZMyCenterNewsPageData newsPageData;

  static void Reflect(engine::Fields<QZMyCenterData>& f) {
    f.Add("aboutData", &QZMyCenterData::aboutData)
        .Add("supportData", &QZMyCenterData::supportData)
        .Add("newsPageData", &QZMyCenterData::newsPageData);
  }
};

struct QZMyCenterAPIVersion {
  inline static const std::string APIVersion = "1";
};

}  // namespace QZ::MyCenter
