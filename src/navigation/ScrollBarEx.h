#pragma once
// ScrollBarEx: the scroll bar the map's snapping controls drive; a plain scroll bar.

#include "platform/ui/Scrollbar.h"

namespace df {

class ScrollBarEx : public Scrollbar {};

}  // namespace df
