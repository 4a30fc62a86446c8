/*
 * Forwards calls from game code to the pooled state that a handle's slot and serial name. The
 * state is looked up again on each call through the current world's TweenService, so no pointer is
 * kept between calls. Queries fall back to false, zero, empty or null when the lookup fails. Play
 * and pause controls write flags on the state directly and ignore a tween inside a sequence, while
 * operations that move or end the tween go through the service.
 */
#include "engine/tween/TweenHandle.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenService.h"

namespace engine {

TweenService* TweenHandle::FindService() {
  World* world = World::TryCurrent();
  return world ? world->FindService<TweenService>() : nullptr;
}

TweenState* TweenHandle::Resolve() const {
  if (serial_ == 0) return nullptr;
  TweenService* service = FindService();
  return service ? service->Resolve(slot_, serial_) : nullptr;
}

bool TweenHandle::IsActive() const { return Resolve() != nullptr; }

bool TweenHandle::IsPlaying() const {
  const TweenState* s = Resolve();
  return s && TweenService::IsPlaying(*s);
}

bool TweenHandle::IsComplete() const {
  const TweenState* s = Resolve();
  return s && s->complete;
}

bool TweenHandle::IsBackwards() const {
  const TweenState* s = Resolve();
  return s && s->backwards;
}

bool TweenHandle::IsInSequence() const {
  const TweenState* s = Resolve();
  return s && s->parent;
}

float TweenHandle::Duration(bool includeLoops) const {
  const TweenState* s = Resolve();
  if (!s) return 0.0f;
  return includeLoops ? static_cast<float>(s->FullDuration()) : s->duration;
}

float TweenHandle::Delay() const {
  const TweenState* s = Resolve();
  return s ? s->delay : 0.0f;
}

int TweenHandle::Loops() const {
  const TweenState* s = Resolve();
  return s ? s->loops : 0;
}

int TweenHandle::CompletedLoops() const {
  const TweenState* s = Resolve();
  return s ? s->completedLoops : 0;
}

float TweenHandle::Elapsed(bool includeLoops) const {
  const TweenState* s = Resolve();
  if (!s) return 0.0f;
  if (includeLoops) return static_cast<float>(s->position);
  // Without this, a tween whose last loop is already counted as completed would read 0 instead of
  // a full loop.
  if (s->complete) return s->duration;
  // The position runs over all loops, so finished ones are taken off: duration 2, position 5 and 2
  // completed loops give 1.
  return static_cast<float>(s->position - static_cast<double>(s->completedLoops) * s->duration);
}

float TweenHandle::ElapsedPercentage(bool includeLoops) const {
  const TweenState* s = Resolve();
  if (!s) return 0.0f;
  // Avoids a division by zero: a tween without length is either at 0 or at 1.
  if (s->duration <= 0.0f) return s->complete ? 1.0f : 0.0f;
  // With 4 loops of 2 seconds, position 6 gives 6 / 8 = 0.75. An endless tween has no finite
  // total, so it reports the current loop instead.
  if (includeLoops && !s->Infinite()) return static_cast<float>(s->position / s->FullDuration());
  return Elapsed(false) / s->duration;
}

std::string TweenHandle::Id() const {
  const TweenState* s = Resolve();
  return s ? s->id : std::string();
}

Object* TweenHandle::Target() const {
  const TweenState* s = Resolve();
  return s ? Object::Resolve(s->target) : nullptr;
}

void TweenHandle::Play() const {
  if (TweenState* s = Resolve(); s && !s->parent) s->playing = true;
}

void TweenHandle::Pause() const {
  if (TweenState* s = Resolve(); s && !s->parent) s->playing = false;
}

void TweenHandle::TogglePause() const {
  if (TweenState* s = Resolve(); s && !s->parent) s->playing = !s->playing;
}

void TweenHandle::PlayForward() const {
  if (TweenState* s = Resolve(); s && !s->parent) {
    s->backwards = false;
    s->playing = true;
  }
}

void TweenHandle::PlayBackwards() const {
  if (TweenState* s = Resolve(); s && !s->parent) {
    // Only the direction changes here; later frames step down from the current position and clear
    // the playing flag at 0.
    s->backwards = true;
    s->playing = true;
  }
}

void TweenHandle::Restart(bool includeDelay) const {
  // A resolved state came from the service, so FindService needs no null check here.
  if (TweenState* s = Resolve()) FindService()->Restart(*s, includeDelay);
}

void TweenHandle::Rewind(bool includeDelay) const {
  if (TweenState* s = Resolve()) FindService()->Rewind(*s, includeDelay);
}

void TweenHandle::Complete(bool withCallbacks) const {
  if (TweenState* s = Resolve()) FindService()->Complete(*s, withCallbacks);
}

void TweenHandle::Goto(float time, bool andPlay) const {
  if (TweenState* s = Resolve()) FindService()->Goto(*s, time, andPlay);
}

void TweenHandle::Kill(bool complete) const {
  if (TweenState* s = Resolve()) FindService()->Kill(*s, complete);
}

}  // namespace engine
