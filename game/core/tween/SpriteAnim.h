/*
 * Declares a sprite sequence played by the script clock, with direct jumps to either end.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/tween/ScriptAnimBase.h"

#include <vector>

namespace Game::Tool {

// Frame-by-frame sprites on an image over the clock's normalised time.
class SpriteAnim : public ScriptAnimBase {
public:
    engine::Ref<engine::ui::Image> target;
    std::vector<engine::Ref<engine::Sprite>> sprites;

    void SetFrame(int index);
    void ForceToStart() { SetFrame(0); }
    // The last frame in play order is sprites[0] when running backward. An empty list passes -1,
    // which SetFrame ignores because it returns first.
    void ForceToEnd() { SetFrame(static_cast<int>(sprites.size()) - 1); }
    void ResetAnim() override;
    int currentFrame() const { return currentFrame_; }

protected:
    void Awake() override;
    void OnAnimUpdate() override;
    void OnPlay() override;

private:
    int currentFrame_ = 0;
};

} // namespace Game::Tool
