/*
 * Builds one small component class for each way of overriding a hook, directly, by inheritance or
 * not at all, and compares the bit mask from OverriddenHooks with the expected one. The table
 * holds each object as a Component pointer, so the answer must come from the object's real class
 * and not from the pointer's type.
 */
#include "engine/core/HookOverrides.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

using namespace engine;

namespace {

class Plain : public Component {};
class Updates : public Component {
 public:
  void Update() override {}
};
class Late : public Component {
 public:
  void LateUpdate() override {}
};
class Fixed : public Component {
 public:
  void FixedUpdate() override {}
};
// Overrides nothing itself; the bit must come from its base.
class InheritsUpdate : public Updates {};
class InheritsUpdateAddsLate : public Updates {
 public:
  void LateUpdate() override {}
};
// Start and OnEnable have no bit in this mask, so the expected value is 0.
class OtherHooksOnly : public Component {
 public:
  void Start() override {}
  void OnEnable() override {}
};
// Its virtual Update shares only a name with the component hook, so SecondBase is expected to show
// the fixed update bit alone.
struct Unrelated {
  virtual ~Unrelated() = default;
  virtual void Update() {}
  int data = 0;
};
// Component is not the first base: its hooks sit behind an adjusted pointer.
class SecondBase : public Unrelated, public Component {
 public:
  void FixedUpdate() override {}
};

TEST(HookOverrides, EachClassIsListedForExactlyTheHooksItOrAnAncestorOverrides) {
  struct Case {
    const char* name;
    std::unique_ptr<Component> component;
    uint8_t hooks;
  };
  std::vector<Case> cases;
  cases.push_back({"component itself", std::make_unique<Component>(), 0});
  cases.push_back({"no hook", std::make_unique<Plain>(), 0});
  cases.push_back({"update", std::make_unique<Updates>(), kUpdateHook});
  cases.push_back({"late update", std::make_unique<Late>(), kLateUpdateHook});
  cases.push_back({"fixed update", std::make_unique<Fixed>(), kFixedUpdateHook});
  cases.push_back({"inherited update", std::make_unique<InheritsUpdate>(), kUpdateHook});
  // Bits add up along the chain: one from the base, one from the class itself.
  cases.push_back({"inherited and own", std::make_unique<InheritsUpdateAddsLate>(), kUpdateHook | kLateUpdateHook});
  cases.push_back({"other hooks only", std::make_unique<OtherHooksOnly>(), 0});
  cases.push_back({"component as second base", std::make_unique<SecondBase>(), kFixedUpdateHook});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OverriddenHooks(*c.component), c.hooks);
  }
}

}  // namespace
