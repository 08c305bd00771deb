#pragma once

#include <any>
#include <memory>
#include <set>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIEvent.h"
#include "game/core/types/GameEventId.h"

namespace Game {

class UIScreenBlur;
class UIWindow;

// Base of every window: created once with its open parameter, shown again on repeated
// opens, told every broadcast event, updated each frame by the window manager, and
// closed exactly once (listeners, cover count) however it goes.
class UIObject : public engine::MonoBehaviour {
public:
    UIObject() = default;
    UIObject(const UIObject& other);

    // Close listeners, invoked once with the closing window; a clone starts with none.
    engine::ui::UIEvent<UIObject&> OnUIClose;
    bool openSound = false;
    bool isHideMainUI = false;
    // The first screen blur of the window's hierarchy, found at creation (none without one).
    engine::Ref<UIScreenBlur> uIScreenBlur;

    virtual void Close();
    virtual void OnUIDestroy() {}
    virtual void OnCreate(const std::any& param) {}
    virtual void OnEvent(GameEventId id, const std::any& arg);
    virtual void OnRefresh() {}
    virtual void OnUpdate() {}
    virtual void OnShow(bool visible) {}
    virtual void OnChildOpen(const std::string& name) {}
    virtual void OnChildClosed(const std::string& name) {}
    // Shows or hides the window's object (the main screen, as windows that hide it open and close).
    virtual void SetActive(bool visible);

    // Keeps the record, gives the window's canvas the UI camera, then runs OnCreate.
    bool Create(std::shared_ptr<UIWindow> window, const std::any& param);
    void Show(bool visible) { OnShow(visible); }
    void Refresh() { OnRefresh(); }
    void UpdateUIObject() { OnUpdate(); }
    // Run by the window record when the manager closes the window.
    void Destroy();

    bool HasClose() const { return closed_; }
    const std::shared_ptr<UIWindow>& Window() const { return window_; }
    engine::ui::Canvas* UICanvas() const { return canvas_.get(); }

    UIObject* OpenChildUI(const std::string& name, const std::any& param = {}, engine::Transform* parent = nullptr);
    void OpenChildUIOnServerTime(const std::string& name, const std::any& param = {},
                                 engine::Transform* parent = nullptr);
    bool IsThisInTheTop() const { return childNames_.empty(); }
    const std::set<std::string>& childWindowNames() const { return childNames_; }

    static void SetMainUiActive(bool visible);
    // The shown, enabled close, back or cancel button of this window (a button whose object
    // name begins with "Close", "Back" or "Cancel"), which the desktop's Escape presses.
    virtual engine::ui::Button* BackButton() const;
    // The text form of an open parameter (strings as they are, numbers printed).
    static std::string ParamText(const std::any& param);

protected:
    // Mutes the window's audio sources while the "Sound" setting is off; overrides call it.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void NotifyClose();
    void LogDestroyError(const std::string& message) const;
    void TrackChild(const std::string& name);

    bool closed_ = false;
    std::shared_ptr<UIWindow> window_;
    engine::Ref<engine::ui::Canvas> canvas_;
    std::set<std::string> childNames_;
};

} // namespace Game
