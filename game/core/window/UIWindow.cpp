#include "game/core/window/UIWindow.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/content/ResourceMgr.h"
#include "game/core/boot/GameMain.h"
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
    if (instance_) return instance_.get();
    engine::Transform* parent = parent_.get();
    if (!parent && GameMain::singleton()) parent = GameMain::singleton()->uiRoot.get();
    ResourceMgr* resources = ResourceMgr::Instance();
    engine::GameObject* copy = resources ? resources->InstantiateUnder(assetPath_, parent) : nullptr;
    if (!copy) return nullptr;
    auto* window = copy->GetComponent<UIObject>();
    if (!window) {
        engine::Debug::LogError("Open [" + name_ + "] error! param:" + UIObject::ParamText(param_) + " ");
        return nullptr;
    }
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
        window->Destroy();
        ResourceMgr::DestroyTracked(window->gameObject());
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
