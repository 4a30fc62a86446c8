/*
 * Checks how rectangles are computed from anchors, pivots, offsets and sizes, and how they reach
 * the screen through scaled, rotated and camera canvases. Tests build small hierarchies in code or
 * from JSON, refresh the layout, and compare the results with hand-worked numbers. The later ones
 * change a parent, a screen or a transform and check what is recomputed, what stays as authored
 * and which components are notified. Each test creates its host before its scene objects, and
 * reads canvas-dependent results after a forced update or a stepped frame.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/serial/Json.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/assets/Resources.h"
#include "support/TempDir.h"
#include "tests/engine/ui/UiBuilders.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

// Allows a hundredth of a unit for rounding in the transforms. The label tells apart failures
// raised from loops.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-2) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-2) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-2) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-2) << what;
}

// One authored rectangle with its expected place on two screens of different shape. Both screens
// are needed: the second changes the canvas height as well as the scale, so anchors must be
// applied again.
struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // Screen rectangles on 1600x1200 (scale 2, canvas 800x600) and 1200x600 (scale 1.5, canvas 800x400).
  Rect onLarge, onWide;
};

// Worked through for "top right" on the large screen: the anchor is at (800, 600), the offset
// moves it to (790, 580), and pivot (1, 1) puts the lower left corner at (690, 530). Scale 2 gives
// 1380, 1060 and a size of 200x100. Where anchors are apart, sizeDelta is added to their span: the
// stretched case is 800 - 40 = 760 wide, or 1520 pixels.
const LayoutCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
     {700, 550, 200, 100}, {525, 262.5f, 150, 75}},
    {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {20, 40, 200, 100}, {15, 30, 150, 75}},
    {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1380, 1060, 200, 100}, {1035, 495, 150, 75}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {0, 1000, 1600, 200}, {0, 450, 1200, 150}},
    {"pivot at top left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50},
     {800, 500, 200, 100}, {600, 225, 150, 75}},
    // Stretched with offsets 10,20 from the lower left and 30,40 from the upper right.
    {"stretched inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60},
     {20, 40, 1520, 1080}, {15, 30, 1140, 510}},
};

Canvas* ScaledCanvas() {
  Canvas* canvas = MakeCanvas();
  auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {800, 600};
  // Only the width counts, so 1600 / 800 gives 2 and 1200 / 800 gives 1.5. The canvas height is
  // then the screen height divided by that factor: 600 / 1.5 = 400.
  scaler->matchWidthOrHeight = 0.0f;  // by width
  return canvas;
}

TEST(RectLayout, AnchorsAndPivotsFollowTheScreenThroughTheCanvasScaler) {
  HeadlessHost host;
  Screen::SetSize(1600, 1200);
  Canvas* canvas = ScaledCanvas();
  // Filled in the order of kCases, because the loops below pair the two by index.
  std::vector<RectTransform*> rects;
  for (const LayoutCase& c : kCases) {
    rects.push_back(MakeRect(c.name, canvas->GetTransform(), c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition,
                             c.sizeDelta));
  }
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
  for (size_t i = 0; i < rects.size(); ++i) {
    ExpectRect(RectTransformUtility::ScreenRect(*rects[i]), kCases[i].onLarge, std::string(kCases[i].name) + " large");
  }

  // The next frame refits to a new screen without anyone asking.
  Screen::SetSize(1200, 600);
  host.StepFrames(1);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
  // The canvas rectangle is measured from its pivot in the middle, hence the negative corner.
  ExpectRect(canvas->GetRectTransform()->GetRect(), {-400, -200, 800, 400}, "canvas");
  for (size_t i = 0; i < rects.size(); ++i) {
    ExpectRect(RectTransformUtility::ScreenRect(*rects[i]), kCases[i].onWide, std::string(kCases[i].name) + " wide");
    // Refitting changes the computed rectangles only; the authored position and size must come
    // through untouched.
    EXPECT_EQ(rects[i]->AnchoredPosition(), kCases[i].anchoredPosition) << kCases[i].name;
    EXPECT_EQ(rects[i]->SizeDelta(), kCases[i].sizeDelta) << kCases[i].name;
  }
}

// Against the 1280x800 reference, a 2560x1200 screen has a width ratio of 2 and a height ratio of
// 1.5. Expand takes the smaller, so the whole reference area fits, and Shrink the larger. At
// 2560x400 the ratios are 2 and 0.5: a plain average would give 1.25, the logarithmic blend gives
// 1.
TEST(RectLayout, ScaleFactorByMatchMode) {
  HeadlessHost host;
  SceneObject* object = SceneObject::Create("scaler");
  auto* scaler = object->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280, 800};
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    Vector2 screen;
    float factor;
  };
  const Case cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, {2560, 1200}, 2.0f},
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, {2560, 1200}, 1.5f},
      // The blend is logarithmic: halfway between 2 and 0.5 is 1.
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {2560, 400}, 1.0f},
      {CanvasScaler::ScreenMatchMode::Expand, 0.0f, {2560, 1200}, 1.5f},
      {CanvasScaler::ScreenMatchMode::Shrink, 0.0f, {2560, 1200}, 2.0f},
  };
  for (const Case& c : cases) {
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    // Screen size and dpi are passed in, so no canvas or real screen takes part. The dpi has no
    // influence in this scale mode.
    EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen, 326), c.factor, 1e-4) << c.screen.x << "x" << c.screen.y;
  }
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
  scaler->physicalUnit = CanvasScaler::Unit::Inches;
  // With inches as the unit, one canvas unit covers one inch, so the factor equals the dpi and the
  // screen size drops out.
  EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({100, 100}, 326), 326.0f);
  EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor({100, 100}, 0), 96.0f);  // unknown dpi falls back
}

TEST(RectLayout, ScreenPointsRoundTripThroughRotatedScaledRectangles) {
  HeadlessHost host;
  Screen::SetSize(1000, 800);
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect("panel", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {100, 50}, {300, 200});
  // The quarter turn and doubling make the panel's 300x200 units cover 400 pixels across and 600
  // up the screen.
  panel->SetLocalEulerAngles({0, 0, 90});
  panel->SetLocalScale({2, 2, 1});
  RectTransform* inner = MakeRect("inner", panel, {0, 0}, {0, 0}, {0, 0}, {20, 10}, {40, 40});
  Canvas::ForceUpdateCanvases();

  // The panel's pivot sits at the screen centre plus its anchored position.
  Vector2 local;
  // A null camera fits an overlay canvas, where world positions are screen pixels. The centre
  // (500, 400) plus the offset (100, 50) gives this point.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {600, 450}, nullptr, local));
  EXPECT_NEAR(local.x, 0, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  // Turned by 90 degrees and doubled: 40 pixels up the screen is 20 units along the panel's x.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, {600, 490}, nullptr, local));
  EXPECT_NEAR(local.x, 20, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);

  // None of these points lies on the inner square; the conversion must still succeed, because it
  // works on the rectangle's plane and not just within its edges.
  for (Vector2 screen : {Vector2{600, 450}, Vector2{433, 612}, Vector2{5, 795}}) {
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*inner, screen, nullptr, local));
    const Vector3 back = inner->TransformPoint({local.x, local.y, 0});
    EXPECT_NEAR(back.x, screen.x, 1e-2);
    EXPECT_NEAR(back.y, screen.y, 1e-2);
  }
  // The inner square's lower left corner is 20,10 from the panel's lower left corner.
  const Vector3 corner = inner->WorldCorners()[0];
  const Vector3 expected = panel->TransformPoint({-150 + 20, -100 + 10, 0});
  EXPECT_NEAR(corner.x, expected.x, 1e-3);
  EXPECT_NEAR(corner.y, expected.y, 1e-3);
  // The turned panel reaches 200 pixels sideways and 300 up or down. Both answers would be
  // reversed if the rotation were ignored, since the reach would then be 300 and 200.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*panel, {600 - 190, 450 + 290}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*panel, {600 - 210, 450}));
}

// The canvas keeps one unit per screen pixel in its own rectangle, while its transform is fitted
// to the camera's view. Looking along z from -10 with a plane distance of 20 puts it at z = 10.
TEST(RectLayout, CameraCanvasFillsTheViewAtItsPlaneDistance) {
  HeadlessHost host;
  Screen::SetSize(800, 600);
  SceneObject* cameraObject = SceneObject::Create("camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  Canvas* canvas = MakeCanvas();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 20;
  RectTransform* box = MakeRect("box", canvas->GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
  Canvas::ForceUpdateCanvases();

  EXPECT_NEAR(canvas->GetTransform()->Position().z, 10.0f, 1e-4);
  ExpectRect(canvas->GetRectTransform()->GetRect(), {-400, -300, 800, 600}, "camera canvas");
  ExpectRect(RectTransformUtility::ScreenRect(*box, camera), {100, 100, 200, 100}, "box through the camera");
  Vector2 local;
  // The box starts at pixel (100, 100), so (150, 125) is 50 and 25 units inside it. The camera
  // must be given here, because world positions on this canvas are not pixels.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {150, 125}, camera, local));
  EXPECT_NEAR(local.x, 50, 1e-2);
  EXPECT_NEAR(local.y, 25, 1e-2);
  EXPECT_EQ(canvas->EventCamera(), camera);
}

// Counts notifications, so that tests can demand exactly one per resize and none for a mere move.
// Registering the type lets JSON name it as a component.
struct DimensionsSpy : public Component {
  ENGINE_TYPE(DimensionsSpy, Component)
 public:
  int changes = 0;
  void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST(RectLayout, ParentResizePropagatesToStretchedChildrenAndNotifies) {
  HeadlessHost host;
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = MakeRect("parent", canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {0, 0}, {400, 200});
  RectTransform* fill = MakeRect("fill", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
  RectTransform* corner = MakeRect("corner", parent, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {10, 10});
  // Added after the rectangle was placed, so its count starts at zero with the resize below.
  auto* spy = fill->GetSceneObject()->AddComponent<DimensionsSpy>();
  int raised = 0;
  fill->OnRectChanged.Add([&raised] { ++raised; });

  // The fill is authored 20 smaller than its parent in both directions, so 600x200 gives 580x180.
  // No frame is stepped before the checks: the setter itself has to update the children and notify
  // them.
  parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
  EXPECT_EQ(fill->GetRect().Size(), Vector2(580, 180));
  EXPECT_EQ(corner->RectInParent().Max().x, 300.0f);  // follows the right edge
  EXPECT_EQ(spy->changes, 1);
  EXPECT_EQ(raised, 1);
  parent->SetAnchoredPosition({50, 0});  // moving does not resize
  EXPECT_EQ(spy->changes, 1);

  // Anchors, position and height all change in this call, yet the child may hear of it only once.
  // The middle pivot lies 10 + 100 / 2 = 60 below the top edge.
  parent->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 100);
  EXPECT_EQ(parent->AnchorMin().y, 1.0f);
  EXPECT_EQ(parent->AnchoredPosition().y, -60.0f);  // 10 below the top, pivot in the middle
  EXPECT_EQ(fill->GetRect().height, 80.0f);
  EXPECT_EQ(spy->changes, 2);
}

TEST(RectLayout, LocalPositionAndReparentingKeepTheAnchoredPositionConsistent) {
  HeadlessHost host;
  Screen::SetSize(800, 600);
  Canvas* canvas = MakeCanvas();
  RectTransform* a = MakeRect("a", canvas->GetTransform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  RectTransform* b = MakeRect("b", canvas->GetTransform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {200, 200});
  RectTransform* item = MakeRect("item", a, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {20, 20});
  Canvas::ForceUpdateCanvases();

  // The anchors and the parent's pivot coincide in the middle of a, so local and anchored x and y
  // are equal. Depth has no anchor and is carried over as it is.
  item->SetLocalPosition({30, 40, 5});
  EXPECT_EQ(item->AnchoredPosition(), Vector2(30, 40));
  EXPECT_EQ(item->AnchoredPosition3D().z, 5.0f);

  // Keeping the world position: the item stays where it is on screen.
  const Vector3 world = item->Position();
  // The item is at (-370, -260) on the canvas; taking away b's centre at (300, 200) gives (-670,
  // -460).
  item->SetParent(b, true);
  EXPECT_NEAR((item->Position() - world).Magnitude(), 0.0f, 1e-3);
  EXPECT_EQ(item->AnchoredPosition(), Vector2(-670, -460));  // a's centre is at -400,-300, b's at 300,200
  // Keeping the local values: the item keeps its offset from the new parent's anchors.
  item->SetAnchoredPosition({30, 40});
  item->SetParent(a, false);
  EXPECT_EQ(item->AnchoredPosition(), Vector2(30, 40));
  // The depth of 5 set at the start must also have survived both changes of parent.
  EXPECT_NEAR((item->Position() - a->TransformPoint({30, 40, 5})).Magnitude(), 0.0f, 1e-3);
}

TEST(RectLayout, AuthoredRectanglesArePlacedAfterLoadingAndCloning) {
  // The builder finds components by their type names, so these must be registered before the JSON
  // is built.
  RegisterEngineTypes();
  TypeRegistry::Instance().Register<DimensionsSpy>();
  HeadlessHost host;
  Screen::SetSize(800, 600);
  const Json json = Json::parse(R"({"name": "Root", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
        "pivot": [1, 0], "anchoredPosition": [-10, 10], "sizeDelta": [100, 40]}, {"type": "Image"}],
       "children": [{"name": "Label", "active": false, "components": [{"type": "RectTransform",
        "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-10, -10]}]}]}]})");
  ReadContext context("inline");
  engine::BuildBracket build;
  SceneObject* root = ObjectBuilder::Build(json, context, nullptr);
  build.End();
  ASSERT_TRUE(root);
  EXPECT_EQ(context.ErrorCount(), 0);
  host.StepFrames(1);
  // The cast also checks that the object was given a RectTransform and not a plain transform.
  auto* panel = dynamic_cast<RectTransform*>(root->GetTransform()->Find("Panel"));
  auto* label = dynamic_cast<RectTransform*>(root->GetTransform()->Find("Panel/Label"));
  ASSERT_TRUE(panel && label);
  // The anchor is the screen's lower right corner (800, 0). The offset moves it to (790, 10), and
  // pivot (1, 0) puts the 100x40 panel to its left.
  ExpectRect(RectTransformUtility::ScreenRect(*panel), {690, 10, 100, 40}, "panel");
  // Inactive objects are placed too.
  ExpectRect(label->RectInParent(), {-95, 5, 90, 30}, "label");

  // Clones the whole canvas, so the copied panel must work out its place under its own root.
  SceneObject* copy = Instantiate(root);
  host.StepFrames(1);
  auto* copiedPanel = dynamic_cast<RectTransform*>(copy->GetTransform()->Find("Panel"));
  ASSERT_TRUE(copiedPanel);
  EXPECT_EQ(copiedPanel->AnchoredPosition(), Vector2(-10, 10));
  ExpectRect(RectTransformUtility::ScreenRect(*copiedPanel), {690, 10, 100, 40}, "clone");
}

// A loaded template serves as a pattern: its rectangles are computed, but its components get no
// callbacks. A clone of it takes part in the world as usual, so its spy counts.
TEST(RectLayout, TemplatePrototypesKeepTheirLayoutButNeverRunAndTheirClonesArePlaced) {
  RegisterEngineTypes();
  TypeRegistry::Instance().Register<DimensionsSpy>();
  test::TempDir assets;
  assets.Write("resources/UI/Badge.json", R"({"template": {"name": "Badge",
      "components": [{"type": "RectTransform", "sizeDelta": [80, 40]}, {"type": "DimensionsSpy"}],
      "children": [{"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "DimensionsSpy"}]}]}})");
  // The template file is written before the host is built with this directory. The directory
  // object is also declared first, so it outlives the host.
  WorldConfig config;
  config.assetsDir = assets.Path();
  HeadlessHost host(config);
  SceneObject* prototype = Resources::Get().LoadTemplate("UI/Badge");
  ASSERT_TRUE(prototype);
  host.StepFrames(1);
  auto* fill = dynamic_cast<RectTransform*>(prototype->GetTransform()->Find("Fill"));
  ASSERT_TRUE(fill);
  // The fill stretches over its parent with no inset, so it takes the badge's 80x40 although no
  // canvas is involved.
  EXPECT_EQ(fill->GetRect().Size(), Vector2(80, 40));
  EXPECT_EQ(fill->GetSceneObject()->GetComponent<DimensionsSpy>()->changes, 0);

  Canvas* canvas = MakeCanvas();
  SceneObject* badge = Instantiate(prototype, canvas->GetTransform(), false);
  host.StepFrames(1);
  auto* copy = dynamic_cast<RectTransform*>(badge->GetTransform());
  ASSERT_TRUE(copy);
  auto* copiedFill = dynamic_cast<RectTransform*>(badge->GetTransform()->Find("Fill"));
  auto* spy = copiedFill->GetSceneObject()->GetComponent<DimensionsSpy>();
  // The number of notices during placement is left open, so the later check counts from this
  // value. Only the explicit resize must add exactly one.
  const int placed = spy->changes;  // the clone hears of its first placement
  EXPECT_GE(placed, 1);
  copy->SetSizeDelta({100, 50});
  EXPECT_EQ(copiedFill->GetRect().Size(), Vector2(100, 50));
  EXPECT_EQ(spy->changes, placed + 1);
}

}  // namespace
