/*
 * Builds the ad-choice dialog, counts its openings and turns its two buttons into reports and
 * actions. RegisterTemplate has to run before the window is opened; BuildTemplate lays out the
 * objects, and Awake connects the buttons by the paths that layout creates. Keeping ads writes a
 * key that AdsConditionMgr checks before it offers the dialog again.
 */
#include "game/ads/AdChoiceUI.h"

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"

#include <utility>

namespace Game::UI {

namespace {

// A count of 0 or more selects "ad_chose_show"; the default -1 marks a button press, sent as
// "ad_chose".
void ReportChoice(std::int32_t type, std::int32_t openings = -1) {
    AnalyticsReports* analytics = AnalyticsReports::Get();
    if (!analytics) return;
    if (openings >= 0)
        analytics->ReportEvent("ad_chose_show", {{"type", type}, {"P_number", openings}});
    else
        analytics->ReportEvent("ad_chose", {{"type", type}});
}

} // namespace

void AdChoiceUI::Awake() {
    // The paths must match the object names given in BuildTemplate, so a rename has to be made in
    // both places.
    const std::pair<const char*, void (AdChoiceUI::*)()> buttons[] = {
        {"Panel/AdBtn", &AdChoiceUI::OnAdBtnClick},
        {"Panel/RemoveAdBtn", &AdChoiceUI::OnRemoveAdBtnClick},
    };
    for (const auto& [path, handler] : buttons) HintDialog::WireAt(this, path, handler);
}

void AdChoiceUI::OnCreate(const std::any&) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // Added before the read below, so a first opening is reported as 1, not 0.
    store->AddStatInt(StatKey::OpenAdChoiceUI, 1, false, StoreCategory::Statistics);
    ReportChoice(1, store->GetStatInt(StatKey::OpenAdChoiceUI, 0, false, StoreCategory::Statistics));
}

void AdChoiceUI::OnAdBtnClick() {
    // With the key at 1, TryShowAdChoiceUI no longer opens the dialog.
    if (AdsConditionMgr* rules = AdsConditionMgr::Instance()) rules->SetAdChoiceKey(1);
    ReportChoice(1);
    Close();
}

void AdChoiceUI::OnRemoveAdBtnClick() {
    ReportChoice(2);
    // The choice key stays 0 on this path, so the dialog can still be offered later.
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("NoAdsUI");
}

void AdChoiceUI::RegisterTemplate() {
    const std::string path = std::string("UI/") + kWindowName;
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &AdChoiceUI::BuildTemplate);
}

void AdChoiceUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 80, true);
    root.AddComponent<AdChoiceUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 700}, engine::Color(0.96f, 0.94f, 0.9f, 1))
            ->transform();
    WindowBuilder::Label("Title", panel, {0, 220}, {800, 200}, 54, "Ads keep the game free. Keep them?");
    // Centres 420 apart less a width of 360 leave a gap of 60 between the buttons.
    WindowBuilder::TextButton("AdBtn", panel, {-210, -220}, {360, 110}, "Keep ads");
    WindowBuilder::TextButton("RemoveAdBtn", panel, {210, -220}, {360, 110}, "Remove ads");
}

} // namespace Game::UI
