#pragma once
// The map's ambience, placed by BuildMap: a warm light and rays over the top of the screen that
// fade as a column scrolls down from its header (FadeByBar, RayParticles), a mist at the foot
// of the screen and the rays taking each world's colour as the map slides between worlds
// (InterpolateColorsOnHorizontalDisplacement), a flash over every world's title when the map
// changes world (PlayAnimationOnHorizontalSnap), flickering lanterns beside the titles and a
// shimmer on the won medals (GlowsOnMenuManager), each world's own particles — fireflies,
// spores, sand, embers and sparks — shown only while that world is in view
// (GlowsOnMenuParticleVisibilityManager, with random start delays and moving under the pause
// too), and the row of world dots at the foot of the screen (RadialButtonSelector).

#include <vector>

namespace df {

class ArtLibrary;
class FadeByBar;
class GlowsOnMenuManager;
class GlowsOnMenuParticleVisibilityManager;
class Image;
class ImageAnim;
class InterpolateColorsOnHorizontalDisplacement;
class Node;
class PlayAnimationOnHorizontalSnap;
class RadialButtonSelector;
class RayParticles;
struct MapParts;

struct MapAmbience {
  FadeByBar* headerFade = nullptr;
  Image* headerLight = nullptr;
  RayParticles* rays = nullptr;
  Image* mist = nullptr;
  InterpolateColorsOnHorizontalDisplacement* colours = nullptr;
  PlayAnimationOnHorizontalSnap* flashes = nullptr;
  GlowsOnMenuManager* lanterns = nullptr;
  GlowsOnMenuManager* medals = nullptr;
  GlowsOnMenuParticleVisibilityManager* particles = nullptr;
  RadialButtonSelector* worldDots = nullptr;
};

/// Places the ambience in the map _map (built by BuildMap, before its first frame).
MapAmbience BuildMapAmbience(MapParts& _map, ArtLibrary& _art);

}  // namespace df
