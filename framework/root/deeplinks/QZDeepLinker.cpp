/*
 * Matches a stored deep-link name against the declared access points and triggers the first that
 * fits. Initialize builds the list of access points and must run before TryToRunAccessPoint, which
 * does nothing unless a name is stored. A name without a match leads to an update popup, then the
 * parental lock, then the store address or the fallback site. The popup's texts come from a table
 * that is filled on first request and kept in the current world.
 */
#include "framework/root/deeplinks/QZDeepLinker.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/serial/StringUtil.h"
#include "engine/loop/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "framework/root/QZBase.h"
#include "framework/root/QZBaseModuleCalls.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "framework/logging/QZLogger.h"
#include "framework/language/QZBaseLanguageManager.h"
#include "framework/ui/popups/QZGenericPopupManager.h"

namespace QZ::Base::DeepLinks {

std::vector<QZBaseImplementer<IQZDeepLinker>> IQZDeepLinker::DeclaredImplementers() {
  return {QZBaseImplementer<IQZDeepLinker>::Of<QZDeepLinkerTestAccessPoint>("QZDeepLinkerTestAccessPoint")};
}

void QZDeepLinkerTestAccessPoint::OnAccessPointTriggered() {
  engine::Log::Info("OnAccessPointTriggered: " + AccessPoint());
}

void QZDeepLinker::Initialize() {
  // A second run would create another holder object and list every access point twice.
  if (_isInitialized) return;
  _isInitialized = true;
  engine::SceneObject* holder = engine::SceneObject::Create("QZDeepLinkerListener");
  engine::World::Current().DontDestroyOnLoad(holder);
  _deepLinkerListener = holder->AddComponent<QZDeepLinkerListener>();
  for (auto& created : QZBaseReflectionHelper::CreateNamedInstances<IQZDeepLinker>()) {
    implementedAccessPointsLog += " Access point: " + created.instance->AccessPoint() +
                                  " |  AccessPointClass: " + created.className + "\n";
    // Moved only after the log line above has read the instance, because the moved-from pointer is
    // empty.
    _deepLinkerAccessPointGates.push_back(std::move(created.instance));
  }
  QZLogger::Log(LogTag(), "\n" + implementedAccessPointsLog);
}

bool QZDeepLinker::HasAccessPointData() { return engine::StoredSettings::HasKey(AccessPointKey); }

// With no access points loaded, any stored name would count as unknown and bring up the update
// offer, so Initialize has to come first.
void QZDeepLinker::TryToRunAccessPoint() {
  if (HasAccessPointData()) Search();
}

void QZDeepLinker::Search() {
  // Copied out because the key is deleted below while the log lines still need the name.
  const std::string stored = engine::StoredSettings::GetString(AccessPointKey);
  bool found = false;
  for (const auto& gate : _deepLinkerAccessPointGates) {
    // Letter case is ignored, so a stored "testaccesspoint" triggers "TestAccessPoint". The loop
    // stops at the first match, which makes declaration order decide between equal names.
    if (!engine::StringUtil::EqualsIgnoreCase(stored, gate->AccessPoint())) continue;
    _deepLinkerAccessPointGate = gate;
    gate->OnAccessPointTriggered();
    QZLogger::Log(LogTag(), "Found AccessPoint implementation for parameter " + stored);
    found = true;
    break;
  }
  // Deleted before the offer shows, so a link is handled once whatever the parent answers.
  engine::StoredSettings::DeleteKey(AccessPointKey);
  if (found) return;
  QZLogger::Log(LogTag(), "No AccessPoint implementation was found for parameter " + stored);
  ShowUpdateOffer();
}

void QZDeepLinker::ShowUpdateOffer() {
  UI::QZGenericPopupConfiguration offer(QZDeepLinkerMessages::GetLocalizedMessage(QZDeepLinkerMessages::MessageNewVersionAvailable),
                                        QZDeepLinkerMessages::GetLocalizedMessage(QZDeepLinkerMessages::Yes),
                                        QZDeepLinkerMessages::GetLocalizedMessage(QZDeepLinkerMessages::No),
                                        UI::HeaderIcons::None, false, false);
  // Two answers stand between the link and the store: Yes in the popup, then a passed lock, shown
  // translucent. The address is worked out only after both, from the configuration as it is at
  // that moment.
  UI::QZGenericPopupManager::ShowPopup(offer, Callback<bool>([](bool yes) {
    if (!yes) return;
    QZBaseModuleCalls::ShowParentsLock(Callback<bool>([](bool passed) {
      if (passed) engine::Application::OpenURL(StoreAddressToOpen());
    }), false);
  }));
}

bool QZDeepLinker::IsOpenableStoreAddress(const std::string& url) {
  const std::string trimmed = engine::StringUtil::Trim(url);
  const std::string lower = engine::StringUtil::ToLower(trimmed);
  const bool web = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
  // A host must follow the scheme; control characters never belong in an address.
  if (!web || lower.size() <= lower.find("//") + 2) return false;
  // The bytes are read as unsigned, so UTF-8 bytes from 0x80 up do not turn negative and fall
  // under the 0x20 test. Outer blanks are already trimmed, so a space found here lies inside the
  // address.
  for (unsigned char c : trimmed) {
    if (c < 0x20 || c == 0x7f || c == ' ') return false;
  }
  return true;
}

std::string QZDeepLinker::StoreAddressToOpen() {
  QZBase* root = QZBase::Instance();
  const std::string storeURL = root ? root->RuntimeCoreData().gameInformationData.storeURL : std::string();
  if (IsOpenableStoreAddress(storeURL)) return engine::StringUtil::Trim(storeURL);
  // A blank address falls back silently; only a filled-in but unusable one is worth a warning.
  if (!engine::StringUtil::Trim(storeURL).empty())
    engine::Log::Warning("The store address is not an http or https address; opening the maker's site instead.");
  return MakerWebsiteURL;
}

std::string QZDeepLinkerMessages::GetLocalizedMessage(const std::string& targetMessage) {
  // Built once per run, with the translations of the moment of first use.
  struct Dictionary : engine::WorldService {
    bool built = false;
    std::map<std::string, std::string> texts;
  };
  Dictionary& dictionary = engine::World::Current().Service<Dictionary>();
  if (!dictionary.built) {
    dictionary.built = true;
    auto& language = Language::QZBaseLanguageManager::Instance();
    for (const std::string& text : {Yes, No, MessageNewVersionAvailable}) {
      std::string translated = language.GetModuleLocalizedText("QZBase", text, false);
      // The translations carry a line break as two characters, a backslash and an n, and each pair
      // becomes one real break. The search resumes one place on, just past the inserted break.
      for (size_t at = translated.find("\\n"); at != std::string::npos; at = translated.find("\\n", at + 1))
        translated.replace(at, 2, "\n");
      dictionary.texts.emplace(text, std::move(translated));
    }
  }
  auto found = dictionary.texts.find(targetMessage);
  // A text outside the table comes back unchanged, so callers always get something to show.
  return found == dictionary.texts.end() ? targetMessage : found->second;
}

}  // namespace QZ::Base::DeepLinks
