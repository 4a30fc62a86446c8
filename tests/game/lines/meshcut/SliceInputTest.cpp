/*
 * Checks two ways of cutting a vegetable mesh by calling the touch receivers directly with made-up
 * hits. In the first, a stroke goes from board to vegetable and back to board, and the input
 * replaces the pieces in a shared list with their halves. In the second, a press and a release on
 * the object itself cut it, hide it and create two halves that can be cut again. Each fixture
 * wires its components and steps a frame before a test sends touches. The checks read the piece
 * list, positions, event counts and the points the input has recorded.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/foundation/machines/InputConnector.h"
#include "engine/physics/MeshCollider.h"
#include "game/lines/meshcut/ClickCutter.h"
#include "game/lines/meshcut/SliceInput.h"
#include "game/lines/meshcut/SliceVisualizer.h"
#include "game/lines/meshcut/VegetableMesh.h"
#include "tests/game/lines/meshcut/MeshCutWorld.h"
#include "toolkit/input/QZRaycastReceiver.h"
#include "toolkit/input/QZTouchEventSender.h"

namespace farm {
namespace {

using engine::SceneObject;
using engine::Vector3;
using QZCommon::QZRaycastHit;
using QZCommon::QZRaycastReceiver;
using QZCommon::QZTouch;

// The finger and the point are what the tests vary; the phase is Moved even for presses and
// releases, so the receiver event chosen by the caller tells them apart.
QZRaycastHit Hit(int finger, Vector3 point) {
  QZRaycastHit hit;
  hit.touch.fingerId = finger;
  hit.touch.touchPhase = engine::TouchPhase::Moved;
  hit.worldPosition = point;
  return hit;
}

// A cutting board with its receivers, a knife and a connector listing the input; the receivers
// are driven directly, as the raycaster would.
class Slicing : public ::testing::Test {
 protected:
  Slicing() {
    // The objects are created and wired while the bracket is open, and the handlers are attached
    // before the first frame is stepped, so a report made in that frame would be recorded too.
    engine::BuildBracket build;
    board = SceneObject::Create("Board")->AddComponent<QZRaycastReceiver>();
    vegetable = SceneObject::Create("VegetableArea")->AddComponent<QZRaycastReceiver>();
    knife = SceneObject::Create("Knife")->AddComponent<QZRaycastReceiver>();
    visualizer = SceneObject::Create("Pieces")->AddComponent<SliceVisualizer>();
    auto* machine = SceneObject::Create("Machine");
    input = machine->AddComponent<SliceInput>();
    connector = machine->AddComponent<InputConnector>();
    connector->inputSystems = {input};
    input->cuttingBoardRaycastReceiver = board;
    input->vegetableRaycastReceiver = vegetable;
    input->knifeRaycastReceiver = knife;
    input->sliceVisualizer = visualizer;
    input->recutableVisibleObjectPrefab = engine::TemplateRef("Cut/Piece");
    build.End();
    connector->OnInputProgressing.Add([this](int id, float progress, const engine::TypeInfo*) {
      progress_.emplace_back(id, progress);
    });
    connector->OnInputFullyPerformed.Add([this](int id) { completed_.push_back(id); });
    input->OnCut.Add([this] { ++cuts_; });
    world.Host().StepFrames(1);
  }

  // A whole vegetable lying on the board, twice as long as it is high.
  SceneObject* AddPiece(Vector3 position, Vector3 radii = {1.0f, 0.5f, 0.5f}) {
    // The mesh is built around the origin and then moved, so with the default radii a piece at x =
    // 1.5 covers x from 0.5 to 2.5. The piece joins the visualizer's list, which is where the
    // tests look for the results of a cut.
    auto* cutter = world.MakeCuttable<MeshCutterExternal>("Veg", BuildVegetableMesh(16, 10, radii, {1, 0, 0, 1}, {0, 1, 0, 1}));
    cutter->GetTransform()->SetPosition(position);
    visualizer->vegetableParts.emplace_back(cutter->GetSceneObject());
    return cutter->GetSceneObject();
  }
  // Down on the board at `from`, across the vegetable, back on the board at `to`.
  void Stroke(Vector3 from, Vector3 to, int finger = 0) {
    // The three touches must come in this order, as a stroke that begins on the vegetable cuts
    // nothing. The middle touch is the midpoint: from (-3, 0.1, 0) to (3, 0.1, 0) it lands at (0,
    // 0.1, 0). No lift is sent, so the finger stays down afterwards.
    board->OnReceiverTouching(Hit(finger, from));
    vegetable->OnReceiverTouching(Hit(finger, (from + to) * 0.5f));
    board->OnReceiverTouching(Hit(finger, to));
  }
  // A lift goes through the shared touch sender and not through a receiver, so it reaches the
  // input wherever the finger is.
  void Up(int finger) {
    QZTouch touch;
    touch.fingerId = finger;
    touch.touchPhase = engine::TouchPhase::Ended;
    QZCommon::QZTouchEventSender::Instance()->OnTouchUp.Raise(touch);
  }
  std::vector<SceneObject*> Pieces() const {
    std::vector<SceneObject*> out;
    for (const auto& piece : visualizer->vegetableParts) out.push_back(piece.Get());
    return out;
  }
  // Gives the unit direction from the first object to the second. Its sign depends on which half
  // comes first in the list, so callers compare the absolute value of one axis.
  Vector3 PlaneNormalOf(const SceneObject* a, const SceneObject* b) const {
    return (b->GetTransform()->Position() - a->GetTransform()->Position()).Normalized();
  }

  test::MeshCutWorld world;
  QZRaycastReceiver* board = nullptr;
  QZRaycastReceiver* vegetable = nullptr;
  QZRaycastReceiver* knife = nullptr;
  SliceVisualizer* visualizer = nullptr;
  SliceInput* input = nullptr;
  InputConnector* connector = nullptr;
  // Id and progress of each report in order of arrival, so a test can compare the whole sequence.
  std::vector<std::pair<int, float>> progress_;
  std::vector<int> completed_;
  // Counts the cut events and is never set back within a test, whereas amountOfCuts starts again
  // on completion.
  int cuts_ = 0;
};

TEST_F(Slicing, AStrokeThatStartsOnTheVegetableCutsNothing) {
  SceneObject* piece = AddPiece({0, 0, 0});
  vegetable->OnReceiverTouching(Hit(0, {0, 0, 0}));
  // With no board point before the vegetable, this touch counts as the start of a stroke and not
  // its end. That is why cuttingBoardPoint is set below while savedCuttingBoardPoint is still
  // empty.
  board->OnReceiverTouching(Hit(0, {0, -2, 0}));
  EXPECT_EQ(Pieces(), std::vector<SceneObject*>{piece});
  EXPECT_EQ(cuts_, 0);
  EXPECT_TRUE(input->cuttingBoardPoint.has_value());
  EXPECT_FALSE(input->savedCuttingBoardPoint.has_value());
}

TEST_F(Slicing, OneStrokeThroughTwoPiecesSplitsBothAndCountsOnce) {
  // Held weakly: outside a frame a destroy is immediate, and a new half may take the old
  // piece's memory, so a raw pointer could match a half.
  const engine::Ref<SceneObject> left = AddPiece({-1.5f, 0, 0});
  const engine::Ref<SceneObject> right = AddPiece({1.5f, 0, 0});
  // The pieces cover x from -2.5 to -0.5 and from 0.5 to 2.5, and y from -0.5 to 0.5, so the line
  // at y = 0.1 crosses both of them.
  Stroke({-3, 0.1f, 0}, {3, 0.1f, 0});
  EXPECT_EQ(cuts_, 1);
  EXPECT_EQ(input->amountOfCuts, 1);
  EXPECT_FALSE(input->cuttingBoardPoint || input->savedCuttingBoardPoint);
  EXPECT_EQ(input->fingerID, 0);  // the same finger starts the next stroke
  const auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 4u);
  for (SceneObject* piece : pieces) {
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetComponent<MeshCutterExternal>()->generatedObjectPrefab.Path(), "Cut/Piece");
  }
  // The left piece's halves, then the right one's.
  EXPECT_LT(pieces[0]->GetTransform()->Position().x, 0.0f);
  EXPECT_LT(pieces[1]->GetTransform()->Position().x, 0.0f);
  EXPECT_GT(pieces[2]->GetTransform()->Position().x, 0.0f);
  EXPECT_GT(pieces[3]->GetTransform()->Position().x, 0.0f);
  // The halves of each piece part along the line between them, across the stroke.
  for (size_t i = 0; i < 4; i += 2) {
    // Pairs 0 with 1 and 2 with 3. The stroke runs along x, so the halves must lie apart along y.
    const Vector3 d = PlaneNormalOf(pieces[i], pieces[i + 1]);
    EXPECT_NEAR(std::fabs(d.y), 1.0f, 1e-3f);
  }
  // Either outcome counts as gone: the weak reference has emptied, or the object is still there
  // but marked for destruction.
  for (const auto& old : {left, right}) EXPECT_TRUE(!old || old->IsDestroying());
}

TEST_F(Slicing, HalvesArePushedApartByTheSpread) {
  AddPiece({0, 0, 0});
  // Without a spread the halves stay where the cut left them.
  input->cutMeshesSpreadMultiplier = 0.0f;
  Stroke({0, 2, 0}, {0, -2, 0});
  ASSERT_EQ(Pieces().size(), 2u);
  // The distance is measured and not taken as zero, because the halves can have different
  // positions even with no spread.
  const float apart = Vector3::Distance(Pieces()[0]->GetTransform()->Position(), Pieces()[1]->GetTransform()->Position());

  // Drops the first pair of halves from the list, so the second stroke works on the new vegetable
  // alone and the list again ends with two entries.
  visualizer->vegetableParts.clear();
  AddPiece({0, 0, 0});
  input->cutMeshesSpreadMultiplier = 0.2f;
  Stroke({0, 2, 0}, {0, -2, 0});
  ASSERT_EQ(Pieces().size(), 2u);
  // Each half moves by the multiplier in its own direction, so 0.2 on both sides adds 0.4 to the
  // distance.
  EXPECT_NEAR(Vector3::Distance(Pieces()[0]->GetTransform()->Position(), Pieces()[1]->GetTransform()->Position()),
              apart + 0.4f, 1e-4f);
}

TEST_F(Slicing, AHalfTooSmallDiscardsTheSplit) {
  // Two squares in one mesh, 0.3 x 0.3 and 1 x 1, with the plane between them.
  auto mesh = test::Coloured({{-0.4f, 0, 0}, {-0.4f, 0.3f, 0}, {-0.1f, 0.3f, 0}, {-0.1f, 0, 0},
                              {0, -0.5f, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}, {1, -0.5f, 0}},
                             {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
  auto* cutter = world.MakeCuttable<MeshCutterExternal>("Squares", mesh);
  visualizer->vegetableParts = {cutter->GetSceneObject()};
  // The stroke runs down x = -0.05, inside the gap between the squares, which end at -0.1 and
  // begin at 0. No triangle is crossed, and each side would receive one whole square, the left one
  // being the half that is too small.
  Stroke({-0.05f, 1, 0}, {-0.05f, -1, 0});
  EXPECT_EQ(cuts_, 0);
  EXPECT_EQ(Pieces(), std::vector<SceneObject*>{cutter->GetSceneObject()});
  // A discarded split still ends the stroke, so the next one needs a new starting point on the
  // board.
  EXPECT_FALSE(input->cuttingBoardPoint || input->savedCuttingBoardPoint);
  // A frame passes before the lookup, so halves still waiting to be destroyed are not mistaken for
  // ones left behind.
  world.Host().StepFrames(1);
  EXPECT_EQ(engine::ObjectFinder::Find("Piece(Clone)0"), nullptr);
  EXPECT_EQ(engine::ObjectFinder::Find("Piece(Clone)1"), nullptr);
  EXPECT_TRUE(cutter->GetSceneObject()->ActiveSelf());
}

TEST_F(Slicing, TheRequiredCutsCompleteAndTheCountStartsAgain) {
  // The long radius of 3.5 keeps the outer strokes at x = 2.8 and -2.8 on the vegetable.
  AddPiece({0, 0, 0}, {3.5f, 1.0f, 0.5f});
  const float xs[] = {-1.5f, 0.0f, 1.5f, 2.8f, -2.8f};
  for (int stroke = 0; stroke < 5; ++stroke) {
    SCOPED_TRACE(stroke);
    Stroke({xs[stroke], 2.5f, 0}, {xs[stroke], -2.5f, 0});
    EXPECT_EQ(cuts_, stroke + 1);
    // Completion comes with the fourth stroke, index 3, and the fifth must not bring another.
    EXPECT_EQ(completed_.size(), stroke < 3 ? 0u : 1u);
  }
  EXPECT_EQ(completed_, std::vector<int>{0});
  // The fourth cut completes the input and sets the count back, so the fifth is the first of a new
  // round.
  EXPECT_EQ(input->amountOfCuts, 1);
  // Each stroke crosses a single piece and adds one to the list, so five strokes turn one piece
  // into six.
  EXPECT_EQ(Pieces().size(), 6u);
  // A machine filling again clears nothing.
  input->Reset();
  EXPECT_EQ(input->amountOfCuts, 1);
}

TEST_F(Slicing, AnEmptyBoardReportsNoProgressUnderIdZeroAndRecordsNoPoint) {
  board->OnReceiverTouching(Hit(0, {1, 1, 0}));
  vegetable->OnReceiverTouching(Hit(0, {0, 0, 0}));
  // Both touches are reported, the one on the board and the one on the vegetable, each with
  // progress 0.
  EXPECT_EQ(progress_, (std::vector<std::pair<int, float>>{{0, 0.0f}, {0, 0.0f}}));
  EXPECT_FALSE(input->cuttingBoardPoint.has_value());
  EXPECT_FALSE(input->savedCuttingBoardPoint.has_value());
}

TEST_F(Slicing, ASecondFingerChangesNothing) {
  SceneObject* piece = AddPiece({0, 0, 0});
  board->OnReceiverTouching(Hit(0, {0, 2, 0}));
  // Finger 0 owns the stroke from its first board touch. Touches, a knife press and a lift from
  // finger 1 must leave the recorded finger and point as they are.
  board->OnReceiverTouching(Hit(1, {3, 3, 0}));
  vegetable->OnReceiverTouching(Hit(1, {0, 0, 0}));
  knife->OnReceiverTouch(Hit(1, {5, 0, 0}));
  Up(1);
  EXPECT_EQ(input->fingerID, 0);
  EXPECT_EQ(*input->cuttingBoardPoint, Vector3(0, 2, 0));
  EXPECT_FALSE(input->savedCuttingBoardPoint.has_value());
  EXPECT_FALSE(input->isHoldingKnife);
  Stroke({3, 3, 0}, {3, -3, 0}, 1);
  EXPECT_EQ(Pieces(), std::vector<SceneObject*>{piece});
  // The recorded finger's lift ends its stroke.
  Up(0);
  EXPECT_EQ(input->fingerID, SliceInput::kNoFinger);
  EXPECT_FALSE(input->cuttingBoardPoint.has_value());
}

TEST_F(Slicing, NothingHappensWhileInactive) {
  SceneObject* piece = AddPiece({0, 0, 0});
  input->ToggleInput(false);
  Stroke({0, 2, 0}, {0, -2, 0});
  EXPECT_EQ(Pieces(), std::vector<SceneObject*>{piece});
  EXPECT_FALSE(input->cuttingBoardPoint.has_value());
  // An inactive input reports nothing, unlike an active one over an empty board, which reports
  // zero progress.
  EXPECT_TRUE(progress_.empty());
}

TEST_F(Slicing, AKnifeStrokeCutsByAPresetPlane) {
  AddPiece({0, 0, 0});
  engine::BuildBracket build;
  auto* plane = SceneObject::Create("Plane");
  plane->GetTransform()->SetPosition({0.2f, 0, 0});
  // The forward direction serves as the plane's normal, so this plane cuts across x at 0.2, inside
  // the vegetable's range of -1 to 1.
  plane->GetTransform()->SetForward({1, 0, 0});
  auto* beside = SceneObject::Create("Beside");
  beside->GetTransform()->SetPosition({9, 0, 0});
  beside->GetTransform()->SetForward({1, 0, 0});
  build.End();
  // The plane at x = 9 misses the vegetable and comes first in the list, so the input has to go
  // past it to find the one that splits.
  input->planes = {beside->GetTransform(), plane->GetTransform()};
  knife->OnReceiverTouch(Hit(0, {5, 0, 0}));
  EXPECT_TRUE(input->isHoldingKnife);
  // The stroke runs along x: a finger cut would split across y, the knife's plane across x.
  Stroke({-3, 0.1f, 0}, {3, 0.1f, 0});
  EXPECT_EQ(cuts_, 1);
  ASSERT_EQ(Pieces().size(), 2u);
  EXPECT_NEAR(std::fabs(PlaneNormalOf(Pieces()[0], Pieces()[1]).x), 1.0f, 1e-3f);
  // The lift ends the hold on the knife; finishing the stroke is not what the test relies on for
  // that.
  Up(0);
  EXPECT_FALSE(input->isHoldingKnife);
}

TEST_F(Slicing, AKnifeStrokeWithNothingToSplitEnds) {
  SceneObject* piece = AddPiece({0, 0, 0});
  engine::BuildBracket build;
  std::vector<engine::Ref<engine::Transform>> planes;
  // The planes at x = 7, 8 and 9 lie outside the vegetable, which ends at x = 1, so none of them
  // can split it.
  for (float x : {7.0f, 8.0f, 9.0f}) {
    auto* plane = SceneObject::Create("Beside");
    plane->GetTransform()->SetPosition({x, 0, 0});
    plane->GetTransform()->SetForward({1, 0, 0});
    planes.emplace_back(plane->GetTransform());
  }
  build.End();
  input->planes = planes;
  knife->OnReceiverTouch(Hit(0, {5, 0, 0}));
  // This line runs straight through the vegetable and would split it as a finger cut. Zero cuts
  // therefore shows that a held knife does not fall back to the stroke's own plane.
  Stroke({0, 2, 0}, {0, -2, 0});
  EXPECT_EQ(cuts_, 0);
  EXPECT_EQ(Pieces(), std::vector<SceneObject*>{piece});
  EXPECT_FALSE(input->cuttingBoardPoint || input->savedCuttingBoardPoint);
  world.Host().StepFrames(1);
  EXPECT_EQ(engine::ObjectFinder::Find("Piece(Clone)0"), nullptr);

  // With no preset plane at all the stroke ends the same way.
  input->planes.clear();
  // No lift was sent in between, so the knife is still held and this is a knife stroke too.
  Stroke({0, 2, 0}, {0, -2, 0});
  EXPECT_EQ(cuts_, 0);
  EXPECT_FALSE(input->cuttingBoardPoint.has_value());
}

TEST_F(Slicing, ADestroyedInputLeavesNoHandlerOnTheSender) {
  auto& upEvent = QZCommon::QZTouchEventSender::Instance()->OnTouchUp;
  // The sender is shared and may have other handlers, so the test compares the count before and
  // after instead of expecting zero.
  const int withInput = upEvent.Count();
  engine::Object::Destroy(input->GetSceneObject());
  // The destruction gets a frame to finish before the handlers are counted.
  world.Host().StepFrames(1);
  EXPECT_EQ(upEvent.Count(), withInput - 1);
  Up(0);  // nothing runs on the gone input
}

// A stand-alone cuttable object with a click cutter of its own.
class ClickCutting : public ::testing::Test {
 protected:
  // The cutter, the receiver and the click cutter sit on the same object, and both cutters are
  // given the same template path, which the halves must carry on. The frame at the end lets the
  // components start before the first press.
  ClickCutting() {
    cutter = world.MakeCuttable<MeshCutterExternal>(
        "Radish", BuildVegetableMesh(12, 8, {1, 0.6f, 0.5f}, {1, 0, 0, 1}, {0, 1, 0, 1}), "Cut/Click");
    SceneObject* object = cutter->GetSceneObject();
    object->GetTransform()->SetPosition({2, 1, 0});
    receiver = object->AddComponent<QZRaycastReceiver>();
    clicker = object->AddComponent<ClickCutter>();
    clicker->cutter = cutter;
    clicker->raycastReceiver = receiver;
    clicker->cutMeshesSpreadMultiplier = 0.25f;
    clicker->recutableVisibleObjectPrefab = engine::TemplateRef("Cut/Click");
    world.Host().StepFrames(1);
  }
  // The cut line runs from the press to the release on one receiver, with no board touch before or
  // after.
  static void Cut(QZRaycastReceiver* on, Vector3 from, Vector3 to) {
    on->OnReceiverTouch(Hit(0, from));
    on->OnReceiverRelease(Hit(0, to));
  }

  test::MeshCutWorld world;
  MeshCutterExternal* cutter = nullptr;
  QZRaycastReceiver* receiver = nullptr;
  ClickCutter* clicker = nullptr;
};

TEST_F(ClickCutting, ACutHidesTheOriginalAndMakesTwoCuttableHalves) {
  // The object is centred on (2, 1) and covers y from 0.4 to 1.6, so the line at x = 2 from y = 2
  // to y = 0 crosses it completely.
  Cut(receiver, {2, 2, 0}, {2, 0, 0});
  EXPECT_FALSE(cutter->GetSceneObject()->ActiveSelf());
  // The original is hidden but stays alive, unlike a piece split by a stroke on the board.
  EXPECT_FALSE(cutter->GetSceneObject()->IsDestroying());
  SceneObject* first = engine::ObjectFinder::Find("Click(Clone)0");
  SceneObject* second = engine::ObjectFinder::Find("Click(Clone)1");
  ASSERT_TRUE(first && second);
  for (SceneObject* half : {first, second}) {
    auto* collider = half->GetComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    // The collider has to use the half's own mesh, or touches would be tested against a shape
    // other than the one shown.
    EXPECT_EQ(collider->sharedMesh, half->GetComponent<engine::MeshFilter>()->sharedMesh);
    EXPECT_EQ(half->GetComponent<MeshCutterExternal>()->generatedObjectPrefab.Path(), "Cut/Click");
    EXPECT_EQ(half->GetComponent<ClickCutter>()->recutableVisibleObjectPrefab.Path(), "Cut/Click");
  }
  // Parted along x, across the vertical stroke, by 0.25 each.
  const Vector3 d = first->GetTransform()->Position() - second->GetTransform()->Position();
  EXPECT_NEAR(std::fabs(d.Normalized().x), 1.0f, 1e-3f);

  // A half is cut again the same way once it has started.
  world.Host().StepFrames(1);
  auto* again = first->GetComponent<QZRaycastReceiver>();
  const Vector3 centre = first->GetTransform()->Position();
  Cut(again, centre + Vector3(-2, 0.05f, 0), centre + Vector3(2, 0.05f, 0));
  EXPECT_FALSE(first->ActiveSelf());
  // Halves come from the template again: found by the same name, now that the first is hidden.
  SceneObject* quarter = engine::ObjectFinder::Find("Click(Clone)0");
  ASSERT_NE(quarter, nullptr);
  // The hidden half has the same name, so this makes sure the lookup returned a new object.
  EXPECT_NE(quarter, first);
}

TEST_F(ClickCutting, ACutThatMissesLeavesTheOriginalAsItWas) {
  const Vector3 before = cutter->GetTransform()->Position();
  // The object covers x from 1 to 3, so a line at x = 9 passes it by.
  Cut(receiver, {9, 2, 0}, {9, 0, 0});
  world.Host().StepFrames(1);
  EXPECT_EQ(engine::ObjectFinder::Find("Click(Clone)0"), nullptr);
  EXPECT_TRUE(cutter->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(cutter->GetTransform()->Position(), before);
}

}  // namespace
}  // namespace farm
