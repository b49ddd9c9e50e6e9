#pragma once
// The map's navigation model: columns (one per world), buttons whose click calls an overridable
// Interact, and UINavigation, which moves the map to a tagged place (a world header or a row of
// stages) and brings the columns left behind back to their tops.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"
#include "vocabulary/GameTypes.h"

namespace df {

class Button;
class LayoutElement;
class SnapControlHorizontal;
class SnapControlVertical;

/// A piece of the navigation.
class UIBase : public Component {
 public:
  enum class GroupType { Empty = 0, Button = 1, MAX = 2 };

  bool m_Visible = true;
  bool m_Interactable = true;

  virtual void SetInteractable(bool /*_interactable*/) {}
  virtual void SetVisible(bool /*_visible*/) {}
  /// What a press does.
  virtual void Interact() {}
};

/// A navigation button: its button's click calls Interact (subscribed on the first frame).
class UIButton : public UIBase {
 public:
  Button* m_Button = nullptr;

 protected:
  void Start() override;
};

/// Hands the button on its own node to m_RegisterTo on its first frame.
class UIButtonRegister : public Component {
 public:
  UIButton* m_RegisterTo = nullptr;

 protected:
  void Start() override;
};

/// A world button: moves the map to its world's tag when that world is open.
class UIButton_Example : public UIButton {
 public:
  int m_WorldID = 0;
  SnapTags m_Tag = SnapTags::None;

  /// The map moves to m_Tag if the world is open; "World locked!" otherwise.
  void Interact() override;
};

/// A world column of the navigation ("Column_<n>").
class UIColumn : public UIBase {
 public:
  LayoutElement* m_Element = nullptr;
  Node* m_RectT = nullptr;

  /// Takes its own layout element and rectangle.
  void Setup();
  float GetHeight() const;
  float GetWidth() const;
};

/// A block of a column: empty space or a row of buttons.
class UIGroup : public UIBase {
 public:
  GroupType m_Type = GroupType::Empty;
  LayoutElement* m_Element = nullptr;
  std::vector<UIButton*> m_Buttons;
  int m_Column = 0;

  /// Takes its own layout element and the buttons under it; m_Column from the enclosing
  /// column's name.
  void Setup();
  float GetHeight() const;
  float GetWidth() const;
};

class UINavigation : public Component {
 public:
  static UINavigation* Instance() { return s_Instance.Get(); }

  /// Every vertical control under this node, one per world column (gathered on the first frame,
  /// or on first use).
  std::vector<SnapControlVertical*> m_SnapControllers;
  SnapControlHorizontal* m_SnapControlHorizontal = nullptr;

  /// SnapTo with the tag's name.
  void SnapTo(SnapTags _tag);
  /// Moves the map to each column holding a point tagged _tag and glides that column to it; a
  /// tag no column holds changes nothing.
  void SnapTo(const std::string& _tag);
  /// Every column except number _ignore back to its top.
  void AlignColumns(int _ignore);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Gather();
  static inline InstanceRef<UINavigation> s_Instance;
};

}  // namespace df
