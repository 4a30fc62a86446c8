/*
 * Turns names into deploy markers by searching one fixed table per family. Find returns a new
 * marker or null, and OrUnknown turns that null into the family's Unknown; FindPlatform alone
 * skips this step, so its callers must handle null. A new marker class needs an entry in its table
 * before lookups by name can return it.
 */
#include "framework/core/deploy/QZDeployRuntimeUtils.h"

#include <functional>
#include <string_view>
#include <vector>

#include "engine/serial/StringUtil.h"
#include "framework/core/deploy/environments/BatchMode.h"
#include "framework/core/deploy/environments/Cloud.h"
#include "framework/core/deploy/environments/Editor.h"
#include "framework/core/deploy/environments/Unknown.h"
#include "framework/core/deploy/plans/Amazon.h"
#include "framework/core/deploy/plans/AmazonFreeTime.h"
#include "framework/core/deploy/plans/Google.h"
#include "framework/core/deploy/plans/Huawei.h"
#include "framework/core/deploy/plans/IOS.h"
#include "framework/core/deploy/plans/Oppo.h"
#include "framework/core/deploy/plans/SamsungKids.h"
#include "framework/core/deploy/plans/TencentAndroid.h"
#include "framework/core/deploy/plans/TencentIOS.h"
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

namespace QZ::Deploy {
namespace {

namespace Platforms = QZ::Base::Runtime::Platforms;

// One table row: the name to match and a function that makes the marker. The name is a view, so
// its text must outlive the table; the string literals used here do.
template <class Family>
struct Marker {
  std::string_view name;
  std::function<std::shared_ptr<Family>()> create;
};

// Binds a name to a class. T must derive from Family, since the new T is handed out as a pointer
// to Family, and it needs a default constructor.
template <class Family, class T>
Marker<Family> Make(std::string_view name) {
  return {name, [] { return std::shared_ptr<Family>(std::make_shared<T>()); }};
}

// Each family in declaration order.
const std::vector<Marker<Platforms::IPlatform>>& PlatformMarkers() {
  using F = Platforms::IPlatform;
  // Built on the first call and kept, so later lookups search the same rows without building them
  // again.
  static const std::vector<Marker<F>> markers = {
      Make<F, Platforms::Amazon>("Amazon"),           Make<F, Platforms::Google>("Google"),
      Make<F, Platforms::Huawei>("Huawei"),           Make<F, Platforms::IOS>("IOS"),
      Make<F, Platforms::Oppo>("Oppo"),               Make<F, Platforms::SamsungKids>("SamsungKids"),
      Make<F, Platforms::TencentAndroid>("TencentAndroid"), Make<F, Platforms::TencentIOS>("TencentIOS"),
      Make<F, Platforms::Unknown>("Unknown")};
  return markers;
}

const std::vector<Marker<Plans::IPlan>>& PlanMarkers() {
  using F = Plans::IPlan;
  // Each name repeats the last part of the marker's FullName(), so passing a plan's Name() to
  // GetPlan gives back the same kind.
  static const std::vector<Marker<F>> markers = {
      Make<F, Plans::Amazon>("Amazon"),           Make<F, Plans::AmazonFreeTime>("AmazonFreeTime"),
      Make<F, Plans::Google>("Google"),           Make<F, Plans::Huawei>("Huawei"),
      Make<F, Plans::IOS>("IOS"),                 Make<F, Plans::Oppo>("Oppo"),
      Make<F, Plans::SamsungKids>("SamsungKids"), Make<F, Plans::TencentAndroid>("TencentAndroid"),
      Make<F, Plans::TencentIOS>("TencentIOS"),   Make<F, Plans::Unknown>("Unknown")};
  return markers;
}

const std::vector<Marker<BuildEnvironment::IBuildEnvironment>>& EnvironmentMarkers() {
  using F = BuildEnvironment::IBuildEnvironment;
  static const std::vector<Marker<F>> markers = {
      Make<F, BuildEnvironment::BatchMode>("BatchMode"), Make<F, BuildEnvironment::Cloud>("Cloud"),
      Make<F, BuildEnvironment::Editor>("Editor"), Make<F, BuildEnvironment::Unknown>("Unknown")};
  return markers;
}

// Linear search; the first match wins and later rows are not tried. A fresh marker is created per
// hit, so two lookups of one name give different pointers: compare kinds with Is, not addresses.
template <class Family>
std::shared_ptr<Family> Find(const std::vector<Marker<Family>>& markers, std::string_view name, bool ignoreCase) {
  for (const auto& marker : markers) {
    // For "amazonfreetime" the exact test misses each row, while the case-blind one passes over
    // "Amazon", since the whole name must match, and stops at "AmazonFreeTime".
    const bool same = ignoreCase ? engine::StringUtil::EqualsIgnoreCaseAscii(marker.name, name) : marker.name == name;
    if (same) return marker.create();
  }
  return nullptr;
}

template <class Family, class UnknownMarker>
std::shared_ptr<Family> OrUnknown(std::shared_ptr<Family> found) {
  if (found) return found;
  return std::make_shared<UnknownMarker>();
}

}  // namespace

// "Google" gives a Google marker, "google" gives null, and "Unknown" gives the Unknown marker from
// the table.
std::shared_ptr<Platforms::IPlatform> QZDeployRuntimeUtils::FindPlatform(const std::string& name) {
  return Find(PlatformMarkers(), name, false);
}

// Never null: "google" ends as Unknown here, the same kind as the name "Unknown" itself.
std::shared_ptr<Platforms::IPlatform> QZDeployRuntimeUtils::GetPlatform(const std::string& name) {
  return OrUnknown<Platforms::IPlatform, Platforms::Unknown>(FindPlatform(name));
}

std::shared_ptr<Plans::IPlan> QZDeployRuntimeUtils::GetPlan(const std::string& name) {
  return OrUnknown<Plans::IPlan, Plans::Unknown>(Find(PlanMarkers(), name, false));
}

std::shared_ptr<BuildEnvironment::IBuildEnvironment> QZDeployRuntimeUtils::GetBuildEnvironment(const std::string& name) {
  return OrUnknown<BuildEnvironment::IBuildEnvironment, BuildEnvironment::Unknown>(
      Find(EnvironmentMarkers(), name, false));
}

std::shared_ptr<Plans::IPlan> QZDeployRuntimeUtils::GetPlanFromDifferentStringFormat(const std::string& name) {
  return OrUnknown<Plans::IPlan, Plans::Unknown>(Find(PlanMarkers(), name, true));
}

// A list of kinds kept by hand: IOS, TencentIOS and Unknown give false, and a new Android store
// must be added here as well as to the platform table.
bool QZDeployRuntimeUtils::IsAndroidPlatform(const Platforms::IPlatform* platform) {
  if (!platform) return false;
  return platform->Is<Platforms::Amazon>() || platform->Is<Platforms::Google>() || platform->Is<Platforms::Huawei>() ||
         platform->Is<Platforms::SamsungKids>() || platform->Is<Platforms::TencentAndroid>() ||
         platform->Is<Platforms::Oppo>();
}

}  // namespace QZ::Deploy
