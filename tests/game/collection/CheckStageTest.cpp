/*
 * Checks that the box and set check screens each render their model with a camera of their own
 * into a texture, and that no other camera draws it. The null render backend keeps the passes of
 * the last frame, and Drawn turns them into a set of renderers per camera. A window is opened,
 * given two frames to draw, compared with those sets and closed again before the next one.
 */
#include "tests/game/collection/CollectionFixture.h"

#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/collection/CheckBoxUI.h"
#include "game/collection/CheckSetUI.h"
#include "game/collection/CheckStage.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace Game::Testing {
namespace {

// The box and set check screens at home, drawn by the null backend.
class CheckStageTest : public CollectionFixture {
protected:
    CheckStageTest() {
        // The set has to be among the player's open sets before home is entered.
        Data().openSets.push_back(kSet);
        Arrive();
    }
    // The cast to a reference throws if another backend is running, so a wrong setup ends the test
    // at once.
    static const engine::NullRenderBackend& Backend() {
        return dynamic_cast<const engine::NullRenderBackend&>(engine::RenderSystem::backend());
    }
    // The renderers each camera drew in the last frame, by camera object name.
    static std::map<std::string, std::set<const engine::Renderer*>> Drawn() {
        std::map<std::string, std::set<const engine::Renderer*>> drawn;
        // Passes without a camera are left out. Several passes of one camera are merged, and a
        // camera that drew nothing gets no entry.
        for (const auto& pass : Backend().lastPasses())
            if (pass.camera)
                for (const auto& item : pass.items) drawn[pass.camera->gameObject()->name].insert(item.renderer);
        return drawn;
    }
};

TEST_F(CheckStageTest, EachScreenDrawsItsObjectWithACameraOfItsOwnIntoItsPicture) {
    struct Case {
        const char* window;
        int setId;
        const char* camera;
    };
    const Case cases[] = {{"CheckBoxUI", kSet, UI::CheckBoxUI::kCameraName},
                          {"CheckSetUI", kOtherSet, UI::CheckSetUI::kCameraName}};
    for (const Case& each : cases) {
        auto* check = dynamic_cast<UI::CheckUI*>(ui.Open(each.window, each.setId));
        ASSERT_NE(check, nullptr) << each.window;
        ASSERT_TRUE(check->stage) << each.window;
        EXPECT_EQ(check->stage->camera->gameObject()->name, each.camera);
        EXPECT_EQ(check->targetImage->texture.get(), check->stage->picture.get());
        EXPECT_EQ(check->stage->camera->targetTexture.get(), check->stage->picture.get());
        Frames(2);
        // Inactive renderers are collected too and skipped in the loop below, because they are not
        // drawn.
        const auto objects = check->modelObjects.front()->GetComponentsInChildren<engine::Renderer>(true);
        ASSERT_FALSE(objects.empty());
        auto drawn = Drawn();
        for (const engine::Renderer* renderer : objects) {
            if (!renderer->gameObject()->activeInHierarchy()) continue;
            EXPECT_EQ(renderer->gameObject()->layer, UI::CheckStage::Layer());
            // The index operator adds an empty set for a camera that drew nothing, so this check
            // then fails and does not throw.
            EXPECT_TRUE(drawn[each.camera].contains(renderer)) << each.window << " framed by its camera";
            for (const auto& [camera, renderers] : drawn)
                if (camera != each.camera) {
                    EXPECT_FALSE(renderers.contains(renderer)) << camera << " sees it too";
                }
        }
        ui.Close(each.window);
        // The stage's objects need frames after the close before they are gone.
        Frames(2);
        EXPECT_EQ(engine::GameObject::Find(each.camera), nullptr) << "the stage goes with the screen";
    }
}

} // namespace
} // namespace Game::Testing
