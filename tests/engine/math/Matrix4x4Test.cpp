/*
 * Checks 4x4 matrices: storage, composition, inversion, decomposition and projection. Vectors are
 * columns, so in a product the rightmost matrix acts first and translation sits in the last
 * column. Objects face +Z, while the projections expect a view space that looks down -Z, so
 * visible points there have negative z. NearMatrix compares element by element, and SameRotation
 * compares the rotations themselves.
 */
#include "engine/math/Matrix4x4.h"
#include "support/MathExpect.h"

#include <gtest/gtest.h>


using namespace engine;
using engine::testing::Near;
using engine::testing::SameRotation;

namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      if (std::abs(actual(row, col) - expected(row, col)) > tolerance) {
        // Stops at the first element out of tolerance and names its row and column, so a failure
        // shows where the matrices part.
        return ::testing::AssertionFailure() << "(" << row << ", " << col << ") is " << actual(row, col)
                                             << ", expected " << expected(row, col);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(Matrix4x4, StorageIsColumnMajor) {
  Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
  // Index is column · 4 + row, so the x translation at row 0, column 3 is element 12.
  EXPECT_EQ(t.m[12], 1.0f);
  EXPECT_EQ(t(0, 3), 1.0f);
  EXPECT_EQ(t(2, 3), 3.0f);
  EXPECT_TRUE(Near(Vector3(t.GetColumn(3)), {1, 2, 3}));
  EXPECT_EQ(t.GetRow(1).w, 2.0f);
  Matrix4x4 m;
  m.SetRow(2, {1, 2, 3, 4});
  EXPECT_EQ(m(2, 1), 2.0f);
  // Row 2, column 1 is element 1 · 4 + 2 = 6.
  EXPECT_EQ(m.m[6], 2.0f);
  m.SetColumn(1, {5, 6, 7, 8});
  EXPECT_EQ(m(3, 1), 8.0f);
  EXPECT_TRUE(Matrix4x4::Identity().IsIdentity());
  EXPECT_FALSE(t.IsIdentity());
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::AngleAxis(90, Vector3::Up()), {2, 1, 1});
  // The point scales to (2, 0, 0), turns to (0, 0, -2), then moves by (1, 2, 3) to (1, 2, 1).
  EXPECT_TRUE(Near(m.MultiplyPoint3x4({1, 0, 0}), {1, 2, 1}));
  EXPECT_TRUE(Near(m.MultiplyPoint({1, 0, 0}), {1, 2, 1}));
  // Directions ignore translation, leaving just the scaled and turned (0, 0, -2).
  EXPECT_TRUE(Near(m.MultiplyVector({1, 0, 0}), {0, 0, -2}));
  Matrix4x4 composed = Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::AngleAxis(90, Vector3::Up())) *
                       Matrix4x4::Scale({2, 1, 1});
  EXPECT_TRUE(NearMatrix(m, composed));
  EXPECT_TRUE(Near(m.GetPosition(), {1, 2, 3}));
  Vector4 homogeneous = m * Vector4{0, 0, 1, 1};
  EXPECT_TRUE(Near(Vector3(homogeneous), {2, 2, 3}));
  EXPECT_EQ(homogeneous.w, 1.0f);
}

TEST(Matrix4x4, InverseRoundTrips) {
  // The set includes a mirrored scale and a perspective matrix, whose last row is not (0, 0, 0,
  // 1), so an inverse that assumes a plain transform would fail.
  const Matrix4x4 matrices[] = {
      Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4}),
      Matrix4x4::TRS({-5, 0.5f, 100}, Quaternion::Euler(-80, 170, 5), {0.1f, 0.1f, -7}),
      Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000),
      Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
  };
  for (const auto& m : matrices) {
    EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity(), 1e-4f));
    EXPECT_TRUE(NearMatrix(Matrix4x4::Inverse(m) * m, Matrix4x4::Identity(), 1e-4f));
  }
  Matrix4x4 trs = matrices[0];
  Vector3 p{7, -3, 2};
  EXPECT_TRUE(Near(trs.Inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p));
  // A flattened axis cannot be undone; the inverse is then the zero matrix, compared here with no
  // tolerance.
  EXPECT_TRUE(NearMatrix(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero(), 0));
}

TEST(Matrix4x4, DeterminantAndTranspose) {
  // Rotation and translation leave the determinant alone, so it is the product of the scales, 2 ·
  // 3 · 4.
  EXPECT_NEAR(Matrix4x4::TRS({4, 5, 6}, Quaternion::Euler(30, 60, 90), {2, 3, 4}).Determinant(), 24.0f, 1e-3f);
  EXPECT_NEAR(Matrix4x4::Scale({-1, 1, 1}).Determinant(), -1.0f, 1e-6f);
  EXPECT_EQ(Matrix4x4::Zero().Determinant(), 0.0f);
  Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Euler(10, 20, 30));
  // A pure rotation has perpendicular unit axes, which makes its transpose its inverse.
  EXPECT_TRUE(NearMatrix(r.Transpose(), r.Inverse()));
  EXPECT_EQ(Matrix4x4::Translate({1, 2, 3}).Transpose()(3, 0), 1.0f);
}

TEST(Matrix4x4, RotationAndLossyScaleComeBackOutOfTrs) {
  struct Case {
    Vector3 euler;
    Vector3 scale;
  };
  // A mirror on one axis can also be read as a mirror on another with a different rotation. The
  // last case fixes the choice: the minus sign comes back on X, together with the original
  // rotation.
  const Case cases[] = {
      {{30, 40, 50}, {2, 3, 4}},
      {{0, 90, 0}, {1, 1, 1}},
      {{-60, 200, 10}, {0.5f, 5, 0.25f}},
      {{30, 40, 50}, {-2, 3, 4}},
  };
  for (const auto& c : cases) {
    Quaternion rotation = Quaternion::Euler(c.euler);
    Matrix4x4 m = Matrix4x4::TRS({9, 8, 7}, rotation, c.scale);
    EXPECT_TRUE(SameRotation(m.Rotation(), rotation, 0.01f));
    EXPECT_TRUE(Near(m.LossyScale(), c.scale));
  }
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToMinusOneAndOne) {
  Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
  // Half of 90 degrees has a cotangent of 1, which is the y scale; dividing by the aspect of 2
  // gives 0.5 for x.
  EXPECT_NEAR(p(0, 0), 0.5f, 1e-6f);
  EXPECT_NEAR(p(1, 1), 1.0f, 1e-6f);
  EXPECT_NEAR(p(2, 2), -101.0f / 99.0f, 1e-6f);
  EXPECT_NEAR(p(2, 3), -200.0f / 99.0f, 1e-5f);
  EXPECT_EQ(p(3, 2), -1.0f);
  EXPECT_EQ(p(3, 3), 0.0f);
  // View space looks down -Z.
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -1}), {0, 0, -1}));
  EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -100}), {0, 0, 1}));
  EXPECT_TRUE(Near(p.MultiplyPoint({2, 1, -1}), {1, 1, -1}));
  // At depth 10 the view is 20 wide to each side and 10 high, so this is a corner. Its depth is
  // (1010 - 200) / 99 / 10 = 81/99, already close to 1 because perspective depth is not linear.
  EXPECT_TRUE(Near(p.MultiplyPoint({-20, 10, -10}), {-1, 1, 81.0f / 99.0f}));
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheClipCube) {
  Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
  EXPECT_TRUE(Near(o.MultiplyPoint({2, 1, -0.1f}), {1, 1, -1}));
  EXPECT_TRUE(Near(o.MultiplyPoint({-2, -1, -10}), {-1, -1, 1}));
  // The first four arguments are left, right, bottom and top, so the middle of an 800 by 600 area
  // lands on the origin.
  Matrix4x4 offCentre = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
  EXPECT_TRUE(Near(offCentre.MultiplyPoint({400, 300, 0}), {0, 0, 0}));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
  // The target lies along +Z, so no turn is needed and the result is the object's own placement,
  // not the inverse a camera view would use.
  EXPECT_TRUE(NearMatrix(Matrix4x4::LookAt({1, 2, 3}, {1, 2, 10}, Vector3::Up()), Matrix4x4::Translate({1, 2, 3})));
  Matrix4x4 m = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::Up());
  EXPECT_TRUE(SameRotation(m.Rotation(), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Forward()), Vector3::Right()));
}
