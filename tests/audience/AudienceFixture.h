#pragma once
// The real stage scene on the headless app (stage core, audio, altar, drop zones, drag input),
// with stand-in machines that accept or refuse a drop the way the servants do, and helpers that
// drive it with real pointer input.

#include <string>
#include <vector>

#include "audience/AudienceManager.h"
#include "audience/DragNDropManager.h"
#include "audience/DropTarget.h"
#include "audience/Minion.h"
#include "audio/AudioManager.h"
#include "content/art/ArtLibrary.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "core/StageData.h"
#include "core/StageManager.h"
#include "platform/scene/Node.h"
#include "presentation/ImageAnim.h"
#include "support/SceneTest.h"

namespace df::test {

/// A machine that takes a drop as the servants do: the vault collects (not obstacles), the truck
/// makes the minion pray, the fear servant sacrifices; a machine at level 0 refuses.
class FakeServant : public Component, public DropTarget {
 public:
  enum class Kind { Vault, Truck, Fear };
  Kind m_Kind = Kind::Vault;
  int m_Level = 1;
  int m_CollectTicks = 3;
  int m_Enters = 0;
  int m_Exits = 0;
  int m_Drops = 0;
  int m_Upgrades = 0;
  int m_LastIndex = -1;
  int m_LastFear = -1;
  bool m_LastTerminator = false;

  void OnClick(int /*_optionalID*/) override {
    ++m_Drops;
    AudienceManager* audience = AudienceManager::Instance();
    DragNDropManager* drag = DragNDropManager::Instance();
    if (audience->MinionSelected() < 0) return;
    bool accepted = false;
    if (m_Level >= 1) {
      switch (m_Kind) {
        case Kind::Vault:
          if (audience->RetrieveMinionID() != MinionType::Obstacle) {
            audience->CollectFromMinion(m_CollectTicks, m_LastTerminator);
            accepted = true;
          }
          break;
        case Kind::Truck:
          accepted = audience->SetMinionToPray(m_LastTerminator) || m_LastTerminator;
          break;
        case Kind::Fear:
          audience->AddMinionToMachine(m_LastIndex, m_LastFear, m_LastTerminator);
          accepted = true;
          break;
      }
    }
    if (accepted) drag->m_SuccessfulDrop = true;
    audience->ReleaseMinionSelection(false);
  }
  void OnPointerEnter() override { ++m_Enters; }
  void OnPointerExit() override { ++m_Exits; }
  int Level() const override { return m_Level; }
  void OnMinionUpgrade() override { ++m_Upgrades; }
};

class AudienceFixture : public SceneTest {
 protected:
  void SetUp() override {
    // The pictures are painted once for the whole program.
    static ArtLibrary s_Art;
    std::optional<StageScene> built = BuildStageScene(scene(), {.sharedArt = &s_Art, .servants = false});
    ASSERT_TRUE(built);
    stage = *built;
    audience = stage.audience;
    drag = stage.drag;
    game = stage.core.game;
    stage.audio->m_AllowDebugOfTracksAndSounds = true;
    app.Step();  // first frame: the clock starts, the components take their references
  }

  /// A stage that places _spawn at its start; far from being won or lost.
  static StageData Stage(std::vector<MinionType> _spawn = {}, PlagueType _plague = PlagueType::MAX) {
    StageData data;
    data.m_StageTicks = 10000;
    data.m_SilverTick = 5000;
    data.m_BronzeTick = 8000;
    data.m_InstaSpawn = !_spawn.empty();
    data.m_MinionsToSpawnOnStart = std::move(_spawn);
    data.m_Plague = _plague;
    data.m_Requirements.push_back({.m_ReqType = RequirementType::Money, .m_Value = 100000});
    return data;
  }

  void Play(const StageData& _data) {
    game->SetupStageData(_data);
    game->StartGame();
  }
  /// Runs until nobody is walking in any more.
  bool Arrive() {
    return app.RunUntil(
        [&] {
          for (int i = 0; i < audience->SlotCount(); ++i) {
            if (Slot(i)->m_State == MinionState::Moving) return false;
          }
          return true;
        },
        20.0);
  }
  void PlayAndArrive(const StageData& _data) {
    Play(_data);
    ASSERT_TRUE(Arrive());
  }

  Minion* Slot(int _i) const { return audience->GetMinion(_i); }
  Node* Body(int _i) const { return Slot(_i)->m_VisualAnim->GetNode(); }
  Node* Zone(int _servantID) const { return stage.zones[static_cast<size_t>(_servantID)]; }

  FakeServant* AddServant(int _servantID, FakeServant::Kind _kind, int _level = 1) {
    auto* servant = MakeNode("Servant" + std::to_string(_servantID))->AddComponent<FakeServant>();
    servant->m_Kind = _kind;
    servant->m_Level = _level;
    Seam<DropTarget>::Register(servant, *servant, _servantID);
    return servant;
  }

  /// Drags slot _i's minion onto zone _servantID with real pointer input.
  void DragTo(int _i, int _servantID) { ASSERT_TRUE(app.Drag(Body(_i), Zone(_servantID))); }

  int Sounds(const std::string& _sfx) { return log().Count("Playing SFX: " + _sfx); }
  int Loops(const std::string& _loop) { return log().Count("Playing Loop SFX: " + _loop); }

  StageScene stage;
  AudienceManager* audience = nullptr;
  DragNDropManager* drag = nullptr;
  GameManager* game = nullptr;
};

}  // namespace df::test
