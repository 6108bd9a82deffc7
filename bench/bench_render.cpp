// Costs of drawing: one gallery-like frame with the software renderer (text cache warm), and
// setting a text on a cache hit and on a miss.
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/TextRenderer.hpp"
#include "tests/testkit/ImageFiles.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <array>
#include <benchmark/benchmark.h>

namespace {

using namespace engine;
using namespace engine::render;

// BM_TextCacheMiss picks entries by index: 0 is Spanish, 4 Chinese and 7 has emoji. Changing the
// order changes what its figures mean.
const std::array<const char*, 8> kSamples = {
    "¿Quién es más probable que cante en la ducha?",
    "Who is most likely to sing in the shower?",
    "Qui chanterait le plus sous la douche\u202F?",
    "Wer würde am ehesten unter der Dusche singen?",
    "谁最有可能在洗澡的时候唱歌？",
    "Chi è più probabile che canti sotto la doccia?",
    "Quem é mais provável cantar no chuveiro?",
    "Ronda 3 🎉 ¡Vamos! 🐶🍕⚽",
};

// Writes four opaque gradients, tile0.png to tile3.png, the names galleryList asks for with i % 4.
void writeSprites(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (int n = 0; n < 4; ++n) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 128; ++y) {
            // The pitch is in bytes and may exceed 128 * 4, so the row is found with a byte
            // pointer and only then read as 32-bit pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                         y * s->pitch);
            for (int x = 0; x < 128; ++x) {
                // No channel spills into its neighbour: x * 2 and y * 2 reach at most 254 and n *
                // 60 at most 180. For n = 1, x = 10, y = 20 the pixel is 0xFF14283C.
                row[x] = 0xFF000000u | (static_cast<std::uint32_t>(x * 2) << 16) |
                         (static_cast<std::uint32_t>(y * 2) << 8) |
                         static_cast<std::uint32_t>(n * 60);
            }
        }
        testkit::savePng(s, folder / ("tile" + std::to_string(n) + ".png"));
        SDL_FreeSurface(s);
    }
}

// Fields of the command other than these three keep their defaults.
DrawCommand command(RectF rect, std::variant<ImageDraw, TextDraw> what, int layer) {
    DrawCommand c;
    c.rect = rect;
    c.layer = layer;
    c.what = std::move(what);
    return c;
}

// A scrolling gallery: 60 rounded cards, 40 captions in mixed languages, 20 pictures, a few
// radial timers and a header.
DrawList galleryList() {
    // The list comes to 125 commands: 60 + 40 + 20 + 4 and the title. The content is the same on
    // each call, so frames can be compared between runs.
    DrawList list;
    for (int i = 0; i < 60; ++i) {
        // Three columns 340 apart, with the integer division i / 3 giving the row: card 8 falls in
        // column 2 of row 2, at x = 720 and y = 380.
        const float x = 40.0f + static_cast<float>(i % 3) * 340;
        const float y = 200.0f + static_cast<float>(i / 3) * 90;
        ImageDraw card;
        card.color = Color::hex(i % 2 ? 0xFFFFFF : 0xE7F5FF);
        card.cornerRadius = 28;
        list.add(command({x, y, 320, 80}, card, layers::kCanvas));
    }
    for (int i = 0; i < 40; ++i) {
        TextDraw caption;
        caption.text = kSamples[static_cast<std::size_t>(i) % kSamples.size()];
        caption.fontSize = 30;
        caption.color = Color::hex(0x212529);
        // Every fifth caption asks for best fit, which makes 8 of the 40.
        caption.bestFit = i % 5 == 0;
        const float x = 50.0f + static_cast<float>(i % 3) * 340;
        const float y = 205.0f + static_cast<float>(i / 3) * 90;
        // Captions go two layers above the cards because the pictures take the layer between.
        list.add(command({x, y, 300, 70}, caption, layers::kCanvas + 2));
    }
    for (int i = 0; i < 20; ++i) {
        ImageDraw picture;
        picture.sprite = "tile" + std::to_string(i % 4);
        picture.preserveAspect = true;
        list.add(command({60.0f + static_cast<float>(i % 10) * 100,
                          1650.0f + static_cast<float>(i / 10) * 100, 90, 90},
                         picture, layers::kCanvas + 1));
    }
    for (int i = 0; i < 4; ++i) {
        ImageDraw timer;
        timer.color = Color::hex(0xF03E3E);
        timer.fillMethod = FillMethod::Radial360;
        timer.fillOrigin = 2;
        // The amounts run 0.2, 0.4, 0.6, 0.8, so each timer is a partial sector, neither empty nor
        // full.
        timer.fillAmount = 0.2f + 0.2f * static_cast<float>(i);
        list.add(command({100.0f + static_cast<float>(i) * 240, 60, 120, 120}, timer,
                         layers::kCanvas + 3));
    }
    TextDraw title;
    title.text = "Galería de preguntas 🎲";
    title.fontSize = 64;
    title.bold = true;
    title.color = Color::white();
    title.outline = Color::hex(0x1C7ED6);
    list.add(command({0, 1880 - 200, 1080, 100}, title, layers::kOverlay));
    return list;
}

// The order of the members matters: they are destroyed from the last to the first, so the renderer
// goes while the log and the folder it was created with still exist.
struct Setup {
    testkit::TempFolder folder;
    Log log;
    std::unique_ptr<Renderer> renderer;

    Setup(int width, int height) {
        // The pictures are on disk before the renderer is given a Resources rooted in this folder.
        writeSprites(folder.path() / "sprites");
        log.setEcho(false);
        RendererOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        renderer = Renderer::create(options, Resources(folder.path()), log);
    }
};

void BM_GalleryFrame(benchmark::State& state) {
    Setup setup(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!setup.renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    Renderer& renderer = *setup.renderer;
    const DrawList list = galleryList();
    renderer.render(list, Color::hex(0xDEE2E6)); // warm: text set, textures made
    // Taken after the warm-up frame, so the counter below shows only misses from the timed frames.
    // It stays at 0 as long as the cache keeps each text of the list.
    const std::size_t misses = renderer.text().misses();
    for (auto _ : state) {
        renderer.render(list, Color::hex(0xDEE2E6));
        renderer.present();
    }
    state.counters["commands"] = static_cast<double>(renderer.stats().commandsDrawn);
    state.counters["geometry_calls"] = static_cast<double>(renderer.stats().geometryCalls);
    state.counters["text_misses_after_warmup"] =
        static_cast<double>(renderer.text().misses() - misses);
}
// The arguments are width and height; the second size has four times the pixels of the first, with
// the same command list.
BENCHMARK(BM_GalleryFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

TextDraw caption(std::string text) {
    TextDraw t;
    t.text = std::move(text);
    t.fontSize = 40;
    return t;
}

void BM_TextCacheHit(benchmark::State& state) {
    Setup setup(540, 960);
    TextRenderer& text = setup.renderer->text();
    const TextDraw t = caption(kSamples[0]);
    // This untimed call puts the text in the cache. The loop must repeat exactly the same
    // arguments, or it would measure something other than a hit.
    text.prepare(t, 500, 200, 0.5f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.prepare(t, 500, 200, 0.5f));
    }
}
BENCHMARK(BM_TextCacheHit);

// Layout, glyph drawing and a texture for a new text each time, per language sample.
void BM_TextCacheMiss(benchmark::State& state) {
    Setup setup(540, 960);
    TextRenderer& text = setup.renderer->text();
    TextDraw t = caption(kSamples[static_cast<std::size_t>(state.range(0))]);
    // The second argument is a flag, 0 for plain text and 1 for best fit; the label set at the end
    // names it in the results.
    t.bestFit = state.range(1) != 0;
    const std::string base = t.text;
    int counter = 0;
    for (auto _ : state) {
        // The growing number makes each text new within a run, as in "...ducha?0" and then
        // "...ducha?1". The counter restarts at 0 for the next run, but that run has its own Setup
        // and so its own renderer. Building the string is part of the measured time.
        t.text = base + std::to_string(counter++);
        benchmark::DoNotOptimize(text.prepare(t, 250, 100, 0.5f));
    }
    state.SetLabel(t.bestFit ? "best fit" : "plain");
}
// The product gives six runs, three samples each with and without best fit.
BENCHMARK(BM_TextCacheMiss)
    ->ArgsProduct({{0, 4, 7}, {0, 1}})
    ->ArgNames({"sample", "bestfit"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
