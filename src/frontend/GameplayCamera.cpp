#include "frontend/GameplayCamera.h"

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace df {

void GameplayCamera::Start() {
  Node* moved = Moved();
  if (m_StartAtTop) moved->SetLocalPosition(m_TopPosition);
}

Node* GameplayCamera::Moved() {
  if (m_Transform == nullptr) m_Transform = GetNode();
  return m_Transform;
}

void GameplayCamera::TeleportToTop() { Moved()->SetLocalPosition(m_TopPosition); }

void GameplayCamera::GoTo(bool _top) {
  Moved()->SetLocalPosition(_top ? m_BotPosition : m_TopPosition);
  StartRoutine(Glide(_top));
}

Routine GameplayCamera::Glide(bool _top) {
  const Vector3 from = _top ? m_BotPosition : m_TopPosition;
  const Vector3 to = _top ? m_TopPosition : m_BotPosition;
  const AnimationCurve& curve = _top ? m_MovUpCurve : m_MovDownCurve;
  const float speed = _top ? m_UpSpeed : m_DownSpeed;
  float t = 0.0f;
  while (true) {
    // The glide never snaps to its end: the last position applied is the last t below 1.
    Moved()->SetLocalPosition(from + (to - from) * Clamp01(curve.Evaluate(t)));
    t += Time::DeltaTime() * speed;
    co_await NextFrame{};
    if (t >= 1.0f) break;
  }
  if (_top) {
    OnSmoothTop.Raise();
  } else {
    OnSmoothDown.Raise();
  }
}

}  // namespace df
