#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/AdShowResult.h"
#include "game/core/types/EntranceType.h"
#include "game/core/types/ItemType.h"
#include "game/core/window/UIObject.h"
#include "game/save/UnlimitedPowerDisplay.h"

namespace Game::UI {

class HomeSceneModel;
class PlayerPanel;
class PowerInfo;
class UnLimitPowerInfo;

// The home scene's main screen "MainUI": counters, the current set, the start buttons and
// their flow into a build, the feature buttons, the start hint and the reward sequence
// after a finished part.
class MainUI : public UIObject, public UnlimitedPowerDisplay {
public:
    static constexpr const char* kStartHint = "StartHint";
    static constexpr float kStartHintPeriod = 5.0f;
    static constexpr int kCostIcons = 5;
    static constexpr int kRewardIcons = 5;

    engine::Ref<engine::ui::Text> partTxt, roundTxt, diamondTxt, powerTxt, nameTxt, themeTxt, rarityTxt, costPowerTxt,
        unLimitPowerTimeText;
    engine::Ref<engine::GameObject> roundIcon, btnRoot, startRoot, nextRoot, playerRoot, setBoxRoot, rewardRoot,
        powerRoot, powerIconRoot, unLimitPowerRoot, costPowerObj, powerAni, blockObj, dailyGiftBtnObj, newGiftBtnObj,
        masterPathBtnObj, gridBtnRoot, dailyActiveProgressUI;
    engine::Ref<engine::ui::Image> rarityImg;
    engine::Ref<engine::ui::Button> taskBtn, mailBtn, themeBtn, ShowModelBtn, startBtn, unLimitStartBtn,
        noPowerStartBtn, replayBtn, nextBtn, libraryBtn, storeBtn, rankingBtn, vipBtn, powerShopBtn, diamondShopBtn,
        noAdsBtn, modelTripButton, seasonBpButton, seasonSpinButton, sevenDayButton, dailyAdSetButton, testBtn,
        clearBtn, settingBtn, playerBtn, showBoxBtn;
    // The standing pass and carnival entrances, shown while their period is open.
    engine::Ref<engine::ui::Button> bpButton, brickCarnivalButton;
    std::vector<engine::Ref<engine::ui::Button>> levelBtns;
    engine::Ref<PlayerPanel> playerInfo;
    engine::Ref<PowerInfo> powerInfo;
    engine::Ref<UnLimitPowerInfo> unLimitPowerInfo;

    void OnCreate(const std::any& param) override;
    void OnEvent(GameEventId id, const std::any& arg) override;

    // Shows the set's model, theme, rarity and progress; leaves the texts when a row is missing.
    void ShowSet(std::int32_t setId);
    // Shows or hides the whole screen and the home model; shown again, it runs the pop-up chain.
    void SetActive(bool visible) override;
    // Starts the reward sequence of the part just finished.
    void StartReward();
    // Shows each button with its module and each registered entry as its feature answers.
    void CheckModules();
    // Shows or hides the registered entry's part and colours its icon.
    void RefreshEntry(const std::string& name);
    void SetNoAdsBtnActive() { RefreshEntry("NoAdsBtn"); }
    // Keeps the part the layout built for a registered entry.
    void AddEntryPart(const std::string& name, engine::GameObject* part);
    engine::GameObject* EntryPart(const std::string& name) const;
    void ShowLimitPowerInfo(bool limited) override;
    void SetUnLimitPowerTimeInfo(const std::string& text) override;
    // A landed reward icon: experience animates the player panel's bar.
    void AddCurrency(ItemType kind, float amount);
    void AddCurrency(float amount);
    // Diamonds, part cost and cost label.
    void RefreshCounters();
    void RefreshStartButtons();

    void OnStartBtnClick();
    void OnUnLimitStartBtnClick();
    void OnNoPowerStartBtnClick();
    void OnNextBtnClick();
    void OnLibraryBtnClick();
    void OnSettingBtnClick();
    void OnPlayerBtnClick();
    void OnStoreBtnClick();
    void OnCollectBtnClick();
    void OnAddDiamondBtnClick();
    void OnAddPowerBtnClick();
    void OnNoAdsBtnClick();
    void OnShowBoxBtnClick();
    void OnReplayBtnClick();
    void OnShowModelBtnClick();
    void OnChooseLevel(int index);
    void OnTestBtnClick();
    // Asks first; the confirmation deletes the save, rebuilds the player data and quits.
    void OnClearBtnClick();
    void ShowStartHint();

    std::int32_t curSetId() const { return curSetId_; }
    std::int32_t curModelId() const { return curModelId_; }
    int chosenLevel() const { return chosenLevel_; }
    HomeSceneModel* homeSceneRoot() const { return homeSceneRoot_.get(); }

    // The ad results after which the start goes on: on the interstitial callback, and on the
    // video callback (which also goes on after Rewarded).
    static bool ContinuesAfterInterstitial(AdShowResult result);
    static bool ContinuesAfterVideo(AdShowResult result);
    // Whether the debug buttons (test pass and clear save) are on: in debug builds, unless changed.
    static bool HasDebugButtons() { return debugButtons_; }
    // Turns the debug buttons on or off for the windows laid out from now on (tests).
    static void SetDebugButtons(bool on) { debugButtons_ = on; }

protected:
    void Awake() override;

private:
#ifdef NDEBUG
    static inline bool debugButtons_ = false;
#else
    static inline bool debugButtons_ = true;
#endif

    void WireButtons();
    // Runs `next` once after an interstitial, or at once when no ad is ready or there is no
    // ad module.
    void ShowInterstitialThen(std::function<void()> next);
    // Blocks input and starts the build unless a start is already under way.
    void StartOnce(const std::function<void()>& start);
    void SpendAndStart();
    void EnterBuild();
    void GoToThemeScene();
    void ClearSave();
    void PlayCostPowerLabel();
    engine::Routine CostPowerRoutine();
    engine::Routine RewardRoutine();
    void FlyRewardIcons(ItemType kind, float amount, int icons, engine::Transform* target);
    engine::Vector3 RewardStart(const engine::Vector3& at) const;
    void EndReward();

    // Re-reads the entrance's period end and icon.
    void RestartEntrance(EntranceType type);

    std::map<std::string, engine::Ref<engine::GameObject>> entryParts_;
    engine::Ref<HomeSceneModel> homeSceneRoot_;
    std::int32_t curSetId_ = 0;
    std::int32_t curModelId_ = 0;
    int chosenLevel_ = -1;
    engine::Vector2 costPowerLocalPos_{0.0f, 0.0f};
};

} // namespace Game::UI
