/*
 * Runs a menu window whose tabs each open another window as their page. BuildTemplate lays out the
 * tab bar from kTabs, OnCreate listens to the tabs and opens the first page, and tab clicks and
 * direct calls alike go through ShowPageUI into the shared pages_ state. The page is a window of
 * its own, so destroying the menu has to close it explicitly.
 */
#include "game/profile/AvatarMenuUI.h"

#include "engine/ui/Button.h"
#include "game/core/window/WindowBuilder.h"

#include <iterator>
#include <string>
#include <utility>

namespace Game::UI {

namespace {

// The tabs: name and page window.
constexpr std::pair<const char*, const char*> kTabs[] = {{"Profile", "PlayerInfoUI"},
                                                         {"Avatar shop", "AvatarShopUI"},
                                                         {"Build shop", "AvatarInGameShopUI"},
                                                         {"Build skins", "InGameAvatarUI"}};

} // namespace

// Looks for the close button directly under the root, where BuildTemplate puts it. The name must
// stay the same in both places, or the button gets no action.
void AvatarMenuUI::Awake() {
    UIObject::Awake();
    if (engine::Transform* close = transform()->Find("CloseBtn"))
        if (auto* button = close->gameObject()->GetComponent<engine::ui::Button>())
            button->onClick.AddListener([this] { OnCloseBtnClick(); });
}

void AvatarMenuUI::OnCreate(const std::any& param) {
    for (const auto& tab : menuItemList)
        if (tab) tab->onClick.AddListener([this](int index, bool withMenu) { ShowPageUI(index, withMenu); });
    // The pointer form of any_cast gives null instead of throwing, so an empty parameter or one of
    // another type, even a long, falls back to tab 0.
    const int* first = std::any_cast<int>(&param);
    ShowPageUI(first ? *first : 0, true);
}

void AvatarMenuUI::ShowPageUI(int index, bool openedWithMenu) {
    pages_.Show(*this, menuItemList, index, openedWithMenu);
}

void AvatarMenuUI::OnUIDestroy() {
    UIObject::OnUIDestroy();
    if (pages_.window) pages_.window->Close();
}

// Only writes the ids; nothing here reopens or refreshes the page on show.
void AvatarMenuUI::SetMenuData(int firstId, int secondId) {
    pages_.data->firstId = firstId;
    pages_.data->secondId = secondId;
}

void AvatarMenuUI::SetDownNodeObjActive(bool visible) {
    if (DownNodeObj) DownNodeObj->SetActive(visible);
}

void AvatarMenuUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 40, true);
    auto* window = root.AddComponent<AvatarMenuUI>();
    auto* bar = WindowBuilder::Panel("DownNode", root.transform(), {0, -860}, {1080, 200},
                                     engine::Color(0.2f, 0.14f, 0.3f, 0.95f));
    window->DownNodeObj = bar->gameObject();
    // Four tabs share a width of 1080, so each slot is 270 wide. The half-slot offset below puts
    // the centres at -405, -135, 135 and 405, and buttons of 250 leave gaps of 20.
    const float width = 1080.0f / static_cast<float>(std::size(kTabs));
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        const float x = -540.0f + width * (static_cast<float>(i) + 0.5f);
        engine::ui::Button* tab =
            WindowBuilder::TextButton("Tab" + std::to_string(i), bar->transform(), {x, 0}, {width - 20, 170}, "");
        auto* item = tab->gameObject()->AddComponent<MenuItemUI>();
        // The index is the tab's place in kTabs, so reordering that table changes which page an
        // integer parameter opens.
        item->index = static_cast<int>(i);
        item->uiName = kTabs[i].second;
        // The normal and chosen strips share one rectangle near the tab's lower edge and differ in
        // colour.
        item->normalImg = WindowBuilder::Panel("Normal", tab->transform(), {0, -75}, {width - 40, 12},
                                               engine::Color(0.5f, 0.5f, 0.6f, 1))
                              ->gameObject();
        item->chooseImg = WindowBuilder::Panel("Choose", tab->transform(), {0, -75}, {width - 40, 12},
                                               engine::Color(0.98f, 0.72f, 0.12f, 1))
                              ->gameObject();
        item->nameText = WindowBuilder::Label("Name", tab->transform(), {0, 0}, {width - 20, 80}, 36, kTabs[i].first);
        window->menuItemList.emplace_back(item);
    }
    auto* close = WindowBuilder::TextButton("CloseBtn", root.transform(), {440, 860}, {140, 110}, "X");
    // The bar and its close button stay above the page windows the tabs open.
    WindowBuilder::OwnLayer(*bar->gameObject(), 41);
    // The close button hangs under the root, not the bar, so the bar's layer does not cover it and
    // it needs its own.
    WindowBuilder::OwnLayer(*close->gameObject(), 41);
}

} // namespace Game::UI
