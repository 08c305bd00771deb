#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/Singleton.h"
#include "game/core/types/GameEventId.h"
#include "game/core/window/UIObject.h"
#include "game/core/window/UIWindow.h"

namespace Game {

// Opens, finds and closes windows by name and broadcasts events to them, newest
// first. Records stay listed in opening order until the tick after they close.
//
// The window stack has one rule: a window opened while others are open draws above
// every one of them and so takes the taps first (a reward or a story opened from a
// screen lies on that screen). A template's sorting order is only the lowest layer its
// window takes. Overlays, templates at kOverlayOrder and above (toasts, the connection
// and loading screens, scene curtains), keep their own order above the stack. A menu's page
// is the one window that opens below part of its opener: the menu's bar stays above it. Escape
// presses the close or back button of the window on top of the stack.
class UIMgr : public Singleton<UIMgr> {
public:
    static inline const std::string kAssetPrefix = "UI/";
    static constexpr int kOverlayOrder = 200;

    UIMgr() = default;

    UIObject* Open(const std::string& name, const std::any& param = {}, engine::Transform* parent = nullptr);
    void Open(int id) {}
    void OpenOnServerTime(const std::string& name, const std::any& param = {}, engine::Transform* parent = nullptr);
    void Close(const std::string& name);
    void Close(const std::shared_ptr<UIWindow>& window);
    void CloseAll();
    void SendEvent(GameEventId id, const std::any& arg = {});

    std::shared_ptr<UIWindow> FindEntry(const std::string& name) const;
    template <class T>
    T* FindWindow() const;
    template <class T>
    T* FindWindow(const std::string& name) const;
    std::vector<std::shared_ptr<UIWindow>> FindAllByName(const std::string& name) const;
    bool IsTopWindow(const std::shared_ptr<UIWindow>& window) const;
    bool HasManyWindows() const;

    // Raises a window being opened above every other live window of the stack, moving its
    // own nested sorting canvases with it; overlays and windows without a canvas stay.
    void PutOnTop(const UIWindow& window) const;
    // The sorting order a live window draws at, or none when it has no root canvas.
    static std::optional<int> SortingOrderOf(const UIWindow& window);
    // The highest sorting layer of a window: its root canvas or a nested sorting canvas.
    static int TopLayerOf(const UIObject& window);
    // Lifts the nested sorting canvases of `host` (a menu's bar, say) above every layer of
    // `window`, which then draws between the host's root and those layers.
    static void LiftNestedLayersAbove(const UIObject& host, const UIObject& window);

    void ChangeCoverCount(bool visible);
    int coverCount() const { return coverCount_; }
    const std::vector<std::shared_ptr<UIWindow>>& windows() const { return windows_; }
    const std::shared_ptr<UIWindow>& pendingWindow() const { return pending_; }

    // The shown window whose highest layer is drawn on top of the stack (overlays aside): a
    // menu over its page, a reward over both; none when nothing shows.
    UIObject* TopWindow() const;
    // Presses the top window's close or back button, as the desktop's Escape does.
    void PressBack() const;
    // Escape first (PressBack), then each open window's per-frame update.
    void Tick();

private:
    std::vector<std::shared_ptr<UIWindow>> windows_;
    std::shared_ptr<UIWindow> pending_;
    int coverCount_ = 0;
};

template <class T>
T* UIMgr::FindWindow() const {
    for (const auto& window : windows_)
        if (auto* typed = dynamic_cast<T*>(window->instance())) return typed;
    return nullptr;
}

template <class T>
T* UIMgr::FindWindow(const std::string& name) const {
    for (const auto& window : windows_)
        if (window->Name() == name) return dynamic_cast<T*>(window->instance());
    return nullptr;
}

} // namespace Game
