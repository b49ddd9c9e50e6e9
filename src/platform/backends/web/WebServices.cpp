#include "platform/backends/web/WebServices.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/backends/sdl/SdlApp.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasGroup.h"

namespace {

// clang-format off
EM_JS(void, df_console_line, (int level, const char* text), {
  const line = UTF8ToString(text);
  if (level >= 2) console.error(line); else if (level == 1) console.warn(line); else console.log(line);
});

// The storage copy runs in the background; web.pre.js queues a change made during one.
EM_JS(void, df_persist_save, (), {
  if (Module.darkflockPersist) Module.darkflockPersist();
});

// The phone's own services, through the page (index.html): vibrations and the screen's wake lock.
EM_JS(int, df_page_can_vibrate, (), {
  return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0;
});
EM_JS(void, df_page_vibrate, (const int* pattern, int count), {
  const steps = [];
  for (let i = 0; i < count; ++i) steps.push(HEAP32[(pattern >> 2) + i]);
  if (window.darkflock && window.darkflock.vibrate) window.darkflock.vibrate(steps);
});
EM_JS(void, df_page_keep_awake, (int awake), {
  if (window.darkflock && window.darkflock.keepAwake) window.darkflock.keepAwake(awake !== 0);
});
// clang-format on

}  // namespace

namespace df::web {

void InstallBrowserServices() {
  Log::SetSink([](LogLevel _level, const std::string& _text) {
    df_console_line(static_cast<int>(_level), ("[" + std::string(Log::LevelName(_level)) + "] " + _text).c_str());
  });
  PrefStore::SetChangeHook([](const std::filesystem::path&) { df_persist_save(); });
  Device::Handlers device;
  if (df_page_can_vibrate() != 0) {
    device.vibrate = [](const std::vector<int>& _pattern) { df_page_vibrate(_pattern.data(), static_cast<int>(_pattern.size())); };
  }
  device.keepAwake = [](bool _awake) { df_page_keep_awake(_awake ? 1 : 0); };
  Device::Install(std::move(device));
}

std::string ProbeNode(const std::string& _path) {
  if (Scene::Current() == nullptr) return "null";
  const size_t slash = _path.find('/');
  Node* node = Scene::FindNode(_path.substr(0, slash), true);
  if (node != nullptr && slash != std::string::npos) node = node->Find(_path.substr(slash + 1));
  if (node == nullptr) return "null";
  nlohmann::json out = {{"name", node->Name()}, {"active", node->ActiveInHierarchy()}};
  Vector2 at;
  if (node->ActiveInHierarchy() && EventSystem::ScreenPointOf(node, at)) {
    out["screen"] = {{"x", at.x}, {"y", at.y}, {"width", Screen::Width()}, {"height", Screen::Height()}};
  }
  if (const Text* label = node->Get<Text>(); label != nullptr) out["text"] = label->m_Text;
  // A picture switched off on a shown node (a medal not yet won) is not on the screen.
  if (const Image* picture = node->Get<Image>(); picture != nullptr) out["drawn"] = picture->IsEnabled() && picture->m_Sprite != nullptr;
  // A screen or popup faded out stays active: its groups' alpha and whether they take touches.
  float alpha = 1.0f;
  bool touchable = true;
  for (const Node* n = node; n != nullptr; n = n->Parent()) {
    if (const CanvasGroup* group = n->Get<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
      alpha *= group->m_Alpha;
      touchable = touchable && group->m_Interactable && group->m_BlocksRaycasts;
      if (group->m_IgnoreParentGroups) break;
    }
  }
  out["alpha"] = alpha;
  out["touchable"] = touchable;
  nlohmann::json children = nlohmann::json::array();
  for (int i = 0; i < node->ChildCount(); ++i) children.push_back(node->Child(i)->Name());
  out["children"] = children;
  return out.dump();
}

}  // namespace df::web

// The page's probe (see ProbeNode); the answer lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* darkflock_probe(const char* _path) {
  static std::string answer;
  answer = df::web::ProbeNode(_path != nullptr ? _path : "");
  return answer.c_str();
}

// The page tells the game what happens around it.
/// 1 while the prompt to turn the phone upright covers the game (the game is away).
extern "C" EMSCRIPTEN_KEEPALIVE void darkflock_page_covered(int _covered) { df::SdlApp::SetCovered(_covered != 0); }
/// The browser entered (1) or left (0) full screen.
extern "C" EMSCRIPTEN_KEEPALIVE void darkflock_full_screen_changed(int _full) { df::SdlApp::FullScreenChanged(_full != 0); }
