#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/SetItemBase.h"
#include "game/core/widgets/SetCell.h"

#include <string>

namespace Game {
class Model_TableItem;
class Set_TableItem;
} // namespace Game

namespace Game::UI {

// A set cell: box art, name and progress of an owned set (a tap switches the home scene to
// it), or the coin price of a set not owned (a tap buys it); display-only cells do nothing.
class SetItemUI : public SetItemBase, public SetCell {
public:
    static constexpr const char* kTemplate = "UI/SetItemUI";

    engine::Ref<engine::ui::Text> nameText, rateTxt, costTxt;
    engine::Ref<engine::ui::Image> cupImg;
    engine::Ref<engine::GameObject> finishIcon, finishEff, newIcon, cupRoot, costRoot, boxRoot, loadingIcon;

    static void BuildTemplate(engine::GameObject& root);

    // Shows the model's set; true when it is owned and being built. The row shown already changes nothing.
    bool Init(const Model_TableItem& model) override;
    // Shows the set of a Set row; display-only hides the progress, price and marks.
    void Init(const Set_TableItem& set, bool displayOnly);
    // Opens an owned set, buys one not owned; nothing for a display-only cell.
    void OnClick();
    // Owned and not finished.
    bool IsCanPlay() const { return !isLocked_ && !isFinished_; }

    int price() const { return price_; }
    const Model_TableItem* modelRow() const { return modelRow_; }
    engine::GameObject* boxInstance() const { return boxInstance_.get(); }
    // Keeps a loaded box art when it is the one for the shown model.
    void OnBoxLoaded(engine::GameObject* box);

protected:
    void Awake() override;

private:
    void ShowLocked();
    bool ShowOwned();
    void LoadBoxArt();
    void OpenSet();
    void BuyWithCoins();
    void ReportThemeCost() const;
    void GrantSet();

    const Model_TableItem* modelRow_ = nullptr;
    const Set_TableItem* setRow_ = nullptr;
    engine::Ref<engine::GameObject> boxInstance_;
    bool isFinished_ = false;
    bool isLocked_ = false;
    bool isDisplayOnly_ = false;
    int price_ = 0;
    std::string expectedBoxName_;
};

} // namespace Game::UI
