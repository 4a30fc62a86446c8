/*
 * Follows touches from the scripted device through QZTouchEventSender to PaintingRaycaster, which
 * casts through a shared camera and hands each drawer it hits a point in texels. The router exists
 * while there are drawers, and keeps one list of last touched drawers for all fingers so that it
 * can release those no longer hit. Drawers are judged by the last point they hold for a finger and
 * by the pixels that reach their texture. Near an edge, extra probes can hit neighbouring drawers,
 * so that a stamp continues across the seam.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/Camera.h"
#include "engine/testing/HeadlessHost.h"
#include "tests/toolkit/painting/PaintingScene.h"
#include "toolkit/input/QZTouchEventSender.h"
#include "toolkit/painting/PaintingRaycaster.h"
#include "toolkit/painting/TextureDrawer.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace QZCommon;
using namespace painting_test;

namespace {

// A main camera at z = -10 looking along +z at quads two units across in the z = 0 plane, each
// painted on a 100 x 100 texture with a 10 x 10 brush: 0.02 world units per texel.
class PaintingRouting : public ::testing::Test {
 protected:
  // The camera is made and tagged before any drawer. No test passes it on, yet it is what
  // TextureDrawer::CameraToUse() returns once drawers exist.
  void SetUp() override {
    Input::SetDevice(device);
    SceneObject* object = SceneObject::Create("PaintingCamera");
    object->SetTag(Camera::kMainCameraTag);
    object->GetTransform()->SetPosition({0, 0, -10});
    camera = object->AddComponent<Camera>();
  }

  // A transparent canvas and an opaque white brush make painted texels easy to tell from untouched
  // ones. The first drawer made also brings the router into being.
  TextureDrawer* MakeDrawer(const std::string& name, Vector3 centre) {
    TextureDrawer* drawer = MakePaintable(name, centre, 2)->AddComponent<TextureDrawer>();
    drawer->Initialize(Filled(100, 100, {0, 0, 0, 0}), Filled(10, 10, {255, 255, 255, 255}));
    return drawer;
  }

  Vector2 At(float x, float y) const {
    const Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
    return {screen.x, screen.y};
  }

  void Frame(int frames = 1) { host.StepFrames(frames); }

  // An empty optional means that the drawer holds no point for this finger, because it was never
  // touched by it or has been released.
  static void ExpectPoint(const TextureDrawer* drawer, int finger, std::optional<Vector2> expected) {
    SCOPED_TRACE(drawer->GetSceneObject()->Name());
    const std::optional<Vector2> point = drawer->LastTexelPoint(finger);
    // Checked first so that neither optional is read while empty. The tolerance below, 0.05 of a
    // texel, allows for rounding on the way to the screen and back.
    ASSERT_EQ(point.has_value(), expected.has_value());
    if (!expected) return;
    EXPECT_NEAR(point->x, expected->x, 0.05f);
    EXPECT_NEAR(point->y, expected->y, 0.05f);
  }

  HeadlessHost host;
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
  Camera* camera = nullptr;
};

// The quad reaches from -1 to 1, so (0.5, -0.5) gives u = 1.5 / 2 = 0.75 and v = 0.5 / 2 = 0.25,
// which is texel (75, 25).
TEST_F(PaintingRouting, ATouchPaintsTheTexelUnderItsTextureCoordinate) {
  TextureDrawer* drawer = MakeDrawer("Canvas", {0, 0, 0});
  Frame();
  device->TouchDown(0, At(0.5f, -0.5f));  // uv (0.75, 0.25)
  Frame();
  ExpectPoint(drawer, 0, Vector2{75, 25});
  EXPECT_EQ(drawer->Dirty().totalWidth, 10);
  EXPECT_EQ(PixelAt(drawer->WorkingTexture()->GpuBytes(), 100, 75, 25), Color32(255, 255, 255, 255));
  // The texel with the axes swapped must stay clear, which catches u and v being mixed up.
  EXPECT_EQ(PixelAt(drawer->WorkingTexture()->GpuBytes(), 100, 25, 75), Color32(0, 0, 0, 0));
}

// Four quads meeting at the origin; the finger is 3 texels left of and below the middle, on A.
class SeamProbes : public PaintingRouting {
 protected:
  void SetUp() override {
    PaintingRouting::SetUp();
    a = MakeDrawer("A", {-1, -1, 0});
    b = MakeDrawer("B", {1, -1, 0});
    c = MakeDrawer("C", {-1, 1, 0});
    d = MakeDrawer("D", {1, 1, 0});
    Frame();
  }
  TextureDrawer *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

// The finger is 0.06 / 0.02 = 3 texels short of the seam, at texel 97 of A. A probe half a brush,
// 5 texels, further on lands on texel 2 of B; taking the offset off again gives 2 - 5 = -3, a
// point outside B whose stamp still reaches into it. Low probes to the sides, and High also
// reaches the diagonal neighbour D.
TEST_F(SeamProbes, ProbesHalfABrushAwayCarryTheStampAcrossSeams) {
  struct Case {
    MultiTextureQuality quality;
    bool b, c, d;
  };
  const std::vector<Case> cases = {
      {MultiTextureQuality::Off, false, false, false},
      {MultiTextureQuality::Low, true, true, false},
      {MultiTextureQuality::High, true, true, true},
  };
  int finger = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.quality));
    TextureDrawer::SetMultiTextureQuality(k.quality);
    // Each case uses a new finger, so a point left by an earlier case cannot pass for a new one.
    device->TouchDown(finger, At(-0.06f, -0.06f));
    Frame();
    ExpectPoint(a, finger, Vector2{97, 97});
    // Each neighbour gets its own texel under the probe, shifted back by the probe's offset.
    ExpectPoint(b, finger, k.b ? std::optional<Vector2>(Vector2{2 - 5, 97}) : std::nullopt);
    ExpectPoint(c, finger, k.c ? std::optional<Vector2>(Vector2{97, 2 - 5}) : std::nullopt);
    ExpectPoint(d, finger, k.d ? std::optional<Vector2>(Vector2{2 - 5, 2 - 5}) : std::nullopt);
    device->TouchUp(finger);
    Frame(2);
    ++finger;
  }
  // The stamp on B continues A's across the seam: A's columns 92..99 and B's 0..1 are painted.
  EXPECT_EQ(PixelAt(b->WorkingTexture()->GpuBytes(), 100, 1, 97).a, 255);
  // Around -3 a brush of 10 covers columns -8 to 1, so column 2 is the first one left clear.
  EXPECT_EQ(PixelAt(b->WorkingTexture()->GpuBytes(), 100, 2, 97).a, 0);
}

// Subscription matters for the probes alone. B, which just a probe reaches, is left out, while A
// lies under the finger itself and is painted although it was unsubscribed too.
TEST_F(SeamProbes, AProbeOnAnUnsubscribedDrawerAddsNothingButTheMainHitStillPaints) {
  TextureDrawer::SetMultiTextureQuality(MultiTextureQuality::High);
  PaintingRaycaster::Unsubscribe(b);
  PaintingRaycaster::Unsubscribe(a);
  device->TouchDown(0, At(-0.06f, -0.06f));
  Frame();
  ExpectPoint(a, 0, Vector2{97, 97});
  ExpectPoint(b, 0, std::nullopt);
  ExpectPoint(c, 0, Vector2{97, -3});
  ExpectPoint(d, 0, Vector2{-3, -3});
}

TEST_F(PaintingRouting, DrawersNoLongerHitAreReleasedAndFingerUpReleasesWhatIsUnder) {
  TextureDrawer* left = MakeDrawer("Left", {-2, 0, 0});
  TextureDrawer* right = MakeDrawer("Right", {2, 0, 0});
  Frame();
  device->TouchDown(0, At(-2, 0));
  Frame();
  ExpectPoint(left, 0, Vector2{50, 50});
  device->TouchMove(0, At(2, 0));
  Frame();
  ExpectPoint(left, 0, std::nullopt);  // released: no longer under the finger
  ExpectPoint(right, 0, Vector2{50, 50});
  EXPECT_EQ(right->Dirty().drawChanges, 0) << "uploaded";
  EXPECT_EQ(PaintingRaycaster::Existing()->LastTouchedTextures(), (std::vector<TextureDrawer*>{right}));

  // Moving over nothing counts as leaving: Right is released and the shared list becomes empty.
  device->TouchMove(0, At(0, 5));  // empty space
  Frame();
  ExpectPoint(right, 0, std::nullopt);
  EXPECT_TRUE(PaintingRaycaster::Existing()->LastTouchedTextures().empty());

  device->TouchMove(0, At(2, 0.5f));
  Frame();
  ExpectPoint(right, 0, Vector2{50, 75});
  device->TouchUp(0, At(2, 0.5f));
  Frame();
  ExpectPoint(right, 0, std::nullopt);

  // A finger lifted over empty space releases nothing: the drawer keeps its last point.
  device->TouchDown(1, At(-2, 0));
  Frame();
  // Lifts and moves in one step, so the router never sees finger 1 held over empty space, which
  // would have released Left. The end event releases only what lies under the finger, here
  // nothing.
  device->TouchUp(1, At(0, 5));
  Frame();
  ExpectPoint(left, 1, Vector2{50, 50});
}

// Counts uploads by the texture's version. The press adds one and the two resting frames none, so
// a still finger does not build up paint. Lifting forgets the spot; otherwise the second press at
// the same point would be taken for rest and paint nothing.
TEST_F(PaintingRouting, ARestingFingerIsNotRoutedAgainButATouchAfterLiftingAtTheSameSpotPaints) {
  TextureDrawer* drawer = MakeDrawer("Canvas", {0, 0, 0});
  Frame();
  int stamps = 0;
  const uint64_t start = drawer->WorkingTexture()->GpuVersion();
  device->TouchDown(0, At(0, 0));
  Frame(3);  // down, then resting twice
  ++stamps;
  EXPECT_EQ(drawer->WorkingTexture()->GpuVersion(), start + stamps);
  device->TouchUp(0);
  Frame(2);
  device->TouchDown(0, At(0, 0));
  Frame();
  ++stamps;
  EXPECT_EQ(drawer->WorkingTexture()->GpuVersion(), start + stamps) << "the second touch-down paints";
}

TEST_F(PaintingRouting, WithoutTheSharedCameraTouchesReachNoDrawer) {
  TextureDrawer* drawer = MakeDrawer("Canvas", {0, 0, 0});
  Frame();
  // Taken away after the drawer was made, since making a drawer is what sets the shared camera up.
  // Without it there is no ray to cast and the lookup comes back empty.
  TextureDrawer::SetCameraToUse(nullptr);
  device->TouchDown(0, At(0, 0));
  Frame();
  ExpectPoint(drawer, 0, std::nullopt);
  EXPECT_TRUE(PaintingRaycaster::Existing()->GetinvolvedTexturesDictionary(At(0, 0)).empty());
}

TEST_F(PaintingRouting, TheRouterComesWithTheFirstDrawerGoesWithTheLastAndComesBack) {
  // Existing() only looks and does not create, so it is the call to use for asking whether a
  // router is there.
  EXPECT_EQ(PaintingRaycaster::Existing(), nullptr);
  QZTouchEventSender* sender = QZTouchEventSender::Instance();
  EXPECT_TRUE(sender->OnTouchDown.Empty());
  TextureDrawer* first = MakeDrawer("First", {0, 0, 0});
  TextureDrawer* second = MakeDrawer("Second", {5, 0, 0});
  PaintingRaycaster* router = PaintingRaycaster::Existing();
  ASSERT_NE(router, nullptr);
  EXPECT_EQ(PaintingRaycaster::Instance(), router);
  EXPECT_EQ(sender->OnTouchDown.Count(), 1);

  // One drawer is left, so the same router stays. Destroying the last one removes it along with
  // its handlers on all three sender events.
  Object::Destroy(first->GetSceneObject());
  Frame();
  EXPECT_EQ(PaintingRaycaster::Existing(), router);
  Object::Destroy(second->GetSceneObject());
  Frame();
  EXPECT_EQ(PaintingRaycaster::Existing(), nullptr);
  EXPECT_TRUE(sender->OnTouchDown.Empty());
  EXPECT_TRUE(sender->OnTouching.Empty());
  EXPECT_TRUE(sender->OnTouchUp.Empty());

  // Cutting 100 of alpha per stamp shows how often one touch reached the drawer.
  TextureDrawer* again = MakePaintable("Again", {0, 0, 0}, 2)->AddComponent<TextureDrawer>();
  // The canvas starts with an alpha of 255 and a single stamp takes off 100, leaving 155. Had the
  // old router's handler stayed subscribed, the touch would arrive twice and leave 55.
  again->Initialize(Filled(100, 100, {0, 0, 0, 255}), Filled(1, 1, {0, 0, 0, 100}), DrawingType::CutOut, std::nullopt,
                    true, true);
  ASSERT_NE(PaintingRaycaster::Existing(), nullptr);
  EXPECT_EQ(TextureDrawer::CameraToUse(), camera);
  EXPECT_EQ(sender->OnTouchDown.Count(), 1);
  Frame();
  device->TouchDown(0, At(0, 0));
  Frame();
  EXPECT_EQ(PixelAt(again->WorkingTexture()->GpuBytes(), 100, 50, 50).a, 155);
}

// The list does not record which finger touched a drawer, so what one finger does changes what is
// released for another. Left keeps its point for finger 0 even though that finger has moved away.
TEST_F(PaintingRouting, OneLastTouchedListServesAllFingers) {
  TextureDrawer* left = MakeDrawer("Left", {-2, 0, 0});
  Frame();
  device->TouchDown(0, At(-2, 0));
  Frame();
  // Finger 1 lands on nothing: Left is released for finger 1 and drops out of the shared list...
  device->TouchDown(1, At(0, 5));
  Frame();
  EXPECT_TRUE(PaintingRaycaster::Existing()->LastTouchedTextures().empty());
  // ...so finger 0 leaving Left no longer releases it there.
  device->TouchMove(0, At(0, 5));
  Frame();
  ExpectPoint(left, 0, Vector2{50, 50});
}

TEST_F(PaintingRouting, WithoutTheSenderADrawerSaysTheRouterFailedAndStillPaintsByHand) {
  // The router gets its touches from the sender, and a destroyed sender is not made again, so this
  // drawer comes up without a router.
  Object::Destroy(QZTouchEventSender::Instance()->GetSceneObject());
  Frame();
  // The capture starts before the drawer is made, because the message is logged while the drawer
  // is being set up.
  test::LogCapture log;
  TextureDrawer* drawer = MakeDrawer("Late", {0, 0, 0});
  EXPECT_TRUE(log.Contains("PaintingManager had problems instantiating."));
  EXPECT_EQ(PaintingRaycaster::Existing(), nullptr);
  // Calls the drawer directly in texel coordinates, with no camera, ray or router involved, and
  // reads its own pixels back without stepping a frame.
  drawer->OnTouch(0, {50, 50});
  EXPECT_EQ(PixelAt(drawer->TexturePixels(), 100, 50, 50).a, 255);
}

}  // namespace
