/*
 * Turns a collected reward into icons that fly to a temporary counter. AddReward starts FlyReward,
 * which finds or makes the counter, raises its number of expected landings and spawns the icons;
 * an icon that reaches its counter calls AddCurrency and then RemoveItem. Once no icon is left in
 * flight, RewardFlyEnd opens a waiting treasure box and schedules the close. The flyEnded flag and
 * the named delayed close are shared by all rewards, so a new one can hold open a window that was
 * about to close.
 */
#include "game/ui/RewardCollectUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/UISystem.h"
#include "game/content/ResourceMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/RewardHooks.h"

namespace Game::UI {

namespace {

int Balance(CurrencyType currency) { return PlayerMgr::Instance() ? PlayerMgr::Instance()->GetCurrency(currency) : 0; }

template <class T>
T* InstantiateUnder(const std::string& path, engine::Transform* parent) {
    ResourceMgr* resources = ResourceMgr::Instance();
    engine::GameObject* copy = resources ? resources->InstantiateUnder(path, parent) : nullptr;
    return copy ? copy->GetComponent<T>() : nullptr;
}

} // namespace

void RewardCollectUI::OnUIDestroy() {
    // The caller's action waits for the window to be destroyed, not for the last landing.
    if (CloseAction) CloseAction();
}

void RewardCollectUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    // The pointer form of any_cast gives null for another type, so an event with an unexpected
    // argument is ignored instead of throwing.
    if (const auto* reward = id == GameEventId::COLLECT_REWARD ? std::any_cast<RewardItem>(&arg) : nullptr)
        AddReward(reward->itemType, reward->count, nullptr, nullptr);
}

void RewardCollectUI::AddReward(ItemType kind, int count, engine::Transform* from, std::function<void()> closeAction) {
    CloseAction = std::move(closeAction);
    StartCoroutine(FlyReward(kind, count, from));
}

// Takes back a finished flight: RewardFlyEnd may run again, and a close scheduled by an earlier
// reward no longer fires under the new icons.
void RewardCollectUI::KeepOpen() {
    flyEnded = false;
    CancelInvoke(kDelayedClose);
}

// The arguments are taken by value because the coroutine reads them after it has been suspended,
// when the caller's own may be gone.
engine::Routine RewardCollectUI::FlyReward(ItemType kind, int count, engine::Ref<engine::Transform> from) {
    if (count <= 0) {
        // Nothing flies in: the window closes as after the last landing.
        RewardFlyEnd();
        co_return;
    }
    // A box sends no icon; it is kept for RewardFlyEnd. After the short wait it ends the flight
    // itself only if nothing is in the air, otherwise the last landing does, so the box opens
    // after the other rewards have arrived.
    if (kind == ItemType::TREASURE_BOX) {
        pendingBox = RewardItem(kind, count);
        if (blockObj) blockObj->SetActive(true);
        KeepOpen();
        co_await engine::WaitForSeconds(0.1);
        if (flyingIcons.empty()) RewardFlyEnd();
        co_return;
    }
    const CurrencyType currency = PlayerMgr::ItemTypeToCurrency(kind);
    if (currency == CurrencyType::Undefine) {
        RewardFlyEnd();
        co_return;
    }
    // Up to four units get an icon each, and larger amounts are split over five: 3 gives three
    // icons of 1, 12 gives five icons of 2.4.
    const int icons = count > 4 ? 5 : count;
    const float perIcon = count > 4 ? static_cast<float>(count) / 5.0f : 1.0f;
    CurrencyRoot* counter = CounterFor(kind, currency, count);
    if (!counter) {
        RewardFlyEnd();
        co_return;
    }
    counter->type = currency;
    // Added rather than assigned, because icons of an earlier reward of this kind may still be on
    // their way to the same counter.
    counter->count += icons;
    engine::Ref<engine::Transform> target = counter->coinImage ? counter->coinImage->transform() : counter->transform();
    KeepOpen();
    co_await engine::NextFrame();
    // Counters made this frame take their place before the icons read their target.
    engine::ui::UISystem::UpdateLayout();
    const float offsetX = engine::Random::Range(-2.0f, 2.0f);
    for (int i = 0; i < icons; ++i) {
        if (auto* icon = InstantiateUnder<RewardItemUI>("UI/RewardItemUI", flyRoot)) {
            if (from) icon->transform()->SetPosition(from->position());
            const engine::Vector3 at = icon->transform()->position();
            const float angle = engine::Random::Range(-90.0f, 90.0f);
            const engine::Vector3 burst(at.x + offsetX, at.y + 2.0f * std::sin(angle), at.z);
            icon->Init(kind, perIcon, burst, target, true, NewSetSource::None);
            flyingIcons.emplace_back(icon);
        }
        co_await engine::NextFrame();
    }
}

CurrencyRoot* RewardCollectUI::CounterFor(ItemType kind, CurrencyType currency, int count) {
    // Rewards of one kind share a counter; an entry with an empty reference falls through and is
    // replaced below.
    if (auto found = counters.find(kind); found != counters.end() && found->second) return found->second.get();
    CurrencyRoot* counter = InstantiateUnder<CurrencyRoot>("UI/CurrencyRoot", currencyRoot);
    if (!counter) return nullptr;
    if (counter->coinImage) counter->coinImage->sprite = IconAtlas::Icon(PlayerMgr::GetItemIconName(kind));
    // The balance is taken to include the reward already, so the counter starts below it: with 112
    // owned after collecting 12 it starts at 100. The clamp keeps the start from going negative.
    counter->value = static_cast<float>(std::max(0, Balance(currency) - count));
    counter->ShowValue(counter->value);
    counter->count = 0;
    counters[kind] = counter;
    return counter;
}

void RewardCollectUI::AddCurrency(ItemType kind, float amount) {
    auto found = counters.find(kind);
    if (found == counters.end() || !found->second) return;
    CurrencyRoot& counter = *found->second;
    // The last expected landing shows the real balance instead of the running sum, so fractions
    // cannot leave it slightly off. From 100 with shares of 2.4 it is given 102.4, 104.8, 107.2,
    // 109.6 and then the balance, 112.
    if (--counter.count <= 0) {
        counter.ShowValue(static_cast<float>(Balance(counter.type)));
    } else {
        counter.value += amount;
        counter.ShowValue(counter.value);
    }
}

void RewardCollectUI::RemoveItem(RewardItemUI* icon) {
    // Empty references are dropped along with the landed icon, since one left behind would keep
    // the list from becoming empty and the window from closing.
    std::erase_if(flyingIcons,
                  [icon](const engine::Ref<RewardItemUI>& flying) { return !flying || flying.get() == icon; });
    if (flyingIcons.empty()) RewardFlyEnd();
}

void RewardCollectUI::RewardFlyEnd() {
    // Several paths lead here; repeats do nothing until KeepOpen clears the flag.
    if (flyEnded) return;
    flyEnded = true;
    TableMgr* tables = TableMgr::Instance();
    // For a box the count is not an amount but the id of its row in the treasure box table.
    if (TreasureBox_TableItem* box =
            pendingBox && tables ? tables->treasureBoxTable.GetItemByID(pendingBox->count) : nullptr)
        RewardHooks::OpenBox(box->GetBoxRandomReward());
    // Scheduled under a name so that KeepOpen can cancel it within that second.
    Invoke(kDelayedClose, 1.0f, [this] { Close(); });
}

void RewardCollectUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 150, false);
    auto* window = root.AddComponent<RewardCollectUI>();
    auto* counters = WindowBuilder::Rect("CurrencyRoot", root.transform(), {0, 700}, {300, 300});
    counters->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>()->spacing = 10.0f;
    window->currencyRoot = counters;
    window->flyRoot = WindowBuilder::Rect("FlyRoot", root.transform(), {0, 0}, {0, 0});
    auto* block = WindowBuilder::Panel("Block", root.transform(), {0, 0}, {4000, 4000}, engine::Color(0, 0, 0, 0.01f));
    // Stays hidden until FlyReward meets a treasure box.
    block->gameObject()->SetActive(false);
    window->blockObj = block->gameObject();
}

} // namespace Game::UI
