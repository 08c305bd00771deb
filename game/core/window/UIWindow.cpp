/*
 * Turns a window name into a live instance and takes it down again. Init stores the request, Open
 * clones the template, has the manager layer it and runs Create, and Release undoes this. Events
 * and ticks are dropped while there is no instance.
 */
#include "game/core/window/UIWindow.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/GameHost.h"
#include "game/core/TrackedInstances.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIObject.h"

namespace Game {

bool UIWindow::Init(UIMgr* manager, const std::string& name, const std::any& param, engine::Transform* parent) {
    manager_ = manager;
    name_ = name;
    assetPath_ = UIMgr::kAssetPrefix + name;
    param_ = param;
    parent_ = parent;
    return true;
}

UIObject* UIWindow::Open() {
    // A repeated open returns the live instance without running Create again; a parameter given to
    // the other overload is stored in param_ but does not reach OnCreate.
    if (instance_) return instance_.get();
    engine::Transform* parent = parent_.get();
    if (GameHost* host = GameHost::Get(); !parent && host) parent = host->UIRoot();
    TrackedInstances* instances = TrackedInstances::Get();
    engine::GameObject* copy = instances ? instances->InstantiateUnder(assetPath_, parent) : nullptr;
    if (!copy) return nullptr;
    auto* window = copy->GetComponent<UIObject>();
    if (!window) {
        engine::Debug::LogError("Open [" + name_ + "] error! param:" + UIObject::ParamText(param_) + " ");
        return nullptr;
    }
    // Set before PutOnTop and Create, so code they call can already reach the window through this
    // record. Create's shared_from_this needs the record to be held by a shared_ptr.
    instance_ = window;
    if (manager_) manager_->PutOnTop(*this);
    window->Create(shared_from_this(), param_);
    opened_ = true;
    return window;
}

UIObject* UIWindow::Open(const std::any& param) {
    param_ = param;
    return Open();
}

void UIWindow::Close() { Release(); }

void UIWindow::Release() {
    opened_ = false;
    if (UIObject* window = instance_.get()) {
        // The window's own teardown comes first, while its game object still exists.
        window->Destroy();
        TrackedInstances::Destroy(window->gameObject());
    }
    instance_ = nullptr;
}

void UIWindow::SendEvent(GameEventId id, const std::any& arg) {
    if (UIObject* window = instance_.get()) window->OnEvent(id, arg);
}

void UIWindow::Tick() {
    if (UIObject* window = instance_.get()) window->UpdateUIObject();
}

} // namespace Game
