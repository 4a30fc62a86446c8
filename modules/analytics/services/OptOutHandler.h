#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/QZWebRequest.h"

namespace engine {
class WebRequest;
}

namespace QZ::Analytics {

// One service's erasure request: asks for the device's advertising identifier, then POSTs the
// service's JSON body and counts only 201 as done. A call made while a request is pending sends
// nothing more and is answered with it. Lines name the service and the HTTP status only: the body,
// the address and the answer carry identifiers and tokens.
class OptOutHandler : public std::enable_shared_from_this<OptOutHandler> {
 public:
  using Completion = std::function<void(bool success)>;

  virtual ~OptOutHandler();
  OptOutHandler(const OptOutHandler&) = delete;
  OptOutHandler& operator=(const OptOutHandler&) = delete;

  // Answers `callback` once: at once when the identifiers are missing or the device has no
  // advertising identifier, else when the request completes.
  virtual void OptOut(Completion callback);
  bool IsRequestPending() const { return isRequestPending; }
  // Forgets the callbacks and the running request (which is not stopped).
  void TryCleanOptOutHandler();

  // The JSON body for the device.
  virtual std::string PrepareOptOutRequestPostData(const std::string& deviceId) const = 0;

 protected:
  OptOutHandler(std::string className, std::string host);

  virtual bool HasIdentifiers() const = 0;
  virtual std::string MissingIdentifiersMessage() const = 0;
  // Path and query after the host.
  virtual std::string OptOutPathAndQuery() const = 0;
  virtual void AddHeaders(engine::WebRequest& request) const;

  const std::string& Host() const { return host; }
  void Log(const std::string& message) const;
  void LogError(const std::string& message) const;

 private:
  void HandleAdvertisingIdentifier(const std::string& id, const std::string& error);
  void SendOptOutRequest(const std::string& deviceId);
  void OptOutRequestOnRequestDone();
  void Answer(bool success);

  std::string className;
  std::string host;
  std::vector<Completion> optOutCompleteCallbacks;
  std::optional<WebRequest::QZWebRequest> optOutRequest;
  bool isRequestPending = false;
};

}  // namespace QZ::Analytics
