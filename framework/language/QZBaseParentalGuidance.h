#pragma once
#include <string>

namespace QZ::Base::ParentalGuidance {

// Plays and stops the spoken notice that parental guidance is required, through the framework's
// voice player, in the run's language.
class QZBaseParentalGuidance {
 public:
  inline static const std::string ParentalGuidanceResourcesSFXFolderName = "ParentalGuidance";

  static void PlayGuidanceRequiredSFX(bool ignoreGameSFXState);
  // Stops the notice only while it is the clip that plays.
  static void StopGuidanceRequiredSFX();
  // The id of the notice last started (-1 when refused), or 0.
  static int CurrentSoundID();

 private:
  struct State;
};

}  // namespace QZ::Base::ParentalGuidance
