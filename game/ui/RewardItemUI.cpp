/*
 * Carries one reward icon to its target and reports the landing. Init stores the reward, picks the
 * picture and starts the burst; the end of that tween calls FlyToTarget, and the end of the curved
 * flight calls OnArrive, which picks a handler by kind and then destroys the icon. The target's
 * position is read once in Init, so a target that moves later is not followed.
 */
#include "game/ui/RewardItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/content/ResourceMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/MainUI.h"
#include "game/ui/RedTipsMgr.h"
#include "game/ui/RewardCollectUI.h"
#include "game/ui/RewardHooks.h"

#include <glm/geometric.hpp>

namespace Game {

namespace {

void PlayUISound(const std::string& clip) {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play(clip);
}

} // namespace

// The three weights add up to one, so t = 0 gives p0 and t = 1 gives p2, while p1 only pulls the
// curve towards itself. At t = 0.5 the weights are 0.25, 0.5 and 0.25.
engine::Vector3 RewardItemUI::Bezier2(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                      float t) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

engine::Vector3 RewardItemUI::Bezier3(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                      const engine::Vector3& p3, float t) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * t * u * u * p1 + 3.0f * t * t * u * p2 + t * t * t * p3;
}

std::array<engine::Vector3, 10> RewardItemUI::Bezier2Path(const engine::Vector3& p0, const engine::Vector3& p1,
                                                          const engine::Vector3& p2) {
    std::array<engine::Vector3, 10> points;
    // The samples run from t = 0.1 to t = 1. The start is left out because the icon already stands
    // there, and the last sample falls on p2 so that the flight ends on the target.
    for (int i = 0; i < 10; ++i) points[i] = Bezier2(p0, p1, p2, static_cast<float>(i + 1) / 10.0f);
    return points;
}

void RewardItemUI::Init(ItemType type, float count, const engine::Vector3& burstPoint, engine::Transform* target,
                        bool closeFlyUI, NewSetSource setSource) {
    kind = type;
    amount = count;
    closeFlyWindow = closeFlyUI;
    source = setSource;
    if (target) targetPosition = target->position();
    ShowIcon();
    // The callback copies burstPoint, since the parameter is a reference that may no longer be
    // valid when the tween ends half a second later.
    engine::tween::Move(transform(), burstPoint, 0.5f)
        ->SetEase(engine::tween::Ease::OutCubic)
        .OnComplete([this, burstPoint] { FlyToTarget(burstPoint); });
    PlayUISound("get_gem");
}

void RewardItemUI::ShowIcon() {
    for (auto& item : itemList)
        if (item) item->SetActive(false);
    if (iconImg) iconImg->gameObject()->SetActive(false);
    // Slots begin with kind 1, so kind 3 uses slot 2 and kind 0 gives -1, which the lower check
    // rejects. A kind beyond the list or with an empty slot falls back to the atlas icon, as does
    // every icon from BuildTemplate, which leaves the list empty.
    const int index = static_cast<int>(kind) - 1;
    if (index >= 0 && index < static_cast<int>(itemList.size()) && itemList[index]) {
        itemList[index]->SetActive(true);
    } else if (iconImg) {
        iconImg->sprite = UI::IconAtlas::Icon(PlayerMgr::GetItemIconName(kind));
        iconImg->gameObject()->SetActive(true);
    }
}

void RewardItemUI::FlyToTarget(const engine::Vector3& burstPoint) {
    const engine::Vector3 start = transform()->position();
    // Ties the bend to the distance: 8 units from the target, the control point lies up to 4 to
    // either side of the burst point and up to 4 above it, so short flights do not swing wide.
    const float half = glm::distance(start, targetPosition) / 2.0f;
    const engine::Vector3 control =
        burstPoint + engine::Vector3(engine::Random::Range(-half, half), engine::Random::Range(0.0f, half), 0.0f);
    const auto points = Bezier2Path(start, control, targetPosition);
    engine::tween::Path(transform(), std::vector<engine::Vector3>(points.begin(), points.end()),
                        engine::Random::Range(0.8f, 1.5f))
        ->SetEase(engine::tween::Ease::InQuad)
        .OnComplete([this] { OnArrive(); });
}

void RewardItemUI::OnArrive() {
    if (UIMgr* windows = UIMgr::Instance()) {
        if (kind == ItemType::SET)
            ArriveWithSet(*windows);
        else if (kind == ItemType::EXP)
            ArriveAtPlayerPanel(*windows);
        else
            ArriveAtCounter(*windows);
    }
    // Destroyed only after the handlers, which still read the kind and amount and pass this icon
    // to RemoveItem. The sound comes from a free function and needs nothing from the icon.
    ResourceMgr::DestroyTracked(gameObject());
    PlayUISound("add_gem");
}

void RewardItemUI::ArriveWithSet(UIMgr& windows) const {
    windows.Close("GetNewSetUI");
    windows.Close("GetHighQualitytUI");
    if (closeFlyWindow) windows.Close("FlyBoxUI");
    RewardHooks::SetArrived(source);
    if (RedTipsMgr* redTips = RedTipsMgr::Instance()) redTips->ShowTipAgain(RedTipType::NewSet);
}

void RewardItemUI::ArriveAtPlayerPanel(UIMgr& windows) const {
    if (auto* main = windows.FindWindow<UI::MainUI>(); main && !main->HasClose()) main->AddCurrency(kind, amount);
}

void RewardItemUI::ArriveAtCounter(UIMgr& windows) {
    // If the window is missing or has closed, the landing is simply dropped; the counters only
    // display a balance kept elsewhere, so no reward is lost.
    if (auto* collect = windows.FindWindow<UI::RewardCollectUI>("RewardCollectUI"); collect && !collect->HasClose()) {
        // The counter is updated before the icon is removed, because removing the last icon ends
        // the flight.
        collect->AddCurrency(kind, amount);
        collect->RemoveItem(this);
    }
}

void RewardItemUI::BuildTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({90, 90});
    root.layer = 5;
    auto* icon = root.AddComponent<RewardItemUI>();
    icon->iconImg = UI::WindowBuilder::Panel("Icon", root.transform(), {0, 0}, {90, 90}, engine::Color::white());
    // The icon passes over other widgets and must not catch taps meant for them.
    icon->iconImg->raycastTarget = false;
}

} // namespace Game
