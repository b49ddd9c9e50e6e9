#pragma once
// The head-up display on the headless app in a small stage scene: the stage core as the game
// builds it, a screen canvas with the display, and a pause popup wired to the game manager.

#include <initializer_list>
#include <optional>
#include <utility>

#include "audience/DropTarget.h"
#include "content/scene/PopupWindow.h"
#include "content/scene/StageCoreBuilder.h"
#include "content/art/ArtLibrary.h"
#include "content/scene/HudBuilder.h"
#include "core/GameManager.h"
#include "core/StageData.h"
#include "core/StageManager.h"
#include "frontend/CoinUI.h"
#include "frontend/GUIManager.h"
#include "frontend/GodBar.h"
#include "frontend/UIRequirementUnit.h"
#include "platform/ui/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Time.h"
#include "presentation/ImageAnim.h"
#include "presentation/Popup.h"
#include "support/SceneTest.h"

namespace df::test {

/// A machine standing in for the vault or the truck: the display reads only its level.
class MachineProbe : public Component, public DropTarget {
 public:
  int m_Level = 0;
  void OnClick(int /*_optionalID*/) override {}
  void OnPointerEnter() override {}
  void OnPointerExit() override {}
  int Level() const override { return m_Level; }
};

/// Held before the scene, so that the pictures outlive every image that shows them.
struct HudArtHolder {
  ArtLibrary art{1.0f};
};

class HudTest : public HudArtHolder, public SceneTest {
 protected:
  void SetUp() override {
    std::optional<StageCore> built = BuildStageCore(scene(), {.victoryPopupDelay = 3.0f});
    ASSERT_TRUE(built.has_value());
    core = *built;
    canvas = MakeNode("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    hud = BuildHud(canvas, art, def);
    PopupParts pause = MakePopup(canvas, {.name = "PausePopup", .exitByClick = false});
    core.game->m_PausePopup = pause.popup;
    gui = hud.gui;
    app.Step();  // first frames: the clock's loop starts, the bar hides
  }

  /// A stage of world 0, stage 0 with these requirements and time limit.
  static StageData MakeStage(std::initializer_list<std::pair<RequirementType, int>> _reqs, int _ticks = 100,
                             int _silver = 40, int _bronze = 70) {
    StageData data;
    data.m_StageTicks = _ticks;
    data.m_SilverTick = _silver;
    data.m_BronzeTick = _bronze;
    for (const auto& [type, value] : _reqs) data.m_Requirements.push_back({.m_ReqType = type, .m_Value = value});
    return data;
  }

  void Play(const StageData& _data) {
    core.game->SetupStageData(_data);
    core.game->StartGame();
  }

  bool RunToTick(int _ticks) {
    return app.RunUntil([&] { return core.rules->m_CurStageTicks >= _ticks; }, 600.0);
  }

  /// Registers a machine of _level under servant id _id.
  MachineProbe* MakeMachine(int _id, int _level) {
    auto* machine = Make<MachineProbe>("Machine" + std::to_string(_id));
    machine->m_Level = _level;
    Seam<DropTarget>::Register(machine, *machine, _id);
    return machine;
  }

  UIRequirementUnit* Row(int _i) const { return gui->m_RequirementUI[static_cast<size_t>(_i)]; }
  static const std::string& TextOf(const Text* _t) { return _t->m_Text; }

  HudDef def;
  StageCore core;
  Node* canvas = nullptr;
  Hud hud;
  GUIManager* gui = nullptr;
};

}  // namespace df::test
