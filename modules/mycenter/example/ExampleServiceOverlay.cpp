/*
 * Prepares the sample page once in Initialize, which ends with it hidden, and from then on only
 * switches its scene object on and off, so one instance serves repeated openings.
 */
#include "modules/mycenter/example/ExampleServiceOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"

namespace QZ::MyCenter::Example {

void ExampleServiceOverlay::Initialize(const std::string& name) {
  if (engine::Text* title = titleText.Get()) title->SetText(name);
  engine::World::Current().DontDestroyOnLoad(GetSceneObject());
  if (engine::Button* close = closeButton.Get()) close->onClick.AddListener(this, [this] { Hide(); });
  Hide();
}

void ExampleServiceOverlay::Show() { GetSceneObject()->SetActive(true); }

void ExampleServiceOverlay::Hide() { GetSceneObject()->SetActive(false); }

}  // namespace QZ::MyCenter::Example
