#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace Game {

// A damage flash: the image fades in to 0.4 and, after showTime of real time, out again.
class DamageShake : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> img;
    float showTime = 0.2f;

    // Fades the image to 0.4 over 0.1 s and activates the object.
    void Show();
    bool showing() const { return showing_; }

protected:
    void Update() override;

private:
    float elapsed_ = 0.0f;
    bool showing_ = false;
};

} // namespace Game
