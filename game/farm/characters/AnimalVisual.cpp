/*
 * Puts the drawings of an animal kind and an optional costume on the renderers, and runs the face.
 * A change of kind or costume redraws through SetBodyParts, which ends in SetFace. SetFace, Blink
 * and a timer form a loop: Normal waits a random delay, Blink shows Sleeping briefly, and the
 * timer brings Normal back. Blinks and timed faces share that one timer, so SetFace cancels the
 * pending callback before it sets another.
 */
#include "game/farm/characters/AnimalVisual.h"

#include "engine/core/SceneObject.h"
#include "engine/loop/World.h"
#include "game/farm/characters/AnimalPartsManager.h"

namespace farm {

namespace {

void Draw(const engine::Ref<engine::VectorRenderer>& renderer, std::shared_ptr<engine::VectorAsset> drawing) {
  if (renderer) renderer->SetAsset(std::move(drawing));
}

void SetLocalHeight(const engine::Ref<engine::VectorRenderer>& renderer, float height) {
  if (!renderer) return;
  engine::Transform* transform = renderer->GetTransform();
  engine::Vector3 position = transform->LocalPosition();
  position.y = height;
  transform->SetLocalPosition(position);
}

}  // namespace

void AnimalVisual::Awake() { SetBodyParts(); }

void AnimalVisual::OnDestroy() { CancelFaceTimer(); }

void AnimalVisual::SetAnimalType(AnimalType type) {
  animalType = type;
  SetBodyParts();
}

void AnimalVisual::SetCostumeType(AnimalCostumeType type) {
  costumeType = type;
  SetBodyParts();
}

void AnimalVisual::SetBodyParts() {
  const AnimalSVGs* svgs = AnimalPartsManager::GetSVG(animalType);
  // Without drawings for the kind, the character keeps the look it already has.
  if (!svgs) return;
  Draw(head, svgs->head);

  if (costumeType != AnimalCostumeType::None) {
    if (const AnimalCostume* costume = AnimalPartsManager::GetCostume(costumeType)) {
      Draw(body, costume->body);
      Draw(leftHand, costume->hand);
      Draw(rightHand, costume->hand);
      Draw(leftLeg, costume->leg);
      Draw(rightLeg, costume->leg);
      Draw(hat, costume->hat);
      if (hat) hat->GetTransform()->SetLocalScale(engine::Vector3::One() * (svgs->IsChild() ? childHatScale : 1.0f));
    }
  } else {
    Draw(body, svgs->body);
    Draw(leftHand, svgs->hand);
    Draw(rightHand, svgs->hand);
    Draw(leftLeg, svgs->leg);
    Draw(rightLeg, svgs->leg);
    // A kind without a hat of its own shows none.
    Draw(hat, svgs->hat);
  }
  SetLocalHeight(hat, svgs->HatOffset());

  isChild = svgs->IsChild();
  if (headParent) {
    headParent->SetLocalPosition({0.0f, isChild ? childHeadPosition : normalHeadPosition, 0.0f});
    // The inverse scale cancels the smaller body: 0.7 times 1 / 0.7 gives 1, so a child's head
    // keeps its full size. The division needs a childBodyScale other than zero.
    headParent->SetLocalScale(engine::Vector3::One() * (isChild ? 1.0f / childBodyScale : 1.0f));
  }
  if (bodyTransform) bodyTransform->SetLocalScale(engine::Vector3::One() * (isChild ? childBodyScale : normalBodyScale));
  SetFace(faceType, 0.0f);
}

void AnimalVisual::SetFace(AnimalFaceType newFace, float time) {
  faceType = newFace;
  if (const AnimalSVGs* svgs = AnimalPartsManager::GetSVG(animalType)) {
    Draw(face, svgs->GetFace(newFace));
    SetLocalHeight(face, svgs->FaceOffset());
  }
  CancelFaceTimer();
  if (time > 0.0f) {
    faceTimer = Helper::Invoke(this, [this] { SetFace(AnimalFaceType::Normal, 0.0f); }, time);
    return;
  }
  if (faceType != AnimalFaceType::Normal) return;
  // Drawn anew after every blink, between 2 and 4 seconds, so characters on screen do not keep
  // blinking in step.
  const float delay = engine::World::Current().GetRandom().Range(minBlinkDelay, maxBlinkDelay);
  faceTimer = Helper::Invoke(this, [this] { Blink(); }, delay);
}

void AnimalVisual::Blink() {
  if (faceType == AnimalFaceType::Normal) SetFace(AnimalFaceType::Sleeping, blinkTime);
}

// The body renderer decides; without one, a face reference that is set counts as visible.
bool AnimalVisual::IsVisible() const {
  if (body) return body->IsDrawn();
  return static_cast<bool>(face);
}

void AnimalVisual::CancelFaceTimer() {
  if (!faceTimer) return;
  Helper::CancelInvoke(faceTimer);
  faceTimer = {};
}

}  // namespace farm
