/*
 * Decodes a short sample video frame by frame into a texture and checks size, frame index,
 * colours, orientation and looping. NextFrame drives everything: it advances the index, fills the
 * texture and returns to frame 0 after the last frame. The failure tests use files that never open
 * and copies of the sample damaged partway, where decoding has to stop and leave the texture as it
 * was. Colours are compared with a tolerance except where two decoded frames are compared with
 * each other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "brickyard/ContentDir.h"
#include "engine/render/VideoDecoder.h"
#include "engine/testing/TestEngine.h"

namespace rendertest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// The shipped sample: a 64x64 blue disc whose light spot circles its rim, 8 frames at 8 a second,
// the spot at the right in frame 0 and at the bottom of the picture (two frames a quarter turn) in frame 2.
class VideoDecoderTest : public ::testing::Test {
protected:
    static fs::path Sample() {
        return fs::path(BRICKYARD_CONTENT_DIR) / "server/files/PC/1.0.11/CommonRes/Mp4/Icon_1002.mp4";
    }
    // A copy of the sample's first `keep` bytes, then `garbage` bytes of 0xA5.
    fs::path Damaged(double keep, std::size_t garbage = 0) {
        std::ifstream in(Sample(), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The argument is a fraction of the file size and not a byte count: 0.6 of 10000 bytes
        // keeps 6000. It should not exceed 1, or the copy would be padded with zeros.
        bytes.resize(static_cast<std::size_t>(static_cast<double>(bytes.size()) * keep));
        bytes.insert(bytes.end(), garbage, static_cast<char>(0xA5));
        // Each call overwrites the same file, so a decoder on an earlier copy should be finished
        // with it first.
        const fs::path file = fs::path(harness.dataPath()) / "damaged.mp4";
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    static bool Near(const Color32& pixel, int r, int g, int b) {
        // Video compression is lossy, so each channel may be off by up to 23. The subtraction is
        // done in int and cannot wrap around below zero.
        return std::abs(pixel.r - r) < 24 && std::abs(pixel.g - g) < 24 && std::abs(pixel.b - b) < 24;
    }
    engine::testing::TestEngine harness;
};

constexpr int kSpotR = 255, kSpotG = 240, kSpotB = 150;

TEST_F(VideoDecoderTest, DecodesTheSampleFramesUprightInTheirColoursAndLoops) {
    VideoDecoder video;
    ASSERT_TRUE(video.Open(Sample().string())) << video.error();
    EXPECT_EQ(video.width(), 64);
    EXPECT_EQ(video.height(), 64);
    EXPECT_EQ(video.frameCount(), 8);
    EXPECT_DOUBLE_EQ(video.frameRate(), 8.0);
    // An opened video stands before its first frame; the first NextFrame makes the index 0.
    EXPECT_EQ(video.frameIndex(), -1);

    Texture2D texture(1, 1);
    ASSERT_TRUE(video.NextFrame(texture)) << video.error();
    ASSERT_EQ(texture.width(), 64);
    EXPECT_EQ(video.frameIndex(), 0);
    EXPECT_TRUE(Near(texture.GetPixel32(32, 32), 90, 120, 230)) << "the disc";
    EXPECT_TRUE(Near(texture.GetPixel32(53, 32), kSpotR, kSpotG, kSpotB)) << "the spot at the right";
    EXPECT_TRUE(Near(texture.GetPixel32(1, 1), 0, 0, 0)) << "the corner outside the disc";
    // Kept for the comparison after the loop.
    const std::vector<Color32> first = texture.GetPixels32();

    // Two more calls reach frame 2. Eight frames make a full turn, so the spot has moved a quarter
    // turn, from the right to the bottom.
    ASSERT_TRUE(video.NextFrame(texture));
    ASSERT_TRUE(video.NextFrame(texture));
    EXPECT_TRUE(Near(texture.GetPixel32(32, 10), kSpotR, kSpotG, kSpotB)) << "row 0 is the bottom";
    // The spot has left its old place, so the texture really was refilled.
    EXPECT_FALSE(Near(texture.GetPixel32(53, 32), kSpotR, kSpotG, kSpotB));

    // Frames 3 to 7, which leaves the decoder on the last of the 8.
    for (int frame = 3; frame < 8; ++frame) ASSERT_TRUE(video.NextFrame(texture)) << frame;
    EXPECT_EQ(video.frameIndex(), 7);
    ASSERT_TRUE(video.NextFrame(texture)) << video.error();
    EXPECT_EQ(video.frameIndex(), 0) << "looped";
    // Compared exactly: after the loop, frame 0 has to decode to the same pixels, with nothing
    // left over from frame 7.
    EXPECT_EQ(texture.GetPixels32(), first);
}

TEST_F(VideoDecoderTest, AFileThatIsNoVideoDoesNotOpen) {
    const fs::path text = fs::path(harness.dataPath()) / "not-a-video.mp4";
    // Begins with text resembling the type mark of an MP4 file, so a decoder that looked for those
    // letters alone would be fooled.
    std::ofstream(text) << "ftypmp42, no video here";
    for (const fs::path& file : {text, fs::path(harness.dataPath()) / "missing.mp4"}) {
        VideoDecoder video;
        EXPECT_FALSE(video.Open(file.string())) << file;
        EXPECT_FALSE(video.isOpen());
        // The message has to name the file, for a missing file as well as for one that cannot be
        // read.
        EXPECT_NE(video.error().find(file.string()), std::string::npos) << video.error();
        Texture2D texture(2, 2);
        EXPECT_FALSE(video.NextFrame(texture));
    }
}

// A file cut short or overwritten past its first frames fails at the damage and keeps the last good frame.
TEST_F(VideoDecoderTest, DamageStopsTheFramesAtTheLastGoodOne) {
    struct Case {
        double keep;
        // The first case simply ends early; the second goes on with 4000 bytes of garbage, so the
        // decoder meets bad data as well as missing data.
        std::size_t garbage;
    } cases[] = {{0.6, 0}, {0.6, 4000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.garbage);
        VideoDecoder video;
        // Opening still succeeds, so the damage shows up only while frames are being read.
        ASSERT_TRUE(video.Open(Damaged(c.keep, c.garbage).string())) << video.error();
        Texture2D texture(1, 1);
        ASSERT_TRUE(video.NextFrame(texture)) << video.error();
        // Starts at 1 for the frame decoded above. The limit of 20 ends the loop even if the
        // decoder were to wrap round to the start, and the check for fewer than 8 would then fail.
        int frames = 1;
        while (frames < 20 && video.NextFrame(texture)) ++frames;
        EXPECT_LT(frames, 8);
        EXPECT_FALSE(video.error().empty());
        const std::vector<Color32> still = texture.GetPixels32();
        // Asking again after the failure fails again and must not touch the texture.
        EXPECT_FALSE(video.NextFrame(texture));
        EXPECT_EQ(texture.GetPixels32(), still);
        EXPECT_TRUE(Near(texture.GetPixel32(32, 32), 90, 120, 230)) << "a whole frame stays";
    }
}

} // namespace
} // namespace rendertest
