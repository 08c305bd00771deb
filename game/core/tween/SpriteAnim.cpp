/*
 * Picks a sprite from the clock's normalised time and puts it on the image, touching the image
 * only when the frame changes. Frames count in play order and are mirrored when running backward.
 */
#include "game/core/tween/SpriteAnim.h"

#include <algorithm>
#include <cmath>

namespace Game::Tool {

void SpriteAnim::Awake() {
    if (!target) target = GetComponent<engine::ui::Image>();
    ScriptAnimBase::Awake();
}

void SpriteAnim::SetFrame(int index) {
    if (!target || sprites.empty()) return;
    const int count = static_cast<int>(sprites.size());
    index = std::clamp(index, 0, count - 1);
    // The frame is remembered in play order, so a reverse run shows every sprite too.
    currentFrame_ = index;
    if (!forward()) index = count - 1 - index;
    target->sprite = sprites[static_cast<std::size_t>(index)].get();
}

void SpriteAnim::OnAnimUpdate() {
    // Four sprites at time 0.5 give frame 2; at 1.0 they give 4, which SetFrame clamps to 3.
    const int frame = static_cast<int>(std::floor(NormalizeTime() * static_cast<float>(sprites.size())));
    if (frame != currentFrame_) SetFrame(frame);
}

void SpriteAnim::OnPlay() {
    if (sprites.size() <= 1) EndPlayWithCallback();
}

void SpriteAnim::ResetAnim() {
    // The base reset restores the direction that SetFrame reads.
    ScriptAnimBase::ResetAnim();
    SetFrame(0);
    currentFrame_ = 0;
}

} // namespace Game::Tool
