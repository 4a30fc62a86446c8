#pragma once
#include <string_view>

namespace QZ::Deploy {

// The keys of the deploy settings; each key's text is its member name.
enum class CommonRuntimeSettings {
  VCSVersion,
  EngineVersion,
  BuildEnvironment,
  Platform,
  Plan,
  BundleVersion,
  BundleIdentifier,
  BundleVersionCode,
  IAPEnabled,
  AdvertisementEnabled,
  IsOBBEnabled,
  AndroidTargetSDK,
};

constexpr std::string_view CommonRuntimeSettingsName(CommonRuntimeSettings key) {
  switch (key) {
    case CommonRuntimeSettings::VCSVersion: return "VCSVersion";
    case CommonRuntimeSettings::EngineVersion: return "EngineVersion";
    case CommonRuntimeSettings::BuildEnvironment: return "BuildEnvironment";
    case CommonRuntimeSettings::Platform: return "Platform";
    case CommonRuntimeSettings::Plan: return "Plan";
    case CommonRuntimeSettings::BundleVersion: return "BundleVersion";
    case CommonRuntimeSettings::BundleIdentifier: return "BundleIdentifier";
    case CommonRuntimeSettings::BundleVersionCode: return "BundleVersionCode";
    case CommonRuntimeSettings::IAPEnabled: return "IAPEnabled";
    case CommonRuntimeSettings::AdvertisementEnabled: return "AdvertisementEnabled";
    case CommonRuntimeSettings::IsOBBEnabled: return "IsOBBEnabled";
    case CommonRuntimeSettings::AndroidTargetSDK: return "AndroidTargetSDK";
  }
  return {};
}

}  // namespace QZ::Deploy
