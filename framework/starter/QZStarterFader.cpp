/*
 * Drives one image's alpha and runs a separate timer of the same length, which calls back at the
 * end.
 */
#include "framework/starter/QZStarterFader.h"

namespace QZ::Starter {

void QZStarterFader::Show() {
  if (engine::Image* shown = image.Get()) shown->SetEnabled(true);
}

void QZStarterFader::Hide() {
  if (engine::Image* shown = image.Get()) shown->SetEnabled(false);
}

void QZStarterFader::FadeIn(float time, std::function<void()> callback) { Fade(true, time, std::move(callback)); }

void QZStarterFader::FadeOut(float time, std::function<void()> callback) { Fade(false, time, std::move(callback)); }

void QZStarterFader::Fade(bool isFadeIn, float time, std::function<void()> callback) {
  if (engine::Image* shown = image.Get()) {
    // Each fade starts from its opposite end, whatever the alpha was: a fade-in jumps to 0 and
    // then runs to 1.
    shown->SetRendererAlpha(isFadeIn ? 0.0f : 1.0f);
    shown->CrossFadeAlpha(isFadeIn ? 1.0f : 0.0f, time, false);
  }
  // Started even without an image, so a caller waiting for the callback still gets it after the
  // full time.
  StartRoutine(WaitAndCall(time, std::move(callback)));
}

engine::Routine QZStarterFader::WaitAndCall(float time, std::function<void()> callback) {
  co_await engine::Seconds(time);
  if (callback) callback();
}

}  // namespace QZ::Starter
