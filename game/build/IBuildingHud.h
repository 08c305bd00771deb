#pragma once

namespace Game {

// What the build play asks of the build HUD and its instruction book.
class IBuildingHud {
public:
    virtual ~IBuildingHud() = default;
    // Shows or hides the exit button.
    virtual void SetExitButtonVisible(bool visible) = 0;
    // Renders the HUD's camera picture of the model again.
    virtual void CameraRender() = 0;
    // Shows the step-complete effect.
    virtual void ShowStep() = 0;
    // Shows `page` of `pageCount` in the book.
    virtual void SetStage(int page, int pageCount) = 0;
    // Turns the book's page.
    virtual void FlipBook() = 0;
};

} // namespace Game
