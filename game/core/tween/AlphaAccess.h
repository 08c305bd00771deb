#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/core/tween/TweenBase.h"

#include <vector>

namespace Game::Tool {

inline float AlphaOf(const engine::ui::Graphic& g) { return g.color.a; }
inline void SetAlpha(engine::ui::Graphic& g, float a) { g.color.a = a; }
inline float AlphaOf(const engine::SpriteRenderer& s) { return s.color.a; }
inline void SetAlpha(engine::SpriteRenderer& s, float a) { s.color.a = a; }

// Alpha of one colour-carrying component (the one on its object when unset).
template <class T>
class SingleAlphaTween : public TweenBase {
public:
    engine::Ref<T> target;
    float from = 0.0f;
    float to = 1.0f;

    void ApplyValue(float value) override {
        if (target) SetAlpha(*target, Lerp(from, to, value));
    }

protected:
    void Awake() override {
        if (!target) target = GetComponent<T>();
        TweenBase::Awake();
    }
};

// Alpha of several components (all of its object and descendants when the list is empty);
// with `multiply` each alpha is scaled by the alpha it had when the tween was created.
template <class T, bool multiply>
class ListAlphaTween : public TweenBase {
public:
    std::vector<engine::Ref<T>> targets;
    float from = 0.0f;
    float to = 1.0f;

    void ApplyValue(float value) override {
        const float alpha = Lerp(from, to, value);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (!targets[i]) continue;
            SetAlpha(*targets[i], multiply && i < initialAlphas_.size() ? alpha * initialAlphas_[i] : alpha);
        }
    }

protected:
    void Awake() override {
        if (targets.empty()) {
            for (T* found : GetComponentsInChildren<T>()) targets.emplace_back(found);
        }
        for (const auto& target : targets) initialAlphas_.push_back(target ? AlphaOf(*target) : 1.0f);
        TweenBase::Awake();
    }

private:
    std::vector<float> initialAlphas_;
};

} // namespace Game::Tool
