/*
 * Picks the kind of renderer a window starts with from a request, a driver hint and a look at the
 * device folder. The functions share no state: a name is turned into a kind, the device check
 * gives a yes or no, and decide() weighs both together with the hint. A separate check tells CPU
 * rasterisers by their OpenGL renderer string.
 */
#include "engine/render/RendererChoice.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine::render {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

std::optional<RendererKind> RendererChoice::named(std::string_view name) {
    if (name == "auto") {
        return RendererKind::Automatic;
    }
    if (name == "software") {
        return RendererKind::Software;
    }
    if (name == "accelerated") {
        return RendererKind::Accelerated;
    }
    return std::nullopt;
}

const char* RendererChoice::nameOf(RendererKind kind) {
    switch (kind) {
    case RendererKind::Software:
        return "software";
    case RendererKind::Accelerated:
        return "accelerated";
    case RendererKind::Automatic:
        break;
    }
    return "auto";
}

bool RendererChoice::graphicsDevicePresent(const std::filesystem::path& devices) {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    if (std::filesystem::exists(devices / "nvidiactl", ec)) {
        return true;
    }
    // The error_code forms keep a missing or unreadable folder from throwing: ec is then set, the
    // loop ends or does not start, and the answer is no.
    std::filesystem::directory_iterator dri(devices / "dri", ec);
    for (; !ec && dri != std::filesystem::directory_iterator(); dri.increment(ec)) {
        const std::string name = dri->path().filename().string();
        if (startsWith(name, "card") || startsWith(name, "renderD")) {
            return true;
        }
    }
    return false;
#else
    (void)devices;
    return true;
#endif
}

bool RendererChoice::softwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's llvmpipe, softpipe and swrast, and the CPU adapter of Windows' D3D12 layer.
    constexpr std::array<std::string_view, 5> kSoftware = {
        "llvmpipe", "softpipe", "swrast", "software rasterizer", "basic render driver"};
    // A match anywhere in the string counts, so text around the name does not matter.
    return std::any_of(kSoftware.begin(), kSoftware.end(), [&](std::string_view name) {
        return lower.find(name) != std::string::npos;
    });
}

RendererKind RendererChoice::decide(RendererKind asked, const char* driverHint,
                                    bool graphicsDevice) {
    // An explicit request beats the hint, and a non-empty hint beats the device check; an empty
    // hint counts as unset. Automatic with no hint and no device gives Software.
    if (asked != RendererKind::Automatic) {
        return asked;
    }
    if (driverHint && *driverHint) {
        return RendererKind::Automatic;
    }
    return graphicsDevice ? RendererKind::Accelerated : RendererKind::Software;
}

} // namespace engine::render
