#pragma once

#include "game/shop/GiftPackKind.h"

#include <any>

namespace Game {

// Reads the PopupOpenMode an offer screen was opened with (the mode or its int value).
class PopupMode {
public:
    static PopupOpenMode Of(const std::any& param, PopupOpenMode fallback) {
        if (const auto* mode = std::any_cast<PopupOpenMode>(&param)) return *mode;
        if (const auto* value = std::any_cast<int>(&param)) return static_cast<PopupOpenMode>(*value);
        return fallback;
    }
};

} // namespace Game
