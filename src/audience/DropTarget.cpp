#include "audience/DropTarget.h"

namespace df {

int DropTarget::LevelOf(int _servantID) {
  const DropTarget* servant = Seam<DropTarget>::Get(_servantID);
  return servant != nullptr ? servant->Level() : 0;
}

}  // namespace df
