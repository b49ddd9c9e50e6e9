/*
 * Checks the emitter that plays animations on a ring of particle players, and the text that rises
 * and fades after a score. The emitter tests follow which particle is used, which animation it
 * shows and when the emitter's end event fires, with a recorder collecting the raised ids in
 * order. Disposable and kept players are tested apart because they differ in how often an end is
 * reported. The text test samples position and opacity halfway and at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "PresentationTest.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "presentation/AnimFrameLibrary.h"
#include "presentation/FeedbackImage.h"
#include "presentation/ImageAnim.h"
#include "presentation/TextFeedback.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

// An emitter with a ring of particle players sharing a table of three one-second animations.
class FeedbackImageTest : public PresentationTest {
 protected:
  // Creates the particles as children of the emitter, with images[i] belonging to m_Particles[i].
  // Animation a is a single frame showing Pic(a), so a sprite identifies the animation. The
  // closing step runs only after the list is filled; m_MaxAnimations is then 3, or -1 without
  // particles.
  void Build(int _particles, bool _disposable) {
    Node* root = MakeUI("Feedback");
    emitter = root->AddComponent<FeedbackImage>();
    for (int i = 0; i < _particles; ++i) {
      Node* n = MakeUI("Particle" + std::to_string(i), root);
      images.push_back(n->AddComponent<Image>());
      auto* lib = n->AddComponent<AnimFrameLibrary>();
      for (int a = 0; a < 3; ++a) {
        SAnimation anim;
        anim.m_AnimGoals = {SAnimGoal{.m_Sprite = Pic(a), .m_Duration = 1.0f}};
        lib->m_Anims.push_back(anim);
      }
      auto* player = n->AddComponent<ImageAnim>();
      player->m_Disposable = _disposable;
      emitter->m_Particles.push_back(player);
    }
    app.Step();
  }
  FeedbackImage* emitter = nullptr;
  std::vector<Image*> images;
};

TEST_F(FeedbackImageTest, GroupEmitsAtTheFrequencyAndReportsEachDisposableParticleOnce) {
  Build(3, true);
  EXPECT_EQ(emitter->m_MaxAnimations, 3);
  Recorder<int32_t> landed(emitter->OnParticleAnimEnd);

  // The particles go out at 0, 0.5 and 1.0 s and land at 1.0, 1.5 and 2.0 s. The returned 2.5
  // matches three intervals of 0.5 s plus one animation of 1 s, so it lies half a second after the
  // last landing.
  EXPECT_FLOAT_EQ(emitter->EmmitGroup(2, 3), 2.5f);
  // the ring starts after the particle used last, index 0
  EXPECT_EQ(images[1]->m_Sprite, Pic(2));
  EXPECT_TRUE(images[1]->IsEnabled());
  EXPECT_EQ(images[2]->m_Sprite, nullptr);
  EXPECT_EQ(FramesUntil([&] { return images[2]->m_Sprite != nullptr; }), 30);
  EXPECT_EQ(FramesUntil([&] { return images[0]->m_Sprite != nullptr; }), 30);
  EXPECT_EQ(landed.Count(), 1);  // 1 s after the first emission, as the third one goes out
  // The second and third ends come at 1.5 and 2.0 s, and this count starts at 1.0 s, hence 60
  // frames.
  EXPECT_EQ(FramesUntil([&] { return landed.Count() == 3; }), 60);
  app.RunFor(3.0);
  EXPECT_EQ(landed.Values(), (std::vector<int32_t>{2, 2, 2}));
  // A group of zero particles takes no time.
  EXPECT_EQ(emitter->EmmitGroup(2, 0), 0.0f);
}

TEST_F(FeedbackImageTest, ReemittingOnABusyParticleReportsThePreviousEmissionAtOnce) {
  Build(1, true);
  Recorder<int32_t> landed(emitter->OnParticleAnimEnd);
  emitter->Emmit(0);
  app.RunFor(0.5);
  // With one particle the ring wraps onto the busy player. Its pending end is reported inside this
  // call, with the old id 0, so no emission goes unreported.
  emitter->Emmit(1);
  EXPECT_EQ(landed.Values(), std::vector<int32_t>{0});
  app.RunFor(1.0);
  EXPECT_EQ(landed.Values(), (std::vector<int32_t>{0, 1}));
}

TEST_F(FeedbackImageTest, ParticleThatIsNotDisposableReportsItsPredecessorAgain) {
  Build(1, false);
  Recorder<int32_t> landed(emitter->OnParticleAnimEnd);
  emitter->Emmit(0);
  app.RunFor(1.5);
  EXPECT_EQ(landed.Values(), std::vector<int32_t>{0});
  emitter->Emmit(1);  // the kept handler is flushed with the last id
  EXPECT_EQ(landed.Values(), (std::vector<int32_t>{0, 0}));
  app.RunFor(1.5);
  // The second animation adds one entry and not two, so emitting again did not leave two handlers
  // on the player.
  EXPECT_EQ(landed.Values(), (std::vector<int32_t>{0, 0, 1}));
}

TEST_F(FeedbackImageTest, CarouselShowsOneTwoZeroOneAndStopEndsTheSeries) {
  Build(2, false);
  emitter->m_Type = FeedbackImage::Caroussel;
  std::vector<int> shown;
  emitter->Show(4, 0.25f);
  for (int i = 0; i < 4; ++i) {
    // m_Count is the ring index of the particle used last, so this reads the animation just shown
    // before the next 0.25 s interval begins.
    const auto* particle = emitter->m_Particles[static_cast<size_t>(emitter->m_Count)];
    shown.push_back(particle->CurAnimID());
    app.RunFor(0.25);
  }
  // The carousel advances before it shows, so it starts at 1 and wraps from 2 to 0 with three
  // animations.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));

  emitter->ShowLoop();
  app.RunFor(1.0);
  const int carousel = emitter->m_CarousselID;
  emitter->Stop();
  app.RunFor(2.0);
  // An unchanged carousel position after 2 s shows that Stop ended the loop and no further
  // animation was taken.
  EXPECT_EQ(emitter->m_CarousselID, carousel);
  emitter->Hide();
  EXPECT_FALSE(images[0]->IsEnabled());
  EXPECT_FALSE(images[1]->IsEnabled());
}

TEST_F(FeedbackImageTest, RandomStaysInsideTheTableAndSingleShowsItsHelper) {
  Build(2, false);
  emitter->m_Type = FeedbackImage::Random;
  std::set<int> seen;
  // If the three ids are equally likely, the chance that 200 draws miss one of them is about 3 ×
  // (2/3)^200, so the check for the complete set does not fail by chance in practice.
  for (int i = 0; i < 200; ++i) {
    emitter->Show(1, 0.0f);
    seen.insert(emitter->m_Particles[static_cast<size_t>(emitter->m_Count)]->CurAnimID());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));

  emitter->m_Type = FeedbackImage::Single;
  emitter->m_Helper = 2;
  emitter->Show(1, 0.0f);
  EXPECT_EQ(emitter->m_Particles[static_cast<size_t>(emitter->m_Count)]->CurAnimID(), 2);
}

TEST_F(FeedbackImageTest, ShowWithoutParticlesOrTablesDoesNothing) {
  Build(0, false);
  EXPECT_EQ(emitter->m_MaxAnimations, -1);
  const uint8_t key = emitter->m_Key;
  emitter->Show(3, 0.1f);
  emitter->ShowLoop();
  // The key is the same as before both calls, so neither of them began a series.
  EXPECT_EQ(emitter->m_Key, key);
}

using TextFeedbackTest = PresentationTest;

TEST_F(TextFeedbackTest, NumberRisesFadesAndDisappears) {
  Node* container = MakeUI("Score");
  container->SetAnchoredPosition({5, 100});
  auto* back = container->AddComponent<Image>();
  auto* label = MakeUI("Label", container)->AddComponent<Text>();
  auto* feedback = container->AddComponent<TextFeedback>();
  feedback->m_TextObject = label;
  feedback->m_ContTrasn = container;
  feedback->m_Container = back;
  feedback->m_timeOfFeedback = 0.5f;
  feedback->m_distance = 60.0f;
  feedback->m_alphaEnd = 0.2f;
  label->SetEnabled(false);
  back->SetEnabled(false);
  app.Step();

  feedback->StartFeedback(25);
  EXPECT_EQ(label->m_Text, "25");
  EXPECT_TRUE(label->IsEnabled());
  app.RunFor(0.25);
  // 15 frames have passed and 16 of 30 steps are done, the first one inside StartFeedback: 100 +
  // 60 × 16/30 = 132.
  EXPECT_NEAR(container->AnchoredPosition().y, 100.0f + 60.0f * 16.0f / 30.0f, 1e-3f);
  EXPECT_FLOAT_EQ(container->AnchoredPosition().x, 5.0f);
  EXPECT_NEAR(label->m_Color.a, 1.0f - 0.8f * 16.0f / 30.0f, 1e-4f);
  app.RunFor(0.25);
  EXPECT_FALSE(label->IsEnabled());
  EXPECT_FALSE(back->IsEnabled());
  // The container returns to where it began. Otherwise each new feedback would start 60 units
  // higher than the last.
  EXPECT_EQ(container->AnchoredPosition(), (Vector2{5, 100}));
  // The opacity is not restored with the position and stays at its end value while the image is
  // hidden.
  EXPECT_FLOAT_EQ(back->m_Color.a, 0.2f);
}

}  // namespace
}  // namespace df::test
