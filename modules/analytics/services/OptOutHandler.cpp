/*
 * Runs one erasure request at a time in two asynchronous steps: the advertising identifier is
 * asked for first, and its arrival triggers the POST. Callers that come in meanwhile queue their
 * callbacks, and Answer closes the request, clears the pending state and calls them. Both steps
 * hold the handler by weak pointer, so it must be owned by a shared_ptr, and a result that arrives
 * after its destruction is dropped.
 */
#include "modules/analytics/services/OptOutHandler.h"

#include <utility>

#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "modules/analytics/QZAnalyticsLogger.h"

namespace QZ::Analytics {

OptOutHandler::OptOutHandler(std::string className, std::string host)
    : className(std::move(className)), host(std::move(host)) {
  // A host given with a closing slash would double the path's own.
  while (!this->host.empty() && this->host.back() == '/') this->host.pop_back();
}

OptOutHandler::~OptOutHandler() = default;

void OptOutHandler::Log(const std::string& message) const { QZAnalyticsLogger::Log(className, message); }
void OptOutHandler::LogError(const std::string& message) const { QZAnalyticsLogger::LogError(className, message); }

void OptOutHandler::AddHeaders(engine::WebRequest&) const {}

void OptOutHandler::OptOut(Completion callback) {
  if (!HasIdentifiers()) {
    Log(MissingIdentifiersMessage());
    if (callback) callback(false);
    return;
  }
  // Queued before the identifier is asked for, so that even an answer given inside that call finds
  // this callback.
  optOutCompleteCallbacks.push_back(std::move(callback));
  if (isRequestPending) {
    Log("An opt out request is already pending; this call shares its answer.");
    return;
  }
  // Set before asking, since HandleAdvertisingIdentifier ignores an identifier that arrives while
  // nothing is pending.
  isRequestPending = true;
  std::weak_ptr<OptOutHandler> self = weak_from_this();
  const bool asked = engine::Application::RequestAdvertisingIdentifierAsync(
      [self](const std::string& id, bool, const std::string& error) {
        if (auto handler = self.lock()) handler->HandleAdvertisingIdentifier(id, error);
      });
  if (!asked) {
    LogError("The device gives no advertising identifier; cannot opt out.");
    Answer(false);
  }
}

void OptOutHandler::HandleAdvertisingIdentifier(const std::string& id, const std::string& error) {
  // An identifier that arrives when nothing is pending, as after TryCleanOptOutHandler, sends no
  // request.
  if (!isRequestPending) return;
  if (!error.empty() || id.empty()) {
    LogError("The device gives no advertising identifier; cannot opt out.");
    Answer(false);
    return;
  }
  SendOptOutRequest(id);
}

void OptOutHandler::SendOptOutRequest(const std::string& deviceId) {
  const std::string url = host + OptOutPathAndQuery();
  std::shared_ptr<engine::WebRequest> request =
      engine::WebRequest::Post(url, PrepareOptOutRequestPostData(deviceId), "application/json");
  request->SetRequestHeader("Accept", "application/json");
  AddHeaders(*request);
  Log("Trying to opt out.");
  optOutRequest.emplace(request, url, true);
  std::weak_ptr<OptOutHandler> self = weak_from_this();
  optOutRequest->OnRequestDone().Add([self] {
    if (auto handler = self.lock()) handler->OptOutRequestOnRequestDone();
  });
}

void OptOutHandler::OptOutRequestOnRequestDone() {
  if (!optOutRequest) return;
  const std::shared_ptr<engine::WebRequest> request = optOutRequest->Request();
  // A missing request object counts as status 0, which fails like any code other than 201; even
  // 200 is a failure.
  const long status = request ? request->ResponseCode() : 0;
  Log("Opt out request answered with HTTP status " + std::to_string(status) + ".");
  Answer(status == 201);
}

void OptOutHandler::Answer(bool success) {
  isRequestPending = false;
  optOutRequest.reset();
  // The state is reset and the list moved out before the first call, so a callback may call OptOut
  // again: that starts a new request instead of joining the finished one or changing the list
  // being walked.
  std::vector<Completion> callbacks = std::move(optOutCompleteCallbacks);
  optOutCompleteCallbacks.clear();
  for (const Completion& callback : callbacks) {
    if (callback) callback(success);
  }
}

void OptOutHandler::TryCleanOptOutHandler() {
  optOutCompleteCallbacks.clear();
  optOutRequest.reset();
  isRequestPending = false;
}

}  // namespace QZ::Analytics
