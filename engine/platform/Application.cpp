/*
 * Turns the world's text settings into typed facts about the application and device, and serves
 * them to game code through static calls. The service reads the settings once, in its constructor,
 * so a setting changed later has no effect on it. The static methods near the end look up the
 * current world's service on each call and keep no state of their own. Advertising id requests are
 * the one delayed part: they wait in a queue that a frame hook empties in a later frame.
 */
#include "engine/platform/Application.h"

#include <array>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/serial/StringUtil.h"

namespace engine {
namespace {

// Indexed by the enum's value, so the order here must match RuntimePlatform exactly; a new
// platform needs its name at the same position and a larger array size.
constexpr std::array<const char*, 8> kPlatformNames = {"Android",       "IPhonePlayer",  "LinuxPlayer", "WindowsPlayer",
                                                       "OSXPlayer",     "LinuxEditor",   "WindowsEditor", "OSXEditor"};
// Same rule as the platform names: position is the enum value. "German" is entry 15 here and
// SystemLanguage::German is 15, so a name inserted in one list alone would shift every language
// after it.
constexpr std::array<const char*, 44> kLanguageNames = {
    "Afrikaans", "Arabic",     "Basque",   "Belarusian", "Bulgarian",    "Catalan",  "Chinese",  "Czech",
    "Danish",    "Dutch",      "English",  "Estonian",   "Faroese",      "Finnish",  "French",   "German",
    "Greek",     "Hebrew",     "Hungarian", "Icelandic", "Indonesian",   "Italian",  "Japanese", "Korean",
    "Latvian",   "Lithuanian", "Norwegian", "Polish",    "Portuguese",   "Romanian", "Russian",  "SerboCroatian",
    "Slovak",    "Slovenian",  "Spanish",  "Swedish",    "Thai",         "Turkish",  "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Unknown", "Hindi"};

// Finds the name without regard to ASCII case and casts its index to the enum, so "iphoneplayer"
// gives index 1, IPhonePlayer. When nothing matches, out is left untouched, which lets callers
// pass a variable that already holds its default.
template <size_t N, class E>
bool ParseName(const std::array<const char*, N>& names, const std::string& text, E& out) {
  for (size_t i = 0; i < N; ++i) {
    if (StringUtil::EqualsIgnoreCaseAscii(names[i], text)) {
      out = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

ApplicationService& Service() { return World::Current().Service<ApplicationService>(); }

}  // namespace

// The value is used as an index with no range check, so it must be a declared enumerator.
const char* RuntimePlatformName(RuntimePlatform platform) { return kPlatformNames[static_cast<size_t>(platform)]; }
const char* SystemLanguageName(SystemLanguage language) { return kLanguageNames[static_cast<size_t>(language)]; }
bool ParseRuntimePlatform(const std::string& name, RuntimePlatform& out) { return ParseName(kPlatformNames, name, out); }
bool ParseSystemLanguage(const std::string& name, SystemLanguage& out) { return ParseName(kLanguageNames, name, out); }

ApplicationService::ApplicationService() {
  World& world = World::Current();
  auto setting = [&world](const char* key) { return world.Setting(key); };
  // An empty setting keeps the default from the header without a warning; an unknown name keeps it
  // too, because the parse writes only on a match.
  if (auto v = setting("platform"); !v.empty() && !ParseRuntimePlatform(v, platform)) {
    Log::Warning("Unknown platform '" + v + "'; using Android");
  }
  if (auto v = setting("language"); !v.empty() && !ParseSystemLanguage(v, systemLanguage)) {
    Log::Warning("Unknown system language '" + v + "'; using English");
  }
  if (auto v = setting("api-level"); !v.empty()) apiLevel = std::atoi(v.c_str());
  if (auto v = setting("product-name"); !v.empty()) productName = v;
  if (auto v = setting("version"); !v.empty()) version = v;
  if (auto v = setting("bundle-identifier"); !v.empty()) identifier = v;
  // Any other text, the empty one included, leaves the local area network default in place.
  if (auto v = setting("internet"); v == "none") reachability = NetworkReachability::NotReachable;
  else if (v == "carrier") reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  if (auto v = setting("advertising-id"); !v.empty()) advertisingId = v;
  advertisingTracking = setting("advertising-tracking") == "true";
  advertisingRefused = setting("advertising-refused") == "true";
  hook_ = world.AddFrameHook(FrameHook::ApplicationEvents, [this] {
    if (pending_.empty()) return;
    const int64_t frame = World::Current().GetClock().frameCount;
    std::vector<PendingRequest> due;
    // A request made in frame 10 is kept while the counter is still 10 and answered from frame 11
    // on. Due requests are moved out of the queue before a callback runs, so a callback can ask
    // again without disturbing the loop; its new request carries the current frame and waits for a
    // later one.
    std::erase_if(pending_, [&](PendingRequest& p) {
      if (p.frame >= frame) return false;
      due.push_back(std::move(p));
      return true;
    });
    for (auto& p : due) {
      // The id and tracking flag are read now, so a change made after the request shows in the
      // answer.
      if (p.callback) p.callback(advertisingId, advertisingTracking, "");
    }
  });
}

ApplicationService::~ApplicationService() {
  // The hook captures this and must not outlive the service. The world may already be gone here,
  // hence the check before removal.
  if (World* world = World::TryCurrent()) world->RemoveFrameHook(hook_);
}

bool ApplicationService::RequestAdvertisingIdentifierAsync(AdvertisingCallback callback) {
  // On refusal the callback is dropped and will not be called; the false result is the sole
  // answer.
  if (advertisingRefused || platform != RuntimePlatform::Android) return false;
  pending_.push_back({std::move(callback), World::Current().GetClock().frameCount});
  return true;
}

std::string Application::persistentDataPath() { return World::Current().DataDir().string(); }
// Builds the path only; the folder is not created here.
std::string Application::temporaryCachePath() { return (World::Current().DataDir() / "cache").string(); }
RuntimePlatform Application::platform() { return Service().platform; }
bool Application::isMobilePlatform() {
  auto p = Service().platform;
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
std::string Application::productName() { return Service().productName; }
std::string Application::version() { return Service().version; }
std::string Application::identifier() { return Service().identifier; }
std::string Application::engineVersion() { return Service().engineVersion; }
SystemLanguage Application::systemLanguage() { return Service().systemLanguage; }
int Application::targetFrameRate() { return Service().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Service().targetFrameRate = fps; }
NetworkReachability Application::internetReachability() { return Service().reachability; }

void Application::OpenURL(const std::string& url) {
  // The list keeps the full address, query included, unlike the log line below.
  Service().openedUrls.push_back(url);
  // The query and fragment can carry tokens; the log gets the page alone.
  Log::Info("OpenURL: " + url.substr(0, url.find_first_of("?#")));
}

// This is the live list, so it grows with later OpenURL calls.
const std::vector<std::string>& Application::OpenedUrls() { return Service().openedUrls; }
void Application::Quit() { World::Current().Quit(); }
bool Application::RequestAdvertisingIdentifierAsync(ApplicationService::AdvertisingCallback callback) {
  return Service().RequestAdvertisingIdentifierAsync(std::move(callback));
}

}  // namespace engine
