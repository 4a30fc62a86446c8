#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/core/Action.h"
#include "modules/analytics/services/IOptOutable.h"
#include "modules/analytics/services/OptOutHandler.h"

namespace QZ::Analytics {

// What the attribution and the event-analytics managers share: the stored opted-out flag and the
// erasure handler that answers OptOut. The handler exists only when the service's settings are
// complete and its host may be reached; without one every OptOut fails in the next frame.
class OptOutableServiceManager : public IOptOutable, public std::enable_shared_from_this<OptOutableServiceManager> {
 public:
  ~OptOutableServiceManager() override;

  bool IsOptedOut() const override { return isOptedOut; }
  Base::Action<IOptOutable*>& OnOptOutSucceed() override { return onOptOutSucceed; }
  Base::Action<IOptOutable*>& OnOptOutFailed() override { return onOptOutFailed; }
  void OptOut() override;

  bool HasOptOutHandler() const { return optOutHandler != nullptr; }
  const std::shared_ptr<OptOutHandler>& GetOptOutHandler() const { return optOutHandler; }

 protected:
  OptOutableServiceManager(std::string className, std::string serviceName, std::string optOutKey);

  // Reads the stored flag.
  void ReadOptedOutFlag();
  // Keeps `handler` when the host passes the request rule and every setting is there; else logs
  // one error naming the service.
  void SetupOptOutHandler(bool settingsComplete, const std::string& host,
                          const std::function<std::shared_ptr<OptOutHandler>()>& makeHandler);
  void Log(const std::string& message) const;

  const std::string& ClassName() const { return className; }

 private:
  void HandleOptOutAnswer(bool success);

  std::string className;
  std::string serviceName;
  std::string optOutKey;
  bool isOptedOut = false;
  // Set while OptOut runs, so an answer given inside it waits for the next frame.
  bool insideOptOut = false;
  std::shared_ptr<OptOutHandler> optOutHandler;
  Base::Action<IOptOutable*> onOptOutSucceed;
  Base::Action<IOptOutable*> onOptOutFailed;
};

}  // namespace QZ::Analytics
