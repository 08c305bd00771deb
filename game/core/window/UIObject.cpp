/*
 * Carries a window from creation to close. Create ties it to its record and canvas, and the child
 * methods and CLOSE_UI events keep a set of the child names it has opened. Close starts at the
 * window and asks the manager to drop the record, while Destroy is called from the record's
 * Release. Both go through NotifyClose, where the closed_ flag limits the listeners and the cover
 * count to one notice.
 */
#include "game/core/window/UIObject.h"

#include "game/core/window/UIScreenBlur.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/GameHost.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIWindow.h"

namespace Game {

// Record, canvas, blur, child names and closed_ keep their defaults, so a clone does not share the
// open state of its source.
UIObject::UIObject(const UIObject& other)
    : engine::MonoBehaviour(other), openSound(other.openSound), isHideMainUI(other.isHideMainUI) {}

bool UIObject::Create(std::shared_ptr<UIWindow> window, const std::any& param) {
    window_ = std::move(window);
    canvas_ = GetComponentInChildren<engine::ui::Canvas>();
    GameHost* host = GameHost::Get();
    if (canvas_ && host) canvas_->worldCamera = host->UICamera();
    uIScreenBlur = GetComponentInChildren<UIScreenBlur>(true);
    OnCreate(param);
    // Read after OnCreate, so an override can still set the flag there. NotifyClose makes the
    // matching call with true.
    if (isHideMainUI) SetMainUiActive(false);
    return true;
}

void UIObject::NotifyClose() {
    if (closed_) return;
    // Set before the listeners run, so a listener that calls Close does not notify them a second
    // time.
    closed_ = true;
    OnUIClose.Invoke(*this);
    if (isHideMainUI) SetMainUiActive(true);
}

void UIObject::SetActive(bool visible) { gameObject()->SetActive(visible); }

void UIObject::Close() {
    NotifyClose();
    if (UIMgr* manager = UIMgr::Instance()) manager->Close(window_);
}

void UIObject::Destroy() {
    // Exceptions from the hook or the listeners stop here, because Release must still destroy the
    // game object and drop the instance.
    try {
        OnUIDestroy();
        NotifyClose();
    } catch (const std::exception& error) {
        LogDestroyError(error.what());
    } catch (...) {
        LogDestroyError("unknown error");
    }
}

void UIObject::LogDestroyError(const std::string& message) const {
    if (window_) engine::Debug::LogWarning("[" + window_->Name() + "] Destroy error!msg:" + message);
}

void UIObject::OnEnable() {
    if (engine::PlayerPrefs::GetInt("Sound", 1) != 0) return;
    for (auto* source : GetComponentsInChildren<engine::AudioSource>(true)) source->mute = true;
}

void UIObject::OnDestroy() { Close(); }

namespace {

bool IsBackName(const std::string& lowerName) {
    return lowerName.starts_with("close") || lowerName.starts_with("back") || lowerName.starts_with("cancel");
}

} // namespace

engine::ui::Button* UIObject::BackButton() const {
    for (auto* button : gameObject()->GetComponentsInChildren<engine::ui::Button>()) {
        std::string name = button->gameObject()->name;
        // The unsigned char matters because tolower is undefined for negative values. "CloseBtn"
        // becomes "closebtn" and matches, "BtnClose" does not.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (IsBackName(name) && button->IsInteractable()) return button;
    }
    return nullptr;
}

void UIObject::OnEvent(GameEventId id, const std::any& arg) {
    if (id != GameEventId::CLOSE_UI) return;
    const std::string* name = std::any_cast<std::string>(&arg);
    // An argument that is not a string, an empty name or a name not in the set ends here, so
    // OnChildClosed runs only for tracked children.
    if (!name || name->empty() || !childNames_.erase(*name)) return;
    OnChildClosed(*name);
}

void UIObject::TrackChild(const std::string& name) {
    childNames_.insert(name);
    OnChildOpen(name);
}

UIObject* UIObject::OpenChildUI(const std::string& name, const std::any& param, engine::Transform* parent) {
    // Tracked before opening, so a CLOSE_UI event raised while Open runs already finds the name.
    TrackChild(name);
    UIMgr* manager = UIMgr::Instance();
    return manager ? manager->Open(name, param, parent) : nullptr;
}

void UIObject::OpenChildUIOnServerTime(const std::string& name, const std::any& param, engine::Transform* parent) {
    TrackChild(name);
    if (UIMgr* manager = UIMgr::Instance()) manager->OpenOnServerTime(name, param, parent);
}

void UIObject::SetMainUiActive(bool visible) {
    if (UIMgr* manager = UIMgr::Instance()) manager->ChangeCoverCount(visible);
}

std::string UIObject::ParamText(const std::any& param) {
    // any_cast matches the exact stored type: int 7 gives "7" and true gives "True", while a
    // double falls through to the empty string.
    if (const auto* text = std::any_cast<std::string>(&param)) return *text;
    if (const auto* text = std::any_cast<const char*>(&param)) return *text ? *text : "";
    if (const auto* number = std::any_cast<int>(&param)) return std::to_string(*number);
    if (const auto* number = std::any_cast<long long>(&param)) return std::to_string(*number);
    if (const auto* flag = std::any_cast<bool>(&param)) return *flag ? "True" : "False";
    return "";
}

} // namespace Game
