/*
 * Checks that Tweens::Fade reaches the alpha of a mesh renderer's material and of a vector
 * renderer's own color.
 */
#include <gtest/gtest.h>

#include "engine/anim/VectorRenderer.h"
#include "engine/EngineTypes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/tween/Tweens.h"

using namespace engine;

TEST(RendererFade, FadesReachRenderersAndVectorArtThroughTheEngineRegistration) {
  // Comes before the fades, which reach these two component types through the engine's
  // registration.
  RegisterEngineTypes();
  HeadlessHost host;
  auto* mesh = SceneObject::Create("mesh")->AddComponent<MeshRenderer>();
  mesh->SetMaterial(std::make_shared<Material>("Unlit/Color"));
  auto* art = SceneObject::Create("art")->AddComponent<VectorRenderer>();
  Tweens::Fade(mesh, 0.0f, 0.5f);
  // A different end value from the mesh's, so a mix-up between the two would show.
  Tweens::Fade(art, 0.25f, 0.5f);
  host.StepSeconds(0.5);
  ASSERT_TRUE(mesh->GetMaterial());
  EXPECT_FLOAT_EQ(mesh->GetMaterial()->GetColor().a, 0.0f);
  EXPECT_FLOAT_EQ(art->color.a, 0.25f);
}
