#include "monkey/Monkey.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "audience/MinionUI.h"
#include "content/art/ArtLibrary.h"
#include "content/data/JsonRecord.h"
#include "content/scene/GameScene.h"
#include "content/scene/LanguageBuilder.h"
#include "run/StageOutcome.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "platform/backends/InputTape.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/input/Input.h"
#include "platform/render/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "text/LanguageManager.h"

namespace df::monkey {
namespace {

/// Window sizes the monkey switches between: portrait phones, a landscape window, a tiny one.
constexpr std::array<std::array<int, 2>, 5> kSizes{{{540, 960}, {720, 1280}, {1280, 720}, {320, 480}, {1080, 2400}}};

/// The tap the app runs before every frame: the invariants are checked on the state the last
/// frame left, then the frame's input is taped.
class CheckingTap : public FrameTap {
 public:
  CheckingTap(const std::filesystem::path& _prefs) : m_Prefs(_prefs) {}

  double OnFrameInput(double _step) override {
    if (sabotage) sabotage(m_Frame);
    if (m_Failure.empty()) Check();
    ++m_Frame;
    return m_Recorder.OnFrameInput(_step);
  }

  const std::string& Failure() const { return m_Failure; }
  const InputTape& Tape() const { return m_Recorder.Tape(); }
  uint64_t Frame() const { return m_Frame; }
  int started = 0;
  int ended = 0;
  int languageChanges = 0;
  std::function<void(uint64_t)> sabotage;

 private:
  void Fail(const std::string& _what) {
    if (m_Failure.empty()) m_Failure = "frame " + std::to_string(m_Frame) + ": " + _what;
  }

  void Check() {
    const GameManager* game = GameManager::Instance();
    if (game != nullptr) {
      if (game->Money() < 0) Fail("money is negative: " + std::to_string(game->Money()));
      if (game->FaithPoints() < 0) Fail("faith points are negative: " + std::to_string(game->FaithPoints()));
      const bool inPlay = game->OnGame();
      if (inPlay && !m_InPlay) {
        ++started;
        m_Run = game->m_SessionID;
        m_Money = game->Money();
        m_Faith = game->FaithPoints();
      }
      if (!inPlay && m_InPlay) {
        ++ended;
        m_Ended = true;
        m_EndedRun = m_Run;
        m_Money = game->Money();
        m_Faith = game->FaithPoints();
      }
      // After a stage's end nothing of that stage may pay or spend any more: the money and the
      // faith stay as the end left them until the next stage's set-up gives its starting amounts.
      if (!inPlay && m_Ended && (game->Money() != m_Money || game->FaithPoints() != m_Faith)) {
        const StageManager* stage = StageManager::Instance();
        const bool setUp = stage != nullptr && game->Money() == stage->m_StageData.m_InitialMoney &&
                           game->FaithPoints() == stage->m_StageData.m_InitialFaith;
        if (!setUp) {
          Fail("after the end of stage run " + std::to_string(m_EndedRun) + " the money went " +
               std::to_string(m_Money) + " -> " + std::to_string(game->Money()) + " and the faith " +
               std::to_string(m_Faith) + " -> " + std::to_string(game->FaithPoints()) + " (run now " +
               std::to_string(static_cast<int>(static_cast<uint8_t>(game->m_SessionID))) + ")");
        }
        m_Money = game->Money();
        m_Faith = game->FaithPoints();
      }
      m_InPlay = inPlay;
    }
    if (const StageManager* stage = StageManager::Instance()) {
      for (const auto* list : {&stage->m_StageRequirements, &stage->m_StageData.m_Requirements}) {
        for (const StageData::Requirement& r : *list) {
          if (r.m_CurValue < 0 || r.m_CurValue > r.m_Value) {
            Fail("requirement " + std::to_string(static_cast<int>(r.m_ReqType)) + " at " +
                 std::to_string(r.m_CurValue) + " outside 0.." + std::to_string(r.m_Value));
          }
        }
      }
    }
    if (const AudienceManager* audience = AudienceManager::Instance()) {
      int highlighted = 0;
      for (const Minion* m : audience->m_Minions) {
        if (m != nullptr && m->m_UI != nullptr && m->m_UI->m_Highlight != nullptr &&
            m->m_UI->m_Highlight->GetNode()->ActiveInHierarchy() && m->m_UI->m_Highlight->IsEnabled()) {
          ++highlighted;
        }
      }
      if (highlighted > 1) Fail(std::to_string(highlighted) + " minions show the selection highlight");
      const int selected = audience->MinionSelected();
      if (selected >= audience->SlotCount()) Fail("the selected minion " + std::to_string(selected) + " has no slot");
    }
    if (const LanguageManager* texts = LanguageManager::Instance()) {
      const int lang = static_cast<int>(texts->SelectedLang);
      if (m_Lang >= 0 && lang != m_Lang) ++languageChanges;
      m_Lang = lang;
    }
    CheckSave();
  }

  /// The save file, whenever it has changed, is whole JSON.
  void CheckSave() {
    if (m_Frame % 15 != 0) return;
    std::error_code ec;
    if (!std::filesystem::exists(m_Prefs, ec)) return;
    std::ifstream in(m_Prefs, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (text.str() == m_LastSave) return;
    m_LastSave = text.str();
    ContentErrors errors;
    if (!ParseJson(m_LastSave, m_Prefs.string(), errors)) Fail("the save file is not JSON: " + m_LastSave.substr(0, 200));
  }

  std::filesystem::path m_Prefs;
  InputRecorder m_Recorder;
  std::string m_Failure;
  uint64_t m_Frame = 0;
  bool m_InPlay = false;
  uint8_t m_Run = 0;
  bool m_Ended = false;
  int m_EndedRun = 0;
  int32_t m_Money = 0;
  int32_t m_Faith = 0;
  std::string m_LastSave;
  int m_Lang = -1;
};

class Player {
 public:
  Player(HeadlessApp& _app, const GameScene& _game, uint64_t _seed, bool _resizes)
      : m_App(_app), m_Game(_game), m_Rng(_seed), m_Resizes(_resizes) {}

  /// Taps the button when it is on the screen and can be pressed; answers whether it did.
  bool Press(const Button* _button) {
    Vector2 p;
    if (_button == nullptr || !_button->IsInteractable() || !Shown(_button->GetNode()) ||
        !m_App.ScreenPointOf(_button->GetNode(), p)) {
      return false;
    }
    m_App.Tap(p);
    return true;
  }

  int Pick(int _n) { return std::uniform_int_distribution<int>(0, _n - 1)(m_Rng); }
  float Uniform(float _a, float _b) { return std::uniform_real_distribution<float>(_a, _b)(m_Rng); }
  /// A point of the game area, in screen points.
  Vector2 AnyPoint() { return Screen::CanvasToScreen({Uniform(0, Screen::kReferenceWidth), Uniform(0, Screen::kReferenceHeight)}); }

  /// The node's canvases are all drawn (a switched-off map keeps its buttons interactable).
  static bool Shown(const Node* _node) {
    for (const Node* n = _node; n != nullptr; n = n->Parent()) {
      if (const Canvas* c = n->Get<Canvas>(); c != nullptr && !c->IsEnabled()) return false;
    }
    return true;
  }

  /// The centre of a button on the screen that can be pressed now, or a point anywhere.
  Vector2 ButtonPoint() {
    std::vector<Vector2> points;
    for (Button* b : Scene::FindAll<Button>()) {
      Vector2 p;
      if (b->IsInteractable() && Shown(b->GetNode()) && m_App.ScreenPointOf(b->GetNode(), p)) points.push_back(p);
    }
    if (points.empty()) return AnyPoint();
    return points[static_cast<size_t>(Pick(static_cast<int>(points.size())))];
  }

  /// The centre of a minion's slot on the screen, or a point anywhere.
  Vector2 MinionPoint() {
    std::vector<Vector2> points;
    if (const AudienceManager* audience = AudienceManager::Instance()) {
      for (const Minion* m : audience->m_Minions) {
        Vector2 p;
        if (m != nullptr && m_App.ScreenPointOf(m->GetNode(), p)) points.push_back(p);
      }
    }
    if (points.empty()) return AnyPoint();
    return points[static_cast<size_t>(Pick(static_cast<int>(points.size())))];
  }

  /// One move of the monkey: it runs the frames it takes.
  void Act() {
    const int roll = Pick(100);
    if (roll < 40) {
      m_App.Tap(ButtonPoint());
    } else if (roll < 55) {
      m_App.Tap(AnyPoint());
    } else if (roll < 75) {
      // A drag from a minion to a button (a machine) or anywhere, held for a while.
      const Vector2 from = MinionPoint();
      const Vector2 to = Pick(2) == 0 ? ButtonPoint() : AnyPoint();
      m_App.Drag(from, to, 1 + Pick(20));
    } else if (roll < 80) {
      m_App.PressBack();
    } else if (roll < 81) {
      // A language chosen in the options (on the map): the button, the popup's fade, a language.
      if (Press(m_Game.screens.optionsBtn)) {
        m_App.Step(20);
        Press(m_Game.screens.languageBtns[Pick(3)]);
        if (Pick(2) == 0) {
          m_App.Step(10);
          Press(m_Game.screens.optionsClose);
        }
      }
    } else if (roll < 83) {
      // A window resize is not on the tape: a run meant to replay leaves the window as it is.
      if (!m_Resizes) return;
      const auto& size = kSizes[static_cast<size_t>(Pick(static_cast<int>(kSizes.size())))];
      Screen::SetSize(size[0], size[1]);
      m_App.Step();
    } else if (roll < 85) {
      // Two fingers at once: one held down while the other taps.
      const Vector2 held = MinionPoint();
      m_App.PointerDown(held, 2);
      m_App.Tap(ButtonPoint());
      m_App.PointerUp(held, 2);
    } else {
      m_App.Step(1 + Pick(90));
    }
  }

 private:
  HeadlessApp& m_App;
  const GameScene& m_Game;
  std::mt19937_64 m_Rng;
  bool m_Resizes = true;
};

}  // namespace

MonkeyResult RunMonkey(const MonkeyRun& _run) {
  MonkeyResult result;
  HeadlessConfig config;
  config.seed = _run.seed;
  config.step = 1.0 / 30.0;  // half the frames for the same play: more minutes per second of testing
  config.captureLog = true;
  Screen::SetSize(540, 960);
  HeadlessApp app(config);
  CheckingTap tap(app.DataDir() / "prefs.json");
  tap.sabotage = _run.sabotage;
  app.SetFrameTap(&tap);
  if (BuildLanguageManager(app.GetScene()) == nullptr) {
    result.failure = "the text table is broken";
    return result;
  }
  // The pictures are painted once per process: they change nothing in play.
  static ArtLibrary art(1.0f);
  GameSceneDef def;
  def.stage.sharedArt = &art;
  std::optional<GameScene> game = BuildGame(app.GetScene(), def);
  if (!game) {
    result.failure = "the game's content is broken";
    return result;
  }
  Player player(app, *game, _run.seed ^ 0x6d6f6e6b6579ull, _run.resizes);
  const auto frames = static_cast<uint64_t>(_run.seconds / app.StepSeconds());
  const bool trace = std::getenv("MONKEY_TRACE") != nullptr;
  uint64_t traced = 0;
  while (tap.Frame() < frames && tap.Failure().empty()) {
    player.Act();
    if (trace && tap.Frame() >= traced + 300) {
      traced = tap.Frame();
      const GameManager* gm = GameManager::Instance();
      std::printf("[%llu] in play %d money %d faith %d; buttons:", static_cast<unsigned long long>(traced),
                  gm != nullptr && gm->OnGame(), gm ? gm->Money() : -1, gm ? gm->FaithPoints() : -1);
      for (Button* b : Scene::FindAll<Button>()) {
        Vector2 p;
        if (b->IsInteractable() && app.ScreenPointOf(b->GetNode(), p)) std::printf(" %s", b->GetNode()->Path().c_str());
      }
      std::printf("\n");
    }
  }
  app.Step();  // the last move's state is checked too
  app.SetFrameTap(nullptr);
  Screen::SetSize(540, 960);
  result.failure = tap.Failure();
  result.frames = tap.Frame();
  result.stagesStarted = tap.started;
  result.stagesEnded = tap.ended;
  result.languageChanges = tap.languageChanges;
  result.replay.seed = _run.seed;
  result.replay.tape = tap.Tape();
  result.replay.hash = ReadStageOutcome().hash;
  if (!result.Ok() && !_run.replayOnFailure.empty()) {
    std::string error;
    if (!SaveReplay(_run.replayOnFailure, result.replay, error)) result.failure += " (the replay was not written: " + error + ")";
  }
  return result;
}

uint64_t PlayBack(const Replay& _replay) {
  HeadlessConfig config;
  config.seed = _replay.seed;
  Screen::SetSize(540, 960);
  HeadlessApp app(config);
  InputPlayer player(_replay.tape);
  app.SetFrameTap(&player);
  static ArtLibrary art(1.0f);
  GameSceneDef def;
  def.stage.sharedArt = &art;
  if (BuildLanguageManager(app.GetScene()) == nullptr || !BuildGame(app.GetScene(), def)) return 0;
  while (!player.Finished()) app.Step();
  app.SetFrameTap(nullptr);
  return ReadStageOutcome().hash;
}

}  // namespace df::monkey
