/*
 * Tests the arbiter between promoters, which ask for a promotion, and handlers, which carry it
 * out; at most one promoter is current at a time. The fakes write the calls they receive into one
 * shared journal, so a test compares the exact order across all partners and the state event. The
 * fixture installs factories for the fakes, builds the manager, which creates and initializes
 * them, and then empties the journal. Tests raise requests through the fakes and check the
 * journal, the log and IsPromoterActive.
 */
#include "framework/core/QZPromotionProxyManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/core/QZBaseReflectionHelper.h"
#include "support/LogCapture.h"

using QZ::Base::Action;
using QZ::Base::QZBaseImplementer;
using QZ::Base::QZBaseReflectionHelper;
using namespace QZ::Base::Promotion;

namespace {

using Journal = std::vector<std::string>;

class FakePromoter : public IQZBasePromoterProxy {
 public:
  // The journal is held by reference and belongs to the fixture, so it must outlive the fake.
  FakePromoter(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

  void AddOnPromotionOverrideRequested(PromoterCallback c) override { override_.Add(std::move(c)); }
  void RemoveOnPromotionOverrideRequested(const PromoterCallback& c) override { override_.Remove(c); }
  void AddOnStartPromotionRequested(PromoterCallback c) override { start_.Add(std::move(c)); }
  void RemoveOnStartPromotionRequested(const PromoterCallback& c) override { start_.Remove(c); }
  void AddOnStopPromotionRequested(PromoterCallback c) override { stop_.Add(std::move(c)); }
  void RemoveOnStopPromotionRequested(const PromoterCallback& c) override { stop_.Remove(c); }
  void AddOnSetPromotionInfoRequested(PromotionInfoCallback c) override { info_.Add(std::move(c)); }
  void RemoveOnSetPromotionInfoRequested(const PromotionInfoCallback& c) override { info_.Remove(c); }
  void Initialize() override { journal_.push_back(name_ + " initialized"); }
  void HandleOnPromoterBecameInvisible() override { journal_.push_back(name_ + " invisible"); }

  // Each request passes the promoter itself, which is how the arbiter can tell the current
  // promoter from another one.
  void RequestStart() { start_.Invoke(this); }
  void RequestStop() { stop_.Invoke(this); }
  void RequestOverride() { override_.Invoke(this); }
  void RequestInfo(const std::string& info) { info_.Invoke(this, info); }
  // Sums the listeners of all four events, so a zero proves that none of the subscriptions was
  // left behind.
  size_t Listeners() const { return start_.Count() + stop_.Count() + override_.Count() + info_.Count(); }

 private:
  std::string name_;
  Journal& journal_;
  Action<IQZBasePromoterProxy*> override_, start_, stop_;
  Action<IQZBasePromoterProxy*, std::string> info_;
};

class FakeHandler : public IQZBasePromotionHandlerProxy {
 public:
  FakeHandler(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

  void AddOnPromotionStoppedSilently(HandlerCallback c) override { silent_.Add(std::move(c)); }
  void RemoveOnPromotionStoppedSilently(const HandlerCallback& c) override { silent_.Remove(c); }
  void AddOnPromotionInfoChanged(InfoCallback c) override { infoChanged_.Add(std::move(c)); }
  void RemoveOnPromotionInfoChanged(const InfoCallback& c) override { infoChanged_.Remove(c); }
  void Initialize() override { journal_.push_back(name_ + " initialized"); }
  // Not written to the journal, so a test can change availability without disturbing the calls it
  // compares.
  void SetPromotionAvailability(bool available) override { available_ = available; }
  bool IsAvailableForPromotion() override { return available_; }
  void HandlePromotionInfoChanged(const std::string& info) override { journal_.push_back(name_ + " info " + info); }
  void HandlePromotionStarted() override { journal_.push_back(name_ + " started"); }
  void HandlePromotionStopped() override { journal_.push_back(name_ + " stopped"); }
  void StopPromotionSilently() override { journal_.push_back(name_ + " stop silently"); }

  void ReportSilentStop() { silent_.Invoke(this); }

 private:
  std::string name_;
  Journal& journal_;
  bool available_ = false;
  Action<IQZBasePromotionHandlerProxy*> silent_;
  Action<std::string> infoChanged_;
};

// Two promoters and two handlers, made by discovery and kept here so the test can drive them.
class QZPromotionProxyManagerTest : public ::testing::Test {
 protected:
  QZPromotionProxyManagerTest() {
    // Both lists have to be in place before the manager is built, since its constructor runs the
    // factories. That also fills a, b, h and k.
    QZBaseReflectionHelper::UseImplementersInWorld<IQZBasePromoterProxy>(
        {Promoter("PromoterA", a), Promoter("PromoterB", b)});
    QZBaseReflectionHelper::UseImplementersInWorld<IQZBasePromotionHandlerProxy>(
        {Handler("HandlerH", h), Handler("HandlerK", k)});
    manager = std::make_unique<QZPromotionProxyManager>();
    manager->OnPromotionStateChanged.Add([this](bool running) { journal.push_back(running ? "state on" : "state off"); });
    // Moves the initialization entries aside and leaves the journal empty, so each test starts
    // with only its own calls. The state listener is added after construction and sees no events
    // from it.
    initialization = std::exchange(journal, {});
  }

  QZBaseImplementer<IQZBasePromoterProxy> Promoter(const std::string& name, FakePromoter*& out) {
    // The out reference leads to a fixture pointer that is written when the factory runs, not when
    // the entry is made. The name is copied, because the parameter is gone by then.
    return {name, [this, name, &out] {
              auto promoter = std::make_shared<FakePromoter>(name, journal);
              out = promoter.get();
              kept.push_back(promoter);
              ++created;
              return std::shared_ptr<IQZBasePromoterProxy>(promoter);
            }};
  }
  QZBaseImplementer<IQZBasePromotionHandlerProxy> Handler(const std::string& name, FakeHandler*& out) {
    return {name, [this, name, &out] {
              auto handler = std::make_shared<FakeHandler>(name, journal);
              // Unlike promoters, handlers aren't added to kept, so h and k are valid only while
              // something else owns the handlers.
              out = handler.get();
              ++created;
              return std::shared_ptr<IQZBasePromotionHandlerProxy>(handler);
            }};
  }

  // Brings the arbiter into the promoting state with PromoterA as the current one, and drops the
  // entries this produced.
  void StartFromA() {
    a->RequestStart();
    journal.clear();
  }

  engine::WorldConfig DevLog() {
    engine::WorldConfig config;
    config.settings["dev-log"] = "true";
    return config;
  }
  // Members are destroyed in reverse order, so the manager goes first, while the promoters, the
  // journal and the host it may still use exist. Keep the host at the top and the manager at the
  // bottom.
  engine::HeadlessHost host{DevLog()};
  test::LogCapture initializationLog;
  Journal journal;
  Journal initialization;
  std::vector<std::shared_ptr<void>> kept;  // promoters outlive the arbiter, as a module's may
  // Counts each run of a factory, which shows whether another manager created partners of its own.
  int created = 0;
  FakePromoter* a = nullptr;
  FakePromoter* b = nullptr;
  FakeHandler* h = nullptr;
  FakeHandler* k = nullptr;
  std::unique_ptr<QZPromotionProxyManager> manager;
};

TEST(QZPromotionProxyManagerEmpty, WithoutPromotersNothingCanPromote) {
  engine::HeadlessHost host;
  QZPromotionProxyManager manager;
  EXPECT_FALSE(manager.CanPromote());
  // With no promotion running there is no current promoter, and a null argument must not count as
  // a match for that.
  EXPECT_FALSE(manager.IsPromoterActive(nullptr));
  EXPECT_EQ(QZPromotionProxyManager::Instance(), &manager);
}

TEST_F(QZPromotionProxyManagerTest, PromotersThenHandlersWereInitializedInOrder) {
  EXPECT_EQ(initialization, (Journal{"PromoterA initialized", "PromoterB initialized", "HandlerH initialized",
                                     "HandlerK initialized"}));
  EXPECT_TRUE(initializationLog.Contains("<color=yellow>QZPromotionProxyManager</color>: Initializing Promoter Proxy: PromoterB"));
  EXPECT_TRUE(initializationLog.Contains("Initializing Promotion Proxy: HandlerK"));
}

TEST_F(QZPromotionProxyManagerTest, AStartTellsEveryHandlerThenRaisesTheState) {
  EXPECT_FALSE(manager->CanPromote());  // no handler is available yet
  a->RequestStart();                    // a start does not ask for availability
  // Both handlers hear of the start before the state event, so a listener to that event can expect
  // them to have been told.
  EXPECT_EQ(journal, (Journal{"HandlerH started", "HandlerK started", "state on"}));
  EXPECT_TRUE(manager->IsPromoterActive(a));
  EXPECT_FALSE(manager->IsPromoterActive(b));
  // Availability alone isn't enough: CanPromote also needs the arbiter to be idle.
  k->SetPromotionAvailability(true);
  EXPECT_FALSE(manager->CanPromote());  // busy
}

TEST_F(QZPromotionProxyManagerTest, AStartWhilePromotingIsRefusedEvenFromTheCurrentPromoter) {
  StartFromA();
  test::LogCapture log;
  a->RequestStart();
  b->RequestStart();
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(manager->IsPromoterActive(a));
  // Both refusals name PromoterA, the promoter that is current, and not the one that asked.
  EXPECT_EQ(log.CountContaining("Can't start new promotion, promotion from: PromoterA is active."), 2);
}

TEST_F(QZPromotionProxyManagerTest, AnOverrideWhileIdleStartsOnlyWhenAHandlerIsAvailable) {
  // Unlike a plain start, an override from idle depends on availability. With no handler available
  // it is dropped without a trace in the journal.
  a->RequestOverride();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(manager->IsPromoterActive(a));

  // One available handler is enough to start, yet the start is then announced to both, including
  // HandlerK, which is not available.
  h->SetPromotionAvailability(true);
  EXPECT_TRUE(manager->CanPromote());
  a->RequestOverride();
  EXPECT_EQ(journal, (Journal{"HandlerH started", "HandlerK started", "state on"}));
  EXPECT_TRUE(manager->IsPromoterActive(a));
}

TEST_F(QZPromotionProxyManagerTest, AnOverrideWhilePromotingSwapsThePromoterQuietly) {
  StartFromA();
  test::LogCapture log;
  b->RequestOverride();
  // Only the replaced promoter is told. The handlers aren't restarted and no state event is
  // raised, because the promotion goes on running.
  EXPECT_EQ(journal, (Journal{"PromoterA invisible"}));
  EXPECT_TRUE(manager->IsPromoterActive(b));
  EXPECT_TRUE(log.Contains("Overriding Promoter from: PromoterA to: PromoterB"));

  journal.clear();
  b->RequestOverride();  // already current
  EXPECT_TRUE(journal.empty());
}

TEST_F(QZPromotionProxyManagerTest, InformationPassesOnlyFromTheCurrentPromoter) {
  StartFromA();
  // Sent first and by a promoter that isn't current, so any trace of it would show up ahead of the
  // "sale" entries.
  b->RequestInfo("ignored");
  a->RequestInfo("sale");
  EXPECT_EQ(journal, (Journal{"HandlerH info sale", "HandlerK info sale"}));
}

TEST_F(QZPromotionProxyManagerTest, OnlyTheCurrentPromoterStopsThePromotion) {
  b->RequestStop();  // idle: nothing
  EXPECT_TRUE(journal.empty());
  StartFromA();
  test::LogCapture log;
  // A stop from another promoter is refused and logged, and PromoterA stays current; otherwise its
  // own stop below would have no effect.
  b->RequestStop();
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(log.Contains("Can't stop promotion, promotion from: PromoterA is active."));

  a->RequestStop();
  // The same order as for a start: first the handlers, then the state event.
  EXPECT_EQ(journal, (Journal{"HandlerH stopped", "HandlerK stopped", "state off"}));
  EXPECT_FALSE(manager->IsPromoterActive(a));
  EXPECT_TRUE(log.Contains("Stopping promotion from: PromoterA"));
}

TEST_F(QZPromotionProxyManagerTest, ASilentStopTellsEveryoneButTheReporterAndRaisesNoState) {
  StartFromA();
  test::LogCapture log;
  h->ReportSilentStop();
  // The promoters are told first, PromoterB too although it wasn't promoting. HandlerH is left out
  // because it reported the stop itself, and there is no "state off" entry, so listeners to the
  // state event don't learn of this ending.
  EXPECT_EQ(journal, (Journal{"PromoterA invisible", "PromoterB invisible", "HandlerK stop silently"}));
  EXPECT_FALSE(manager->IsPromoterActive(a));
  EXPECT_TRUE(log.Contains("HandlerH is stopping promotion silently. Will disable promotion for other promotion "
                           "handlers and promoters."));
  journal.clear();
  // Accepted without an override, which shows that the silent stop cleared the current promoter.
  // Only the last entry matters here, as the handler calls come before it.
  b->RequestStart();  // idle again
  EXPECT_EQ(journal.back(), "state on");
}

TEST_F(QZPromotionProxyManagerTest, ASecondArbiterStaysInertAndTheFirstStaysInCharge) {
  const int before = created;
  QZPromotionProxyManager second;
  // The second manager ran no factory, so the partners still belong to the first one alone.
  EXPECT_EQ(created, before);
  EXPECT_EQ(QZPromotionProxyManager::Instance(), manager.get());
  EXPECT_FALSE(second.CanPromote());
}

TEST_F(QZPromotionProxyManagerTest, AGoneArbiterLetsGoOfItsPartnersAndOfInstance) {
  // Four means one listener on each of the promoter's events.
  EXPECT_EQ(a->Listeners(), 4u);
  manager.reset();
  EXPECT_EQ(a->Listeners(), 0u);
  // The promoter is still alive through kept, so a subscription left behind would call into the
  // destroyed manager.
  a->RequestStart();  // reaches nobody
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(QZPromotionProxyManager::Instance(), nullptr);
  // With Instance empty again, a new manager can take charge, which the second arbiter in the
  // previous test could not.
  QZPromotionProxyManager next;
  EXPECT_EQ(QZPromotionProxyManager::Instance(), &next);
}

}  // namespace
