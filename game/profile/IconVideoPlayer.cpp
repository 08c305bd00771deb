#include "game/profile/IconVideoPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/content/ResourceMgr.h"

#include <cmath>

namespace Game {

namespace {

constexpr const char* kFilePrefix = "file://";
// Players stand apart, far from every scene, so that each camera sees its own screen only.
constexpr float kFarX = 5000.0f, kFarY = -5000.0f, kSpacing = 20.0f;

const char* KindName(AvatarPartType kind) {
    switch (kind) {
    case AvatarPartType::Icon:
        return "Icon";
    case AvatarPartType::Banner:
        return "Banner";
    case AvatarPartType::Background:
        return "Background";
    case AvatarPartType::Drawing:
        return "Drawing";
    case AvatarPartType::Effect:
        return "Effect";
    case AvatarPartType::Desktop:
        return "Desktop";
    case AvatarPartType::Tray:
        return "Tray";
    case AvatarPartType::Undefine:
        break;
    }
    return "Undefine";
}

} // namespace

std::string IconVideoPlayer::NameOf(AvatarPartType kind, int id) {
    return std::string("VideoUI") + KindName(kind) + "_" + std::to_string(id);
}

IconVideoPlayer* IconVideoPlayer::FindOrCreate(AvatarPartType kind, int id) {
    const std::string name = NameOf(kind, id);
    if (engine::GameObject* found = engine::GameObject::Find(name))
        if (auto* player = found->GetComponent<IconVideoPlayer>()) return player;
    if (!engine::Resources::HasTemplate(kTemplate)) engine::Resources::RegisterTemplate(kTemplate, &BuildTemplate);
    const auto* original = ResourceMgr::LoadShared<engine::GameObject>(kTemplate);
    engine::GameObject* made = original ? engine::Object::Instantiate(original) : nullptr;
    if (!made) return nullptr;
    made->name = name;
    static int placed = 0;
    made->transform()->SetPosition({kFarX + kSpacing * static_cast<float>(placed++), kFarY, 0.0f});
    engine::Object::DontDestroyOnLoad(made);
    return made->GetComponent<IconVideoPlayer>();
}

void IconVideoPlayer::CreateTarget(AvatarPartType kind) {
    if (kind == AvatarPartType::Icon) targetTexture = std::make_shared<engine::RenderTexture>(256, 256, 24);
    if (kind == AvatarPartType::Banner) targetTexture = std::make_shared<engine::RenderTexture>(400, 130, 24);
    if (!targetTexture || !view) return;
    view->targetTexture = targetTexture.get();
    view->gameObject()->SetActive(true);
}

void IconVideoPlayer::Restart() {
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void IconVideoPlayer::OnEnable() {
    if (url.empty()) return;
    ++plays;
    LoadFrames();
    elapsed_ = 0.0f;
    ShowFrame(frames_.empty() ? -1 : 0);
}

void IconVideoPlayer::LoadFrames() {
    if (url == loadedFrom_) return;
    loadedFrom_ = url;
    frames_.clear();
    const std::string file = url.starts_with(kFilePrefix) ? url.substr(std::string(kFilePrefix).size()) : url;
    strip_ = engine::Texture2D::LoadFile(file);
    if (!strip_) {
        engine::Debug::LogWarning("IconVideoPlayer: " + file + " holds no frames this player can show");
        return;
    }
    const float aspect = targetTexture ? static_cast<float>(targetTexture->width()) / targetTexture->height() : 1.0f;
    const int height = strip_->height();
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * aspect)));
    for (int left = 0; left + width <= strip_->width(); left += width)
        frames_.push_back(std::make_shared<engine::Sprite>(
            strip_.get(),
            engine::Rect(static_cast<float>(left), 0.0f, static_cast<float>(width), static_cast<float>(height)),
            engine::Vector2(0.5f, 0.5f), static_cast<float>(height)));
}

void IconVideoPlayer::ShowFrame(int frame) {
    frame_ = frame;
    if (!screen) return;
    screen->sprite = frame >= 0 ? frames_[static_cast<std::size_t>(frame)].get() : nullptr;
    screen->SetEnabled(frame >= 0);
}

void IconVideoPlayer::Update() {
    if (frames_.empty()) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    const int frame = static_cast<int>(elapsed_ * kFramesPerSecond) % frameCount();
    if (frame != frame_) ShowFrame(frame);
}

// The screen is one unit tall at the player's origin; the view sees exactly that unit's height.
void IconVideoPlayer::BuildTemplate(engine::GameObject& root) {
    const int layer = engine::LayerMask::Register(kLayer);
    auto* player = root.AddComponent<IconVideoPlayer>();
    engine::GameObject* screen = engine::GameObject::Create("Screen", root.transform());
    screen->layer = layer;
    player->screen = screen->AddComponent<engine::SpriteRenderer>();
    player->screen->SetEnabled(false); // until a frame shows
    engine::GameObject* view = engine::GameObject::Create("View", root.transform());
    view->transform()->SetLocalPosition({0.0f, 0.0f, -5.0f});
    auto* camera = view->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 0.5f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 10.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera->cullingMask = 1 << layer;
    player->view = camera;
    view->SetActive(false); // until there is a target to draw into
}

} // namespace Game
