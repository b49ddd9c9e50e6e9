#pragma once
// The presentation fixture: a headless scene at 60 frames per second, a few distinct pictures,
// and a frame counter for exact timing checks.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "support/SceneTest.h"

namespace df::test {

class PresentationTest : public SceneTest {
 protected:
  /// A distinct picture per index, with a native size of (10 + i) × (20 + i).
  const Sprite* Pic(int _i) {
    while (static_cast<int>(m_Sprites.size()) <= _i) {
      const int n = static_cast<int>(m_Sprites.size());
      m_Sprites.push_back(std::make_unique<Sprite>(Sprite::Whole(
          std::make_shared<Texture>(2, 2), "pic" + std::to_string(n),
          {10.0f + static_cast<float>(n), 20.0f + static_cast<float>(n)})));
    }
    return m_Sprites[static_cast<size_t>(_i)].get();
  }

  /// Steps frames until _done holds; answers how many were run (−1 when _limit ran out).
  int FramesUntil(const std::function<bool()>& _done, int _limit = 2000) {
    for (int i = 1; i <= _limit; ++i) {
      app.Step();
      if (_done()) return i;
    }
    return -1;
  }

  /// A user-interface node (with rectangle data).
  Node* MakeUI(const std::string& _name, Node* _parent = nullptr) { return MakeNode(_name, _parent, true); }

 private:
  std::vector<std::unique_ptr<Sprite>> m_Sprites;
};

}  // namespace df::test
