#pragma once
// Frame step 5, before drawing: the layout groups lay out their children (parents first), then
// the scroll views settle (inertia, elastic return, their scroll bars follow the content).

namespace df {

void UpdateCanvases();

}  // namespace df
