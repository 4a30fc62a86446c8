#pragma once

namespace QZ::Base::Tween {

// The named easing curves of the framework's tweens. The values are stable: authored fields store them.
enum class QZTweenEaseType : int {
  LinearNone = 0,
  LinearEaseIn = 1,
  LinearEaseOut = 2,
  LinearEaseInOut = 3,
  BounceIn = 4,
  BounceOut = 5,
  BounceInOut = 6,
  BackIn = 7,
  BackOut = 8,
  BackInOut = 9,
  CircularIn = 10,
  CircularOut = 11,
  CircularInOut = 12,
  CubicIn = 13,
  CubicOut = 14,
  CubicInOut = 15,
  ElasticIn = 16,
  ElasticOut = 17,
  ElasticInOut = 18,
  ExpoIn = 19,
  ExpoOut = 20,
  ExpoInOut = 21,
  QuadIn = 22,
  QuadOut = 23,
  QuadInOut = 24,
  QuartIn = 25,
  QuartOut = 26,
  QuartInOut = 27,
  QuintIn = 28,
  QuintOut = 29,
  QuintInOut = 30,
  SineIn = 31,
  SineOut = 32,
  SineInOut = 33,
  StrongIn = 34,
  StrongOut = 35,
  StrongInOut = 36,
};

}  // namespace QZ::Base::Tween
