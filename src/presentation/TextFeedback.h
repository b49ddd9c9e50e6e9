#pragma once
// TextFeedback: a floating number that rises by m_distance and fades to m_alphaEnd over
// m_timeOfFeedback seconds of scaled time, then disappears (a score label).

#include "platform/scene/Component.h"

namespace df {

class Image;
class Text;

class TextFeedback : public Component {
 public:
  Text* m_TextObject = nullptr;
  Node* m_ContTrasn = nullptr;  ///< the container's anchored rectangle
  Image* m_Container = nullptr;  ///< the image behind the number
  float m_timeOfFeedback = 1.0f;  ///< seconds
  float m_distance = 40.0f;       ///< rise in layout units
  float m_alphaEnd = 0.0f;        ///< final opacity

  /// Shows _q and animates it.
  void StartFeedback(int _q);

 private:
  Routine Up();
  Routine Fade();
};

}  // namespace df
