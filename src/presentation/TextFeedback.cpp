/*
 * Shows a number and animates it with two routines started together. Up moves the container, and
 * at the end hides label and image and restores the position; Fade writes only their opacity. Each
 * sums scaled frame time by itself against m_timeOfFeedback.
 */
#include "presentation/TextFeedback.h"

#include <string>

#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "presentation/Elapsed.h"

namespace df {

namespace {
float Progress(double _elapsed, float _total) {
  // A total of 0 or less counts as complete, which avoids dividing by zero.
  return _total > 0.0f ? static_cast<float>(_elapsed / _total) : 1.0f;
}
bool Done(double _elapsed, float _total) { return _total <= 0.0f || Reached(_elapsed, _total); }
}  // namespace

void TextFeedback::StartFeedback(int _q) {
  if (m_TextObject != nullptr) {
    m_TextObject->SetText(std::to_string(_q));
    m_TextObject->SetEnabled(true);
  }
  if (m_Container != nullptr) m_Container->SetEnabled(true);
  StartRoutine(Up());
  StartRoutine(Fade());
}

Routine TextFeedback::Up() {
  if (m_ContTrasn == nullptr) co_return;
  const Vector2 start = m_ContTrasn->AnchoredPosition();
  double elapsed = 0.0;
  while (!Done(elapsed, m_timeOfFeedback)) {
    elapsed += Time::DeltaTime();
    const float t = Clamp01(Progress(elapsed, m_timeOfFeedback));
    // With a distance of 40, t = 0.5 puts the container 20 above its start.
    m_ContTrasn->SetAnchoredPosition({start.x, start.y + m_distance * (Reached(t, 1.0) ? 1.0f : t)});
    co_await NextFrame{};
  }
  if (m_TextObject != nullptr) m_TextObject->SetEnabled(false);
  if (m_Container != nullptr) m_Container->SetEnabled(false);
  // Back to the start, so that a later run does not begin 40 units higher.
  m_ContTrasn->SetAnchoredPosition(start);
}

Routine TextFeedback::Fade() {
  double elapsed = 0.0;
  while (!Done(elapsed, m_timeOfFeedback)) {
    elapsed += Time::DeltaTime();
    const float t = Clamp01(Progress(elapsed, m_timeOfFeedback));
    // Runs from 1 to m_alphaEnd: with an end of 0, t = 0.25 gives 0.75.
    const float alpha = 1.0f + (m_alphaEnd - 1.0f) * (Reached(t, 1.0) ? 1.0f : t);
    if (m_TextObject != nullptr) m_TextObject->m_Color.a = alpha;
    if (m_Container != nullptr) m_Container->m_Color.a = alpha;
    co_await NextFrame{};
  }
}

}  // namespace df
