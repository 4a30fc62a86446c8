#pragma once

namespace QZ::Starter {

// The splash's pieces are set up by the splash itself, in its own order, never by the engine.
class IQZStarterInitializable {
 public:
  virtual ~IQZStarterInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace QZ::Starter
