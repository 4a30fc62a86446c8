#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/AdTypes.h"

namespace engine {

// One ad of the advertising SDK: it loads, may be shown, and reports on the main thread
// in a later frame: loaded or failed to load, opened, closed, left the application. A
// headless load succeeds one frame after it is asked for unless the host or a test says it
// fails (AdsService). A destroyed ad reports nothing more.
class AdUnit : public std::enable_shared_from_this<AdUnit> {
 public:
  explicit AdUnit(std::string unitId) : unitId_(std::move(unitId)) {}
  virtual ~AdUnit() = default;
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  const std::string& UnitId() const { return unitId_; }
  bool IsLoaded() const { return loaded_; }
  bool IsLoading() const { return loading_; }
  bool IsDestroyed() const { return destroyed_; }
  void Destroy();

  Event<> OnLoaded;
  Event<std::string> OnFailedToLoad;  // the SDK's message
  Event<> OnOpened;
  Event<> OnClosed;
  Event<> OnLeftApplication;

  // The person taps the ad: it opens (unless it is open already) and sends them out of the app.
  virtual void Click();

 protected:
  void StartLoad(const AdRequest& request);
  // Runs `action` in the next frame unless the ad is destroyed by then.
  void Later(std::function<void(AdUnit&)> action);
  void SetUnitId(std::string unitId) { unitId_ = std::move(unitId); }

  bool loaded_ = false;
  bool open_ = false;

 private:
  std::string unitId_;
  bool loading_ = false;
  bool destroyed_ = false;
  int loadSerial_ = 0;
};

}  // namespace engine
