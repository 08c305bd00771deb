#pragma once

#include <any>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "game/core/window/UIObject.h"
#include "game/ui/CollectAnimType.h"
#include "game/ui/ToolTipsUI.h"
#include "game/ui/UICurrencyCollect.h"

namespace Game::UI {

// The top resource bar "ResourceUI": the player's likes, counting up when they change, the
// shop buttons and the coin-collect animation into its counters.
class ResourceUI : public UIObject {
public:
    static constexpr const char* kUpdatePowerTime = "UpdatePowerTime";
    static constexpr int kShortNumberDigits = 4;

    engine::Ref<engine::ui::Text> m_GoldTxt, m_PowerTxt, m_PowerClockTxt, m_ExpTxt, m_LevelTxt;
    engine::Ref<engine::ui::Slider> powerSlider, expSlider;
    engine::Ref<engine::Transform> goldCollectTrans, powerCollectTrans, root;
    engine::Ref<UICurrencyCollect> currencyCollect;
    engine::Ref<engine::GameObject> disableMask, powerRoot;
    engine::Ref<engine::ui::Image> goldImg, powerImg;
    engine::Ref<engine::ui::Button> goldBtn, powerBtn;
    engine::Ref<ToolTipsUI> expTips;
    engine::ui::UIEvent<UIObject*> ClickPower;

    void OnCreate(const std::any& param) override;
    // Likes changes count up; every other event is ignored.
    void OnEvent(GameEventId id, const std::any& arg) override;
    void OnUIDestroy() override;

    void OnPowerClick();
    void OnGoldClick();
    void ShowMask(bool visible);
    // Flies `count` coins of the kind from (x, y) into its counter; `onDone` at once when none fly.
    void PlayCollectCoinAnim(CollectAnimType kind, int count, float x, float y, std::function<void()> onDone);
    // The same with an amount: one coin below 2, else twelve.
    void PlayCollectCoinAnim(CollectAnimType kind, double amount, float x, float y, std::function<void()> onDone);

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Routine CountTo(int from, int to);
};

} // namespace Game::UI
