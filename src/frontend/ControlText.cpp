/*
 * Turns numbers into text and passes them to one label through the string overload, which also
 * checks for a missing label.
 */
#include "frontend/ControlText.h"

#include <cmath>

#include "platform/base/FloatText.h"
#include "platform/render/Text.h"

namespace df {

void ControlText::ChangeText(int _value) { ChangeText(std::to_string(_value)); }

void ControlText::ChangeText(float _value) {
  // NaN and the infinities are spelled out here, so FloatToText receives finite values only.
  if (std::isnan(_value)) {
    ChangeText(std::string("NaN"));
    return;
  }
  if (std::isinf(_value)) {
    ChangeText(std::string(_value > 0.0f ? "Infinity" : "-Infinity"));
    return;
  }
  ChangeText(FloatToText(_value));
}

void ControlText::ChangeText(const std::string& _text) {
  if (m_textMesh != nullptr) m_textMesh->SetText(_text);
}

}  // namespace df
