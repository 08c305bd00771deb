#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/SetItemBase.h"

#include <string>

namespace Game {
class Theme_TableItem;
}

namespace Game::UI {

// A theme cell of the theme library: icon, name and set progress by the theme's state
// (locked, no set yet, in progress, finished) with its red dot; a tap enters the theme.
class ThemeItemUI : public SetItemBase {
public:
    static constexpr const char* kTemplate = "UI/ThemeItemUI";

    engine::Ref<engine::ui::Text> nameText, rateTxt, unlockTxt, noSetTxt, ownedTxt, timeTxt;
    engine::Ref<engine::ui::Image> iconImg, progressImg;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> progressRoot, finishRoot, unlockRoot, buyRoot, redPointRoot, loadingIcon;

    static void BuildTemplate(engine::GameObject& root);
    // The built-in icon path of a theme: by chapter, or by season for activity themes.
    static std::string IconPath(const Theme_TableItem& theme);
    // The library's "sets still to finish" before the next chapter opens.
    static int SetsToNextChapter();

    // Fills the cell for the theme.
    void Init(const Theme_TableItem& theme);
    // Enters the theme's scene, remembering the chapter and cell; nothing while locked.
    void OnClick();

    bool isLocked() const { return isLocked_; }
    bool isFinished() const { return isFinished_; }
    const Theme_TableItem* theme() const { return theme_; }

protected:
    void Awake() override;

private:
    void LoadIcon();
    void ShowLocked();
    void ShowRecord(int setCount);
    void EnterTheme();

    const Theme_TableItem* theme_ = nullptr;
    bool isFinished_ = false;
    bool isLocked_ = false;
};

} // namespace Game::UI
