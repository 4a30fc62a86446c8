/*
 * Bundles the sprites Selectable swaps in and registers them for reflection; the normal state has
 * no entry because Selectable clears the override for it.
 */
#pragma once
#include <memory>

#include "engine/core/Fields.h"
#include "engine/ui/Sprite.h"

namespace engine {

// The sprites of a control's states for a sprite-swap transition.
struct SpriteState {
  // May be empty, in which case entering the state clears the override too.
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;

  static void Reflect(Fields<SpriteState>& fields) {
    fields.Add("highlightedSprite", &SpriteState::highlightedSprite)
        .Add("pressedSprite", &SpriteState::pressedSprite)
        .Add("selectedSprite", &SpriteState::selectedSprite)
        .Add("disabledSprite", &SpriteState::disabledSprite);
  }
};

}  // namespace engine
