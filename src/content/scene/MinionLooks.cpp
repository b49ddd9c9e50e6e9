/*
 * Creates an empty animation table for each kind and look of minion, and fills one with frames
 * only when the audience asks for it. BuildMinionLooks registers the same table pointers with both
 * the audience and the painter, then installs a callback through which the audience reaches Paint.
 * Paint finds the kind and look by the table's address and builds its animations from the pose
 * list. FillMinionPictures is independent of this and fills the picture container at once.
 */
#include "content/scene/MinionLooks.h"

#include <string>
#include <vector>

#include "audience/AudienceManager.h"
#include "content/scene/AnimTable.h"
#include "content/art/AltarArt.h"
#include "content/art/MinionArt.h"
#include "vocabulary/Constants.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "presentation/UISpriteContainer.h"

namespace df {

namespace {

/// Seconds per frame of each pose; the walk cycle's second and fourth frames are the steps.
struct PoseTiming {
  MinionPose pose;
  const char* name;
  float frameSeconds;
};
// Row order is the animation order in every table, so a new pose must go where its animation id
// expects it.
constexpr PoseTiming kPoses[] = {
    {MinionPose::Idle, "Idle", 0.45f},          {MinionPose::IdleOutline, "IdleOutline", 0.45f},
    {MinionPose::Intro, "Intro", 0.14f},        {MinionPose::Collect, "Collect", 0.25f},
    {MinionPose::Scared, "Scared", 0.08f},      {MinionPose::ScaredOutline, "ScaredOutline", 0.08f},
    {MinionPose::Pray, "Pray", 0.5f},           {MinionPose::Petrified, "Petrified", 1.0f},
};

/// The body table of one kind and look, in the order of the minion animation ids.
std::vector<AnimDef> BodyAnims(ArtLibrary& _art, int _kind, int _look) {
  std::vector<AnimDef> anims;
  for (const PoseTiming& p : kPoses) {
    AnimDef def{.name = p.name, .loop = true, .rounds = -1};
    const std::vector<const Sprite*> pictures = MinionPoseFrames(_art, _kind, _look, p.pose);
    for (size_t i = 0; i < pictures.size(); ++i) {
      Frame f(pictures[i], p.frameSeconds);
      // The index counts from zero, so in a four-frame cycle frames 1 and 3 become keys, 0.14 and
      // 0.42 seconds into the round.
      if (p.pose == MinionPose::Intro && i % 2 == 1) f.Key();
      def.frames.push_back(f);
    }
    anims.push_back(std::move(def));
  }
  return anims;
}

std::string LookName(int _kind, int _look) { return "Kind" + std::to_string(_kind) + "Look" + std::to_string(_look); }

}  // namespace

void MinionLookPainter::Paint(AnimFrameLibrary* _look) {
  // A non-empty table counts as painted, so repeated requests for a look return here without
  // drawing again.
  if (_look == nullptr || !_look->m_Anims.empty() || m_Art == nullptr) return;
  for (const Entry& e : m_Looks) {
    if (e.library != _look) continue;
    _look->m_Anims = BuildAnims(BodyAnims(*m_Art, e.kind, e.look), LookName(e.kind, e.look));
    return;
  }
}

MinionLookPainter* BuildMinionLooks(Node* _parent, ArtLibrary& _art, AudienceManager& _audience) {
  Node* looks = Scene::Current()->CreateNode("MinionLooks", _parent);
  auto* painter = looks->AddComponent<MinionLookPainter>();
  painter->m_Art = &_art;
  // Sized before the loop because kinds are written by index; a kind without looks keeps its null
  // entry.
  _audience.m_MinionLibraries.assign(static_cast<size_t>(kMinionKinds), nullptr);
  _audience.m_GenericMinionLibraries.clear();
  _audience.m_TerminatorMinionLibraries.clear();
  for (int kind = 0; kind < kMinionKinds; ++kind) {
    for (int look = 0; look < MinionLookCount(kind); ++look) {
      // Painted the first time a minion wears it: a stage only pays for the kinds it shows.
      auto* table = Scene::Current()->CreateNode(LookName(kind, look), looks)->AddComponent<AnimFrameLibrary>();
      painter->m_Looks.push_back({table, kind, look});
      // Looks are appended in ascending order, so a position in either list equals the look
      // number.
      if (kind == static_cast<int>(MinionType::Generic)) {
        _audience.m_GenericMinionLibraries.push_back(table);
      } else if (kind == static_cast<int>(MinionType::Terminator)) {
        _audience.m_TerminatorMinionLibraries.push_back(table);
      }
      // Every kind also has its first look by its own index.
      if (look == 0) _audience.m_MinionLibraries[static_cast<size_t>(kind)] = table;
    }
  }
  // The callback holds a bare pointer, so it must not be called once the "MinionLooks" node is
  // destroyed.
  _audience.m_PrepareLook = [painter](AnimFrameLibrary* _look) { painter->Paint(_look); };
  return painter;
}
void FillMinionPictures(UISpriteContainer& _pictures, ArtLibrary& _art) {
  _pictures.m_Souls.clear();
  _pictures.m_MiniMinions.clear();
  _pictures.m_ScaredMinions.clear();
  for (int kind = 0; kind < kMinionKinds; ++kind) {
    _pictures.m_Souls.push_back(MinionSoul(_art, kind));
    _pictures.m_MiniMinions.push_back(MiniMinion(_art, kind));
    _pictures.m_ScaredMinions.push_back(ScaredMinion(_art, kind));
  }
  // One dot picture is shared by all levels: the list repeats a single pointer.
  _pictures.m_FaithMedalOn.assign(static_cast<size_t>(Constants::MaxStatueLevel), FaithDot(_art, true));
  _pictures.m_FaithMedalOff.assign(static_cast<size_t>(Constants::MaxStatueLevel), FaithDot(_art, false));
  // A coin icon that is already set is kept, while the lists above are rebuilt on each call.
  if (_pictures.m_CoinIcon == nullptr) _pictures.m_CoinIcon = _art.Mark(MarkKind::Coin, 40.0f);
}

}  // namespace df
