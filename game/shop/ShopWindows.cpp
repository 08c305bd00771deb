/*
 * Supplies the shop and offer windows' template table and hooks one of their buttons into the
 * guide system. RegisterTemplates pairs each window name with the static function that builds its
 * template, hands over the whole table in one call and then registers the guide target. The guide
 * target is stored as a function, so the button is looked up when a guide asks for it.
 */
#include "game/shop/ShopWindows.h"

#include "engine/core/Resources.h"
#include "game/core/WindowTemplates.h"
#include "game/core/window/UIMgr.h"
#include "game/shop/GiftPackDailyUI.h"
#include "game/shop/GiftPackMasterPathUI.h"
#include "game/shop/GiftPackThreeChoiceOneUI.h"
#include "game/shop/GiftPackVipUI.h"
#include "game/shop/LimitedSaleUI.h"
#include "game/shop/NewYorkVibesPackUI.h"
#include "game/shop/NoAdsUI.h"
#include "game/shop/PowerPopUI.h"
#include "game/shop/PurchaseSheetUI.h"
#include "game/shop/SetSaleUI.h"
#include "game/shop/ShopUI.h"
#include "game/tasks/GuideTargets.h"

#include <string>
#include <utility>

namespace Game::UI {

void ShopWindows::RegisterTemplates() {
    // The key can differ from the class name, as "VIPUI" does for GiftPackVipUI, so take window
    // names from here.
    const std::pair<const char*, engine::Resources::TemplateFactory> templates[] = {
        {"ShopUI", &ShopUI::BuildTemplate},
        {"PowerPopUI", &PowerPopUI::BuildTemplate},
        {PurchaseSheetUI::kWindow, &PurchaseSheetUI::BuildTemplate},
        {"NoAdsUI", &NoAdsUI::BuildTemplate},
        {"VIPUI", &GiftPackVipUI::BuildTemplate},
        {"GiftPackDailyUI", &GiftPackDailyUI::BuildTemplate},
        {"GiftPackMasterPathMCUI", &GiftPackMasterPathUI::BuildTemplate},
        {"GiftPackThreeChoiceOneUI", &GiftPackThreeChoiceOneUI::BuildTemplate},
        {"NewYorkVibesPackUI", &NewYorkVibesPackUI::BuildTemplate},
        {"SetSaleUI", &SetSaleUI::BuildTemplate},
        {"LimitedSaleUI", &LimitedSaleUI::BuildTemplate},
    };
    RegisterWindowTemplates(templates);
    RegisterGuideTargets();
}

void ShopWindows::RegisterGuideTargets() {
    // Yields null while the window manager, the window or its button is absent, so callers must
    // test the result.
    GuideTargets::Add(GuideTargets::kPowerBuy, []() -> engine::Transform* {
        UIMgr* windows = UIMgr::Instance();
        auto* power = windows ? windows->FindWindow<PowerPopUI>() : nullptr;
        return power && power->buyBtn ? power->buyBtn->transform() : nullptr;
    });
}

} // namespace Game::UI
