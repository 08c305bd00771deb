#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Image.h"

namespace Game {

class DrawingUI;

// One picture entry of the drawing screen: its place in the list, the step picture and the
// selection frame.
class DrawingIcon : public engine::MonoBehaviour {
public:
    int index = 0;
    bool isSelected = false;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Image> frameImage;
    engine::Ref<DrawingUI> drawingUI;

    // Remembers its place and its screen.
    void Init(int place, DrawingUI* screen);
    // Selects its step on the screen and shows its frame.
    void OnClick();
    // Builds a hidden entry template under `parent`: a picture with a button and a frame over it.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);
};

} // namespace Game
