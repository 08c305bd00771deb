/*
 * Declares the record that links the manager to a window's instance. Init must come before Open,
 * which uses the stored path, parent and parameter, and the record must live in a shared_ptr
 * because Open hands itself to the instance.
 */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/types/GameEventId.h"

namespace Game {

class UIMgr;
class UIObject;

// The window manager's record of one window: where its template is, where it goes,
// its live instance and open parameter.
class UIWindow : public std::enable_shared_from_this<UIWindow> {
public:
    virtual ~UIWindow() = default;

    virtual bool Init(UIMgr* manager, const std::string& name, const std::any& param, engine::Transform* parent);
    virtual UIObject* Open();
    virtual void Close();
    virtual UIObject* Open(const std::any& param);

    bool IsOpened() const { return opened_; }
    const std::string& Name() const { return name_; }
    const std::any& Param() const { return param_; }
    const std::string& assetPath() const { return assetPath_; }
    UIObject* instance() const { return instance_.get(); }
    void Release();
    void SendEvent(GameEventId id, const std::any& arg);
    void Tick();

private:
    std::string name_;
    std::string assetPath_;
    // When this is empty, Open falls back to the host's UI root.
    engine::Ref<engine::Transform> parent_;
    UIMgr* manager_ = nullptr;
    engine::Ref<UIObject> instance_;
    std::any param_;
    // Set after Create returns, so it is still false while OnCreate runs on the first open.
    bool opened_ = false;
};

} // namespace Game
