#pragma once
// The game's audio tables: fills an AudioSources with the synthesised clips and the authored
// volumes, uniqueness, rounds and pool sizes, and creates its sources (one per music layer, the
// effect pool and the loop pool) as children of its node.

namespace df {
class AudioManager;
class AudioSources;
class Scene;
}

namespace df::sound {

struct SoundBank;

/// Pool sizes of the game.
constexpr int kEffectSlots = 10;
constexpr int kLoopSlots = 6;

/// Authors _sources from _bank (the game's bank unless another is given). Call once, while the
/// scene is assembled, before the first frame (AudioManager initialises on it). From the game's
/// bank nothing is made while the tables are authored, and nothing waits for it: the effects and
/// loops are made once the run is heard (on threads, a short silence at most), each track when
/// it first plays in a heard run; a run nobody hears makes none of them.
void AuthorAudioSources(AudioSources& _sources);
void AuthorAudioSources(AudioSources& _sources, const SoundBank& _bank);

/// The game's audio in _scene: a node "Audio" kept across scene loads, with the AudioManager and
/// an AudioSources authored from the game's bank. Answers the manager.
AudioManager* CreateGameAudio(Scene& _scene);

}  // namespace df::sound
