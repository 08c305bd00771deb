#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/build/Building.h"
#include "game/townkit/UIInGame.h"

#include <string>

namespace BE {

// The kit scene's screen: the gold, elixir and gem counters of the town's resource displays, a
// name label over every building, a rising label for each new one, the buttons of the shop,
// options and quit question, and the kit's dialogs.
class TownKitHud : public engine::MonoBehaviour {
public:
    static constexpr const char* kNameLabel = "TownKit/NameLabel";
    static constexpr const char* kCollectLabel = "TownKit/CollectLabel";

    engine::Ref<UIInGame> labels;
    engine::Ref<engine::ui::Text> resourceText;

    // Registers the label templates.
    static void RegisterTemplates();
    // Builds the screen canvas with its counters and label root.
    static TownKitHud* Create();
    // Asks the quit question, whose first answer quits (the other buttons run TownKitActions).
    void OnButtonQuit();
    // Puts a name label over the building and sends a label rising from it.
    void ShowBuilding(Building& building, const std::string& name, const std::string& rising);

protected:
    void Update() override;

private:
    void MakeButtons(engine::Transform& canvas);
};

} // namespace BE
