#pragma once
#include <openssl/evp.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/serial/Json.h"
#include "engine/testing/LoopbackHttpServer.h"

namespace test {

// The account service on loopback. It holds the protocol to the letter: POST on its nine paths,
// "Content-Type: application/json", "x-api-key" the lower-case hex MD5 of path and body bytes,
// "Authorization" on the profile update, the refresh and the game-data paths only and equal to a
// token it issued, and the body's members in their order, every value a string ("childID" a number).
// A request that breaks any of it is answered {"code":9999} and listed in Breaches(), which a test
// expects empty.
//
// Behind the protocol it keeps mobile numbers and e-mail addresses with their accounts, the SMS codes
// it sent, the profiles and the game data per child; issues a new token in the "Authorization" answer
// header on register, login and refresh; serves the terms text on "/terms"; and answers the framework's
// data fetch on "/" with "accountData" pointing at itself and the country CN.
class AccountServer {
 public:
  using Server = engine::LoopbackHttpServer;
  using Reply = Server::Reply;

  static constexpr const char* TermsText = "Terms of the farm: be kind to the animals.";
  static constexpr const char* BundleIdentifier = "com.quazo.farm";

  struct Account {
    std::string id;
    std::string key;  // the number or address it signed up with
    std::string password;
    std::string name, birthday, gender = "N";
    std::vector<std::int64_t> kids;
  };

  explicit AccountServer(Server::Scheme scheme = Server::Scheme::Http) : server_(scheme) {
    for (const char* path : {"/code/send", "/account/login", "/account/exist", "/account/register",
                             "/account/refresh", "/user/reset-pass-email", "/user/update", "/s/qzf/post",
                             "/s/qzf/get"}) {
      server_.Respond(path, [this](const Server::Received& request) { return Answer(request); });
    }
    server_.Respond("/terms", [this](const Server::Received& request) {
      std::lock_guard lock(mutex_);
      return Override(request.path).value_or(Text(TermsText));
    });
    server_.Respond("/", [this](const Server::Received& request) {
      std::lock_guard lock(mutex_);
      return Override(request.path).value_or(DataFetchReply());
    });
  }
  ~AccountServer() { server_.Stop(); }

  // "http://127.0.0.1:<port>", the base address of the service.
  std::string Base() const { return server_.Url(""); }
  std::string Url(const std::string& path) const { return server_.Url(path); }
  int Port() const { return server_.Port(); }

  // The data fetch's account part; a test may replace it (or the country).
  void SetAccountData(std::string json) {
    std::lock_guard lock(mutex_);
    accountData_ = std::move(json);
  }
  void SetCountry(std::string country) {
    std::lock_guard lock(mutex_);
    country_ = std::move(country);
  }
  std::string AccountDataJson() const {
    std::lock_guard lock(mutex_);
    return AccountDataLocked();
  }

  // Every later request of the path gets this reply instead, until cleared.
  void Answer(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    overrides_[path] = std::move(reply);
  }
  void ClearAnswer(const std::string& path) {
    std::lock_guard lock(mutex_);
    overrides_.erase(path);
  }
  // The SMS codes sent so far stop being accepted ("expired", 1011).
  void ExpireCodes() {
    std::lock_guard lock(mutex_);
    for (auto& [key, code] : codes_) expired_.insert(code);
  }

  // An account made directly, as if signed up earlier; its child profiles are `kids`.
  std::string AddAccount(const std::string& key, std::vector<std::int64_t> kids, const std::string& password = "") {
    std::lock_guard lock(mutex_);
    return AddAccountLocked(key, std::move(kids), password).id;
  }
  // The last SMS code sent to the number or address.
  std::string CodeFor(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = codes_.find(key);
    return it == codes_.end() ? std::string() : it->second;
  }
  std::optional<Account> AccountOf(const std::string& key) const {
    std::lock_guard lock(mutex_);
    for (const auto& [id, account] : accounts_) {
      if (account.key == key) return account;
    }
    return std::nullopt;
  }
  // Every token issued, in order.
  std::vector<std::string> Tokens() const {
    std::lock_guard lock(mutex_);
    return issued_;
  }
  std::vector<std::string> Breaches() const {
    std::lock_guard lock(mutex_);
    return breaches_;
  }
  std::vector<Server::Received> Requests() const { return server_.Requests(); }
  std::size_t RequestCount() const { return server_.RequestCount(); }
  void ReleaseHeld() { server_.ReleaseHeld(); }
  void Stop() { server_.Stop(); }

  static Reply Json(const std::string& body, int status = 200) {
    Reply reply;
    reply.status = status;
    reply.contentType = "application/json";
    reply.body = body;
    return reply;
  }
  static Reply Text(const std::string& body, int status = 200) {
    Reply reply;
    reply.status = status;
    reply.body = body;
    return reply;
  }
  static Reply Dropped() {
    Reply reply;
    reply.dropConnection = true;
    return reply;
  }
  static Reply Held(const std::string& body) {
    Reply reply = Json(body);
    reply.holdUntilReleased = true;
    return reply;
  }

  static std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
      std::snprintf(pair, sizeof pair, "%02x", digest[i]);
      hex += pair;
    }
    return hex;
  }

 private:
  using Members = std::vector<std::string>;

  std::optional<Reply> Override(const std::string& path) const {
    auto it = overrides_.find(path);
    if (it == overrides_.end()) return std::nullopt;
    return it->second;
  }

  std::string AccountDataLocked() const {
    if (accountData_) return *accountData_;
    engine::Json data = engine::Json::object();
    data["loginType"] = 2;
    data["urlAccountVideo"] = "https://video.quazo.com/account.mp4";
    data["urlPrivacyPolicy"] = "https://www.quazo.com/privacy";
    data["urlTermsOfService"] = server_.Url("/terms");
    return engine::DumpCompact(data);
  }

  Reply DataFetchReply() const {
    return Json(R"({"accountData":)" + AccountDataLocked() + R"(,"gameData":{"countryCode":")" + country_ + R"("}})");
  }

  Account& AddAccountLocked(const std::string& key, std::vector<std::int64_t> kids, const std::string& password) {
    Account account;
    account.id = "acc-" + std::to_string(++accountCount_);
    account.key = key;
    account.password = password;
    account.kids = std::move(kids);
    return accounts_[account.id] = std::move(account);
  }

  Account* FindByKey(const std::string& key) {
    for (auto& [id, account] : accounts_) {
      if (account.key == key) return &account;
    }
    return nullptr;
  }

  std::string Issue(const std::string& accountId) {
    const std::string token = "tkn-" + std::to_string(issued_.size() + 1) + "-Zq8Lw" + std::to_string(Port());
    issued_.push_back(token);
    tokens_[token] = accountId;
    return token;
  }

  static Reply Code(int code) { return Json(R"({"code":)" + std::to_string(code) + R"(,"message":"")" + "}"); }

  // The account's profile as the server answers it, with a new token when `token` is given.
  static Reply Profile(const Account& account, const std::string& token = {}) {
    engine::Json kids = engine::Json::array();
    for (std::int64_t id : account.kids) kids.push_back(engine::Json{{"id", id}});
    engine::Json data = engine::Json::object();
    data["id"] = account.id;
    data["name"] = account.name;
    data["birthday"] = account.birthday;
    data["gender"] = account.gender;
    data["kidProfileDatas"] = kids;
    engine::Json body = engine::Json::object();
    body["code"] = 0;
    body["message"] = "";
    body["data"] = data;
    Reply reply = Json(engine::DumpCompact(body));
    if (!token.empty()) reply.headers.emplace_back("Authorization", token);
    return reply;
  }

  Reply Breach(const std::string& path, const std::string& what) {
    breaches_.push_back(path + ": " + what);
    return Json(R"({"code":9999})");
  }

  // Checks the members' names, order and types; fills `values` with the string members.
  bool Shape(const engine::Json& body, const Members& names, std::map<std::string, std::string>& values,
             const std::string& numberMember = {}) {
    if (!body.is_object() || body.size() != names.size()) return false;
    size_t i = 0;
    for (auto it = body.begin(); it != body.end(); ++it, ++i) {
      if (it.key() != names[i]) return false;
      if (it.key() == numberMember) {
        if (!it->is_number_integer()) return false;
        values[it.key()] = std::to_string(it->get<std::int64_t>());
      } else {
        if (!it->is_string()) return false;
        values[it.key()] = it->get<std::string>();
      }
    }
    return true;
  }

  Reply Answer(const Server::Received& request) {
    std::lock_guard lock(mutex_);
    const std::string& path = request.path;
    if (request.method != "POST") return Breach(path, "method " + request.method);
    if (request.Header("Content-Type") != "application/json") return Breach(path, "content type");
    if (request.Header("x-api-key") != Md5Hex(path + request.body)) return Breach(path, "x-api-key");
    const bool authorized = path == "/user/update" || path == "/account/refresh" || path.starts_with("/s/qzf/");
    const auto authorization = request.Header("Authorization");
    std::string accountId;
    if (authorized) {
      auto it = authorization ? tokens_.find(*authorization) : tokens_.end();
      if (it == tokens_.end()) return Breach(path, "authorization is not an issued token");
      accountId = it->second;
    } else if (authorization) {
      return Breach(path, "authorization on an open path");
    }
    const engine::JsonParseResult parsed = engine::ParseJson(request.body);
    if (!parsed.ok) return Breach(path, "body is not JSON");
    const engine::Json& body = parsed.value;
    std::map<std::string, std::string> v;
    if (auto reply = Override(path)) return *reply;

    if (path == "/code/send") {
      if (!Shape(body, {"key", "type"}, v)) return Breach(path, "members");
      if (v["type"] != "0" && v["type"] != "1" && v["type"] != "2") return Breach(path, "type");
      if (v["type"] == "2" && !FindByKey(v["key"])) return Code(1041);
      codes_[v["key"]] = std::to_string(482900 + static_cast<int>(++codeCount_));
      return Code(0);
    }
    if (path == "/account/exist") {
      if (!Shape(body, {"key"}, v)) return Breach(path, "members");
      return Code(FindByKey(v["key"]) ? 0 : 1041);
    }
    if (path == "/account/register") {
      if (!Shape(body, {"key", "code", "password"}, v)) return Breach(path, "members");
      if (FindByKey(v["key"])) return Code(1014);
      if (int refused = CheckCode(v["key"], v["code"])) return Code(refused);
      Account& account = AddAccountLocked(v["key"], {nextKid_, nextKid_ + 1}, v["password"]);
      nextKid_ += 2;
      return Profile(account, Issue(account.id));
    }
    if (path == "/account/login") {
      const bool byEmail = body.is_object() && body.contains("password");
      if (byEmail ? !Shape(body, {"key", "password", "bundleId"}, v) : !Shape(body, {"key", "bundleId", "code"}, v)) {
        return Breach(path, "members");
      }
      if (v["bundleId"] != BundleIdentifier) return Breach(path, "bundleId");
      Account* account = FindByKey(v["key"]);
      if (!account) return Code(1041);
      if (byEmail && account->password != v["password"]) return Code(1012);
      if (!byEmail) {
        if (int refused = CheckCode(v["key"], v["code"])) return Code(refused);
      }
      return Profile(*account, Issue(account->id));
    }
    if (path == "/user/reset-pass-email") {
      if (!Shape(body, {"email"}, v)) return Breach(path, "members");
      return Code(FindByKey(v["email"]) ? 0 : 1041);
    }
    if (path == "/user/update") {
      Members present;
      for (const char* name : {"name", "birthday", "gender"}) {
        if (body.is_object() && body.contains(name)) present.push_back(name);
      }
      if (!Shape(body, present, v)) return Breach(path, "members");
      for (const auto& [name, value] : v) {
        if (value.empty()) return Breach(path, "blank member " + name);
      }
      Account& account = accounts_[accountId];
      if (v.count("name")) account.name = v["name"];
      if (v.count("birthday")) account.birthday = v["birthday"];
      if (v.count("gender")) account.gender = v["gender"];
      return Profile(account);
    }
    if (path == "/account/refresh") {
      if (!Shape(body, {"bundleId"}, v)) return Breach(path, "members");
      return Profile(accounts_[accountId], Issue(accountId));
    }
    // Game data.
    if (!Shape(body, {"accountID", "childID", "bundleId", "gameData"}, v, "childID")) return Breach(path, "members");
    if (v["accountID"] != accountId) return Breach(path, "accountID is not the token's account");
    const auto slot = std::make_pair(v["accountID"], v["childID"]);
    engine::Json record = engine::Json::object();
    record["accountID"] = v["accountID"];
    record["childID"] = std::stoll(v["childID"]);
    record["bundleId"] = v["bundleId"];
    if (path == "/s/qzf/post") {
      gameData_[slot] = v["gameData"];
      record["gameData"] = v["gameData"];
    } else {
      auto it = gameData_.find(slot);
      if (it == gameData_.end()) return Code(1041);
      record["gameData"] = it->second;
    }
    engine::Json answer = engine::Json::object();
    answer["data"] = record;
    answer["code"] = 0;
    answer["message"] = "";
    return Json(engine::DumpCompact(answer));
  }

  // 0 for the code last sent to the key; 1011 for an expired one; 1012 for any other.
  int CheckCode(const std::string& key, const std::string& code) const {
    if (expired_.count(code)) return 1011;
    auto it = codes_.find(key);
    return it != codes_.end() && it->second == code ? 0 : 1012;
  }

  mutable std::mutex mutex_;
  std::map<std::string, Account> accounts_;
  std::map<std::string, std::string> codes_;
  std::set<std::string> expired_;
  std::map<std::string, std::string> tokens_;
  std::vector<std::string> issued_;
  std::map<std::pair<std::string, std::string>, std::string> gameData_;
  std::map<std::string, Reply> overrides_;
  std::vector<std::string> breaches_;
  std::optional<std::string> accountData_;
  std::string country_ = "CN";
  int accountCount_ = 0;
  int codeCount_ = 0;
  std::int64_t nextKid_ = 7001;
  Server server_;  // last: its threads stop before the state above goes
};

}  // namespace test
