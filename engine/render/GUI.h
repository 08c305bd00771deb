#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <vector>

namespace engine {

// Immediate-mode GUI: once per frame, just before the render step draws, every registered pass
// whose owner is active and enabled runs; what the passes draw is kept for the backends (which
// draw it over everything) and tests.
// GUI rectangles are screen pixels with the origin at the top left.
class GUI {
public:
    struct TextureDraw {
        Rect position;
        Ref<Texture2D> image;
    };

    // Runs `pass` in every GUI pass while `owner` lives and is active and enabled.
    static void AddPass(MonoBehaviour* owner, std::function<void()> pass);
    static void DrawTexture(const Rect& position, Texture2D* image);
    // What the last GUI pass drew, in order.
    static const std::vector<TextureDraw>& drawn();
    static void RunPasses();

private:
    struct Pass {
        Ref<MonoBehaviour> owner;
        std::function<void()> run;
    };
    static void EnsureRegistered();

    static inline std::vector<Pass> passes_;
    static inline std::vector<TextureDraw> drawn_;
};

} // namespace engine
