// The terminator plague: the seer machine's once-per-wave question, the wave count that carries
// over between stages, and the robot that self-destructs, at a fee, when it is dropped.

#include <algorithm>

#include "PlagueFixture.h"
#include "audience/DragNDropManager.h"
#include "audience/DropTarget.h"
#include "plagues/PlagueTerminator.h"
#include "platform/render/ParticleEmitter.h"
#include "summoning/SearchMonitor.h"
#include "summoning/SeerContractor.h"
#include "platform/render/Text.h"

namespace df::test {
namespace {

/// A machine as the vault (servant 0) or the truck (servant 1) takes a drop: it hands the
/// carried minion to the audience and lets the selection go.
class MachineStub : public Component, public DropTarget {
 public:
  explicit MachineStub(int _servantID) : m_ServantID(_servantID) {}
  int m_ServantID;
  void Awake() override { Seam<DropTarget>::Register(this, *this, m_ServantID); }
  void OnClick(int) override {
    AudienceManager* audience = AudienceManager::Instance();
    bool terminator = false;
    if (m_ServantID == ServantIds::kFortune) {
      audience->CollectFromMinion(3, terminator);
    } else {
      audience->SetMinionToPray(terminator);
    }
    audience->ReleaseMinionSelection(false);
    DragNDropManager::Instance()->m_SuccessfulDrop = true;
  }
  void OnPointerEnter() override {}
  void OnPointerExit() override {}
  int Level() const override { return 1; }
};

StageData TerminatorStage(int _frequency) {
  StageData data;
  data.m_StageTicks = 300;
  data.m_SilverTick = 298;
  data.m_BronzeTick = 299;
  data.m_Plague = PlagueType::Terminator;
  data.m_TerminatorFrequency = _frequency;
  data.m_InitialMoney = 200;
  data.m_InitialFaith = 60;
  data.m_Requirements = {{.m_ReqType = RequirementType::Money, .m_Value = 100000}};
  return data;
}

TEST_F(PlagueStageTest, OneWaveInTheFrequencyCarriesARobotAndTheCountCarriesOver) {
  Play(TerminatorStage(3));
  EXPECT_EQ(rules()->GetTerminatorID(), -1);
  EXPECT_EQ(rules()->GetTerminatorID(), -1);
  const int screen = rules()->GetTerminatorID();
  EXPECT_GE(screen, 0);
  EXPECT_LE(screen, 3);
  EXPECT_EQ(rules()->GetTerminatorID(), -1);

  // Two waves in this stage, and the next stage's first wave is the third.
  EXPECT_EQ(rules()->GetTerminatorID(), -1);
  game()->EndGame(EndType::UserChoice);
  Play(TerminatorStage(3));
  EXPECT_GE(rules()->GetTerminatorID(), 0);

  // Another plague never asks the terminator, so its count stands still.
  Play(MakeStage(PlagueType::TheFlies, {}));
  EXPECT_EQ(rules()->GetTerminatorID(), -1);
  EXPECT_EQ(stage.plagues.terminator->m_WaveCount, 0);
}

TEST_F(PlagueStageTest, AFrequencyOfOneOrLessPutsARobotInEveryWave) {
  std::vector<int> screens;
  for (int frequency : {1, 0, -2}) {
    Play(TerminatorStage(frequency));
    for (int wave = 0; wave < 8; ++wave) screens.push_back(rules()->GetTerminatorID());
  }
  for (int s : screens) {
    EXPECT_GE(s, 0);
    EXPECT_LE(s, 3);
  }
  // Any of the four screens: over 24 waves each comes up.
  for (int s = 0; s < 4; ++s) EXPECT_NE(std::count(screens.begin(), screens.end(), s), 0) << "screen " << s;
}

TEST_F(PlagueStageTest, ARobotDroppedOnAMachineCostsItsFeeTicksAndExplodes) {
  struct Case {
    int servant;
    int money;
    int faith;
  };
  for (const Case c : {Case{ServantIds::kFortune, 150, 60}, Case{ServantIds::kFaith, 200, 40}}) {
    SCOPED_TRACE(c.servant);
    Node* machineNode = MakeNode("Machine" + std::to_string(c.servant));
    machineNode->AddComponent<MachineStub>(c.servant);
    Play(TerminatorStage(3));
    ASSERT_TRUE(audience()->SpawnMinion(MinionType::Terminator));
    Arrive();
    const int explosions = Sounds("ROBOT_EXPLOSION");

    ASSERT_TRUE(app.Drag(Body(0), stage.zones[static_cast<size_t>(c.servant)]));
    EXPECT_EQ(game()->Money(), c.money);
    EXPECT_EQ(game()->FaithPoints(), c.faith);
    EXPECT_TRUE(Slot(0)->m_UI->m_EMP_Fx->IsAlive());
    // Disabled, it cannot be picked up again while it ticks.
    ASSERT_TRUE(app.Drag(Body(0), stage.zones[2]));
    EXPECT_EQ(audience()->MinionSelected(), -1);
    auto* countdown = Slot(0)->GetNode()->Get<CurseCountdown>();
    app.Step();
    EXPECT_EQ(countdown->m_Label->m_Text, "3");  // it ticks over its head
    Ticks(2);
    EXPECT_NE(Slot(0)->m_State, MinionState::Away);
    app.Step();
    EXPECT_EQ(countdown->m_Label->m_Text, "1");
    Tick();
    EXPECT_EQ(Slot(0)->m_State, MinionState::Away);
    EXPECT_EQ(Sounds("ROBOT_EXPLOSION"), explosions + 1);
    game()->EndGame(EndType::UserChoice);
    scene().Destroy(machineNode);
    app.Step();
  }
}

TEST_F(PlagueStageTest, TheSeerAsksOncePerWaveAndItsRobotComesToTheAltar) {
  // A bare seer machine with its four search screens.
  Node* seerNode = MakeNode("Seer");
  std::array<SearchMonitor*, 4> screens{};
  for (size_t i = 0; i < screens.size(); ++i) {
    screens[i] = MakeNode("Screen" + std::to_string(i), seerNode)->AddComponent<SearchMonitor>();
  }
  auto* seer = seerNode->AddComponent<SeerContractor>();
  seer->m_SearchMonitors = screens;

  StageData data = TerminatorStage(2);
  data.m_InitFreeMinions = true;  // the first wave is free and starts with the stage
  stage.plagues.terminator->m_WaveCount = 1;
  game()->SetupStageData(data);
  seer->Setup();  // as when the camera has settled on the altar
  game()->StartGame();
  ticks.emplace(TickManager::OnTick);

  EXPECT_EQ(stage.plagues.terminator->m_WaveCount, 0);  // asked once, for the whole wave
  int robotScreen = -1;
  for (int i = 0; i < 4; ++i) {
    if (screens[static_cast<size_t>(i)]->m_IsTerminator) {
      EXPECT_EQ(robotScreen, -1) << "a second robot in one wave";
      robotScreen = i;
    }
  }
  ASSERT_NE(robotScreen, -1);
  SearchMonitor* screen = screens[static_cast<size_t>(robotScreen)];
  // It shows the kind it searches for; the robot is found like that kind.
  EXPECT_EQ(screen->m_MinionType, MinionType::Generic);
  ASSERT_TRUE(app.RunUntil([&] { return screen->State() == SearchState::Found; }, 60.0));
  screen->OnClick();  // the player takes the soul
  EXPECT_EQ(Slot(0)->m_Type, MinionType::Terminator);
  EXPECT_EQ(CountKind(MinionType::Terminator), 1);
}

}  // namespace
}  // namespace df::test
