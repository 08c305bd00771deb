#include "game/profile/IconVideoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace Game {

namespace {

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
    const auto* original = engine::Resources::Load<engine::GameObject>(kTemplate);
    engine::GameObject* made = original ? engine::Object::Instantiate(original) : nullptr;
    if (!made) return nullptr;
    made->name = name;
    return made->GetComponent<IconVideoPlayer>();
}

void IconVideoPlayer::CreateTarget(AvatarPartType kind) {
    if (kind == AvatarPartType::Icon) targetTexture = std::make_shared<engine::RenderTexture>(256, 256, 24);
    if (kind == AvatarPartType::Banner) targetTexture = std::make_shared<engine::RenderTexture>(400, 130, 24);
}

void IconVideoPlayer::Restart() {
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void IconVideoPlayer::OnEnable() {
    if (!url.empty()) ++plays;
}

void IconVideoPlayer::BuildTemplate(engine::GameObject& root) { root.AddComponent<IconVideoPlayer>(); }

} // namespace Game
