#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/profile/AvatarChoicePages.h"
#include "game/profile/PlayerImageUI.h"
#include "game/ui/IndexItemUI.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animator;
}

namespace Game::UI {

// The profile window "PlayerInfoUI": name, level, experience, likes, collection figures and user id,
// and the choice pages of the owned icons, banners and backgrounds. One upload when it closes after a change.
class PlayerInfoUI : public UIObject {
public:
    static constexpr int kPages = 3; // 0 icons, 1 banners, 2 backgrounds

    engine::Ref<engine::Transform> iconSlot;
    engine::Ref<engine::Transform> bannerSlot;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Text> nameTxt, levelTxt, expTxt, likeTxt, dayLikeTxt, weekLikeTxt, openSetTxt, finishSetTxt,
        finishThemeTxt, finishActivtyThemeTxt, userIdTxt;
    engine::Ref<engine::ui::Image> expImg;
    engine::Ref<engine::GameObject> btnRootObj;
    engine::Ref<engine::GameObject> chooseRootObj;
    engine::Ref<engine::Animator> animator;
    AvatarChoicePages choice; // icons, banners, backgrounds
    int currentPage = 0;
    bool changed = false;

    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    void OnEvent(GameEventId id, const std::any& arg) override;

    // Opens the choice panel on page `page`.
    void OnTypeBtnClick(int page);
    void OnPageBtnClick(int page);
    void OnCloseChooseBtnClick();
    // Closes this window and the avatar menu.
    void OnCloseBtnClick();
    void OnPlayerNameClick();
    // Makes the item current (once per different item) and marks the window changed.
    void OnIconClick(int id) { Choose(0, id); }
    void OnBannerClick(int id) { Choose(1, id); }
    void OnBackgroundClick(int id) { Choose(2, id); }

    // The experience needed to leave `level`; the `player_lvup_default` row's without a row of its own.
    static std::int32_t GetLevelExp(std::int32_t level);
    // Loads the current background's sprite into the image.
    static void ShowBackground(engine::ui::Image* image, std::int32_t backgroundId);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void FillFigures();
    void ShowCurrentItems();
    void RefreshPage();
    void Choose(int page, int id);
    static AvatarPartType KindOf(int page);
};

} // namespace Game::UI
