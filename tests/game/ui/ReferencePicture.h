#pragma once

#include "brickyard/ContentDir.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Game::Testing {

// The committed picture of a screen (docs/screens/NAME.png, half the screen's size), compared with
// a rendered screen so that a change in look shows in review.
class ReferencePicture {
public:
    // Channels may differ by this much before a pixel counts as changed.
    static constexpr int kChannelTolerance = 48;
    // Share of changed pixels allowed (font hinting, driver rounding).
    static constexpr double kChangedShare = 0.03;

    // Fails when more than kChangedShare of the halved screen's pixels differ from the committed
    // picture, or when there is none; with BRICKYARD_UPDATE_PICTURES set it writes the picture instead.
    static void Expect(const engine::Texture2D& screen, const std::string& name) {
        const std::unique_ptr<engine::Texture2D> shot = Halve(screen);
        const engine::Texture2D& half = *shot;
        const std::filesystem::path path = Folder() / (name + ".png");
        if (std::getenv("BRICKYARD_UPDATE_PICTURES")) {
            const auto png = half.EncodeToPNG();
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            return;
        }
        const auto committed = engine::Texture2D::LoadFile(path.string());
        ASSERT_TRUE(committed) << "no committed picture " << path << " (content/tools/gen_screens.sh writes it)";
        ASSERT_EQ(committed->width(), half.width()) << path;
        ASSERT_EQ(committed->height(), half.height()) << path;
        int changed = 0;
        for (int y = 0; y < half.height(); ++y)
            for (int x = 0; x < half.width(); ++x)
                if (Differs(half.GetPixel32(x, y), committed->GetPixel32(x, y))) ++changed;
        EXPECT_LT(changed, kChangedShare * half.width() * half.height())
            << changed << " pixels differ from " << path << " (content/tools/gen_screens.sh renews it)";
    }

private:
    static std::filesystem::path Folder() {
        return std::filesystem::path(BRICKYARD_CONTENT_DIR).parent_path() / "docs" / "screens";
    }
    static bool Differs(const engine::Color32& a, const engine::Color32& b) {
        return std::abs(a.r - b.r) > kChannelTolerance || std::abs(a.g - b.g) > kChannelTolerance ||
               std::abs(a.b - b.b) > kChannelTolerance;
    }
    // Each pixel the average of a 2x2 block.
    static std::unique_ptr<engine::Texture2D> Halve(const engine::Texture2D& screen) {
        auto half = std::make_unique<engine::Texture2D>(screen.width() / 2, screen.height() / 2);
        std::vector<engine::Color32> pixels;
        pixels.reserve(static_cast<std::size_t>(half->width()) * half->height());
        for (int y = 0; y < half->height(); ++y)
            for (int x = 0; x < half->width(); ++x) {
                int r = 0, g = 0, b = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        const engine::Color32 c = screen.GetPixel32(2 * x + dx, 2 * y + dy);
                        r += c.r, g += c.g, b += c.b;
                    }
                pixels.push_back({static_cast<std::uint8_t>(r / 4), static_cast<std::uint8_t>(g / 4),
                                  static_cast<std::uint8_t>(b / 4), 255});
            }
        half->SetPixels32(pixels);
        return half;
    }
};

} // namespace Game::Testing
