#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/loop/World.h"
#include "framework/diagnostics/QZDiagnosticsLogCacher.h"

namespace QZ::Base::Diagnostics {

// Captures the engine's log of one run into "logcache.txt" when the marker "EnableDiagnostics.txt"
// is there at start-up. Decided once, before the first scene; each marker enables one run.
class QZDiagnostics : public engine::Component {
  ENGINE_TYPE(QZDiagnostics, engine::Component)

 public:
  inline static const std::string CLASS_NAME = "QZDiagnostics";
  inline static const std::string DiagnosticsOverlayResourceName = "QZDiagnosticsOverlay";
  static constexpr int CacheCapacity = 200;


  // The start-up hook.
  static void CreateQZDiagnosticsInstance();
  // Adds the start-up hook to the engine once per process.
  static void RegisterStartupHook();
  static bool IsEnabled();
  static QZDiagnostics* Instance();

  const std::string& LogFileCachePath() const { return logFileCachePath; }
  const QZDiagnosticsLogCacher* LogCacher() const { return logCacher.get(); }
  // Appends the queued entries to the file; a failed write keeps them for the next flush.
  void WriteLogCacheToFile();

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  struct Shared : engine::WorldService {
    bool isEnabled = false;
    engine::Ref<QZDiagnostics> instance;
  };

  void Initialize();
  bool TryEnableDiagnostics();
  void AddHeaderToLogFile();
  void FlushIfCached();
  void HandleLogCacheFull();
  static std::string Header();

  std::unique_ptr<QZDiagnosticsLogCacher> logCacher;
  std::string logFileCachePath;
  bool flushing = false;
  bool writeFailureReported = false;
  size_t retryAtSize = 0;
};

}  // namespace QZ::Base::Diagnostics
