#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/api/QZAccountAPICallType.h"
#include "framework/core/Action.h"
#include "framework/data/QZWebRequest.h"

namespace QZ::Account {
class QZAccountUserData;
}

namespace QZ::Account::API {

// The account calls: each builds its JSON body and posts it to the service through the framework's
// request runner; the answer's "Authorization" header replaces the stored token, the body is laid
// over the user record for the calls that return it, and OnRequestDone reports the answer's code (-1
// when no readable answer came back). One request runs at a time: one asked for meanwhile waits for
// it and goes out after its result was reported.
class QZAccountAPIRequest {
 public:
  inline static const std::string CLASS_NAME = "QZAccountAPIRequest";
  // Answers larger than this are not read: no account answer comes near it.
  static constexpr std::size_t MaxAnswerBytes = 1 << 20;

  // `userData` is the record the answers update; it must outlive this request.
  explicit QZAccountAPIRequest(QZAccountUserData& userData);
  ~QZAccountAPIRequest();
  QZAccountAPIRequest(const QZAccountAPIRequest&) = delete;
  QZAccountAPIRequest& operator=(const QZAccountAPIRequest&) = delete;

  void SendValidationCode(const std::string& emailOrMobileNumber, QZAccountAPIValidationCodeType validationCodeType);
  void LoginWithEmail(const std::string& email, const std::string& password);
  void LoginWithMobileNumber(const std::string& mobileNumber, const std::string& verificationNumber);
  void ValidateRegisterInputInformation(const std::string& emailOrMobileNumber);
  void RegisterNewAccount(const std::string& emailOrMobileNumber, const std::string& verificationNumber,
                          const std::string& password);
  void ResetPasswordWithEmail(const std::string& email);
  // Each member only when not blank; `gender` is "N", "M" or "F".
  void UpdateUserProfileInformation(const std::string& name, const std::string& birthday, const std::string& gender);
  void RefreshUserProfileInformation();

  // The result of each call: the answer's code (or -1) and the call type.
  Base::Action<int, QZAccountAPICallType> OnRequestDone;

  // The running request, if any.
  std::optional<WebRequest::QZWebRequest> CurrentRequest() const { return qzWebRequest; }
  bool IsBusy() const { return qzWebRequest.has_value() || failurePending || reporting; }
  std::size_t WaitingCount() const { return waiting.size(); }

 private:
  struct Pending {
    QZAccountAPICallType callType;
    std::string path;
    std::string body;
  };

  void POSTWebRequest(QZAccountAPICallType callType, const std::string& path, const std::string& body);
  void Send(const Pending& pending);
  void FailNextFrame(QZAccountAPICallType callType);
  void QZWebRequestOnRequestDone();
  int ReadAnswer(const std::shared_ptr<engine::WebRequest>& answer, QZAccountAPICallType callType);
  void Report(int code, QZAccountAPICallType callType);

  QZAccountUserData& userData;
  std::optional<WebRequest::QZWebRequest> qzWebRequest;
  QZAccountAPICallType currentCallType = QZAccountAPICallType::Unknown;
  bool failurePending = false;
  bool reporting = false;
  std::deque<Pending> waiting;
  std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace QZ::Account::API
