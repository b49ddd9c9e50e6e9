// Start-up cost of the game's sound: every clip is synthesised before the first frame, so the
// whole bank must take a small part of the start-up budget (well under a second).

#include <benchmark/benchmark.h>

#include <memory>

#include "audio/AudioSources.h"
#include "content/sound/AudioTables.h"
#include "content/sound/EffectBank.h"
#include "content/sound/MusicBank.h"
#include "content/sound/SoundBank.h"
#include "platform/backends/headless/HeadlessApp.h"

namespace {

// What the start-up waits for: the effects, the loops and the MENU track.
void BM_GenerateSoundBank(benchmark::State& _state) {
  for (auto _ : _state) {
    auto bank = std::make_unique<df::sound::SoundBank>(df::sound::GenerateSoundBank());
    benchmark::DoNotOptimize(bank);
    _state.PauseTiming();
    bank.reset();  // waits for the world tracks still being made in the background
    _state.ResumeTiming();
  }
}
BENCHMARK(BM_GenerateSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime();

// Until every world track is made as well.
void BM_GenerateWholeSoundBank(benchmark::State& _state) {
  for (auto _ : _state) {
    df::sound::SoundBank bank = df::sound::GenerateSoundBank();
    for (int i = 0; i < df::kMusicCount; ++i) benchmark::DoNotOptimize(bank.Music(static_cast<df::MusicID>(i)));
  }
}
BENCHMARK(BM_GenerateWholeSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MusicTrack(benchmark::State& _state) {
  const auto id = static_cast<df::MusicID>(_state.range(0));
  for (auto _ : _state) benchmark::DoNotOptimize(df::sound::MakeMusicLayers(id));
}
BENCHMARK(BM_MusicTrack)->DenseRange(0, df::kMusicCount - 1)->Unit(benchmark::kMillisecond);

// One layer of a track: the bank makes each on its own thread, so the slowest one bounds the
// music's share of the start-up.
void BM_MusicLayer(benchmark::State& _state) {
  const auto id = static_cast<df::MusicID>(_state.range(0));
  const int layer = static_cast<int>(_state.range(1));
  for (auto _ : _state) benchmark::DoNotOptimize(df::sound::MakeMusicLayer(id, layer));
}
BENCHMARK(BM_MusicLayer)
    ->ArgsProduct({benchmark::CreateDenseRange(0, df::kMusicCount - 1, 1), {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

// Memory the bank keeps: the samples of every clip.
void BM_SoundBankMemory(benchmark::State& _state) {
  const df::sound::SoundBank bank = df::sound::GenerateSoundBank();
  double music = 0.0;
  double rest = 0.0;
  for (int i = 0; i < df::kMusicCount; ++i) {
    for (const auto& clip : bank.Music(static_cast<df::MusicID>(i))) music += static_cast<double>(clip->SampleBytes());
  }
  for (const auto& variants : bank.sfx) {
    for (const auto& clip : variants) rest += static_cast<double>(clip->SampleBytes());
  }
  for (const auto& clip : bank.loops) {
    if (clip) rest += static_cast<double>(clip->SampleBytes());
  }
  for (auto _ : _state) benchmark::DoNotOptimize(music);
  _state.counters["music_MB"] = music / 1e6;
  _state.counters["effects_loops_MB"] = rest / 1e6;
}
BENCHMARK(BM_SoundBankMemory)->Iterations(1);

void BM_AllEffectsAndLoops(benchmark::State& _state) {
  for (auto _ : _state) {
    for (int i = 0; i < df::kSfxCount; ++i) benchmark::DoNotOptimize(df::sound::MakeEffect(static_cast<df::SFXID>(i)));
    for (int i = 0; i < df::kLoopSfxCount; ++i) benchmark::DoNotOptimize(df::sound::MakeLoop(static_cast<df::LoopSFXID>(i)));
  }
}
BENCHMARK(BM_AllEffectsAndLoops)->Unit(benchmark::kMillisecond);

// Filling the tables from a ready bank: nodes and sources only, no synthesis.
void BM_AuthorAudioSources(benchmark::State& _state) {
  const df::sound::SoundBank bank = df::sound::GenerateSoundBank();
  df::HeadlessApp app;
  for (auto _ : _state) {
    df::Node* node = app.GetScene().CreateNode("AudioSources");
    df::sound::AuthorAudioSources(*node->AddComponent<df::AudioSources>(), bank);
    _state.PauseTiming();
    df::Scene::Destroy(node);
    app.Step();
    _state.ResumeTiming();
  }
}
BENCHMARK(BM_AuthorAudioSources)->Unit(benchmark::kMicrosecond);

}  // namespace
