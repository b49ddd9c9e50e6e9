#pragma once
// ControlText: writes a number or a text into one label (a statue's price, for instance).
// Numbers show in their plain form: 12, 1.5, -3.

#include <string>

#include "platform/scene/Component.h"

namespace df {

class Text;

class ControlText : public Component {
 public:
  Text* m_textMesh = nullptr;

  void ChangeText(int _value);
  /// The shortest form that reads back as the same number (2 for 2.0, 0.1 for 0.1).
  void ChangeText(float _value);
  void ChangeText(const std::string& _text);
};

}  // namespace df
