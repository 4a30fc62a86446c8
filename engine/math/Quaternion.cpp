/*
 * Converts rotations between quaternions, Euler angles, axis-angle pairs and direction vectors,
 * and interpolates between them. Direction input is turned into an orthonormal frame by
 * LookRotation and then into a quaternion by FromRotationColumns; FromToRotation handles the case
 * where up gives no usable frame. Since q and -q are the same rotation, the blending code and
 * Angle first deal with the sign. Slerp, Lerp and RotateTowards all end in the unclamped blends,
 * which return normalised results. Degenerate input mostly falls back to identity.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Maps degrees into [0, 360) after rounding to float.
float WrapDegrees(double degrees) {
  // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  auto result = static_cast<float>(wrapped);
  // A tiny negative angle plus 360 can round up to exactly 360 as a float, which would break the
  // half-open range.
  return result >= 360.0f ? 0.0f : result;
}

// Rotation taking the unit axes to the given orthonormal columns.
Quaternion FromRotationColumns(Vector3 right, Vector3 up, Vector3 forward) {
  // The digits are row then column, so each argument fills one column.
  float m00 = right.x, m10 = right.y, m20 = right.z;
  float m01 = up.x, m11 = up.y, m21 = up.z;
  float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch computes one component from a square root and divides by it for the others.
  // Choosing a large one avoids dividing by nearly zero: identity has trace 3, s = 4 and w = 1,
  // while a half turn has trace -1 and needs another branch.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  // Negating all four components keeps the rotation and gives a non-negative w, so equal frames
  // yield a consistent sign.
  if (q.w < 0.0f) q = Scaled(q, -1.0f);
  return q.Normalized();
}

Vector3 AnyPerpendicular(Vector3 v) {
  Vector3 axis = Vector3::Cross(v, Vector3::Right());
  // The first cross product vanishes when v lies along Right; Up is then certain not to be
  // parallel.
  if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(v, Vector3::Up());
  return axis.Normalized();
}

}  // namespace

// The roll about z is applied first, then x, then y. EulerAngles undoes this same order, so the
// two must change together.
Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  double hx = xDegrees * kDeg2Rad * 0.5;
  double hy = yDegrees * kDeg2Rad * 0.5;
  double hz = zDegrees * kDeg2Rad * 0.5;
  // Turns about one or two axes are the common case: sin(±0) is ±0 and cos(±0) is 1 exactly,
  // so skipping those calls changes no bit of the result.
  double sx = hx == 0.0 ? hx : std::sin(hx), cx = hx == 0.0 ? 1.0 : std::cos(hx);
  double sy = hy == 0.0 ? hy : std::sin(hy), cy = hy == 0.0 ? 1.0 : std::cos(hy);
  double sz = hz == 0.0 ? hz : std::sin(hz), cz = hz == 0.0 ? 1.0 : std::cos(hz);
  // qy * qx * qz expanded.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz),
          static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz),
          static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (norm < 1e-12) return Vector3::Zero();
  qx /= norm; qy /= norm; qz /= norm; qw /= norm;
  // Entries of R = Ry * Rx * Rz that isolate each angle.
  double sinPitch = -2.0 * (qy * qz - qw * qx);  // -R12
  double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  double r01 = 2.0 * (qx * qy - qw * qz);
  double r02 = 2.0 * (qx * qz + qw * qy);
  double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  double r10 = 2.0 * (qx * qy + qw * qz);
  double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  sinPitch = sinPitch > 1.0 ? 1.0 : (sinPitch < -1.0 ? -1.0 : sinPitch);
  double pitch = std::asin(sinPitch);
  // The limit is a pitch of about 89.92 degrees. There only yaw minus roll (or their sum when
  // looking the other way) can be recovered: Euler(90, 30, 10) comes back as (90, 20, 0).
  if (std::abs(sinPitch) > 0.999999) {
    // Gimbal lock: yaw and roll turn about the same axis, so keep it all in yaw.
    double yaw = std::atan2(sinPitch > 0.0 ? r01 : -r01, r00);
    return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), 0.0f};
  }
  double yaw = std::atan2(r02, r22);
  double roll = std::atan2(r10, r11);
  return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 unit = axis.Normalized();
  // An axis that normalises to zero defines no turn, so the angle is ignored.
  if (unit.SqrMagnitude() == 0.0f) return Identity();
  double half = degrees * kDeg2Rad * 0.5;
  auto s = static_cast<float>(std::sin(half));
  return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  Quaternion q = Normalized();
  // Rounding can leave w slightly above 1, for which acos returns NaN. A negative w gives an angle
  // over 180, so this is not always the shorter turn.
  float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
  degrees = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
  float sinHalf = std::sqrt(Mathf::Max(0.0f, 1.0f - cosHalf * cosHalf));
  // Near 0 or 360 degrees the vector part is too small to give a direction, so a fixed axis is
  // reported with the angle.
  if (sinHalf < 1e-6f) {
    axis = Vector3::Right();
    return;
  }
  axis = Vector3{q.x, q.y, q.z} / sinHalf;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  // The operand order matters: Cross(Up, Forward) is Right, and swapping it would mirror the
  // frame.
  Vector3 right = Vector3::Cross(upwards, f);
  // upwards is zero or parallel to f, so no right axis exists; the shortest turn from +Z is used
  // and roll is left to it.
  if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
  right = right.Normalized();
  Vector3 up = Vector3::Cross(f, right);
  return FromRotationColumns(right, up, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
  float dot = Vector3::Dot(a, b);
  if (dot >= 1.0f - 1e-7f) return Identity();
  // For opposite vectors both the cross product and 1 + dot approach zero, so the formula below
  // has nothing to normalise. A half turn about some perpendicular axis serves instead.
  if (dot <= -1.0f + 1e-6f) return AngleAxis(180.0f, AnyPerpendicular(a));
  // Half-way quaternion: (a x b, 1 + a.b) normalised rotates a onto b.
  Vector3 axis = Vector3::Cross(a, b);
  // For x onto y this is (0, 0, 1, 1), normalised to about (0, 0, 0.707, 0.707), a quarter turn
  // about z.
  return Quaternion{axis.x, axis.y, axis.z, 1.0f + dot}.Normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float sqrNorm = Dot(q, q);
  if (sqrNorm == 0.0f) return {-q.x, -q.y, -q.z, q.w};
  // Dividing by the squared length makes this a true inverse for non-unit input too: (0, 0, 0, 2)
  // gives w = 0.5.
  return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  // Differences under roughly 0.16 degrees are reported as 0, which makes RotateTowards jump to
  // its goal even for a zero step.
  if (dot > 0.999999f) return 0.0f;
  return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float dot = Dot(a, b);
  // A negative dot means the long way round; flipping b keeps its rotation and shortens the path.
  if (dot < 0.0f) {
    b = Scaled(b, -1.0f);
    dot = -dot;
  }
  // Dividing by sinTheta loses accuracy as it nears zero, and over so small an arc the normalised
  // lerp is nearly identical.
  if (dot > 0.9995f) return LerpUnclamped(a, b, t);
  float theta = std::acos(Mathf::Min(dot, 1.0f));
  float sinTheta = std::sin(theta);
  float weightA = std::sin((1.0f - t) * theta) / sinTheta;
  float weightB = std::sin(t * theta) / sinTheta;
  return Sum(Scaled(a, weightA), Scaled(b, weightB)).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
  return Sum(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // For 90 degrees apart and a step of 30, t is 1/3. The cap at 1 prevents overshoot, while a
  // negative step turns away from the goal.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalized() const {
  float magnitude = std::sqrt(Dot(*this, *this));
  // Near-zero length would make the reciprocal blow up, so such input becomes identity.
  if (magnitude < 1e-12f) return Identity();
  return Scaled(*this, 1.0f / magnitude);
}

}  // namespace engine
