#pragma once
// AccessibilityOptions: the player's accessibility choices, remembered in the preference store
// and read by the parts of the game they change.
//
//   - tap to carry ("A11yTapToCarry", 0/1, off): a tap on an idle minion picks it up and a tap on
//     a machine drops it there, instead of a drag (DragNDropManager);
//   - text size ("A11yTextScale", 0 normal, 1 larger ×1.25, 2 largest ×1.5): every label's font
//     grows by the factor (the renderer's text scale);
//   - reduce flashing and shaking ("A11yReduceFlashing", 0/1, off): the sky's lightning flash and
//     the win flash play their calm version and screen shakes stop.
//
// Load() reads the store (a stored value out of range is reported in one warning line naming the
// key and falls back to the default, which is stored back); every setter writes through and
// raises OnChange. The options screen binds its toggles to the setters and the texts of
// TextKey::OptionsTapToCarry, OptionsTextSize (list of three) and OptionsReduceFlashing.

#include "platform/scene/CallbackList.h"

namespace df {

class AccessibilityOptions {
 public:
  enum class TextSize : int { Normal = 0, Larger = 1, Largest = 2, MAX };

  static constexpr const char* kTapToCarryKey = "A11yTapToCarry";
  static constexpr const char* kTextScaleKey = "A11yTextScale";
  static constexpr const char* kReduceFlashingKey = "A11yReduceFlashing";

  /// Reads the three options from the preference store and applies the text scale.
  static void Load();
  /// Back to the defaults in memory (nothing stored); the text scale goes back to 1.
  static void Reset();

  static bool TapToCarry() { return s_TapToCarry; }
  static void SetTapToCarry(bool _on);

  static TextSize GetTextSize() { return s_TextSize; }
  /// The font factor of a text size: 1, 1.25 or 1.5.
  static float ScaleOf(TextSize _size);
  static float TextScale() { return ScaleOf(s_TextSize); }
  /// Stores the size and sets the renderer's text scale. A value outside the three is ignored.
  static void SetTextSize(TextSize _size);

  static bool ReduceFlashing() { return s_ReduceFlashing; }
  static void SetReduceFlashing(bool _on);

  /// Raised after any setter changed a value.
  static inline CallbackList<> OnChange;

 private:
  static inline bool s_TapToCarry = false;
  static inline TextSize s_TextSize = TextSize::Normal;
  static inline bool s_ReduceFlashing = false;
};

}  // namespace df
