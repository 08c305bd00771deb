/*
 * Builds small windows in code, runs WindowLint::Check on each and compares the findings with an
 * expected list. A single table drives the test: a case's builder hangs its controls under a fresh
 * window root, then the loop steps the engine, checks the window and destroys it. All cases share
 * one TestEngine and one resolution, so a case must leave nothing behind for the next.
 */
#include "tests/game/ui/WindowLint.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/testing/TestEngine.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::Testing {
namespace {

using UI::WindowBuilder;

// Each case builds one window with at most one fault; the lint names exactly that fault.
TEST(WindowLintTest, EachFaultOfAShownWindowIsNamedOnce) {
    engine::testing::TestEngine harness;
    engine::Screen::SetResolution(540, 960, false);
    struct Case {
        const char* what;
        std::function<void(engine::Transform*)> build;
        std::vector<std::string> findings;
    };
    // Whole lists are compared, so a finding too many fails a case just as a missing one does; the
    // clean window expects an empty list.
    const std::vector<Case> cases = {
        {"a clean window",
         [](engine::Transform* at) {
             WindowBuilder::Label("Title", at, {0, 600}, {800, 90}, 56, "Chapter 1");
             WindowBuilder::TextButton("BuyBtn", at, {0, -400}, {400, 120}, "Buy");
             WindowBuilder::TextButton("CloseBtn", at, {440, 800}, {100, 100}, "X");
             WindowBuilder::TapCatcher("Catcher", at); // lies under every button by design
         },
         {}},
        {"a placeholder",
         [](engine::Transform* at) {
             WindowBuilder::Label("Title", at, {0, 0}, {800, 90}, 56, "Chapter {0}");
         },
         {"placeholder shown: Title \"Chapter {0}\""}},
        {"a word wider than its rect",
         [](engine::Transform* at) {
             // A single word offers no space to wrap at, so the finding is about the word, and 260
             // is the rect's width.
             WindowBuilder::Label("Tab", at, {0, 0}, {260, 110}, 44, "Backgrounds");
         },
         {"word wider than its rect (260): Tab \"Backgrounds\""}},
        {"two texts on one spot",
         [](engine::Transform* at) {
             WindowBuilder::Label("Spin", at, {0, 0}, {400, 140}, 44, "Spin");
             WindowBuilder::Label("Price", at, {0, 0}, {300, 60}, 40, "10");
         },
         {"texts overlap: Spin \"Spin\" and Price \"10\""}},
        {"two buttons over each other",
         [](engine::Transform* at) {
             WindowBuilder::TextButton("CloseBtn", at, {440, 860}, {140, 110}, "X");
             // The centres are 80 apart in y and the half heights add up to 55 + 50 = 105, so the
             // rects share 25 units.
             WindowBuilder::TextButton("PageCloseBtn", at, {440, 780}, {100, 100}, "");
         },
         {"buttons overlap: CloseBtn and PageCloseBtn"}},
        {"a language key",
         [](engine::Transform* at) {
             WindowBuilder::Label("Likes", at, {0, 0}, {400, 90}, 44, "DayLikes");
         },
         {"language key shown: Likes \"DayLikes\""}},
        {"a text that does not wrap past its rect",
         [](engine::Transform* at) {
             // Overflow turns wrapping off, so the whole line is measured against 200 instead of
             // its longest word.
             WindowBuilder::Label("Name", at, {0, 0}, {200, 90}, 44, "Brick master")->horizontalOverflow =
                 engine::ui::HorizontalWrapMode::Overflow;
         },
         {"text wider than its rect (200): Name \"Brick master\""}},
        {"a counter broken over two lines",
         [](engine::Transform* at) {
             WindowBuilder::Label("Energy", at, {0, 0}, {70, 200}, 44, "129/99");
         },
         {"counter does not fit (70): Energy \"129/99\""}},
        {"an icon with no sprite",
         [](engine::Transform* at) {
             WindowBuilder::Panel("IconImg", at, {0, 0}, {200, 200}, engine::Color::white());
         },
         {"icon drawn with no sprite: IconImg"}},
    };
    for (const Case& c : cases) {
        engine::GameObject* root = engine::GameObject::Create("Window");
        WindowBuilder::MakeWindowRoot(*root, 100, false);
        c.build(root->transform());
        harness.Step();
        EXPECT_EQ(WindowLint::Check(*root), c.findings) << c.what;
        // Destroyed at once, not at the end of a frame, so the next window is never built beside
        // this one.
        engine::DestroyImmediate(root);
    }
}

} // namespace
} // namespace Game::Testing
