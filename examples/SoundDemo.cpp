#include "examples/SoundDemo.h"

#include <iterator>
#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSources.h"
#include "content/sound/AudioTables.h"
#include "platform/input/Input.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

namespace df {

namespace {
/// The next id from _from on (wrapping) that has a clip in _table.
int NextWithClip(const std::vector<AudioSources::AudioUnit>& _table, int _from) {
  const int n = static_cast<int>(_table.size());
  for (int k = 0; k < n; ++k) {
    const int i = (_from + k) % n;
    const AudioSources::AudioUnit& unit = _table[static_cast<size_t>(i)];
    if (unit.m_Clip || !unit.m_Clips.empty()) return i;
  }
  return -1;
}
}  // namespace

SoundDemo* SoundDemo::Create(Scene& _scene, Node* _buttonParent) {
  if (AudioManager::Instance() == nullptr) sound::CreateGameAudio(_scene);
  SoundDemo* demo = _scene.CreateNode("SoundDemo")->AddComponent<SoundDemo>();
  if (_buttonParent != nullptr) demo->AddButtons(_buttonParent);
  return demo;
}

void SoundDemo::AddButtons(Node* _parent) {
  struct Def {
    const char* name;
    const char* label;  ///< the operation and its key
    void (SoundDemo::*action)();
  };
  const Def defs[] = {{"SoundLayer", "Layer +\nN", &SoundDemo::NextLayer},
                      {"SoundTrack", "Track\nRight", &SoundDemo::NextTrack},
                      {"SoundEffect", "Effect\nS", &SoundDemo::NextEffect},
                      {"SoundLoop", "Loop\nUp", &SoundDemo::ToggleLoop},
                      {"SoundMute", "Mute\nM", &SoundDemo::ToggleMusic}};
  // A row along the bottom edge of the canvas, the label along its top edge.
  Node* row = _parent->AddChild("SoundDemoButtons", true);
  row->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  row->SetPivot({0.5f, 0.0f});
  row->SetAnchoredPosition({0.0f, 12.0f});
  row->SetSizeDelta({-24.0f, 48.0f});
  const float width = 1.0f / static_cast<float>(std::size(defs));
  for (size_t i = 0; i < std::size(defs); ++i) {
    Node* node = row->AddChild(defs[i].name, true);
    node->SetAnchors({width * static_cast<float>(i), 0.0f}, {width * static_cast<float>(i + 1), 0.0f});
    node->SetPivot({0.5f, 0.0f});
    node->SetAnchoredPosition({0.0f, 0.0f});
    node->SetSizeDelta({-8.0f, 48.0f});
    Image* image = node->AddComponent<Image>();
    image->m_Color = Color{0.22f, 0.12f, 0.28f, 0.9f};
    Button* button = node->AddComponent<Button>();
    const auto action = defs[i].action;
    button->onClick.Add([this, action] { (this->*action)(); }, this);
    m_Buttons.push_back(button);
    Node* textNode = node->AddChild("Label", true);
    textNode->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textNode->SetSizeDelta({0.0f, 0.0f});
    Text* text = textNode->AddComponent<Text>();
    text->m_Text = defs[i].label;
    text->m_FontSize = 15;
    text->m_Alignment = TextAnchor::MiddleCenter;
    text->m_Color = Color{0.95f, 0.9f, 0.8f, 1.0f};
  }
  Node* labelNode = _parent->AddChild("SoundDemoLabel", true);
  labelNode->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  labelNode->SetPivot({0.5f, 1.0f});
  labelNode->SetAnchoredPosition({0.0f, -4.0f});
  labelNode->SetSizeDelta({-24.0f, 26.0f});
  m_Label = labelNode->AddComponent<Text>();
  m_Label->m_FontSize = 16;
  m_Label->m_Alignment = TextAnchor::MiddleCenter;
  m_Label->m_Color = Color{0.95f, 0.9f, 0.8f, 1.0f};
  // Beneath the rest of the interface, so that popups and their dimmers cover the panel too.
  labelNode->SetAsFirstSibling();
  row->SetAsFirstSibling();
  Refresh();
}

void SoundDemo::Start() {
  // After the manager's own first frame has set the sources up.
  if (AudioManager* manager = AudioManager::Instance()) {
    manager->Initialization();
    manager->PlayMusic(Track());
  }
  Refresh();
}

void SoundDemo::Update() {
  if (Input::GetKeyDown(Key::N)) NextLayer();
  if (Input::GetKeyDown(Key::Right)) NextTrack();
  if (Input::GetKeyDown(Key::S)) NextEffect();
  if (Input::GetKeyDown(Key::Up)) ToggleLoop();
  if (Input::GetKeyDown(Key::M)) ToggleMusic();
}

void SoundDemo::NextLayer() {
  if (AudioManager* manager = AudioManager::Instance()) manager->PlayNextMusicLayer();
  Refresh();
}

void SoundDemo::NextTrack() {
  m_Track = (m_Track + 1) % kMusicCount;
  if (AudioManager* manager = AudioManager::Instance()) manager->PlayMusic(Track());
  Refresh();
}

void SoundDemo::NextEffect() {
  AudioSources* sources = AudioSources::Instance();
  AudioManager* manager = AudioManager::Instance();
  if (sources == nullptr || manager == nullptr) return;
  sources->LoadEffectClipsOnDemand();  // it picks among the effects that have clips
  const int id = NextWithClip(sources->m_Sfx, m_NextEffect);
  if (id < 0) return;
  m_LastEffect = static_cast<SFXID>(id);
  m_NextEffect = id + 1;
  manager->PlaySFX(m_LastEffect, 1.0f);
  Refresh();
}

void SoundDemo::ToggleLoop() {
  AudioSources* sources = AudioSources::Instance();
  AudioManager* manager = AudioManager::Instance();
  if (sources == nullptr || manager == nullptr) return;
  if (m_Playing != LoopSFXID::None) {
    manager->StopLoopSFX(m_Playing);
    m_Playing = LoopSFXID::None;
  } else {
    sources->LoadEffectClipsOnDemand();
    const int id = NextWithClip(sources->m_SfxLoop, m_NextLoop);
    if (id < 0) return;
    m_Playing = static_cast<LoopSFXID>(id);
    m_NextLoop = id + 1;
    manager->PlayLoopSFX(m_Playing);
  }
  Refresh();
}

void SoundDemo::ToggleMusic() {
  if (AudioManager* manager = AudioManager::Instance()) manager->ToggleMusicButton();
  Refresh();
}

std::string SoundDemo::Describe() const {
  std::string text = ToString(Track());
  AudioSources* sources = AudioSources::Instance();
  if (sources != nullptr) {
    if (const AudioSources::MusicTracks* track = sources->Track(Track())) {
      text += ", " + std::to_string(track->m_CurrentLayer + 1) + " of " + std::to_string(track->LayerCount()) +
              " layers";
    }
  }
  if (const AudioManager* manager = AudioManager::Instance(); manager != nullptr && manager->IsMusicMuted()) {
    text += " (muted)";
  }
  if (m_Playing != LoopSFXID::None) text += " + " + ToString(m_Playing);
  if (m_LastEffect != SFXID::None) text += " | " + ToString(m_LastEffect);
  return text;
}

void SoundDemo::Refresh() {
  if (m_Label != nullptr) m_Label->m_Text = Describe();
}

}  // namespace df
