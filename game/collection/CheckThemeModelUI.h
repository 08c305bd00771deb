#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneSwitchArgs.h"
#include "game/core/window/UIObject.h"

#include <string>

namespace Game {
class Model_TableItem;
}

namespace Game::UI {

// A set of the theme scene the player does not own: its box, name, rarity and theme, and the
// ways to get it (buy with coins, the store menu, or the activity or pack that grants it).
class CheckThemeModelUI : public UIObject {
public:
    static constexpr const char* kNotObtained = "The set hasn't been obtained yet.";
    static constexpr int kPackExceptionSet = 331;

    engine::Ref<engine::ui::Text> nameTxt, descTxt, diamondPriceTxt, modelQualityTxt, diamondCountText, themeNameText;
    engine::Ref<engine::ui::Image> modelQualityImg;
    engine::Ref<engine::GameObject> buyBtnObj, getItBtnObj, activityGetItBtnObj, boxRoot;
    engine::Ref<engine::ui::Button> buyBtn, getItBtn, activityGetItBtn, closeBtn;

    static void BuildTemplate(engine::GameObject& root);

    // Opens for the set id; a missing Model row leaves the screen empty.
    void OnCreate(const std::any& param) override;
    // Buys the set with coins, through the coin exchange when they fall short.
    void OnBuyBtnClick();
    // Home, where the main screen opens the store menu.
    void OnGetBtnClick();
    // The screen of the activity or pack that grants the set.
    void OnActivityGetBtnClick();
    // Lets the theme scene turn again and closes.
    void OnCloseBtnClick();

    int price() const { return price_; }
    int setId() const { return setId_; }
    engine::GameObject* box() const { return box_.get(); }

protected:
    void Awake() override;

private:
    void LoadBox();
    void GrantSet();
    // Home with the window to open there; closes this screen.
    void GoHomeTo(const std::string& window);
    void ShowTips(const char* key);
    // The standing pass or carnival window while it runs, else the tip of its module.
    void OpenStandingFeature(bool pass);
    bool RouteByRow(int themeId, bool battlePass);

    int setId_ = 0;
    const Model_TableItem* model_ = nullptr;
    int price_ = 0;
    engine::Ref<engine::GameObject> box_;
};

} // namespace Game::UI
