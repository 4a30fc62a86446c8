/*
 * Holds two alerts of one shape and ties each of their members to the key it is read from.
 * AlertData registers its own keys once, and that registration serves both alerts.
 */
#pragma once
#include <string>

#include "engine/core/Fields.h"

namespace QZ::Updater {

// The "updaterData" part of the fetched data: the core alert and one the game may show its own way.
struct QZUpdaterData {
  struct AlertData {
    std::string title;
    std::string message;
    std::string buttonOkay;
    std::string buttonCancel;
    // Until data fills them both flags are false, which means a single button and no quit.
    bool hasTwoButtons = false;
    bool isRequired = false;
    std::string appStoreUrl;

    AlertData Copy() const { return *this; }

    // The quoted names are the keys of the fetched data: a member may be renamed freely, but its
    // string must keep matching the data.
    static void Reflect(engine::Fields<AlertData>& f) {
      f.Add("title", &AlertData::title)
          .Add("message", &AlertData::message)
          .Add("buttonOkay", &AlertData::buttonOkay)
          .Add("buttonCancel", &AlertData::buttonCancel)
          .Add("hasTwoButtons", &AlertData::hasTwoButtons)
          .Add("isRequired", &AlertData::isRequired)
          .Add("appStoreUrl", &AlertData::appStoreUrl);
    }
  };

  AlertData core;
  AlertData gameCustomisable;

  static void Reflect(engine::Fields<QZUpdaterData>& f) {
    f.Add("core", &QZUpdaterData::core).Add("gameCustomisable", &QZUpdaterData::gameCustomisable);
  }
};

struct QZUpdaterConstants {
  static constexpr const char* ApiVersion = "2";
  static constexpr const char* EventSeen = "UpdatePopup_Seen";
  static constexpr const char* EventTap = "UpdatePopup_Tap";
  static constexpr const char* EventTapButtonParam = "Button";
};

}  // namespace QZ::Updater
