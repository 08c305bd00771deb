#include "game/activities/ListViewBuilder.h"

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

engine::ui::LoopListView* ListViewBuilder::List(const std::string& name, engine::Transform* parent,
                                                engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* view = UI::WindowBuilder::Rect(name, parent, position, size);
    view->gameObject()->AddComponent<engine::ui::Mask>(); // rows scrolled past its edges are not drawn
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    engine::RectTransform* content = UI::WindowBuilder::Rect("Content", view, {0, 0}, {size.x, 0});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;
    return view->gameObject()->AddComponent<engine::ui::LoopListView>();
}

engine::GameObject* ListViewBuilder::ItemTemplate(engine::ui::LoopListView& list, const std::string& name,
                                                  float height) {
    engine::ui::ScrollRect* scroll = list.scrollRect();
    // The list places its items by their top-left corner, so an item is as wide as the list
    // itself rather than stretched over it (a stretched item would shrink to no width there).
    const float width = static_cast<engine::RectTransform*>(list.transform())->sizeDelta().x;
    engine::RectTransform* item = UI::WindowBuilder::Rect(name, scroll->content.get(), {0, 0}, {width, height});
    item->SetAnchorMin({0, 1});
    item->SetAnchorMax({0, 1});
    item->SetPivot({0, 1});
    item->gameObject()->AddComponent<engine::ui::LoopListViewItem>();
    item->gameObject()->SetActive(false);
    return item->gameObject();
}

} // namespace Game
