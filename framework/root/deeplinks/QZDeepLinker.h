#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/root/deeplinks/IQZDeepLinker.h"
#include "framework/root/deeplinks/QZDeepLinkerListener.h"

namespace QZ::Base::DeepLinks {

// Runs the access point a deep link names. The platform side stores the name under
// "AccessPointKey" before the splash starts; a name no access point knows is taken for a link of a
// newer version, so the parent is offered an update behind the parental lock.
class QZDeepLinker {
 public:
  inline static const std::string CLASS_NAME = "QZDeepLinker";
  inline static const std::string AccessPointKey = "AccessPointKey";
  // Opened when the configuration gives no usable store address.
  inline static const std::string MakerWebsiteURL = "https://www.quazo.com";

  void Initialize();
  void TryToRunAccessPoint();
  static bool HasAccessPointData();

  // Whether `url` may be opened as the store page: an http or https address, nothing else.
  static bool IsOpenableStoreAddress(const std::string& url);
  // The store address of the configuration when openable, else the maker's site.
  static std::string StoreAddressToOpen();

  const std::string& ImplementedAccessPointsLog() const { return implementedAccessPointsLog; }
  void SetImplementedAccessPointsLog(std::string log) { implementedAccessPointsLog = std::move(log); }
  const std::vector<std::shared_ptr<IQZDeepLinker>>& AccessPoints() const { return _deepLinkerAccessPointGates; }

 private:
  static std::string LogTag() { return "<color=orange>" + CLASS_NAME + "</color>"; }
  void Search();
  static void ShowUpdateOffer();

  bool _isInitialized = false;
  engine::Ref<QZDeepLinkerListener> _deepLinkerListener;
  std::vector<std::shared_ptr<IQZDeepLinker>> _deepLinkerAccessPointGates;
  std::shared_ptr<IQZDeepLinker> _deepLinkerAccessPointGate;
  std::string implementedAccessPointsLog = "Implemented AccessPoints:\n";
};

// The deep linker's two-button texts, in the framework's own table, translated at first use.
class QZDeepLinkerMessages {
 public:
  inline static const std::string Yes = "Yes";
  inline static const std::string No = "No";
  inline static const std::string MessageNewVersionAvailable = "A new version is available. Do you want to update now?";
  static std::string GetLocalizedMessage(const std::string& targetMessage);
};

}  // namespace QZ::Base::DeepLinks
