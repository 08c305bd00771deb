/*
 * Checks that settings are read by name from settings/build.json under the content directory, and
 * that a missing name, a missing file or a value of the wrong kind gives a failed result. `Reload`
 * follows each change of directory or file so that the next read sees it.
 */
#include "game/core/settings/BuildSettings.h"

#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace Game {
namespace {

namespace fs = std::filesystem;

TEST(BuildSettingsTest, ShippedCipherSettingsHaveTheirForms) {
    BuildSettings::Reload();
    const auto aes = BuildSettings::GetString("textCipherKey");
    const auto desKey = BuildSettings::GetString("desKey");
    const auto desIv = BuildSettings::GetString("desIv");
    const auto kit = BuildSettings::GetString("kitKey");
    ASSERT_TRUE(aes && desKey && desIv && kit);
    EXPECT_EQ(aes.Value().size(), 16u);
    EXPECT_EQ(desKey.Value().size(), 8u);
    // `npos` means that no character lies outside the set, so this value is made of lowercase hex
    // digits.
    EXPECT_EQ(desIv.Value().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(desIv.Value().size(), 8u);
    EXPECT_EQ(kit.Value().size(), 32u);
    EXPECT_EQ(kit.Value().find_first_not_of("0123456789"), std::string::npos);
}

TEST(BuildSettingsTest, MissingKeyOrFileFailsWithoutValues) {
    EXPECT_FALSE(BuildSettings::GetString("noSuchSetting"));
    const std::string previous = engine::Resources::contentDirectory();
    const fs::path folder = fs::temp_directory_path() / ("settings-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder / "settings");
    engine::Resources::SetContentDirectory(folder.string());
    BuildSettings::Reload();
    EXPECT_FALSE(BuildSettings::GetString("textCipherKey"));
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // `Reload` reads it. The value is a number where text is expected.
    std::ofstream(folder / "settings" / "build.json") << "{\"textCipherKey\": 5}";
    BuildSettings::Reload();
    const auto wrongKind = BuildSettings::GetString("textCipherKey");
    ASSERT_FALSE(wrongKind);
    EXPECT_NE(wrongKind.Error().find("textCipherKey"), std::string::npos);
    // The content directory is shared by the whole process, so it is put back and reloaded before
    // the folder goes.
    engine::Resources::SetContentDirectory(previous);
    BuildSettings::Reload();
    fs::remove_all(folder);
}

} // namespace
} // namespace Game
