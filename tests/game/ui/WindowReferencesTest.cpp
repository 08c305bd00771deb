#include "ScreenFixture.h"

#include "engine/core/Resources.h"
#include "game/content/ResourceMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIObject.h"

namespace Game::Testing {
namespace {

class WindowReferencesTest : public ScreenFixture {
protected:
    static std::vector<std::string> WindowNames() {
        std::vector<std::string> names;
        for (const std::string& path : engine::Resources::TemplatePaths(UIMgr::kAssetPrefix)) {
            const auto* root = engine::Resources::Load<engine::GameObject>(path);
            if (root && root->GetComponent<UIObject>()) names.push_back(path.substr(UIMgr::kAssetPrefix.size()));
        }
        return names;
    }
};

// Atlas handles stay: every atlas sprite lookup holds its atlas until the resources are released.
TEST_F(WindowReferencesTest, ClosingEveryWindowLeavesOnlyAtlasesReferenced) {
    const std::vector<std::string> names = WindowNames();
    ASSERT_GT(names.size(), 20u);
    ResourceMgr& resources = *ResourceMgr::Instance();
    for (const std::string& name : names) {
        const engine::Ref<UIObject> window = ui.Open(name);
        ASSERT_TRUE(window) << name;
        Frames(2);
        // A window that needs an argument (the story of a group) closes itself without one.
        if (window && !window->HasClose()) {
            EXPECT_FALSE(resources.InstanceRecords().empty()) << name;
        }
        ui.CloseAll();
        Frames(180);
        EXPECT_TRUE(resources.InstanceRecords().empty()) << name;
        // The instances' loader references stay in the loader cache until a scene switch releases it.
        for (const ResourceMgr::AssetRefPtr& held : resources.HeldAssets()) {
            if (!held->Path().starts_with("Atlas/"))
                ADD_FAILURE() << name << " keeps " << held->Path() << " referenced";
        }
    }
}

} // namespace
} // namespace Game::Testing
