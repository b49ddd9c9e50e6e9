/*
 * Runs layout before scroll settling, so scroll views measure content that is already laid out.
 */
#include "platform/ui/CanvasUpdate.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

namespace df {

void UpdateCanvases() {
  LayoutGroup::LayoutScene();
  ScrollRect::SettleScene();
}

}  // namespace df
