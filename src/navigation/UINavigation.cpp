#include "navigation/UINavigation.h"

#include "navigation/NavigationMap.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "navigation/SnapControlVertical.h"
#include "navigation/SnapPoint.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutElement.h"

namespace df {

void UIButton::Start() {
  if (m_Button == nullptr) m_Button = GetNode()->Get<Button>();
  if (m_Button == nullptr) return;
  // Removing before adding keeps a single subscription, so one click calls Interact once.
  m_Button->onClick.Remove(Bind<&UIButton::Interact>(this));
  m_Button->onClick.Add(Bind<&UIButton::Interact>(this));
}

void UIButtonRegister::Start() {
  // UIButton::Start subscribes to whatever m_Button holds at that moment, so the hand-over has to
  // come before it for this button's click to count.
  if (m_RegisterTo != nullptr) m_RegisterTo->m_Button = GetNode()->Get<Button>();
}

void UIButton_Example::Interact() {
  const NavigationMap* map = Seam<NavigationMap>::Get();
  if (map == nullptr || !map->IsWorldUnlocked(m_WorldID)) {
    Log::Info("World locked!");
    return;
  }
  if (UINavigation* nav = UINavigation::Instance()) nav->SnapTo(m_Tag);
}

void UIColumn::Setup() {
  m_Element = GetNode()->Get<LayoutElement>();
  m_RectT = GetNode();
}

float UIColumn::GetHeight() const { return m_Element != nullptr ? m_Element->m_PreferredHeight : 0.0f; }
float UIColumn::GetWidth() const { return m_Element != nullptr ? m_Element->m_PreferredWidth : 0.0f; }

void UIGroup::Setup() {
  m_Element = GetNode()->Get<LayoutElement>();
  m_Buttons = GetNode()->GetAllInChildren<UIButton>(true);
  if (const UIColumn* column = GetNode()->GetInParent<UIColumn>()) {
    Log::Info("NAME: " + column->GetNode()->Name());
    m_Column = NumberAfterUnderscore(column->GetNode()->Name());
  }
}

float UIGroup::GetHeight() const { return m_Element != nullptr ? m_Element->m_PreferredHeight : 0.0f; }
float UIGroup::GetWidth() const { return m_Element != nullptr ? m_Element->m_PreferredWidth : 0.0f; }

void UINavigation::Awake() { s_Instance.Set(this); }

void UINavigation::OnDestroy() {
  // Only the registered instance clears the reference, so destroying another one leaves it in
  // place.
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

void UINavigation::Start() { Gather(); }

void UINavigation::Gather() {
  m_SnapControllers = GetNode()->GetAllInChildren<SnapControlVertical>(true);
  m_SnapControlHorizontal = GetNode()->GetInChildren<SnapControlHorizontal>(true);
}

void UINavigation::SnapTo(SnapTags _tag) { SnapTo(std::string(EnumName(_tag))); }

void UINavigation::SnapTo(const std::string& _tag) {
  // Covers a call that comes before Start has gathered the controls.
  if (m_SnapControllers.empty()) Gather();
  for (size_t c = 0; c < m_SnapControllers.size(); ++c) {
    SnapControlVertical* column = m_SnapControllers[c];
    const int point = column->FindKey(_tag);
    if (point < 0) continue;
    // The list index doubles as the horizontal point index, so both controls must keep their
    // columns in the same order.
    if (m_SnapControlHorizontal != nullptr) m_SnapControlHorizontal->SnapTo(static_cast<int>(c));
    column->SnapTo(point);
  }
}

void UINavigation::AlignColumns(int _ignore) {
  if (m_SnapControllers.empty()) Gather();
  for (size_t c = 0; c < m_SnapControllers.size(); ++c) {
    // _ignore is a list index, not the number in a column's name; a value that matches no index,
    // such as -1, resets every column that has a bar.
    if (static_cast<int>(c) == _ignore) continue;
    if (ScrollBarEx* bar = m_SnapControllers[c]->m_BarToSnap) bar->SetValue(1.0f);
  }
}

}  // namespace df
