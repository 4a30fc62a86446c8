/*
 * Shows one of two logo images, chosen by language, as a timed sequence: fade in, stay, fade out,
 * then report completion. Initialize must run before Play, since it picks the image that the later
 * steps use.
 */
#include "framework/starter/QZStarterLogo.h"

#include "framework/language/QZBaseLanguageChecker.h"

namespace QZ::Starter {

namespace {

bool IsChinese(Base::Language::QZBaseLanguage language) {
  return language == Base::Language::QZBaseLanguage::ChineseSimplified ||
         language == Base::Language::QZBaseLanguage::ChineseTraditional;
}

}  // namespace

void QZStarterLogo::Initialize() {
  // Both are hidden first, so the image for the other language stays off and the chosen one
  // appears only in Play.
  if (QZStarterFader* chinese = faderChinese.Get()) chinese->Hide();
  if (QZStarterFader* english = faderEnglish.Get()) english->Hide();
  fader = IsChinese(Base::Language::Services::QZBaseLanguageChecker::GetLanguage()) ? faderChinese : faderEnglish;
}

void QZStarterLogo::Play() {
  QZStarterFader* shown = fader.Get();
  if (!shown) {
    // Without an image there is nothing to wait for; the intro must still end.
    OnLogoComplete.Raise();
    return;
  }
  shown->Show();
  // The callback may come after this logo is gone, so it goes through a Ref.
  engine::Ref<QZStarterLogo> self(this);
  shown->FadeIn(FadeDuration, [self] {
    if (QZStarterLogo* logo = self.Get()) logo->StartRoutine(logo->Stay());
  });
}

engine::Routine QZStarterLogo::Stay() {
  co_await engine::Seconds(StayDuration);
  QZStarterFader* shown = fader.Get();
  if (!shown) co_return;
  engine::Ref<QZStarterLogo> self(this);
  shown->FadeOut(FadeDuration, [self] {
    QZStarterLogo* logo = self.Get();
    if (!logo) return;
    // Hidden before the event is raised, so listeners run with the logo already off.
    if (QZStarterFader* done = logo->fader.Get()) done->Hide();
    logo->OnLogoComplete.Raise();
  });
}

}  // namespace QZ::Starter
