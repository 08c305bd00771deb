/*
 * Runs one avatar video from table row to screen: the row is looked up and instantiated as a cell,
 * the engine is stepped until its player holds frames, then the decoded pixels and the move to the
 * next frame are checked.
 */
#include "tests/server/GameServerFixture.h"

#include "game/content/MultiFileDownloadManager.h"
#include "game/profile/IconVideoPlayer.h"
#include "game/profile/PlayerImageUI.h"
#include "game/tables/TableMgr.h"

#include <cstdlib>

namespace Game::Testing {
namespace {

// The shipped icon video item fetched from the development server and decoded by its player.
class VideoDownloadTest : public GameServerFixture {
protected:
    VideoDownloadTest() { tables.LoadTables(tables.GetTableList()); }
    TableMgr tables;
};

TEST_F(VideoDownloadTest, AnAvatarVideoFromTheServerPlaysItsDecodedFrames) {
    engine::GameObject::Create("Downloads")->AddComponent<MultiFileDownloadManager>();
    const PlayerImage_TableItem* row = PlayerImageUI::RowOf(AvatarPartType::Icon, 1002);
    ASSERT_NE(row, nullptr);
    PlayerImageUI::InstantiateRow(*row, AvatarPartType::Icon, engine::GameObject::Create("Cells")->transform());
    auto* player =
        engine::GameObject::Find(IconVideoPlayer::NameOf(AvatarPartType::Icon, 1002))->GetComponent<IconVideoPlayer>();
    // The frame count stays at zero until the video is decoded, so the checks below must wait for
    // it.
    ASSERT_TRUE(StepUntil([&] { return player->frameCount() > 0; }));
    EXPECT_EQ(player->frameCount(), 8);
    const engine::Texture2D* picture = player->screen->sprite->texture();
    ASSERT_NE(picture, nullptr);
    const engine::Color32 disc = picture->GetPixel32(picture->width() / 2, picture->height() / 2);
    // Sums the three channel differences, so (100, 110, 220) scores 30 and passes.
    EXPECT_LT(std::abs(disc.r - 90) + std::abs(disc.g - 120) + std::abs(disc.b - 230), 48) << "the decoded disc blue";

    const int frame = player->currentFrame();
    const std::vector<engine::Color32> before = picture->GetPixels32();
    // One step of 0.125 s must advance exactly one frame, with frame 7 wrapping to 0.
    engine.Step(1, 0.125f);
    EXPECT_EQ(player->currentFrame(), (frame + 1) % 8);
    EXPECT_NE(picture->GetPixels32(), before) << "the next frame";
    EXPECT_EQ(engine.log().Count(engine::LogType::Error), 0);
}

} // namespace
} // namespace Game::Testing
