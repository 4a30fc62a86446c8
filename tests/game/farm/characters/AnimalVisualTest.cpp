/*
 * Checks how a character's kind and costume become drawings and scales, and how its face changes
 * over time. AnimalPartsManager supplies the parts for a kind or costume, AnimalVisual puts them
 * on its renderers, and the tests compare the frame names those renderers hold. Faces are sampled
 * frame by frame into a list of spans, from which durations are measured. A last fixture lays a
 * shortened catalogue over the shipped one to see what remains on the body when a kind or a
 * costume cannot be found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/farm/characters/AnimalNames.h"
#include "game/farm/characters/AnimalPartsManager.h"
#include "game/farm/characters/CharacterWorld.h"
#include "support/MathExpect.h"
#include "support/TempDir.h"

using namespace farm;
using farm::test_support::CharacterWorld;

namespace {

// GoogleTest constructs a new fixture for each test, so every test here gets its own world and an
// empty log.
class Dressing : public ::testing::Test, public CharacterWorld {};

TEST_F(Dressing, KindAndCostumeChooseTheDrawingsAndTheProportions) {
  struct Case {
    AnimalType kind;
    AnimalCostumeType costume;
    std::string body, hand, hat;
    float hatScale, bodyScale, headScale;
  };
  // The head's factor undoes the body's: 0.7 for the body and 1 / 0.7, about 1.43, for the head
  // multiply to 1.
  const float child = 0.7f;
  // The hat's scale does not simply follow the body's: the small cat's costume hat is scaled by
  // 0.7, while the small cow without a costume has a body of 0.7 and a hat scale of 1.
  const std::vector<Case> cases = {
      // A child in a costume keeps an adult-sized head on a smaller body.
      {AnimalType::LittleCat, AnimalCostumeType::Baker, "Costume_Baker_Body", "Costume_Baker_Hand",
       "Costume_Baker_Hat", child, child, 1.0f / child},
      {AnimalType::Bear, AnimalCostumeType::Baker, "Costume_Baker_Body", "Costume_Baker_Hand", "Costume_Baker_Hat",
       1.0f, 1.0f, 1.0f},
      {AnimalType::Quazo, AnimalCostumeType::None, "Quazo_Body", "Quazo_Hand", "Quazo_Hat", 1.0f, 1.0f, 1.0f},
      // No hat of its own and no costume: no hat at all.
      {AnimalType::Bear, AnimalCostumeType::None, "Bear_Body", "Bear_Hand", "", 1.0f, 1.0f, 1.0f},
      {AnimalType::LittleCow, AnimalCostumeType::None, "LittleCow_Body", "LittleCow_Hand", "", 1.0f, child,
       1.0f / child},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AnimalTypeName(c.kind)) + " in " + std::string(AnimalCostumeName(c.costume)));
    AnimalVisual* visual = Spawn("Character", c.kind, c.costume)->Visual();
    ASSERT_NE(visual, nullptr);
    const AnimalSVGs* svgs = AnimalPartsManager::GetSVG(c.kind);
    ASSERT_NE(svgs, nullptr);
    // The head and the face come from the kind even when a costume supplies the body, hands and
    // hat.
    EXPECT_EQ(Drawing(visual->head), std::string(AnimalTypeName(c.kind)) + "_Head");
    EXPECT_EQ(Drawing(visual->body), c.body);
    EXPECT_EQ(Drawing(visual->leftHand), c.hand);
    EXPECT_EQ(Drawing(visual->rightHand), c.hand);
    EXPECT_EQ(Drawing(visual->leftLeg), Drawing(visual->rightLeg));
    // Drawing gives an empty string for a renderer without an asset, which is how a missing hat is
    // expected in the table.
    EXPECT_EQ(Drawing(visual->hat), c.hat);
    EXPECT_EQ(Drawing(visual->face), std::string(AnimalTypeName(c.kind)) + "_Face_Normal");
    EXPECT_TRUE(engine::testing::Near(visual->hat->GetTransform()->LocalScale(), engine::Vector3::One() * c.hatScale));
    EXPECT_TRUE(engine::testing::Near(visual->bodyTransform->LocalScale(), engine::Vector3::One() * c.bodyScale));
    EXPECT_TRUE(engine::testing::Near(visual->headParent->LocalScale(), engine::Vector3::One() * c.headScale));
    EXPECT_TRUE(engine::testing::Near(visual->headParent->LocalPosition(), {0.0f, 0.1f, 0.0f}));
    // The offsets are those of the kind, also when the hat belongs to a costume.
    EXPECT_FLOAT_EQ(visual->hat->GetTransform()->LocalPosition().y, svgs->HatOffset());
    EXPECT_FLOAT_EQ(visual->face->GetTransform()->LocalPosition().y, svgs->FaceOffset());
    // Being a child follows from the position in the enum: values from 10 on are children, so
    // inserting a kind before that point would shift the boundary.
    EXPECT_EQ(visual->IsChild(), static_cast<int>(c.kind) >= 10);
    EXPECT_TRUE(visual->IsVisible());
  }
  // Having no hat is a normal case and must not be reported as an error.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(Dressing, ChangingKindOrCostumeRebuildsTheBody) {
  AnimalVisual* visual = Spawn("Customer", AnimalType::LittleCow, AnimalCostumeType::Cow)->Visual();
  // Taking the costume off must bring back the kind's own body and also clear the costume's hat,
  // since this kind has none.
  visual->SetCostumeType(AnimalCostumeType::None);
  EXPECT_EQ(Drawing(visual->body), "LittleCow_Body");
  EXPECT_EQ(Drawing(visual->hat), "");
  visual->SetAnimalType(AnimalType::Monkey);
  EXPECT_EQ(Drawing(visual->head), "Monkey_Head");
  EXPECT_EQ(Drawing(visual->hat), "Monkey_Hat");
  EXPECT_FALSE(visual->IsChild());
  // Going from a child to an adult has to reset the body from 0.7 to full size; a scale written
  // only for children would stay behind.
  EXPECT_TRUE(engine::testing::Near(visual->bodyTransform->LocalScale(), engine::Vector3::One()));
}

// The shipped catalogue holds every kind with its four faces and every costume that a scene or a
// customer record sets.
TEST_F(Dressing, TheCatalogueHoldsEveryKindAndCostume) {
  // An index into the name table doubles as the enum value, so names and enum must keep the same
  // order.
  for (size_t i = 0; i < kAnimalTypeNames.size(); ++i) {
    SCOPED_TRACE(kAnimalTypeNames[i]);
    const AnimalSVGs* svgs = AnimalPartsManager::GetSVG(static_cast<AnimalType>(i));
    ASSERT_NE(svgs, nullptr);
    EXPECT_EQ(svgs->IsChild(), i >= 10);
    for (int face = 0; face < 4; ++face) EXPECT_NE(svgs->GetFace(static_cast<AnimalFaceType>(face)), nullptr);
    for (AnimalPartType part : {AnimalPartType::Hand, AnimalPartType::Leg, AnimalPartType::Body, AnimalPartType::Head}) {
      EXPECT_NE(svgs->GetBodyPart(part), nullptr);
    }
  }
  // Starts at 1, so the entry at index 0 is not expected to have a costume in the catalogue.
  for (size_t i = 1; i < kAnimalCostumeNames.size(); ++i) {
    SCOPED_TRACE(kAnimalCostumeNames[i]);
    const AnimalCostume* costume = AnimalPartsManager::GetCostume(static_cast<AnimalCostumeType>(i));
    ASSERT_NE(costume, nullptr);
    // A costume brings a hat where a kind brings a head; the other three parts are common to both.
    for (AnimalPartType part : {AnimalPartType::Hand, AnimalPartType::Leg, AnimalPartType::Body, AnimalPartType::Hat}) {
      EXPECT_NE(costume->GetBodyPart(part), nullptr);
    }
  }
  // Read before the request below, which deliberately asks for a part that costumes lack and so
  // adds a message to the log.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(AnimalPartsManager::GetCostume(AnimalCostumeType::Baker)->GetBodyPart(AnimalPartType::Head), nullptr);
  EXPECT_TRUE(log.Contains("Head is not a part of costume!"));
}

// The face over time, sampled every frame: what it showed and from when.
struct FaceSpan {
  AnimalFaceType face;
  // Seconds since the watch began, in whole frames; a span lasts until the next one's start, so
  // the last span has no known end.
  double from;
};

// Samples the face before stepping and opens a new span only when it differs from the last one. A
// change is therefore noticed up to a frame late, and a face shorter than a frame could be missed;
// at 0.02 s a frame, a blink of 0.2 s covers about ten samples.
std::vector<FaceSpan> WatchFace(engine::HeadlessHost& host, AnimalVisual* visual, double seconds) {
  std::vector<FaceSpan> spans;
  const double frame = host.FrameTime();
  for (double t = 0.0; t < seconds; t += frame) {
    if (spans.empty() || spans.back().face != visual->GetFaceType()) spans.push_back({visual->GetFaceType(), t});
    host.StepFrames(1);
  }
  return spans;
}

TEST_F(Dressing, ATimedFaceReturnsToNormalThenBlinksEveryTwoToFourSeconds) {
  AnimalVisual* visual = Spawn("Bear", AnimalType::Bear)->Visual();
  visual->SetFace(AnimalFaceType::Sad, 2.0f);
  EXPECT_EQ(Drawing(visual->face), "Bear_Face_Sad");
  const auto spans = WatchFace(host, visual, 20.0);
  const double frame = host.FrameTime();
  // Holds even with the longest pauses: spans then start at about 0, 2, 6, 6.2, 10.2 and 10.4 s,
  // well within the 20 s watched.
  ASSERT_GE(spans.size(), 6u);
  EXPECT_EQ(spans[0].face, AnimalFaceType::Sad);
  EXPECT_EQ(spans[1].face, AnimalFaceType::Normal);
  EXPECT_NEAR(spans[1].from, 2.0, frame * 1.5);
  // From here on: Normal for 2 to 4 s, closed eyes for 0.2 s, again and again.
  for (size_t i = 1; i + 1 < spans.size(); ++i) {
    SCOPED_TRACE(i);
    const double length = spans[i + 1].from - spans[i].from;
    if (spans[i].face == AnimalFaceType::Normal) {
      EXPECT_EQ(spans[i + 1].face, AnimalFaceType::Sleeping);
      EXPECT_GE(length, 2.0 - frame * 1.5);
      EXPECT_LE(length, 4.0 + frame * 1.5);
    } else {
      EXPECT_EQ(spans[i].face, AnimalFaceType::Sleeping);
      EXPECT_NEAR(length, 0.2, frame * 1.5);
    }
  }
}

TEST_F(Dressing, AnUntimedFaceOtherThanNormalStaysAndNeverBlinks) {
  AnimalVisual* visual = Spawn("Bear", AnimalType::Bear)->Visual();
  visual->SetFace(AnimalFaceType::Smiling, 0.0f);
  // Twelve seconds is three times the longest pause between blinks, so a blink would have shown up
  // as a second span.
  const auto spans = WatchFace(host, visual, 12.0);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].face, AnimalFaceType::Smiling);
  // Blink is for a resting face only.
  visual->Blink();
  EXPECT_EQ(visual->GetFaceType(), AnimalFaceType::Smiling);
}

TEST_F(Dressing, AFaceTimerOfADestroyedCharacterDoesNothing) {
  Animal* bear = Spawn("Bear", AnimalType::Bear);
  bear->Visual()->SetFace(AnimalFaceType::Sad, 0.5f);
  engine::Object::Destroy(bear->GetSceneObject());
  // Covers the 0.5 s timer and also the longest wait for a blink after it, 4.5 s together.
  host.StepSeconds(6.0);
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

// A catalogue without the bear and without costumes, laid over the shipped one.
struct ShortCatalogueFiles {
  ShortCatalogueFiles() {
    // The member dir is already constructed when this body runs, so the file exists before anyone
    // asks for the configuration.
    dir.Write("Animals/AnimalPartManager.json", R"({"animalSVGs": ["Animals/Kinds/Quazo"], "costumes": []})");
  }
  engine::WorldConfig Config() const {
    engine::WorldConfig config;
    config.resourcesOverlay = dir.Path();
    return config;
  }
  test::TempDir dir;
};

// The order of the bases matters: ShortCatalogueFiles is constructed first, so the catalogue is
// written and its path known when Config() is passed to CharacterWorld. On destruction the world
// goes first and the directory object after it.
class ShortCatalogue : public ::testing::Test, public ShortCatalogueFiles, public CharacterWorld {
 protected:
  ShortCatalogue() : CharacterWorld(Config()) {}
};

TEST_F(ShortCatalogue, AMissingKindLeavesTheBodyAndAMissingCostumeIsQuiet) {
  AnimalVisual* visual = Spawn("Quazo", AnimalType::Quazo)->Visual();
  EXPECT_EQ(AnimalPartsManager::GetCostume(AnimalCostumeType::Baker), nullptr);
  // A costume that is not found gives null without an error; the missing kind below is the one
  // that is reported.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  visual->SetAnimalType(AnimalType::Bear);
  EXPECT_TRUE(log.Contains("You didn't assign Animal SVG of type: Bear"));
  EXPECT_EQ(Drawing(visual->head), "Quazo_Head");
  EXPECT_EQ(Drawing(visual->body), "Quazo_Body");
  // Back to a kind the catalogue has, so the next line tests the missing costume alone: the kind's
  // own body is used instead.
  visual->SetAnimalType(AnimalType::Quazo);
  visual->SetCostumeType(AnimalCostumeType::Baker);
  EXPECT_EQ(Drawing(visual->body), "Quazo_Body");
}

}  // namespace
