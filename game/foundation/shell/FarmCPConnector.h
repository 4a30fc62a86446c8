/*
 * Gives a promotion page one object to talk to: some questions get fixed answers here, while the
 * sound, music and promotion switches and two of the page calls are passed on to the settings and
 * the loader. The object keeps no copy of the settings, so separate connectors report the same
 * values.
 */
#pragma once
#include <functional>
#include <string>

namespace farm {

// What a partner's promotion page would ask of the game. Nothing in the game creates one.
class FarmCPConnector {
 public:
  static constexpr int GameId = 54;
  inline static const std::string GooglePlayFlurryKey = "FARMG54PLAY8K2Q7R1XZ";
  inline static const std::string IOSFlurryKey = "FARMI54IOS3M6T9V2WQB";
  inline static const std::string AmazonFlurryKey = "FARMA54AMZ5N8P1C4YDK";
  inline static const std::string OfficeFlurryKey = "FARMO54OFC7H2J5L8SGE";

  // Set by the owner of the connector; may stay empty, in which case EnableTestMode does nothing.
  std::function<void()> OnEnableTestMode;

  int GetGameId() const { return GameId; }
  bool GetShowPromotion() const;
  void SetShowPromotion(bool on);
  bool HasSoundSettings() const { return true; }
  bool GetSoundEnabled() const;
  void SetSoundEnabled(bool on);
  bool GetMusicEnabled() const;
  void SetMusicEnabled(bool on);
  void CloseParentsPage();
  void OpenParentsPageLandscape();
  // An empty body accepts the call without effect; only the landscape page leads to a scene.
  void OpenParentsPagePortrait() {}
  void OpenPromoPage() {}
  void ClosePromoPage() {}
  bool IsOnScreenPromoPage() const { return true; }
  // The value is dropped, so the getter below answers false whatever was set.
  void SetInAppPurchaseEnabled(bool) {}
  bool GetInAppPurchaseEnabled() const { return false; }
  bool HasCustomToggle() const { return false; }
  bool GetCustomToggleEnabled() const { return false; }
  void SetCustomToggleEnabled(bool) {}
  bool IsApplicationBusy() const { return false; }
  void EnableTestMode();
  std::string GetGooglePlayFlurryKey() const { return GooglePlayFlurryKey; }
  std::string GetIOSFlurryKey() const { return IOSFlurryKey; }
  std::string GetAmazonFlurryKey() const { return AmazonFlurryKey; }
  std::string GetOfficeFlurryKey() const { return OfficeFlurryKey; }
  std::string GetSamsungFlurryKey() const { return {}; }
  std::string GetRetailerFlurryKey() const { return {}; }
  std::string GetOtherFlurryKey() const { return {}; }
};

}  // namespace farm
