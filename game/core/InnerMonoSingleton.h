#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/core/TypeName.h"

namespace Game {

// Singleton scene component: the first component of type T becomes the instance;
// Instance finds one in the loaded scenes or creates "[Singleton]<T>" on first use.
template <class T>
class InnerMonoSingleton : public engine::MonoBehaviour {
public:
    // None while the application quits.
    static T* Instance() {
        if (!instance_ && !isQuitting_) instance_ = CreateInstance();
        return instance_.get();
    }

    static T* CreateInstance() {
        if (T* existing = engine::FindObjectOfType<T>()) {
            existing->OnSingletonCreated();
            return existing;
        }
        engine::GameObject* holder = engine::GameObject::Create("[Singleton]" + TypeName::Simple<T>());
        return holder->AddComponent<T>();
    }

    virtual void OnSingletonCreated() {}

    void OnApplicationQuit() override {
        instance_ = nullptr;
        isQuitting_ = true;
        // A fresh engine (tests restart it in one process) starts out of the quitting state.
        static const bool resetHooked = (engine::Engine::AddResetHook([] { isQuitting_ = false; }), true);
        (void)resetHooked;
    }

    static bool IsQuitting() { return isQuitting_; }

protected:
    void Awake() override {
        if (instance_) return;
        instance_ = static_cast<T*>(this);
        OnSingletonCreated();
    }

private:
    static inline engine::Ref<T> instance_;
    static inline bool isQuitting_ = false;
};

} // namespace Game
