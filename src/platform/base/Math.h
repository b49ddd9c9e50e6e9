#pragma once
// Small value types of the engine: vectors, colours, rectangles and the affine matrix of the
// node transforms. y points up; rotations are degrees, positive counter-clockwise about z.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace df {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline float Clamp(float _v, float _min, float _max) { return std::min(std::max(_v, _min), _max); }
inline float Clamp01(float _v) { return Clamp(_v, 0.0f, 1.0f); }
inline int Clamp(int _v, int _min, int _max) { return std::min(std::max(_v, _min), _max); }
inline float Lerp(float _a, float _b, float _t) { return _a + (_b - _a) * _t; }
/// True when the two values differ by less than a relative or absolute epsilon.
inline bool Approximately(float _a, float _b, float _eps = 1e-5f) {
  return std::fabs(_a - _b) <= _eps * std::max(1.0f, std::max(std::fabs(_a), std::fabs(_b)));
}

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float _x, float _y) : x(_x), y(_y) {}

  constexpr Vector2 operator+(Vector2 _o) const { return {x + _o.x, y + _o.y}; }
  constexpr Vector2 operator-(Vector2 _o) const { return {x - _o.x, y - _o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float _s) const { return {x * _s, y * _s}; }
  constexpr Vector2 operator/(float _s) const { return {x / _s, y / _s}; }
  /// Component-wise product.
  constexpr Vector2 Scale(Vector2 _o) const { return {x * _o.x, y * _o.y}; }
  Vector2& operator+=(Vector2 _o) { x += _o.x; y += _o.y; return *this; }
  Vector2& operator-=(Vector2 _o) { x -= _o.x; y -= _o.y; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
};
inline constexpr Vector2 operator*(float _s, Vector2 _v) { return _v * _s; }
inline constexpr float Dot(Vector2 _a, Vector2 _b) { return _a.x * _b.x + _a.y * _b.y; }
/// _v scaled to length 1; the zero vector for one shorter than 1e-6.
inline Vector2 Normalized(Vector2 _v) {
  const float len = _v.Length();
  return len > 1e-6f ? _v / len : Vector2{};
}
/// Component _axis of a vector: 0 is x, 1 is y (layouts and scrolling work on either axis).
inline float Axis(Vector2 _v, int _axis) { return _axis == 0 ? _v.x : _v.y; }
inline float& AxisRef(Vector2& _v, int _axis) { return _axis == 0 ? _v.x : _v.y; }

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float _x, float _y, float _z = 0.0f) : x(_x), y(_y), z(_z) {}
  constexpr Vector3(Vector2 _v) : x(_v.x), y(_v.y), z(0.0f) {}  // NOLINT: implicit as in the game's math

  constexpr Vector3 operator+(Vector3 _o) const { return {x + _o.x, y + _o.y, z + _o.z}; }
  constexpr Vector3 operator-(Vector3 _o) const { return {x - _o.x, y - _o.y, z - _o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float _s) const { return {x * _s, y * _s, z * _s}; }
  constexpr Vector3 operator/(float _s) const { return {x / _s, y / _s, z / _s}; }
  constexpr Vector3 Scale(Vector3 _o) const { return {x * _o.x, y * _o.y, z * _o.z}; }
  Vector3& operator+=(Vector3 _o) { x += _o.x; y += _o.y; z += _o.z; return *this; }
  Vector3& operator-=(Vector3 _o) { x -= _o.x; y -= _o.y; z -= _o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
};
inline constexpr Vector3 operator*(float _s, Vector3 _v) { return _v * _s; }

/// RGBA colour of four floats in 0..1; channels above 1 clamp only when drawn.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float _r, float _g, float _b, float _a = 1.0f) : r(_r), g(_g), b(_b), a(_a) {}
  /// From 0..255 channels, e.g. Color::Bytes(255, 128, 0).
  static constexpr Color Bytes(int _r, int _g, int _b, int _a = 255) {
    return {_r / 255.0f, _g / 255.0f, _b / 255.0f, _a / 255.0f};
  }
  /// From 0xRRGGBB, fully opaque.
  static constexpr Color Hex(uint32_t _rgb, float _a = 1.0f) {
    return {((_rgb >> 16) & 0xff) / 255.0f, ((_rgb >> 8) & 0xff) / 255.0f, (_rgb & 0xff) / 255.0f, _a};
  }

  constexpr Color operator+(Color _o) const { return {r + _o.r, g + _o.g, b + _o.b, a + _o.a}; }
  constexpr Color operator-(Color _o) const { return {r - _o.r, g - _o.g, b - _o.b, a - _o.a}; }
  constexpr Color operator*(float _s) const { return {r * _s, g * _s, b * _s, a * _s}; }
  /// Channel-wise product (tinting).
  constexpr Color operator*(Color _o) const { return {r * _o.r, g * _o.g, b * _o.b, a * _o.a}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float _a) const { return {r, g, b, _a}; }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
};

/// Axis-aligned rectangle: position of the lower-left corner and size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float _x, float _y, float _w, float _h) : x(_x), y(_y), width(_w), height(_h) {}
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(Vector2 _p) const {
    return _p.x >= x && _p.x <= x + width && _p.y >= y && _p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// Affine 3-D transform (3 × 4, row-major; the last row is implied 0 0 0 1).
struct Matrix {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  static Matrix Identity() { return {}; }
  /// Translation × rotation (Euler degrees, applied z, then x, then y) × scale.
  static Matrix TRS(Vector3 _t, Vector3 _eulerDeg, Vector3 _s);
  Matrix operator*(const Matrix& _o) const;
  Vector3 MultiplyPoint(Vector3 _p) const;
  Vector3 MultiplyVector(Vector3 _v) const;
  Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
  /// Inverse of an affine matrix; a singular matrix gives the identity.
  Matrix Inverse() const;
};

}  // namespace df
