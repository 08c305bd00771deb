/*
 * Keeps the like total on screen current and sends coins flying into the bar's counters. OnCreate
 * writes the total in short form; a later CURRENCY event for LIKE either counts from the displayed
 * number to the new total through CountTo or writes the total at once. The coin animation is
 * separate from that: it changes neither the text nor a balance, and takes a callback for the
 * caller's follow-up.
 */
#include "game/ui/ResourceUI.h"

#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"
#include "game/core/utils/CommonUtil.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/MainUILayout.h"

namespace Game::UI {

namespace {

constexpr int kCountSteps = 10;
constexpr float kCountStepSeconds = 0.05f;
constexpr int kPowerShopTab = 3;
constexpr int kGoldShopTab = 2;

int Likes() { return PlayerMgr::Instance() ? static_cast<int>(PlayerMgr::Instance()->GetLikes()) : 0; }

void OpenShop(int tab) {
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("ShopUI", tab);
}

} // namespace

void ResourceUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(goldBtn, this, &ResourceUI::OnGoldClick);
    HintDialog::Wire(powerBtn, this, &ResourceUI::OnPowerClick);
}

void ResourceUI::OnCreate(const std::any&) {
    if (m_GoldTxt) m_GoldTxt->SetText(CommonUtil::FormatShortNumber(static_cast<double>(Likes()), kShortNumberDigits));
}

void ResourceUI::OnEvent(GameEventId id, const std::any& arg) {
    // The pointer form of any_cast gives null for another argument type, so an event carrying
    // other data is ignored instead of throwing.
    const auto* kind = std::any_cast<CurrencyType>(&arg);
    if (id != GameEventId::CURRENCY || !kind || *kind != CurrencyType::LIKE || !m_GoldTxt) return;
    int shown = 0;
    // The count starts from the number on screen, since no earlier total is stored. Text that does
    // not parse as an integer gives no starting point, so the new total is then written without
    // animation.
    if (engine::TryParseInt(m_GoldTxt->text(), shown))
        StartCoroutine(CountTo(shown, Likes()));
    else
        m_GoldTxt->SetText(engine::Format("{0:n0}", Likes()));
}

engine::Routine ResourceUI::CountTo(int from, int to) {
    // Dividing as double keeps the fractions of small changes. From 100 to 150 the step is 5, so
    // the text runs 105, 110 and so on to 150, with ten waits of 0.05 seconds, about half a second
    // in all. A falling total gives a negative step and counts down.
    const double step = static_cast<double>(to - from) / kCountSteps;
    double value = from;
    for (int i = 0; i < kCountSteps; ++i) {
        value += step;
        if (m_GoldTxt) m_GoldTxt->SetText(engine::Format("{0:n0}", value));
        co_await engine::WaitForSeconds(kCountStepSeconds);
    }
    // Ten floating-point additions may miss the target slightly, so the exact total is written
    // last.
    if (m_GoldTxt) m_GoldTxt->SetText(engine::Format("{0:n0}", to));
}

void ResourceUI::OnUIDestroy() { CancelInvoke(kUpdatePowerTime); }

void ResourceUI::OnPowerClick() { OpenShop(kPowerShopTab); }

void ResourceUI::OnGoldClick() { OpenShop(kGoldShopTab); }

void ResourceUI::ShowMask(bool visible) {
    if (disableMask) disableMask->SetActive(visible);
}

void ResourceUI::PlayCollectCoinAnim(CollectAnimType kind, int count, float x, float y, std::function<void()> onDone) {
    if (count <= 0 || !currencyCollect) {
        if (onDone) onDone();
        return;
    }
    engine::Transform* target = nullptr;
    if (kind == CollectAnimType::POWER) {
        currencyCollect->templateImage = powerImg;
        target = powerCollectTrans.get();
    } else if (kind == CollectAnimType::GOLD) {
        currencyCollect->templateImage = goldImg;
        target = goldCollectTrans.get();
    } else {
        return;
    }
    if (!target) return;
    currencyCollect->AddCollectScaleTween(target);
    // The end point is read once, so the coins are given the place where the counter is now.
    const engine::Vector3 end = target->position();
    currencyCollect->BoomToCollectCurrency(count, {x, y}, {end.x, end.y}, std::move(onDone));
}

void ResourceUI::PlayCollectCoinAnim(CollectAnimType kind, double amount, float x, float y,
                                     std::function<void()> onDone) {
    // The conditional yields an int, which selects the int overload; a double here would make this
    // method call itself. An amount of 250.0 becomes 12 coins, and 0.0 still becomes one, whereas
    // an int 0 flies none.
    PlayCollectCoinAnim(kind, amount < 2.0 ? 1 : 12, x, y, std::move(onDone));
}

void ResourceUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 30, false);
    auto* window = root.AddComponent<ResourceUI>();
    auto* bar =
        WindowBuilder::Panel("Root", root.transform(), {0, 760}, {600, 110}, engine::Color(0.12f, 0.16f, 0.28f, 0.85f));
    window->root = bar->transform();
    window->goldImg = MainUILayout::Icon("GoldIcon", bar->transform(), {-240, 0}, {80, 80}, "ui_like");
    window->goldCollectTrans = window->goldImg->transform();
    window->m_GoldTxt = WindowBuilder::Label("GoldText", bar->transform(), {-20, 0}, {300, 90}, 48);
    window->m_GoldTxt->color = engine::Color::white();
    window->goldBtn = WindowBuilder::TextButton("GoldBtn", bar->transform(), {230, 0}, {90, 90}, "+");
    window->powerImg = MainUILayout::Icon("PowerIcon", root.transform(), {0, 0}, {60, 60}, "ui_power");
    // The power icon stays hidden and only serves the animation, as the image for the coins and,
    // through powerCollectTrans, as the point they fly to.
    window->powerImg->gameObject()->SetActive(false);
    window->powerCollectTrans = window->powerImg->transform();
    auto* collect = WindowBuilder::Rect("CurrencyCollect", root.transform(), {0, 0}, {0, 0});
    window->currencyCollect = collect->gameObject()->AddComponent<UICurrencyCollect>();
    window->currencyCollect->parent = collect;
    auto* mask =
        WindowBuilder::Panel("DisableMask", root.transform(), {0, 760}, {600, 110}, engine::Color(0, 0, 0, 0.4f));
    // Has the bar's position and size, and stays off until ShowMask turns it on.
    mask->gameObject()->SetActive(false);
    window->disableMask = mask->gameObject();
}

} // namespace Game::UI
