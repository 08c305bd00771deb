#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {

class SaluteInfo_TableItem;

// The comment bubbles of the finish show: one of three bubble parents is filled with made-up
// admirers' names and comments that pop up one by one, and fade slot by slot while the likes count.
class FinishShow : public engine::MonoBehaviour {
public:
    static constexpr const char* kTalkItemPath = "UI/FinishTalkUI";
    static constexpr int kFinishTextFirst = 1, kFinishTextCount = 40;
    static constexpr int kFirstPartTextFirst = 101, kFirstPartTextCount = 40;
    static constexpr int kNameFirst = 301, kNameCount = 52;
    static constexpr int kColorCount = 10;
    static constexpr float kFadeStep = 0.1f;
    static constexpr float kFirstBubbleDelay = 0.5f;

    std::string talkItemTemplate = kTalkItemPath;
    std::vector<engine::Color> colorList;
    std::vector<engine::Ref<engine::GameObject>> ranParentList;
    float showDuration = 4.0f;
    float intervalStep = 0.5f;
    std::vector<int> finishTextIds, firstPartTextIds, nameIds, colorIds;
    bool isLastPart = false;
    bool isFirstPart = false;
    engine::Ref<engine::Transform> talkParent;
    engine::Coroutine bubbleRoutine;

    // Fills the pools, shows the bubble parents, picks one of them and starts its bubbles.
    void InitShowInfo(float duration, int stage, int partCount);
    // false stops the bubbles first; shows or hides every bubble parent.
    void SetTalkRootActive(bool visible);
    // Fades the chosen parent's slots one every 0.1 s, calling back with each slot's index.
    void PlayFadeOutAni(std::function<void(int)> onSlotFaded);
    // Destroys every bubble under the chosen parent's slots.
    void RemoveTalkItem();

    // n intervals adding up to `total`, each `step` shorter than the one before it before scaling.
    static std::vector<float> SplitDuration(float total, int n, float step);
    // The row's text in the column of the language code ("CN", "TW", "JP", "KR", "DE"; else English).
    static const std::string& SaluteText(const SaluteInfo_TableItem& row, const std::string& language);
    // The comments of a show of n slots: completed-model comments for the last part, first-part
    // comments for part 1, else half of each.
    std::vector<int> CommentIds(int n) const;

private:
    engine::Routine BubbleRoutine();
    engine::Routine FadeRoutine(std::function<void(int)> onSlotFaded);
    static std::string Salute(int id);
    static std::string HeadImagePath();
    static void FillShuffled(std::vector<int>& pool, int first, int count);
};

} // namespace Game
