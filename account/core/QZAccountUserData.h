#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QZ::Account {

enum class QZAccountUserGenderType { N = 0, M = 1, F = 2 };

std::string QZAccountUserGenderTypeName(QZAccountUserGenderType gender);
// "N", "M", "F" (exact case) or the number "0" to "2"; none for anything else.
std::optional<QZAccountUserGenderType> TryParseQZAccountUserGenderType(const std::string& text);

struct KidProfileData {
  std::int64_t id = 0;
};

struct UserProfileDataBackend {
  std::string id;        // the account id
  std::string name;      // the child's name
  std::string birthday;  // "yyyy-MM-dd"
  std::string gender;    // "N", "M" or "F"
  std::vector<KidProfileData> kidProfileDatas;
};

// The logged-in parent's account. Stored as compact JSON under "QZAccountDataKey" without the token,
// which lives in the engine's protected credentials store only.
class QZAccountUserData {
 public:
  inline static const std::string AccountDataKey = "QZAccountDataKey";
  inline static const std::string TokenCredentialKey = "QZAccountAuthorizationToken";

  std::string Email;
  std::string MobileNumber;
  bool IsUserLogIn = false;
  std::string AuthorizationToken;
  QZAccountUserGenderType Gender = QZAccountUserGenderType::N;
  UserProfileDataBackend data;

  // The record as stored: every field but the token.
  std::string ToStoredJson() const;
  // Reads a stored text; false for one that is not a record (the record is then left alone).
  bool ReadStoredJson(const std::string& text, std::string& tokenInText);

  // Overlays a server answer: only the keys present change their fields, `data` key by key; the
  // login flag and the token are never taken from a body. On a failure (not a JSON object, a member
  // of the wrong type, a gender that is no gender) nothing changes and `error` says why without any
  // value. `changedFields` names the fields the answer carried.
  bool Overlay(const std::string& text, std::string& error, std::vector<std::string>& changedFields);

  // The token: kept here for the requests and in the credentials store for the next run.
  void SetAuthorizationToken(const std::string& token);
  void RemoveStoredToken();

  // Loads the stored record (restoring the token from the credentials store, moving a token left in
  // the stored text over there); false when nothing is stored.
  bool Load();
  void Save() const;
};

}  // namespace QZ::Account
