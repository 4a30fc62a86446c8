#pragma once
#include "engine/anim/VectorRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/farm/characters/AnimalCostumeType.h"
#include "game/foundation/animation/AnimalAnimationType.h"
#include "game/foundation/economy/AnimalType.h"
#include "game/foundation/shell/Helper.h"

namespace farm {

// Dresses a character: the kind's head and face on the kind's or the costume's body, at child or
// adult proportions, and keeps the face alive with a blink every few seconds.
class AnimalVisual : public engine::Component {
  ENGINE_TYPE(AnimalVisual, engine::Component)

 public:
  static void Reflect(engine::Fields<AnimalVisual>& f) {
    f.Add("animalType", &AnimalVisual::animalType)
        .Add("costumeType", &AnimalVisual::costumeType)
        .Add("faceType", &AnimalVisual::faceType)
        .Add("head", &AnimalVisual::head)
        .Add("leftHand", &AnimalVisual::leftHand)
        .Add("rightHand", &AnimalVisual::rightHand)
        .Add("leftLeg", &AnimalVisual::leftLeg)
        .Add("rightLeg", &AnimalVisual::rightLeg)
        .Add("body", &AnimalVisual::body)
        .Add("face", &AnimalVisual::face)
        .Add("hat", &AnimalVisual::hat)
        .Add("headParent", &AnimalVisual::headParent)
        .Add("bodyTransform", &AnimalVisual::bodyTransform)
        .Add("isChild", &AnimalVisual::isChild)
        .Add("childBodyScale", &AnimalVisual::childBodyScale)
        .Add("normalBodyScale", &AnimalVisual::normalBodyScale)
        .Method("Blink", &AnimalVisual::Blink)
        .Method("SetBodyParts", &AnimalVisual::SetBodyParts);
  }

  AnimalType animalType = AnimalType::Quazo;
  AnimalCostumeType costumeType = AnimalCostumeType::None;
  AnimalFaceType faceType = AnimalFaceType::Normal;
  engine::Ref<engine::VectorRenderer> head;
  engine::Ref<engine::VectorRenderer> leftHand;
  engine::Ref<engine::VectorRenderer> rightHand;
  engine::Ref<engine::VectorRenderer> leftLeg;
  engine::Ref<engine::VectorRenderer> rightLeg;
  engine::Ref<engine::VectorRenderer> body;
  engine::Ref<engine::VectorRenderer> face;
  engine::Ref<engine::VectorRenderer> hat;
  // Carries head, face and hat; it sits under the body, so a child's smaller body keeps an adult head.
  engine::Ref<engine::Transform> headParent;
  engine::Ref<engine::Transform> bodyTransform;
  bool isChild = false;
  float childBodyScale = 0.7f;
  float normalBodyScale = 1.0f;

  static constexpr float childHeadPosition = 0.1f;
  static constexpr float normalHeadPosition = 0.1f;
  static constexpr float childHatScale = 0.7f;
  static constexpr float blinkTime = 0.2f;
  static constexpr float minBlinkDelay = 2.0f;
  static constexpr float maxBlinkDelay = 4.0f;

  void SetAnimalType(AnimalType type);
  void SetCostumeType(AnimalCostumeType type);
  // Rebuilds every drawing from the current kind and costume, then shows the current face.
  void SetBodyParts();
  // A face for `time` seconds before Normal returns; with time 0 a Normal face blinks now and then
  // and any other face stays until the next call.
  void SetFace(AnimalFaceType newFace, float time);
  void Blink();

  AnimalType GetAnimalType() const { return animalType; }
  AnimalCostumeType GetAnimalCostumeType() const { return costumeType; }
  bool IsChild() const { return isChild; }
  bool IsVisible() const;
  AnimalFaceType GetFaceType() const { return faceType; }

  void Awake() override;
  void OnDestroy() override;
  bool IsBehaviour() const override { return false; }

 private:
  void CancelFaceTimer();

  Helper::InvokeHandle faceTimer;
};

}  // namespace farm
