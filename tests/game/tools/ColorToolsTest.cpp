/*
 * Checks two tools that turn brick placeholders into real bricks and log the ids they can't find.
 * Both tests build a small tree of placeholders by hand, let the tool fill it, and then look at
 * the resulting BE::Building components, their materials and the placeholders. The second test
 * also goes the way back, from bricks to placeholders. The tool modules are shut down in TearDown,
 * while the engine harness of the fixture still exists.
 */
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "game/build/Bricks.h"
#include "game/build/Building.h"
#include "game/build/StageRoot.h"
#include "game/tools/LoadStick.h"
#include "game/tools/ModelColorEdit.h"
#include "game/tools/ToolModules.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

engine::Material* Sticker() { return engine::Resources::Load<engine::Material>("Materials/Sticker_3068bp01"); }

// The fixed depth and quarter turn are what the round-trip test looks for afterwards, so a change
// here must go with its checks on y = 90 and z = -1.
Bricks* Placeholder(engine::Transform& parent, const std::string& design, int matId, float x) {
    engine::GameObject* object = engine::GameObject::Create(design, &parent);
    object->transform()->SetLocalPosition({x, 0.4f, -1.0f});
    object->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto* placeholder = object->AddComponent<Bricks>();
    placeholder->matID = matId;
    return placeholder;
}

class ColorToolsTest : public ::testing::Test {
protected:
    void TearDown() override { ToolModules::Shutdown(); }
    engine::testing::TestEngine harness_;
};

TEST_F(ColorToolsTest, StickLoaderCountsEveryPlaceholderOfEveryPart) {
    engine::GameObject* model = engine::GameObject::Create("Model");
    int x = 0;
    // The parts hold 10 + 20 + 5 = 35 placeholders. x runs on across the parts, from 0 to 34, and
    // the three special ones below take 50, 51 and 52, so no two share a place.
    for (int count : {10, 20, 5}) {
        engine::GameObject* stage = engine::GameObject::Create("Stage", model->transform());
        stage->AddComponent<StageRoot>();
        for (int i = 0; i < count; ++i) Placeholder(*stage->transform(), "3005", 21, static_cast<float>(x++));
    }
    auto* sticker = Placeholder(*model->transform()->GetChild(0), "3068bp01", 1, 50.0f);
    sticker->stickerMat = Sticker();
    Placeholder(*model->transform()->GetChild(1), "nope", 21, 51.0f);
    Placeholder(*model->transform()->GetChild(2), "3005", 4242, 52.0f);
    auto* loader = engine::GameObject::Create("LoadStick")->AddComponent<LoadStick>();
    loader->modelRoot = model->transform();
    loader->Load();

    // 35 + 3 = 38: the count takes in the placeholder whose design is unknown. The brick count
    // below is one less, since nope gets an error and no brick, while the unknown material 4242 is
    // logged but still yields a brick.
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Log, "加载完毕  片数： 38"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Error, "designID nope not found"));
    EXPECT_TRUE(harness_.log().Contains(engine::LogType::Error, "matID 4242 not found"));
    const auto bricks = model->GetComponentsInChildren<BE::Building>(true);
    EXPECT_EQ(bricks.size(), 37u);
    // The placeholder stays where it is and its brick is expected as the last child of the same
    // parent, hence childCount() - 1.
    auto* printed = sticker->transform()->parent()->GetChild(sticker->transform()->parent()->childCount() - 1);
    auto* brick = printed->GetComponent<BE::Building>();
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->bricks.get(), sticker);
    EXPECT_EQ(brick->transform()->localPosition(), sticker->transform()->localPosition());
    const auto& materials = brick->GetComponentInChildren<engine::MeshRenderer>(true)->sharedMaterials;
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->name, "Color_1");
    EXPECT_EQ(materials[1].get(), Sticker());
}

TEST_F(ColorToolsTest, ColourEditRoundTripKeepsThePlaceholders) {
    engine::GameObject* editor = engine::GameObject::Create("ModelColorEdit");
    engine::GameObject* step = engine::GameObject::Create("Step0", editor->transform());
    Placeholder(*step->transform(), "3001", 23, 0.0f);
    Placeholder(*step->transform(), "3068bp01", 1, 2.0f)->stickerMat = Sticker();
    Placeholder(*step->transform(), "3005", 4242, 4.0f);
    editor->AddComponent<ModelColorEdit>();
    engine::Engine::Step(1);

    const auto bricks = editor->GetComponentsInChildren<BE::Building>(true);
    ASSERT_EQ(bricks.size(), 3u);
    // Even the brick whose material id is missing replaces its placeholder: it carries the id itself.
    EXPECT_TRUE(editor->GetComponentsInChildren<Bricks>(true).empty());
    EXPECT_EQ(bricks[2]->matID, 4242);
    const auto& blue = bricks[0]->GetComponentInChildren<engine::MeshRenderer>(true)->sharedMaterials;
    ASSERT_EQ(blue.size(), 2u); // the template's material, then the table's
    EXPECT_EQ(blue[1]->name, "Color_23");
    // One material more than the plain brick above, since this placeholder carries a sticker.
    EXPECT_EQ(bricks[1]->GetComponentInChildren<engine::MeshRenderer>(true)->sharedMaterials.size(), 3u);

    editor->GetComponent<ModelColorEdit>()->Drawing();
    engine::Engine::Step(1);
    EXPECT_TRUE(editor->GetComponentsInChildren<BE::Building>(true).empty());
    std::vector<std::string> names;
    for (Bricks* placeholder : editor->GetComponentsInChildren<Bricks>(true)) {
        names.push_back(placeholder->gameObject()->name + ":" + std::to_string(placeholder->matID));
        EXPECT_NEAR(placeholder->transform()->localEulerAngles().y, 90.0f, 1e-3f);
        EXPECT_NEAR(placeholder->transform()->localPosition().z, -1.0f, 1e-6f);
        // stickerMat has to survive the trip through the brick; placeholders made without one come
        // back with null.
        EXPECT_EQ(placeholder->stickerMat.get(), placeholder->gameObject()->name == "3068bp01" ? Sticker() : nullptr);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"3001:23", "3068bp01:1", "3005:4242"})) << "no doubled placeholder";
}

} // namespace
} // namespace Game
