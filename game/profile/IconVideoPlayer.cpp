/*
 * Turns a video file into a texture that several pictures can show, using one named scene object
 * for each kind and id. Activation drives playback: Restart switches the object off and on, and
 * OnEnable then opens the source, resets the clock and shows the first frame. Update pulls later
 * frames from the decoder into picture_, which frame_ wraps for the screen, and the view camera
 * draws that screen into targetTexture. CreateTarget has to run before anything can be drawn
 * there, and url has to be set before a restart has any effect.
 */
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

// The name doubles as the lookup key in FindOrCreate: an Icon with id 12 becomes "VideoUIIcon_12".
// The kind is part of it because different kinds may use the same id.
std::string IconVideoPlayer::NameOf(AvatarPartType kind, int id) {
    return std::string("VideoUI") + KindName(kind) + "_" + std::to_string(id);
}

IconVideoPlayer* IconVideoPlayer::FindOrCreate(AvatarPartType kind, int id) {
    const std::string name = NameOf(kind, id);
    if (engine::GameObject* found = engine::GameObject::Find(name))
        if (auto* player = found->GetComponent<IconVideoPlayer>()) return player;
    // The template is registered on first need, and the check keeps later calls from registering
    // it again.
    if (!engine::Resources::HasTemplate(kTemplate)) engine::Resources::RegisterTemplate(kTemplate, &BuildTemplate);
    const auto* original = ResourceMgr::LoadShared<engine::GameObject>(kTemplate);
    engine::GameObject* made = original ? engine::Object::Instantiate(original) : nullptr;
    if (!made) return nullptr;
    made->name = name;
    // Counts the players made so far and never goes down, so no two get the same place: x is 5000,
    // 5020, 5040 and so on.
    static int placed = 0;
    made->transform()->SetPosition({kFarX + kSpacing * static_cast<float>(placed++), kFarY, 0.0f});
    engine::Object::DontDestroyOnLoad(made);
    return made->GetComponent<IconVideoPlayer>();
}

void IconVideoPlayer::CreateTarget(AvatarPartType kind) {
    if (kind == AvatarPartType::Icon) targetTexture = std::make_shared<engine::RenderTexture>(256, 256, 24);
    if (kind == AvatarPartType::Banner) targetTexture = std::make_shared<engine::RenderTexture>(400, 130, 24);
    // Kinds without a target leave here with the camera still inactive. The camera gets a plain
    // pointer, so targetTexture must stay alive for as long as the camera draws into it.
    if (!targetTexture || !view) return;
    view->targetTexture = targetTexture.get();
    view->gameObject()->SetActive(true);
}

void IconVideoPlayer::Restart() {
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void IconVideoPlayer::OnEnable() {
    // A new player is activated before its download has finished; until url is set there is
    // nothing to play and the start is not counted.
    if (url.empty()) return;
    ++plays;
    OpenSource();
    elapsed_ = 0.0f;
    // Frame 0 is shown at once, so counting starts at zero and the next frame falls due after one
    // full frame time.
    shown_ = 0;
    ShowNextFrame();
}

// A fresh decoder plays the source from its first frame; a source that failed keeps what it shows.
void IconVideoPlayer::OpenSource() {
    // Only a source that already failed is skipped. Its url is stored before the open attempt, so
    // a restart neither reopens it nor logs the error again, while a changed url gets a new try.
    if (url == loadedFrom_ && stopped_) return;
    loadedFrom_ = url;
    decoder_ = std::make_shared<engine::VideoDecoder>();
    stopped_ = !decoder_->Open(SourceFile());
    if (!stopped_) return;
    engine::Debug::LogError("IconVideoPlayer: " + decoder_->error());
    // Hides the last picture of the previous source, which would otherwise stay visible under the
    // new url.
    if (screen) screen->SetEnabled(false);
}

std::string IconVideoPlayer::SourceFile() const {
    return url.starts_with(kFilePrefix) ? url.substr(std::string(kFilePrefix).size()) : url;
}

void IconVideoPlayer::ShowNextFrame() {
    if (stopped_) return;
    if (!picture_) picture_ = std::make_shared<engine::Texture2D>(1, 1);
    if (!decoder_->NextFrame(*picture_)) {
        // Ends the play until another url is opened; the sprite is left alone, so the last good
        // frame remains on the screen.
        stopped_ = true;
        engine::Debug::LogError("IconVideoPlayer: " + SourceFile() + ": " + decoder_->error());
        return;
    }
    const float width = static_cast<float>(picture_->width()), height = static_cast<float>(picture_->height());
    // The sprite refers to picture_, so new pixels need no new sprite; only a change of size does.
    // Passing the height as pixels per unit makes any video one unit tall: 400x130 becomes about
    // 3.08 by 1.
    if (!frame_ || frame_->rect().width != width || frame_->rect().height != height)
        frame_ = std::make_shared<engine::Sprite>(picture_.get(), engine::Rect(0.0f, 0.0f, width, height),
                                                  engine::Vector2(0.5f, 0.5f), height);
    if (!screen) return;
    screen->sprite = frame_.get();
    screen->SetEnabled(true);
}

// One frame at most per update, when the file's rate makes it due: a slow frame slows the video down.
void IconVideoPlayer::Update() {
    if (stopped_ || !decoder_) return;
    // Unscaled time keeps the video running at its own speed when game time is slowed or paused.
    elapsed_ += engine::Time::unscaledDeltaTime();
    // At 25 frames a second and 0.07 s per update, the first update gives 1.75, so 1 is due; the
    // second gives 3.5, so 3 are due. One frame is decoded each time and shown_ jumps to 3, so the
    // missed one is not caught up.
    const int due = static_cast<int>(elapsed_ * static_cast<float>(decoder_->frameRate()));
    if (due <= shown_) return;
    shown_ = due;
    ShowNextFrame();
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
    // Five units in front of the screen, which lies between the clip planes at 0.1 and 10.
    view->transform()->SetLocalPosition({0.0f, 0.0f, -5.0f});
    auto* camera = view->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // This is half the visible height, so 0.5 covers the screen's one unit exactly.
    camera->orthographicSize = 0.5f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 10.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Clearing to zero alpha leaves the parts of the target that the video does not cover
    // transparent.
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera->cullingMask = 1 << layer;
    player->view = camera;
    view->SetActive(false); // until there is a target to draw into
}

} // namespace Game
