/*
 * Plays short scenes in a simulated world and checks what the characters in them do after given
 * stretches of game time. The fixture joins the gtest base with CharacterWorld, whose host
 * advances time only when a test steps it and whose log records gestures, voices and warnings as
 * text. Tests create objects, wire component fields by hand, step frames so the components start,
 * trigger an event or call, and step on to just before and just after the expected moment.
 * Outcomes are read from transforms, from component state and by counting log lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/ObjectBuilder.h"
#include "game/farm/characters/AnimalCelebrateAtEnd.h"
#include "game/farm/characters/AnimalWalkOntoScreen.h"
#include "game/farm/characters/AnimatedAnimal.h"
#include "game/farm/characters/CharacterWorld.h"
#include "game/farm/characters/FaceObject.h"
#include "game/farm/characters/MilkerAnimal.h"
#include "game/farm/characters/RandomAnimalPicker.h"
#include "game/foundation/machines/GoodsMachine.h"
#include "game/foundation/minigame/MinigameMessenger.h"
#include "support/MathExpect.h"

using namespace farm;
using engine::testing::Near;
using farm::test_support::CharacterWorld;

namespace {

// Shared helpers for the tests below. Host, log and Spawn come from the CharacterWorld side, so
// each test begins with a world of its own, as gtest builds a new fixture per test.
class SceneBehaviours : public ::testing::Test, public CharacterWorld {
 protected:
  // Counts matching log lines since the log was last cleared. The full stop closes the gesture's
  // name, so "Sit" does not also count a longer gesture that begins with the same letters.
  int Gestures(const std::string& who, const std::string& gesture) const {
    return log.CountContaining(who + " plays " + gesture + ".");
  }
  // Makes a bare object to serve as a waypoint or target and hands back its transform, which is
  // what the component fields refer to.
  static engine::Transform* Point(const std::string& name, engine::Vector3 position) {
    auto* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    return object->GetTransform();
  }
  // Pickers made in one go, so every one is created before any starts.
  std::vector<AnimalVisual*> Pickers(const std::vector<bool>& adultsOnly) {
    // Results keep the order of adultsOnly, so visuals[i] belongs to the picker made with
    // adultsOnly[i]; both picker tests index by that order.
    std::vector<AnimalVisual*> visuals;
    engine::BuildBracket build;
    for (size_t i = 0; i < adultsOnly.size(); ++i) {
      engine::SceneObject* object = engine::Instantiate(engine::TemplateRef("Animals/AnimalCharacter"));
      object->SetName("Picked " + std::to_string(i));
      // The flag is set while the bracket is still open, before the picker starts and makes its
      // choice.
      object->AddComponent<RandomAnimalPicker>()->onlyChooseAdults = adultsOnly[i];
      visuals.push_back(object->GetComponent<AnimalVisual>());
    }
    // Ending the bracket and stepping one frame lets the pickers choose. Since creating a picker
    // empties the shared list of chosen kinds, starting one before the next is created would wipe
    // its entry and let a kind come up twice.
    build.End();
    host.StepFrames(1);
    return visuals;
  }
};

// The choice is random, so one round could pass by luck; twelve rounds make a repeated kind or a
// stray Quazo far more likely to show.
TEST_F(SceneBehaviours, PickersOfOneSceneGetDistinctKindsNeverTheTitleCharacter) {
  // Every round stands for a new scene: its pickers empty the list when created.
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    std::vector<AnimalVisual*> visuals = Pickers({false, true, false});
    std::set<AnimalType> kinds;
    for (AnimalVisual* visual : visuals) {
      EXPECT_NE(visual->GetAnimalType(), AnimalType::Quazo);
      kinds.insert(visual->GetAnimalType());
    }
    // A set drops duplicates, so three entries for three pickers means no two share a kind.
    EXPECT_EQ(kinds.size(), 3u);
    // The picker at index 1 is the one restricted to adults; the other two may take any age.
    EXPECT_TRUE(RandomAnimalPicker::IsAdult(visuals[1]->GetAnimalType()));
    // The list is static and outlives a round. Three entries again in each round shows that it was
    // emptied, as it would otherwise hold 6 after the second.
    EXPECT_EQ(RandomAnimalPicker::_chosenAnimals.size(), 3u);
  }
}

// Asks for one animal more than there are kinds to give: 19 pickers for 18 kinds, then 10 adults
// for 9. The picker left over must be the last one made.
TEST_F(SceneBehaviours, APickerFindingNoKindLeftWarnsAndKeepsItsOwn) {
  struct Case {
    const char* name;
    std::vector<bool> adultsOnly;
    size_t distinct;
  };
  const std::vector<Case> cases = {{"nineteen of any age", std::vector<bool>(19, false), 18},
                                   {"ten adults", std::vector<bool>(10, true), 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second case would also count the warning of the first and find 2 where 1 is
    // expected.
    log.Clear();
    std::vector<AnimalVisual*> visuals = Pickers(c.adultsOnly);
    std::set<AnimalType> kinds;
    // The last picker is left out because it found nothing to pick. Writing i + 1 < size rather
    // than i < size - 1 avoids the wrap-around of an unsigned size of zero.
    for (size_t i = 0; i + 1 < visuals.size(); ++i) kinds.insert(visuals[i]->GetAnimalType());
    EXPECT_EQ(kinds.size(), c.distinct);
    EXPECT_EQ(kinds.count(AnimalType::Quazo), 0u);
    EXPECT_EQ(log.CountContaining("finds no animal kind left to pick and keeps its own. - RandomAnimalPicker"), 1);
    // The last one kept the template's kind and the scene goes on.
    EXPECT_EQ(visuals.back()->GetAnimalType(), AnimalType::Quazo);
    host.StepSeconds(0.5);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  }
}

// Raises the end of the minigame once and steps past the longest possible delay, since each
// animal's own delay is random and only its upper bound can be tested.
TEST_F(SceneBehaviours, CheeringAnimalsStartWithinTheirDelayOfTheMinigamesEnd) {
  auto* messenger = engine::SceneObject::Create("Messenger")->AddComponent<MinigameMessenger>();
  std::vector<std::string> names = {"Cheer 0", "Cheer 1", "Cheer 2", "Cheer 3"};
  std::vector<AnimalCelebrateAtEnd*> cheers;
  // Kinds of their own: one name's voice sounds once at a time.
  const AnimalType kinds[] = {AnimalType::Bear, AnimalType::Cat, AnimalType::Hippo, AnimalType::Pig};
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    Animal* animal = Spawn(name, kinds[i]);
    auto* cheer = animal->GetSceneObject()->AddComponent<AnimalCelebrateAtEnd>();
    // The component does not look for the animal on its own object here; the reference is wired by
    // hand before the first frame.
    cheer->animal = engine::Ref<Animal>(animal);
    cheers.push_back(cheer);
  }
  // Three seconds without a gesture show that the cheer waits for the minigame's end and not
  // merely for time to pass.
  host.StepSeconds(3.0);
  for (const std::string& name : names) EXPECT_EQ(Gestures(name, "Happy"), 0) << name;
  messenger->MinigameComplete();
  // One is gone before its turn: its pending cheer goes with it.
  engine::Object::Destroy(cheers[3]->GetSceneObject());
  // The extra 0.05 s leaves room for a delay close to the maximum, which comes due on a later
  // frame.
  host.StepSeconds(AnimalCelebrateAtEnd::maxCelebrateDelay + 0.05);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(Gestures(names[i], "Happy"), 1);
  }
  EXPECT_EQ(Gestures(names[3], "Happy"), 0);
  for (const char* voice : {"BearCheer", "CatCheer", "HippoCheer"}) {
    EXPECT_EQ(log.CountContaining(std::string("AnimalSoundPlayer plays ") + voice + "."), 1) << voice;
  }
  // Pig is the kind of the destroyed fourth animal, so its voice must be missing along with its
  // gesture.
  EXPECT_EQ(log.CountContaining("AnimalSoundPlayer plays PigCheer."), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Follows one milker through its whole sequence: hidden, walking in, jumping, sitting, milking,
// and sitting again once no more milking calls arrive.
TEST_F(SceneBehaviours, TheMilkerWalksInJumpsOnItsChairAndMilksUntilTheCallsStop) {
  Animal* milker = Spawn("Milker", AnimalType::Pig);
  engine::Transform* start = Point("Walk 0", {-4, 0, 0});
  milker->GetTransform()->SetPosition(start->Position());
  engine::SceneObject* station = engine::SceneObject::Create("Station");
  auto* component = station->AddComponent<MilkerAnimal>();
  // This field takes the animal's transform, not the Animal itself as the cheering and walking
  // components do.
  component->animal = engine::Ref<engine::Transform>(milker->GetTransform());
  component->milkerWalkIntoScreenPath = {engine::Ref<engine::Transform>(Point("Walk 1", {-2, 0, 0})),
                                         engine::Ref<engine::Transform>(Point("Walk 2", {0, 0, 0}))};
  component->milkerJumpOnChairPath = {engine::Ref<engine::Transform>(Point("Jump 0", {0.5f, 1, 0})),
                                      engine::Ref<engine::Transform>(Point("Jump 1", {1, 0.5f, 0}))};
  // The first frame starts the station, which hides the milker until its entrance is asked for.
  host.StepFrames(1);
  EXPECT_FALSE(milker->GetSceneObject()->ActiveSelf());

  component->StartWalkInAnimation();
  EXPECT_TRUE(milker->GetSceneObject()->ActiveSelf());
  // The walk has ended at Walk 2 by now. The tolerance is a loose 0.1 because the jump may already
  // have moved the milker a frame or so.
  host.StepSeconds(1.02);
  EXPECT_TRUE(Near(milker->GetTransform()->Position(), engine::Vector3(0, 0, 0), 0.1f));
  EXPECT_EQ(Gestures("Milker", "Sit"), 0);
  // A further 1.02 s covers the jump, which ends on its last point, and sitting down follows the
  // landing.
  host.StepSeconds(1.02);
  EXPECT_TRUE(Near(milker->GetTransform()->Position(), engine::Vector3(1, 0.5f, 0), 1e-3f));
  EXPECT_EQ(Gestures("Milker", "Sit"), 1);

  // Six calls 0.2 s apart span 1.2 s. Every call arrives before the previous one has run out, so
  // the milking never drops back to sitting in between.
  for (int i = 0; i < 6; ++i) {
    component->PlayMilkingAnimation();
    host.StepSeconds(0.2);
    EXPECT_EQ(milker->currentAnimation, AnimalAnimationType::Milk) << i;
  }
  // This makes 0.46 s since the last call (0.2 in the loop and 0.26 here), still too early to sit.
  // The next step brings it to 0.52 s, so the change must fall between the two.
  host.StepSeconds(0.26);
  EXPECT_EQ(Gestures("Milker", "Sit"), 1);
  host.StepSeconds(0.06);
  EXPECT_EQ(milker->currentAnimation, AnimalAnimationType::Sit);
  EXPECT_EQ(Gestures("Milker", "Sit"), 2);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Compares two animals tied to the same machine: one with a path of three points, one with none.
// The event is raised by hand, so the machine's object can stay switched off throughout.
TEST_F(SceneBehaviours, AWalkOnWaitsAtItsFirstPointAndWalksInWhenItsMachineShows) {
  engine::SceneObject* machineObject = engine::SceneObject::Create("Pot");
  machineObject->SetActive(false);
  auto* machine = machineObject->AddComponent<GoodsMachine>();

  Animal* walker;
  Animal* lost;
  {
    // Inside the bracket the references and the path are filled in before the components start; a
    // start in between would find the walker without its path too.
    engine::BuildBracket build;
    walker = Spawn("Walker", AnimalType::Dog);
    auto* walk = walker->GetSceneObject()->AddComponent<AnimalWalkOntoScreen>();
    walk->machine = engine::Ref<GoodsMachine>(machine);
    walk->animal = engine::Ref<Animal>(walker);
    walk->walkIntoScreenPath = {engine::Ref<engine::Transform>(Point("On 0", {-6, 0, 2})),
                                engine::Ref<engine::Transform>(Point("On 1", {-3, 0, 2})),
                                engine::Ref<engine::Transform>(Point("On 2", {-3, 0, 0}))};
    lost = Spawn("Lost", AnimalType::Cat);
    lost->GetTransform()->SetPosition({5, 0, 5});
    auto* none = lost->GetSceneObject()->AddComponent<AnimalWalkOntoScreen>();
    none->machine = engine::Ref<GoodsMachine>(machine);
    none->animal = engine::Ref<Animal>(lost);
  }
  // Starting puts the walker on its first point and makes the other animal report its missing
  // path.
  host.StepFrames(1);
  EXPECT_TRUE(Near(walker->GetTransform()->Position(), engine::Vector3(-6, 0, 2), 1e-4f));
  EXPECT_EQ(log.CountContaining("Lost doesn't have a walking path. - AnimalWalkOntoScreen"), 1);

  machine->OnMakingMachineVisible.Raise();
  // Checked with no frame stepped since the event, so the walk begins within the raise itself.
  EXPECT_EQ(Gestures("Walker", "Walk"), 1);
  host.StepSeconds(1.0);
  // Past the corner, on the way to the last point.
  EXPECT_NEAR(walker->GetTransform()->Position().x, -3.0f, 1e-3f);
  // On the last stretch z runs from 2 down to 0, so a value above 0.1 means that the walker has
  // not yet arrived, and the greeting must still be absent.
  EXPECT_GT(walker->GetTransform()->Position().z, 0.1f);
  EXPECT_EQ(Gestures("Walker", "Hello"), 0);
  host.StepSeconds(1.04);
  EXPECT_TRUE(Near(walker->GetTransform()->Position(), engine::Vector3(-3, 0, 0), 1e-3f));
  EXPECT_EQ(Gestures("Walker", "Hello"), 1);
  EXPECT_EQ(log.CountContaining("AnimalSoundPlayer plays DogHi."), 1);
  // The one without a path only warned and stays put.
  EXPECT_TRUE(Near(lost->GetTransform()->Position(), engine::Vector3(5, 0, 5), 1e-4f));
  EXPECT_EQ(Gestures("Lost", "Walk"), 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

// Samples the body at the turning points of its wobble: up and leaning, down and upright, up and
// leaning the other way, down again. The whole cycle takes one second.
TEST_F(SceneBehaviours, TheWobbleLeansRightFirstThenAlternatesUntilStopped) {
  engine::SceneObject* object = engine::SceneObject::Create("Walker");
  engine::SceneObject* body = engine::SceneObject::Create("Body");
  // The wobble moves the body inside the walker, so the checks below read local values.
  body->GetTransform()->SetParent(object->GetTransform(), false);
  auto* wobble = object->AddComponent<AnimatedAnimal>();
  wobble->mainBody = engine::Ref<engine::Transform>(body->GetTransform());
  host.StepFrames(1);
  wobble->StartWalking();

  struct Step {
    float height;
    float roll;
  };
  // Each step ends 0.25 s after the last.
  const std::vector<Step> steps = {{0.25f, 3.6f}, {0, 0}, {0.25f, -3.6f}, {0, 0}, {0.25f, 3.6f}};
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    host.StepSeconds(0.25);
    engine::Transform* t = body->GetTransform();
    EXPECT_NEAR(t->LocalPosition().y, steps[i].height, 0.02f);
    engine::Vector3 euler = t->LocalEulerAngles();
    // Euler angles may come back between 0 and 360, where a roll of -3.6 reads 356.4. Taking 360
    // off the upper half gives the signed value the table uses.
    float roll = euler.z > 180.0f ? euler.z - 360.0f : euler.z;
    EXPECT_NEAR(roll, steps[i].roll, 0.3f);
    // The body keeps a pitch of 30 degrees at every sample; only height and roll swing.
    EXPECT_NEAR(euler.x, 30.0f, 0.3f);
  }
  wobble->StopWalking();
  const engine::Vector3 stopped = body->GetTransform()->LocalPosition();
  // Half a second is two steps of the wobble, long enough for any further movement to show.
  host.StepSeconds(0.5);
  EXPECT_TRUE(Near(body->GetTransform()->LocalPosition(), stopped, 1e-5f));
}

// Each facer starts with angles (5, 10, 0), so a locked axis can be recognised by its old value:
// yaw stays at 10 or pitch at 5 while the free axes turn.
TEST_F(SceneBehaviours, AFacingObjectPointsAwayFromItsTargetExceptOnLockedAxes) {
  struct Case {
    const char* name;
    bool lockX, lockY, lockZ;
    engine::Vector3 expected;  // Euler angles after one frame
  };
  // The target stands behind-left and below: facing away needs a yaw of 45 and a pitch up.
  const float pitch = engine::Quaternion::LookRotation(engine::Vector3(1, 1, 1).Normalized()).EulerAngles().x;
  const std::vector<Case> cases = {{"free", false, false, false, {pitch, 45, 0}},
                                   {"yaw locked", false, true, false, {pitch, 10, 0}},
                                   {"pitch locked", true, false, false, {5, 45, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform* target = Point(std::string("Target ") + c.name, {-1, -1, -1});
    engine::Transform* self = Point(std::string("Facer ") + c.name, {0, 0, 0});
    self->SetEulerAngles({5, 10, 0});
    auto* face = self->GetSceneObject()->AddComponent<FaceObject>();
    face->objectToFace = engine::Ref<engine::Transform>(target);
    face->lockAxisX = c.lockX;
    face->lockAxisY = c.lockY;
    face->lockAxisZ = c.lockZ;
    host.StepFrames(1);
    EXPECT_TRUE(Near(self->EulerAngles(), c.expected, 0.05f));
    // Switched off, it no longer follows.
    face->ToggleFacing(false);
    // Facing away from here would take an unlocked yaw from 45 to 270, so any following that
    // remained would be plain to see.
    target->SetPosition({3, 0, 0});
    const engine::Vector3 before = self->EulerAngles();
    host.StepFrames(2);
    EXPECT_TRUE(Near(self->EulerAngles(), before, 1e-4f));
  }
}

}  // namespace
