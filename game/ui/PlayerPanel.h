#pragma once

#include <cstdint>

namespace Game::UI {

// The main screen's player panel as the main screen drives it; the profile's panel implements it.
class PlayerPanel {
public:
    virtual ~PlayerPanel() = default;

    // Fills every element from the player module.
    virtual void InitPlayerInfo() = 0;
    // Level and experience bars without animation.
    virtual void InitPlayerExp() = 0;
    virtual void UpdatePlayerName() = 0;
    virtual void UpdateIcon() = 0;
    virtual void UpdateBanner() = 0;
    // Sets the panel to the state before `gained` experience is animated.
    virtual void UpdateExpBgPercent(std::int32_t gained) = 0;
    // Animates `step` more experience.
    virtual void DoExpAni(float step) = 0;
};

} // namespace Game::UI
