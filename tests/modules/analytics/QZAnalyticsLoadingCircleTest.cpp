/*
 * Checks a loading animation that passes alpha values around a ring of images. The fixture gives
 * three images different alphas, so their order shows how many steps have run as simulated time
 * passes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "modules/analytics/QZAnalyticsLoadingCircle.h"
#include "tests/modules/ModuleFixture.h"

namespace {

using QZ::Analytics::QZAnalyticsLoadingCircle;

class QZAnalyticsLoadingCircleTest : public moduletest::ModuleFixture {
 protected:
  QZAnalyticsLoadingCircleTest() {
    engine::SceneObject* object = engine::SceneObject::Create("LoadingCircle");
    circle = object->AddComponent<QZAnalyticsLoadingCircle>();
    circle->Color = engine::Color(1, 0, 0, 1);
    for (float alpha : {1.0f, 0.5f, 0.25f}) {
      engine::Image* image = engine::SceneObject::Create("Dot", object->GetTransform())->AddComponent<engine::Image>();
      // The images start blue and the circle is red, so a change of colour can be seen apart from
      // the alphas.
      image->color = engine::Color(0, 0, 1, alpha);
      circle->images.emplace_back(image);
    }
  }

  std::vector<float> Alphas() const {
    std::vector<float> alphas;
    for (const auto& image : circle->images) alphas.push_back(image->color.a);
    return alphas;
  }

  QZAnalyticsLoadingCircle* circle = nullptr;
};

TEST_F(QZAnalyticsLoadingCircleTest, TheAlphasTurnOneImagePerStepInTheCirclesColour) {
  // Long enough for one step: each image takes the alpha of the one before it, and the first takes
  // the last one's 0.25.
  host.StepSeconds(0.15);
  EXPECT_EQ(Alphas(), (std::vector<float>{0.25f, 1.0f, 0.5f}));
  for (const auto& image : circle->images) {
    EXPECT_EQ(image->color.r, 1.0f);
    EXPECT_EQ(image->color.b, 0.0f);
  }
  host.StepSeconds(0.1);
  EXPECT_EQ(Alphas(), (std::vector<float>{0.5f, 0.25f, 1.0f}));
}

TEST_F(QZAnalyticsLoadingCircleTest, ADisabledOrStoppedCircleStandsStill) {
  circle->GetSceneObject()->SetActive(false);
  host.StepSeconds(0.5);
  EXPECT_EQ(Alphas(), (std::vector<float>{1.0f, 0.5f, 0.25f}));

  circle->GetSceneObject()->SetActive(true);
  circle->Stop();
  host.StepSeconds(0.5);
  EXPECT_EQ(Alphas(), (std::vector<float>{1.0f, 0.5f, 0.25f}));

  // Enabled again, it turns once more; a destroyed image drops out of the ring.
  circle->GetSceneObject()->SetActive(false);
  // The list keeps the slot of the destroyed image, so the indexes below stay 0 and 2. The two
  // left hold 1.0 and 0.25, and one step swaps them.
  engine::Object::DestroyImmediate(circle->images[1]->GetSceneObject());
  circle->GetSceneObject()->SetActive(true);
  host.StepSeconds(0.15);
  EXPECT_EQ(circle->images[0]->color.a, 0.25f);
  EXPECT_EQ(circle->images[2]->color.a, 1.0f);
}

}  // namespace
