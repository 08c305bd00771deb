/*
 * Keeps the pool of sets the player can still get and rolls from it what card boxes give. Init
 * builds the pool and an index of sets by theme; AddThemeSets and RemoveObtainableSet then keep
 * the pool current. RollCardBox decides between a set and an item, then draws one, without
 * granting it. Card choices start from the open types and go through RandomPicks, or through
 * GuaranteedPicks while isGuarantee is set. Granting is done by GrantRandomSet and
 * GrantAndShowOpenBox, which pass the rewards to PlayerMgr.
 */
#include "game/activities/CardBoxMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/activities/OpenBoxUI.h"
#include "game/core/CallLog.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/random/WeightedRandomPicker.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/RewardHooks.h"

#include <algorithm>

namespace Game {

namespace {

// Limit of the row lookup in LeastNeededPicks: a box above level 8 is measured with the row of
// level 8.
constexpr std::int32_t kMaxBoxLevel = 8;

void Log(const std::string& line) { engine::Debug::Log("CardBoxMgr: " + line); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Uniform from low to high, both included.
std::int32_t Draw(std::int32_t low, std::int32_t high) { return engine::Random::Range(low, high + 1); }

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Follows the set row to its model row; null when either is absent.
const Model_TableItem* ModelOfSet(std::int32_t setId) {
    TableMgr* tables = TableMgr::Instance();
    const Set_TableItem* set = tables ? tables->setTable.GetItemByID(setId) : nullptr;
    return set ? tables->modelTable.GetItemByID(set->model) : nullptr;
}

// Null also for a row that fails IsUsableRow, so callers can count on a positive levelup and on
// rewardMin not lying above rewardMax.
const CardBox_TableItem* BoxRow(std::int32_t level) {
    TableMgr* tables = TableMgr::Instance();
    const CardBox_TableItem* row = tables ? tables->cardBoxTable.GetItemByID(level) : nullptr;
    return row && CardBoxMgr::IsUsableRow(*row) ? row : nullptr;
}

// Set odds by the unfinished chapter sets: a set when the draw is at most the rate (above it
// for six or more).
struct SetOdds {
    std::int32_t standard;
    std::int32_t diamond;
};
// Index 0 stands for two unfinished sets and index 3 for five. With three, a standard box gives a
// set on draws 1 to 60 and a diamond box on draws 1 to 90.
constexpr SetOdds kOdds[] = {{80, 100}, {60, 90}, {40, 80}, {20, 65}};
// Compared the other way round: a standard box needs a draw of 91 to 99, which is 9 of 99 values,
// and a diamond box 51 to 99, which is 49.
constexpr SetOdds kManyOdds = {90, 50};

struct ItemKind {
    ItemType type;
    std::vector<WeightedEntry> amounts;
};

// The order matters, because KindWeights refers to these kinds by their place counted from 1; a
// kind moved or added here needs the same change there. In each pair the amount comes first and
// its weight second, and the weights of each kind add up to 100.
const std::vector<ItemKind>& ItemKinds() {
    static const std::vector<ItemKind> kinds = {
        {ItemType::POWER, {{5, 20}, {10, 30}, {15, 35}, {20, 10}, {25, 5}}},
        {ItemType::DIAMOND, {{1, 50}, {2, 20}, {3, 20}, {5, 8}, {10, 2}}},
        {ItemType::COIN, {{5, 10}, {10, 10}, {15, 20}, {20, 30}, {30, 20}, {50, 8}, {100, 2}}},
        {ItemType::TIPITEM, {{1, 20}, {2, 30}, {3, 25}, {4, 15}, {5, 10}}},
    };
    return kinds;
}

// The values are places in ItemKinds, so out of 100 the weights are 40 for POWER, 10 for DIAMOND,
// 30 for COIN and 20 for TIPITEM.
const std::vector<WeightedEntry>& KindWeights() {
    static const std::vector<WeightedEntry> weights = {{1, 40}, {2, 10}, {3, 30}, {4, 20}};
    return weights;
}

} // namespace

// Draw needs a low end that is not above the high end, and a levelup of 0 would let a box count as
// full with no cards. Equal ends are fine and give a fixed number of cards.
bool CardBoxMgr::IsUsableRow(const CardBox_TableItem& row) {
    return row.levelup > 0 && row.rewardMin >= 0 && row.rewardMin <= row.rewardMax;
}

// Only reports the rows and returns their levels; the table keeps them. BoxRow repeats the test at
// each lookup, and that is what keeps such a row out of the draws.
std::vector<std::int32_t> CardBoxMgr::CheckBoxRows() {
    std::vector<std::int32_t> unusable;
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return unusable;
    for (const CardBox_TableItem* row : tables->cardBoxTable.Items()) {
        if (IsUsableRow(*row)) continue;
        engine::Debug::LogError("CardBox row " + std::to_string(row->lv) + " is not used: levelup " +
                                std::to_string(row->levelup) + ", cards " + std::to_string(row->rewardMin) + " to " +
                                std::to_string(row->rewardMax));
        unusable.push_back(row->lv);
    }
    return unusable;
}

namespace {

PlayerData* SavedData() { return PlayerMgr::Instance() ? PlayerMgr::Instance()->GetPlayerData() : nullptr; }

// Uses the theme index built by Init, so a theme missing from it gives false. A set without a
// record counts as not finished.
bool HasUnclaimedSetOfTheme(std::int32_t themeId) {
    CardBoxMgr* boxes = CardBoxMgr::Instance();
    const std::vector<std::int32_t>* sets = boxes ? boxes->GetThemeSetIds(themeId) : nullptr;
    if (!sets || !PlayerMgr::Instance()) return false;
    for (std::int32_t setId : *sets)
        if (const SetData* set = PlayerMgr::Instance()->GetSetData(setId); set && set->isFinish && !set->isGetReward)
            return true;
    return false;
}

// A finished theme not yet rewarded, or a finished set of a theme not yet rewarded.
int ThemeRewardCount(RecordMap<ThemeStateData> PlayerData::*themes) {
    // The member pointer lets chapter and activity themes share this loop. It ends at the first
    // hit, so the result is 0 or 1 and not the number of themes.
    PlayerData* data = SavedData();
    if (!data) return 0;
    for (const auto& [id, theme] : data->*themes) {
        if (!theme) continue;
        if ((theme->isFinish && !theme->isReward) || HasUnclaimedSetOfTheme(theme->themeID)) return 1;
    }
    return 0;
}

// A key counts only while the pool still holds a set, and five keys give 1 just as one does.
int KeyCount() {
    CardBoxMgr* boxes = CardBoxMgr::Instance();
    return boxes && !boxes->obtainableSetIds.empty() && PlayerMgr::Instance() &&
                   PlayerMgr::Instance()->GetCurrency(CurrencyType::KEY) >= 1
               ? 1
               : 0;
}

} // namespace

// The callbacks capture nothing and look up the managers when they run, so they do not depend on
// the instance that registered them.
void CardBoxMgr::RegisterScreenEntries() {
    RewardHooks::SetBoxOpener([](const std::vector<RewardItem>& rewards) { GrantAndShowOpenBox(rewards, nullptr); });
    MainScreenEntries::SetRedDotCount(RedTipType::HaveKey, &KeyCount);
    MainScreenEntries::SetRedDotCount(RedTipType::ChapterThemeReward,
                                      [] { return ThemeRewardCount(&PlayerData::themeDatas); });
    MainScreenEntries::SetRedDotCount(RedTipType::ActivtyThemeReward,
                                      [] { return ThemeRewardCount(&PlayerData::activtyThemeDatas); });
}

void CardBoxMgr::Init() {
    CallLog::Record("CardBoxMgr.Init");
    RegisterScreenEntries();
    CheckBoxRows();
    // Both containers are emptied so that a repeated Init enters no set twice. obtainableTags may
    // keep its entries: AddObtainable adds no tag twice, and the pick methods drop tags that have
    // no set left.
    obtainableSetIds.clear();
    themeSetIds.clear();
    TableMgr* tables = TableMgr::Instance();
    PlayerMgr* player = PlayerMgr::Instance();
    if (tables)
        for (const Set_TableItem* set : tables->setTable.Items()) {
            const Model_TableItem* model = tables->modelTable.GetItemByID(set->model);
            if (!model) continue;
            // Done before the filters below, so the index also holds owned sets and sets of themes
            // the player does not have yet. IsThemeAllSetsOwned and the theme red dots need that
            // full list.
            themeSetIds[model->theme].push_back(set->id);
            const Theme_TableItem* theme = tables->themeTable.GetItemByID(model->theme);
            // Themes with a positive themeType, or without a player record, add nothing to the
            // pool here. Their sets can come in later through AddThemeSets, which checks neither
            // condition.
            if (!theme || theme->themeType > 0 || !player || !player->GetThemeData(model->theme)) continue;
            if (IsOwned(set->id) || model->model.empty()) continue;
            AddObtainable(set->id, *model);
        }
    // Until this is set AddThemeSets returns at once, so nothing enters the pool that the clearing
    // above would throw away.
    isInited = true;
}

// Only the tag is checked for duplicates; the caller has to make sure that the set is not in the
// pool yet.
void CardBoxMgr::AddObtainable(std::int32_t setId, const Model_TableItem& model) {
    if (!Contains(obtainableTags, model.tag)) obtainableTags.push_back(model.tag);
    obtainableSetIds.push_back(setId);
}

// Can be repeated for the same theme, because owned sets and sets already in the pool are passed
// over.
void CardBoxMgr::AddThemeSets(std::int32_t themeId) {
    TableMgr* tables = TableMgr::Instance();
    if (!isInited || !tables) return;
    for (const Set_TableItem* set : tables->setTable.Items()) {
        const Model_TableItem* model = tables->modelTable.GetItemByID(set->model);
        if (IsOwned(set->id) || !model || model->model.empty() || model->theme != themeId) continue;
        if (!IsObtainable(set->id)) AddObtainable(set->id, *model);
    }
}

void CardBoxMgr::AddThemeSetsOfThemes(const std::vector<std::int32_t>& themeIds) {
    for (std::int32_t themeId : themeIds) AddThemeSets(themeId);
}

// An id that is not in the pool is ignored. The set's tag stays in obtainableTags even when this
// was its last set; IsTagExhausted finds that out from the pool.
void CardBoxMgr::RemoveObtainableSet(std::int32_t setId) {
    const auto found = std::find(obtainableSetIds.begin(), obtainableSetIds.end(), setId);
    if (found != obtainableSetIds.end()) obtainableSetIds.erase(found);
}

// The pointer leads into themeSetIds, so it must not be kept across an Init, which clears the map.
const std::vector<std::int32_t>* CardBoxMgr::GetThemeSetIds(std::int32_t themeId) const {
    const auto found = themeSetIds.find(themeId);
    return found == themeSetIds.end() ? nullptr : &found->second;
}

bool CardBoxMgr::IsOwned(std::int32_t setId) const {
    const PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    return data && Contains(data->openSets, setId);
}

bool CardBoxMgr::IsObtainable(std::int32_t setId) const { return Contains(obtainableSetIds, setId); }

// Looks at the pool and not at the tag list, so it is also true for a type that never had a set
// there, and for any type while the pool is empty.
bool CardBoxMgr::IsTagExhausted(std::int32_t type) const {
    return std::none_of(obtainableSetIds.begin(), obtainableSetIds.end(), [type](std::int32_t setId) {
        const Model_TableItem* model = ModelOfSet(setId);
        return model && model->tag == type;
    });
}

bool CardBoxMgr::IsSetInChapterTheme(std::int32_t setId) const {
    TableMgr* tables = TableMgr::Instance();
    const Model_TableItem* model = ModelOfSet(setId);
    // A model was found through TableMgr, so tables is not null on that branch.
    const Theme_TableItem* theme = model ? tables->themeTable.GetItemByID(model->theme) : nullptr;
    return theme && theme->chapter > 0;
}

// Asks whether the sets are finished: one that is opened but not finished makes this false, as
// does a theme missing from the index.
bool CardBoxMgr::IsThemeAllSetsOwned(std::int32_t themeId) const {
    const std::vector<std::int32_t>* sets = GetThemeSetIds(themeId);
    PlayerMgr* player = PlayerMgr::Instance();
    if (!sets || !player) return false;
    return std::all_of(sets->begin(), sets->end(),
                       [player](std::int32_t setId) { return player->IsSetFinished(setId); });
}

// Returns a copy, so a caller's loop is not disturbed when openSets changes.
std::vector<std::int32_t> CardBoxMgr::GetOwnedSetIds() const {
    const PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    return data ? data->openSets : std::vector<std::int32_t>{};
}

// Counts opened sets of themes with a chapter above 0 that are not finished yet; a set without a
// record is left out. YieldsSet bases its odds on this number.
std::int32_t CardBoxMgr::CountUnfinishedChapterSets() const {
    const PlayerMgr* player = PlayerMgr::Instance();
    if (!player) return 0;
    std::int32_t count = 0;
    for (std::int32_t setId : GetOwnedSetIds()) {
        const SetData* set = player->GetSetData(setId);
        if (set && IsSetInChapterTheme(setId) && !set->isFinish) ++count;
    }
    return count;
}

// Up to one unfinished set gives a set without a draw. With four, a standard box uses rate 40, so
// a draw of 40 gives a set and 41 does not. With seven, the draw has to be above 90.
bool CardBoxMgr::YieldsSet(bool byDiamond) const {
    const std::int32_t unfinished = CountUnfinishedChapterSets();
    const std::string prefix = byDiamond ? "GetIsGetSetByDiamond " : "";
    if (unfinished <= 1) {
        Log(prefix + "unFinishCount <= 1 ");
        return true;
    }
    // The draw stops at 99, so the diamond rate of 100 for two unfinished sets holds for each
    // draw.
    const std::int32_t r = Draw(1, 99);
    const bool many = unfinished >= 6;
    // Here unfinished is at least 2, and below 6 when kOdds is read, so the index stays within 0
    // to 3.
    const SetOdds& odds = many ? kManyOdds : kOdds[unfinished - 2];
    const std::int32_t rate = byDiamond ? odds.diamond : odds.standard;
    Log(prefix + "radNum = " + std::to_string(r) + ",rateNum = " + std::to_string(rate));
    return many ? r > rate : r <= rate;
}

// With two sets opened the next one is kThirdSetId, and with three it is kFourthSetId, as long as
// that set is still in the pool. Otherwise the sets of the pool have equal chances. An empty pool
// gives no id, and RollCardBox then falls back to an item.
std::optional<std::int32_t> CardBoxMgr::PickSetId() const {
    const std::size_t owned = GetOwnedSetIds().size();
    const std::int32_t fixedId = owned == 2 ? kThirdSetId : owned == 3 ? kFourthSetId : 0;
    if (fixedId > 0 && IsObtainable(fixedId)) return fixedId;
    if (obtainableSetIds.empty()) return std::nullopt;
    return obtainableSetIds[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(obtainableSetIds.size()) - 1))];
}

// Draws twice by weight, first the kind and then the amount from that kind's own list: a kind
// value of 3 leads to index 2, COIN, and then perhaps to 30 of it. If a pick gives null, the first
// entry takes its place, so there is a result in either case.
RewardItem CardBoxMgr::RollItem() {
    const WeightedEntry* kind = WeightedRandomPicker(KindWeights()).Pick();
    const ItemKind& picked = ItemKinds()[static_cast<std::size_t>((kind ? kind->value : 1) - 1)];
    const WeightedEntry* amount = WeightedRandomPicker(picked.amounts).Pick();
    const RewardItem item(picked.type, amount ? amount->value : picked.amounts.front().value);
    Log("rewardType = " + std::to_string(kind ? kind->value : 1) + ",rewardNum = " + std::to_string(item.count));
    return item;
}

RewardGroup CardBoxMgr::RollCardBox(bool byDiamond) {
    RewardGroup group;
    const bool yieldsSet = YieldsSet(byDiamond);
    Log(std::string("IsGetSet = ") + TrueFalse(yieldsSet));
    const std::optional<std::int32_t> setId = yieldsSet ? PickSetId() : std::nullopt;
    if (setId) {
        group.itemType = ItemType::SET;
        // For a set the second value is its id and not an amount; the granting methods pass it on
        // in the same way.
        group.rewards.emplace_back(ItemType::SET, *setId);
        Log("rewardType = SET,Set Id = " + std::to_string(*setId));
        return group;
    }
    group.rewards.push_back(RollItem());
    group.itemType = group.rewards.front().itemType;
    return group;
}

// The three rolls are independent, so a kind can come up more than once. The group's itemType
// names only the last one.
RewardGroup CardBoxMgr::RollThreeItemRewards() {
    RewardGroup group;
    for (int i = 0; i < 3; ++i) group.rewards.push_back(RollItem());
    group.itemType = group.rewards.back().itemType;
    return group;
}

void CardBoxMgr::GrantRandomSet(std::int32_t type) {
    std::vector<std::int32_t> candidates;
    for (std::int32_t setId : obtainableSetIds) {
        const Model_TableItem* model = ModelOfSet(setId);
        // A type of 0 or below accepts the whole pool, while a positive one accepts only sets
        // whose model carries that tag.
        if (type <= 0 || (model && !model->model.empty() && model->tag == type)) candidates.push_back(setId);
    }
    if (type > 0)
        Log("RandSet cardBoxType = " + std::to_string(type) +
            ",randomSetList Count = " + std::to_string(candidates.size()));
    if (candidates.empty()) {
        engine::Debug::LogError("没有可获取的set");
        return;
    }
    const std::int32_t setId =
        candidates[static_cast<std::size_t>(Draw(0, static_cast<std::int32_t>(candidates.size()) - 1))];
    if (PlayerMgr* player = PlayerMgr::Instance())
        player->AddReward(ItemType::SET, setId, RewardSource::Undefine, false);
    if (UIMgr* windows = UIMgr::Instance())
        windows->Open("GetNewSetUI", NewSetPopupArgs{setId, type, NewSetSource::CardChoiceUI});
}

// The rewards are granted before the window opens, so receiving them does not depend on showing
// them. onClose is handed over only when the window did open.
void CardBoxMgr::GrantAndShowOpenBox(const std::vector<RewardItem>& rewards, std::function<void()> onClose) {
    if (PlayerMgr* player = PlayerMgr::Instance())
        for (const RewardItem& reward : rewards)
            player->AddReward(reward.itemType, reward.count, RewardSource::OpenBox, false);
    // Has to come before Open, which asks for the window by name.
    OpenBoxUI::RegisterTemplate();
    UIMgr* windows = UIMgr::Instance();
    if (auto* box = windows ? dynamic_cast<OpenBoxUI*>(windows->Open("OpenBoxUI", rewards)) : nullptr)
        box->OnBoxUiCloseAction = std::move(onClose);
}

std::int32_t CardBoxMgr::GetCardCount(std::int32_t type) const {
    const PlayerMgr* player = PlayerMgr::Instance();
    const CardBoxData* box = player ? player->GetCardBoxData(type) : nullptr;
    return box ? box->cardBoxHaveCount : 0;
}

// The stable sort keeps types with equal counts in tag order: counts of 3, 7 and 3 for types 1, 2
// and 3 give 2, 1, 3.
std::vector<std::int32_t> CardBoxMgr::OpenTypesByProgress() const {
    std::vector<std::int32_t> types;
    for (std::int32_t type : obtainableTags)
        if (!IsTagExhausted(type)) types.push_back(type);
    std::stable_sort(types.begin(), types.end(),
                     [this](std::int32_t a, std::int32_t b) { return GetCardCount(a) > GetCardCount(b); });
    return types;
}

// A type without a box record gets one here, so the player's data can change although the method
// is const. Types without a usable row are left out, so the result can be shorter than the list
// passed in.
std::vector<CardPickEntry> CardBoxMgr::MakePicks(const std::vector<std::int32_t>& types) const {
    std::vector<CardPickEntry> picks;
    PlayerMgr* player = PlayerMgr::Instance();
    for (std::int32_t type : types) {
        const CardBoxData* box = player ? player->GetOrCreateCardBoxData(type) : nullptr;
        const CardBox_TableItem* row = box ? BoxRow(box->cardBoxLevel) : nullptr;
        if (row) picks.push_back({type, Draw(row->rewardMin, row->rewardMax)});
    }
    return picks;
}

std::vector<CardPickEntry> CardBoxMgr::RandomPicks() const {
    std::vector<std::int32_t> types = OpenTypesByProgress();
    // Shuffling replaces the order by progress, so the two types kept are a random choice among
    // the open ones.
    GameUtils::Shuffle(types);
    if (types.size() > 2) types.resize(2);
    return MakePicks(types);
}

std::vector<CardPickEntry> CardBoxMgr::GuaranteedPicks() const {
    std::vector<std::int32_t> types = OpenTypesByProgress();
    GameUtils::Shuffle(types);
    const PlayerMgr* player = PlayerMgr::Instance();
    std::vector<std::int32_t> levelling;
    for (std::int32_t type : types) {
        // Unlike MakePicks this creates no record, so a type the player has no box for cannot
        // qualify.
        const CardBoxData* box = player ? player->GetCardBoxData(type) : nullptr;
        const CardBox_TableItem* row = box ? BoxRow(box->cardBoxLevel) : nullptr;
        // With 7 cards held, a range of 2 to 4 and a levelup of 10, a draw of 3 or 4 qualifies the
        // type and a draw of 2 does not.
        if (row && Draw(row->rewardMin, row->rewardMax) + box->cardBoxHaveCount >= row->levelup)
            levelling.push_back(type);
    }
    Log("canUpLevelBoxTypeList.Count = " + std::to_string(levelling.size()));
    if (levelling.empty()) return LeastNeededPicks();
    if (levelling.size() > 2) levelling.resize(2);
    return MakePicks(levelling);
}

// Here cardCount is the exact number of cards missing and not a draw: a levelup of 10 with 7 held
// gives 3. If the types need 5, 3 and 3, the two that need 3 are returned.
std::vector<CardPickEntry> CardBoxMgr::LeastNeededPicks() const {
    const PlayerMgr* player = PlayerMgr::Instance();
    std::vector<CardPickEntry> needs;
    for (std::int32_t type : obtainableTags) {
        const CardBoxData* box = player && !IsTagExhausted(type) ? player->GetCardBoxData(type) : nullptr;
        const CardBox_TableItem* row = box ? BoxRow(std::min(box->cardBoxLevel, kMaxBoxLevel)) : nullptr;
        if (row) needs.push_back({type, row->levelup - box->cardBoxHaveCount});
    }
    // On an empty list min_element returns the end, which must not be dereferenced below.
    if (needs.empty()) return needs;
    const std::int32_t least = std::min_element(needs.begin(), needs.end(), [](const auto& a, const auto& b) {
                                   return a.cardCount < b.cardCount;
                               })->cardCount;
    Log("GetNeedLestCardList minNeedCount = " + std::to_string(least));
    std::vector<CardPickEntry> picks;
    std::copy_if(needs.begin(), needs.end(), std::back_inserter(picks),
                 [least](const CardPickEntry& pick) { return pick.cardCount == least; });
    Log("GetNeedLestCardList resList.Count = " + std::to_string(picks.size()));
    for (const CardPickEntry& pick : picks)
        Log("Auto Add cardBoxShowData type = " + std::to_string(pick.cardBoxType) +
            ",count = " + std::to_string(pick.cardCount));
    // One or two equal types are all returned; from three on, chance decides which two remain.
    if (picks.size() >= 3) {
        picks = GameUtils::Shuffle(picks);
        picks.resize(2);
    }
    return picks;
}

std::optional<std::vector<CardPickEntry>> CardBoxMgr::BuildCardPicks(const std::vector<std::int32_t>&) {
    Log(std::string("checkIsTriggerGuarantee = ") + TrueFalse(isGuarantee));
    if (isGuarantee) return GuaranteedPicks();
    std::vector<CardPickEntry> picks = RandomPicks();
    // No value means that no type is open at all, while an empty list means that open types exist
    // but none had a usable row. The guarantee branch above gives an empty list in both cases.
    if (picks.empty() && OpenTypesByProgress().empty()) return std::nullopt;
    return picks;
}

// Three finished sets among twelve records give 0.25. The early return for an empty map also
// prevents a division by zero, and a null entry counts only in the total.
float CardBoxMgr::GetFinishedSetRatio() const {
    const PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    if (!data || data->setDatas.Empty()) return 0.0f;
    std::size_t finished = 0;
    for (const auto& [id, set] : data->setDatas)
        if (set && set->isFinish) ++finished;
    return static_cast<float>(finished) / static_cast<float>(data->setDatas.Count());
}

} // namespace Game
