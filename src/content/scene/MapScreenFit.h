#pragma once
// MapScreenFit: keeps the stage-selection map whole at every screen shape. Each world screen is
// the canvas's own size (the world bar's content is as many canvas widths as there are worlds),
// so one world fills the screen and nothing of its neighbours shows at rest; a world's column is
// its fixed-width layout centred in that screen; the column's snap points are placed for the
// view's height; and on a screen wider than the column the backdrop is continued at both sides
// by mirrored strips of its own edges. A change of the window's size lays the map out again (right
// after the map controller's own adaptation) and keeps the world in view.

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace df {

class CamFollowVertical;
class MainUIController;
class Node;
class ScrollRect;
class SnapControlHorizontal;
class SnapPointVertical;
class SpriteRenderer;
struct Sprite;

class MapScreenFit : public Component {
 public:
  struct Column {
    ScrollRect* scroll = nullptr;
    /// The column's content: its header at the top, its rows below.
    Node* content = nullptr;
    /// Header, top of the rows, bottom of the rows.
    std::array<SnapPointVertical*, 3> points{};
    CamFollowVertical* follow = nullptr;
    /// The backdrop's two edge strips (left, right) and the backdrop they continue.
    std::array<SpriteRenderer*, 2> edges{};
    const Sprite* backdrop = nullptr;
    /// The picture the strips are cut from: the backdrop's scenery without its path (the
    /// backdrop itself when unset). As large as the backdrop.
    const Sprite* scenery = nullptr;
    /// The strips' pictures (parts of the scenery's texture), made by Fit.
    std::array<std::shared_ptr<Sprite>, 2> strips{};
  };

  std::vector<Column> m_Columns;
  SnapControlHorizontal* m_SnapControlH = nullptr;
  ScrollRect* m_WorldScroll = nullptr;
  /// The map controller: the fit follows its adaptation to a new shape (the cameras' sizes).
  MainUIController* m_Map = nullptr;
  /// Width of a column's layout, and the height of its header (from the content's top).
  float m_ColumnWidth = 540.0f;
  float m_HeaderHeight = 560.0f;

  /// Lays the map out for the screen's current shape.
  void Fit();
  /// Width of the backdrop strip each side shows beyond the column (0 when the screen is no
  /// wider than the column).
  float EdgeWidth() const;
  /// The world last seen at rest (kept through a resize).
  int CurrentWorld() const { return m_World; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FitEdges();
  int m_SeenVersion = -1;
  int m_World = 0;
};

}  // namespace df
