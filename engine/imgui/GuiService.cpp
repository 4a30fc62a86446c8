/*
 * Keeps the handles of GUI behaviours without duplicates and, from a frame hook, runs OnGUI on the
 * active ones between the recorder's begin and end calls.
 */
#include "engine/imgui/GuiService.h"

#include <algorithm>

#include "engine/imgui/GuiBehaviour.h"
#include "engine/render/Screen.h"

namespace engine {

GuiService::GuiService() {
  hook_ = World::Current().AddFrameHook(FrameHook::GuiPass, [this] { RunPass(); });
}

GuiService::~GuiService() {
  if (World* world = World::TryCurrent()) world->RemoveFrameHook(hook_);
}

void GuiService::Add(GuiBehaviour* behaviour) {
  if (std::find(behaviours_.begin(), behaviours_.end(), behaviour->Handle()) == behaviours_.end()) {
    behaviours_.push_back(behaviour->Handle());
  }
}

void GuiService::Remove(GuiBehaviour* behaviour) { std::erase(behaviours_, behaviour->Handle()); }

void GuiService::RunPass() {
  World& world = World::Current();
  recorder_.BeginPass({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
  // The loop runs over a copy, so an Add or Remove made during OnGUI can't invalidate it. A
  // behaviour added meanwhile first runs in the next pass, while one disabled earlier in this pass
  // is already skipped.
  for (ObjectHandle handle : std::vector<ObjectHandle>(behaviours_)) {
    auto* behaviour = dynamic_cast<GuiBehaviour*>(Object::Resolve(handle));
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    recorder_.BeginOwner(behaviour->GetInstanceID());
    world.Guard(behaviour, "OnGUI", [behaviour] { behaviour->OnGUI(); });
    recorder_.EndOwner();
  }
  recorder_.EndPass();
}

}  // namespace engine
