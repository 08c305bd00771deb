/*
 * Keeps the list of windows in opening order and drives them: it opens, closes, ticks and stacks
 * them and passes events on. Closing a window leaves its entry in the list; Tick drops entries
 * that are no longer opened. One further window can wait outside the list until a SERVER_TIME
 * event decides whether it opens. Window code may call back in and change the list during a loop,
 * so loops that run such code use indexes and hold their own shared pointer.
 */
#include "game/core/window/UIMgr.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace Game {

// A window that is already closing does not count, so opening the same name again makes a new one
// instead of reviving it.
std::shared_ptr<UIWindow> UIMgr::FindEntry(const std::string& name) const {
    for (const auto& window : windows_) {
        UIObject* instance = window->instance();
        if (window->IsOpened() && instance && !instance->HasClose() && window->Name() == name) return window;
    }
    return nullptr;
}

UIObject* UIMgr::Open(const std::string& name, const std::any& param, engine::Transform* parent) {
    if (name.empty()) return nullptr;
    if (auto existing = FindEntry(name)) {
        // An existing window is only shown again; the new param and parent are not used.
        existing->instance()->Show(true);
        return existing->instance();
    }
    auto window = std::make_shared<UIWindow>();
    window->Init(this, name, param, parent);
    // Listed before Open, so lookups and events made while it opens already meet its entry.
    windows_.push_back(window);
    return window->Open();
}

void UIMgr::OpenOnServerTime(const std::string& name, const std::any& param, engine::Transform* parent) {
    if (name.empty()) return;
    if (auto existing = FindEntry(name)) {
        existing->instance()->Show(true);
        return;
    }
    auto window = std::make_shared<UIWindow>();
    window->Init(this, name, param, parent);
    // There is a single waiting slot: a second request before the event replaces the first.
    pending_ = window;
}

void UIMgr::Close(const std::shared_ptr<UIWindow>& window) {
    if (!window) return;
    window->Close();
    SendEvent(GameEventId::CLOSE_UI, window->Name());
}

void UIMgr::Close(const std::string& name) { Close(FindEntry(name)); }

void UIMgr::CloseAll() {
    for (size_t i = windows_.size(); i-- > 0;) {
        // Close sends CLOSE_UI to the windows, whose handlers may shorten the list, hence the
        // second bounds check; the copied pointer keeps the window alive meanwhile.
        if (i < windows_.size()) Close(std::shared_ptr<UIWindow>(windows_[i]));
    }
}

void UIMgr::SendEvent(GameEventId id, const std::any& arg) {
    if (id == GameEventId::SERVER_TIME && pending_) {
        // The slot is emptied first, so a window queued by code that runs below waits for the next
        // event instead of being overwritten.
        auto pending = std::move(pending_);
        pending_ = nullptr;
        // The pointer form of any_cast gives null for another type, so an argument that is not a
        // bool counts as not ready.
        const bool* ready = std::any_cast<bool>(&arg);
        if (ready && *ready) {
            pending->Open();
            windows_.push_back(pending);
        } else {
            Close(pending);
        }
    }
    // Newest first; a window just taken from the waiting slot is already listed and receives this
    // event too.
    for (size_t i = windows_.size(); i-- > 0;) {
        if (i >= windows_.size()) continue;
        std::shared_ptr<UIWindow> window = windows_[i];
        window->SendEvent(id, arg);
    }
}

std::vector<std::shared_ptr<UIWindow>> UIMgr::FindAllByName(const std::string& name) const {
    std::vector<std::shared_ptr<UIWindow>> found;
    for (const auto& window : windows_)
        if (window->Name() == name) found.push_back(window);
    return found;
}

// Judges by opening order, whereas TopWindow judges by sorting order.
bool UIMgr::IsTopWindow(const std::shared_ptr<UIWindow>& window) const {
    return window && !windows_.empty() && windows_.back() == window;
}

bool UIMgr::HasManyWindows() const {
    engine::Debug::Log("windows.Count " + std::to_string(windows_.size()));
    return windows_.size() > 4;
}

namespace {

engine::ui::Canvas* RootCanvasOf(const UIWindow& window) {
    UIObject* instance = window.instance();
    return instance ? instance->gameObject()->GetComponent<engine::ui::Canvas>() : nullptr;
}

std::vector<engine::ui::Canvas*> SortingLayersOf(const UIObject& window) {
    std::vector<engine::ui::Canvas*> layers;
    for (auto* layer : window.gameObject()->GetComponentsInChildren<engine::ui::Canvas>(true))
        if (layer->isSortingLayer()) layers.push_back(layer);
    return layers;
}

} // namespace

std::optional<int> UIMgr::SortingOrderOf(const UIWindow& window) {
    if (engine::ui::Canvas* canvas = RootCanvasOf(window)) return canvas->sortingOrder;
    return std::nullopt;
}

int UIMgr::TopLayerOf(const UIObject& window) {
    // Stays at the lowest int when the window has no sorting layer; adding 1 to that cannot
    // overflow and then lifts nothing.
    int top = std::numeric_limits<int>::min();
    for (const engine::ui::Canvas* layer : SortingLayersOf(window)) top = std::max(top, layer->sortingOrder);
    return top;
}

void UIMgr::LiftNestedLayersAbove(const UIObject& host, const UIObject& window) {
    const int above = TopLayerOf(window) + 1;
    const engine::ui::Canvas* root = host.gameObject()->GetComponent<engine::ui::Canvas>();
    // If the window's top layer is 12, a nested host layer at 5 rises to 13 and one at 20 stays.
    // The host's root canvas keeps its order.
    for (engine::ui::Canvas* layer : SortingLayersOf(host))
        if (layer != root) layer->sortingOrder = std::max(layer->sortingOrder, above);
}

void UIMgr::PutOnTop(const UIWindow& window) const {
    engine::ui::Canvas* canvas = RootCanvasOf(window);
    if (!canvas || canvas->sortingOrder >= kOverlayOrder) return;
    // Starts one below its own order, so with no higher window the shift comes out as 0.
    int top = canvas->sortingOrder - 1;
    for (const auto& other : windows_) {
        if (other.get() == &window || !other->instance() || other->instance()->HasClose()) continue;
        for (const engine::ui::Canvas* layer : SortingLayersOf(*other->instance()))
            if (layer->sortingOrder < kOverlayOrder) top = std::max(top, layer->sortingOrder);
    }
    // With its root at 10 and the highest other layer at 25 the shift is 16: the root goes to 26
    // and a nested layer at 12 to 28, keeping their distance. The cap holds the root below
    // kOverlayOrder.
    const int shift = std::min(top + 1, kOverlayOrder - 1) - canvas->sortingOrder;
    if (shift <= 0) return;
    for (engine::ui::Canvas* layer : SortingLayersOf(*window.instance())) layer->sortingOrder += shift;
}

void UIMgr::ChangeCoverCount(bool visible) {
    // Each hiding call adds a cover and each showing call takes one away, so the main window
    // returns only when the calls balance.
    coverCount_ += visible ? -1 : 1;
    const bool shown = coverCount_ <= 0;
    for (const auto& window : windows_) {
        if (window->Name() != "MainUI" || !window->instance()) continue;
        window->instance()->SetActive(shown); // the main screen also shows the home model and its pop-ups
        break;
    }
}

UIObject* UIMgr::TopWindow() const {
    UIObject* top = nullptr;
    int topOrder = 0;
    for (const auto& window : windows_) {
        UIObject* instance = window->IsOpened() ? window->instance() : nullptr;
        if (!instance || instance->HasClose() || !instance->gameObject()->activeInHierarchy()) continue;
        const int order = TopLayerOf(*instance);
        // On equal orders the later entry wins; layers at kOverlayOrder or above rule a window
        // out.
        if (order < kOverlayOrder && (!top || order >= topOrder)) {
            top = instance;
            topOrder = order;
        }
    }
    return top;
}

void UIMgr::PressBack() const {
    UIObject* top = TopWindow();
    if (engine::ui::Button* back = top ? top->BackButton() : nullptr) back->onClick.Invoke();
}

void UIMgr::Tick() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) PressBack();
    for (size_t i = 0; i < windows_.size();) {
        std::shared_ptr<UIWindow> window = windows_[i];
        if (window->IsOpened()) {
            window->Tick();
            ++i;
        } else {
            // Erasing moves the next entry to index i, so i advances only past windows that stay.
            windows_.erase(windows_.begin() + static_cast<long>(i));
        }
    }
}

} // namespace Game
