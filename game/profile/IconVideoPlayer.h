#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VideoDecoder.h"
#include "game/save/AvatarPartType.h"

#include <memory>
#include <string>

namespace Game {

// The shared player of one avatar item's looping video: a scene object "VideoUI{kind}_{id}", kept
// across scene loads, with a render target for Icon and Banner items. Its own decoder reads the video
// file (an H.264 MP4) frame by frame at the file's rate into a picture that its camera draws into the
// render target, starting again after the last frame. A file it cannot read shows nothing; a damaged
// one stops on its last good frame; either gives one error line.
class IconVideoPlayer : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/PlayerIcon/IconVideoPlayer";
    static constexpr const char* kLayer = "VideoUI";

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
    // The frames the source declares (none before a source or when it cannot be read).
    int frameCount() const { return decoder_ ? decoder_->frameCount() : 0; }
    // The frame shown now, counted from 0 in each loop; -1 without frames.
    int currentFrame() const { return decoder_ ? decoder_->frameIndex() : -1; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void OpenSource();
    std::string SourceFile() const;
    void ShowNextFrame();

    std::shared_ptr<engine::VideoDecoder> decoder_; // made for each source, never shared by copies in use
    std::shared_ptr<engine::Texture2D> picture_;
    std::shared_ptr<engine::Sprite> frame_;
    std::string loadedFrom_;
    float elapsed_ = 0.0f;
    int shown_ = 0; // frames due so far in this play
    bool stopped_ = false;
};

} // namespace Game
