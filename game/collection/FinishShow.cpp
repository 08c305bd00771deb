/*
 * Plays a round of comment bubbles over a finished part. InitShowInfo picks one random parent,
 * shuffles the text, name and colour ids and starts BubbleRoutine, which fills a hidden bubble in
 * each child slot and then reveals them one by one over the show's duration. PlayFadeOutAni and
 * RemoveTalkItem work on the same chosen parent, so they do nothing before InitShowInfo has set
 * it.
 */
#include "game/collection/FinishShow.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/collection/FinishTalkUI.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/utils/GameUtils.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <numeric>

namespace Game {

namespace {

constexpr const char* kFadeState = "Commentshadowcloes";

void PlayUISound(const std::string& clip) {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

} // namespace

// Splits the total into n waits that each shrink by the same amount, then scales them so they add
// up to the total. For total 10, n 4 and step 1 the weights 10, 9, 8, 7 sum to 34, and scaling
// gives about 2.94, 2.65, 2.35 and 2.06. The waits stay positive only while (n - 1) * step is
// below the total.
std::vector<float> FinishShow::SplitDuration(float total, int n, float step) {
    std::vector<float> weights;
    for (int i = 0; i < n; ++i) weights.push_back(total - static_cast<float>(i) * step);
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (sum != total)
        for (float& weight : weights) weight = weight * total / sum;
    return weights;
}

const std::string& FinishShow::SaluteText(const SaluteInfo_TableItem& row, const std::string& language) {
    if (language == "CN") return row.salutetext_cn;
    if (language == "TW") return row.salutetext_tw;
    if (language == "JP") return row.salutetext_jp;
    if (language == "KR") return row.salutetext_kr;
    if (language == "DE") return row.salutetext_de;
    // Any language code not listed above falls back to English.
    return row.salutetext_en;
}

// A missing table manager or row gives an empty string, so a bubble can still be shown without
// that text.
std::string FinishShow::Salute(int id) {
    TableMgr* tables = TableMgr::Instance();
    const SaluteInfo_TableItem* row = tables ? tables->saluteInfoTable.GetItemByID(id) : nullptr;
    return row ? SaluteText(*row, LocalizationMgr::Language()) : std::string();
}

std::string FinishShow::HeadImagePath() {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return {};
    std::vector<const PlayerImage_TableItem*> stills;
    // Rows with a video are left out, as the bubble is given only a still image path.
    for (const PlayerImage_TableItem* row : tables->playerIconTable.Items())
        if (row->video.empty()) stills.push_back(row);
    if (stills.empty()) return {};
    // Indexing with this result relies on RandomRange leaving out its upper bound.
    return stills[static_cast<std::size_t>(GameUtils::RandomRange(0, static_cast<int>(stills.size())))]->image;
}

// Fills the pool with the ids from first up to, but not including, first + count, in random order.
// First 5 and count 3 give 5, 6 and 7 shuffled. Reading such a pool from the front draws random
// ids without repeats.
void FinishShow::FillShuffled(std::vector<int>& pool, int first, int count) {
    pool.clear();
    for (int id = first; id < first + count; ++id) pool.push_back(id);
    GameUtils::Shuffle(pool);
}

void FinishShow::InitShowInfo(float duration, int stage, int partCount) {
    showDuration = duration;
    isLastPart = stage == partCount;
    isFirstPart = stage == 1;
    SetTalkRootActive(true);
    // Cleared first so that a parent from an earlier show is not reused when the list is empty or
    // the chosen entry is null.
    talkParent = nullptr;
    if (!ranParentList.empty()) {
        const auto& parent =
            ranParentList[static_cast<std::size_t>(GameUtils::RandomRange(0, static_cast<int>(ranParentList.size())))];
        if (parent) talkParent = parent->transform();
    }
    FillShuffled(finishTextIds, kFinishTextFirst, kFinishTextCount);
    FillShuffled(firstPartTextIds, kFirstPartTextFirst, kFirstPartTextCount);
    FillShuffled(nameIds, kNameFirst, kNameCount);
    FillShuffled(colorIds, 0, kColorCount);
    // Started last, because the routine reads the flags, the duration and all four pools set
    // above.
    if (talkParent) bubbleRoutine = StartCoroutine(BubbleRoutine());
}

// The last part takes only finish texts and the first part only first-part texts; a single-part
// model counts as last, since that test comes first. Parts in between mix both, so 6 slots get 3
// of each. A pool smaller than the request gives all it has.
std::vector<int> FinishShow::CommentIds(int n) const {
    const auto firstOf = [](const std::vector<int>& pool, int count) {
        return std::vector<int>(pool.begin(), pool.begin() + std::min<std::ptrdiff_t>(count, std::ssize(pool)));
    };
    if (isLastPart) return firstOf(finishTextIds, n);
    if (isFirstPart) return firstOf(firstPartTextIds, n);
    std::vector<int> ids = firstOf(finishTextIds, n / 2);
    const std::vector<int> second = firstOf(firstPartTextIds, n / 2);
    ids.insert(ids.end(), second.begin(), second.end());
    return ids;
}

engine::Routine FinishShow::BubbleRoutine() {
    const int n = talkParent->childCount();
    const std::vector<int> comments = CommentIds(n);
    std::vector<engine::Ref<UI::FinishTalkUI>> bubbles;
    ResourceMgr* resources = ResourceMgr::Instance();
    for (int i = 0; i < n; ++i) {
        engine::Transform* slot = talkParent->GetChild(i);
        // Hidden while its bubble is being filled; the second loop reveals it when its turn comes.
        slot->gameObject()->SetActive(false);
        engine::GameObject* item = resources ? resources->InstantiateUnder(talkItemTemplate, slot) : nullptr;
        auto* bubble = item ? item->GetComponent<UI::FinishTalkUI>() : nullptr;
        // A null is stored too, so that bubbles[i] still belongs to slot i in the second loop.
        bubbles.emplace_back(bubble);
        if (!bubble) continue;
        const auto index = static_cast<std::size_t>(i);
        // Two fallbacks apply: a slot beyond the shuffled ids uses colour 0, and an id beyond
        // colorList gives white.
        const int colour = index < colorIds.size() ? colorIds[index] : 0;
        const engine::Color background =
            colour < std::ssize(colorList) ? colorList[static_cast<std::size_t>(colour)] : engine::Color::white();
        const std::string name = index < nameIds.size() ? Salute(nameIds[index]) : std::string();
        const std::string comment = index < comments.size() ? Salute(comments[index]) : std::string();
        bubble->InitTalkInfo(name, HeadImagePath(), background, comment);
    }
    co_await engine::WaitForSeconds(kFirstBubbleDelay);
    const std::vector<float> intervals = SplitDuration(showDuration, n, intervalStep);
    for (int i = 0; i < n; ++i) {
        PlayUISound("dianzan_text" + std::to_string(GameUtils::RandomRange(1, 4)));
        talkParent->GetChild(i)->gameObject()->SetActive(true);
        // The effect receives a position counted from 1, while the slots count from 0.
        if (const auto& bubble = bubbles[static_cast<std::size_t>(i)]) bubble->PlayThumbEffect(i + 1);
        co_await engine::WaitForSeconds(intervals[static_cast<std::size_t>(i)]);
    }
}

void FinishShow::SetTalkRootActive(bool visible) {
    // Without this stop, the routine would go on playing sounds and activating slots under the
    // hidden parents.
    if (!visible && bubbleRoutine) StopCoroutine(bubbleRoutine);
    for (const auto& parent : ranParentList)
        if (parent) parent->SetActive(visible);
}

void FinishShow::PlayFadeOutAni(std::function<void(int)> onSlotFaded) {
    // With no chosen parent no fade starts, and the callback is never called.
    if (talkParent) StartCoroutine(FadeRoutine(std::move(onSlotFaded)));
}

engine::Routine FinishShow::FadeRoutine(std::function<void(int)> onSlotFaded) {
    const int n = talkParent->childCount();
    // The parent is tested again on each pass because it can be destroyed during the wait. A slot
    // without an animator still takes its step and still reports its index, so the callback runs
    // once for each slot reached.
    for (int i = 0; i < n && talkParent; ++i) {
        if (auto* animator = talkParent->GetChild(i)->gameObject()->GetComponentInChildren<engine::Animator>())
            animator->Play(kFadeState);
        co_await engine::WaitForSeconds(kFadeStep);
        if (onSlotFaded) onSlotFaded(i);
    }
}

void FinishShow::RemoveTalkItem() {
    if (!talkParent) return;
    for (int i = 0; i < talkParent->childCount(); ++i)
        for (UI::FinishTalkUI* bubble :
             talkParent->GetChild(i)->gameObject()->GetComponentsInChildren<UI::FinishTalkUI>(true))
            ResourceMgr::DestroyTracked(bubble->gameObject());
}

} // namespace Game
