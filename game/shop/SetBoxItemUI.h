#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Game {
class Model_TableItem;
}

namespace Game::UI {

// A set box cell sold for diamonds: the model's name and cost, its box loaded into the cell
// (`boxObj`), the sold-out look of an owned set, and the purchase with its new-set reveal.
class SetBoxItemUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "UI/SetBoxItemUI";

    engine::Ref<engine::ui::Text> nameText, costText;
    engine::Ref<engine::Transform> boxRoot;
    engine::Ref<engine::GameObject> costObj, soldOutObj, loadingIcon, boxObj;
    engine::Ref<engine::ui::Button> buyBtn;
    engine::Ref<engine::Material> grayMaterial;
    int cost = 0;
    int setId = 0;

    static void BuildTemplate(engine::GameObject& root);

    // Shows the model's set, its cost (a diamond per ten pieces) and starts loading its box.
    void Init(const Model_TableItem& model, int set);
    // Cost, buy button and name while the set is not owned; all off once it is.
    void SetCostInfo();
    // An owned set shows sold out with a grey box and a button that takes no taps.
    void SetSoldOutInfo(int set);
    // Spends the diamonds, grants the set and opens its reveal; the hint without enough diamonds;
    // nothing for a set already owned.
    void OnClick();
    // Puts the object and its descendants on the UI layer, turned to face the camera.
    static void SetupBoxObject(engine::GameObject& object, int index);

protected:
    void Awake() override;

private:
    void OnBoxLoaded(engine::GameObject* box);
    std::shared_ptr<engine::Material> grayCopy_;
};

} // namespace Game::UI
