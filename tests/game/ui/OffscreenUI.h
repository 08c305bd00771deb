#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Screen.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/core/boot/GameMain.h"

namespace Game::Testing {

// Off-screen OpenGL drawing of windows on a 540x960 screen through a UI camera of the boot's
// kind (orthographic, size 5) on a black background.
class OffscreenUI {
public:
    // False, with the reason, where the machine has no EGL device.
    static bool Start(std::string* error) {
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen(error);
        if (!backend) return false;
        engine::RenderSystem::SetBackend(std::move(backend));
        engine::Screen::SetResolution(540, 960, false);
        engine::GameObject* holder = engine::GameObject::Create("UICamera");
        holder->layer = engine::LayerMask::NameToLayer("UI");
        auto* camera = holder->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        camera->cullingMask = 1 << holder->layer;
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0, 0, 0, 1);
        GameMain::Instance()->uiCamera = camera;
        return true;
    }
    static void Stop() {
        GameMain::Instance()->uiCamera = nullptr;
        engine::RenderSystem::SetBackend(nullptr);
    }
};

} // namespace Game::Testing
