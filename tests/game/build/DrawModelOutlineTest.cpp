#include <gtest/gtest.h>

#include "engine/render/Gizmos.h"
#include "game/build/DrawModelOutline.h"
#include "tests/engine/gl/GlFixture.h"

namespace Game {
namespace {

class DrawModelOutlineTest : public gltest::GlFixture {
protected:
    int YellowPixels() {
        auto shot = Frame();
        int count = 0;
        for (const auto& pixel : shot->GetPixels32())
            if (pixel.r > 200 && pixel.g > 200 && pixel.b < 60) ++count;
        return count;
    }
};

TEST_F(DrawModelOutlineTest, DrawsTheMeshWireFrameInYellowOnlyWhileGizmosAreShown) {
    MakeCamera("Camera", true, engine::Color(0, 0, 0, 1));
    engine::Material black("Unlit/Color");
    black.color = engine::Color(0, 0, 0, 1);
    MakeQuad("Model", {0, 0, 0}, {1, 1}, &black)->gameObject()->AddComponent<DrawModelOutline>();
    EXPECT_EQ(YellowPixels(), 0); // the game shows no gizmos
    engine::Gizmos::SetEnabled(true);
    const int wire = YellowPixels();
    EXPECT_GT(wire, 4 * 50);                           // the quad's four sides and its diagonal, 64 pixels each
    EXPECT_LT(wire, 64 * 64 / 2);                      // lines, not a filled quad
    EXPECT_TRUE(engine::Gizmos::wireMeshes().empty()); // dropped after the frame
}

} // namespace
} // namespace Game
