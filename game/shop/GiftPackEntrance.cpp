/*
 * Drives an offer's entrance button: it counts down on the manager's second ticks, opens the
 * matching screen on a click and hides when the offer's time is up. Start makes the first
 * registration and OnEnable renews it after a hide, so an entrance holds at most one listener,
 * tracked by secondListener_.
 */
#include "game/shop/GiftPackEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerTimeMgr.h"
#include "game/shop/GiftPackCountdown.h"

namespace Game::UI {

void GiftPackEntrance::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnGiftPackClick(); });
}

void GiftPackEntrance::Start() {
    started_ = true;
    Listen();
    // The stored end time is used by kinds other than MasterPath, which counts to the next day
    // refresh instead.
    if (const GiftPackMgr* gifts = GiftPackMgr::Instance()) endTime = gifts->GetPackEndTime(giftPackType);
    RefreshRedPointActive();
}

void GiftPackEntrance::OnEnable() {
    // An enable that comes before Start is skipped, as Start registers by itself.
    if (started_) Listen();
}

void GiftPackEntrance::OnDestroy() { StopListening(); }

void GiftPackEntrance::Listen() {
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (!gifts) return;
    gifts->RemoveSecondListener(secondListener_);
    secondListener_ = gifts->AddSecondListener([this](const engine::DateTime& now) { UpdateLeftTime(now); });
}

void GiftPackEntrance::StopListening() {
    if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->RemoveSecondListener(secondListener_);
    // Resetting the id makes a second call, such as OnDestroy after the time ran out, no longer
    // refer to the old listener.
    secondListener_ = 0;
}

void GiftPackEntrance::UpdateLeftTime(const engine::DateTime& now) {
    const ServerTimeMgr* server = ServerTimeMgr::Instance();
    if (!LeftTimeText || !server) return;
    const bool masterPath = giftPackType == GiftPackKind::MasterPath;
    const engine::TimeSpan left = (masterPath ? server->GetNextDayRefresh() : endTime) - now;
    // Exactly zero already counts as over: one second left shows "00:00:01", and none left goes on
    // to the ending below.
    if (left.Ticks() > 0) {
        LeftTimeText->SetText(GiftPackCountdown::Text(left));
        return;
    }
    GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (masterPath && gifts) gifts->DeliverFinalFreeMasterPathPack();
    StopListening();
    gameObject()->SetActive(false);
}

void GiftPackEntrance::OnGiftPackClick() {
    UIMgr* windows = UIMgr::Instance();
    if (!windows) return;
    // Boxed as an int (EnterIcon is 2), so a reader has to cast to int and not to the enum.
    const std::any mode = static_cast<int>(PopupOpenMode::EnterIcon);
    if (giftPackType == GiftPackKind::MasterPath)
        windows->Open("GiftPackMasterPathMCUI", mode);
    else if (giftPackType == GiftPackKind::ThreeChoiceOne)
        windows->Open("GiftPackThreeChoiceOneUI", mode);
}

void GiftPackEntrance::RefreshRedPointActive() {
    const GiftPackMgr* gifts = GiftPackMgr::Instance();
    if (RedPointObj)
        RedPointObj->SetActive(giftPackType == GiftPackKind::MasterPath && gifts &&
                               gifts->IsNextPackFree(GiftPackKind::MasterPath));
}

} // namespace Game::UI
