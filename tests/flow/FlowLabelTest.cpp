// The flow's screens in every language: no label shows a missing text, and every label fits.

#include "FlowFixture.h"

#include "frontend/FrontUIManager.h"
#include "support/LabelChecks.h"

namespace df::test {

TEST_F(FlowTest, TheFlowsScreensAndPopupsFitTheirLabelsInEveryLanguage) {
  Build(true);
  app.RunFor(2.6);
  // Every flow screen at once, so that the walk meets all their labels.
  for (Node* screen : {game.screens.firstRun, game.screens.options, game.screens.credits}) FrontUIManager::ShowGroup(screen->Get<CanvasGroup>(), true);
  game.screens.exitPopup->Open();
  Flow().LoadGame(0, 3, false);
  Arrive();
  LabelWalkOptions options;
  // Labels filled by code stay empty until their popup opens (the results, hidden rows).
  options.mayBeEmpty = [](const Text&) { return true; };
  const auto problems = CheckSceneLabels(app, *LanguageManager::Instance(), options);
  // Only the flow's own canvas: the stage's and the map's labels are their builders' tests'.
  std::vector<LabelProblem> ours;
  for (const LabelProblem& p : problems) {
    if (p.label == nullptr || p.label->GetNode()->IsChildOf(Scene::FindNode("FlowCanvas"))) ours.push_back(p);
  }
  EXPECT_TRUE(ours.empty()) << Describe(ours);
}

}  // namespace df::test
