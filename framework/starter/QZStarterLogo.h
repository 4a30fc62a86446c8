#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/starter/IQZStarterInitializable.h"
#include "framework/starter/QZStarterFader.h"

namespace QZ::Starter {

// The still logo of old devices and of a failed video: 1.6 s in, 2 s held, 1.6 s out.
class QZStarterLogo : public engine::Component, public IQZStarterInitializable {
  ENGINE_TYPE(QZStarterLogo, engine::Component)

 public:
  static void Reflect(engine::Fields<QZStarterLogo>& f) {
    f.Add("faderChinese", &QZStarterLogo::faderChinese).Add("faderEnglish", &QZStarterLogo::faderEnglish);
  }
  bool IsBehaviour() const override { return false; }

  static constexpr float FadeDuration = 1.6f;
  static constexpr float StayDuration = 2.0f;

  engine::Ref<QZStarterFader> faderChinese;
  engine::Ref<QZStarterFader> faderEnglish;
  engine::Ref<QZStarterFader> fader;

  engine::Event<> OnLogoComplete;

  void Initialize() override;
  void Play();

 private:
  engine::Routine Stay();
};

}  // namespace QZ::Starter
