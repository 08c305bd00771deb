/*
 * Checks that a UI draw list kept between builds stays equal to one built from nothing, and that
 * its version tells whether a build changed it. The constructor lays out a small canvas; the test
 * then applies one change after another and passes the canvas matrix and the scissor setting to
 * Rebuilt(), which builds both lists and compares them. Changes stay in place, so each case starts
 * from the state the case before it left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/UiDrawList.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// A canvas with a masked image and a plain one. After each change the kept list must hold what a
// list built from scratch holds, and its version must move exactly when something drawn changed.
class UiDrawListTest : public ::testing::Test {
public:
    // Members are initialised before this body runs, so the engine harness is already up when the
    // first object is created.
    UiDrawListTest() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        canvas = root->AddComponent<ui::Canvas>();
        mask = Panel("Mask", root->transform(), {200, 100});
        mask->gameObject()->AddComponent<ui::Image>();
        // The mask draws only into the stencil: resizing it changes no mesh, only its quads.
        mask->gameObject()->AddComponent<ui::Mask>()->showMaskGraphic = false;
        // Wider than its mask, 300 against 200, so there is something to clip.
        masked = Panel("Masked", mask, {300, 40})->gameObject()->AddComponent<ui::Image>();
        plain = Panel("Plain", root->transform(), {50, 50})->gameObject()->AddComponent<ui::Image>();
        Screen::SetResolution(400, 400, false);
        ui::UISystem::UpdateLayout();
    }
    static RectTransform* Panel(const char* name, Transform* parent, Vector2 size) {
        auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
    static std::optional<Matrix4x4> Placed(const ui::Canvas&) { return Matrix4x4(1.0f); }
    static std::optional<Matrix4x4> Doubled(const ui::Canvas&) { return Matrix4x4(2.0f); }

    // Builds the kept list; its arrays equal a fresh list's. Returns whether its version moved.
    bool Rebuilt(const gl::UiDrawList::CanvasMatrix& matrixOf, bool scissorAllowed) {
        // Applies pending size changes first, so that both lists are built from the same rects.
        ui::UISystem::UpdateLayout();
        const std::uint64_t before = list.version();
        list.Build(matrixOf, scissorAllowed);
        // The comparison list gets an atlas of its own and shares no state with the kept one.
        gl::GlyphAtlas freshAtlas;
        gl::UiDrawList fresh(freshAtlas);
        fresh.Build(matrixOf, scissorAllowed);
        EXPECT_EQ(list.batches().size(), fresh.batches().size());
        EXPECT_EQ(list.vertices().size(), fresh.vertices().size());
        // A size mismatch above does not stop the function, so the loop ends at the shorter array
        // to stay in range.
        for (std::size_t i = 0; i < fresh.vertices().size() && i < list.vertices().size(); ++i) {
            EXPECT_EQ(list.vertices()[i].position, fresh.vertices()[i].position) << i;
            EXPECT_EQ(list.vertices()[i].color.r, fresh.vertices()[i].color.r) << i;
        }
        return list.version() != before;
    }

    engine::testing::TestEngine harness;
    gl::GlyphAtlas atlas;
    // Holds on to the atlas, which must therefore be declared before it: members are built in
    // order and destroyed in reverse.
    gl::UiDrawList list{atlas};
    ui::Canvas* canvas = nullptr;
    RectTransform* mask = nullptr;
    ui::Image* masked = nullptr;
    ui::Image* plain = nullptr;
};

TEST_F(UiDrawListTest, KeepsItsBatchesUntilSomethingDrawnChanges) {
    struct Case {
        const char* what;
        std::function<void(UiDrawListTest&)> change;
        // A case that gives just a name and a change uses these defaults: first matrix, no
        // scissors, version expected to move.
        gl::UiDrawList::CanvasMatrix matrixOf = Placed;
        bool scissorAllowed = false;
        bool rebuilt = true;
    };
    const Case cases[] = {
        {"nothing", [](UiDrawListTest&) {}, Placed, false, false},
        {"a colour", [](UiDrawListTest& t) { t.plain->color = Color(1, 0, 0, 1); }},
        {"the stencil mask resized",
         [](UiDrawListTest& t) {
             t.mask->SetSizeDelta({120, 60});
         }},
        {"nothing again", [](UiDrawListTest&) {}, Placed, false, false},
        {"scissors allowed", [](UiDrawListTest&) {}, Placed, true},
        {"the scissor mask resized",
         [](UiDrawListTest& t) {
             // The same kind of change as the stencil resize above, now with scissors allowed.
             t.mask->SetSizeDelta({150, 60});
         },
         Placed, true},
        {"another matrix", [](UiDrawListTest&) {}, Doubled, true},
        {"a graphic switched off", [](UiDrawListTest& t) { t.plain->gameObject()->SetActive(false); }, Doubled, true},
        {"nothing once more", [](UiDrawListTest&) {}, Doubled, true, false},
    };
    // The first build fills the list, so the case "nothing" has contents to keep.
    EXPECT_TRUE(Rebuilt(Placed, false));
    for (const Case& c : cases) {
        // The engine moves on before each case, so the "nothing" cases also show that passing time
        // alone does not move the version.
        harness.Step(1);
        c.change(*this);
        EXPECT_EQ(Rebuilt(c.matrixOf, c.scissorAllowed), c.rebuilt) << c.what;
    }
}

} // namespace
