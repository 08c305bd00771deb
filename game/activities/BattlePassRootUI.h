#pragma once

#include "game/activities/SeasonBattlePassUI.h"

namespace Game {

// The season pass panel the season pass window holds: the season screen's header, level rows
// (template "BattlePassItemUI1"), countdown, point animation and first-visit guide, bound by
// `Init` and opened when the panel first becomes active.
class BattlePassRootUI : public SeasonBattlePassUI {
public:
    static constexpr const char* kRowTemplate = "BattlePassItemUI1";
    static constexpr const char* kWindow = "SeasonBattlePassUI";

    // Takes the player's season record, the running season activity and the record's season row.
    void Init();
    // The window's creation hands the panel its data (argument ignored).
    void OnCreate(const std::any& param) override;

    // The season pass window: the panel on its root.
    static void BuildTemplate(engine::GameObject& root);

protected:
    // Opens the pass bound by `Init`.
    void Start() override;
    bool BindPass() override;
    const char* RowTemplate() const override { return kRowTemplate; }
    // Closes the season pass window by its name.
    void CloseScreen() override;
};

} // namespace Game
