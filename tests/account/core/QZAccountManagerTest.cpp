#include "account/core/QZAccountManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/account/AccountFixture.h"

namespace accounttest {
namespace {

using test::AccountServer;

class QZAccountManagerTest : public AccountFixture {
 protected:
  // Every event and callback of the manager in order, as text.
  void Follow() {
    QZAccountManager& manager = Manager();
    manager.OnAccountDataRefreshCompleted.Add([this](int code) { seen.push_back("refresh " + std::to_string(code)); });
    manager.OnLoginComplete.Add([this] { seen.push_back("login complete"); });
    manager.OnRegistrationComplete.Add([this] { seen.push_back("registration complete"); });
    manager.OnLogOut.Add([this] {
      seen.push_back("logged out");
      recordAtLogOut = StoredRecord();
      tokenAtLogOut = StoredToken();
    });
  }
  QZAccountManager::RequestCallback Noted(std::string what) {
    return [this, what](int code) { seen.push_back(what + " " + std::to_string(code)); };
  }
  bool StepUntilSeen(size_t count) {
    return host.StepUntil([&] { return seen.size() >= count; }, kMaxSeconds);
  }

  std::vector<std::string> seen;
  std::string recordAtLogOut;
  std::optional<std::string> tokenAtLogOut;
};

TEST_F(QZAccountManagerTest, ALoginRaisesRefreshThenLoginThenCallsBackAndKeepsTheTokenOutOfTheRecord) {
  Load();
  server.AddAccount(kNumber, {31, 32});
  ASSERT_EQ(SendCode(kNumber, QZAccountAPIValidationCodeType::Login), 0);
  Follow();
  Manager().LoginWithMobilePhone(kNumber, server.CodeFor(kNumber), Noted("callback"));
  ASSERT_TRUE(StepUntilSeen(3));
  EXPECT_EQ(seen, (std::vector<std::string>{"refresh 0", "login complete", "callback 0"}));
  EXPECT_TRUE(Manager().IsUserLoggedIn());
  EXPECT_EQ(Manager().GetCurrentKidID(), 31);

  const std::string token = server.Tokens().back();
  EXPECT_EQ(Manager().AccountUserData.AuthorizationToken, token);
  EXPECT_EQ(StoredToken(), token);
  const std::string record = StoredRecord();
  EXPECT_NE(record.find(R"("IsUserLogIn":true)"), std::string::npos) << record;
  EXPECT_EQ(record.find(token), std::string::npos);
  EXPECT_EQ(record.find("AuthorizationToken"), std::string::npos);
  ExpectNoBreach();
}

TEST_F(QZAccountManagerTest, ARegisterRefusedWithNumberInUseOnlyCallsBack) {
  Load();
  server.AddAccount(kNumber, {});
  ASSERT_EQ(SendCode(kNumber, QZAccountAPIValidationCodeType::Register), 0);
  Follow();
  Manager().RegisterNewAccountWithMobileNumber(kNumber, server.CodeFor(kNumber), Noted("callback"));
  ASSERT_TRUE(StepUntilSeen(1));
  host.StepFrames(2);
  EXPECT_EQ(seen, std::vector<std::string>{"callback 1014"});
  EXPECT_FALSE(Manager().IsUserLoggedIn());
  EXPECT_FALSE(engine::StoredSettings::HasKey(QZAccountUserData::AccountDataKey));

  // A good one raises the registration after the callback, and saves.
  seen.clear();
  const std::string other = "+8613900000001";
  ASSERT_EQ(SendCode(other, QZAccountAPIValidationCodeType::Register), 0);
  Manager().RegisterNewAccountWithMobileNumber(other, server.CodeFor(other), Noted("callback"));
  ASSERT_TRUE(StepUntilSeen(2));
  EXPECT_EQ(seen, (std::vector<std::string>{"callback 0", "registration complete"}));
  EXPECT_TRUE(Manager().IsUserLoggedIn());
}

TEST_F(QZAccountManagerTest, ExpiredAndWrongCodesComeBackToTheLoginCallback) {
  Load();
  server.AddAccount(kNumber, {});
  ASSERT_EQ(SendCode(kNumber, QZAccountAPIValidationCodeType::Login), 0);
  EXPECT_EQ(Await([&](auto done) { Manager().LoginWithMobilePhone(kNumber, "000000", done); }), 1012);
  server.ExpireCodes();
  EXPECT_EQ(Await([&](auto done) { Manager().LoginWithMobilePhone(kNumber, server.CodeFor(kNumber), done); }), 1011);
  EXPECT_EQ(Await([&](auto done) { Manager().LoginWithMobilePhone("+8613700000000", "1", done); }), 1041);
  EXPECT_FALSE(Manager().IsUserLoggedIn());
  ExpectNoBreach();
}

TEST_F(QZAccountManagerTest, ARefreshWithoutAnAnswerKeepsTheUserAndARefusedOneLogsOut) {
  Load();
  server.AddAccount(kNumber, {41, 42});
  ASSERT_EQ(LogIn(), 0);
  const std::string token = Manager().AccountUserData.AuthorizationToken;

  server.Answer("/account/refresh", AccountServer::Dropped());
  EXPECT_EQ(Refresh(), -1);
  EXPECT_TRUE(Manager().IsUserLoggedIn());
  EXPECT_EQ(Manager().GetCurrentKidID(), 41);
  EXPECT_EQ(StoredToken(), token);

  server.Answer("/account/refresh", AccountServer::Json(R"({"code":1})"));
  EXPECT_EQ(Refresh(), 1);
  EXPECT_FALSE(Manager().IsUserLoggedIn());
  EXPECT_EQ(Manager().GetCurrentKidID(), -1);
  EXPECT_FALSE(StoredToken().has_value());
  EXPECT_TRUE(Manager().AccountUserData.AuthorizationToken.empty());
  EXPECT_TRUE(log.Contains("Problem fetching account data: 1"));
}

TEST_F(QZAccountManagerTest, ABodyCanNeitherLogInNorSetTheToken) {
  Load();
  server.Answer("/account/login",
                AccountServer::Json(R"({"code":1012,"IsUserLogIn":true,"AuthorizationToken":"body-token"})"));
  EXPECT_EQ(Await([&](auto done) { Manager().LoginWithMobilePhone(kNumber, "1", done); }), 1012);
  EXPECT_FALSE(Manager().AccountUserData.IsUserLogIn);
  EXPECT_TRUE(Manager().AccountUserData.AuthorizationToken.empty());
  EXPECT_FALSE(StoredToken().has_value());

  // A header token on a refused answer still replaces the stored one.
  AccountServer::Reply refused = AccountServer::Json(R"({"code":1012})");
  refused.headers.emplace_back("Authorization", "header-token");
  server.Answer("/account/login", refused);
  EXPECT_EQ(Await([&](auto done) { Manager().LoginWithMobilePhone(kNumber, "1", done); }), 1012);
  EXPECT_EQ(StoredToken(), "header-token");
  EXPECT_FALSE(Manager().IsUserLoggedIn());
}

TEST_F(QZAccountManagerTest, ARecordWithItsTokenInTheTextMovesTheTokenToTheCredentialsStore) {
  engine::StoredSettings::SetString(
      QZAccountUserData::AccountDataKey,
      R"({"Email":"","MobileNumber":"+8613800000000","IsUserLogIn":true,"AuthorizationToken":"legacy-token",)"
      R"("Gender":2,"data":{"id":"acc-9","name":"","birthday":"","gender":"F","kidProfileDatas":[{"id":5}]}})");
  Load();
  EXPECT_TRUE(log.Contains("Account data was been loaded"));
  EXPECT_TRUE(Manager().IsUserLoggedIn());
  EXPECT_EQ(Manager().AccountUserData.AuthorizationToken, "legacy-token");
  EXPECT_EQ(Manager().GetCurrentKidID(), 5);
  EXPECT_EQ(StoredToken(), "legacy-token");
  EXPECT_EQ(StoredRecord().find("legacy-token"), std::string::npos);
  EXPECT_NE(StoredRecord().find(R"("MobileNumber":"+8613800000000")"), std::string::npos);
}

TEST_F(QZAccountManagerTest, AStoredRecordWithoutATokenReadsTheCredentialsStore) {
  engine::StoredSettings::SetString(QZAccountUserData::AccountDataKey, R"({"IsUserLogIn":true})");
  engine::Credentials::Set(QZAccountUserData::TokenCredentialKey, "kept-token");
  Load();
  EXPECT_EQ(Manager().AccountUserData.AuthorizationToken, "kept-token");
  EXPECT_EQ(Manager().GetCurrentKidID(), -1);
}

TEST_F(QZAccountManagerTest, NothingStoredKeepsAnEmptyRecordAndRequestsBeforeInitialisingAreIgnored) {
  QZAccountManager manager;
  bool called = false;
  manager.SendValidationCode(kNumber, QZAccountAPIValidationCodeType::Register, [&called](int) { called = true; });
  manager.LogOut();
  host.StepFrames(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(server.RequestCount(), 0u);
  manager.Initialize();
  EXPECT_TRUE(log.Contains("No account data to load"));
  EXPECT_FALSE(manager.IsUserLoggedIn());
  EXPECT_EQ(manager.GetCurrentKidID(), -1);
}

TEST_F(QZAccountManagerTest, LogOutRewritesTheRecordDropsTheTokenAndThenTells) {
  Load();
  GoLive();
  server.AddAccount(kNumber, {51, 52});
  ASSERT_EQ(LogIn(), 0);
  Manager().AccountUserData.Email = kEmail;
  Follow();
  engine::HeadlessJavaClasses::ClearStandInCalls();
  Manager().LogOut();
  EXPECT_EQ(seen, std::vector<std::string>{"logged out"});
  EXPECT_FALSE(tokenAtLogOut.has_value());
  EXPECT_NE(recordAtLogOut.find(R"("Email":"parent@example.com","MobileNumber":"+8613800000000","IsUserLogIn":false)"),
            std::string::npos)
      << recordAtLogOut;
  EXPECT_EQ(recordAtLogOut.find("acc-"), std::string::npos);
  EXPECT_EQ(Manager().GetCurrentKidID(), -1);
  EXPECT_EQ(SinkCalls(), std::vector<std::string>{"Track(Account_Logout)"});
}

TEST_F(QZAccountManagerTest, TheProfileEventCarriesTheBirthYearAndGenderButNeverTheName) {
  Load();
  GoLive();
  server.AddAccount(kNumber, {});
  ASSERT_EQ(LogIn(), 0);
  engine::HeadlessJavaClasses::ClearStandInCalls();
  EXPECT_EQ(Await([&](auto done) {
              Manager().UpdateUserProfileInformation("Mia", "2020-03-04", QZAccountUserGenderType::F, done);
            }),
            0);
  const auto calls = SinkCalls();
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) {
    SCOPED_TRACE(call);
    EXPECT_EQ(call.find("Mia"), std::string::npos);
    EXPECT_EQ(call.find("Account_Profile_Name"), std::string::npos);
    EXPECT_EQ(call.find("2020-03-04"), std::string::npos);
    EXPECT_NE(call.find("2020"), std::string::npos);
  }
  EXPECT_TRUE(calls[0].starts_with("TrackWithProperties(Account_Profile_Info"));
  EXPECT_TRUE(calls[1].starts_with("SetProfile("));
  // Only a name: nothing analytics may know, so nothing is sent.
  engine::HeadlessJavaClasses::ClearStandInCalls();
  EXPECT_EQ(Await([&](auto done) { Manager().UpdateUserProfileInformation("Mia", "", std::nullopt, done); }), 0);
  EXPECT_TRUE(SinkCalls().empty());
}

TEST_F(QZAccountManagerTest, GameDataRoundTripsPerChild) {
  Load();
  server.AddAccount(kNumber, {61, 62});
  ASSERT_EQ(LogIn(), 0);
  auto run = [&](bool upload, const std::string& data) {
    std::optional<std::pair<bool, std::string>> answer;
    auto done = [&answer](bool ok, const std::string& d) { answer = {ok, d}; };
    if (upload) {
      QZAccount::Instance()->UploadGameData(data, done);
    } else {
      QZAccount::Instance()->DownloadGameData(data, done);
    }
    EXPECT_TRUE(host.StepUntil([&] { return answer.has_value(); }, kMaxSeconds));
    return answer.value_or(std::make_pair(false, std::string("none")));
  };
  EXPECT_EQ(run(false, ""), std::make_pair(false, std::string()));
  const std::string saved = R"({"coins":12,"goods":["bread","jam"]})";
  EXPECT_EQ(run(true, saved), std::make_pair(true, saved));
  EXPECT_EQ(run(false, ""), std::make_pair(true, saved));
  ExpectNoBreach();
}

TEST_F(QZAccountManagerTest, AWholeSessionLogsNoNumberCodeTokenAccountNameOrBirthday) {
  Load();
  GoLive();
  ASSERT_EQ(SignUp(), 0);
  const std::string signUpCode = server.CodeFor(kNumber);
  ASSERT_EQ(LogIn(), 0);
  EXPECT_EQ(Await([&](auto done) {
              Manager().UpdateUserProfileInformation("Zhang Mia", "2020-03-04", QZAccountUserGenderType::F, done);
            }),
            0);
  EXPECT_EQ(Refresh(), 0);
  std::optional<bool> uploaded;
  QZAccount::Instance()->UploadGameData("{\"coins\":3}", [&](bool ok, const std::string&) { uploaded = ok; });
  ASSERT_TRUE(host.StepUntil([&] { return uploaded.has_value(); }, kMaxSeconds));
  EXPECT_TRUE(*uploaded);
  Manager().LogOut();
  ExpectNoBreach();

  std::vector<std::string> secrets = {"8613800000000", signUpCode, server.CodeFor(kNumber), "Zhang Mia",
                                      "2020-03-04", Manager().AccountUserData.MobileNumber};
  for (const auto& token : server.Tokens()) secrets.push_back(token);
  secrets.push_back(server.AccountOf(kNumber)->id);
  ExpectNoneLogged(secrets);
  // The log still tells what happened.
  EXPECT_TRUE(log.Contains("Request: /account/register Register"));
  EXPECT_TRUE(log.Contains("RaiseOnRequestDone : Login 0"));
  EXPECT_TRUE(log.Contains("UpdateUserProfileData: fields data.id, data.name, data.birthday, data.gender"));
  EXPECT_TRUE(log.Contains("UpdateUserProfileInformation: fields name, birthday, gender"));
}

TEST(QZAccountUserDataTest, AnOverlayChangesOnlyWhatTheAnswerCarries) {
  QZAccountUserData user;
  user.Email = "a@b.c";
  user.MobileNumber = "+861";
  user.data.name = "Old";
  struct Case {
    const char* body;
    bool ok;
    const char* name;
    QZAccountUserGenderType gender;
  } cases[] = {
      {R"({"code":0,"data":{"birthday":"2018-01-01"}})", true, "Old", QZAccountUserGenderType::N},
      {R"({"data":{"name":"New","gender":"M"}})", true, "New", QZAccountUserGenderType::M},
      {R"({"data":{"name":"Bad","gender":"X"}})", false, "New", QZAccountUserGenderType::M},
      {R"({"data":{"name":5}})", false, "New", QZAccountUserGenderType::M},
      {R"({"data":{"kidProfileDatas":[{"id":"1"}]}})", false, "New", QZAccountUserGenderType::M},
      {R"([1,2])", false, "New", QZAccountUserGenderType::M},
      {R"({"data":{"gender":"0"}})", true, "New", QZAccountUserGenderType::N},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    std::string error;
    std::vector<std::string> fields;
    EXPECT_EQ(user.Overlay(c.body, error, fields), c.ok);
    EXPECT_EQ(user.data.name, c.name);
    EXPECT_EQ(user.Gender, c.gender);
    // An error names the field, never its value.
    EXPECT_EQ(error.find("Bad"), std::string::npos);
  }
  EXPECT_EQ(user.Email, "a@b.c");
  EXPECT_EQ(user.MobileNumber, "+861");
  EXPECT_EQ(user.data.birthday, "2018-01-01");
}

}  // namespace
}  // namespace accounttest
