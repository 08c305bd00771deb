#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace Game {

// A page tab: chosen it shows its mark at full size in colorShow, otherwise smaller and grey.
class IndexItemUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> descText;
    engine::Ref<engine::GameObject> chooseObj;
    engine::Ref<engine::GameObject> redPointObj;
    int indexType = 0;
    engine::Color colorShow = engine::Color::white();
    std::function<void(int)> onClick;

    // Makes the tab stand for page `index`.
    void Init(int index) { indexType = index; }
    // Mark on, scale 1, texts in colorShow.
    void Show();
    // Mark off, scale 0.8, texts grey.
    void Hide();
    // Runs onClick with indexType.
    void OnClick();

private:
    void Look(bool chosen, float scale, const engine::Color& textColor);
};

} // namespace Game
