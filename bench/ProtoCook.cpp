#include <chrono>
#include <cstdio>
#include "content/scene/GameScene.h"
#include "content/scene/LanguageBuilder.h"
#include "content/scene/SceneParts.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/scene/Scene.h"
#include "text/AccessibilityOptions.h"
using namespace df;
int main(int argc, char** argv) {
  HeadlessConfig config; config.captureLog = false;
  HeadlessApp app(config);
  BuildLanguageManager(app.GetScene());
  auto game = BuildGame(app.GetScene(), {});
  if (!game) return 1;
  ArtLibrary& art = *game->stage.art;
  std::printf("named after build: %d\n", art.Count());
  auto t0 = std::chrono::steady_clock::now();
  art.PaintAll();
  auto t1 = std::chrono::steady_clock::now();
  size_t bytes = 0; size_t opaque=0;
  for (auto& s : art.Pictures()) bytes += s->texture->Pixels().size();
  std::printf("painted in %.0f ms, %zu bytes\n", std::chrono::duration<double, std::milli>(t1-t0).count(), bytes);
  if (argc > 1) {
    FILE* f = std::fopen(argv[1], "wb");
    for (auto& s : art.Pictures()) { std::fprintf(f, "%s %d %d\n", s->name.c_str(), s->texture->Width(), s->texture->Height()); }
    std::fclose(f);
  }
  if (argc > 2) {
    FILE* f = std::fopen(argv[2], "wb");
    for (auto& s : art.Pictures()) { auto& p = s->texture->Pixels(); std::fwrite(p.data(),1,p.size(),f);} std::fclose(f);
  }
  return 0;
}
