/*
 * Loads the characters' scene and checks that its characters come up dressed, in their set
 * gestures, and take part in the wave only where they should. The fixture loads the scene and runs
 * one frame, after which the tests look characters up by object name. The appearance is read from
 * the characters, the wave from FarmLoader's counter and the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/ObjectFinder.h"
#include "engine/scene/SceneManager.h"
#include "game/farm/characters/CharacterWorld.h"
#include "game/foundation/shell/FarmLoader.h"

using namespace farm;
using farm::test_support::CharacterWorld;

namespace {

// The shipped characters' scene: standing, sleeping, walking and working characters in the kinds
// and costumes the game uses.
class CharactersScene : public ::testing::Test, public CharacterWorld {
 protected:
  // GoogleTest's fatal assertions cannot be used in a constructor, so a failed load is only
  // recorded here; the lookups in the tests then decide how far they get.
  CharactersScene() {
    EXPECT_TRUE(host.GetWorld().Scenes().LoadScene("CharactersTest"));
    host.StepFrames(1);
  }
  // Gives null both when no object has the name and when the object has no Animal.
  static Animal* Find(const std::string& name) {
    engine::SceneObject* object = engine::ObjectFinder::Find(name);
    return object ? object->GetComponent<Animal>() : nullptr;
  }
};

TEST_F(CharactersScene, EveryCharacterIsDressedAndStartsInItsGesture) {
  struct Case {
    std::string name;
    AnimalAnimationType gesture;
    std::string body;
  };
  // The expected body is the kind's own or, for a character in a costume, the costume's: the small
  // cat shows the baker's body, not its own.
  const std::vector<Case> cases = {
      {"Quazo", AnimalAnimationType::Idle, "Quazo_Body"},
      {"Bear", AnimalAnimationType::Idle, "Bear_Body"},
      {"LittleCat", AnimalAnimationType::Idle, "Costume_Baker_Body"},
      {"SleepingPig", AnimalAnimationType::Sleep, "Pig_Body"},
      {"WalkingDog", AnimalAnimationType::Walk, "Costume_Berries_Body"},
      {"Hippo", AnimalAnimationType::Idle, "Hippo_Body"},
      {"Mumbo", AnimalAnimationType::Build, "Costume_HandyMan_Body"},
      {"Customer", AnimalAnimationType::Idle, "Costume_Cow_Body"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Animal* animal = Find(c.name);
    ASSERT_NE(animal, nullptr);
    ASSERT_NE(animal->Visual(), nullptr);
    EXPECT_EQ(animal->currentAnimation, c.gesture);
    EXPECT_EQ(Drawing(animal->Visual()->body), c.body);
    const bool asleep = c.gesture == AnimalAnimationType::Sleep;
    for (auto* system : animal->sleepingParticles->GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
      EXPECT_EQ(system->emission.enabled, asleep);
    }
  }
  // The pointer needs no check here, since the loop above stops the test if one of the listed
  // characters is missing.
  EXPECT_EQ(Find("SleepingPig")->Visual()->GetFaceType(), AnimalFaceType::Sleeping);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0);
}

TEST_F(CharactersScene, OnlyTheRestingCharactersWaveAndTheLastIsDoneWithin1_7Seconds) {
  FarmLoader::OnStartLoadSequence().Raise(nullptr);
  // Eight characters less the walking dog, the hippo and Mumbo. The sleeping pig is counted and
  // waves with Hello like the rest.
  EXPECT_EQ(FarmLoader::NumberOfAnimalsWaving(), 5);
  // The limit is 1.7 s plus one frame of 0.02 s, because the count is looked at only between
  // frames.
  EXPECT_TRUE(host.StepUntil([] { return FarmLoader::NumberOfAnimalsWaving() == 0; }, 1.7 + host.FrameTime()));
  for (const char* name : {"Quazo", "Bear", "LittleCat", "SleepingPig", "Customer"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(log.CountContaining(std::string(name) + " plays Hello."), 1);
  }
  for (const char* name : {"WalkingDog", "Hippo", "Mumbo"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(log.CountContaining(std::string(name) + " plays Hello."), 0);
  }
}

}  // namespace
