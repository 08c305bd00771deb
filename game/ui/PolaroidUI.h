#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace Game {

// A photo card whose button runs OnClick.
class PolaroidUI : public engine::MonoBehaviour {
public:
    bool isCloseUI = false;
    std::function<void()> OnClick;

    // Runs OnClick.
    void OnClickBtn() {
        if (OnClick) OnClick();
    }
};

} // namespace Game
