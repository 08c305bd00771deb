/*
 * Holds the window list, the one waiting window and the cover count behind the window manager's
 * calls. The typed lookups have their bodies below the class because templates need them wherever
 * they are used. They search in opening order and, unlike FindEntry, also return the instance of a
 * record that has closed but is still listed, if it has one.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/Singleton.h"
#include "game/core/types/GameEventId.h"
#include "game/ui/UIObject.h"
#include "game/ui/UIWindow.h"

namespace Game {

// Opens, finds and closes windows by name and broadcasts events to them, newest
// first. Records stay listed in opening order until the tick after they close.
class UIMgr : public Singleton<UIMgr> {
public:
    static inline const std::string kAssetPrefix = "UI/";

    UIMgr();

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

    void ChangeCoverCount(bool visible);
    int coverCount() const { return coverCount_; }
    const std::vector<std::shared_ptr<UIWindow>>& windows() const { return windows_; }
    const std::shared_ptr<UIWindow>& pendingWindow() const { return pending_; }

    void Tick();

private:
    std::vector<std::shared_ptr<UIWindow>> windows_;
    // Not part of windows_, so the lookups cannot find this window until SERVER_TIME opens it.
    std::shared_ptr<UIWindow> pending_;
    // Hides minus shows; MainUI is shown at zero or below.
    int coverCount_ = 0;
};

// A record without an instance fails the cast and is passed over.
template <class T>
T* UIMgr::FindWindow() const {
    for (const auto& window : windows_)
        if (auto* typed = dynamic_cast<T*>(window->instance())) return typed;
    return nullptr;
}

// The first record of that name decides: if its instance is missing or of another type the result
// is null, even if a later record would fit.
template <class T>
T* UIMgr::FindWindow(const std::string& name) const {
    for (const auto& window : windows_)
        if (window->Name() == name) return dynamic_cast<T*>(window->instance());
    return nullptr;
}

} // namespace Game
