#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/loop/World.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, LinuxEditor, WindowsEditor, OSXEditor };

// The device's system language, as the platform reports it.
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
  Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
  Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
  Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

const char* RuntimePlatformName(RuntimePlatform platform);
const char* SystemLanguageName(SystemLanguage language);
bool ParseRuntimePlatform(const std::string& name, RuntimePlatform& out);
bool ParseSystemLanguage(const std::string& name, SystemLanguage& out);

// Application and device facts of the run, from the host configuration (world settings
// "platform", "language", "api-level", "product-name", "version", "bundle-identifier",
// "internet", "advertising-id", "advertising-tracking", "advertising-refused").
class ApplicationService : public WorldService {
 public:
  ApplicationService();
  ~ApplicationService() override;

  RuntimePlatform platform = RuntimePlatform::Android;
  SystemLanguage systemLanguage = SystemLanguage::English;
  int apiLevel = 30;
  std::string productName = "Farm";
  std::string version = "1.0";
  std::string identifier = "com.quazo.farm";
  std::string engineVersion = "headless-1";
  int targetFrameRate = -1;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string advertisingId = "00000000-0000-0000-0000-000000000000";
  bool advertisingTracking = false;
  bool advertisingRefused = false;
  std::vector<std::string> openedUrls;

  using AdvertisingCallback = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
  bool RequestAdvertisingIdentifierAsync(AdvertisingCallback callback);

 private:
  struct PendingRequest {
    AdvertisingCallback callback;
    int64_t frame;
  };
  std::vector<PendingRequest> pending_;
  int hook_ = 0;
};

// Static access as the game expects it.
class Application {
 public:
  static std::string persistentDataPath();
  static std::string temporaryCachePath();
  static RuntimePlatform platform();
  static bool isEditor() { return false; }
  // A run is always playing: there is no editor to stop it.
  static bool isPlaying() { return true; }
  static bool isMobilePlatform();
  static std::string productName();
  static std::string version();
  static std::string identifier();
  static std::string engineVersion();
  static SystemLanguage systemLanguage();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static NetworkReachability internetReachability();
  // Recorded (and logged) only: a headless run opens nothing.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedUrls();
  // Ends the run cleanly after the current frame.
  static void Quit();
  // Answers in a later frame, or refuses at once (false) when the device does.
  static bool RequestAdvertisingIdentifierAsync(ApplicationService::AdvertisingCallback callback);
};

}  // namespace engine
