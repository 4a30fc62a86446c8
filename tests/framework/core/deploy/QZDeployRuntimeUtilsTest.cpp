/*
 * Checks how the name of a platform, plan or environment becomes an object, and how those objects
 * answer questions about themselves. A lookup takes a string and returns a polymorphic object,
 * which the tests then examine through FullName, Name or Is<T>. The static lookups run without an
 * engine host, while the runtime helper reads its build record from the engine's resources and so
 * needs a HeadlessHost created first. A name that matches nothing gives an Unknown object from the
 * static lookups, but no platform name at all from the helper.
 */
#include "framework/core/deploy/QZDeployRuntimeUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/testing/HeadlessHost.h"
#include "framework/core/deploy/DeploymentInfo.h"
#include "framework/core/deploy/QZBaseRuntimePlatformHelper.h"
#include "framework/core/deploy/environments/BatchMode.h"
#include "framework/core/deploy/environments/Unknown.h"
#include "framework/core/deploy/plans/AmazonFreeTime.h"
#include "framework/core/deploy/plans/Google.h"
#include "framework/core/deploy/plans/Unknown.h"
#include "framework/core/deploy/platforms/Amazon.h"
#include "framework/core/deploy/platforms/Google.h"
#include "framework/core/deploy/platforms/Huawei.h"
#include "framework/core/deploy/platforms/IOS.h"
#include "framework/core/deploy/platforms/Oppo.h"
#include "framework/core/deploy/platforms/SamsungKids.h"
#include "framework/core/deploy/platforms/TencentAndroid.h"
#include "framework/core/deploy/platforms/TencentIOS.h"
#include "framework/core/deploy/platforms/Unknown.h"

using QZ::Base::Runtime::QZBaseRuntimePlatformHelper;
using QZ::Deploy::DeploymentInfo;
using QZ::Deploy::QZDeployRuntimeUtils;
namespace Platforms = QZ::Base::Runtime::Platforms;
namespace Plans = QZ::Deploy::Plans;
namespace Environments = QZ::Deploy::BuildEnvironment;

namespace {

TEST(QZDeployRuntimeUtils, ExactLookupsAreCaseSensitiveAndFallBackToUnknown) {
  // One name goes to three independent lookups, so a row states all three answers, including the
  // ones expected to be Unknown.
  struct Case {
    std::string name;
    std::string platform, plan, environment;
  };
  // "google" misses everywhere because it differs from "Google" in one letter's case.
  // "AmazonFreeTime" is a plan but not a platform, so only its middle column is filled.
  // "IPlatform" is a type in the platforms namespace, yet it must not be found by name.
  const std::vector<Case> cases = {
      {"Google", "QZ.Base.Runtime.Platforms.Google", "QZ.Deploy.Plans.Google", "QZ.Deploy.BuildEnvironment.Unknown"},
      {"google", "QZ.Base.Runtime.Platforms.Unknown", "QZ.Deploy.Plans.Unknown", "QZ.Deploy.BuildEnvironment.Unknown"},
      {"AmazonFreeTime", "QZ.Base.Runtime.Platforms.Unknown", "QZ.Deploy.Plans.AmazonFreeTime",
       "QZ.Deploy.BuildEnvironment.Unknown"},
      {"BatchMode", "QZ.Base.Runtime.Platforms.Unknown", "QZ.Deploy.Plans.Unknown",
       "QZ.Deploy.BuildEnvironment.BatchMode"},
      {"TencentIOS", "QZ.Base.Runtime.Platforms.TencentIOS", "QZ.Deploy.Plans.TencentIOS",
       "QZ.Deploy.BuildEnvironment.Unknown"},
      {"", "QZ.Base.Runtime.Platforms.Unknown", "QZ.Deploy.Plans.Unknown", "QZ.Deploy.BuildEnvironment.Unknown"},
      {"IPlatform", "QZ.Base.Runtime.Platforms.Unknown", "QZ.Deploy.Plans.Unknown",
       "QZ.Deploy.BuildEnvironment.Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The results are dereferenced unchecked here and below, so a miss has to return an object and
    // not null.
    EXPECT_EQ(QZDeployRuntimeUtils::GetPlatform(c.name)->FullName(), c.platform);
    EXPECT_EQ(QZDeployRuntimeUtils::GetPlan(c.name)->FullName(), c.plan);
    EXPECT_EQ(QZDeployRuntimeUtils::GetBuildEnvironment(c.name)->FullName(), c.environment);
  }
}

TEST(QZDeployRuntimeUtils, PlanFromAnotherFormatIgnoresCase) {
  // The exact lookup above turns the same "google" into the Unknown plan; this one finds it.
  EXPECT_TRUE(QZDeployRuntimeUtils::GetPlanFromDifferentStringFormat("google")->Is<Plans::Google>());
  EXPECT_TRUE(QZDeployRuntimeUtils::GetPlanFromDifferentStringFormat("amazonfreetime")->Is<Plans::AmazonFreeTime>());
  EXPECT_TRUE(QZDeployRuntimeUtils::GetPlanFromDifferentStringFormat("AMAZONFREETIME")->Is<Plans::AmazonFreeTime>());
  // Only the case of the letters is forgiven. A different word still ends in the Unknown plan.
  EXPECT_TRUE(QZDeployRuntimeUtils::GetPlanFromDifferentStringFormat("playstore")->Is<Plans::Unknown>());
  // Name() gives the plan's own spelling, not the lower-case text that was passed in.
  EXPECT_EQ(QZDeployRuntimeUtils::GetPlanFromDifferentStringFormat("oppo")->Name(), "Oppo");
}

TEST(QZDeployRuntimeUtils, AndroidPlatformsAreTheAndroidStores) {
  // The concrete class decides the answer: TencentAndroid counts as Android and TencentIOS does
  // not, although both names begin alike. Unknown counts as not Android.
  const std::vector<std::pair<std::shared_ptr<Platforms::IPlatform>, bool>> cases = {
      {std::make_shared<Platforms::Amazon>(), true},         {std::make_shared<Platforms::Google>(), true},
      {std::make_shared<Platforms::Huawei>(), true},         {std::make_shared<Platforms::SamsungKids>(), true},
      {std::make_shared<Platforms::TencentAndroid>(), true}, {std::make_shared<Platforms::Oppo>(), true},
      {std::make_shared<Platforms::IOS>(), false},           {std::make_shared<Platforms::TencentIOS>(), false},
      {std::make_shared<Platforms::Unknown>(), false},
  };
  for (const auto& [platform, android] : cases) {
    // The function takes a raw pointer and the vector keeps ownership, so the object outlives the
    // call.
    EXPECT_EQ(QZDeployRuntimeUtils::IsAndroidPlatform(platform.get()), android) << platform->FullName();
  }
  // Null is a permitted argument and means "not Android".
  EXPECT_FALSE(QZDeployRuntimeUtils::IsAndroidPlatform(nullptr));
}

TEST(DeploymentInfo, DefaultIsUnknownEverywhereAndPlatformTestsNeedAPlatform) {
  // Default() fills all three members with Unknown objects, so they can be dereferenced at once.
  DeploymentInfo info = DeploymentInfo::Default();
  EXPECT_TRUE(info.Platform->Is<Platforms::Unknown>());
  EXPECT_TRUE(info.Plan->Is<Plans::Unknown>());
  EXPECT_TRUE(info.Environment->Is<Environments::Unknown>());
  EXPECT_FALSE(info.IsGooglePlatform() || info.IsAmazonPlatform() || info.IsIOSPlatform());

  // Plan and environment are null here: the platform tests must answer from the platform alone.
  EXPECT_TRUE(DeploymentInfo(std::make_shared<Platforms::Amazon>(), nullptr, nullptr).IsAmazonPlatform());
  EXPECT_TRUE(DeploymentInfo(std::make_shared<Platforms::IOS>(), nullptr, nullptr).IsIOSPlatform());
  // TencentIOS is a platform of its own and does not pass as IOS.
  EXPECT_FALSE(DeploymentInfo(std::make_shared<Platforms::TencentIOS>(), nullptr, nullptr).IsIOSPlatform());
  // A record built without arguments must answer false as well, without being given a platform.
  EXPECT_FALSE(DeploymentInfo().IsGooglePlatform());
}

TEST(QZBaseRuntimePlatformHelper, NamesTheTargetPlatformOfTheBuildRecordOrNone) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Google", "QZ.Base.Runtime.Platforms.Google"}, {"google", ""}, {"Unknown", "QZ.Base.Runtime.Platforms.Unknown"},
      {"", ""}};
  for (const auto& [name, marker] : cases) {
    SCOPED_TRACE(name);
    // Each case gets its own host, and it has to exist before the record is added to the
    // resources.
    engine::HeadlessHost host;
    engine::Resources::Get().Add(
        "QZBaseRuntimeData",
        std::make_shared<engine::TextAsset>(R"({"buildInformationData": {"platform": ")" + name + R"("}})"),
        engine::TextAsset::StaticAssetType());
    // The raw text comes back as written, even when it names no platform: "google" is returned
    // here, though the lookup that follows finds nothing for it.
    EXPECT_EQ(QZBaseRuntimePlatformHelper::GetTargetPlatformString(), name);
    auto platform = QZBaseRuntimePlatformHelper::GetTargetPlatform();
    // A null platform is mapped to "", so an empty marker in the table stands for "none". The name
    // "Unknown" differs from that: it finds the Unknown platform.
    EXPECT_EQ(platform ? platform->FullName() : std::string(), marker);
  }
}

TEST(QZBaseRuntimePlatformHelper, TheShippedBuildTargetsGoogle) {
  engine::HeadlessHost host;
  // No record is added this time, so the helper reads the one the host's resources already hold.
  auto platform = QZBaseRuntimePlatformHelper::GetTargetPlatform();
  ASSERT_TRUE(platform);
  EXPECT_TRUE(platform->Is<Platforms::Google>());
}

}  // namespace
