#pragma once

#include "engine/core/Ref.h"
#include "game/core/window/UIObject.h"
#include "game/profile/AvatarChoicePages.h"
#include "game/profile/PlayerImageUI.h"

#include <array>

namespace engine {
class Animator;
}

namespace Game {
class BuildingUI;
}

namespace Game::UI {

// The in-game avatar window "InGameAvatarUI": previews of the current book, step effect, desk and
// tray, and their choice pages; a choice is stored and, in the build scene, put on the HUD at once.
class InGameAvatarUI : public UIObject {
public:
    static constexpr int kPages = 4; // 0 Drawing, 1 Effect, 2 Desktop, 3 Tray

    std::array<engine::Ref<PlayerImageUI>, kPages> previews; // drawingUI, effectUI, desktopUI, trayUI
    engine::Ref<engine::GameObject> btnRootObj, chooseRootObj, bgObj;
    engine::Ref<engine::Animator> animator;
    AvatarChoicePages choice;
    engine::Ref<BuildingUI> buildingUI;
    int currentPage = 0;
    bool listsBuilt = false;

    void OnCreate(const std::any& param) override;
    // Opens the choice panel on page `page`; the lists are built the first time.
    void OnTypeBtnClick(int page);
    void OnPageBtnClick(int page);
    void OnCloseChooseBtnClick();
    // Closes this window and the avatar menu.
    void OnCloseBtnClick();
    void OnDrawingClick(int id) { Choose(0, id); }
    void OnEffectClick(int id) { Choose(1, id); }
    void OnDesktopClick(int id) { Choose(2, id); }
    void OnTrayClick(int id) { Choose(3, id); }

    static AvatarPartType KindOf(int page);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void ShowPreview(int page);
    void Choose(int page, int id);
};

} // namespace Game::UI
