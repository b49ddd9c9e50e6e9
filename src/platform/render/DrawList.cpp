#include "platform/render/DrawList.h"

#include <algorithm>
#include <map>

namespace df {

void DrawList::Reset() {
  vertices.clear();
  indices.clear();
  commands.clear();
  for (DrawText& t : texts) {
    t.text.clear();
    // Has to happen before texts.clear(), which would destroy the strings together with their
    // buffers.
    m_TextRoom.push_back(std::move(t.text));
  }
  texts.clear();
}

std::string DrawList::TakeTextRoom() {
  if (m_TextRoom.empty()) return {};
  std::string room = std::move(m_TextRoom.back());
  m_TextRoom.pop_back();
  return room;
}

float DrawList::CoveredArea(const DrawCommand& _command) const {
  if (_command.kind != DrawKind::Triangles) return 0.0f;
  float area = 0.0f;
  for (int i = 0; i + 2 < _command.indexCount; i += 3) {
    const size_t base = static_cast<size_t>(_command.firstVertex);
    const Vector2 a = vertices[base + static_cast<size_t>(indices[static_cast<size_t>(_command.firstIndex + i)])].position;
    const Vector2 b = vertices[base + static_cast<size_t>(indices[static_cast<size_t>(_command.firstIndex + i + 1)])].position;
    const Vector2 c = vertices[base + static_cast<size_t>(indices[static_cast<size_t>(_command.firstIndex + i + 2)])].position;
    // Half the size of the cross product, whatever the winding: corners (0,0), (4,0) and (0,3)
    // give |4 * 3 - 0 * 0| / 2 = 6.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
  }
  return area;
}

std::vector<const DrawCommand*> DrawList::CommandsOf(const Node* _node) const {
  std::vector<const DrawCommand*> out;
  for (const DrawCommand& c : commands) {
    // The pointers lead into commands, so they hold until that vector grows or is cleared.
    if (c.node == _node) out.push_back(&c);
  }
  return out;
}

void ShareFitGroups(std::vector<DrawText>& _texts, const std::function<int(const DrawText&)>& _fittedPixels) {
  std::map<int, int> smallest;
  for (const DrawText& t : _texts) {
    if (t.fitGroup == 0) continue;
    const int px = _fittedPixels(t);
    auto [it, fresh] = smallest.emplace(t.fitGroup, px);
    if (!fresh) it->second = std::min(it->second, px);
  }
  for (DrawText& t : _texts) {
    if (t.fitGroup == 0) continue;
    const float px = static_cast<float>(smallest[t.fitGroup]);
    t.fontPixels = px;
    t.minFontPixels = std::min(t.minFontPixels, px);
  }
}

}  // namespace df
