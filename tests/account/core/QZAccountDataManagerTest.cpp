#include "account/core/QZAccountDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/core/QZAccountDataSessionInfo.h"
#include "framework/core/events/OnAccountReceiveDataEvent.h"
#include "framework/core/events/OnDataFetchFailureEvent.h"
#include "framework/core/events/OnDataFetchNotAllowedEvent.h"
#include "framework/core/events/OnDataReFetchRequestedEvent.h"
#include "tests/account/AccountFixture.h"

namespace accounttest {
namespace {

using QZ::Base::EventAggregator::OnAccountReceiveDataEvent;
using test::AccountServer;

class QZAccountDataManagerTest : public AccountFixture {
 protected:
  QZAccountDataManager& Data() {
    QZAccountDataManager& data = Load().DataManager();
    if (!following) {
      following = true;
      data.OnDataStatusChanged.Add([this](DataStatusType status) { statuses.push_back(status); });
    }
    return data;
  }
  static void Arrive(const std::string& text) { QZBaseEventAggregator::GetEvent<OnAccountReceiveDataEvent>().Publish(text); }
  std::string Valid() const { return server.AccountDataJson(); }
  size_t TermsRequests() const {
    size_t count = 0;
    for (const auto& request : server.Requests()) count += request.path == "/terms" ? 1 : 0;
    return count;
  }
  int ErrorLines() const { return log.Count(engine::LogType::Error); }

  bool following = false;
  std::vector<DataStatusType> statuses;
};

TEST_F(QZAccountDataManagerTest, BlankOrBrokenDataIsCorruptedWithoutADownload) {
  Data();
  for (const char* text : {"", "   \n", "not json", "[1]", R"({"loginType":"two"})"}) {
    SCOPED_TRACE(text);
    statuses.clear();
    Arrive(text);
    EXPECT_EQ(statuses, std::vector<DataStatusType>{DataStatusType::Corrupted});
  }
  host.StepFrames(3);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(QZAccountDataManagerTest, ValidDataDownloadsTheTermsOnceAndIsReceived) {
  QZAccountDataManager& data = Data();
  Arrive(Valid());
  EXPECT_TRUE(statuses.empty());
  ASSERT_TRUE(host.StepUntil([&] { return !statuses.empty(); }, kMaxSeconds));
  EXPECT_EQ(statuses, std::vector<DataStatusType>{DataStatusType::Received});
  EXPECT_EQ(data.Data().txtTermsOfService, AccountServer::TermsText);
  EXPECT_EQ(data.Data().loginType, LoginTypes::PhoneNumber);
  EXPECT_FALSE(data.Data().IsLoginTypeEmail());
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "GET");
  EXPECT_EQ(server.Requests()[0].path, "/terms");
  EXPECT_TRUE(log.Contains("Terms of Service fetched."));
}

TEST_F(QZAccountDataManagerTest, EachMissingPartIsLoggedOnceAndMakesTheDataCorrupted) {
  Data();
  struct Case {
    const char* member;
    const char* error;
  } cases[] = {
      {"urlAccountVideo", "Error! Data has missing account introduction Video url."},
      {"urlPrivacyPolicy", "Error! Data has missing Privacy Policy url."},
      {"urlTermsOfService", "Error! Data has missing Terms Of Service url."},
      {"loginType", "Error! Data has missing login type."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    engine::Json json = engine::ParseJson(Valid()).value;
    json.erase(c.member);
    statuses.clear();
    const int errorsBefore = ErrorLines();
    Arrive(engine::DumpCompact(json));
    EXPECT_EQ(statuses, std::vector<DataStatusType>{DataStatusType::Corrupted});
    EXPECT_EQ(ErrorLines(), errorsBefore + 1);
    EXPECT_EQ(log.CountContaining(c.error), 1);
  }
  host.StepFrames(3);
  EXPECT_EQ(TermsRequests(), 0u);
}

TEST_F(QZAccountDataManagerTest, EveryArrivalStopsARunningTermsDownload) {
  QZAccountDataManager& data = Data();
  server.Answer("/terms", AccountServer::Held("first terms"));
  Arrive(Valid());
  ASSERT_TRUE(host.StepUntil([&] { return TermsRequests() == 1; }, kMaxSeconds));
  const auto first = data.TosFetcher().Request();
  ASSERT_TRUE(first.has_value());

  // A broken arrival stops it too: its terms would belong to data no longer held.
  Arrive("");
  EXPECT_FALSE(data.TosFetcher().IsFetching());
  server.ClearAnswer("/terms");
  Arrive(Valid());
  ASSERT_TRUE(host.StepUntil([&] { return statuses.size() == 2; }, kMaxSeconds));
  server.ReleaseHeld();
  host.StepFrames(10);
  EXPECT_EQ(statuses, (std::vector<DataStatusType>{DataStatusType::Corrupted, DataStatusType::Received}));
  EXPECT_EQ(data.Data().txtTermsOfService, AccountServer::TermsText);
  EXPECT_FALSE(first->IsCompleted());
}

TEST_F(QZAccountDataManagerTest, ARefusedOrFailedTermsDownloadIsCorrupted) {
  QZAccountDataManager& data = Data();
  for (bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused address" : "server error");
    engine::Json json = engine::ParseJson(Valid()).value;
    if (refused) json["urlTermsOfService"] = "http://terms.quazo.com/tos?id=1";
    server.Answer("/terms", AccountServer::Text("down", 503));
    statuses.clear();
    const size_t before = TermsRequests();
    Arrive(engine::DumpCompact(json));
    ASSERT_TRUE(host.StepUntil([&] { return !statuses.empty(); }, kMaxSeconds));
    EXPECT_EQ(statuses, std::vector<DataStatusType>{DataStatusType::Corrupted});
    EXPECT_EQ(TermsRequests(), before + (refused ? 0 : 1));
  }
  EXPECT_EQ(log.CountContaining("Could not fetch Terms of Service."), 2);
  // The refused address's query stays out of the log.
  EXPECT_FALSE(log.Contains("id=1"));
  EXPECT_TRUE(data.Data().txtTermsOfService.empty());
}

TEST_F(QZAccountDataManagerTest, NoFetchOrAFailedOneIsFailedAndARefetchGoesBackToPending) {
  QZAccountDataManager& data = Data();
  QZBaseEventAggregator::GetEvent<QZ::Base::EventAggregator::OnDataFetchNotAllowedEvent>().Publish();
  QZBaseEventAggregator::GetEvent<QZ::Base::EventAggregator::OnDataFetchFailureEvent>().Publish();
  EXPECT_EQ(statuses, (std::vector<DataStatusType>{DataStatusType::Failed, DataStatusType::Failed}));

  int refetches = 0;
  QZBaseEventAggregator::GetEvent<QZ::Base::EventAggregator::OnDataReFetchRequestedEvent>().Subscribe(
      [&refetches] { ++refetches; });
  server.Answer("/terms", AccountServer::Held("late"));
  Arrive(Valid());
  ASSERT_TRUE(host.StepUntil([&] { return TermsRequests() == 1; }, kMaxSeconds));
  statuses.clear();
  data.TryToReFetchData();
  EXPECT_EQ(refetches, 1);
  // Pending first; the framework of this run then answers that it may not fetch.
  EXPECT_EQ(statuses, (std::vector<DataStatusType>{DataStatusType::Pending, DataStatusType::Failed}));
  EXPECT_FALSE(data.TosFetcher().IsFetching());
  server.ReleaseHeld();
  host.StepFrames(10);
  EXPECT_EQ(statuses.size(), 2u);
}

TEST_F(QZAccountDataManagerTest, OnlyTheFirstSessionOnADeviceIsTheFirst) {
  EXPECT_TRUE(Data().SessionInfo().IsFirstSession);
  EXPECT_EQ(engine::StoredSettings::GetInt(QZAccountDataSessionInfo::StoredKey), 1);
  EXPECT_FALSE(QZAccountDataSessionInfo().IsFirstSession);
  QZAccountDataSessionInfo::ResetFirstSession();
  EXPECT_TRUE(QZAccountDataSessionInfo().IsFirstSession);
}

}  // namespace
}  // namespace accounttest
