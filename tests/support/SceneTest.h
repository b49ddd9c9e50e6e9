#pragma once
// The fixture the test programs share: a fresh headless app (scene, clock, log capture,
// preferences in a temporary folder) per test, and small helpers to build the few nodes a
// behaviour needs.

#include <gtest/gtest.h>

#include <string>

#include "platform/backends/headless/HeadlessApp.h"
#include "platform/scene/Scene.h"

namespace df::test {

class SceneTest : public ::testing::Test {
 protected:
  HeadlessApp app;

  Scene& scene() { return app.GetScene(); }
  LogCapture& log() { return app.CapturedLog(); }

  /// A new node; a root unless a parent is given.
  Node* MakeNode(const std::string& _name = "Node", Node* _parent = nullptr, bool _rect = false) {
    return app.GetScene().CreateNode(_name, _parent, _rect);
  }
  /// A new node carrying one component of type T.
  template <class T, class... A>
  T* Make(const std::string& _name = "Node", A&&... _args) {
    return MakeNode(_name)->AddComponent<T>(std::forward<A>(_args)...);
  }
};

}  // namespace df::test
