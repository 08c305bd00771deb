#include "game/shop/ShopWindows.h"

#include "engine/core/Resources.h"
#include "game/core/WindowTemplates.h"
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

#include <string>
#include <utility>

namespace Game::UI {

void ShopWindows::RegisterTemplates() {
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
}

} // namespace Game::UI
