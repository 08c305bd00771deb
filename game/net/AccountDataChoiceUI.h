#pragma once

#include <optional>

#include "game/core/window/UIObject.h"
#include "game/net/GetSocialUserData.h"
#include "game/profile/SocialDataUI.h"

namespace Game::UI {

// Compares a social account's saved data with the player's own.
class AccountDataChoiceUI : public UIObject {
public:
    engine::Ref<SocialDataUI> myDataUI;
    engine::Ref<SocialDataUI> socialDataUI;
    std::optional<GetSocialUserData> socialData;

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
