#include "platform/CanvasUpdate.h"

#include "platform/LayoutGroup.h"

namespace df {

void UpdateCanvases() { LayoutGroup::LayoutScene(); }

}  // namespace df
