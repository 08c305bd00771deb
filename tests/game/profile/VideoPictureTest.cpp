/*
 * Plays an icon video through OpenGL and checks the pixels that reach its render target. An
 * off-screen context lives from SetUp to TearDown, so the player can draw without a window. The
 * test puts the mp4 into the persistent data folder before it instantiates the table row, then
 * steps the engine, reads two pictures back and compares them with each other and with a known
 * colour.
 */
#include "engine/core/Application.h"
#include "engine/render/RenderTexture.h"
#include "game/content/MultiFileDownloadManager.h"
#include "game/profile/IconVideoPlayer.h"
#include "game/profile/PlayerImageUI.h"
#include "tests/game/ui/HomeFixture.h"
#include "tests/game/ui/OffscreenUI.h"

#include <filesystem>
#include <fstream>

namespace Game {
namespace {

namespace fs = std::filesystem;

// The sample icon video drawn through OpenGL into its render target; the frames read back are left in
// the build folder as video_icon_<n>.png. Skips where the machine has no EGL device.
class VideoPictureTest : public Testing::HomeFixture {
protected:
    void SetUp() override {
        std::string error;
        // The skip ends SetUp and keeps the test body from running, but GoogleTest still calls
        // TearDown, so Stop also runs after a failed Start.
        if (!Testing::OffscreenUI::Start(&error)) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
    }
    void TearDown() override { Testing::OffscreenUI::Stop(); }
    static engine::Texture2D ReadBack(engine::RenderTexture& target) {
        engine::Texture2D read(target.width(), target.height());
        // ReadPixels takes its pixels from the active target, so the target is made active first
        // and released again before later drawing.
        engine::RenderTexture::SetActive(&target);
        read.ReadPixels(
            engine::Rect(0.0f, 0.0f, static_cast<float>(target.width()), static_cast<float>(target.height())), 0, 0);
        engine::RenderTexture::SetActive(nullptr);
        return read;
    }
};

TEST_F(VideoPictureTest, TheIconVideosFramesReachItsRenderTargetAndChange) {
    engine::GameObject::Create("Downloads")->AddComponent<MultiFileDownloadManager>();
    const PlayerImage_TableItem* row = PlayerImageUI::RowOf(AvatarPartType::Icon, 1002);
    const fs::path local = fs::path(engine::Application::persistentDataPath()) / "MP4" / (row->video + ".mp4");
    fs::create_directories(local.parent_path());
    // copy_file reports an error when the destination already exists, so the test relies on a
    // persistent data folder without this video.
    fs::copy_file(fs::path(engine::Resources::contentDirectory()) / "server/files/PC/1.0.11/CommonRes/Mp4" /
                      (row->video + ".mp4"),
                  local);
    PlayerImageUI::InstantiateRow(*row, AvatarPartType::Icon, engine::GameObject::Create("Cells")->transform());
    auto* player =
        engine::GameObject::Find(IconVideoPlayer::NameOf(AvatarPartType::Icon, 1002))->GetComponent<IconVideoPlayer>();
    ASSERT_EQ(player->frameCount(), 8);
    std::vector<engine::Texture2D> frames;
    for (int shot = 0; shot < 2; ++shot) {
        // One step of 0.25 s moves on two frames, so the 8 frames last a second and the two shots
        // show different moments.
        engine.Step(1, 0.25f); // two frames on
        frames.push_back(ReadBack(*player->targetTexture));
        const auto png = frames.back().EncodeToPNG();
        std::ofstream("video_icon_" + std::to_string(shot) + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    const engine::Color32 centre = frames[0].GetPixel32(128, 128);
    // Decoded colours are not exact, so each channel may be 24 off: red passes from 66 to 114.
    EXPECT_NEAR(centre.r, 90, 24) << "the decoded disc blue";
    EXPECT_NEAR(centre.g, 120, 24);
    EXPECT_NEAR(centre.b, 230, 24);
    int drawn = 0, changed = 0;
    const auto& first = frames[0].GetPixels32();
    const auto& second = frames[1].GetPixels32();
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Each comparison adds 0 or 1, so a pixel counts once in changed even if all three
        // channels differ.
        drawn += first[i].a > 0;
        changed += first[i].r != second[i].r || first[i].g != second[i].g || first[i].b != second[i].b;
    }
    EXPECT_GT(drawn, static_cast<int>(first.size()) / 2) << "the disc fills most of the icon";
    EXPECT_GT(changed, 100) << "the bright spot moved";
}

} // namespace
} // namespace Game
