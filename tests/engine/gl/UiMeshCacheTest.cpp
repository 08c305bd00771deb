/*
 * Checks when a cache of UI meshes builds a mesh anew, when it keeps one and when it drops one.
 * Remade() fetches a graphic's mesh from the cache, compares it with one made directly by a
 * mesher, and reports through the cache's build counter whether the fetch built anything. The
 * other tests call Get() and Sweep() themselves, stepping the engine in between, to follow how
 * long entries live and how they are found by place in the draw order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/UiMeshCache.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;

// A panel holding an image and a text; each case changes one input and expects the cached
// mesh of the image to be made again (and to match a mesh made from scratch) or kept.
class UiMeshCacheTest : public ::testing::Test {
public:
    // Image and text are siblings under one panel, so a change to the panel reaches both, while a
    // change to the text should leave the image's mesh alone. The layout is resolved here, before
    // a test asks for a mesh.
    UiMeshCacheTest() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<ui::Canvas>();
        panel = GameObject::Create("Panel", root->transform())->AddComponent<RectTransform>();
        image = Child("Image")->gameObject()->AddComponent<ui::Image>();
        text = Child("Text")->gameObject()->AddComponent<ui::Text>();
        text->SetText("Hello");
        Screen::SetResolution(400, 400, false);
        ui::UISystem::UpdateLayout();
    }
    RectTransform* Child(const std::string& name) {
        auto* rect = GameObject::Create(name, panel)->AddComponent<RectTransform>();
        rect->SetSizeDelta({80, 20});
        return rect;
    }
    // The cached mesh of `graphic` equals a fresh one and whether it was made again.
    bool Remade(ui::Graphic& graphic) {
        // Read before Get(), which is the call that may build. The fresh mesh below bypasses the
        // cache and so leaves this counter alone.
        const long long before = cache.builds();
        const gl::UiMesh* cached = cache.Get(graphic).mesh;
        gl::UiMesh fresh;
        // Uses the cache's own atlas, so both meshes draw on the same glyphs.
        gl::UiMesher mesher{atlas};
        const bool draws = mesher.Build(graphic, fresh);
        // A null mesh from the cache has to match a mesher that reports nothing to draw.
        EXPECT_EQ(cached != nullptr, draws);
        if (cached && draws) {
            EXPECT_EQ(cached->vertices.size(), fresh.vertices.size());
            for (std::size_t i = 0; i < fresh.vertices.size() && i < cached->vertices.size(); ++i) {
                EXPECT_EQ(cached->vertices[i].position, fresh.vertices[i].position) << i;
                EXPECT_EQ(cached->vertices[i].color.a, fresh.vertices[i].color.a) << i;
            }
        }
        return cache.builds() != before;
    }

    engine::testing::TestEngine harness;
    gl::GlyphAtlas atlas;
    // Refers to the atlas above, so the atlas has to be declared first and is destroyed last.
    gl::UiMeshCache cache{atlas};
    RectTransform* panel = nullptr;
    ui::Image* image = nullptr;
    ui::Text* text = nullptr;
};

TEST_F(UiMeshCacheTest, MeshesAreMadeAgainOnlyWhenWhatTheyAreMadeFromChanges) {
    struct Case {
        const char* what;
        std::function<void(UiMeshCacheTest&)> change;
        bool remade;
    };
    // The cases run in order and their changes add up: "fill amount" needs the Filled type set by
    // "fill", and "group alpha again" looks up the group added by the case before it. Moving them
    // apart would break them.
    const Case cases[] = {
        {"nothing", [](UiMeshCacheTest&) {}, false},
        {"same size set again", [](UiMeshCacheTest& t) { t.panel->SetSizeDelta(t.panel->sizeDelta()); }, false},
        {"parent moved",
         [](UiMeshCacheTest& t) {
             // A move without a resize still counts, because vertex positions include where the
             // parent stands.
             t.panel->SetAnchoredPosition({30, 40});
         },
         true},
        {"parent resized",
         [](UiMeshCacheTest& t) {
             t.panel->SetSizeDelta({300, 90});
         },
         true},
        {"colour", [](UiMeshCacheTest& t) { t.image->color = Color(1, 0, 0, 0.5f); }, true},
        {"fill",
         [](UiMeshCacheTest& t) {
             t.image->type = ui::ImageType::Filled;
             t.image->SetFillAmount(0.3f);
         },
         true},
        {"fill amount", [](UiMeshCacheTest& t) { t.image->SetFillAmount(0.6f); }, true},
        {"group alpha",
         [](UiMeshCacheTest& t) { t.panel->gameObject()->AddComponent<ui::CanvasGroup>()->alpha = 0.5f; }, true},
        {"group alpha again",
         [](UiMeshCacheTest& t) { t.panel->gameObject()->GetComponent<ui::CanvasGroup>()->alpha = 0.25f; }, true},
        {"sibling text changed", [](UiMeshCacheTest& t) { t.text->SetText("Bye"); }, false},
    };
    // The first fetch always builds; it gives the "nothing" case a mesh to keep.
    EXPECT_TRUE(Remade(*image));
    for (const Case& c : cases) {
        c.change(*this);
        ui::UISystem::UpdateLayout();
        EXPECT_EQ(Remade(*image), c.remade) << c.what;
    }
}

// A second fetch with no change in between must reuse the mesh, which shows that the rebuild came
// from the change and not from fetching. Text and alignment are each tried this way.
TEST_F(UiMeshCacheTest, TextMeshFollowsItsTextAndGraphicsWithModifiersAreAlwaysMadeAgain) {
    EXPECT_TRUE(Remade(*text));
    EXPECT_FALSE(Remade(*text));
    text->SetText("Hello there");
    EXPECT_TRUE(Remade(*text));
    text->alignment = ui::TextAnchor::MiddleCenter;
    EXPECT_TRUE(Remade(*text));
    EXPECT_FALSE(Remade(*text));

    // The image has a mesh of its own by now or gets one here; either way its modifier calls for a
    // build, and so does the new distance.
    auto* shadow = image->gameObject()->AddComponent<ui::Shadow>();
    EXPECT_TRUE(Remade(*image));
    shadow->effectDistance = {5, -5};
    EXPECT_TRUE(Remade(*image));
}

TEST_F(UiMeshCacheTest, MeshesOfGraphicsNoLongerDrawnAreDropped) {
    cache.Get(*image);
    cache.Get(*text);
    EXPECT_EQ(cache.size(), 2u);
    // After two steps the image's last fetch is too old to survive a sweep. The text is fetched
    // again just before it and stays.
    harness.Step(2);
    cache.Get(*text);
    cache.Sweep();
    EXPECT_EQ(cache.size(), 1u);
}

// The second argument of Get() is the graphic's place in the draw order. It must not decide whose
// mesh comes back: a graphic gets its own mesh even at a place another one held before.
TEST_F(UiMeshCacheTest, PlacesInTheDrawOrderHandEachGraphicItsOwnMesh) {
    const gl::UiMesh* imageMesh = cache.Get(*image, 0).mesh;
    const gl::UiMesh* textMesh = cache.Get(*text, 1).mesh;
    ASSERT_NE(imageMesh, textMesh);
    // The order swapped: each place now holds the other graphic.
    EXPECT_EQ(cache.Get(*text, 0).mesh, textMesh);
    EXPECT_EQ(cache.Get(*image, 1).mesh, imageMesh);
    // Both still drawn: a sweep keeps both.
    harness.Step(1);
    cache.Get(*text, 0);
    cache.Get(*image, 1);
    cache.Sweep();
    EXPECT_EQ(cache.size(), 2u);
    // The image drawn no more: dropped, and the text still finds its own mesh at the image's old place.
    harness.Step(2);
    cache.Get(*text, 0);
    cache.Sweep();
    EXPECT_EQ(cache.size(), 1u);
    // Place 1 belonged to the image, whose mesh is gone; the text must still be matched to its
    // existing mesh.
    EXPECT_EQ(cache.Get(*text, 1).mesh, textMesh);
    // One build for each graphic in the whole test: neither the swaps, the sweeps nor the change
    // of place caused another.
    EXPECT_EQ(cache.builds(), 2);
}

} // namespace
