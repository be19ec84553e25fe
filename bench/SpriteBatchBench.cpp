// One frame of 20,000 sprites from one atlas: through our SpriteBatch, and the same quads through
// SDL's own renderer (SDL_RenderGeometry) on its OpenGL and software back ends.
// Run headless: SDL_VIDEODRIVER=offscreen tessaly_bench --benchmark_filter=Sprites
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BatchBenchView.h"
#include "Context.h"
#include "KazruScreen.h"
#include "graphics/Shaders.h"
#include "graphics/SpriteBatch.h"
#include "graphics/TextureAtlas.h"
#include "platform/GpuContext.h"
#include "platform/ImageDecoder.h"
#include "platform/PngEncoder.h"
#include "platform/Runtime.h"

namespace tessaly {
namespace {

constexpr int SPRITES = 20000;
constexpr int VIEW_WIDTH = 800;
constexpr int VIEW_HEIGHT = 640;
constexpr int ATLAS_SIZE = 256;
constexpr int CELL = 16;  // sprites are 16 x 16, like items and particles
constexpr int CELLS_PER_ROW = ATLAS_SIZE / CELL;

struct Sprite {
    float x, y;
    int cell;
    uint32_t tint;
    float alpha;
    float rotation;  // degrees; 0 means a plain draw
};

// A reproducible scene: a quarter of the sprites rotated about their centre, all tinted.
const std::vector<Sprite>& scene() {
    static const std::vector<Sprite> sprites = [] {
        std::mt19937 random(20240613);
        std::uniform_real_distribution<float> px(0, VIEW_WIDTH - CELL), py(0, VIEW_HEIGHT - CELL);
        std::uniform_int_distribution<int> cell(0, CELLS_PER_ROW * CELLS_PER_ROW - 1);
        std::uniform_int_distribution<uint32_t> tint(0x808080, 0xFFFFFF);
        std::vector<Sprite> out;
        out.reserve(SPRITES);
        for (int i = 0; i < SPRITES; ++i)
            out.push_back({px(random), py(random), cell(random), tint(random), i % 7 ? 1.0f : 0.6f,
                           i % 4 == 0 ? static_cast<float>(i % 360) : 0.0f});
        return out;
    }();
    return sprites;
}

// Round-ish coloured blobs with soft edges, straight alpha.
platform::Image atlasImage() {
    platform::Image image;
    image.width = image.height = ATLAS_SIZE;
    image.rgba.resize(static_cast<size_t>(ATLAS_SIZE) * ATLAS_SIZE * 4);
    for (int y = 0; y < ATLAS_SIZE; ++y)
        for (int x = 0; x < ATLAS_SIZE; ++x) {
            const int cell = y / CELL * CELLS_PER_ROW + x / CELL;
            const float dx = static_cast<float>(x % CELL) - 7.5f, dy = static_cast<float>(y % CELL) - 7.5f;
            const float edge = std::clamp(8.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * ATLAS_SIZE + x) * 4];
            p[0] = static_cast<uint8_t>(cell * 37);
            p[1] = static_cast<uint8_t>(cell * 91);
            p[2] = static_cast<uint8_t>(255 - cell);
            p[3] = static_cast<uint8_t>(edge * 255);
        }
    return image;
}

std::string atlasDescriptor() {
    std::string xml = "<TextureAtlas>";
    for (int i = 0; i < CELLS_PER_ROW * CELLS_PER_ROW; ++i)
        xml += "<SubTexture name=\"c" + std::to_string(i) + "\" x=\"" + std::to_string(i % CELLS_PER_ROW * CELL) +
               "\" y=\"" + std::to_string(i / CELLS_PER_ROW * CELL) + "\" width=\"16\" height=\"16\"/>";
    return xml + "</TextureAtlas>";
}

// What a run of the batch times: whole frames, only the queueing of the quads, or only the flush
// of what was queued (upload and draw).
enum class Timed { FRAME, SUBMISSION, FLUSH };

// Minor page faults of the process so far: memory the driver touches afresh each frame.
long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// `count` sprites of the scene a frame: all of them, or a light frame far below one batch.
void Sprites_TessalySpriteBatch(benchmark::State& state, Timed timed, size_t count = SPRITES) {
    const bool submissionOnly = timed == Timed::SUBMISSION;
    BatchBenchView view(state, VIEW_WIDTH, VIEW_HEIGHT);
    if (!view.ready()) return;
    platform::GpuContext* gpu = view.gpu;
    SpriteBatch& batch = *view.batch;
    {
        TextureAtlas atlas(platform::encodePng(atlasImage()), atlasDescriptor());
        std::vector<const Texture2D*> cells;
        for (int i = 0; i < CELLS_PER_ROW * CELLS_PER_ROW; ++i) cells.push_back(atlas.texture("c" + std::to_string(i)).get());
        const std::vector<Sprite> sprites(scene().begin(), scene().begin() + static_cast<std::ptrdiff_t>(count));

        const long faults = pageFaults();
        for (auto _ : state) {
            if (timed != Timed::FRAME) state.PauseTiming();
            gpu->clear(0, 0, 0, 1);
            if (timed == Timed::FLUSH) glFinish();
            if (submissionOnly) state.ResumeTiming();
            for (size_t i = 0; i < sprites.size(); ++i) {
                const Sprite& s = sprites[i];
                if (s.rotation != 0)
                    batch.drawEx(*cells[s.cell], s.x + 8, s.y + 8, 1, 1, s.rotation, 8, 8, s.tint, s.alpha);
                else
                    batch.draw(*cells[s.cell], s.x, s.y, 0, 0, -1, -1, s.tint, s.alpha);
                // Submission only: the GL side is left out of the timing.
                if (submissionOnly && (i + 1) % SpriteBatch::SPRITE_TOTAL == 0) {
                    state.PauseTiming();
                    batch.render();
                    glFinish();
                    state.ResumeTiming();
                }
            }
            if (timed == Timed::FLUSH) state.ResumeTiming();
            if (!submissionOnly) {
                batch.render();
                glFinish();
            }
        }
        const auto perFrame = [&](long total) { return static_cast<double>(total) / static_cast<double>(state.iterations()); };
        state.counters["draw_calls_per_frame"] = perFrame(batch.stats().drawCalls);
        state.counters["uploaded_bytes_per_frame"] = perFrame(batch.stats().uploadedBytes);
        state.counters["page_faults_per_frame"] = perFrame(pageFaults() - faults);
        atlas.dispose();
    }
}

// The same quads as SDL_RenderGeometry wants them: corners computed by the caller.
void buildSdlVertices(std::vector<SDL_Vertex>& out) {
    out.clear();
    constexpr float uvCell = static_cast<float>(CELL) / ATLAS_SIZE;
    for (const Sprite& s : scene()) {
        const float u0 = static_cast<float>(s.cell % CELLS_PER_ROW) * uvCell;
        const float v0 = static_cast<float>(s.cell / CELLS_PER_ROW) * uvCell;
        const SDL_Color c{static_cast<Uint8>(s.tint >> 16), static_cast<Uint8>(s.tint >> 8), static_cast<Uint8>(s.tint),
                          static_cast<Uint8>(s.alpha * 255)};
        float a = 1, b = 0, tx = s.x, ty = s.y;
        if (s.rotation != 0) {
            const double theta = s.rotation * 3.14159265358979323846 / 180;
            a = static_cast<float>(std::cos(theta));
            b = static_cast<float>(std::sin(theta));
            tx = s.x + 8 - a * 8 + b * 8;
            ty = s.y + 8 - b * 8 - a * 8;
        }
        auto corner = [&](float px, float py, float u, float v) {
            out.push_back({{a * px - b * py + tx, b * px + a * py + ty}, c, {u, v}});
        };
        corner(0, CELL, u0, v0 + uvCell);
        corner(0, 0, u0, v0);
        corner(CELL, 0, u0 + uvCell, v0);
        corner(CELL, CELL, u0 + uvCell, v0 + uvCell);
    }
}

void Sprites_SdlRenderGeometry(benchmark::State& state, const char* driver, bool submissionOnly) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
    const bool opengl = std::string(driver) == "opengl";
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, VIEW_WIDTH, VIEW_HEIGHT,
                                          SDL_WINDOW_HIDDEN | (opengl ? SDL_WINDOW_OPENGL : 0));
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    // Naming a driver turns SDL's batching off unless asked for; batched is its faster mode.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != driver) {
        state.SkipWithError((std::string("no SDL renderer ") + driver + ": " + SDL_GetError()).c_str());
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        return;
    }
    platform::Image image = atlasImage();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, ATLAS_SIZE, ATLAS_SIZE);
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), ATLAS_SIZE * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<size_t>(SPRITES) * 4);
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(SPRITES) * 6);
    for (int q = 0; q < SPRITES; ++q)
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(q * 4 + i);

    const long faults = pageFaults();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        buildSdlVertices(vertices);
        if (SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size())) != 0) {
            state.SkipWithError(SDL_GetError());
            break;
        }
        if (submissionOnly) state.PauseTiming();
        SDL_RenderFlush(renderer);
        if (opengl) glFinish();
        if (submissionOnly) state.ResumeTiming();
    }
    state.counters["page_faults_per_frame"] =
        static_cast<double>(pageFaults() - faults) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

// Whole frames: CPU time of the calling thread (the driver's rasteriser threads excluded), and of
// the whole process (rasteriser threads included).
BENCHMARK_CAPTURE(Sprites_TessalySpriteBatch, frame, Timed::FRAME)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sprites_SdlRenderGeometry, opengl_frame, "opengl", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sprites_SdlRenderGeometry, software_frame, "software", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sprites_TessalySpriteBatch, frame_all_threads, Timed::FRAME)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(Sprites_SdlRenderGeometry, opengl_frame_all_threads, "opengl", false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
// Only the work before the driver: queueing the quads, or building them and handing them to SDL.
BENCHMARK_CAPTURE(Sprites_TessalySpriteBatch, submission, Timed::SUBMISSION)->Unit(benchmark::kMillisecond);
// Only the flush of a light frame (300 quads, far below one batch), where the upload of the vertex
// array rather than the quads sets the cost.
BENCHMARK_CAPTURE(Sprites_TessalySpriteBatch, light_flush, Timed::FLUSH, 300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Sprites_SdlRenderGeometry, opengl_submission, "opengl", true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly
