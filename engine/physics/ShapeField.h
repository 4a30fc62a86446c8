#pragma once
#include <cstdint>

#include "engine/core/FieldCodec.h"

namespace engine {

// Grows whenever an authored size of any collider's shape is assigned.
uint64_t ShapeEpoch();
void NoteShapesChanged();

// An authored size of a collider's shape (centre, size, radius ...). It reads as its value;
// assigning it tells the physics world, whose query tree would otherwise have to ask every
// collider before every ray whether its shape had changed. Only whole values are assigned
// (`box->size = {1, 2, 3}`), so no change can slip past.
template <class T>
class ShapeField {
 public:
  constexpr ShapeField(const T& value = T{}) : value_(value) {}  // NOLINT: reads and writes as a T
  ShapeField(const ShapeField& other) : value_(other.value_) {}
  ShapeField& operator=(const ShapeField& other) { return *this = other.value_; }
  ShapeField& operator=(const T& value) {
    value_ = value;
    NoteShapesChanged();
    return *this;
  }

  operator const T&() const { return value_; }  // NOLINT: reads as a T
  const T& Get() const { return value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_;
};

template <class T>
struct FieldCodec<ShapeField<T>> {
  static void Read(const Json& j, ShapeField<T>& v, ReadContext& c) {
    T value = v.Get();
    FieldCodec<T>::Read(j, value, c);
    v = value;
  }
  static void Write(Json& out, const ShapeField<T>& v) { FieldCodec<T>::Write(out, v.Get()); }
  static void Copy(const ShapeField<T>& source, ShapeField<T>& target, CloneContext&) { target = source.Get(); }
};

}  // namespace engine
