// The cost of laying out a paragraph: from scratch (shaping, breaking and layout, glyphs already rasterised), when
// only the layout changes (a new width), and when nothing changed and the cache answers.
#include <benchmark/benchmark.h>

#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/text_generator.h"

namespace {

// Times text generation for an English paragraph with markup and a Japanese one, varying what a
// generator can reuse between calls. The cases share one group of settings and differ in whether
// the generator, the width or nothing changes from one iteration to the next.
constexpr const char* kParagraph =
    "Gravity is a habit that is hard to shake off. Turn the world a quarter and the floor becomes a wall, the wall "
    "a ceiling, and every <b>key</b> you missed comes sliding back towards you. <color=#ffcc33>Tap</color> to turn, "
    "hold to look around, and mind the spikes: they do not turn with you.";

constexpr const char* kJapanese =
    "重力を回して、迷路の出口を目指そう。壁は床になり、床は天井になる。鍵を集めると扉が開きます。落ちるときは、ゆっくり"
    "考えてね。";

engine::TextGenerationSettings Settings() {
  engine::TextGenerationSettings settings;
  settings.fontSize = 24;
  settings.generationExtents = {400, 600};
  settings.scaleFactor = 2;
  return settings;
}

// The atlas outlives the loop while each iteration makes a new generator, so rasterised glyphs are
// reused but no earlier layout is. Creating and destroying the generator is part of the time.
void Uncached(benchmark::State& state, const char* text) {
  engine::GlyphAtlas atlas;
  engine::TextGenerator warm(&atlas);
  warm.Populate(text, Settings());  // glyphs rasterised once, as in a running game
  for (auto _ : state) {
    engine::TextGenerator generator(&atlas);
    generator.Populate(text, Settings());
    benchmark::DoNotOptimize(generator.vertices().data());
  }
}

void NewWidth(benchmark::State& state) {
  engine::GlyphAtlas atlas;
  engine::TextGenerator generator(&atlas);
  auto settings = Settings();
  float width = 400;
  for (auto _ : state) {
    // Goes 401, 400, 401 and so on, so the width always differs from that of the call before.
    width = width == 400 ? 401 : 400;
    settings.generationExtents.x = width;
    generator.Populate(kParagraph, settings);
    benchmark::DoNotOptimize(generator.vertices().data());
  }
}

void Cached(benchmark::State& state) {
  engine::GlyphAtlas atlas;
  engine::TextGenerator generator(&atlas);
  // Fills the generator before timing starts, so each timed call repeats the same text and
  // settings.
  generator.Populate(kParagraph, Settings());
  for (auto _ : state) {
    generator.Populate(kParagraph, Settings());
    benchmark::DoNotOptimize(generator.vertices().data());
  }
}

// Asks only for the height, from a generator given no atlas, and reads no vertices.
void PreferredHeight(benchmark::State& state) {
  engine::TextGenerator generator;
  auto settings = Settings();
  for (auto _ : state) benchmark::DoNotOptimize(generator.GetPreferredHeight(kParagraph, settings));
}

BENCHMARK_CAPTURE(Uncached, English, kParagraph);
BENCHMARK_CAPTURE(Uncached, Japanese, kJapanese);
BENCHMARK(NewWidth);
BENCHMARK(Cached);
BENCHMARK(PreferredHeight);

}  // namespace
