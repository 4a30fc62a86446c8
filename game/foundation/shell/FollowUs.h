/*
 * Holds the page addresses as constants and registers one parameterless handler for each, plus one
 * that closes the panel. The component keeps no state, so the handlers can be called in any order
 * until the panel is closed.
 */
#pragma once
#include "engine/core/Component.h"

namespace farm {

// A panel of buttons that open our partner's social-media pages.
class FollowUs : public engine::Component {
  ENGINE_TYPE(FollowUs, engine::Component)

 public:
  static void Reflect(engine::Fields<FollowUs>& f) {
    // Only the handlers are registered; the addresses are not, so changing one means changing its
    // constant below.
    f.Method("Facebookfollow", &FollowUs::Facebookfollow)
        .Method("Instagram1", &FollowUs::Instagram1)
        .Method("Instagarm2", &FollowUs::Instagarm2)
        .Method("Youtube", &FollowUs::Youtube)
        .Method("closefollowus", &FollowUs::closefollowus);
  }

  static constexpr const char* facebookUrl = "https://www.facebook.com/quazogames";
  static constexpr const char* instagramUrl1 = "https://www.instagram.com/quazogames";
  static constexpr const char* instagramUrl2 = "https://www.instagram.com/quazokids";
  static constexpr const char* youtubeUrl = "https://www.youtube.com/@quazogames";

  void Facebookfollow();
  void Instagram1();
  void Instagarm2();
  void Youtube();
  // Removes the panel.
  void closefollowus();

  bool IsBehaviour() const override { return false; }
};

}  // namespace farm
