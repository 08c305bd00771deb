/*
 * Show restarts the timer even in mid-flash, and Update counts it in unscaled time, so a paused
 * time scale does not hold the image at its peak.
 */
#include "game/ui/DamageShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"

namespace Game {

void DamageShake::Show() {
    showing_ = true;
    elapsed_ = 0.0f;
    if (img) engine::tween::Fade(img.get(), 0.4f, 0.1f);
    gameObject()->SetActive(true);
}

void DamageShake::Update() {
    if (!showing_) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (elapsed_ < showTime) return;
    showing_ = false;
    if (img) engine::tween::Fade(img.get(), 0.0f, 0.3f);
}

} // namespace Game
