/*
 * Keeps the list of windows and carries events to them. Open adds a record, Close closes the
 * window and broadcasts CLOSE_UI but leaves the record listed, and Tick is the one place that
 * removes records. A window requested through OpenOnServerTime waits outside the list until a
 * SERVER_TIME event opens or closes it. Window code may open others while a loop runs, so
 * CloseAll, SendEvent and Tick work with indices and shared copies of the records.
 */
#include "game/ui/UIMgr.h"

#include "engine/core/Debug.h"
#include "game/ui/CommonWindows.h"
#include "game/ui/MainUI.h"
#include "game/ui/ScreenWindows.h"

namespace Game {

UIMgr::UIMgr() {
    UI::CommonWindows::RegisterTemplates();
    UI::ScreenWindows::RegisterTemplates();
}

std::shared_ptr<UIWindow> UIMgr::FindEntry(const std::string& name) const {
    for (const auto& window : windows_) {
        UIObject* instance = window->instance();
        // A closing window of this name is passed over, so Open can make a new one while the old
        // record is still listed.
        if (window->IsOpened() && instance && !instance->HasClose() && window->Name() == name) return window;
    }
    return nullptr;
}

UIObject* UIMgr::Open(const std::string& name, const std::any& param, engine::Transform* parent) {
    if (name.empty()) return nullptr;
    if (auto existing = FindEntry(name)) {
        existing->instance()->Show(true);
        return existing->instance();
    }
    auto window = std::make_shared<UIWindow>();
    window->Init(this, name, param, parent);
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
    // Only one window can wait; a later call replaces the earlier one.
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
        if (i < windows_.size()) Close(std::shared_ptr<UIWindow>(windows_[i]));
    }
}

void UIMgr::SendEvent(GameEventId id, const std::any& arg) {
    if (id == GameEventId::SERVER_TIME && pending_) {
        // Emptied first, because Close below sends an event itself, and that nested call must not
        // find the same window still waiting.
        auto pending = std::move(pending_);
        pending_ = nullptr;
        // The pointer is null when the argument is not a bool, which counts as not ready.
        const bool* ready = std::any_cast<bool>(&arg);
        if (ready && *ready) {
            pending->Open();
            windows_.push_back(pending);
        } else {
            Close(pending);
        }
    }
    for (size_t i = windows_.size(); i-- > 0;) {
        if (i >= windows_.size()) continue;
        // The copy keeps the record valid if a handler opens a window and the list reallocates.
        // Such a new window is appended behind i, so it does not get this event.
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

bool UIMgr::IsTopWindow(const std::shared_ptr<UIWindow>& window) const {
    return window && !windows_.empty() && windows_.back() == window;
}

bool UIMgr::HasManyWindows() const {
    engine::Debug::Log("windows.Count " + std::to_string(windows_.size()));
    return windows_.size() > 4;
}

void UIMgr::ChangeCoverCount(bool visible) {
    // Each hide adds one and each show takes one away, so overlapping covers add up: after two
    // hides the count is 2, the first show leaves 1 and MainUI stays hidden, the second gives 0
    // and shows it.
    coverCount_ += visible ? -1 : 1;
    const bool shown = coverCount_ <= 0;
    for (const auto& window : windows_) {
        if (window->Name() != "MainUI" || !window->instance()) continue;
        if (auto* main = dynamic_cast<UI::MainUI*>(window->instance()))
            main->SetActive(shown); // also the home model and, shown again, the pop-up chain
        else
            window->instance()->gameObject()->SetActive(shown);
        break;
    }
}

void UIMgr::Tick() {
    for (size_t i = 0; i < windows_.size();) {
        std::shared_ptr<UIWindow> window = windows_[i];
        if (window->IsOpened()) {
            window->Tick();
            ++i;
        } else {
            // The index stays, since the next record has moved into this place.
            windows_.erase(windows_.begin() + static_cast<long>(i));
        }
    }
}

} // namespace Game
