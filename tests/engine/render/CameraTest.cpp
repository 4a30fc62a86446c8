/*
 * Checks how cameras convert between world, viewport and screen points and rays, in what order
 * they render, and how host settings reach Screen. One table of hand-computed points drives both
 * the conversion test and the ray test, and its pixel values hold only for the 1920x1080 screen
 * that the fixture's host is given. The callback test reads a global list that probe components
 * append to while frames are stepped, so it clears the list before each stretch it wants to look
 * at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/CameraService.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"
#include "support/MathExpect.h"

using namespace engine;
using engine::testing::Near;

namespace {

WorldConfig FullHd() {
  WorldConfig config;
  config.settings["screen"] = "1920x1080";
  return config;
}

// The host is built with the fixture, so a world exists before MakeCamera creates objects in it.
class Cameras : public ::testing::Test {
 protected:
  HeadlessHost host{FullHd()};

  static Camera* MakeCamera(const std::string& name, Vector3 at = {}, Vector3 euler = {}) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform()->SetPosition(at);
    o->GetTransform()->SetEulerAngles(euler);
    return o->AddComponent<Camera>();
  }
};

// One world point and the screen point it must map to. The rect is in fractions of the screen, and
// the screen z is the distance in front of the camera. For "right", half the view height at
// distance 10 is 10 * 0.57735 = 5.7735 units over 540 pixels, or 93.5307 pixels a unit, so x = 1
// lands on 960 + 93.5307. In "turned camera" a yaw of 90 makes +X the forward axis, so the offset
// (10, 1, 0) has depth 10 and sits one unit up, at 540 + 93.5307.
struct ConversionCase {
  const char* name;
  bool orthographic;
  Rect rect;
  Vector3 cameraAt;
  Vector3 cameraEuler;
  Vector3 world;
  Vector3 screen;
};

// Hand-computed: tan(30) = 0.57735, aspect 16:9; orthographic size 5 is 8.8889 wide each side.
const ConversionCase kConversions[] = {
    {"centre", false, {0, 0, 1, 1}, {}, {}, {0, 0, 10}, {960, 540, 10}},
    {"right", false, {0, 0, 1, 1}, {}, {}, {1, 0, 10}, {1053.5307f, 540, 10}},
    {"up", false, {0, 0, 1, 1}, {}, {}, {0, 2, 5}, {960, 914.1230f, 5}},
    {"down left", false, {0, 0, 1, 1}, {}, {}, {-3, -1, 20}, {819.7039f, 493.2346f, 20}},
    {"turned camera", false, {0, 0, 1, 1}, {0, 0, -10}, {0, 90, 0}, {10, 1, -10}, {960, 633.5307f, 10}},
    {"turned camera, its left", false, {0, 0, 1, 1}, {0, 0, -10}, {0, 90, 0}, {10, 0, -9}, {866.4693f, 540, 10}},
    {"right half viewport", false, {0.5f, 0, 0.5f, 1}, {}, {}, {1, 0, 10}, {1533.5307f, 540, 10}},
    {"top quarter viewport", false, {0.25f, 0.5f, 0.5f, 0.5f}, {}, {}, {0, 0, 10}, {960, 810, 10}},
    {"ortho", true, {0, 0, 1, 1}, {}, {}, {2, 1, 3}, {1176, 648, 3}},
    {"ortho corner", true, {0, 0, 1, 1}, {}, {}, {-80.0f / 9.0f, -5, 7}, {0, 0, 7}},
    {"ortho moved", true, {0, 0, 1, 1}, {1, 1, -5}, {}, {3, 2, 3}, {1176, 648, 8}},
    {"ortho right half", true, {0.5f, 0, 0.5f, 1}, {}, {}, {2, 0, 3}, {1440 + 2 / (5 * 0.888889f) * 480, 540, 3}},
};

TEST_F(Cameras, WorldToScreenMatchesHandComputedValues) {
  for (const ConversionCase& c : kConversions) {
    SCOPED_TRACE(c.name);
    Camera* camera = MakeCamera("camera", c.cameraAt, c.cameraEuler);
    camera->orthographic = c.orthographic;
    camera->rect = c.rect;
    // The mapping is checked there and back, first directly and then by way of the viewport. The
    // screen tolerance is in pixels, the world one in units.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screen, 2e-3f));
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f));
    const Vector3 viewport = camera->WorldToViewportPoint(c.world);
    EXPECT_TRUE(Near(camera->ViewportToScreenPoint(viewport), c.screen, 2e-3f));
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), c.world, 1e-3f));
    // Each case makes its own camera, so the old one is removed at once and does not pile up in
    // the world.
    Object::DestroyImmediate(camera->GetSceneObject());
  }
}

TEST_F(Cameras, ScreenPointRaysHitTheWorldPointAgain) {
  for (const ConversionCase& c : kConversions) {
    SCOPED_TRACE(c.name);
    Camera* camera = MakeCamera("camera", c.cameraAt, c.cameraEuler);
    camera->orthographic = c.orthographic;
    camera->rect = c.rect;
    // A wall facing the camera whose front face passes through the world point.
    const Quaternion facing = camera->GetTransform()->Rotation();
    SceneObject* wall = SceneObject::Create("wall");
    // The box is 1 deep, so pushing its centre half a unit along the view direction puts the near
    // face on the point. The other two sides are 1000 long so that slanted rays meet the face too.
    wall->GetTransform()->SetPositionAndRotation(c.world + facing * Vector3(0, 0, 0.5f), facing);
    wall->AddComponent<BoxCollider>()->size = {1000, 1000, 1};

    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(c.world));
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->nearClipPlane, 1e-4f) << "starts on the near plane";
    // Orthographic rays all run parallel to the view direction; perspective rays fan out, so this
    // holds for the former alone.
    if (c.orthographic) {
      EXPECT_TRUE(Near(ray.direction, camera->GetTransform()->Forward()));
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_TRUE(Near(hit.point, c.world, 2e-3f));
    // A wall left behind could be hit by the ray of the next case.
    Object::DestroyImmediate(wall);
    Object::DestroyImmediate(camera->GetSceneObject());
  }
}

TEST_F(Cameras, ViewportRaysAndProjection) {
  Camera* camera = MakeCamera("camera");
  const Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0});
  // The camera sits at the origin, so the ray's z is the default near plane distance, 0.3.
  EXPECT_TRUE(Near(centre.origin, {0, 0, 0.3f}));
  EXPECT_TRUE(Near(centre.direction, {0, 0, 1}));
  const Ray corner = camera->ViewportPointToRay({1, 1, 0});
  // The top right corner lies tan(30) = 0.57735 up and 0.57735 * 16 / 9 = 1.0264 to the right for
  // each unit forward.
  EXPECT_TRUE(Near(corner.direction, Vector3(1.0264f, 0.57735f, 1).Normalized(), 1e-4f));
  // Clip space: the centre point at the far plane lands on depth +1.
  const Vector4 clip = camera->WorldToClipMatrix() * Vector4(0, 0, 1000, 1);
  // Dividing by w turns the clip value into depth; the point is 1000 away, which is the default
  // far plane.
  EXPECT_NEAR(clip.z / clip.w, 1.0f, 1e-4f);
}

TEST_F(Cameras, ATargetTextureReplacesTheScreen) {
  Camera* camera = MakeCamera("camera");
  camera->orthographic = true;
  EXPECT_EQ(camera->PixelWidth(), 1920);
  camera->targetTexture = std::make_shared<RenderTexture>(256, 128);
  EXPECT_EQ(camera->PixelWidth(), 256);
  EXPECT_EQ(camera->PixelHeight(), 128);
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
  // 256 by 128 gives an aspect of 2, so with a half-height of 5 the half-width is 10 and (10, 5)
  // is the top right corner.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({10, 5, 1}), {256, 128, 1}));
  // Without a target the camera goes back to the screen and follows its size as it changes.
  camera->targetTexture.reset();
  Screen::SetSize(800, 600);
  EXPECT_EQ(camera->PixelHeight(), 600);
  EXPECT_NEAR(camera->Aspect(), 800.0f / 600.0f, 1e-6f);
  camera->SetAspect(1.0f);
  // An aspect set by hand wins over 800 / 600: the half-width becomes 5, so x = 5 lands on the
  // right edge at 800.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({5, 0, 1}), {800, 300, 1}));
}

TEST_F(Cameras, MainCameraAndDepthOrder) {
  // Main finds cameras by tag, so it is null while no enabled camera carries "MainCamera".
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* ui = MakeCamera("ui");
  ui->depth = 5;
  Camera* world = MakeCamera("world");
  world->depth = -1;
  Camera* second = MakeCamera("second main");
  second->depth = 2;
  second->GetSceneObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), second);
  world->GetSceneObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), world) << "the lower depth comes first";
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{world, second, ui}));
  world->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), second);
  // Disabled cameras drop out of the list, which leaves "second main" and "ui".
  EXPECT_EQ(Camera::AllCamerasCount(), 2);
  // Deactivating the object hides its camera just as disabling the component does.
  second->GetSceneObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

// Filled by PostRenderProbe. It outlives a single test, so clear it before the frames to be read.
std::vector<std::string> g_rendered;

// Appends its tag each time the callback runs, so the list shows which probes ran and in what
// order.
class PostRenderProbe : public Component {
  ENGINE_TYPE(PostRenderProbe, Component)
 public:
  std::string tag;
  void OnPostRender() override { g_rendered.push_back(tag); }
};

TEST_F(Cameras, PostRenderRunsOnEachEnabledCameraByDepth) {
  g_rendered.clear();
  Camera* front = MakeCamera("front");
  front->depth = 10;
  front->GetSceneObject()->AddComponent<PostRenderProbe>()->tag = "front";
  Camera* back = MakeCamera("back");
  back->depth = 0;
  back->GetSceneObject()->AddComponent<PostRenderProbe>()->tag = "back a";
  auto* quiet = back->GetSceneObject()->AddComponent<PostRenderProbe>();
  quiet->tag = "back disabled";
  quiet->SetEnabled(false);
  back->GetSceneObject()->AddComponent<PostRenderProbe>()->tag = "back b";
  MakeCamera("off")->SetEnabled(false);
  std::vector<std::string> heard;
  // The lambda holds a reference to heard, which therefore has to be declared before the frames
  // are stepped.
  host.GetWorld().Service<CameraService>().OnCameraRendered.Add([&](Camera* c) { heard.push_back(c->Name()); });

  host.StepFrames(1);
  // Depth 0 goes before depth 10 although "front" was created first; probes on one object run in
  // the order they were added.
  EXPECT_EQ(g_rendered, (std::vector<std::string>{"back a", "back b", "front"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"back", "front"}));
  front->SetEnabled(false);
  g_rendered.clear();
  host.StepFrames(1);
  EXPECT_EQ(g_rendered, (std::vector<std::string>{"back a", "back b"}));
  g_rendered.clear();
  // An explicit Render call reaches the probes even though the camera is disabled.
  front->Render();
  EXPECT_EQ(g_rendered, (std::vector<std::string>{"front"}));
}

TEST(ScreenSettings, DeviceConfigurationSetsTheScreen) {
  WorldConfig config;
  config.settings = {{"screen", "1080x2340"}, {"dpi", "440"}, {"safeArea", "0,80,1080,2180"}};
  HeadlessHost host(config);
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_EQ(Screen::Height(), 2340);
  EXPECT_FLOAT_EQ(Screen::Dpi(), 440.0f);
  // No orientation is configured here; a screen taller than it is wide yields Portrait.
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 80, 1080, 2180));
}

TEST(ScreenSettings, BadValuesAreReportedAndIgnored) {
  WorldConfig config;
  config.settings = {{"screen", "big"}, {"orientation", "Sideways"}, {"dpi", "-3"}};
  // Opened before the host so that messages logged while it is being built are captured.
  test::LogCapture log;
  HeadlessHost host(config);
  // Each rejected setting leaves its default in place: 1920 wide, LandscapeLeft and 326 dpi.
  EXPECT_EQ(Screen::Width(), 1920);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_FLOAT_EQ(Screen::Dpi(), 326.0f);
  EXPECT_TRUE(log.Contains("screen='big'"));
  EXPECT_TRUE(log.Contains("orientation='Sideways'"));
  EXPECT_TRUE(log.Contains("dpi='-3'"));
}

}  // namespace
