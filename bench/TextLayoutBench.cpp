#include "engine/text/FontRegistry.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Engine;

const std::string PARAGRAPH = "Съешь же ещё этих мягких французских булок. <color=orange>Ação, coração</color> ★ "
                              "¿Dónde está el niño? The quick brown fox jumps over the lazy dog, again and again, "
                              "until the line wraps several times inside its box.";

TextSettings Settings(int size)
{
    static auto fonts = FontRegistry::Shared().GetFontSet("Lato");
    TextSettings s;
    s.fonts = fonts.get();
    s.fontSize = size;
    s.pixelsPerUnit = 1.5f;
    return s;
}

/// A label set again from its text: markup, glyph look-up, wrapping and the mesh (glyphs already in the atlas).
void BM_TextLayoutBuild(benchmark::State& state)
{
    GraphicMesh mesh;
    for (auto _ : state)
    {
        mesh.Clear();
        TextLayout layout(PARAGRAPH, Settings(20));
        benchmark::DoNotOptimize(layout.Build({0, 0, 300, 400}, &mesh));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(PARAGRAPH.size()));
}
BENCHMARK(BM_TextLayoutBuild);

/// What a content-size fitter asks after every new text.
void BM_TextPreferredHeight(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout(PARAGRAPH, Settings(20)).PreferredHeight(300));
}
BENCHMARK(BM_TextPreferredHeight);

/// Best fit searches the sizes between its bounds.
void BM_TextBestFit(benchmark::State& state)
{
    TextSettings s = Settings(20);
    s.bestFit = true;
    s.minSize = 10;
    s.maxSize = 40;
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout(PARAGRAPH, s).Build({0, 0, 300, 120}, nullptr));
}
BENCHMARK(BM_TextBestFit);
} // namespace
