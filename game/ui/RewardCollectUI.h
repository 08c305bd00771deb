#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/types/RewardItem.h"
#include "game/core/window/UIObject.h"
#include "game/ui/CurrencyRoot.h"
#include "game/ui/RewardItemUI.h"

namespace Game::UI {

// The fly-in window: shows a temporary counter per reward kind, flies up to five icons
// into it, and closes a second after the last one lands.
class RewardCollectUI : public UIObject {
public:
    static constexpr const char* kDelayedClose = "DelayClose";

    engine::Ref<engine::Transform> flyRoot;
    engine::Ref<engine::Transform> currencyRoot;
    engine::Ref<engine::GameObject> blockObj;
    std::function<void()> CloseAction;
    bool flyEnded = false;
    std::vector<engine::Ref<RewardItemUI>> flyingIcons;
    std::map<ItemType, engine::Ref<CurrencyRoot>> counters;
    std::optional<RewardItem> pendingBox;

    void AddReward(ItemType kind, int count, engine::Transform* from, std::function<void()> closeAction);
    void AddCurrency(ItemType kind, float amount);
    void RemoveItem(RewardItemUI* icon);
    void RewardFlyEnd();

    void OnUIDestroy() override;
    void OnCreate(const std::any&) override {}
    // Adds the reward of a COLLECT_REWARD event, without a start icon.
    void OnEvent(GameEventId id, const std::any& arg) override;

    static void BuildTemplate(engine::GameObject& root);

private:
    engine::Routine FlyReward(ItemType kind, int count, engine::Ref<engine::Transform> from);
    CurrencyRoot* CounterFor(ItemType kind, CurrencyType currency, int count);
    void KeepOpen();
};

} // namespace Game::UI
