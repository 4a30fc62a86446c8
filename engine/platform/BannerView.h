#pragma once
#include "engine/platform/AdUnit.h"

namespace engine {

// A banner ad at a place on the screen. It shows once loaded unless hidden; showing and
// hiding need no new load.
class BannerView : public AdUnit {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position)
      : AdUnit(std::move(unitId)), size_(size), position_(position) {}

  void LoadAd(const AdRequest& request) { StartLoad(request); }
  void Show() { hidden_ = false; }
  void Hide() { hidden_ = true; }
  // On screen: loaded, not hidden, not destroyed.
  bool IsVisible() const { return IsLoaded() && !hidden_ && !IsDestroyed(); }

  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }

 private:
  AdSize size_;
  AdPosition position_;
  bool hidden_ = false;
};

}  // namespace engine
