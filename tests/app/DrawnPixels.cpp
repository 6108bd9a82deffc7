/*
 * Replays the first commands of a draw list on a headless renderer and reads one rectangle of the
 * result back as colours. The renderer is made once and shared by the paint calls, which resize it
 * when the output scale changes. Without a renderer, with an empty area or after a failed read,
 * the region comes back without pixels.
 */
#include "tests/app/DrawnPixels.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace apptest {

DrawnPixels::DrawnPixels(const engine::Resources& resources, engine::Log& log) {
    engine::render::RendererOptions options;
    options.headless = true;
    options.width = 1080;
    options.height = 1920;
    // Every command paints, so that what lies under a cover can be compared too.
    options.skipHidden = false;
    renderer_ = engine::render::Renderer::create(options, resources, log);
}

DrawnPixels::Region DrawnPixels::paint(const std::vector<engine::render::DrawCommand>& commands,
                                       std::size_t end, const engine::render::RectF& area,
                                       engine::Color base, float outputScale) {
    Region region;
    if (!renderer_) {
        return region;
    }
    // The remembered scale starts at 0, so a first call with a real scale resizes: 0.5 gives 540
    // by 960.
    if (outputScale != outputScale_) {
        renderer_->resize(static_cast<int>(std::lround(1080 * outputScale)),
                          static_cast<int>(std::lround(1920 * outputScale)));
        outputScale_ = outputScale;
    }
    engine::render::DrawList list;
    for (std::size_t i = 0; i < std::min(end, commands.size()); ++i) {
        list.add(commands[i]);
    }
    renderer_->render(list, base.withAlpha(1));
    const engine::Vec2 from = renderer_->canvasToWindow({area.x, area.y});
    const engine::Vec2 to = renderer_->canvasToWindow({area.x + area.w, area.y + area.h});
    // Edges round outwards, so that pixels partly inside count: 10.4 to 20.2 becomes 10 to 21, 11
    // pixels. Clamping the far edge to no less than the near one keeps the size from going
    // negative when the area lies off the output.
    const int x = std::clamp(static_cast<int>(std::floor(from.x)), 0, renderer_->outputWidth());
    const int y = std::clamp(static_cast<int>(std::floor(from.y)), 0, renderer_->outputHeight());
    const int right = std::clamp(static_cast<int>(std::ceil(to.x)), x, renderer_->outputWidth());
    const int bottom = std::clamp(static_cast<int>(std::ceil(to.y)), y, renderer_->outputHeight());
    region.width = right - x;
    region.height = bottom - y;
    if (region.width == 0 || region.height == 0) {
        return region;
    }
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(region.width) * region.height);
    const SDL_Rect rect{x, y, region.width, region.height};
    // The pitch is in bytes, four to a packed pixel.
    if (SDL_RenderReadPixels(renderer_->sdlRenderer(), &rect, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                             region.width * 4) != 0) {
        region.width = region.height = 0;
        return region;
    }
    region.pixels.reserve(argb.size());
    for (const std::uint32_t p : argb) {
        region.pixels.push_back({static_cast<float>((p >> 16) & 0xFF) / 255,
                                 static_cast<float>((p >> 8) & 0xFF) / 255,
                                 static_cast<float>(p & 0xFF) / 255, 1});
    }
    return region;
}

} // namespace apptest
