/*
 * Decides at start-up whether this run is captured, and if so moves log entries from the cacher's
 * queue to a file. The start-up hook creates the component, which destroys itself again when
 * diagnostics are off. When they are on, the old log is replaced by a fresh header before the
 * cacher starts to listen. From then on entries are written when the queue passes its capacity and
 * when the application pauses, loses focus or quits. The enabled flag and the instance are kept
 * per world.
 */
#include "framework/diagnostics/QZDiagnostics.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/Instantiate.h"
#include "framework/diagnostics/QZDiagnosticsCommon.h"
#include "framework/logging/QZLogger.h"

namespace QZ::Base::Diagnostics {

namespace fs = std::filesystem;

namespace {

std::string LocalTime(const char* format) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // Room for 63 characters and the terminator; a longer format needs a larger buffer.
  char text[64];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

}  // namespace

void QZDiagnostics::RegisterStartupHook() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::World::AddStartupHook([](engine::World&) { CreateQZDiagnosticsInstance(); });
}

void QZDiagnostics::CreateQZDiagnosticsInstance() {
  engine::SceneObject* object = engine::SceneObject::Create(CLASS_NAME);
  QZDiagnostics* diagnostics = object->AddComponent<QZDiagnostics>();
  // Stored before Initialize, which clears it when diagnostics stay off; the other order would put
  // a destroyed component back.
  engine::World::Current().Service<Shared>().instance = diagnostics;
  diagnostics->Initialize();
}

// Can be asked at any time: with no world, or before the shared state exists, the answer is false.
bool QZDiagnostics::IsEnabled() {
  engine::World* world = engine::World::TryCurrent();
  Shared* shared = world ? world->FindService<Shared>() : nullptr;
  return shared && shared->isEnabled;
}

QZDiagnostics* QZDiagnostics::Instance() {
  engine::World* world = engine::World::TryCurrent();
  Shared* shared = world ? world->FindService<Shared>() : nullptr;
  return shared ? shared->instance.Get() : nullptr;
}

void QZDiagnostics::Initialize() {
  Shared& shared = engine::World::Current().Service<Shared>();
  shared.isEnabled = TryEnableDiagnostics();
  if (!shared.isEnabled) {
    shared.instance = nullptr;
    // This destroys the component itself, so nothing after it may touch a member.
    engine::World::Current().DestroyNow(GetSceneObject());
    return;
  }
  try {
    AddHeaderToLogFile();
  } catch (const std::exception& error) {
    // Without a file there is nothing to capture into; the flushes then find no queue.
    QZLogger::LogError(CLASS_NAME, error.what());
    return;
  }
  logCacher = std::make_unique<QZDiagnosticsLogCacher>(CacheCapacity);
  // Connected only after the header is written, so that entries land below it.
  logCacher->OnLogCacheFull += Callback<>(this, &QZDiagnostics::HandleLogCacheFull);
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
}

// Returns whether this run is captured and sets logFileCachePath on the way. An error is logged
// and leaves the result as it stood at that moment.
bool QZDiagnostics::TryEnableDiagnostics() {
  bool result = false;
  try {
    const std::string marker = QZDiagnosticsCommon::GetEnableDiagnosticsFilePath();
    if (fs::exists(marker)) {
      // The diagnostics app does not capture itself and leaves the marker in place; in the editor
      // the identifier does not matter.
      if (engine::Application::identifier() != QZDiagnosticsCommon::DiagnosticsAppID ||
          engine::Application::isEditor()) {
        result = true;
        QZLogger::Enabled(true);
        QZLogger::Log(CLASS_NAME, "Diagnostics Enabled.");
        std::string missing;
        if (engine::SceneObject* prototype =
                engine::World::Current().GetResources().LoadTemplate(DiagnosticsOverlayResourceName, missing)) {
          engine::SceneObject* overlay = engine::Instantiate(prototype);
          if (overlay) engine::World::Current().DontDestroyOnLoad(overlay);
        }
        // Removing the marker is what limits it to one run.
        fs::remove(marker);
      } else {
        QZLogger::Log(CLASS_NAME, "Won't enable diagnostics in diagnostics app.");
      }
    }
    logFileCachePath = QZDiagnosticsCommon::GetLogFileCachePath();
    // Reached with or without a marker, so a log from an earlier run does not outlive the next
    // start.
    if (fs::exists(logFileCachePath)) {
      QZLogger::Log(CLASS_NAME, "Deleting old logs file.");
      fs::remove(logFileCachePath);
    }
  } catch (const std::exception& error) {
    QZLogger::LogError(CLASS_NAME, error.what());
  }
  return result;
}

// Product name and time stand left of the separator, identifier, version and time right of it. The
// month is spelled out on the left and numeric on the right.
std::string QZDiagnostics::Header() {
  return engine::Application::productName() + " - " + LocalTime("%Y %B %d %H:%M") +
         QZDiagnosticsCommon::LogsHeaderSeparator + engine::Application::identifier() + " (" +
         engine::Application::version() + ") - " + LocalTime("%Y.%m.%d %H:%M");
}

void QZDiagnostics::AddHeaderToLogFile() {
  std::ofstream file(logFileCachePath, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("cannot create the diagnostics log file");
  file << Header() << "\n" << "\n" << "\n";
  if (!file) throw std::runtime_error("cannot write the diagnostics log header");
}

void QZDiagnostics::WriteLogCacheToFile() {
  // A line logged while writing queues up again instead of starting a second write.
  if (flushing || !logCacher) return;
  flushing = true;
  // Fixed before writing, since logging during the write can lengthen the queue. Entries are read
  // by index because an append invalidates a deque's iterators.
  const size_t written = logCacher->LogCache().size();
  bool ok = false;
  {
    std::ofstream file(logFileCachePath, std::ios::binary | std::ios::app);
    if (file) {
      for (size_t i = 0; i < written; ++i) file << logCacher->LogCache()[i] << "\n";
      // Flushed before the state is tested, so a failure that shows only when the buffer goes out
      // still counts and keeps the entries.
      file.flush();
      ok = static_cast<bool>(file);
    }
  }
  if (ok) {
    // Only what was written goes; lines that arrived meanwhile stay queued.
    logCacher->DropOldest(written);
    retryAtSize = 0;
    writeFailureReported = false;
  } else {
    // With 201 entries waiting and a capacity of 200, the next automatic try comes at 401 entries.
    retryAtSize = logCacher->LogCache().size() + static_cast<size_t>(logCacher->CacheCapacity());
    // Reported once per run of failures; a successful write arms the report again.
    if (!writeFailureReported) {
      writeFailureReported = true;
      // Said while still flushing, so the line it logs only joins the queue.
      QZLogger::LogError(CLASS_NAME, "Appending to the diagnostics log failed; the entries are kept.");
      engine::Log::Warning("QZDiagnostics: appending to the diagnostics log failed; the entries are kept.");
    }
  }
  flushing = false;
}

void QZDiagnostics::HandleLogCacheFull() {
  // After a failed write the next try waits for another full batch, so lines never open the file one by one.
  if (logCacher->LogCache().size() < retryAtSize) return;
  WriteLogCacheToFile();
}

// Does not look at retryAtSize: a pause, focus loss or quit tries the file even soon after a
// failure.
void QZDiagnostics::FlushIfCached() {
  if (logCacher && logCacher->HasCache()) WriteLogCacheToFile();
}

void QZDiagnostics::OnApplicationPause(bool paused) {
  if (paused) FlushIfCached();
}

void QZDiagnostics::OnApplicationFocus(bool focused) {
  if (!focused) FlushIfCached();
}

void QZDiagnostics::OnApplicationQuit() { FlushIfCached(); }

// Destroying the cacher ends its log subscription, so no message can reach this component
// afterwards. Entries still queued are not written here.
void QZDiagnostics::OnDestroy() { logCacher.reset(); }

}  // namespace QZ::Base::Diagnostics
