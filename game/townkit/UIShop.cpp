/*
 * Runs the kit shop's panel, from opening it through filling its tabs to sliding it away. Show
 * passes the request to the one registered instance, and Open clears the old cells, picks a layout
 * for the shop type and fills one container per tab through FillContents or FillInApp. Both build
 * their cells with AddShopItem and then size the container to the cell count. Toggles, contents
 * and layout tabs are matched by index, so their order must agree. The toggle states decide which
 * container is visible, so they have to be set before CategorySelected runs.
 */
#include "game/townkit/UIShop.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/townkit/BETween.h"
#include "game/townkit/TBDatabase.h"

namespace BE {

namespace {

constexpr float kSlide = 0.3f;
constexpr float kDim = 0.5f;
constexpr float kCellWidth = 320.0f;
constexpr float kCellHeight = 440.0f;
// Offset of the lowered panel, used both as the start of the slide in and as the end of the slide
// out.
const engine::Vector2 kDown(0.0f, -500.0f);

// What a shop type shows: tab labels with their building types, or the gem packs.
struct ShopLayout {
    // The position in this list is the tab index used for toggleButtons and contents.
    std::vector<std::pair<std::string, std::vector<int>>> tabs;
    bool gems = false;
    // Height at which the panel comes to rest after sliding in.
    float y = 0.0f;
};

// A tab with an empty type list, such as "Support", still gets its label but no cells. A value
// outside the enum gives a layout without tabs, for which Open starts no slide.
ShopLayout LayoutOf(ShopType type) {
    switch (type) {
    case ShopType::House:
        return {{{"House", {1}}}, false, -50.0f};
    case ShopType::InApp:
        return {{{"InApp", {}}}, true, -50.0f};
    case ShopType::Normal:
        return {{{"Economy", {3, 4, 5, 6}}, {"Defense", {2, 7, 8}}, {"Support", {}}}, false, 0.0f};
    }
    return {};
}

// Looks up a list of Refs by tab index and gives null for an index out of range. The negative test
// comes first because the cast would turn -1 into a huge unsigned number.
template <class List>
auto* At(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get()
                                                                       : nullptr;
}

} // namespace

// Registers the instance before switching the object off. Show does nothing until this has run.
void UIShop::Awake() {
    instance = this;
    gameObject()->SetActive(false);
}

void UIShop::OnDestroy() {
    // Another shop may have registered itself since, and its entry must survive this one's
    // destruction.
    if (instance == this) instance = nullptr;
}

void UIShop::Show(ShopType type) {
    if (instance) instance->Open(type);
}

void UIShop::Open(ShopType type) {
    transform()->SetLocalPosition(engine::Vector3(0.0f));
    gameObject()->SetActive(true);
    if (auto* backdrop = GetComponent<engine::ui::Image>()) backdrop->color = engine::Color(0, 0, 0, 0);
    shopType = type;
    for (const auto& content : contents) {
        if (!content) continue;
        // Works on a copy of the child list, since destroying a cell changes the container's
        // children. The cells go at once so that none is left among the new ones added further
        // down.
        const std::vector<engine::Transform*> cells = content->children();
        for (engine::Transform* cell : cells) engine::Object::DestroyImmediate(cell->gameObject());
    }
    const ShopLayout layout = LayoutOf(type);
    for (std::size_t tab = 0; tab < layout.tabs.size(); ++tab) {
        const auto& [label, types] = layout.tabs[tab];
        if (layout.gems) {
            FillInApp(static_cast<int>(tab), label);
        } else {
            FillContents(static_cast<int>(tab), label, types);
        }
    }
    if (!layout.tabs.empty() && rtDialog)
        BETween::anchoredPosition(rtDialog->gameObject(), kSlide, kDown, {0.0f, layout.y})->method =
            TweenMethod::easeOut;
    // Selects the first tab without running the toggle's listeners; the direct call to
    // CategorySelected then updates the containers from the toggle states.
    if (auto* first = At(toggleButtons, 0)) first->SetIsOnWithoutNotify(true);
    CategorySelected(0);
    // Puts the panel at the slide's starting point now rather than leaving it at its last place
    // until the tween moves it.
    if (rtDialog) rtDialog->SetAnchoredPosition(kDown);
    BETween::alpha(gameObject(), kSlide, 0.0f, kDim)->method = TweenMethod::easeOut;
}

void UIShop::Hide() {
    if (rtDialog) BETween::anchoredPosition(rtDialog->gameObject(), kSlide, kDown)->method = TweenMethod::easeOut;
    BETween::alpha(gameObject(), kSlide, kDim, 0.0f)->method = TweenMethod::easeOut;
    // Switches the object off 0.4 s after the call, when the 0.3 s slide and fade have had time to
    // finish.
    BETween::enable(gameObject(), 0.01f, false)->delay = 0.4f;
}

// The index goes to the log alone. Visibility is read from the toggles, and a container without a
// matching toggle is hidden.
void UIShop::CategorySelected(int index) {
    engine::Debug::Log("UIShop::CategorySelected" + std::to_string(index));
    for (std::size_t tab = 0; tab < contents.size(); ++tab) {
        const engine::ui::Toggle* toggle = At(toggleButtons, static_cast<int>(tab));
        if (contents[tab]) contents[tab]->gameObject()->SetActive(toggle && toggle->isOn());
    }
}

void UIShop::SetTabLabel(int tab, const std::string& label) {
    engine::ui::Toggle* toggle = At(toggleButtons, tab);
    engine::Transform* text = toggle ? toggle->transform()->Find("Label") : nullptr;
    if (auto* view = text ? text->GetComponent<engine::ui::Text>() : nullptr) view->SetText(label);
}

// Sets the container's width from the cell count: 4 cells give 4 * 320 = 1280, and an empty tab
// gives 0.
void UIShop::FitContent(int tab, int count) {
    if (auto* content = At(contents, tab)) content->SetSizeDelta({static_cast<float>(count) * kCellWidth, kCellHeight});
}

void UIShop::FillContents(int tab, const std::string& label, const std::vector<int>& types) {
    SetTabLabel(tab, label);
    int index = 0;
    for (const int type : types) {
        const BuildingType* found = TBDatabase::GetBuildingType(type);
        // An unknown type is skipped without using up a position, so the row has no gap: if one of
        // four types is missing, the cells take positions 0 to 2 and the width is 960.
        if (!found) continue;
        if (UIShopItem* item = AddShopItem(prefabShopItem.get(), tab, index)) item->Init(*found);
        ++index;
    }
    FitContent(tab, index);
}

void UIShop::FillInApp(int tab, const std::string& label) {
    SetTabLabel(tab, label);
    const int count = TBDatabase::GetInAppItemCount();
    for (int i = 0; i < count; ++i) {
        if (UIShopItem* item = AddShopItem(prefabInAppItem.get(), tab, i)) item->Init(*TBDatabase::GetInAppItem(i));
    }
    FitContent(tab, count);
}

// Returns null when the template or the tab's container is missing, or when the new cell has no
// UIShopItem. The caller must call Init on the result to give the cell its data.
UIShopItem* UIShop::AddShopItem(engine::GameObject* prefab, int tab, int index) {
    engine::RectTransform* content = At(contents, tab);
    if (!prefab || !content) return nullptr;
    engine::GameObject* cell = engine::Instantiate(prefab, content);
    cell->SetActive(true);
    cell->transform()->SetLocalScale(engine::Vector3(1.0f));
    // Centres the cell in its slot: index 2 lands at x = 2 * 320 + 160 = 800 and y = 220.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform()))
        rect->SetAnchoredPosition({static_cast<float>(index) * kCellWidth + kCellWidth * 0.5f, kCellHeight * 0.5f});
    // Keeps the cell invisible during its delay, before the fade begins.
    if (auto* group = cell->GetComponent<engine::ui::CanvasGroup>()) group->alpha = 0.0f;
    // Staggers the cells from left to right: index 0 starts after 0.2 s, index 3 after 0.5 s. Fade
    // and pulse share the delay so that they start together.
    const float delay = static_cast<float>(index) * 0.1f + 0.2f;
    BETween* fade = BETween::alpha(cell, 0.1f, 0.0f, 1.0f);
    fade->delay = delay;
    BETween* pulse = BETween::scale(cell, 0.2f, engine::Vector3(1.0f), engine::Vector3(1.1f));
    pulse->loopStyle = LoopStyle::pingpong;
    pulse->delay = delay;
    return cell->GetComponent<UIShopItem>();
}

} // namespace BE
