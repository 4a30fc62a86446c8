/*
 * Converts the account record to and from JSON, merges server answers into it and keeps the token
 * in step with the credentials store. Reading a stored text and overlaying an answer both fill a
 * separate record and assign it only when every field has passed. Inside, a wrong type travels as
 * a FieldError; callers see just false. Overlaying an answer or changing the token does not write
 * the record, so the caller has to call Save.
 */
#include "account/core/QZAccountUserData.h"

#include "engine/platform/CredentialsService.h"
#include "engine/platform/StoredSettings.h"
#include "engine/serial/Json.h"

namespace QZ::Account {
namespace {

// A member of the wrong type fails the whole answer; the message names the field only.
struct FieldError {
  std::string field;
};

// A missing key leaves the target alone, null empties it, and a string replaces it. The key counts
// as changed even if the value is the same: {"Email": null} clears Email and reports "Email".
void ReadText(const engine::Json& object, const char* key, std::string& target, std::vector<std::string>& changed) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (it->is_null()) {
    target.clear();
  } else if (it->is_string()) {
    target = it->get<std::string>();
  } else {
    throw FieldError{key};
  }
  changed.push_back(key);
}

// A null list means no children. An entry without an id is kept with id 0, while one with a bad id
// fails the whole answer: 5 is taken, "5" is not.
std::vector<KidProfileData> ReadKids(const engine::Json& list) {
  std::vector<KidProfileData> kids;
  if (list.is_null()) return kids;
  if (!list.is_array()) throw FieldError{"kidProfileDatas"};
  for (const auto& entry : list) {
    if (!entry.is_object()) throw FieldError{"kidProfileDatas"};
    KidProfileData kid;
    if (auto id = entry.find("id"); id != entry.end()) {
      if (!id->is_number_integer()) throw FieldError{"kidProfileDatas.id"};
      kid.id = id->get<std::int64_t>();
    }
    kids.push_back(kid);
  }
  return kids;
}

void ReadData(const engine::Json& object, UserProfileDataBackend& data, std::vector<std::string>& changed) {
  if (object.is_null()) {
    data = {};
    return;
  }
  if (!object.is_object()) throw FieldError{"data"};
  // Collected apart from the outer names so that each can get its prefix: "name" is reported as
  // "data.name".
  std::vector<std::string> inner;
  ReadText(object, "id", data.id, inner);
  ReadText(object, "name", data.name, inner);
  ReadText(object, "birthday", data.birthday, inner);
  ReadText(object, "gender", data.gender, inner);
  if (auto it = object.find("kidProfileDatas"); it != object.end()) {
    // The list is replaced as a whole, not merged: with two children on record, an answer listing
    // one leaves one.
    data.kidProfileDatas = ReadKids(*it);
    inner.push_back("kidProfileDatas");
  }
  for (const auto& name : inner) changed.push_back("data." + name);
}

// The keys must match those ReadData looks for, as the stored text is read back through it.
engine::Json DataJson(const UserProfileDataBackend& data) {
  engine::Json kids = engine::Json::array();
  for (const auto& kid : data.kidProfileDatas) kids.push_back(engine::Json{{"id", kid.id}});
  engine::Json json = engine::Json::object();
  json["id"] = data.id;
  json["name"] = data.name;
  json["birthday"] = data.birthday;
  json["gender"] = data.gender;
  json["kidProfileDatas"] = std::move(kids);
  return json;
}

}  // namespace

std::string QZAccountUserGenderTypeName(QZAccountUserGenderType gender) {
  switch (gender) {
    case QZAccountUserGenderType::N: return "N";
    case QZAccountUserGenderType::M: return "M";
    case QZAccountUserGenderType::F: return "F";
  }
  // Reached for a value cast from outside the enumerators; 7 gives "7", which the parser below
  // refuses.
  return std::to_string(static_cast<int>(gender));
}

std::optional<QZAccountUserGenderType> TryParseQZAccountUserGenderType(const std::string& text) {
  if (text == "N" || text == "0") return QZAccountUserGenderType::N;
  if (text == "M" || text == "1") return QZAccountUserGenderType::M;
  if (text == "F" || text == "2") return QZAccountUserGenderType::F;
  return std::nullopt;
}

std::string QZAccountUserData::ToStoredJson() const {
  engine::Json json = engine::Json::object();
  json["Email"] = Email;
  json["MobileNumber"] = MobileNumber;
  json["IsUserLogIn"] = IsUserLogIn;
  // Stored as a number, so renumbering the enumerators would change the meaning of records already
  // written.
  json["Gender"] = static_cast<int>(Gender);
  json["data"] = DataJson(data);
  return engine::DumpCompact(json);
}

bool QZAccountUserData::ReadStoredJson(const std::string& text, std::string& tokenInText) {
  tokenInText.clear();
  engine::JsonParseResult parsed = engine::ParseJson(text);
  if (!parsed.ok || !parsed.value.is_object()) return false;
  const engine::Json& json = parsed.value;
  // Starts from defaults, so a key missing from the text resets its field, whereas Overlay would
  // keep it. The token is reset as well; Load fills it in afterwards.
  QZAccountUserData read;
  try {
    std::vector<std::string> ignored;
    ReadText(json, "Email", read.Email, ignored);
    ReadText(json, "MobileNumber", read.MobileNumber, ignored);
    // Handed out separately and not put on the record. It is filled even when `data` fails further
    // down.
    ReadText(json, "AuthorizationToken", tokenInText, ignored);
    read.IsUserLogIn = engine::GetBool(json, "IsUserLogIn");
    const int gender = engine::GetInt(json, "Gender");
    // A number outside 0 to 2 is no failure here; the gender stays N.
    if (gender >= 0 && gender <= 2) read.Gender = static_cast<QZAccountUserGenderType>(gender);
    if (auto it = json.find("data"); it != json.end()) ReadData(*it, read.data, ignored);
  } catch (const FieldError&) {
    return false;
  }
  *this = std::move(read);
  return true;
}

bool QZAccountUserData::Overlay(const std::string& text, std::string& error, std::vector<std::string>& changedFields) {
  error.clear();
  changedFields.clear();
  engine::JsonParseResult parsed = engine::ParseJson(text);
  if (!parsed.ok || !parsed.value.is_object()) {
    error = parsed.ok ? "the answer is not a JSON object" : "the answer is not valid JSON";
    return false;
  }
  const engine::Json& json = parsed.value;
  // Working on a copy leaves the record whole on failure, and carries over the login flag and the
  // token, which no line below touches.
  QZAccountUserData next = *this;
  try {
    ReadText(json, "Email", next.Email, changedFields);
    ReadText(json, "MobileNumber", next.MobileNumber, changedFields);
    if (auto it = json.find("Gender"); it != json.end()) {
      if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 2) throw FieldError{"Gender"};
      next.Gender = static_cast<QZAccountUserGenderType>(it->get<int>());
      changedFields.push_back("Gender");
    }
    if (auto it = json.find("data"); it != json.end()) ReadData(*it, next.data, changedFields);
  } catch (const FieldError& failure) {
    error = "the field " + failure.field + " has the wrong type";
    changedFields.clear();
    return false;
  }
  // The text in `data.gender`, whether new or already on record, decides over the number: with "F"
  // there, an answer with Gender 1 still ends as F.
  if (!next.data.gender.empty()) {
    const auto gender = TryParseQZAccountUserGenderType(next.data.gender);
    if (!gender) {
      error = "the field data.gender is no gender";
      changedFields.clear();
      return false;
    }
    next.Gender = *gender;
  }
  *this = std::move(next);
  return true;
}

void QZAccountUserData::SetAuthorizationToken(const std::string& token) {
  AuthorizationToken = token;
  engine::Credentials::Set(TokenCredentialKey, token);
}

// The login flag and the stored record are left as they are.
void QZAccountUserData::RemoveStoredToken() {
  AuthorizationToken.clear();
  engine::Credentials::Delete(TokenCredentialKey);
}

bool QZAccountUserData::Load() {
  if (!engine::StoredSettings::HasKey(AccountDataKey)) return false;
  std::string tokenInText;
  // An unreadable record is replaced by an empty one, yet a token already read from it is still
  // moved below.
  if (!ReadStoredJson(engine::StoredSettings::GetString(AccountDataKey), tokenInText)) {
    *this = QZAccountUserData();
  }
  if (!tokenInText.empty()) {
    // A record written before the token moved to the credentials store: move it there now.
    SetAuthorizationToken(tokenInText);
    // Written after the token has reached the credentials store, so an interruption between the
    // two steps does not lose it.
    Save();
  } else {
    // Without a stored credential the token is empty, while the login flag keeps its stored value.
    AuthorizationToken = engine::Credentials::Get(TokenCredentialKey).value_or("");
  }
  return true;
}

void QZAccountUserData::Save() const { engine::StoredSettings::SetString(AccountDataKey, ToStoredJson()); }

}  // namespace QZ::Account
