#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/render/RenderTexture.h"
#include "game/save/AvatarPartType.h"

#include <memory>
#include <string>

namespace Game {

// The shared player of one avatar item's looping video: a scene object "VideoUI{kind}_{id}" with a
// render target for Icon and Banner items. It stands in for a decoder: it holds its source and
// counts the restarts that play it from the start.
class IconVideoPlayer : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/PlayerIcon/IconVideoPlayer";

    std::string url; // "file://" + the local file once downloaded
    int plays = 0;   // times it started from the start
    std::shared_ptr<engine::RenderTexture> targetTexture;

    // The player's object name for an item.
    static std::string NameOf(AvatarPartType kind, int id);
    // The shared player of the item, made from its template when there is none.
    static IconVideoPlayer* FindOrCreate(AvatarPartType kind, int id);
    // Creates the render target of the item's kind: 256x256 for Icon, 400x130 for Banner, none for others.
    void CreateTarget(AvatarPartType kind);
    // Deactivates and activates the player, so that it plays from the start.
    void Restart();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void OnEnable() override;
};

} // namespace Game
