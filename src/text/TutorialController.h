#pragma once
// TutorialController: plays the paged tutorials shown before a tutorial stage's briefing. A
// tutorial is laid out on a fixed set of image elements and text labels (gathered from two roots
// on the first frame) over a dimmer; taps on the dimmer turn the pages, and after the last page
// the layer fades out and OnTutorialEnd is raised one second later (the game manager then opens
// the briefing). Taps during the fade-in are ignored. A tutorial read to its end is remembered
// (TeachingProgress), and the game manager skips it at its stage's next arrival.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/StageFlow.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"
#include "records/TutoData.h"

namespace df {

class Dimmer;
class DimmerCanvasGroup;
class Image;
class Node;
class Text;

class TutorialController : public Component, public StageTutorial {
 public:
  // --- authored --------------------------------------------------------------------------------
  /// All tutorials; with the long-screen adaptation the second half holds the long-screen variants.
  std::vector<TutoData> m_TutosData;
  Node* m_ImagesRoot = nullptr;
  Node* m_TextsRoot = nullptr;
  bool m_AdaptationEnabled = false;
  /// Answers whether the screen is long (the map controller's m_IsLongScreen); may be unset.
  std::function<bool()> m_IsLongScreen;
  /// Dims the stage; its taps turn the pages.
  Dimmer* m_Dimmer = nullptr;
  /// Fades the tutorial layer in and out.
  DimmerCanvasGroup* m_CGDimmer = nullptr;

  // --- run-time --------------------------------------------------------------------------------
  std::vector<Image*> m_Images;
  std::vector<Text*> m_Texts;
  int m_TutoIndex = 0;
  /// The index asked for, before the long-screen shift: the one remembered as seen.
  int m_AskedIndex = 0;
  int m_Page = -1;
  /// Raised when the tutorial has faded out after its last page.
  CallbackList<> OnTutorialEnd;

  /// The registered controller, or nullptr.
  static TutorialController* Instance() { return s_Instance.Get(); }

  /// Selects tutorial _index (shifted to its long-screen variant when adapting) and lays out its
  /// first page. An index past the table logs "Invalid Tutorial Index: <index>", a negative one
  /// a warning, as does a tutorial showing a negative picture index; nothing changes and the
  /// answer is false.
  bool LoadTutorial(int _index) override;
  /// Fades the layer in; taps count once the fade-in has finished.
  void Show() override;
  CallbackList<>& TutorialEndList() override { return OnTutorialEnd; }
  /// Tutorial _index has been read to its end (in this or an earlier run).
  bool Seen(int _index) const override;
  /// A tap on the dimmer: the next page.
  void OnClick();
  /// The next page, or the exit after the last one.
  void ShowNextPage();
  /// Lays out page _page of the tutorial being played.
  void LoadPage(int _page);
  /// The dimmer's fade-in has finished: taps are accepted from now on.
  void OnFadeFinished();
  /// Gathers every image under m_ImagesRoot and every label under m_TextsRoot, inactive included.
  void FindReferences();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine Exit();
  void CatchTaps(bool _catch);
  const TutoData* Current() const;

  static inline InstanceRef<TutorialController> s_Instance;
};

}  // namespace df
