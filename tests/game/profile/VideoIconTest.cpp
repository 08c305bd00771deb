#include "engine/core/Application.h"
#include "game/content/MultiFileDownloadManager.h"
#include "game/profile/IconVideoPlayer.h"
#include "game/profile/PlayerImageUI.h"
#include "tests/game/ui/HomeFixture.h"

#include <filesystem>
#include <fstream>

namespace Game {
namespace {

namespace fs = std::filesystem;

// Item cells of rows that name a video, with the plain-file downloader in the scene.
class VideoIconTest : public Testing::HomeFixture {
protected:
    VideoIconTest() {
        downloads = engine::GameObject::Create("Downloads")->AddComponent<MultiFileDownloadManager>();
        canvas = engine::GameObject::Create("Cells")->transform();
    }
    PlayerImage_TableItem& Row(AvatarPartType kind, int id, const std::string& video) {
        auto* row = const_cast<PlayerImage_TableItem*>(PlayerImageUI::RowOf(kind, id));
        row->video = video;
        return *row;
    }
    PlayerImageUI* Cell(const PlayerImage_TableItem& row, AvatarPartType kind) {
        return PlayerImageUI::InstantiateRow(row, kind, canvas);
    }
    static fs::path VideoFile(const std::string& video) {
        return fs::path(engine::Application::persistentDataPath()) / "MP4" / (video + ".mp4");
    }

    MultiFileDownloadManager* downloads = nullptr;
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
    EXPECT_EQ(first->videoImage->texture.get(), second->videoImage->texture.get());
    EXPECT_EQ(downloads->Running(), 1);
    EXPECT_TRUE(MultiFileDownloadManager::IsBusy(VideoFile("Icon_1001").string()));
}

TEST_F(VideoIconTest, ADownloadedVideoPlaysFromTheFileAndABackgroundHasNoTarget) {
    fs::create_directories(VideoFile("Back_1").parent_path());
    std::ofstream(VideoFile("Back_1"), std::ios::binary) << "not empty";
    Cell(Row(AvatarPartType::Background, 1001, "Back_1"), AvatarPartType::Background);
    auto* player = engine::GameObject::Find("VideoUIBackground_1001")->GetComponent<IconVideoPlayer>();
    EXPECT_FALSE(player->targetTexture);
    EXPECT_EQ(player->url, "file://" + VideoFile("Back_1").string());
    EXPECT_EQ(player->plays, 1);
}

TEST_F(VideoIconTest, OnlyPlainBaseNamesAreDownloaded) {
    struct Case {
        const char* name;
        bool plain;
    };
    const Case cases[] = {{"Icon_1002", true}, {"icon-2.v1", true}, {"Video/Icon_1002", false},
                          {"..", false},       {"a..b", false},     {"..\\up", false},
                          {"/etc/passwd", false}, {"name with space", false}};
    for (const Case& test : cases) EXPECT_EQ(PlayerImageUI::IsPlainVideoName(test.name), test.plain) << test.name;

    Cell(Row(AvatarPartType::Icon, 1002, "../../outside"), AvatarPartType::Icon);
    EXPECT_EQ(engine::GameObject::Find("VideoUIIcon_1002"), nullptr);
    EXPECT_EQ(downloads->Running(), 0);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "is no plain file name; the video is skipped"));
}

} // namespace
} // namespace Game
