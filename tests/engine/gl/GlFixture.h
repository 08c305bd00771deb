/*
 * Base for picture tests: it renders real frames off-screen through OpenGL and lets a test compare
 * single pixels with expected colours. SetUp installs the backend, the Make helpers build a scene
 * from game objects, Frame steps the engine and reads the screen back, and PixelNear judges a
 * pixel. Scenes and checks share one scale: the orthographic camera shows 2 units over 128 pixels,
 * so one unit is 64 pixels.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace gltest {

using namespace engine;

// A fresh engine drawing off-screen through OpenGL into a square screen of kScreen pixels.
// Skips where the machine has no EGL device.
class GlFixture : public ::testing::Test {
protected:
    static constexpr int kScreen = 128;

    // The skip returns from this function only, so a derived SetUp that calls it has to test
    // IsSkipped() before it builds a scene.
    void SetUp() override {
        Screen::SetResolution(kScreen, kScreen, false);
        std::string error;
        auto owned = gl::GlRenderBackend::CreateOffscreen(&error);
        if (!owned) GTEST_SKIP() << "no EGL device for off-screen OpenGL: " << error;
        // Taken before the move below empties `owned`. RenderSystem holds the backend from then
        // on, so this pointer must not be used after TearDown.
        backend = owned.get();
        RenderSystem::SetBackend(std::move(owned));
        RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f));
    }
    // Runs before the fixture's members are destroyed, so the backend goes while `harness` still
    // exists. It runs after a skip too.
    void TearDown() override { RenderSystem::SetBackend(nullptr); }

    // A camera at z = -10 looking along +z; orthographic ones show 2 units across.
    static Camera* MakeCamera(const std::string& name, bool orthographic, const Color& background) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        camera->orthographic = orthographic;
        // Half the visible height: y from -1 to 1, and the same in x because the screen is square.
        camera->orthographicSize = 1.0f;
        return camera;
    }
    // A quad of `size` in the xy plane centred at `position`, facing the camera.
    MeshRenderer* MakeQuad(const std::string& name, const Vector3& position, const Vector2& size, Material* material,
                           int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->layer = layer;
        object->transform()->SetPosition(position);
        object->transform()->SetLocalScale({size.x, size.y, 1.0f});
        // The quads share the fixture's one unit mesh, so their size has to come from the scale
        // above.
        object->AddComponent<MeshFilter>()->sharedMesh = &quad;
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    // A root screen-space canvas covering the screen.
    static ui::Canvas* MakeCanvas() {
        GameObject* object = GameObject::Create("Canvas");
        object->AddComponent<RectTransform>();
        return object->AddComponent<ui::Canvas>();
    }
    // A rect centred at `center` (screen pixels from the lower-left corner).
    static RectTransform* MakeRect(const std::string& name, Transform* parent, const Vector2& center,
                                   const Vector2& size) {
        GameObject* object = GameObject::Create(name, parent);
        auto* rect = object->AddComponent<RectTransform>();
        // With both anchors on the parent's lower-left corner, the anchored position counts from
        // that corner and the size delta is the full size.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition(center);
        rect->SetSizeDelta(size);
        return rect;
    }

    // Draws one frame and reads the screen.
    std::unique_ptr<Texture2D> Frame() {
        harness.Step();
        return ScreenCapture::CaptureScreenshotAsTexture();
    }

    engine::testing::TestEngine harness;
    gl::GlRenderBackend* backend = nullptr;
    Mesh quad = UnitQuad();

private:
    static Mesh UnitQuad() {
        Mesh mesh;
        // Lower-left, upper-left, upper-right, lower-right: clockwise as the camera sees it. For
        // triangle 0, 1, 2 the cross product of its first two edges points to -z, towards the
        // camera.
        mesh.SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        mesh.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh.SetTriangles({0, 1, 2, 0, 2, 3});
        // Needs the vertices and triangles set above.
        mesh.RecalculateNormals();
        return mesh;
    }
};

// Channel values 0..255 within `tolerance`.
inline ::testing::AssertionResult PixelNear(const Color32& actual, const Color32& expected, int tolerance = 3) {
    // Each channel is judged alone: with tolerance 3, 252 passes against 255 and 251 fails.
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", " << int(actual.a)
               << ") expected (" << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ", "
               << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}

} // namespace gltest
