/*
 * Tests the command line options of AppDisplay and a complete off-screen run that ends in a PNG.
 * The second test parses options, starts the display, renders one frame of a canvas filled with
 * red and reads the written file back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/gl/AppDisplay.h"
#include "engine/gl/EglContext.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace gltest {
namespace {

using namespace engine;

// Takes args by value because argv needs writable pointers into strings that live through the
// call. A program name fills slot 0, so parsing starts at index 1.
int Parse(gl::AppDisplay& display, std::vector<std::string> args) {
    args.insert(args.begin(), "brickyard");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return display.ParseOption(static_cast<int>(argv.size()), argv.data(), 1);
}

TEST(AppDisplayTest, ParsesDisplayOptions) {
    // The expected result is the number of arguments consumed, 0 for an option the display does
    // not handle, and -1 for a missing or malformed value.
    struct Case {
        std::vector<std::string> args;
        int taken;
    } cases[] = {
        {{"--window"}, 1},         {{"--fullscreen"}, 1},    {{"--size", "800x600"}, 2}, {{"--size", "800"}, -1},
        {{"--size", "0x600"}, -1}, {{"--size", "8x6x"}, -1}, {{"--size"}, -1},           {{"--screenshot", "a.png"}, 2},
        {{"--screenshot"}, -1},    {{"--frames", "3"}, 0},
    };
    for (const auto& c : cases) {
        gl::AppDisplay display;
        EXPECT_EQ(Parse(display, c.args), c.taken) << c.args.front() << " " << c.args.size();
    }
}

TEST(AppDisplayTest, HeadlessScreenshotWritesTheScreenAsPng) {
    engine::testing::TestEngine harness;
    if (!gl::EglContext::Shared()) GTEST_SKIP() << "no EGL device for off-screen OpenGL";
    const std::string path = harness.dataPath() + "/shot.png";
    {
        gl::AppDisplay display;
        ASSERT_EQ(Parse(display, {"--size", "40x30"}), 2);
        ASSERT_EQ(Parse(display, {"--screenshot", path}), 2);
        std::string error;
        ASSERT_TRUE(display.Start(&error)) << error;
        EXPECT_FALSE(display.windowed());
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        auto* rect = GameObject::Create("Panel", canvas->transform())->AddComponent<RectTransform>();
        // Anchors at both corners with a zero size delta make the panel cover the whole canvas.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->gameObject()->AddComponent<ui::Image>()->color = Color::red();
        ASSERT_TRUE(display.BeginFrame());
        Engine::Frame(display.FrameDelta(1.0f / 60.0f));
        EXPECT_TRUE(display.EndFrame(true));
        // Resets the engine while the display is still alive; the display itself ends with this
        // block, before the file is read.
        Engine::Reset();
    }
    auto shot = Texture2D::LoadFile(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 40);
    EXPECT_EQ(shot->height(), 30);
    // Samples the middle of the 40x30 picture, well inside the red panel.
    EXPECT_EQ(shot->GetPixel32(20, 15), (Color32{255, 0, 0, 255}));
}

} // namespace
} // namespace gltest
