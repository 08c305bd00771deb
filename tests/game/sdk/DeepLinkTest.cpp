/*
 * Follows invite codes from a deep link to the native install referrer, and checks the screenshot
 * square. A link arrives as the launch URL when the component is added, through DeepLinks::Open
 * while it lives, or by a direct ProcessDeepLink call. An accepted code is logged as a native save
 * record and read back with GetInstallReferrer.
 */
#include "tests/game/sdk/SdkFixture.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestEngine.h"
#include "game/sdk/AndroidDeepLink.h"
#include "game/sdk/QUZELUniversalLinks.h"
#include "game/sdk/ScreenshotManager.h"
#include "platform/native/DeepLinks.h"
#include "platform/native/LocalNativeClasses.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Game::Testing {

namespace {

class DeepLinkTest : public ::testing::Test {
protected:
    DeepLinkTest() { ResetStandIns(); }
    // The launch URL is static and ResetStandIns does not touch DeepLinks, so a link left here
    // would be handled by the next test's component.
    ~DeepLinkTest() override { platform::DeepLinks::SetLaunchURL(""); }
    AndroidDeepLink* AddDeepLink() {
        return engine::GameObject::Create("AndroidDeepLink")->AddComponent<AndroidDeepLink>();
    }
    static std::vector<std::string> SavedCodes() {
        std::vector<std::string> codes;
        for (const auto& record : platform::EventLog::Shared().Records("native", "install_referrer"))
            if (record.name == "save") codes.push_back(platform::EventValueText(record.properties[0].second));
        return codes;
    }
    engine::testing::TestEngine engine;
};

TEST_F(DeepLinkTest, LaunchLinkAndLaterLinksSaveTheirInviteCodes) {
    // Must be set before the component is added: the launch link is taken up at that moment, and
    // its save is logged ahead of connect.
    platform::DeepLinks::SetLaunchURL("brickyard://open?kminvitecode=AB12");
    AndroidDeepLink* link = AddDeepLink();
    EXPECT_EQ(Logged("native", "install_referrer"), (std::vector<std::string>{"save", "connect"}));
    // The code is found behind another parameter, %2D is decoded to a hyphen and the #top fragment
    // is cut off, giving cd-34. It then replaces AB12 as the stored referrer.
    platform::DeepLinks::Open("https://brickyard.example/i?x=1&kminvitecode=cd%2D34#top");
    EXPECT_EQ(SavedCodes(), (std::vector<std::string>{"AB12", "cd-34"}));
    EXPECT_EQ(link->GetInstallReferrer(), "cd-34");
}

TEST_F(DeepLinkTest, LinksWithoutAValidInviteCodeSaveNothing) {
    AndroidDeepLink* link = AddDeepLink();
    // In order: no query, another key, an empty value, a value that decodes to a'; DROP, one with
    // dots and a slash, and one of 34 characters.
    for (const char* url : {"brickyard://open", "brickyard://open?other=1", "brickyard://open?kminvitecode=",
                            "brickyard://open?kminvitecode=a%27%3B%20DROP", "brickyard://open?kminvitecode=../x",
                            "brickyard://open?kminvitecode=0123456789012345678901234567890123"})
        link->ProcessDeepLink(url);
    EXPECT_TRUE(SavedCodes().empty());
    // A link without a query and a query without a code end in different log messages.
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "DeepLink .... parameters is null"));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "DeepLink .... inviteCode is null"));
    EXPECT_EQ(link->GetInstallReferrer(), "");
}

TEST_F(DeepLinkTest, AReferrerFailureIsLoggedAndTheGameGoesOn) {
    // With the referrer class gone, both saving and reading fail inside the component. The error
    // is logged, each call still runs on to its closing log line, and the referrer reads as empty.
    platform::NativeBridge::RemoveClass(platform::LocalNativeClasses::referrerClass);
    AndroidDeepLink* link = AddDeepLink();
    link->ProcessDeepLink("brickyard://open?kminvitecode=AB12");
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "DeepLink save Install Referrer error: "));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "DeepLink save Install Referrer 3"));
    EXPECT_EQ(link->GetInstallReferrer(), "");
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Log, "DeepLink get Install Referrer 2"));
}

TEST_F(DeepLinkTest, ScreenshotsWriteTheCentreSquareAndReplaceTheFile) {
    engine::GameObject* holder = engine::GameObject::Create("Camera");
    holder->AddComponent<engine::Camera>();
    holder->AddComponent<ScreenshotManager>();
    engine::Screen::SetResolution(1080, 1920, false);
    // The square has a side of 670. For x that gives (1080 - 670) / 2 = 205; y is 635, which is 10
    // more than (1920 - 670) / 2 = 625.
    const engine::Rect area = ScreenshotManager::CaptureArea(1080, 1920);
    EXPECT_EQ(area.x, 205);
    EXPECT_EQ(area.y, 635);
    ScreenshotManager::TakeScreenshot_Static(3);
    EXPECT_EQ(ScreenshotManager::Instance()->fileName(), "screenshot3.png");
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::persistentDataPath()) / "screenshot3.png";
    // The picture is written during the following frames, not by the call itself.
    engine.Step(2);
    auto picture = engine::Texture2D::LoadFile(file.string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 670);
    EXPECT_EQ(picture->height(), 670);
    // The camera must not be left rendering into the capture texture.
    EXPECT_EQ(holder->GetComponent<engine::Camera>()->targetTexture, nullptr);

    engine::Screen::SetResolution(540, 600, false); // smaller than the square: the area stays on the screen
    // The same number gives the same file name, so reading 540 by 600 instead of 670 by 670 proves
    // the old picture was replaced.
    ScreenshotManager::TakeScreenshot_Static(3);
    engine.Step(2);
    picture = engine::Texture2D::LoadFile(file.string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 540);
    EXPECT_EQ(picture->height(), 600);
}

} // namespace

} // namespace Game::Testing
