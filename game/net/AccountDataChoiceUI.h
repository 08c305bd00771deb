#pragma once

#include <optional>

#include "game/core/window/UIObject.h"
#include "game/net/GetSocialUserData.h"
#include "game/net/SocialDataUI.h"

namespace Game::UI {

// Compares a social account's saved data with the player's own.
class AccountDataChoiceUI : public UIObject {
public:
    engine::Ref<SocialDataUI> myDataUI;
    engine::Ref<SocialDataUI> socialDataUI;
    std::optional<GetSocialUserData> socialData;

    // Shows a save's icon, banner and background in its panel (logging the background's file when
    // asked); the avatar module sets it when it registers its windows, and without one the panels
    // show no pictures.
    static inline void (*showPictures)(SocialDataUI& panel, const GetSocialUserData& figures,
                                       bool logBackground) = nullptr;

    void OnCreate(const std::any& param) override;
    void OnSocialDataBtnClick() {}
    void OnMyDataBtnClick() {}

    // "yyyy-MM-dd'T'HH:mm:ss.fffzzz" on the device's clock as "yyyy-MM-dd HH:mm:ss"; empty when it does not match.
    static std::string LocalSaveTime(const std::string& stamp);
    static void BuildTemplate(engine::GameObject& root);

private:
    void ShowSocialData(const GetSocialUserData& data);
    void ShowMyData();
};

} // namespace Game::UI
