#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/save/AvatarPartType.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

// The shared player of one avatar item's looping video: a scene object "VideoUI{kind}_{id}", kept
// across scene loads, with a render target for Icon and Banner items. It stands in for a decoder: the
// video file is read as a frame strip (the frames side by side, each as tall as the strip and of the
// target's aspect), looped at a fixed rate by a camera of its own into the render target. A file that
// is no image (a real MP4) shows nothing, as a missing source does.
class IconVideoPlayer : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/PlayerIcon/IconVideoPlayer";
    static constexpr const char* kLayer = "VideoUI";
    static constexpr float kFramesPerSecond = 8.0f;

    std::string url; // "file://" + the local file once downloaded
    int plays = 0;   // times it started from the start
    std::shared_ptr<engine::RenderTexture> targetTexture;
    engine::Ref<engine::Camera> view;           // draws the screen into the target
    engine::Ref<engine::SpriteRenderer> screen; // shows the current frame

    // The player's object name for an item.
    static std::string NameOf(AvatarPartType kind, int id);
    // The shared player of the item, made from its template (and kept across scene loads) when there is none.
    static IconVideoPlayer* FindOrCreate(AvatarPartType kind, int id);
    // Creates the render target of the item's kind: 256x256 for Icon, 400x130 for Banner, none for others.
    void CreateTarget(AvatarPartType kind);
    // Deactivates and activates the player, so that it plays from the start.
    void Restart();
    // The frames read from the source (none before a source or when it is no frame strip).
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // The frame shown now, -1 without frames.
    int currentFrame() const { return frame_; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void LoadFrames();
    void ShowFrame(int frame);

    std::shared_ptr<engine::Texture2D> strip_;
    std::vector<std::shared_ptr<engine::Sprite>> frames_;
    std::string loadedFrom_;
    float elapsed_ = 0.0f;
    int frame_ = -1;
};

} // namespace Game
