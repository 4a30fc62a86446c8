#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/core/Action.h"
#include "framework/data/QZWebRequest.h"

namespace QZ::Account {

// Downloads the terms-of-service text: a plain GET of an address the request rule allows.
class QZAccountDataTosFetcher {
 public:
  inline static const std::string CLASS_NAME = "QZAccountDataTosFetcher";
  // No terms text comes near it.
  static constexpr std::size_t MaxTermsBytes = 1 << 20;

  ~QZAccountDataTosFetcher();

  // Stops a running download first. A refused address fails at once, without a request.
  void FetchTos(const std::string& tosUrl);
  void TryStopFetching();
  bool IsFetching() const { return tosRequest.has_value(); }

  Base::Action<std::string> OnTosFetched;
  Base::Action<> OnTosFetchFailed;

  const std::optional<WebRequest::QZWebRequest>& Request() const { return tosRequest; }

 private:
  void OnRequestDone();

  std::optional<WebRequest::QZWebRequest> tosRequest;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace QZ::Account
