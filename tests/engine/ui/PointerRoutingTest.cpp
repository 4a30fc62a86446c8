/*
 * Drives scripted touches and a mouse through the event system and checks which object answers,
 * and in what order. The fixture builds an 800x600 headless world whose targets write their events
 * into one shared list. A test places targets, refreshes the canvases or steps a frame so that
 * they are laid out, then either asks for raycast hits directly or changes the device and steps
 * again. Device changes take effect on the event system when a frame is stepped, so the number of
 * steps between them is part of each scenario.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/events/EventSystem.h"
#include "support/LogCapture.h"
#include "tests/engine/ui/PointerLog.h"
#include "tests/engine/ui/UiBuilders.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeCentered;

namespace {

using Lines = std::vector<std::string>;

// The host is a member, so its world already exists when SetUp creates the event system in it.
class PointerRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(800, 600);
    Input::SetDevice(device);
    system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  // An image with a pointer log, centred at `center` of its parent.
  RectTransform* Target(const std::string& name, Transform* parent, Vector2 center, Vector2 size = {100, 100}) {
    RectTransform* rect = MakeCentered(name, parent, center, size);
    // The image is the graphic that a raycast can hit; the log alone would receive nothing.
    rect->GetSceneObject()->AddComponent<Image>();
    rect->GetSceneObject()->AddComponent<uitest::PointerLog>()->lines = &lines;
    return rect;
  }

  // Screen point of a canvas point (the canvas is 800x600, centred on the screen).
  static Vector2 At(Vector2 canvasPoint) { return canvasPoint + Vector2{400, 300}; }

  // Down and up each get a frame of their own, so the event system sees a press and then a
  // release. On return the finger has been lifted for just one frame.
  void Tap(Vector2 screen, int finger = 0) {
    device->TouchDown(finger, screen);
    host.StepFrames(1);
    device->TouchUp(finger);
    host.StepFrames(1);
  }

  Lines lines;  // outlives the host, whose shutdown may still log
  HeadlessHost host;
  std::shared_ptr<ScriptedInputDevice> device = std::make_shared<ScriptedInputDevice>();
  EventSystem* system = nullptr;
};

// Relies on RaycastAll returning the topmost hit first. An empty result becomes "none", so misses
// can stand in the same tables as names.
std::string Top(EventSystem* system, Vector2 screen) {
  const auto hits = system->RaycastAll(screen);
  return hits.empty() ? "none" : hits.front().gameObject->Name();
}

// On the x axis lowButton covers -50 to 50 and highButton -20 to 80, so -30 meets one and 10 meets
// both. The parent covers -350 to -150 and its child -275 to -225, while the siblings overlap from
// 210 to 300.
TEST_F(PointerRouting, TheTopmostGraphicTakesTheTouch) {
  Canvas* low = MakeCanvas("Low", 0);
  Canvas* high = MakeCanvas("High", 1);
  Target("lowButton", low->GetTransform(), {0, 0});
  Target("highButton", high->GetTransform(), {30, 0});
  RectTransform* parent = Target("parent", low->GetTransform(), {-250, 0}, {200, 200});
  Target("child", parent, {0, 0}, {50, 50});
  Target("first", low->GetTransform(), {250, 0});
  Target("second", low->GetTransform(), {260, 0});
  Canvas::ForceUpdateCanvases();

  struct Case {
    Vector2 point;
    const char* top;
  } cases[] = {
      {At({-30, 0}), "lowButton"},   // only the low canvas is there
      {At({10, 0}), "highButton"},   // both: the higher sorting order wins
      {At({-250, 0}), "child"},      // a child is drawn over its parent
      {At({-320, 0}), "parent"},
      {At({255, 0}), "second"},      // a later sibling is drawn over an earlier one
      {At({0, 250}), "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(Top(system, c.point), c.top) << c.point.x << "," << c.point.y;

  // Raising the low canvas above the high one turns the overlap round.
  low->sortingOrder = 5;
  // No canvas update is forced here: the new sorting order must count in the very next raycast.
  EXPECT_EQ(Top(system, At({10, 0})), "lowButton");
  // A graphic that takes no raycasts is passed over.
  low->GetTransform()->Find("lowButton")->GetSceneObject()->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(Top(system, At({10, 0})), "highButton");

  // lowButton has a log too, but its image no longer takes raycasts, so the tap leaves no line
  // from it. The exit comes last because a lifted finger also leaves what it was over.
  Tap(At({10, 0}));
  EXPECT_EQ(lines, (Lines{"highButton:enter", "highButton:down", "highButton:up", "highButton:click",
                          "highButton:exit"}));
}

// The orders are set against the expected result, 100 for the camera canvas and -5 for the
// overlay, so sorting by order alone would fail. "behind" covers x -50 to 50 and "front" -10 to
// 90; both lie under 20, only the first under -20.
TEST_F(PointerRouting, OverlayCanvasesLieOverCameraCanvasesWhateverTheirOrder) {
  SceneObject* cameraObject = SceneObject::Create("camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  Canvas* world = MakeCanvas("CameraCanvas", 100);
  world->renderMode = RenderMode::ScreenSpaceCamera;
  world->worldCamera = camera;
  world->planeDistance = 5;
  Canvas* overlay = MakeCanvas("Overlay", -5);
  Target("behind", world->GetTransform(), {0, 0});
  Target("front", overlay->GetTransform(), {40, 0});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Top(system, At({-20, 0})), "behind");
  EXPECT_EQ(Top(system, At({20, 0})), "front");
  const auto hits = system->RaycastAll(At({20, 0}));
  // Stops the test here if a hit is missing, since the next lines index the second one.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].camera.Get(), camera);
  // The distance is counted from the camera to the canvas plane, which was set to 5.
  EXPECT_NEAR(hits[1].distance, 5.0f, 0.1f);
}

// Three nested areas share one centre: "under" reaches 150 to each side, "panel" 100 and "inner"
// 25. The point at 80 therefore tests the panel without its child, and the point at 0 tests the
// child.
TEST_F(PointerRouting, CanvasGroupsAndMasksDecideWhatTakesRaycasts) {
  Canvas* canvas = MakeCanvas();
  Target("under", canvas->GetTransform(), {0, 0}, {300, 300});
  RectTransform* panel = Target("panel", canvas->GetTransform(), {0, 0}, {200, 200});
  RectTransform* inner = Target("inner", panel, {0, 0}, {50, 50});
  auto* group = panel->GetSceneObject()->AddComponent<CanvasGroup>();
  Canvas::ForceUpdateCanvases();

  EXPECT_EQ(Top(system, At({0, 0})), "inner");
  group->blocksRaycasts = false;  // the whole panel lets touches through
  EXPECT_EQ(Top(system, At({0, 0})), "under");
  EXPECT_EQ(Top(system, At({80, 0})), "under");
  auto* own = inner->GetSceneObject()->AddComponent<CanvasGroup>();
  own->ignoreParentGroups = true;  // starts afresh below the panel's group
  EXPECT_EQ(Top(system, At({0, 0})), "inner");
  own->ignoreParentGroups = false;
  // With its own group no longer ignoring parents, "inner" can be hit only because the panel's
  // group is switched off.
  group->SetEnabled(false);  // a disabled group has no say
  EXPECT_EQ(Top(system, At({0, 0})), "inner");
  group->SetEnabled(true);
  group->blocksRaycasts = true;
  group->interactable = false;  // not interactable still blocks
  EXPECT_EQ(Top(system, At({80, 0})), "panel");

  // A mask clips what lies outside it.
  RectTransform* viewport = MakeCentered("viewport", canvas->GetTransform(), {0, -200}, {100, 50});
  viewport->GetSceneObject()->AddComponent<RectMask2D>();
  Target("row", viewport, {0, 0}, {400, 40});
  Canvas::ForceUpdateCanvases();
  // The viewport shows x -50 to 50 while the row runs from -200 to 200, so 120 is on the row but
  // cut away. "under" ends at y -150 and cannot answer for either point.
  EXPECT_EQ(Top(system, At({40, -200})), "row");
  EXPECT_EQ(Top(system, At({120, -200})), "none");
}

TEST_F(PointerRouting, PointerOverUiIsAnsweredPerFinger) {
  Canvas* canvas = MakeCanvas();
  Target("button", canvas->GetTransform(), {0, 0});
  host.StepFrames(1);

  // The button reaches 50 to each side of the centre, so finger 0 starts on it and finger 1 off
  // it. The moves below swap the two, which shows that the answers are kept apart by finger.
  device->TouchDown(0, At({0, 0}));
  device->TouchDown(1, At({300, 200}));
  host.StepFrames(1);
  EXPECT_TRUE(system->IsPointerOverGameObject(0));
  EXPECT_FALSE(system->IsPointerOverGameObject(1));
  EXPECT_FALSE(system->IsPointerOverGameObject(7));  // no such finger

  device->TouchMove(0, At({300, 0}));
  device->TouchMove(1, At({10, 10}));
  host.StepFrames(1);
  EXPECT_FALSE(system->IsPointerOverGameObject(0));
  EXPECT_TRUE(system->IsPointerOverGameObject(1));

  // In the frame a finger is lifted it still answers for where it was lifted; then it is gone.
  device->TouchUp(1);
  host.StepFrames(1);
  EXPECT_TRUE(system->IsPointerOverGameObject(1));
  host.StepFrames(1);
  EXPECT_FALSE(system->IsPointerOverGameObject(1));

  // The mouse is pointer -1.
  device->TouchUp(0);
  // Finger 0 was lifted off the button, so the answers below can only come from the mouse.
  host.StepFrames(1);
  device->MouseMove(At({5, 5}));
  host.StepFrames(1);
  EXPECT_TRUE(system->IsPointerOverGameObject(EventSystem::kMousePointerId));
  EXPECT_TRUE(system->IsPointerOverGameObject());
}

// Control a covers x -100 to 100 and b covers 150 to 350. A move of (6, 8) is exactly 10 pixels
// long and still clicks, so the threshold itself is within the limit. A move of 11 stays on a,
// which leaves the distance as the only reason for losing the click.
TEST_F(PointerRouting, AClickIsDownAndUpOnTheSameControlWithinTheDragThreshold) {
  Canvas* canvas = MakeCanvas();
  RectTransform* a = Target("a", canvas->GetTransform(), {0, 0}, {200, 100});
  Target("b", canvas->GetTransform(), {250, 0}, {200, 100});
  int clicks = 0;
  auto* button = a->GetSceneObject()->AddComponent<Button>();
  button->onClick.AddListener([&clicks] { ++clicks; });
  host.StepFrames(1);
  // The distances in the table are chosen for this value; with another threshold they would test
  // something else.
  ASSERT_EQ(system->pixelDragThreshold, 10);

  struct Case {
    const char* name;
    Vector2 from, to;
    int clicks;
  } cases[] = {
      {"still", {0, 0}, {0, 0}, 1},
      {"moved within the threshold", {0, 0}, {6, 8}, 1},
      {"moved past the threshold", {0, 0}, {11, 0}, 0},
      {"moved away and back", {0, 0}, {0, 0}, 0},
      {"released on another control", {50, 0}, {200, 0}, 0},
  };
  for (const Case& c : cases) {
    // The listener refers to this counter, so resetting it is enough to reuse one button for each
    // case.
    clicks = 0;
    lines.clear();
    device->TouchDown(0, At(c.from));
    host.StepFrames(1);
    // This case ends where it began, so comparing only the press and release points would count a
    // click. The extra frame at 40 makes the event system see the excursion. The row is picked by
    // its name, so this text must match the table.
    if (std::string(c.name) == "moved away and back") {
      device->TouchMove(0, At({40, 0}));
      host.StepFrames(1);
    }
    device->TouchMove(0, At(c.to));
    host.StepFrames(1);
    device->TouchUp(0);
    // The first frame routes the release; the second lets the finger vanish before the next case
    // presses with the same id.
    host.StepFrames(2);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    const bool logged = std::find(lines.begin(), lines.end(), "a:click") != lines.end();
    EXPECT_EQ(logged, c.clicks == 1) << c.name;
    // The pressed control always hears the release.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "a:up"), lines.end()) << c.name;
  }

  // A button that is not interactable takes the touch but does not click.
  button->SetInteractable(false);
  clicks = 0;
  Tap(At({0, 0}));
  EXPECT_EQ(clicks, 0);
  // The button refuses the click but still covers what lies behind it.
  EXPECT_EQ(Top(system, At({0, 0})), "a");
}

// The item has no drag handler, so its drag climbs to the list that contains it. The bin lies
// outside the list, from x 250 to 350, and has a drag log in order to receive the drop. Once the
// drag begins the item hears its release, although the finger is still down, and no click follows.
TEST_F(PointerRouting, DragsGoToTheNearestDragHandlerAndTakeOverThePress) {
  Canvas* canvas = MakeCanvas();
  RectTransform* list = Target("list", canvas->GetTransform(), {0, 0}, {400, 400});
  list->GetSceneObject()->AddComponent<uitest::DragLog>()->lines = &lines;
  RectTransform* item = Target("item", list, {0, 0}, {100, 50});
  RectTransform* bin = Target("bin", canvas->GetTransform(), {300, 0}, {100, 100});
  bin->GetSceneObject()->AddComponent<uitest::DragLog>()->lines = &lines;
  (void)item;
  host.StepFrames(1);

  device->TouchDown(0, At({0, 0}));
  host.StepFrames(1);
  device->TouchMove(0, At({5, 0}));  // within the threshold: no drag yet
  host.StepFrames(1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "list:begin"), 0);
  device->TouchMove(0, At({300, 0}));
  host.StepFrames(1);
  device->TouchUp(0);
  host.StepFrames(1);
  // Enters run innermost first; the move's enter and exit come before that frame's drag.
  const Lines expected{"item:enter", "list:enter", "item:down", "item:exit", "bin:enter", "list:begin",
                       "item:up", "list:drag", "bin:drop", "list:end", "bin:exit"};
  // Leaves out the list's exit, so its place in the sequence is not checked. The rest must match
  // in order and number.
  Lines seen;
  for (const std::string& line : lines) {
    if (line.find("list:exit") == std::string::npos) seen.push_back(line);
  }
  EXPECT_EQ(seen, expected);
}

// Selection follows the press: a Button can be selected, while the plain image takes the touch but
// has nothing to select, which clears the selection.
TEST_F(PointerRouting, PressingSelectsAndPressingElsewhereDeselects) {
  Canvas* canvas = MakeCanvas();
  RectTransform* a = Target("a", canvas->GetTransform(), {0, 0});
  a->GetSceneObject()->AddComponent<Button>();
  Target("plain", canvas->GetTransform(), {200, 0});
  host.StepFrames(1);
  Tap(At({0, 0}));
  EXPECT_EQ(system->CurrentSelectedGameObject(), a->GetSceneObject());
  Tap(At({200, 0}));  // nothing selectable there
  EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);
}

TEST_F(PointerRouting, AKeptEventSystemRoutesInLaterScenesAndASecondOneStaysIdle) {
  // Steps the fixture's own event system aside, so that the kept one can become current.
  system->GetSceneObject()->SetActive(false);
  SceneObject* keptObject = SceneObject::Create("KeptEventSystem");
  // Held inactive while the component is added, so the flag is already set when the event system
  // first becomes active.
  keptObject->SetActive(false);
  auto* kept = keptObject->AddComponent<EventSystem>();
  kept->dontDestroyOnLoad = true;
  keptObject->SetActive(true);
  // The callback builds the scene's content when the scene is loaded, so the target belongs to the
  // later scene while the event system comes from the earlier one.
  host.GetWorld().Scenes().RegisterScene("Next", [this](Scene) {
    Canvas* canvas = MakeCanvas("NextCanvas");
    Target("next", canvas->GetTransform(), {0, 0});
  });
  host.GetWorld().Scenes().LoadScene("Next");
  host.StepFrames(1);
  ASSERT_EQ(EventSystem::Current(), kept);

  // Must exist before the second event system is created, or its message would be missed.
  test::LogCapture log;
  auto* second = SceneObject::Create("Second")->AddComponent<EventSystem>();
  EXPECT_TRUE(log.Contains("event systems"));
  Tap(At({0, 0}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "next:click"), lines.end());
  // The tap has just ended and its finger is still known to the system that routed it. The second
  // system has no record of it, which shows it did not process the touch as well.
  EXPECT_EQ(second->PointerData(0), nullptr);
  EXPECT_NE(kept->PointerData(0), nullptr);
}

}  // namespace
