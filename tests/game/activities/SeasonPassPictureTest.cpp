#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "game/activities/ActivityWindows.h"
#include "game/activities/BattlePassRootUI.h"
#include "game/shop/GiftPackMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/ui/ModuleEntrance.h"
#include "tests/game/activities/ActivityFixture.h"
#include "tests/game/ui/OffscreenUI.h"
#include "tests/game/ui/ReferencePicture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Game::Testing {
namespace {

// The shipped season pass opened from its entrance and drawn off-screen on a phone-sized screen;
// the picture is left in the build folder as season_pass.png. Skips without an EGL device.
class SeasonPassPictureTest : public ActivityFixture {
protected:
    void SetUp() override {
        std::string error;
        if (!OffscreenUI::Start(&error)) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        ActivityWindows::RegisterTemplates();
        NewPlayer();
        SetFinishedParts(100);
        Data().finishGuides.push_back(23); // the pass's first-visit dialogue is done
        activities.Init();
        activities.RefreshActivityStates();
    }
    void TearDown() override { OffscreenUI::Stop(); }

    GuideMgr guide;
    StoryDialogueMgr stories;
    GiftPackMgr gifts;
};

TEST_F(SeasonPassPictureTest, TheSeasonPassScreenLooksAsCommitted) {
    engine::GameObject* door = engine::GameObject::Create("SeasonBpBtn");
    auto* entrance = door->AddComponent<UI::ModuleEntrance>();
    entrance->entranceType = EntranceType::SeasonBp;
    entrance->OnModuleEntranceClick();
    ASSERT_NE(ui.FindWindow<BattlePassRootUI>("SeasonBattlePassUI"), nullptr);
    Frames(30);
    const auto picture = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(picture, nullptr);
    const auto png = picture->EncodeToPNG();
    std::ofstream("season_pass.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    ReferencePicture::Expect(*picture, "season_pass");
}

} // namespace
} // namespace Game::Testing
