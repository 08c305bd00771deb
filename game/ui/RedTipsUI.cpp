/*
 * Drives one red dot from the state shared in RedTipsMgr. Start registers the badge for its kinds,
 * after which the manager calls UpdateRed to redraw it. Dismissing goes the other way: OnClick
 * calls HideTip, and the manager then updates this badge along with the others.
 */
#include "game/ui/RedTipsUI.h"

#include "engine/core/Debug.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/core/window/WindowBuilder.h"
#include "game/ui/RedTipsMgr.h"

namespace Game::UI {

void RedTipsUI::Start() {
    SetRed(false, RedTipType::None);
    if (RedTipsMgr* tips = RedTipsMgr::Instance()) {
        for (RedTipType kind : typeList) {
            const bool shown = tips->Register(kind, this);
            // The dismissed kinds are shared, so a badge that is off by default hides its kinds
            // for other badges too.
            if (!isDefaultShow)
                tips->HideTip(kind);
            else if (shown)
                SetRed(true, kind);
        }
    }
    if (!isClickClose || !transform()->parent()) return;
    if (auto* button = transform()->parent()->gameObject()->GetComponent<engine::ui::Button>())
        button->onClick.AddListener([this] { OnClick(); });
}

void RedTipsUI::UpdateRed() {
    SetRed(false, RedTipType::None);
    RedTipsMgr* tips = RedTipsMgr::Instance();
    if (!tips) return;
    for (RedTipType kind : typeList) {
        if (!tips->IsTipShown(kind)) continue;
        SetRed(true, kind);
        return;
    }
}

void RedTipsUI::SetRed(bool on, RedTipType kind) {
    if (redPoint) redPoint->SetActive(on);
    if (on && countTxt && countTxt->gameObject()->activeSelf() && RedTipsMgr::Instance())
        countTxt->SetText(std::to_string(RedTipsMgr::Instance()->GetCount(kind)));
    // The removeList objects change only when the dot does; lastShown_ starts false, so the first
    // switch-off leaves them as they were.
    if (on == lastShown_) return;
    lastShown_ = on;
    for (const auto& object : removeList)
        if (object) object->SetActive(!on);
}

void RedTipsUI::OnClick() {
    if (!isClickClose || !IsShowing()) return;
    RedTipsMgr* tips = RedTipsMgr::Instance();
    if (!tips) return;
    for (RedTipType kind : typeList) {
        // The first HideTip can already turn the dot off, so IsShowing is tested once before the
        // loop and not per kind.
        tips->HideTip(kind);
        engine::Debug::Log(std::string("isClickClose ") + RedTipTypeName(kind));
    }
}

RedTipsUI* RedTipsUI::AddTo(engine::GameObject& button, std::vector<RedTipType> kinds, bool clickClose) {
    auto* rect = WindowBuilder::Rect("RedTips", button.transform(), {0, 0}, {0, 0});
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({-12, -12});
    auto* badge = rect->gameObject()->AddComponent<RedTipsUI>();
    badge->typeList = std::move(kinds);
    badge->isClickClose = clickClose;
    auto* dot = WindowBuilder::Panel("RedPoint", rect, {0, 0}, {40, 40}, engine::Color(0.92f, 0.18f, 0.15f, 1.0f));
    // Lets clicks on the dot reach the button beneath it.
    dot->raycastTarget = false;
    dot->gameObject()->SetActive(false);
    badge->redPoint = dot->gameObject();
    return badge;
}

} // namespace Game::UI
