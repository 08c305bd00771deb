#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include "engine/core/MonoBehaviour.h"

namespace Game {
class Model_TableItem;
}

namespace Game::UI {

// A set box cell: the model's name and cost, and its box loaded into the cell (`boxObj`).
class SetBoxItemUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "UI/SetBoxItemUI";

    engine::Ref<engine::ui::Text> nameText, costText;
    engine::Ref<engine::Transform> boxRoot;
    engine::Ref<engine::GameObject> boxObj;

    static void BuildTemplate(engine::GameObject& root);

    // Shows the model's set and starts loading its box.
    void Init(const Model_TableItem& model, int setId);

    int setId() const { return setId_; }

private:
    int setId_ = 0;
};

} // namespace Game::UI
