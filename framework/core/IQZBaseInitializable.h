#pragma once

namespace QZ::Base {

// A framework service that is set up by an explicit call rather than by its constructor.
class IQZBaseInitializable {
 public:
  virtual ~IQZBaseInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace QZ::Base
