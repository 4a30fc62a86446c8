/*
 * Drives the account requests through the real manager against the loopback server and checks both
 * ends: the path, headers and body that arrive, and the code the callback receives. Replies set
 * with Answer replace the server's own behaviour for a path, which is how odd bodies, dropped
 * connections and stalls are produced. Most tests load the module first and then step frames until
 * an answer is in. Small derived fixtures change only the address or the scheme, and the last
 * groups call the request utilities directly.
 */
#include "account/api/QZAccountAPIRequest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/api/QZAccountAPIRequestUtils.h"
#include "account/api/QZAccountGameDataAPIRequest.h"
#include "engine/platform/Application.h"
#include "engine/serial/Md5.h"
#include "framework/data/QZBaseDataFetcherUrlManager.h"
#include "framework/data/QZWebRequestInternal.h"
#include "tests/account/AccountFixture.h"

namespace accounttest {
namespace {

using test::AccountServer;

class QZAccountAPIRequestTest : public AccountFixture {
 protected:
  // Logs in a new account; its id.
  std::string LoggedIn() {
    // The account is placed on the server directly, so no sign-up requests precede the login.
    server.AddAccount(kNumber, {11, 12});
    EXPECT_EQ(LogIn(), 0);
    return Manager().AccountUserData.data.id;
  }
  // The code of one login answered with `reply`.
  int LoginAnsweredWith(AccountServer::Reply reply) {
    // The reply is fixed before the login goes out, so the code "123456" need not be one the
    // server has sent.
    server.Answer("/account/login", std::move(reply));
    return Await([&](auto done) { Manager().LoginWithMobilePhone(kNumber, "123456", done); });
  }
};

// Makes every call once or more in one session and compares the thirteen requests by position.
// Sign-up gives 0 to 2, the first mobile login 3 and 4, the email login 5, the reset 6, the second
// mobile login 7 and 8, then come update, refresh, upload and download as 9 to 12. Adding or
// moving a call shifts the indexes used at the end.
TEST_F(QZAccountAPIRequestTest, TheTenCallsGoOutAsTheServiceExpects) {
  Load();
  server.AddAccount(kEmail, {}, "pa55word");
  const std::string emailLogin = R"({"key":"parent@example.com","password":"pa55word","bundleId":"com.quazo.farm"})";
  struct Sent {
    std::string path;
    std::string body;  // empty: compared below (it holds a code the server made up)
    bool authorized;
  };
  // What each call puts on the wire, in the order the calls are made below.
  const std::vector<Sent> expected = {
      {"/code/send", R"({"key":"+8613800000000","type":"0"})", false},
      {"/account/exist", R"({"key":"+8613800000000"})", false},
      {"/account/register", "", false},
      {"/code/send", R"({"key":"+8613800000000","type":"2"})", false},
      {"/account/login", "", false},
      {"/account/login", emailLogin, false},
      {"/user/reset-pass-email", R"({"email":"parent@example.com"})", false},
      {"/code/send", R"({"key":"+8613800000000","type":"2"})", false},
      {"/account/login", "", false},
      {"/user/update", R"({"name":"Mia \"Bee\"","birthday":"2020-03-04"})", true},
      {"/account/refresh", "", true},
      {"/s/qzf/post", "", true},
      {"/s/qzf/get", "", true},
  };

  EXPECT_EQ(SignUp(), 0);
  EXPECT_EQ(LogIn(), 0);
  // The reset answers through the login callback, so that one must still be listening.
  std::optional<int> login, reset;
  // One callback serves two answers: the first finds login empty and fills it, the second finds it
  // set and fills reset.
  Manager().LoginWithEmail(kEmail, "pa55word", [&](int code) { (login ? reset : login) = code; });
  ASSERT_TRUE(host.StepUntil([&] { return login.has_value(); }, kMaxSeconds));
  EXPECT_EQ(*login, 0);
  Manager().ResetPassword(kEmail);
  ASSERT_TRUE(host.StepUntil([&] { return reset.has_value(); }, kMaxSeconds));
  EXPECT_EQ(*reset, 0);
  // The email login came last, so this one puts the mobile account back behind the update, the
  // refresh and the game data calls.
  EXPECT_EQ(LogIn(), 0);
  // The quotes in the name show that texts are escaped in the body, and the nullopt gender must
  // leave no gender member there.
  EXPECT_EQ(Await([&](auto done) {
              Manager().UpdateUserProfileInformation("Mia \"Bee\"", "2020-03-04", std::nullopt, done);
            }),
            0);
  EXPECT_EQ(Refresh(), 0);
  std::optional<std::pair<bool, std::string>> upload, download;
  QZAccount::Instance()->UploadGameData("{\"coins\":5}", [&](bool ok, const std::string& data) { upload = {ok, data}; });
  ASSERT_TRUE(host.StepUntil([&] { return upload.has_value(); }, kMaxSeconds));
  QZAccount::Instance()->DownloadGameData("", [&](bool ok, const std::string& data) { download = {ok, data}; });
  ASSERT_TRUE(host.StepUntil([&] { return download.has_value(); }, kMaxSeconds));
  // The download returns what the upload stored, so the escaped game data has survived the trip
  // both ways.
  EXPECT_EQ(*upload, std::make_pair(true, std::string("{\"coins\":5}")));
  EXPECT_EQ(*download, std::make_pair(true, std::string("{\"coins\":5}")));

  ExpectNoBreach();
  const auto requests = server.Requests();
  // This has to be an ASSERT, since the loop and the checks after it index both lists by position.
  ASSERT_EQ(requests.size(), expected.size());
  for (size_t i = 0; i < requests.size(); ++i) {
    const auto& sent = requests[i];
    SCOPED_TRACE(std::to_string(i) + " " + expected[i].path);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, expected[i].path);
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    // The server checks the key against OpenSSL; here it is checked against the engine's digest too.
    EXPECT_EQ(sent.Header("x-api-key"), engine::Md5::HexDigest(sent.path + sent.body));
    // Only the last four requests carry a token; the calls that sign up, log in or reset go
    // without one even when somebody is logged in.
    EXPECT_EQ(sent.Header("Authorization").has_value(), expected[i].authorized);
    if (!expected[i].body.empty()) EXPECT_EQ(sent.body, expected[i].body);
  }
  // The last code for this number went out with request 7, so it is the one request 8 logged in
  // with. The codes in requests 2 and 4 came from earlier sends.
  const std::string code = server.CodeFor(kNumber);
  // A mobile sign-up sends an empty password.
  EXPECT_TRUE(requests[2].body.starts_with(R"({"key":"+8613800000000","code":")")) << requests[2].body;
  // Start and end are compared separately because the code between them is not kept by the test.
  EXPECT_TRUE(requests[2].body.ends_with(R"(","password":""})"));
  EXPECT_EQ(requests[8].body, R"({"key":"+8613800000000","bundleId":"com.quazo.farm","code":")" + code + R"("})");
  const std::string bundle = engine::Application::identifier();
  const std::string account = Manager().AccountUserData.data.id;
  EXPECT_EQ(requests[10].body, R"({"bundleId":")" + bundle + R"("})");
  EXPECT_EQ(requests[11].body, R"({"accountID":")" + account + R"(","childID":7001,"bundleId":")" + bundle +
                                   R"(","gameData":"{\"coins\":5}"})");
  EXPECT_EQ(requests[12].body, R"({"accountID":")" + account + R"(","childID":7001,"bundleId":")" + bundle +
                                   R"(","gameData":""})");
  // The refresh brought a new token, which the game data carries.
  EXPECT_EQ(requests[12].Header("Authorization"), Manager().AccountUserData.AuthorizationToken);
  // Request 10 is the refresh itself and still carries the old token.
  EXPECT_NE(requests[10].Header("Authorization"), requests[12].Header("Authorization"));
}

// Each row's body lists exactly the members that were given, down to "{}" when there are none. A
// name of a single space counts as not given, and backslashes and quotes in a name are escaped.
TEST_F(QZAccountAPIRequestTest, AProfileUpdateCarriesOnlyTheMembersItHas) {
  Load();
  LoggedIn();
  struct Case {
    std::string name, birthday;
    std::optional<QZAccountUserGenderType> gender;
    std::string body;
  } cases[] = {
      {"", "", std::nullopt, "{}"},
      {"Ana", "", std::nullopt, R"({"name":"Ana"})"},
      {" ", "2019-12-31", QZAccountUserGenderType::F, R"({"birthday":"2019-12-31","gender":"F"})"},
      {"Lu \\ \"Li\"", "2021-01-02", QZAccountUserGenderType::M,
       R"({"name":"Lu \\ \"Li\"","birthday":"2021-01-02","gender":"M"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const size_t before = server.RequestCount();
    EXPECT_EQ(Await([&](auto done) { Manager().UpdateUserProfileInformation(c.name, c.birthday, c.gender, done); }), 0);
    // Exactly one more request proves that the last one on the server belongs to this row.
    ASSERT_EQ(server.RequestCount(), before + 1);
    EXPECT_EQ(server.Requests().back().body, c.body);
  }
  ExpectNoBreach();
  // The last answer's profile was laid over the record.
  EXPECT_EQ(Manager().AccountUserData.data.name, "Lu \\ \"Li\"");
  // The enum value comes back from the answer, after having gone out as the letter M.
  EXPECT_EQ(Manager().AccountUserData.Gender, QZAccountUserGenderType::M);
}

// All rows run in one session, so a failed answer must also leave the manager able to send the
// next login. Codes from zero up come through unchanged whatever the HTTP status, while an
// unreadable body, a missing or negative code and a lost connection all become -1. For example,
// {"code":-5} is reported as -1 and not as -5.
TEST_F(QZAccountAPIRequestTest, AnswersComeBackAsTheirCodeOrAsNoConnection) {
  Load();
  struct Case {
    const char* what;
    AccountServer::Reply reply;
    int code;
  } cases[] = {
      {"success", AccountServer::Json(R"({"code":0})"), 0},
      {"code expired", AccountServer::Json(R"({"code":1011,"message":"expired"})"), 1011},
      {"wrong code", AccountServer::Json(R"({"code":1012})"), 1012},
      {"number in use", AccountServer::Json(R"({"code":1014})"), 1014},
      {"number unknown, body still laid over", AccountServer::Json(R"({"code":1041,"Email":"x@y.z"})"), 1041},
      {"the body decides, not the status", AccountServer::Json(R"({"code":0})", 500), 0},
      {"not JSON", AccountServer::Text("<html>busy</html>"), -1},
      {"no gender", AccountServer::Json(R"({"code":0,"data":{"gender":"7"}})"), -1},
      {"lower-case gender", AccountServer::Json(R"({"code":0,"data":{"gender":"f"}})"), -1},
      {"negative code", AccountServer::Json(R"({"code":-5})"), -1},
      {"no code", AccountServer::Json(R"({"message":"hi"})"), -1},
      {"dropped connection", AccountServer::Dropped(), -1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LoginAnsweredWith(c.reply), c.code);
  }
  // This address came with the 1041 row, so an error code does not keep the body from being
  // applied, and the rows after it have not cleared it.
  EXPECT_EQ(Manager().AccountUserData.Email, "x@y.z");
  // A gender given as its number is a gender.
  EXPECT_EQ(LoginAnsweredWith(AccountServer::Json(R"({"code":0,"data":{"gender":"2"}})")), 0);
  // The text "2" stands for F, whereas "7" and the lower-case "f" in the rows above made the whole
  // answer fail.
  EXPECT_EQ(Manager().AccountUserData.Gender, QZAccountUserGenderType::F);
  EXPECT_TRUE(log.Contains("QZWebRequestOnRequestDone: Error handling request Login"));
}

TEST_F(QZAccountAPIRequestTest, ARefreshThatIsNotJSONReportsNoConnectionForItsCall) {
  Load();
  LoggedIn();
  server.Answer("/account/refresh", AccountServer::Text("oops"));
  std::vector<std::pair<int, QZAccountAPICallType>> results;
  // Added after the login, so the list holds nothing but what the refresh reports.
  Manager().APIRequest().OnRequestDone.Add([&results](int code, QZAccountAPICallType type) {
    results.emplace_back(code, type);
  });
  EXPECT_EQ(Refresh(), -1);
  // One entry means the failure was reported once; the size is asserted before the first element
  // is read.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], std::make_pair(-1, QZAccountAPICallType::RefreshUserProfileInformation));
}

TEST_F(QZAccountAPIRequestTest, ARequestThatTimesOutForGoodReportsNoConnection) {
  Load();
  // The held reply keeps the transfer open without an answer, so only the time-outs triggered
  // below can end it.
  server.Answer("/code/send", AccountServer::Held(R"({"code":0})"));
  std::optional<int> code;
  Manager().SendValidationCode(kNumber, QZAccountAPIValidationCodeType::Register, [&code](int c) { code = c; });
  // What the runner's stall watch does each time the transfer stays quiet for its time-out.
  for (size_t recall = 1; recall <= 4; ++recall) {
    ASSERT_TRUE(host.StepUntil([&] { return server.RequestCount() == recall; }, kMaxSeconds));
    // Fetched anew in each round, so the time-out goes to the request that is current then.
    auto current = Manager().APIRequest().CurrentRequest();
    ASSERT_TRUE(current.has_value());
    current->Internal()->HandleRequestTimeout();
  }
  ASSERT_TRUE(host.StepUntil([&] { return code.has_value(); }, kMaxSeconds));
  EXPECT_EQ(*code, -1);
  server.ReleaseHeld();
}

// Follows the queue through three requests. The code request is held open while the exist check
// waits behind it; the refresh is asked for inside the first callback and joins after the check.
// The server must therefore see send, exist, refresh.
TEST_F(QZAccountAPIRequestTest, ARequestAskedForWhileOneRunsWaitsItsTurn) {
  Load();
  server.Answer("/code/send", AccountServer::Held(R"({"code":0})"));
  std::vector<std::string> order;
  Manager().SendValidationCode(kNumber, QZAccountAPIValidationCodeType::Register, [this, &order](int c) {
    order.push_back("code " + std::to_string(c));
    // Asked for while its result is told: it goes behind the one already waiting.
    Manager().RefreshAccountData();
  });
  ASSERT_TRUE(host.StepUntil([&] { return server.RequestCount() == 1; }, kMaxSeconds));
  Manager().ValidateRegisterInputMobileNumber(kNumber, [&order](int c) { order.push_back("exist " + std::to_string(c)); });
  // The extra frames give the second request time to show up if it did not wait.
  host.StepFrames(5);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(Manager().APIRequest().WaitingCount(), 1u);
  server.ReleaseHeld();
  // Two entries are enough, because the refresh has no callback here that adds to the list.
  ASSERT_TRUE(host.StepUntil([&] { return order.size() == 2; }, kMaxSeconds));
  EXPECT_EQ(order, (std::vector<std::string>{"code 0", "exist 1041"}));
  ASSERT_TRUE(host.StepUntil([&] { return server.RequestCount() == 3; }, kMaxSeconds));
  EXPECT_EQ(server.Requests()[1].path, "/account/exist");
  EXPECT_EQ(server.Requests()[2].path, "/account/refresh");
}

// Child -1 means there is no profile to store data for, so the callback runs inside the call
// itself. That is why the answer is asserted without stepping a frame.
TEST_F(QZAccountAPIRequestTest, AGameDataRequestWithoutAChildAnswersAtOnceWithoutARequest) {
  Load();
  std::optional<std::pair<bool, std::string>> answer;
  QZAccount::Instance()->GameDataManager().UploadGameData("acc-1", -1, "t", "{}", [&](bool ok, const std::string& d) {
    answer = {ok, d};
  });
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, std::make_pair(false, std::string()));
  // Nobody logged in: no profile, so the root asks for child -1.
  answer.reset();
  QZAccount::Instance()->DownloadGameData("", [&](bool ok, const std::string& d) { answer = {ok, d}; });
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->first);
  // Covers both calls above, the direct one and the one through the root.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(QZAccountAPIRequestTest, GameDataFailsOnAnythingButCodeZero) {
  Load();
  // A logged-in account supplies the child; without it the download would fail before reaching the
  // server and the replies below would go unused.
  LoggedIn();
  struct Case {
    const char* what;
    AccountServer::Reply reply;
  } cases[] = {
      {"no data stored", AccountServer::Json(R"({"code":1041})")},
      {"not JSON", AccountServer::Text("nope")},
      {"dropped", AccountServer::Dropped()},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.Answer("/s/qzf/get", c.reply);
    std::optional<std::pair<bool, std::string>> answer;
    QZAccount::Instance()->DownloadGameData("", [&](bool ok, const std::string& d) { answer = {ok, d}; });
    ASSERT_TRUE(host.StepUntil([&] { return answer.has_value(); }, kMaxSeconds));
    // A failure hands back an empty text along with false, even where the server did send a body.
    EXPECT_EQ(*answer, std::make_pair(false, std::string()));
  }
}

// A base address the request rule refuses, and a tier outside the three: -1 in the next frame,
// with nothing sent.
class QZAccountAPIRefusedBaseTest : public AccountFixture {
 protected:
  // Because the key is given, the fixture does not put the loopback address in its place.
  QZAccountAPIRefusedBaseTest() : AccountFixture({{"account-url", "http://account.quazo.com"}}) {}
};

TEST_F(QZAccountAPIRefusedBaseTest, ARefusedBaseOrAnUnknownTierFailsNextFrameWithoutARequest) {
  Load();
  for (bool unknownTier : {false, true}) {
    SCOPED_TRACE(unknownTier ? "unknown tier" : "plain http to another host");
    if (unknownTier) {
      // The value 7 is outside the three named tiers, which makes looking up an address for it
      // fail.
      QZ::Base::QZBaseDataFetcherUrlManager::SetTierSource(
          [] { return static_cast<QZ::Base::TestMode::QZBaseTestModeTierType>(7); });
    }
    std::optional<int> code;
    Manager().SendValidationCode(kNumber, QZAccountAPIValidationCodeType::Register, [&code](int c) { code = c; });
    // The failure must not be told inside the call: the caller gets control back first, and one
    // frame later the code is there.
    EXPECT_FALSE(code.has_value());
    host.StepFrames(1);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, -1);
  }
  EXPECT_TRUE(log.Contains("The setting \"account-url\" is not used: the account address \"http://account.quazo.com\" is refused"));
  EXPECT_TRUE(log.Contains("No account address for the server tier 7"));
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Without the run's own address each tier reads its deploy setting.
class QZAccountAPIDeployedBaseTest : public AccountFixture {
 protected:
  // The key is present, so the fixture leaves the loopback address out and the lookup goes on to
  // the tier's own setting.
  QZAccountAPIDeployedBaseTest() : AccountFixture({{"account-url", ""}}) {}
};

TEST_F(QZAccountAPIDeployedBaseTest, EachTierReadsItsDeploySetting) {
  using Tier = QZ::Base::TestMode::QZBaseTestModeTierType;
  using Utils = QZ::Account::API::QZAccountAPIRequestUtils;
  EXPECT_EQ(Utils::BaseUrlOfTier(Tier::Production), "https://account.quazo.com");
  EXPECT_EQ(Utils::BaseUrlOfTier(Tier::Preview), "https://account-preview.quazo.com");
  EXPECT_EQ(Utils::BaseUrlOfTier(Tier::Staging), "https://account-staging.quazo.com");
  // BaseUrlOfTier takes its tier as an argument, while GetBaseUrl asks the tier source, so the
  // source has to be replaced before this check.
  QZ::Base::QZBaseDataFetcherUrlManager::SetTierSource([] { return Tier::Staging; });
  EXPECT_EQ(Utils::GetBaseUrl(), "https://account-staging.quazo.com");
}

// Plain http passes for the loopback address, port included, but not for another host. Another
// scheme, a query, a fragment, a space or an empty address is refused as well.
TEST(QZAccountAPIRequestUtilsTest, BaseAddressesFollowTheRequestRule) {
  struct Case {
    const char* address;
    bool allowed;
  } cases[] = {
      {"https://account.quazo.com", true},      {"http://127.0.0.1:8080", true},
      {"http://account.quazo.com", false},      {"ftp://account.quazo.com", false},
      {"https://account.quazo.com/?t=1", false}, {"https://a.quazo.com/x#y", false},
      {"https://account .quazo.com", false},    {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    std::string error;
    EXPECT_EQ(QZ::Account::API::QZAccountAPIRequestUtils::CheckBaseUrl(c.address, error), c.allowed);
    // The error text and the result must agree: an allowed address leaves the text empty, a
    // refused one fills it.
    EXPECT_EQ(error.empty(), c.allowed);
  }
}

TEST(QZAccountAPIRequestUtilsTest, TheKeyIsTheHexMd5OfPathAndBodyAndTheJSONWritersQuoteTexts) {
  using Utils = QZ::Account::API::QZAccountAPIRequestUtils;
  const std::string text = std::string("/account/exist") + R"({"key":"+8613800000000"})";
  // Compared with the digest the test server computes for itself, so a mistake in one
  // implementation cannot hide in both.
  EXPECT_EQ(Utils::MD5Hash(text), AccountServer::Md5Hex(text));
  // This is the well-known MD5 digest of empty input.
  EXPECT_EQ(Utils::MD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  // One value of each kind: the text is quoted and escaped, the list becomes an array of quoted
  // texts, and the boolean and the number stay bare.
  EXPECT_EQ(Utils::DictionaryToJSONString({{"a", std::string("x\"y")},
                                           {"b", std::vector<std::string>{"1", "2"}},
                                           {"c", true},
                                           {"d", std::int64_t{-3}}}),
            R"({"a":"x\"y","b":["1","2"],"c":true,"d":-3})");
  EXPECT_EQ(Utils::DictionaryToJSONString({}), "{}");
}

// A peer whose certificate nobody trusts is no answer.
class QZAccountAPISelfSignedTest : public AccountFixture {
 protected:
  QZAccountAPISelfSignedTest() : AccountFixture({}, engine::LoopbackHttpServer::Scheme::HttpsSelfSigned) {}
};

TEST_F(QZAccountAPISelfSignedTest, ASelfSignedPeerGivesNoConnection) {
  Load();
  EXPECT_EQ(SendCode(kNumber, QZAccountAPIValidationCodeType::Register), -1);
  // No code was made for the number, so the connection ended before the server handled the
  // request.
  EXPECT_TRUE(server.CodeFor(kNumber).empty());
}

}  // namespace
}  // namespace accounttest
