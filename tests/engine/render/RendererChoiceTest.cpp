/*
 * Checks the rules by which a renderer kind is chosen: from its name on the command line, from the
 * SDL driver hint and from the presence of a graphics device. They are static functions fed with
 * plain strings and flags, so no renderer or window is created. The Linux test lays out a
 * temporary folder like /dev and passes it as the root to search.
 */
#include "engine/render/RendererChoice.hpp"

#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::render::RendererChoice;
using engine::render::RendererKind;

TEST(RendererChoiceTest, NamesOnTheCommandLine) {
    EXPECT_EQ(RendererChoice::named("auto"), RendererKind::Automatic);
    EXPECT_EQ(RendererChoice::named("software"), RendererKind::Software);
    EXPECT_EQ(RendererChoice::named("accelerated"), RendererKind::Accelerated);
    // Names must match exactly, case included, and an empty one is not taken for "auto".
    for (const char* bad : {"", "Software", "opengl", "gpu"}) {
        EXPECT_FALSE(RendererChoice::named(bad)) << bad;
    }
    // nameOf and named have to undo each other, or a printed name could not be typed back in.
    for (RendererKind kind :
         {RendererKind::Automatic, RendererKind::Software, RendererKind::Accelerated}) {
        EXPECT_EQ(RendererChoice::named(RendererChoice::nameOf(kind)), kind);
    }
}

TEST(RendererChoiceTest, AskedKindWinsThenTheDriverHintThenTheDevice) {
    struct Case {
        RendererKind asked;
        const char* hint;
        bool device;
        RendererKind chosen;
    };
    // The rows follow the precedence. An explicit kind beats both the hint and the device. A hint
    // that is set leaves the kind Automatic whatever it says, even "software" with a device
    // present. An empty hint counts as unset, and then the device decides.
    const Case cases[] = {
        {RendererKind::Software, "opengl", true, RendererKind::Software},
        {RendererKind::Accelerated, "software", false, RendererKind::Accelerated},
        {RendererKind::Automatic, "opengl", false, RendererKind::Automatic},
        {RendererKind::Automatic, "software", true, RendererKind::Automatic},
        {RendererKind::Automatic, "", false, RendererKind::Software},
        {RendererKind::Automatic, nullptr, false, RendererKind::Software},
        {RendererKind::Automatic, nullptr, true, RendererKind::Accelerated},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RendererChoice::decide(c.asked, c.hint, c.device), c.chosen)
            << RendererChoice::nameOf(c.asked) << " hint " << (c.hint ? c.hint : "unset")
            << " device " << c.device;
    }
}

TEST(RendererChoiceTest, SoftwareRasterisersByTheirOpenGlNames) {
    // Upper-case "LLVMPIPE" is there because, unlike the command line names, these are matched
    // without regard to case.
    for (const char* software :
         {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast", "Software Rasterizer",
          "D3D12 (Microsoft Basic Render Driver)", "LLVMPIPE"}) {
        EXPECT_TRUE(RendererChoice::softwareRasteriser(software)) << software;
    }
    // The AMD name mentions LLVM, so that word alone must not mark a software rasteriser. An empty
    // name is not taken for one either.
    for (const char* hardware :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6)",
          "NVIDIA GeForce GTX 1060/PCIe/SSE2", "virgl", ""}) {
        EXPECT_FALSE(RendererChoice::softwareRasteriser(hardware)) << hardware;
    }
}

#if defined(__linux__) && !defined(__ANDROID__)
TEST(RendererChoiceTest, GraphicsDevicesByTheirNodes) {
    struct Case {
        std::vector<std::string> nodes;
        bool present;
    };
    // A trailing slash asks for a folder, anything else for a file. A "dri" folder that is empty
    // or has just a subfolder is no device; a card, a render node or nvidiactl is.
    const Case cases[] = {
        {{}, false},
        {{"dri/"}, false},
        {{"dri/by-path/"}, false},
        {{"dri/card0"}, true},
        {{"dri/renderD128"}, true},
        {{"nvidiactl"}, true},
        {{"null", "snd/controlC0"}, false},
    };
    for (const Case& c : cases) {
        // A new folder per case keeps the nodes of one row out of the next.
        testkit::TempFolder devices;
        std::string listed;
        for (const std::string& node : c.nodes) {
            const auto path = devices.path() / node;
            listed += node + " ";
            if (node.back() == '/') {
                std::filesystem::create_directories(path);
            } else {
                std::filesystem::create_directories(path.parent_path());
                // Ordinary files are enough, as the search goes by the names of the nodes.
                std::ofstream(path).put('x');
            }
        }
        EXPECT_EQ(RendererChoice::graphicsDevicePresent(devices.path()), c.present) << listed;
    }
    EXPECT_FALSE(RendererChoice::graphicsDevicePresent("/no/such/folder"));
}
#endif

} // namespace
