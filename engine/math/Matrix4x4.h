#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 matrix, column-major: element (row, col) is m[col * 4 + row]. Points are column vectors (M * p).
struct Matrix4x4 {
  float m[16] = {};

  constexpr Matrix4x4() = default;
  // Built from its four columns.
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
  // Flat column-major index.
  constexpr float& operator[](int index) { return m[index]; }
  constexpr float operator[](int index) const { return m[index]; }

  static constexpr Matrix4x4 Zero() { return {}; }
  static constexpr Matrix4x4 Identity() {
    return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
  }
  bool IsIdentity() const;

  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  // Translation * Rotation * Scale.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) { *this = TRS(position, rotation, scale); }

  // The zero matrix when singular.
  Matrix4x4 Inverse() const;
  static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.Inverse(); }
  Matrix4x4 Transpose() const;
  static Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.Transpose(); }
  float Determinant() const;
  static float Determinant(const Matrix4x4& matrix) { return matrix.Determinant(); }

  // Full transform with the divide by w.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform: ignores the projective row.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Rotation and scale only.
  Vector3 MultiplyVector(Vector3 vector) const;

  // Projection to OpenGL-style clip space (-1..1 depth) for a view space looking down -Z.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Object-to-world transform at `from` whose +Z faces `to` (not a view matrix).
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, Vector4 column);
  void SetRow(int index, Vector4 row);

  Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
  // Rotation of the upper 3x3 with the scale removed (forward and up kept, right re-derived).
  Quaternion Rotation() const;
  // Scale along the rotated axes; signs are folded into Rotation() where they cannot be separated.
  Vector3 LossyScale() const;
  bool ValidTRS() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
