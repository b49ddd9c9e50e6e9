/*
 * Builds, combines, applies and inverts affine matrices. Points are columns to the right of the
 * matrix, so a * b applies b first, and column 3 holds the translation.
 */
#include "platform/base/Math.h"

namespace df {

Matrix Matrix::TRS(Vector3 _t, Vector3 _eulerDeg, Vector3 _s) {
  const float cx = std::cos(_eulerDeg.x * kDeg2Rad), sx = std::sin(_eulerDeg.x * kDeg2Rad);
  const float cy = std::cos(_eulerDeg.y * kDeg2Rad), sy = std::sin(_eulerDeg.y * kDeg2Rad);
  const float cz = std::cos(_eulerDeg.z * kDeg2Rad), sz = std::sin(_eulerDeg.z * kDeg2Rad);
  // R = Ry · Rx · Rz: z is applied first, then x, then y.
  const float r[3][3] = {
      {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
      {cx * sz, cx * cz, -sx},
      {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
  };
  Matrix out;
  const float s[3] = {_s.x, _s.y, _s.z};
  for (int i = 0; i < 3; ++i) {
    // Scaling whole columns makes the scale act along the node's own axes, before the rotation.
    for (int j = 0; j < 3; ++j) out.m[i][j] = r[i][j] * s[j];
  }
  out.m[0][3] = _t.x;
  out.m[1][3] = _t.y;
  out.m[2][3] = _t.z;
  return out;
}

Matrix Matrix::operator*(const Matrix& _o) const {
  Matrix out;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = m[i][0] * _o.m[0][j] + m[i][1] * _o.m[1][j] + m[i][2] * _o.m[2][j];
      // The implied last row of _o is 0 0 0 1, so this matrix's translation enters column 3 only.
      if (j == 3) v += m[i][3];
      out.m[i][j] = v;
    }
  }
  return out;
}

Vector3 Matrix::MultiplyPoint(Vector3 _p) const {
  return {m[0][0] * _p.x + m[0][1] * _p.y + m[0][2] * _p.z + m[0][3],
          m[1][0] * _p.x + m[1][1] * _p.y + m[1][2] * _p.z + m[1][3],
          m[2][0] * _p.x + m[2][1] * _p.y + m[2][2] * _p.z + m[2][3]};
}

// Leaves column 3 out, so directions and offsets turn and scale but do not shift; Inverse relies
// on this.
Vector3 Matrix::MultiplyVector(Vector3 _v) const {
  return {m[0][0] * _v.x + m[0][1] * _v.y + m[0][2] * _v.z,
          m[1][0] * _v.x + m[1][1] * _v.y + m[1][2] * _v.z,
          m[2][0] * _v.x + m[2][1] * _v.y + m[2][2] * _v.z};
}

Matrix Matrix::Inverse() const {
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], i = m[2][2];
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // The limit is absolute: a uniform scale of 0.00001 has a determinant near 1e-15 and also yields
  // the identity.
  if (std::fabs(det) < 1e-12f) return Identity();
  const float inv = 1.0f / det;
  Matrix out;
  // The 3 × 3 part is the transposed cofactor matrix divided by the determinant.
  out.m[0][0] = (e * i - f * h) * inv;
  out.m[0][1] = (c * h - b * i) * inv;
  out.m[0][2] = (b * f - c * e) * inv;
  out.m[1][0] = (f * g - d * i) * inv;
  out.m[1][1] = (a * i - c * g) * inv;
  out.m[1][2] = (c * d - a * f) * inv;
  out.m[2][0] = (d * h - e * g) * inv;
  out.m[2][1] = (b * g - a * h) * inv;
  out.m[2][2] = (a * e - b * d) * inv;
  const Vector3 t = Translation();
  // Undoing p' = A p + t gives p = A⁻¹ p' - A⁻¹ t. A scale of 2 with a shift of 6 inverts to a
  // scale of 0.5 with a shift of -3.
  const Vector3 it = out.MultiplyVector(t);
  out.m[0][3] = -it.x;
  out.m[1][3] = -it.y;
  out.m[2][3] = -it.z;
  return out;
}

}  // namespace df
