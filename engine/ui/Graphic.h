#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Base of the UI's visible elements. Nothing is drawn, but colour, tint and hit tests are
// real: the event system sends a touch to the topmost graphic that takes raycasts under it.
//
// `color` is the authored colour; transitions and cross-fades tint on top of it (the
// renderer colour), as a drawn element's colour would be multiplied.
class Graphic : public Component {
  ENGINE_TYPE(Graphic, Component)

 public:
  Color color = Color::White();
  bool raycastTarget = true;

  static void Reflect(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color).Add("raycastTarget", &Graphic::raycastTarget);
  }

  bool IsBehaviour() const override { return false; }

  RectTransform* GetRectTransform() const;
  // The nearest enabled canvas on or above this object.
  Canvas* GetCanvas() const;

  Color RendererColor() const { return rendererColor_; }
  void SetRendererColor(Color tint);
  void SetRendererAlpha(float alpha);
  // colour × tint, with the alpha of the canvas groups above as well: what a viewer would see.
  Color VisibleColor() const;

  // Tweens the tint to `target` over `duration` seconds (unscaled with ignoreTimeScale). Only the
  // alpha, only the colour, or both change. Inactive objects and zero durations jump at once.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  bool IsCrossFading() const;

  // Whether the event system would find this graphic at the screen point: active and enabled,
  // its rectangle, its own test, the masks above it and the canvas groups' blocking.
  bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // The size the content asks for; the rectangle's size unless a graphic knows better.
  virtual Vector2 PreferredSize() const;
  // Sizes the rectangle to the preferred size.
  virtual void SetNativeSize();

 protected:
  // The graphic's own test, for a point already inside its rectangle.
  virtual bool HitTestLocal(Vector2 /*localPoint*/) const { return true; }

 private:
  Routine Fade(Color from, Color to, float duration, bool unscaled);

  Color rendererColor_ = Color::White();
  RoutineHandle fade_;
};

}  // namespace engine
