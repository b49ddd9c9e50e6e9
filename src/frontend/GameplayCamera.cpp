#include "frontend/GameplayCamera.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace df {

void GameplayCamera::Start() {
  Node* moved = Moved();
  m_AuthoredBot = m_BotPosition;
  if (m_ViewTopLayer != nullptr) m_AuthoredTopLayer = m_ViewTopLayer->LocalPosition();
  if (m_ViewMiddleLayer != nullptr) m_AuthoredMiddleLayer = m_ViewMiddleLayer->LocalPosition();
  if (m_StartAtTop) moved->SetLocalPosition(m_TopPosition);
  Update();
}

void GameplayCamera::Update() {
  if (m_FrameCamera == nullptr || m_GroundHalfHeight <= 0.0f) return;
  const float lift = std::max(0.0f, m_FrameCamera->m_OrthographicSize - m_GroundHalfHeight);
  const Vector3 bot = m_AuthoredBot + Vector3{0.0f, lift, 0.0f};
  if (bot == m_BotPosition) return;
  // A camera resting at the ground follows its stop: one placed there, or one whose last glide
  // ended there (a hair short of the stop; a glide under way aims at the new stop by itself).
  if (m_AtGround || Moved()->LocalPosition() == m_BotPosition) Moved()->SetLocalPosition(Moved()->LocalPosition() + (bot - m_BotPosition));
  m_BotPosition = bot;
  if (m_ViewTopLayer != nullptr) m_ViewTopLayer->SetLocalPosition(m_AuthoredTopLayer + Vector3{0.0f, 2.0f * lift, 0.0f});
  if (m_ViewMiddleLayer != nullptr) m_ViewMiddleLayer->SetLocalPosition(m_AuthoredMiddleLayer + Vector3{0.0f, lift, 0.0f});
}

Node* GameplayCamera::Moved() {
  if (m_Transform == nullptr) m_Transform = GetNode();
  return m_Transform;
}

void GameplayCamera::TeleportToTop() { TeleportTo(true); }

void GameplayCamera::TeleportTo(bool _top) {
  ++m_GlideKey;
  m_Gliding = false;
  m_AtGround = !_top;
  Moved()->SetLocalPosition(_top ? m_TopPosition : m_BotPosition);
}

void GameplayCamera::GoTo(bool _top) { StartGlide(_top, _top ? m_UpSpeed : m_DownSpeed); }

void GameplayCamera::GoDownShort() { StartGlide(false, m_ShortDownSpeed); }

void GameplayCamera::StartGlide(bool _top, float _speed) {
  m_AtGround = false;
  Moved()->SetLocalPosition(_top ? m_BotPosition : m_TopPosition);
  m_Gliding = true;
  m_GlidingUp = _top;
  StartRoutine(Glide(_top, _speed, ++m_GlideKey));
}

void GameplayCamera::SkipGlide() {
  if (!m_Gliding) return;
  const bool top = m_GlidingUp;
  TeleportTo(top);  // ends the routine, which then raises nothing
  if (top) {
    OnSmoothTop.Raise();
  } else {
    OnSmoothDown.Raise();
  }
}

Routine GameplayCamera::Glide(bool _top, float _speed, uint8_t _key) {
  const AnimationCurve& curve = _top ? m_MovUpCurve : m_MovDownCurve;
  float t = 0.0f;
  while (true) {
    // The glide never snaps to its end: the last position applied is the last t below 1. Its
    // ends are read each frame: the ground stop moves when the screen changes shape.
    const Vector3 from = _top ? m_BotPosition : m_TopPosition;
    const Vector3 to = _top ? m_TopPosition : m_BotPosition;
    Moved()->SetLocalPosition(from + (to - from) * Clamp01(curve.Evaluate(t)));
    t += Time::DeltaTime() * _speed;
    co_await NextFrame{};
    // Superseded by a later glide or a jump: that one moves the camera now.
    if (_key != m_GlideKey) co_return;
    if (t >= 1.0f) break;
  }
  m_Gliding = false;
  m_AtGround = !_top;
  if (_top) {
    OnSmoothTop.Raise();
  } else {
    OnSmoothDown.Raise();
  }
}

}  // namespace df
