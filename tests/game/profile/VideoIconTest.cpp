/*
 * Checks the videos behind the item cells, from the name in a table row to the drawn frame. A cell
 * whose row names a video looks for a player object named after the item's kind and id and shares
 * it with other cells of that item. The player uses the file in the MP4 folder if it is there, and
 * otherwise a download is started. Icons and banners are drawn into a target texture that the
 * cells show. The tests place files by hand, step the engine by fixed times and look at the frame
 * number, the render passes and the log.
 */
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/content/MultiFileDownloadManager.h"
#include "game/profile/IconVideoPlayer.h"
#include "game/profile/PlayerImageUI.h"
#include "tests/game/ui/HomeFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Game {
namespace {

namespace fs = std::filesystem;

// Relative to the content directory. The sample files are copied from here to where the downloader
// would have put them.
constexpr const char* kServed = "server/files/PC/1.0.11/CommonRes/Mp4";

// Item cells of rows that name a video, with the plain-file downloader in the scene.
class VideoIconTest : public Testing::HomeFixture {
protected:
    VideoIconTest() {
        // The downloader must be in the scene before a cell is built, as building a cell may
        // already start a download.
        downloads = engine::GameObject::Create("Downloads")->AddComponent<MultiFileDownloadManager>();
        canvas = engine::GameObject::Create("Cells")->transform();
    }
    PlayerImage_TableItem& Row(AvatarPartType kind, int id, const std::string& video) {
        // Changes the table's own row and not a copy, so a later lookup of the same item sees the
        // video name too.
        auto* row = const_cast<PlayerImage_TableItem*>(PlayerImageUI::RowOf(kind, id));
        row->video = video;
        return *row;
    }
    PlayerImageUI* Cell(const PlayerImage_TableItem& row, AvatarPartType kind) {
        return PlayerImageUI::InstantiateRow(row, kind, canvas);
    }
    // The place where a finished download is expected. A file put here before the cell is built
    // counts as already downloaded.
    static fs::path VideoFile(const std::string& video) {
        return fs::path(engine::Application::persistentDataPath()) / "MP4" / (video + ".mp4");
    }

    // The shipped sample icon video (8 frames at 8 a second) downloaded as `video`, cut to its first `keep` part.
    static void WriteSample(const std::string& video, double keep = 1.0) {
        const fs::path sample = fs::path(engine::Resources::contentDirectory()) / kServed / "Icon_1002.mp4";
        std::ifstream in(sample, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Cuts the file by bytes and not by frames, so a part below 1 normally ends in the middle
        // of the data. The part must lie between 0 and 1.
        bytes.resize(static_cast<std::size_t>(static_cast<double>(bytes.size()) * keep));
        fs::create_directories(VideoFile(video).parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a cell opens it.
        std::ofstream(VideoFile(video), std::ios::binary) << bytes;
    }
    static IconVideoPlayer* Player(const std::string& name) {
        engine::GameObject* found = engine::GameObject::Find(name);
        return found ? found->GetComponent<IconVideoPlayer>() : nullptr;
    }
    // Whether the last frame drew the player's screen into its target with the player's own camera.
    static bool DrawnIntoTarget(const IconVideoPlayer& player) {
        // The cast to a reference throws if the engine runs with another backend, which fails the
        // test and does not return a wrong answer.
        const auto& backend = dynamic_cast<const engine::NullRenderBackend&>(engine::RenderSystem::backend());
        // The camera, the target and the drawn item must all match within one pass. A pass that
        // only clears the target therefore does not count as drawn.
        for (const auto& pass : backend.lastPasses())
            if (pass.camera.get() == player.view.get() && pass.target.get() == player.targetTexture.get())
                for (const auto& item : pass.items)
                    if (item.renderer == player.screen.get()) return true;
        return false;
    }

    MultiFileDownloadManager* downloads = nullptr;
    // Parent of the cells. It goes away with its scene, so a test that loads another scene has to
    // create a new one.
    engine::Transform* canvas = nullptr;
};

TEST_F(VideoIconTest, CellsOfOneItemShareOnePlayerAndOneDownload) {
    const PlayerImage_TableItem& row = Row(AvatarPartType::Icon, 1001, "Icon_1001");
    PlayerImageUI* first = Cell(row, AvatarPartType::Icon);
    PlayerImageUI* second = Cell(row, AvatarPartType::Icon);
    engine::GameObject* shared = engine::GameObject::Find("VideoUIIcon_1001");
    ASSERT_NE(shared, nullptr);
    auto* player = shared->GetComponent<IconVideoPlayer>();
    ASSERT_TRUE(player->targetTexture);
    EXPECT_EQ(player->targetTexture->width(), 256);
    // Both cells show the very same texture, so the item is decoded once however many cells
    // display it.
    EXPECT_EQ(first->videoImage->texture.get(), second->videoImage->texture.get());
    // The second cell finds the shared player and must not start a second download of the same
    // file.
    EXPECT_EQ(downloads->Running(), 1);
    EXPECT_TRUE(MultiFileDownloadManager::IsBusy(VideoFile("Icon_1001").string()));
}

TEST_F(VideoIconTest, ADownloadedVideoPlaysFromTheFileAndABackgroundHasNoTarget) {
    fs::create_directories(VideoFile("Back_1").parent_path());
    std::ofstream(VideoFile("Back_1"), std::ios::binary) << "....ftypisom, not empty";
    Cell(Row(AvatarPartType::Background, 1001, "Back_1"), AvatarPartType::Background);
    auto* player = engine::GameObject::Find("VideoUIBackground_1001")->GetComponent<IconVideoPlayer>();
    // A background has no target texture, unlike icons and banners.
    EXPECT_FALSE(player->targetTexture);
    EXPECT_EQ(player->url, "file://" + VideoFile("Back_1").string());
    EXPECT_EQ(player->plays, 1);
}

TEST_F(VideoIconTest, OnlyPlainBaseNamesAreDownloaded) {
    struct Case {
        const char* name;
        bool plain;
    };
    // Letters, digits, dashes, underscores and single dots pass. Slashes, backslashes, double dots
    // and blanks do not, because the name becomes part of a file path.
    const Case cases[] = {{"Icon_1002", true},    {"icon-2.v1", true},       {"Video/Icon_1002", false},
                          {"..", false},          {"a..b", false},           {"..\\up", false},
                          {"/etc/passwd", false}, {"name with space", false}};
    for (const Case& test : cases) EXPECT_EQ(PlayerImageUI::IsPlainVideoName(test.name), test.plain) << test.name;

    // A refused name leaves nothing behind but a warning: no player object and no download.
    Cell(Row(AvatarPartType::Icon, 1002, "../../outside"), AvatarPartType::Icon);
    EXPECT_EQ(engine::GameObject::Find("VideoUIIcon_1002"), nullptr);
    EXPECT_EQ(downloads->Running(), 0);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "is no plain file name; the video is skipped"));
}

TEST_F(VideoIconTest, ADownloadedVideoLoopsIntoTheTargetAtItsRateThroughThePlayersOwnCamera) {
    WriteSample("Icon_1003");
    Cell(Row(AvatarPartType::Icon, 1003, "Icon_1003"), AvatarPartType::Icon);
    IconVideoPlayer* player = Player("VideoUIIcon_1003");
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->frameCount(), 8);
    EXPECT_EQ(player->currentFrame(), 0) << "the first frame at once";
    // A frame lasts 1 / 8 = 0.125 seconds, so 0.13 is just past the first change. The seven steps
    // below bring the total to 1.005 seconds, just past the end of the eighth frame and back at
    // frame 0. The extra 0.005 keeps the checks away from the exact borders.
    engine.Step(1, 0.13f);
    EXPECT_EQ(player->currentFrame(), 1);
    engine.Step(7, 0.125f);
    EXPECT_EQ(player->currentFrame(), 0) << "looped";
    EXPECT_TRUE(DrawnIntoTarget(*player));
    EXPECT_EQ(engine.log().Count(engine::LogType::Error), 0);
}

TEST_F(VideoIconTest, AFileThatIsNoVideoLeavesTheTargetClearWithOneErrorLine) {
    fs::create_directories(VideoFile("Banner_2").parent_path());
    // The text carries the mark of an MP4 file in its first bytes but has no frames, so the file
    // is found and then fails to decode.
    std::ofstream(VideoFile("Banner_2"), std::ios::binary) << "....ftypmp42, no image";
    Cell(Row(AvatarPartType::Banner, 1001, "Banner_2"), AvatarPartType::Banner);
    IconVideoPlayer* player = Player("VideoUIBanner_1001");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->targetTexture->width(), 400);
    EXPECT_EQ(player->frameCount(), 0);
    engine.Step(4, 0.125f);
    // Neither more time nor a restart may report the same broken file again, so the log still
    // holds one error afterwards.
    player->Restart();
    engine.Step(1);
    EXPECT_FALSE(DrawnIntoTarget(*player)) << "nothing on the screen";
    EXPECT_EQ(engine.log().Count(engine::LogType::Error), 1);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "IconVideoPlayer: " + VideoFile("Banner_2").string()));
}

// A file cut short plays its whole frames, then keeps the last one on the screen.
TEST_F(VideoIconTest, ADamagedVideoStopsOnItsLastGoodFrameWithOneErrorLine) {
    WriteSample("Icon_1003", 0.6);
    Cell(Row(AvatarPartType::Icon, 1003, "Icon_1003"), AvatarPartType::Icon);
    IconVideoPlayer* player = Player("VideoUIIcon_1003");
    ASSERT_NE(player, nullptr);
    // Ten steps are 1.25 seconds, longer than the whole video, so playback has surely reached the
    // damaged place.
    engine.Step(10, 0.125f);
    const int still = player->currentFrame();
    EXPECT_GE(still, 0);
    // Frame 7 would be the last of the undamaged video, and the cut must stop playback before it.
    EXPECT_LT(still, 7);
    engine.Step(10, 0.125f);
    // On a damaged video a restart does not go back to the first frame. The last good one stays,
    // and no second error is logged.
    player->Restart();
    engine.Step(1);
    EXPECT_EQ(player->currentFrame(), still);
    EXPECT_TRUE(DrawnIntoTarget(*player)) << "the still frame stays on the screen";
    EXPECT_EQ(engine.log().Count(engine::LogType::Error), 1);
}

TEST_F(VideoIconTest, APlayerOutlivesItsSceneAndServesTheCellsOfTheNext) {
    WriteSample("Icon_1001");
    Cell(Row(AvatarPartType::Icon, 1001, "Icon_1001"), AvatarPartType::Icon);
    IconVideoPlayer* player = Player("VideoUIIcon_1001");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->plays, 1);
    // The load runs over the following steps, and the old scene's objects go with it. The player
    // has to be the same object afterwards, not a new one with the same name.
    engine::SceneManager::LoadSceneAsync("HomeScene");
    engine.Step(2);
    ASSERT_EQ(Player("VideoUIIcon_1001"), player) << "kept across the scene load";
    canvas = engine::GameObject::Create("NextCells")->transform();
    // The row still names the video, as it was changed in the table at the start of the test.
    PlayerImageUI* cell = Cell(*const_cast<PlayerImage_TableItem*>(PlayerImageUI::RowOf(AvatarPartType::Icon, 1001)),
                               AvatarPartType::Icon);
    EXPECT_EQ(cell->videoImage->texture.get(), player->targetTexture.get());
    EXPECT_EQ(player->plays, 2) << "restarted for the new cell, not fetched again";
}

// The sample rows as shipped (a suite of their own: the others change rows) name videos that the
// content serves: eight-frame MP4 files of the target's size.
class SampleVideoTest : public VideoIconTest {};

TEST_F(SampleVideoTest, TheSampleIconAndBannerVideosPlayEightFrames) {
    const fs::path served = fs::path(engine::Resources::contentDirectory()) / kServed;
    for (const AvatarPartType kind : {AvatarPartType::Icon, AvatarPartType::Banner}) {
        const PlayerImage_TableItem* row = PlayerImageUI::RowOf(kind, 1002);
        ASSERT_NE(row, nullptr);
        ASSERT_FALSE(row->video.empty()) << "a sample row with a video";
        fs::create_directories(VideoFile(row->video).parent_path());
        // Overwriting keeps the copy from failing when the file is already there.
        fs::copy_file(served / (row->video + ".mp4"), VideoFile(row->video), fs::copy_options::overwrite_existing);
        PlayerImageUI* cell = Cell(*row, kind);
        // The object's name comes from the player's own naming function, which is also how cells
        // of one item find their shared player.
        auto* player = Player(IconVideoPlayer::NameOf(kind, 1002));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->frameCount(), 8) << row->video;
        EXPECT_EQ(player->currentFrame(), 0) << row->video;
        EXPECT_EQ(cell->videoImage->texture.get(), player->targetTexture.get());
    }
}

} // namespace
} // namespace Game
