#pragma once

namespace QZ::Analytics {

// The attribution SDK as one platform reaches it; the SDK is not part of this game.
class IAppsFlyerPlatform {
 public:
  virtual ~IAppsFlyerPlatform() = default;
  virtual void StartSession() = 0;
  virtual void SetDebugLogEnabled(bool enabled) = 0;
};

}  // namespace QZ::Analytics
