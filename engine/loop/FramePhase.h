#pragma once

namespace engine {

// Where a frame hook runs within World::Step.
enum class FramePhase {
  EarlyUpdate,  // 1: input device, network polling, main-thread queue
  Physics,      // 2: after each fixed step's FixedUpdate (physics, contacts)
  Tweens,       // 4: after routines
  Animation,    // 5: animation, particles, audio, video
  Render,       // 7: cameras render, screen capture
  PostFrame,    // 9: after deferred destroys and scene activation
};

}  // namespace engine
