// The seer machine's and the contractor popup's labels in English, Spanish and French at
// 540 x 960: none shows a missing text, none is left empty by mistake, each fits its label (the
// longest language of each), for every kind the popup can show.

#include "SeerFixture.h"
#include "platform/render/Text.h"
#include "summoning/UIPopup_ContractorPopup.h"
#include "support/LabelChecks.h"

namespace df::test {
namespace {

TEST_F(SeerFixture, EveryLabelOfTheSeerAndItsPopupShowsAFittingTextInEachLanguage) {
  StageData data = MakeStage();
  data.m_EnableSearchBoost = true;
  data.m_AvailableMinionsInStage.fill(true);
  data.m_AvailableMinionsInStage[static_cast<size_t>(MinionType::PremiumKing)] = false;  // one locked kind
  Play(data);
  app.Step();
  ASSERT_TRUE(app.TapNode(stage.seer.monitors[0]->GetNode()));
  app.RunFor(0.5);
  UIPopup_ContractorPopup* ui = stage.seer.popupUI;
  const Text* status = ui->m_StatusMessage;
  const Text* description = ui->m_MinionDescription;
  LabelWalkOptions options;
  // The message is cleared while the summon button shows; a locked kind has no description.
  options.mayBeEmpty = [&](const Text& _t) { return &_t == status || &_t == description; };
  for (int kind = 0; kind < kSummonableMinionTypes; ++kind) {
    ui->SetupFocusedMinion(kind);
    for (const LabelProblem& p : CheckSceneLabels(app, *texts, options)) {
      const bool ours = p.path.find("SeerMachine") != std::string::npos || p.path.find("ContractorPopup") != std::string::npos;
      EXPECT_FALSE(ours) << "kind " << kind << ": " << p.Describe();
    }
  }
}

}  // namespace
}  // namespace df::test
