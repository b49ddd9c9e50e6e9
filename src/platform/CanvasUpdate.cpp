/*
 * Runs the scene's layout groups before its scroll views settle.
 */
#include "platform/CanvasUpdate.h"

#include "platform/LayoutGroup.h"
#include "platform/ScrollRect.h"

namespace df {

void UpdateCanvases() {
  LayoutGroup::LayoutScene();
  ScrollRect::SettleScene();
}

}  // namespace df
