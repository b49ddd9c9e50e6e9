#pragma once
// The plagues of the stage scene: the plague controller with one behaviour per plague, the
// weather of the flies, the bloody rain and the meteors over the stage, the looks of nature's
// boon, the deathly fog and the volcanic heat, the darkness with its
// hands and splash among the altar's slots, and the false prophet on its stand beside the altar.

#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace df {

class ArtLibrary;
class AudienceManager;
class Image;
class Minion;
class Text;
class DarknessFx;
class FalseProphetFx;
class Node;
class PlagueControl;
class PlagueDarkness;
class PlagueFalseProphet;
class PlagueSodomNGomorrah;
class PlagueTerminator;
class PlagueTheFlies;
class PlagueBloodRain;
class PlagueNatureBoon;
class PlagueDeathlyFog;
class PlagueVulcanicHeat;

struct PlaguesDef {
  /// Where the false prophet stands, in canvas units (its feet).
  Vector2 prophetAt{455.0f, 560.0f};
};

/// The components the assembly made.
struct PlagueScene {
  PlagueControl* control = nullptr;
  PlagueTheFlies* flies = nullptr;
  PlagueBloodRain* rain = nullptr;
  PlagueSodomNGomorrah* meteors = nullptr;
  PlagueFalseProphet* prophet = nullptr;
  PlagueDarkness* darkness = nullptr;
  PlagueTerminator* terminator = nullptr;
  /// The plagues that are only seen: blossoms, the fog, the heat shimmer.
  PlagueNatureBoon* boon = nullptr;
  PlagueDeathlyFog* fog = nullptr;
  PlagueVulcanicHeat* heat = nullptr;
  DarknessFx* darknessFx = nullptr;
  FalseProphetFx* prophetFx = nullptr;
};

/// The countdown over a slot's head: the ticks a fly-cursed minion has left, or the ticks before a
/// disabled robot explodes; hidden otherwise.
class CurseCountdown : public Component {
 public:
  Minion* m_Minion = nullptr;
  Node* m_Badge = nullptr;
  Image* m_Back = nullptr;
  Text* m_Label = nullptr;

 protected:
  void Update() override;
};

/// Builds the plagues: the weather and the prophet on _layer (a full-screen element above the
/// altar), the darkness effect among the slots of _altar (it moves to its prey's slot).
PlagueScene BuildPlagues(Node* _layer, Node* _altar, ArtLibrary& _art, const PlaguesDef& _def = {});
/// A countdown over the head of every slot of _audience.
void BuildCountdowns(AudienceManager& _audience, ArtLibrary& _art);

}  // namespace df
