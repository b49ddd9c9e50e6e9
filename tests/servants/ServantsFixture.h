#pragma once
// The machines on a stage scene: the stage core, an altar of five slots with the drag input, and
// the machines, statues and meter of the scene builder with the authored statue tables. Input is
// real: a drag from a slot to a machine goes through the pointer bindings of both.

#include <memory>
#include <string>
#include <vector>

#include "audience/AudienceManager.h"
#include "audience/DragNDropManager.h"
#include "audience/Minion.h"
#include "audience/MinionUI.h"
#include "content/scene/AnimTable.h"
#include "content/data/ContentPaths.h"
#include "content/art/ArtLibrary.h"
#include "content/data/StatueTableLoader.h"
#include "content/scene/ServantsScene.h"
#include "core/StageFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/render/Image.h"
#include "platform/input/PointerBinding.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImagePulse.h"
#include "presentation/Timer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Text.h"
#include "platform/scene/Time.h"
#include "servants/SacrificeMeter.h"
#include "servants/ServantPurchaseBtn.h"
#include "servants/ServantFaith.h"
#include "servants/ServantFear.h"
#include "servants/ServantFortune.h"
#include "servants/ServantHud.h"
#include "servants/Statue.h"
#include "servants/StatuesManager.h"

namespace df::test {

/// A head-up display that keeps what the machines told it.
class HudProbe : public Component, public ServantHud {
 public:
  void UpdateFortuneRatio(int _level) override { fortuneRatio.push_back(_level); }
  void UpdateFaithRatio(int _level) override { faithRatio.push_back(_level); }
  void ShowFaithUI(bool _show) override { faithShown.push_back(_show); }
  void GlobalFullJazzyFx() override { ++jazzy; }
  int RequirementUnitCount() const override { return rows; }
  void RequirementUnitSoul(int _index, int _value) override {
    if (souls.size() <= static_cast<size_t>(_index)) souls.resize(static_cast<size_t>(_index) + 1, 0);
    souls[static_cast<size_t>(_index)] += _value;
  }
  std::vector<int> fortuneRatio, faithRatio, souls;
  std::vector<bool> faithShown;
  int jazzy = 0;
  int rows = 0;

 protected:
  void Awake() override { Seam<ServantHud>::Register(this, *this); }
  void OnDestroy() override { Seam<ServantHud>::Unregister(this); }
};

class ServantsFixture : public StageFixture {
 protected:
  static constexpr int kSlots = 5;

  void SetUp() override {
    StageFixture::SetUp();
    Node* canvas = MakeNode("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    stage = canvas->AddChild("Stage", true);
    stage->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    stage->SetPivot({0.0f, 0.0f});
    stage->SetSizeDelta({540.0f, 960.0f});
    hud = Make<HudProbe>("Hud");
    BuildAltar();
    drag = Make<DragNDropManager>("DragNDropManager");
    ServantsSceneDef def;
    EXPECT_TRUE(StatueTableLoader::Load(DataFile("statues.json"), def.statues));
    // The tests count money against these prices; the game's own table is tuned for balance
    // and moves, so the prices are pinned here (the bonuses are the table's).
    def.statues[0].m_Costs = {40, 120, 300};
    def.statues[1].m_Costs = {60, 150, 350};
    def.statues[2].m_Costs = {50, 140, 320};
    tables = def.statues;
    machines = BuildServants(stage, art, def);
    fortune = machines.fortune;
    faith = machines.faith;
    fear = machines.fear;
    statues = machines.statues;
    app.Step();  // first frames: the meter joins the guillotine, the statues hide
  }

  /// Per-kind data: every kind pays 10 coins at level 0 (20, 30, 40 higher) and its prayers cost
  /// 5, 10, 20 faith points; the false worshipper pays nothing and cannot pray. The robot passes
  /// for a worshipper (the truck opens for it) but pays nothing.
  void FillKinds() {
    for (int k = 0; k <= static_cast<int>(MinionType::Terminator); ++k) {
      MinionData data;
      data.m_MinionType = static_cast<MinionType>(k);
      data.m_SearchTime = 4;
      if (k < static_cast<int>(MinionType::Obstacle)) {
        data.m_PrayTime = {5, 10, 20};
        data.m_GoldPerLvl = {10, 20, 30, 40};
      } else if (k == static_cast<int>(MinionType::Terminator)) {
        data.m_PrayTime = {5, 10, 20};
        data.m_GoldPerLvl = {0, 0, 0, 0};
      } else {
        data.m_GoldPerLvl = {0};
      }
      audience->m_MinionsData.push_back(data);
    }
  }

  void BuildAltar() {
    audience = Make<AudienceManager>("AudienceManager");
    FillKinds();
    Node* looks = MakeNode("Looks");
    std::vector<AnimDef> body;
    for (int i = 0; i < static_cast<int>(MinionAnimID::MAX); ++i) body.push_back({.name = "Pose", .frames = {Frame(nullptr, 0.2f)}});
    AnimFrameLibrary* lib = AddAnimLibrary(looks, body);
    audience->m_MinionLibraries.assign(static_cast<size_t>(MinionType::MAX), lib);
    audience->m_GenericMinionLibraries = {lib};
    audience->m_TerminatorMinionLibraries = {lib};
    for (int i = 0; i < kSlots; ++i) {
      Node* slot = stage->AddChild("Slot" + std::to_string(i), true);
      slot->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
      slot->SetAnchoredPosition({70.0f + 100.0f * static_cast<float>(i), 520.0f});
      slot->SetSizeDelta({80.0f, 100.0f});
      auto* minion = slot->AddComponent<Minion>();
      minion->m_IDx = i;
      slot->AddComponent<Image>();
      minion->m_MinionButton = slot->AddComponent<Button>();
      minion->m_MinionButton->m_Interactable = false;
      auto* binding = slot->AddComponent<PointerBinding>();
      binding->Add(PointerEventKind::BeginDrag, [](int _id) { DragNDropManager::Instance()->InitDrag(_id); }, i, minion);
      binding->Add(PointerEventKind::Tap, [](int _id) { DragNDropManager::Instance()->OnClick(_id); }, i, minion);
      Node* move = slot->AddChild("Move", true);
      minion->m_MoveAnim = AddAnimatedImage(move, {{.name = "Walk", .frames = {Frame(nullptr, 0.2f)}},
                                                   {.name = "Unused", .frames = {Frame(nullptr, 0.1f)}},
                                                   {.name = "Vanish", .frames = {Frame(nullptr, 0.1f)}}});
      minion->m_MoveAnim->GetNode()->Get<Image>()->m_RaycastTarget = false;
      Node* bodyNode = slot->AddChild("Body", true);
      minion->m_VisualAnim = bodyNode->AddComponent<ImageAnim>();
      bodyNode->AddComponent<Image>()->m_RaycastTarget = false;
      auto* ui = slot->AddComponent<MinionUI>();
      ui->m_CollectTimer = slot->AddChild("CollectTimer", true)->AddComponent<Timer>();
      ui->m_PrayTimer = slot->AddChild("PrayTimer", true)->AddComponent<Timer>();
      minion->m_UI = ui;
      audience->m_Minions.push_back(minion);
    }
  }

  /// A stage with these servant levels, money and faith; statues may be upgraded.
  static StageData Stage(std::initializer_list<std::pair<RequirementType, int>> _reqs, int _fortune, int _faith,
                         int _fear, int _money, int _faith_pts = 0) {
    StageData data = MakeStage(_reqs, 300, 200, 250);
    data.m_ServantFortuneLvl = _fortune;
    data.m_ServantFaithLvl = _faith;
    data.m_ServantFearLvl = _fear;
    data.m_InitialMoney = _money;
    data.m_InitialFaith = _faith_pts;
    return data;
  }

  /// Plays the stage and lets a minion of each kind walk in, in slot order.
  void PlayWith(const StageData& _data, std::initializer_list<MinionType> _minions = {}) {
    Play(_data);
    for (MinionType type : _minions) audience->SpawnMinion(type);
    WalkIn();
  }
  /// Frames until every occupied slot stands idle (or 3 seconds).
  void WalkIn() {
    app.RunUntil([&] {
      for (Minion* m : audience->m_Minions) {
        if (m->m_State == MinionState::Moving) return false;
      }
      return true;
    }, 3.0);
  }

  Minion* Slot(int _i) const { return audience->m_Minions[static_cast<size_t>(_i)]; }
  Node* SlotNode(int _i) const { return Slot(_i)->GetNode(); }
  Node* Zone(int _servant) const { return machines.zones[static_cast<size_t>(_servant)]; }

  /// A real drag from slot _slot onto machine _servant.
  bool DragTo(int _slot, int _servant) { return app.Drag(SlotNode(_slot), Zone(_servant)); }
  /// A real press on a node (a machine's zone, a statue, the meter's trigger).
  bool Press(const Node* _node) { return app.TapNode(_node); }
  bool PressStatue(int _i) { return Press(machines.statueButtons[static_cast<size_t>(_i)]); }
  bool PressMeter() { return Press(machines.meterButtons[0]); }

  /// Runs whole ticks of the stage rules.
  void Ticks(int _n) { RunToTick(rules->m_CurStageTicks + _n); }

  ArtLibrary art{1.0f};
  Node* stage = nullptr;
  HudProbe* hud = nullptr;
  AudienceManager* audience = nullptr;
  DragNDropManager* drag = nullptr;
  StatueTables tables;
  ServantsScene machines;
  ServantFortune* fortune = nullptr;
  ServantFaith* faith = nullptr;
  ServantFear* fear = nullptr;
  StatuesManager* statues = nullptr;
};

}  // namespace df::test
