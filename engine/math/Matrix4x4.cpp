/*
 * Builds, combines, inverts and takes apart 4x4 transforms stored column by column, so translation
 * sits in m[12] to m[14] and a product applies its right-hand factor first. Determinant and
 * Inverse share ComputeMinors, which works in double; they narrow to float only at the end.
 * Rotation rebuilds an orthonormal frame from two of the columns, and LossyScale measures all
 * three against that frame, so the two must stay consistent with each other.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// 2x2 minors of the top two rows and of the bottom two rows; the determinant and the adjugate
// both come from these.
struct Minors {
  // Both arrays are indexed by column pair in the order 01, 02, 03, 12, 13, 23. Determinant and
  // Inverse rely on this order.
  double top[6];
  double bottom[6];
  double Determinant() const {
    // Each top minor is multiplied by the bottom minor of the two remaining columns, so top[0]
    // (columns 0 and 1) meets bottom[5] (columns 2 and 3). The signs belong to that pairing.
    return top[0] * bottom[5] - top[1] * bottom[4] + top[2] * bottom[3] + top[3] * bottom[2] -
           top[4] * bottom[1] + top[5] * bottom[0];
  }
};

Minors ComputeMinors(const Matrix4x4& matrix) {
  // Widening before the products keeps float rounding out of the subtractions, where nearly equal
  // terms cancel.
  auto a = [&matrix](int row, int col) { return static_cast<double>(matrix(row, col)); };
  Minors n;
  n.top[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  n.top[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  n.top[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  n.top[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  n.top[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  n.top[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  n.bottom[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  n.bottom[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  n.bottom[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  n.bottom[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  n.bottom[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  n.bottom[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  return n;
}

}  // namespace

bool Matrix4x4::IsIdentity() const {
  for (int i = 0; i < 16; ++i) {
    // Multiples of 5 (0, 5, 10, 15) are the diagonal. The comparison is exact, so a product that
    // only rounds close to identity fails.
    float expected = (i % 5 == 0) ? 1.0f : 0.0f;
    if (m[i] != expected) return false;
  }
  return true;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 result = Identity();
  result.m[12] = v.x;
  result.m[13] = v.y;
  result.m[14] = v.z;
  return result;
}

// Expects a unit quaternion and does not normalise; another length makes the 3x3 part something
// other than a pure rotation.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r = Identity();
  r(0, 0) = 1.0f - 2.0f * (yy + zz);
  r(0, 1) = 2.0f * (xy - wz);
  r(0, 2) = 2.0f * (xz + wy);
  r(1, 0) = 2.0f * (xy + wz);
  r(1, 1) = 1.0f - 2.0f * (xx + zz);
  r(1, 2) = 2.0f * (yz - wx);
  r(2, 0) = 2.0f * (xz - wy);
  r(2, 1) = 2.0f * (yz + wx);
  r(2, 2) = 1.0f - 2.0f * (xx + yy);
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 result = Identity();
  result.m[0] = v.x;
  result.m[5] = v.y;
  result.m[10] = v.z;
  return result;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 result = Rotate(rotation);
  // Scaling the columns of the rotation equals multiplying by a scale matrix on the right, and
  // writing the translation afterwards equals multiplying by it on the left. This avoids two full
  // matrix products.
  for (int row = 0; row < 3; ++row) {
    result(row, 0) *= scale.x;
    result(row, 1) *= scale.y;
    result(row, 2) *= scale.z;
  }
  result.m[12] = position.x;
  result.m[13] = position.y;
  result.m[14] = position.z;
  return result;
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Expansion by 2x2 minors of the top two and bottom two rows, in double for round trips.
  auto a = [this](int row, int col) { return static_cast<double>((*this)(row, col)); };
  Minors n = ComputeMinors(*this);
  const double* s = n.top;
  const double* c = n.bottom;
  double det = n.Determinant();
  // Only an exact zero, infinity or NaN counts as singular; a tiny determinant is still inverted.
  // Callers can recognise failure by the zero matrix.
  if (det == 0.0 || !std::isfinite(det)) return Zero();
  double inv = 1.0 / det;
  // This is the adjugate, the transposed cofactors. Its first two columns use the bottom minors
  // and its last two the top minors, so a change to the index order in ComputeMinors must be
  // carried through here.
  double r[4][4] = {
      {a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3], -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3],
       a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3], -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]},
      {-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1], a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1],
       -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1], a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]},
      {a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0], -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0],
       a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0], -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]},
      {-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0], a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0],
       -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0], a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]}};
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) result(row, col) = static_cast<float>(r[row][col] * inv);
  }
  return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) result(row, col) = (*this)(col, row);
  }
  return result;
}

float Matrix4x4::Determinant() const { return static_cast<float>(ComputeMinors(*this).Determinant()); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Matrix4x4& a = *this;
  float x = a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3);
  float y = a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3);
  float z = a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3);
  float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
  // With a bottom row of 0, 0, 0, 1 w is 1 and the divide changes nothing. A point whose w is 0
  // gets infinite or NaN components.
  float invW = 1.0f / w;
  return {x * invW, y * invW, z * invW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out column 3, so directions and offsets are not shifted by the translation. The result is
// not normalised and keeps the scale.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // The angle is the full vertical field of view: y gets the plain cotangent and x is divided by
  // aspect. At 90 degrees the cotangent is about 1.
  float cotangent = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
  float depth = zNear - zFar;
  Matrix4x4 result;
  result(0, 0) = cotangent / aspect;
  result(1, 1) = cotangent;
  // With zNear 1 and zFar 3 these two entries are -2 and -3. A point at z = -1 gets -1 with w 1,
  // and one at z = -3 gets 3 with w 3, so depth runs from -1 to 1 after the divide.
  result(2, 2) = (zFar + zNear) / depth;
  result(2, 3) = 2.0f * zFar * zNear / depth;
  // Copies -z into w, which makes the later divide shrink distant points. m[15] has to stay 0 for
  // this, hence the start from a zero matrix.
  result(3, 2) = -1.0f;
  return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 result = Identity();
  result(0, 0) = 2.0f / (right - left);
  result(1, 1) = 2.0f / (top - bottom);
  result(2, 2) = -2.0f / (zFar - zNear);
  // Recentres the range: for left 0 and right 10 the scale is 0.2 and the offset -1, so 0 maps to
  // -1 and 10 to 1. Opposite bounds must differ.
  result(0, 3) = -(right + left) / (right - left);
  result(1, 3) = -(top + bottom) / (top - bottom);
  result(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return result;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  Matrix4x4 result = Rotate(Quaternion::LookRotation(to - from, up));
  result.m[12] = from.x;
  result.m[13] = from.y;
  result.m[14] = from.z;
  return result;
}

Vector4 Matrix4x4::GetColumn(int index) const {
  const float* c = m + index * 4;
  return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
  // Row elements lie four floats apart, whereas a column is contiguous. The index is not checked
  // and must be 0 to 3.
  return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  float* c = m + index * 4;
  c[0] = column.x;
  c[1] = column.y;
  c[2] = column.z;
  c[3] = column.w;
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  m[index] = row.x;
  m[4 + index] = row.y;
  m[8 + index] = row.z;
  m[12 + index] = row.w;
}

Quaternion Matrix4x4::Rotation() const {
  Vector3 up{m[4], m[5], m[6]};
  Vector3 forward{m[8], m[9], m[10]};
  // The x column is not read, so a mirrored x axis does not show in the rotation and turns up as a
  // negative x in LossyScale.
  return Quaternion::LookRotation(forward, up);
}

// Projects each column onto its rotated axis, which keeps the sign. A scale of (1, 1, -1) reads
// back as (-1, 1, 1), because Rotation follows the flipped forward axis and its derived right axis
// flips with it.
Vector3 Matrix4x4::LossyScale() const {
  Quaternion rotation = Rotation();
  return {Vector3::Dot(rotation * Vector3::Right(), Vector3{m[0], m[1], m[2]}),
          Vector3::Dot(rotation * Vector3::Up(), Vector3{m[4], m[5], m[6]}),
          Vector3::Dot(rotation * Vector3::Forward(), Vector3{m[8], m[9], m[10]})};
}

bool Matrix4x4::ValidTRS() const {
  // These four are the bottom row, which must match an affine transform exactly. Skew in the 3x3
  // part is not tested.
  if (m[3] != 0.0f || m[7] != 0.0f || m[11] != 0.0f || m[15] != 1.0f) return false;
  // Uses the float determinant, so a uniform scale of 1e-20 underflows to 0 and is rejected,
  // although Inverse still sees a non-zero double.
  return std::isfinite(Determinant()) && Determinant() != 0.0f;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // The sums go into a separate matrix, since a and b are read until the last element and may be
  // the same object.
  Matrix4x4 result;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      result(row, col) = sum;
    }
  }
  return result;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
          a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int col = 0; col < 4; ++col) {
    // Closeness is decided by Vector4's own !=, so this test need not be as strict as IsIdentity.
    if (a.GetColumn(col) != b.GetColumn(col)) return false;
  }
  return true;
}

}  // namespace engine
